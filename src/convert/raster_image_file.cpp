/*
 * Reads raster files through a moving window and writes them from the top, row by row. The reader
 * checks the header when it is made, and both ways of asking for a row end in RowAt. The writer
 * starts with a header that counts no data, appends rows, and replaces that header once the file's
 * size is known. It counts rows but does not check their length, so callers must pass whole ones.
 */
#include "convert/raster_image_file.h"

#include "convert/image_file_header.h"
#include "lib/picture/image_headers.h"
#include "platform/dos/bytes.h"

namespace vorn::convert {
namespace {

constexpr size_t kWindowStep = size_t{64} << 10;

}  // namespace

RasterReader::RasterReader(const Conversion& run, const HeaderRefusals& refusals)
    : run_(run), header_(run.Read(0, kImageFileHeaderSize)) {
  if (header_.size() < kImageFileHeaderSize) run.Refuse(refusals.cut);
  if (!HasConverterIdentification(header_)) run.Refuse(refusals.foreign, run.InputName());
  size_ = ImageHeaderExtent(header_);
  if (size_.width % 8 != 0) run.Refuse(refusals.oddWidth);
  run.RequirePictureSize(size_);
}

std::span<const uint8_t> RasterReader::Row(int y) { return RowAt(kImageFileHeaderSize + y * RowBytes()); }

std::span<const uint8_t> RasterReader::RowFromEnd(int count) {
  const uint64_t distance = count * RowBytes();
  // The sum is compared because the subtraction below would wrap around for a distance greater
  // than the file.
  if (kImageFileHeaderSize + distance > run_.InputSize()) return {};
  return RowAt(run_.InputSize() - distance);
}

// The windows overlap by a row, so every row lies whole in one of them, whichever way the file is read.
std::span<const uint8_t> RasterReader::RowAt(uint64_t offset) {
  const uint64_t start = offset / kWindowStep * kWindowStep;
  if (window_.empty() || start != windowStart_) {
    // With rows of 216 bytes, one at offset 65500 ends at 65716, still inside the first window of
    // 65536 + 216 bytes.
    window_ = run_.Read(start, kWindowStep + RowBytes());
    windowStart_ = start;
  }
  ByteReader in(window_);
  in.Seek(offset - start);
  return AsBytes(in.Bytes(RowBytes()));
}

RasterWriter::RasterWriter(Conversion& run, Size size) : run_(run), size_(size) {
  run.RequirePictureSize(size);
  run.Write(WriteImageHeader(kImageFileHeaderSize, size, ImageType::Bitmap, std::time(nullptr)));
}

void RasterWriter::WriteRow(std::span<const uint8_t> row) {
  run_.Write(AsText(row));
  ++rows_;
}

void RasterWriter::WriteFinalHeader(int lines) {
  run_.RewriteStart(WriteImageHeader(run_.OutputSize(), {size_.width, lines}, ImageType::Bitmap, std::time(nullptr)));
}

void RasterWriter::Finish() {
  // The header gets the expected height even when rows are missing; the failure comes after it.
  WriteFinalHeader(size_.height);
  if (rows_ < size_.height) run_.FailEarlyEnd(rows_, size_.height);
}

}  // namespace vorn::convert

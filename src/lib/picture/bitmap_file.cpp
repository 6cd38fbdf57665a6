/*
 * Turns the bytes of a bitmap file into a PackedDib and back. Loading has two steps: ReadDibHeader
 * checks the size, reads the colours and finds the pixels, and LoadDib allocates and fills them,
 * so that a caller can judge the header before paying for the pixels. A loaded picture is
 * uncompressed and has a positive height, whatever the file held. PictureStart only views the
 * file's bytes, which must stay alive until LoadDib is done.
 */
#include "lib/picture/bitmap_file.h"

#include "lib/picture/bitmap_runs.h"

namespace vorn {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kPixelOffsetField = 10;
constexpr size_t kCoreHeaderSize = 12;

DibHeader ReadCoreHeader(ByteReader& in) {
  in.Skip(sizeof(uint32_t));
  DibHeader header{.width = in.I16(), .height = in.I16(), .planes = in.U16(), .bitsPerPixel = in.U16()};
  // A core header has no colour count, so the count follows from the bits per pixel alone.
  header.colorsUsed = static_cast<uint32_t>(DibNumColors({.bitsPerPixel = header.bitsPerPixel}));
  header.colorsImportant = header.colorsUsed;
  return header;
}

// A negative height says that the top row is stored first.
bool HasPictureSize(const DibHeader& header) {
  // The lower bound comes first because INT32_MIN has no positive counterpart for std::abs.
  return header.height >= -kLongestSide && IsPictureSize({header.width, std::abs(header.height)});
}

void TurnUpsideDown(PackedDib& dib) {
  // The middle row of an odd height stays: of 5 rows, 0 swaps with 4 and 1 with 3.
  for (int y = 0; y < dib.Height() / 2; ++y) std::ranges::swap_ranges(dib.Row(y), dib.Row(dib.Height() - 1 - y));
}

}  // namespace

std::optional<uint64_t> CountedDibBytes(std::string_view head) {
  const Result<PictureStart> start = ReadDibHeader(head);
  if (!start) return std::nullopt;
  const DibHeader& header = start->dib.header;
  if (header.compression != DibCompression::None) {
    // A compressed length can't be worked out from the width and height, so without an image size
    // nothing is known.
    if (header.imageSize == 0) return std::nullopt;
    return start->pixelOffset + uint64_t{header.imageSize};
  }
  return start->pixelOffset + header.RowBytes() * std::abs(header.height);
}

bool HasKnownLayout(const DibHeader& header) {
  const int bits = header.bitsPerPixel;
  switch (header.compression) {
    case DibCompression::None: return bits == 1 || bits == 4 || bits == 8 || bits == 24;
    case DibCompression::Rle8: return bits == 8;
    case DibCompression::Rle4: return bits == 4;
  }
  return false;
}

Result<PictureStart> ReadDibHeader(std::string_view file) {
  ByteReader in(file);
  std::optional<size_t> pixelOffset;
  if (file.starts_with(kBitmapSignature)) {
    in.Seek(kPixelOffsetField);
    pixelOffset = in.U32();
  }

  // Read through a second reader, so that `in` still stands at the size field, which
  // ReadCoreHeader skips itself.
  const size_t headerSize = ByteReader(in.Rest()).U32();
  const bool core = headerSize == kCoreHeaderSize;
  if (!core && headerSize != DibHeader::kSize) return Error{"The bitmap's header is of an unknown form"};
  const DibHeader header = core ? ReadCoreHeader(in) : DibHeader::Read(in);
  if (!HasPictureSize(header)) {
    const bool tooLarge = header.height != INT32_MIN && IsTooLargePictureSize({header.width, std::abs(header.height)});
    return tooLarge ? TooLargeToShow() : Error{"The bitmap's size is out of range"};
  }

  PackedDib dib{GetDibInfo(header)};
  // The test of Ok ends the loop when the bytes run out, however many colours the header claims.
  while (in.Ok() && dib.colors.size() < dib.header.colorsUsed) {
    ByteReader entry(in.Bytes(core ? 3 : 4));
    DibColor& color = dib.colors.emplace_back();
    for (uint8_t* part : {&color.blue, &color.green, &color.red}) *part = entry.U8();
  }
  if (!in.Ok()) return Error{"The bitmap ends inside its header"};

  if (pixelOffset) in.Seek(*pixelOffset);
  // Without a file header the pixels follow directly on the colours, where the reader now stands.
  return PictureStart{std::move(dib), in.Rest(), pixelOffset.value_or(in.Position())};
}

Result<PackedDib> LoadDib(PictureStart start) {
  PackedDib& dib = start.dib;
  if (!HasKnownLayout(dib.header)) return Error{"The bitmap's pixels are of an unknown form"};
  const bool topRowFirst = dib.header.height < 0;
  dib.header.height = std::abs(dib.header.height);
  // Cleared because the pixels will be held expanded; the old value still chooses how they are
  // read.
  const bool compressed = std::exchange(dib.header.compression, DibCompression::None) != DibCompression::None;

  // Two bytes of a compressed bitmap can finish a row.
  const uint64_t mostFromFile = compressed ? start.data.size() / 2 * dib.header.RowBytes() : start.data.size();
  if (const Status allocated = dib.AllocatePixels(mostFromFile); !allocated) return allocated.Failure();
  if (compressed) {
    ExpandBitmapRuns(start.data, dib);
  } else {
    // Surplus bytes in the file are left out, and a short file fills only the start of the pixels.
    std::ranges::copy(start.data.substr(0, dib.pixels.size()), dib.pixels.begin());
  }
  // The filling above takes the data's first row for the bottom one, so a picture stored top row
  // first now stands on its head.
  if (topRowFirst) TurnUpsideDown(dib);
  // `dib` is a reference into `start`, so without the move it would be copied.
  return std::move(dib);
}

Result<PackedDib> OpenDib(std::string_view file) {
  Result<PictureStart> start = ReadDibHeader(file);
  if (!start) return start.Failure();
  return LoadDib(*std::move(start));
}

std::string BitmapFileStart(const PackedDib& dib) {
  const size_t pixelOffset = kFileHeaderSize + DibHeader::kSize + DibPaletteSize(dib.header);
  const bool compressed = dib.header.compression != DibCompression::None;
  const size_t pixelBytes = compressed ? dib.header.imageSize : dib.header.RowBytes() * dib.Height();
  ByteWriter out;
  out.Bytes(kBitmapSignature);
  out.U32(static_cast<uint32_t>(pixelOffset + pixelBytes));
  out.U32(0);
  out.U32(static_cast<uint32_t>(pixelOffset));
  dib.header.Write(out);
  for (size_t i = 0; i < DibNumColors(dib.header); ++i) {
    // Missing colours are written as black, which keeps the table at the length that the pixel
    // offset counts on.
    const DibColor color = i < dib.colors.size() ? dib.colors[i] : kDibBlack;
    for (const uint8_t part : {color.blue, color.green, color.red, uint8_t{0}}) out.U8(part);
  }
  return out.Take();
}

std::string BitmapFileBytes(const PackedDib& dib) {
  std::string bytes = BitmapFileStart(dib);
  bytes += AsText(dib.pixels);
  return bytes;
}

Status WriteDib(const FileSystem& files, std::string_view path, const PackedDib& dib) {
  return files.Replace(path, BitmapFileBytes(dib));
}

}  // namespace vorn

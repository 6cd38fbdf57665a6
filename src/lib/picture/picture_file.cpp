/*
 * Reads and writes picture files as a 256-byte header, the hot spot records and up to two page
 * texts. Two forms share the header layout, and the magic at the start tells which size of record
 * follows. Reading accepts both, while writing gives the current one. The header struct does not
 * keep the number of hot spots: reading hands it on, and writing takes it from the vector, so the
 * two cannot disagree.
 */
#include "lib/picture/picture_file.h"

namespace vorn {
namespace {

// The length is given because the 0 at the end belongs to the magic; a view made from the bare
// literal would stop before it.
constexpr std::string_view kMagic{"PIC1.1\0", 7};
constexpr size_t kPageTextSize = 68;
constexpr uint8_t kNoStrokeText = 0x01;
constexpr uint8_t kScaleToWindow = 0x02;

// Returns the number of hot spots.
size_t ReadHeader(ByteReader& in, PictureFileHeader& header) {
  // The magic is skipped without a check, since the older form has the same header;
  // PictureFile::Read looks at it afterwards.
  in.Skip(kMagic.size());
  header.pictureName = in.Text(PictureFileHeader::kLongestName + 1);
  const size_t count = in.U16();
  for (int* field : {&header.x, &header.y, &header.width, &header.height}) *field = in.I16();
  header.title = in.Text(PictureFileHeader::kLongestTitle + 1);
  const uint8_t flags = in.U8();
  header.noStrokeText = (flags & kNoStrokeText) != 0;
  header.scaleToWindow = (flags & kScaleToWindow) != 0;
  // Flags of 0x07 turn both settings on and leave 0x04 here; WriteHeader joins them to 0x07 again.
  header.otherFlags = flags & ~(kNoStrokeText | kScaleToWindow);
  for (uint8_t& byte : header.unused) byte = in.U8();
  return count;
}

void WriteHeader(ByteWriter& out, const PictureFileHeader& header, size_t count) {
  out.Bytes(kMagic);
  out.Text(header.pictureName, PictureFileHeader::kLongestName + 1);
  out.U16(static_cast<unsigned>(count));
  for (const int field : {header.x, header.y, header.width, header.height}) WriteCoordinate(out, field);
  out.Text(header.title, PictureFileHeader::kLongestTitle + 1);
  out.U8(header.otherFlags | (header.noStrokeText ? kNoStrokeText : 0) | (header.scaleToWindow ? kScaleToWindow : 0));
  out.Bytes(AsText(header.unused));
}

// The last record of the current form may be cut, and counts as far as it goes.
bool ReadHotSpots(ByteReader& in, size_t count, std::vector<PictureHotSpot>& spots) {
  while (spots.size() < count && in.Remaining() > 0)
    spots.push_back(PictureHotSpot::Read(in.Bytes(PictureHotSpot::kSize)));
  return spots.size() == count;
}

// Unlike in the current form, a record that is cut fails the whole conversion. The loop does not
// stop at the end of the data, so the caller must limit the count first.
bool ConvertOldPictureFile(ByteReader& in, size_t count, std::vector<PictureHotSpot>& spots) {
  while (spots.size() < count) spots.push_back(PictureHotSpot::ReadOlder(in.Bytes(PictureHotSpot::kOlderSize)));
  return in.Ok();
}

}  // namespace

Result<PictureFile> PictureFile::Read(std::string_view bytes, std::string_view path) {
  ByteReader in(bytes);
  PictureFile file;
  const size_t count = ReadHeader(in, file.header);
  if (!in.Ok()) return Error{"Could not read picture file header"};

  // Too many hot spots are refused rather than dropped, since saving the file would then lose them.
  const bool fits = count <= kMostHotSpots;
  if (!bytes.starts_with(kMagic)) {
    if (!fits || !ConvertOldPictureFile(in, count, file.hotSpots)) return Error{"Could not convert hot spot records"};
  } else if (!fits || !ReadHotSpots(in, count, file.hotSpots)) {
    return Error{Format("Couldn't read hot spot definitions for \"%s\"\n", path)};
  }

  // With 2 hot spots the page texts are looked for at 256 + 2 * 611 = 1478.
  in.Seek(PictureFileHeader::kSize + count * PictureHotSpot::kSize);
  for (std::string* text : {&file.nextPageText, &file.previousPageText}) {
    // Fewer than 68 bytes left count as no text, which is not an error.
    if (in.Remaining() >= kPageTextSize) *text = in.Text(kPageTextSize);
  }
  return file;
}

std::string PictureFile::Bytes() const {
  ByteWriter out;
  WriteHeader(out, header, hotSpots.size());
  for (const PictureHotSpot& spot : hotSpots) spot.Write(out);
  // The previous page's text is known by its place alone, so an empty text for the next page is
  // written before it to hold that place.
  if (!nextPageText.empty() || !previousPageText.empty()) out.Text(nextPageText, kPageTextSize);
  if (!previousPageText.empty()) out.Text(previousPageText, kPageTextSize);
  return out.Take();
}

Status PictureFile::Write(const FileSystem& files, std::string_view path) const {
  const Result<HostPath> hostPath = files.ToHost(path);
  Result<FileReplacement> file = hostPath ? FileReplacement::Begin(*hostPath) : hostPath.Failure();
  if (!file) return Error{Format("Could not open file \"%s\" for writing.\n", path)};

  const std::string bytes = Bytes();
  // The header is written apart from the rest so that each failure has its own message. Either
  // failure returns without a completed Commit.
  if (!file->Write(bytes.substr(0, PictureFileHeader::kSize))) return Error{"Could not write picture file header"};
  if (!file->Write(bytes.substr(PictureFileHeader::kSize)) || !file->Commit()) {
    return Error{Format("Error: Could not write hot spot definitions for\"%s\" .\n", path)};
  }
  return {};
}

std::optional<PictureFile> ReadPictureFile(Host& host, std::string_view path) {
  const Result<std::string> bytes = host.Files().Read(path);
  if (!bytes) {
    host.ShowCodedMessage("F0004", path);
    return std::nullopt;
  }
  Result<PictureFile> file = PictureFile::Read(*bytes, path);
  if (file) return *std::move(file);
  // The box shows the buffer's text, so the message must be set first.
  host.SetMessageBuffer(file.Failure().message);
  host.Boxes().Tell(host.MessageBuffer(), "");
  return std::nullopt;
}

}  // namespace vorn

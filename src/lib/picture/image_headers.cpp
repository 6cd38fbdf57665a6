/*
 * Reads the text header in front of a Group 4 stream. ReadG4Header chooses the layout by the kind,
 * and either layout leaves the reader just behind the header, so that the rest is the stream.
 * Reading past the end is noticed through Ok, which must be asked before the size is judged.
 */
#include "lib/picture/image_headers.h"

#include <climits>
#include <cstdlib>
#include <string>

#include "lib/picture/packed_dib.h"
#include "platform/dos/ascii.h"

namespace vorn {
namespace {

// The windowed programs take the last eight places of each number field.
constexpr size_t kLinesDigits = 40;
// Pixels per line are the fourth 16-byte field, bytes 48 to 63, so the last eight places begin at
// 56.
constexpr size_t kPplDigits = 56;
constexpr size_t kDigits = 8;
constexpr size_t kLongestPelCount = 40;

Size ReadOwnSize(ByteReader& in) {
  const std::string_view header = in.Bytes(kImageFileHeaderSize);
  if (!in.Ok()) return {};
  return {ParseHeaderNumber(header.substr(kPplDigits, kDigits)),
          ParseHeaderNumber(header.substr(kLinesDigits, kDigits))};
}

Size ReadCalsSize(ByteReader& in, size_t recordLength) {
  in.Seek(kPelCountRecord * recordLength);
  const std::string_view record = in.Bytes(recordLength);
  if (!in.Ok()) return {};
  // Moves behind all 16 records, to where the stream starts: byte 1280 with 80-byte records.
  in.Seek(kCalsRecords * recordLength);
  return ParsePelCount(record.substr(0, kLongestPelCount).substr(kPelCountKeyword.size() + 1));
}

}  // namespace

bool StartsWithCalsHeader(std::string_view file) { return file.starts_with("srcdocid:"); }

bool HasCalsRecordLength(std::string_view file, size_t length) {
  // The size is compared first because substr throws when it starts beyond the end.
  return file.size() > length && file.substr(length).starts_with("dstdocid:");
}

int ParseHeaderNumber(std::string_view text) {
  // The copy supplies the terminating zero that strtol needs. strtol stops at the limits of long
  // and the clamp at those of int.
  return static_cast<int>(std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

Size ParsePelCount(std::string_view text) {
  const int pixelsPerLine = ParseHeaderNumber(TakeUntil(text, ','));
  return {pixelsPerLine, ParseHeaderNumber(text)};
}

Result<G4Image> ReadG4Header(std::string_view file, PictureKind kind) {
  if (!IsGroup4(kind)) return Error{"The file is no Group 4 picture"};
  ByteReader in(file);
  const size_t recordLength = kind == PictureKind::G4Cals80 ? kShortCalsRecord : kLongCalsRecord;
  const Size size = kind == PictureKind::G4Own ? ReadOwnSize(in) : ReadCalsSize(in, recordLength);
  if (!in.Ok()) return Error{"The picture ends inside its header"};
  // Must come before the general check, which would reject these sizes as well: 40000 by 100 is
  // too large, 0 by 100 is out of range.
  if (IsTooLargePictureSize(size)) return TooLargeToShow();
  if (!IsPictureSize(size)) return Error{"The picture's size is out of range"};
  return G4Image{size, in.Rest()};
}

}  // namespace vorn

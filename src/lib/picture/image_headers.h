// Recognising the two text headers of 1-bit pictures, our own and the CALS header, and finding the numbers in them.
#pragma once

#include <string_view>

#include "lib/geometry.h"
#include "lib/picture/picture_kind.h"
#include "platform/dos/result.h"

namespace vorn {

// Our own header is six text fields: identification, type, lines, pixels per line, data size and date.
constexpr size_t kImageFileHeaderSize = 96;
constexpr size_t kImageFieldSize = 16;
// The first two fields as the windowed programs want them. The converters have an identification of their own.
constexpr std::string_view kViewerIdentification = "KDX/TL ImageFiletype:   CCITT-G4";

// A CALS header (MIL-STD-1840A) is 16 text records of one length.
constexpr size_t kCalsRecords = 16;
constexpr size_t kShortCalsRecord = 80;
constexpr size_t kLongCalsRecord = 128;
constexpr size_t kPelCountRecord = 8;
constexpr std::string_view kPelCountKeyword = "rpelcnt:";

bool StartsWithCalsHeader(std::string_view file);
bool HasCalsRecordLength(std::string_view file, size_t length);

// Blanks, a sign and digits. 0 without digits; a number that is too large stays large instead of wrapping.
int ParseHeaderNumber(std::string_view text);
// "<pixels per line>, <lines>"
Size ParsePelCount(std::string_view text);

// A Group 4 picture behind its header. `stream` points into the file's bytes.
struct G4Image {
  Size size;
  std::string_view stream;

  // A bit can code a whole line.
  size_t MostLines() const { return stream.size() * 8; }
};

// As the windowed programs read it. Fails for a kind that is not Group 4, a cut header and a size out of range.
Result<G4Image> ReadG4Header(std::string_view file, PictureKind kind);

}  // namespace vorn

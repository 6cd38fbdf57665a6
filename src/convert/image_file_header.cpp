/*
 * Builds and reads the text header in front of an image, where each field has a fixed slot and is
 * found by its offset alone. A new header gets its identification and extent first, then the type,
 * data size and date through SetContent. An update runs only that last step, so the extent stays
 * as it was. Reading goes straight to the digit positions, which must therefore agree with the
 * labels and widths used for writing.
 */
#include "convert/image_file_header.h"

#include "lib/format.h"
#include "lib/picture/image_headers.h"

namespace vorn::convert {
namespace {

// The order is the layout: an enumerator times the field size is the offset, so Lines starts at 2
// * 16 = 32.
enum Field : size_t { Identification, Type, Lines, PixelsPerLine, DataSize, Date };

// The length is given because the NUL belongs to the mark; a view made from the literal alone
// would end before it.
constexpr std::string_view kIdentification{"VORN ImageFile\0", 15};
constexpr size_t kLinesDigits = 39;
constexpr size_t kPplDigits = 53;
// The date is always six hours behind universal time.
constexpr std::time_t kDateShift = 21600;

// A text that is too long loses its end, such as a date from the year 2000 on.
void SetField(std::string& header, Field field, std::string text) {
  // A short text is filled up with NULs, so the replacement is as long as the slot and later
  // fields do not move.
  text.resize(kImageFieldSize);
  header.replace(field * kImageFieldSize, kImageFieldSize, text);
}

void SetContent(std::string& header, ImageType type, uint64_t dataSize, std::time_t now, int firstMonth) {
  // Shifting before the split carries over into the day: 03:00 on 1 January becomes 21:00 on 31
  // December.
  const std::time_t shifted = now - kDateShift;
  std::tm date{};
  gmtime_r(&shifted, &date);
  SetField(header, Type, type == ImageType::Bitmap ? "type:     BITMAP" : "type:   CCITT-G4");
  SetField(header, DataSize, Format("datasize:%7ld", dataSize));
  SetField(header, Date,
           Format("date: %02d%02d%02d%02d%02d", date.tm_mon + firstMonth, date.tm_mday, date.tm_year, date.tm_hour,
                  date.tm_min));
}

}  // namespace

bool HasConverterIdentification(std::string_view file) { return file.starts_with(kIdentification); }

Size ImageHeaderExtent(std::string_view header) {
  return {ParseHeaderNumber(header.substr(kPplDigits)), ParseHeaderNumber(header.substr(kLinesDigits))};
}

std::string WriteImageHeader(uint64_t fileSize, Size size, ImageType type, std::time_t now) {
  std::string header(kImageFileHeaderSize, '\0');
  SetField(header, Identification, std::string(kIdentification));
  SetField(header, Lines, Format("lines:%10ld", size.height));
  SetField(header, PixelsPerLine, Format("ppl:%12ld", size.width));
  // The subtraction is unsigned, so fileSize must be at least the header's size. Exactly that size
  // gives a data size of 0.
  SetContent(header, type, fileSize - kImageFileHeaderSize, now, 0);
  return header;
}

std::string UpdateImageHeader(std::string header, uint64_t dataSize, std::time_t now) {
  SetContent(header, ImageType::Group4, dataSize, now, 1);
  return header;
}

}  // namespace vorn::convert

// The converters' form of our own image header: six text fields of 16 bytes.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "lib/geometry.h"

namespace vorn::convert {

enum class ImageType { Bitmap, Group4 };

bool HasConverterIdentification(std::string_view file);
// Of a whole header. Unchecked; a field without a number gives 0.
Size ImageHeaderExtent(std::string_view header);

// `fileSize` includes the header. The date has its months counted from 0.
std::string WriteImageHeader(uint64_t fileSize, Size size, ImageType type, std::time_t now);
// Makes a bitmap's header that of its Group 4 form. The date has its months counted from 1.
std::string UpdateImageHeader(std::string header, uint64_t dataSize, std::time_t now);

}  // namespace vorn::convert

// A bitmap too large to hold in memory, whose rows are read from its file as they are needed.
#pragma once

#include <optional>
#include <string_view>

#include "lib/picture/packed_dib.h"
#include "platform/dos/host_file.h"

namespace vorn {

// Whether a bitmap would take too much memory in the form in which it is loaded and drawn.
bool IsTooLargeToHold(const DibHeader& header);

class BitmapBands {
 public:
  // From the start of a bitmap file, which it takes over. None for a bitmap that can be held, is compressed or is
  // damaged, and the file stays the caller's: the whole of it tells what becomes of those.
  static std::optional<BitmapBands> Open(InputFile& file, std::string_view head);

  // Without pixels; the height is positive.
  const PackedDib& Header() const { return header_; }
  Size Extent() const { return header_.Extent(); }

  // The area within the picture, widened at the sides to whole bytes: what Read gives.
  Rect Aligned(const Rect& area) const;
  // The pixels of Aligned(area), counted from the picture's top. What the file lacked when it was opened is 0, as in a
  // loaded picture; rows that it has lost since are a failure.
  Result<PackedDib> Read(const Rect& area) const;

 private:
  BitmapBands(PackedDib header, InputFile file, uint64_t pixelOffset, bool topRowFirst)
      : header_(std::move(header)), file_(std::move(file)), pixelOffset_(pixelOffset), topRowFirst_(topRowFirst) {}

  PackedDib header_;
  InputFile file_;
  uint64_t pixelOffset_;
  bool topRowFirst_;
};

}  // namespace vorn

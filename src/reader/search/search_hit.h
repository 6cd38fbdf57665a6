// A frame that the search found, as it is listed and as the hit file stores it.
#pragma once

#include <string>

#include "platform/dos/bytes.h"
#include "reader/document/document.h"

namespace vorn::reader {

struct SearchHit {
  static constexpr size_t kSize = 201;

  std::string text;  // "Title  [3 of 12]"
  int frameNumber = 0;
  std::string documentPath;
  bool visited = false;

  static SearchHit OfFrame(const Document& document, int frameNumber);
  static SearchHit Read(ByteReader& in);
  void Write(ByteWriter& out) const;
  bool operator==(const SearchHit&) const = default;
};

}  // namespace vorn::reader

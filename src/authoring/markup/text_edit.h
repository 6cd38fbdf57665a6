// A change that a writer proposes for a text.
#pragma once

#include <string>
#include <vector>

namespace vorn::authoring {

// The text takes the place of the bytes [from, to).
struct TextEdit {
  size_t from = 0;
  size_t to = 0;
  std::string text;
};

// From the back of the text to its front, so that making one leaves the offsets of the next as they are.
using TextEdits = std::vector<TextEdit>;

// Where an insertion dialog works: on the selection, which may be empty, or on the item clicked in the tag column.
struct EditPlace {
  size_t start = 0;
  size_t end = 0;
  bool fromTagColumn = false;  // The item opens at `start`.
  char markupStartChar = '<';  // The one in force at `start`.
};

}  // namespace vorn::authoring

// The control panel's buttons: the built-in ones, and what BUTTON tags make of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::reader {

// Numbered as the commands that the buttons send.
enum class ButtonType {
  None = 0,
  Message = 13039,
  Frame = 13040,
  Picture = 13041,
  Next = 13042,
  Previous = 13043,
  Note = 13044,
  Exit = 13045,
  Program = 13046,
  Help = 13047,
  Index = 13048,
  Bookmark = 13049,
  Report = 13050,
  Print = 13051,
  Search = 13106,
  GoToFrame = 13108,
  Back = 13335,
};

// The value of TYPE; empty for None.
std::string_view ButtonKeyword(ButtonType type);

struct ButtonRecord {
  static constexpr size_t kLongestLabel = 14;

  bool shown = false;
  bool bitmapWanted = false;
  std::string label;  // '&' marks the key letter.
  std::string bitmapFile;
  std::string link;
  ButtonType type = ButtonType::None;
  bool operator==(const ButtonRecord&) const = default;
};

struct ButtonSet {
  static constexpr int kSlots = 20;

  std::array<ButtonRecord, kSlots> slots;
  int count = 0;  // The slots in use, shown or not.

  int ShownCount() const;
  // The first shown button with that key letter, or null.
  const ButtonRecord* FindByKeyLetter(char typed) const;
  bool operator==(const ButtonSet&) const = default;
};

// The eleven built-in buttons.
ButtonSet InstallDefaultButtons(const Host& host);

// Applies the BUTTON tags that start between two positions of a text to the inherited buttons.
ButtonSet ReadButtonTags(Host& host, std::string_view text, size_t start, size_t end, ButtonSet inherited);

}  // namespace vorn::reader

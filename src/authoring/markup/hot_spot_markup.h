// The markup of a text hot spot with one action, and what the hot-spot dialog shows of an instruction.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "authoring/markup/text_edit.h"
#include "platform/dos/result.h"

namespace vorn::authoring {

// Numbered as the dialog's radio buttons.
enum class HotSpotType {
  Message = 13076,
  Program = 13077,
  Frame = 13078,
  Magnilens = 13079,
  Plateshow = 13080,
  PartNumber = 13081,
  PlaySound = 13082,
  Exit = 13084,
};

struct HotSpotForm {
  std::optional<HotSpotType> type;  // None for an instruction that the dialog does not write.
  std::string text;

  static HotSpotForm Read(std::string_view source, const EditPlace& place);
  bool operator==(const HotSpotForm&) const = default;
};

// No edits for an instruction that was left as it is. An error without a message means that the form still lacks
// something.
Result<TextEdits> WriteHotSpot(std::string_view source, const EditPlace& place, const HotSpotForm& form);

}  // namespace vorn::authoring

// What the markup writers give, as one text to compare.
#pragma once

#include <string>

#include "authoring/markup/text_edit.h"
#include "platform/dos/result.h"

namespace vorn::authoring {

inline std::string Refused(const Error& error) { return "refused: " + error.message; }

inline std::string Written(const Result<std::string>& text) { return text ? *text : Refused(text.Failure()); }

inline std::string Edited(std::string source, const Result<TextEdits>& edits) {
  if (!edits) return Refused(edits.Failure());
  for (const TextEdit& edit : *edits) source.replace(edit.from, edit.to - edit.from, edit.text);
  return source;
}

}  // namespace vorn::authoring

#include "reader/render/line_break.h"

#include <algorithm>
#include <string>

namespace vorn::reader {

LineBreak FindLineBreak(const Font& font, std::string_view text, int width, bool atLineStart,
                        std::string_view runStops) {
  // One character more than fits is enough to decide, however long the run is.
  std::string_view run = text.substr(0, font.CountFitting(text, width) + 1);
  for (const char stop : runStops) run = run.substr(0, run.find(stop, 1));
  if (font.Width(run) < width) return {run.size(), false};

  if (const size_t blank = run.rfind(' '); blank != std::string_view::npos && blank > 0) return {blank + 1, true};
  if (atLineStart) return {std::min(text.size(), text.find_first_of(std::string(runStops) + ' ', 1)), true};
  // A blank in front of the word that does not fit stays behind.
  return {text[0] == ' ' || text[0] == '\r' ? size_t{1} : 0, true};
}

}  // namespace vorn::reader

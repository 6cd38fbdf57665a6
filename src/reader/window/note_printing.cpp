/*
 * Prints a title and a text, wrapped to the page width, over as many pages as needed. WrapLines
 * cuts the text into paragraphs and lets TakeLine split each one; PrintNote then draws the lines
 * at a fixed pitch and turns the page when one is full. The lines are views into the caller's
 * text, which must stay unchanged until printing ends.
 */
#include "reader/window/note_printing.h"

#include <vector>

#include "lib/format.h"
#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestLine = 127;
constexpr int kLinesPerPage = 56;
constexpr int kLineHeight = 50;
constexpr int kFirstLineTop = 100;
constexpr int kPageNumberLeft = 1000;

// Takes as many words as fit the width, or a part of a word that fits no line.
std::string_view TakeLine(std::string_view& paragraph, const Font& font, int width) {
  // At least one character is taken even if none fits, or the loop in WrapLines would never end.
  const size_t fitting = std::max<size_t>(1, font.CountFitting(paragraph.substr(0, kLongestLine), width));
  // The search includes the character just after the fitting part. With "ab cd" and two fitting
  // characters, the blank at 2 keeps "ab" whole, and removing three characters leaves "cd".
  const size_t blank = fitting < paragraph.size() ? paragraph.rfind(' ', fitting) : std::string_view::npos;
  const bool betweenWords = blank != std::string_view::npos && blank > 0;
  const std::string_view line = paragraph.substr(0, betweenWords ? blank : fitting);
  paragraph.remove_prefix(line.size() + (betweenWords ? 1 : 0));
  return line;
}

std::vector<std::string_view> WrapLines(std::string_view text, const Font& font, int width) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view paragraph = TakeUntil(text, '\n');
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    // The body runs once even for an empty paragraph, so blank lines in the note are kept.
    do {
      lines.push_back(TakeLine(paragraph, font, width));
    } while (!paragraph.empty());
  }
  return lines;
}

}  // namespace

Status PrintNote(PrintJob& job, std::string_view title, std::string_view text) {
  if (Status begun = job.Begin(title); !begun) return begun;
  const Font font = PrintJob::PlainFont();
  const auto draw = [&](int x, int top, std::string_view line) {
    job.Painter().setPen(Qt::black);
    font.Draw(job.Painter(), x, top + font.Ascent(), line);
  };
  // Paper that is too short for a full page takes fewer lines.
  const int linesPerPage = std::clamp((job.PageSize().height() - kFirstLineTop) / kLineHeight, 1, kLinesPerPage);

  draw(0, 0, title);
  int page = 1;
  int row = 0;
  for (const std::string_view line : WrapLines(text, font, job.PageSize().width())) {
    if (row == linesPerPage) {
      if (Status turned = job.NextPage(); !turned) return turned;
      draw(kPageNumberLeft, 0, Format("Page %d", ++page));
      row = 0;
    }
    draw(0, kFirstLineTop + kLineHeight * row++, line);
  }
  return job.Finish();
}

}  // namespace vorn::reader

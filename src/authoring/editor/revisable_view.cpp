/*
 * Turns the source of a frame into view lines in one pass: the scanner finds the next markup, the
 * text before it is added and wrapped, and then the item is entered as the tag of a line or, for a
 * declaration, as a flag on the current one. Markup that cannot be read stays in the text. The
 * last entry of lines_ is the line being built, until StartViewLine closes it and opens the next.
 * Beside its text, a line collects stops, which lead from a column back to the source.
 */
#include "authoring/editor/revisable_view.h"

#include <algorithm>

#include "lib/markup/set_instruction.h"
#include "reader/render/line_break.h"
#include "reader/render/style_stack.h"

namespace vorn::authoring {
namespace {

// Each item that never closes costs a scan to the end of the source, so behind that many all is text.
constexpr int kMostUnclosedItems = 100;

class ViewLayout {
 public:
  ViewLayout(std::string_view source, const StyleSheet& styles, const Font& font, int width)
      : source_(source), scanner_(source), styles_(styles, outside_), font_(font), width_(width) {}

  std::vector<ViewLine> LayOut() &&;

 private:
  std::optional<ViewTag> ReadItem(size_t position);
  std::optional<ViewTag> ParseItem(size_t position);
  void AddStartTag(ViewTag tag);
  void AddEndTag(ViewTag tag);
  void AddInstruction(ViewTag tag);
  void AddTextRun(size_t from, size_t to);
  size_t AddWords(size_t from, size_t to);
  void AddCharacters(size_t from, size_t to);
  void EndLineAtMarkup(size_t position);
  void StartViewLine(size_t position);

  ViewLine& Line() { return lines_.back(); }
  bool AtLineStart() { return !Line().tag && Line().text.empty(); }

  std::string_view source_;
  MarkupScanner scanner_;
  // Has to stand before styles_, which takes it in its constructor.
  const StyleRecord outside_;
  reader::StyleStack styles_;
  const Font& font_;
  int width_;
  std::vector<ViewLine> lines_ = {ViewLine()};
  bool begunByEndTag_ = false;
};

std::vector<ViewLine> ViewLayout::LayOut() && {
  size_t laidOut = 0;
  int unclosed = 0;
  for (size_t from = 0; const std::optional<size_t> position = scanner_.FindNextMarkup(from);) {
    const std::optional<ViewTag> item = ReadItem(*position);
    // Where no item can be read, the search goes on one character further. laidOut stays behind,
    // so that character joins the next run of text.
    from = item ? item->end : *position + 1;
    if (!item && scanner_.At(scanner_.ScanCursor()) == '\0' && ++unclosed == kMostUnclosedItems) break;
    if (!item) continue;
    AddTextRun(laidOut, item->start);
    laidOut = item->end;
    switch (item->kind) {
      case MarkupKind::StartTag: AddStartTag(*item); break;
      case MarkupKind::EndTag: AddEndTag(*item); break;
      case MarkupKind::Instruction: AddInstruction(*item); break;
      default: Line().holdsDeclaration = true; break;
    }
    if (item->kind == MarkupKind::EndTag && item->name == "FRAME") {
      // AddEndTag has opened a line behind the tag, which goes again. Without stops, the tag's own
      // line cannot take the caret.
      lines_.pop_back();
      Line().stops.clear();
      return std::move(lines_);
    }
  }
  AddTextRun(laidOut, source_.size());
  // The extra stop lets the caret stand behind the last character. An empty source gets one line
  // with the stop 0.
  Line().stops.push_back(Line().end = source_.size());
  return std::move(lines_);
}

std::optional<ViewTag> ViewLayout::ReadItem(size_t position) {
  try {
    std::optional<ViewTag> item = ParseItem(position);
    if (item) item->end = scanner_.ScanCursor();
    return item;
  } catch (const MarkupError&) {
    return std::nullopt;
  }
}

std::optional<ViewTag> ViewLayout::ParseItem(size_t position) {
  ViewTag item;
  item.kind = scanner_.LastMarkupKind();
  item.start = position;
  // Read before ApplySet, so an instruction that changes this character keeps the one it was
  // written with.
  item.markupStartChar = scanner_.MarkupStartChar();
  if (item.kind == MarkupKind::StartTag) {
    const TagRecord& tag = scanner_.ParseStartTag(position);
    item.name = tag.name;
    item.label = Format(tag.slots.empty() ? "<%ls>" : "<%ls...>", tag.name);
  } else if (item.kind == MarkupKind::EndTag) {
    const std::optional<std::string_view> name = scanner_.ParseEndTag(position);
    if (!name) return std::nullopt;
    item.name = *name;
    item.label = Format("</%ls>", *name);
  } else if (item.kind == MarkupKind::Instruction) {
    const TagRecord& instruction = scanner_.ParseInstruction(position);
    item.label = Format("<?%ls...>", instruction.name);
    ApplySet(instruction, scanner_);
  } else {
    // A comment that never closes would hide the rest of the frame for good.
    scanner_.SkipDeclaration(position);
    if (scanner_.At(scanner_.ScanCursor()) == '\0') return std::nullopt;
  }
  if (item.name == "HOTSPOT") item.color = kHotSpotTagColor;
  return item;
}

void ViewLayout::AddStartTag(ViewTag tag) {
  EndLineAtMarkup(tag.start);
  // Elements that close themselves pile up here, so a full stack is no fault.
  if (styles_.Depth() == reader::StyleStack::kDeepest) styles_.PopStyle();
  if (styles_.PushStyleByName(tag.name) == reader::StyleStack::Push::NoStyle) tag.color = kStylelessTagColor;
  // Taken after the push, while AddEndTag takes it before the pop, so a pair of tags with nothing
  // left open inside gets the same depth.
  tag.depth = styles_.Depth();
  begunByEndTag_ = false;
  Line().tag = std::move(tag);
}

void ViewLayout::AddEndTag(ViewTag tag) {
  EndLineAtMarkup(tag.start);
  tag.depth = styles_.Depth();
  if (!styles_.PopStylesTo(tag.name)) tag.color = kStylelessTagColor;
  Line().tag = tag;
  EndLineAtMarkup(tag.end);
  // EndLineAtMarkup has just cleared the flag through StartViewLine, so it cannot be set earlier.
  begunByEndTag_ = true;
}

// Behind an end tag, an instruction shares the line of the text in front of it.
void ViewLayout::AddInstruction(ViewTag tag) {
  if (!begunByEndTag_) EndLineAtMarkup(tag.start);
  tag.depth = styles_.Depth();
  Line().tag = tag;
  EndLineAtMarkup(tag.end);
}

// A line feed is passed over, as it is when the frame is composed.
void ViewLayout::AddTextRun(size_t from, size_t to) {
  // Cut at the end only, so that indices remain source positions. For "ab", CR LF and "cd" from 0,
  // the first line gets the stops 0, 1 and 2, and the next line starts at 4.
  const std::string_view text = source_.substr(0, to);
  while (from < to) {
    if (text[from] == '\n') {
      ++from;
    } else if (text[from] == '\r') {
      Line().text += kLineEndMark;
      Line().stops.push_back(from);
      from += text.substr(from).starts_with("\r\n") ? 2 : 1;
      StartViewLine(from);
    } else {
      const size_t end = std::min(to, text.find_first_of("\r\n", from));
      while (from < end) from = AddWords(from, end);
    }
  }
}

// Adds what fits on the line and returns where the rest begins. The editor does not scroll sideways, so a word that is
// wider than the line is broken.
size_t ViewLayout::AddWords(size_t from, size_t to) {
  const int room = width_ - font_.Width(Line().text);
  std::string_view text = source_.substr(from, to - from);
  // One character more than fits is enough to show that the line is full, and a long paragraph is
  // not measured to its end for each of its lines.
  text = text.substr(0, font_.CountFitting(text, room) + 1);
  const reader::LineBreak fit = reader::FindLineBreak(font_, text, room, Line().text.empty(), reader::kSourceRunStops);
  const size_t end = from + fit.length;
  AddCharacters(from, end);
  if (fit.wrapped) {
    Line().wrapped = true;
    StartViewLine(end);
  }
  return end;
}

void ViewLayout::AddCharacters(size_t from, size_t to) {
  ViewLine& line = Line();
  line.stops.reserve(line.stops.size() + to - from + 1);
  for (; from < to; ++from) {
    // A tab becomes a single mark, so each character shown has one stop and a column means the
    // same in both.
    line.text += source_[from] == '\t' ? kTabMark : source_[from];
    line.stops.push_back(from);
  }
}

void ViewLayout::EndLineAtMarkup(size_t position) {
  // Without this, a tag right behind a line end or another end tag would leave an empty line above
  // it.
  if (AtLineStart()) return;
  // Text at 20 to 22 gets a last stop 23, even when a comment stands between it and the markup. A
  // line with nothing but a tag gets the position behind the tag.
  Line().stops.push_back(Line().text.empty() ? Line().tag->end : Line().stops.back() + 1);
  StartViewLine(position);
}

void ViewLayout::StartViewLine(size_t position) {
  // The end of a line is the start of the next, so no source position falls between them.
  Line().end = position;
  lines_.push_back({.start = position});
  begunByEndTag_ = false;
}

}  // namespace

std::vector<ViewLine> LayOutRevisableView(std::string_view source, const StyleSheet& styles, const Font& font,
                                          int width) {
  return ViewLayout(source, styles, font, width).LayOut();
}

}  // namespace vorn::authoring

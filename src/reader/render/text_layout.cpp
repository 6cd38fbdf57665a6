/*
 * Cuts character data into runs, places them on lines and draws them. LayoutText takes the text
 * piece by piece, moving the pen and baseline in the state. Runs collect in `waiting_` until
 * FinishLine knows the line's width, draws them and records hot spot rectangles. Left-aligned runs
 * are finished at once; others wait, so FinishLine must also be called after the last text.
 */
#include "reader/render/text_layout.h"

#include "lib/text.h"
#include "reader/render/line_break.h"
#include "reader/render/marks.h"

namespace vorn::reader {
namespace {

constexpr int kDefaultTabWidth = 50;
constexpr int kFootLines = 4;
// How far above the previous line's baseline the pointer to a hit begins.
constexpr int kHitPointerRise = 20;

}  // namespace

bool TextLayout::LayoutText(std::string_view text, const StyleRecord& style, bool visible) {
  visible = visible && !style.Has(StyleHidden);
  while (!text.empty()) {
    // Checked before each piece, since a single text can fill many lines.
    if (CheckPageBottom()) return false;
    const char c = text[0];
    if (c == '&') {
      LayoutEntity(text, visible);
    } else if (c == '\t' || c == '\n' || (c == '\r' && !style.Has(StyleFill))) {
      if (c == '\t') AdvanceToTab(style);
      // A '\r' gets here only without StyleFill; with it, LayoutRun takes the character as text. A
      // '\n' is just passed over, so "\r\n" breaks the line once.
      if (c == '\r' && !style.Has(StyleHidden)) NewLine();
      text.remove_prefix(1);
    } else if (visible) {
      LayoutRun(text);
    } else {
      break;
    }
  }
  return true;
}

// An open hot spot is laid out to its end, so that all of it can be clicked.
bool TextLayout::CheckPageBottom() {
  if (target_.turnPage) {
    if (state_.baselineY <= target_.size.height - kFootLines * state_.lineAdvance) return false;
    // Waiting runs must be drawn before the page turns, or they would land on the next one.
    FinishLine();
    state_.baselineY = state_.lowestY = state_.lineAdvance;
    return !target_.turnPage();
  }
  // With scroll position 100, height 300 and an advance of 15, a baseline of 385 still has room
  // and 386 has none.
  if (state_.baselineY <= target_.scrollPosition + target_.size.height - state_.lineAdvance) return false;
  if (!hotSpots_.OpenIndex()) return true;
  hotSpotRunsOn_ = true;
  return false;
}

void TextLayout::AddSpace(int dy) {
  state_.MoveDown(dy);
  state_.penX = state_.leftMargin;
  spaceAdded_ = true;
}

// The space after an element may be less than a line. Text that starts no line of its own would then lie over the last.
void TextLayout::AvoidOverprinting() {
  if (!std::exchange(spaceAdded_, false) || !usedBaseline_) return;
  const int below = state_.baselineY - *usedBaseline_;
  // If the last text stood at 100 and a space of 5 follows, a font with ascent 12 would reach into
  // it, so a line is added.
  if (below > 0 && below < look_.font->Ascent()) NewLine();
}

void TextLayout::LayoutRun(std::string_view& text) {
  AvoidOverprinting();
  const LineBreak found = FindLineBreak(*look_.font, text, AvailableWidth(), AtLineStart());
  const std::string_view run = text.substr(0, found.length);
  if (!run.empty()) OutputTextRun(run, run);
  // The length is 0 when a word does not fit behind other text. The new line then puts the pen at
  // the line's start, where the length is never 0, so the loop in LayoutText gets on.
  if (found.wrapped) NewLine();
  text.remove_prefix(found.length);
}

void TextLayout::LayoutEntity(std::string_view& text, bool visible) {
  // For "&amp;b" the source is "&amp" and the name "amp"; the ';' is removed below and "b"
  // remains. A lone '&' is dropped.
  const std::string_view source = text.substr(0, text.find_first_of(";\t\n\v\f\r ", 1));
  const std::string_view name = source.substr(1);
  text.remove_prefix(source.size());
  if (name.empty()) return;
  if (text.starts_with(';')) text.remove_prefix(1);
  if (const std::optional<char> character = entities_.Find(name); character && visible) {
    AvoidOverprinting();
    OutputTextRun({&*character, 1}, source);
  }
}

void TextLayout::AdvanceToTab(const StyleRecord& style) {
  // Text before the tab is placed by its own width, without the gap.
  FinishLine();
  for (const int stop : style.tabStops) {
    if (stop == 0 || target_.ScaleUnits(stop) <= state_.penX) continue;
    state_.penX = target_.ScaleUnits(stop);
    return;
  }
  // Past the last stop the pen goes to the next multiple of 50: from 120 to 150, and from 150 to
  // 200.
  state_.MoveRight(kDefaultTabWidth - state_.penX % kDefaultTabWidth);
}

void TextLayout::NewLine() {
  usedBaseline_.reset();
  FinishLine();
  ReturnToLineStart();
  state_.MoveDown(state_.lineAdvance);
}

// Centred text has its middle here, and right-aligned text its end.
int TextLayout::LineStart() const {
  const int right = target_.size.width - state_.rightMargin;
  switch (look_.alignment) {
    case Alignment::Centre: return (state_.leftMargin + right) / 2;
    case Alignment::Right: return right;
    default: return state_.leftMargin;
  }
}

// Centred text may use the whole space between the margins, less what already waits: 550 pixels
// with 200 waiting leave 350. Left-aligned text has what lies right of the pen.
int TextLayout::AvailableWidth() const {
  const int right = target_.size.width - state_.rightMargin;
  const bool continues = ContinuesWaitingLine();
  const int taken = continues ? waitingWidth_ : 0;
  switch (look_.alignment) {
    case Alignment::Centre: return right - state_.leftMargin - taken;
    case Alignment::Right: return (continues ? waitingAnchor_.x : state_.penX) - state_.leftMargin - taken;
    default: return right - state_.penX;
  }
}

// The pen must stand exactly as far from the anchor as the waiting runs are wide, on the same
// baseline. Any other move, or a new alignment, starts a new group.
bool TextLayout::ContinuesWaitingLine() const {
  return !waiting_.empty() && waiting_[0].look.alignment == look_.alignment &&
         Point{state_.penX - waitingWidth_, state_.baselineY} == waitingAnchor_;
}

// `source` is what stands in the document for the text.
void TextLayout::OutputTextRun(std::string_view text, std::string_view source) {
  if (!ContinuesWaitingLine()) {
    FinishLine();
    waitingAnchor_ = {state_.penX, state_.baselineY};
  }
  // The text is copied because the run can outlive the view; LayoutEntity passes one of a local
  // character. The hot spot is noted now, as it may be closed before the line is drawn.
  Run& run = waiting_.emplace_back(Run{look_, std::string(text), look_.font->Width(text), hotSpots_.OpenIndex()});
  const auto first = std::ranges::lower_bound(hits_, source.data());
  const auto last = std::ranges::lower_bound(hits_, source.data() + source.size());
  for (const char* hit : std::span(first, last)) {
    // For an entity the source is longer than the text. substr stops at the text's end, so a hit
    // inside the name points behind the character.
    run.hitOffsets.push_back(look_.font->Width(text.substr(0, hit - source.data())));
  }
  waitingWidth_ = LayoutState::Bounded(waitingWidth_ + run.width);
  state_.MoveRight(run.width);
  usedBaseline_ = state_.baselineY;
  if (look_.alignment == Alignment::Left) FinishLine();
}

void TextLayout::FinishLine() {
  if (waiting_.empty()) return;
  const Alignment alignment = waiting_[0].look.alignment;
  int x = waitingAnchor_.x;
  // Centred at 285, runs of 100 and 60 start at 205 and 305. Right-aligned at 560, the first
  // starts at 400.
  if (alignment != Alignment::Left) x -= alignment == Alignment::Centre ? waitingWidth_ / 2 : waitingWidth_;
  if (const int y = waitingAnchor_.y - target_.scrollPosition; y >= 0) {
    for (const Run& run : waiting_) {
      DrawRun(run, x, y);
      x = LayoutState::Bounded(x + run.width);
    }
  }
  waiting_.clear();
  waitingWidth_ = 0;
}

void TextLayout::DrawRun(const Run& run, int x, int y) {
  const Font& font = *run.look.font;
  // Recorded before the check below, so words of a hot spot that runs on under the window get
  // their rectangles too.
  if (run.hotSpot) hotSpots_.AddWordRectangle(*run.hotSpot, {x, y - font.Ascent(), x + run.width, y + font.Descent()});
  if (y - font.Ascent() > target_.size.height) return;

  if (run.look.background != Qt::white)
    painter_.fillRect(x, y - font.Ascent(), run.width, font.Height(), run.look.background);
  if (painter_.pen().color() != run.look.color) painter_.setPen(run.look.color);
  font.Draw(painter_, x, y, run.text);
  for (const int offset : run.hitOffsets) {
    // At baseline 100 with an advance of 15 the pointer begins at 65, and its tip is at 91.
    DrawPointer(painter_, {x + offset, y - state_.lineAdvance - kHitPointerRise + kPointerSize});
  }
}

}  // namespace vorn::reader

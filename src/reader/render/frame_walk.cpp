/*
 * Scans a frame from its start, lays out the text before each piece of markup and then acts on
 * that markup, until the frame ends or the window is full. Start and end tags change the style
 * stack and the hot spot list, and instructions change responses and the condition flag. That flag
 * lives in the shared PaintMemory and is handed to the layout with every run of text. Run finishes
 * the pending line and gathers the result for the painter.
 */
#include "reader/render/frame_walk.h"

#include "lib/text.h"
#include "reader/render/graphic.h"
#include "reader/render/marks.h"
#include "reader/render/report_places.h"

namespace vorn::reader {
namespace {

// A line end next to markup only keeps the source readable.
std::string_view WithoutOuterLineEnds(std::string_view text) {
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  // Two characters at most go from the end, enough for a CR LF pair: "\r\nText\r\n" becomes
  // "Text".
  for (int i = 0; i < 2 && (text.ends_with('\r') || text.ends_with('\n')); ++i) text.remove_suffix(1);
  return text;
}

}  // namespace

FrameWalk::FrameWalk(const Services& services, QPainter& painter, const PaintRequest& request, const PageMetrics& page)
    : services_(services),
      memory_(services.memory),
      painter_(painter),
      request_(request),
      page_(page),
      shown_(services.viewing.Shown()),
      sheet_(services.viewing.Styles()),
      scanner_(*shown_.text, services.host),
      layout_(painter, request.target, memory_.entities, memory_.hotSpots),
      styles_(*sheet_, memory_, services.fonts, request, page_, layout_) {
  scanner_.SetScanCursor(shown_.start);
  if (request.options.rulerShown) layout_.State().MoveDown(kRulerHeight);
  std::vector<const char*> hits;
  for (const size_t offset : services.viewing.SearchHits()) {
    // Hits count from the frame's start and become addresses in the held text. In a text of 1000
    // bytes with the frame at 900, an offset of 100 would lie past the end and is left out.
    if (offset < shown_.text->size() - shown_.start) hits.push_back(shown_.text->data() + shown_.start + offset);
  }
  if (!IsPrinting()) layout_.SetSearchHits(std::move(hits));
}

PaintResult FrameWalk::Run() {
  Step step = Step::GoOn;
  try {
    while (step == Step::GoOn) step = TakeNextItem();
  } catch (const ForeignTextFault&) {
    // Markup that cannot be read ends the frame as its end tag would, and what was laid out so far
    // stays.
    step = Step::FrameEnd;
  }
  layout_.FinishLine();
  // A hot spot still open here is closed for the next paint. The line is finished first, because
  // closing may drop the record that its waiting runs refer to.
  if (memory_.hotSpots.OpenIndex()) memory_.hotSpots.CloseHotSpot(ShownBaseline());

  if (step == Step::WindowFull) {
    // The ENDIF was not reached, and the next paint starts from the top again.
    memory_.conditionFlag = true;
    result_.nextLineY = layout_.State().baselineY - layout_.State().lineAdvance;
  }
  memory_.currentStyle = styles_.CurrentStyle();
  result_.frameEndPainted = step == Step::FrameEnd;
  result_.downArrowShown |= step == Step::WindowFull || layout_.HotSpotRunsOn();
  // Keeps the height at 1 or more, whatever the layout reports.
  result_.lineHeight = std::max(1, layout_.Look().LineHeight());
  result_.repaint = std::ranges::any_of(repainting_, [this](const std::string& variable) {
    // Assign enters a variable in both collections, so its earlier value is present. A variable
    // that went from 1 to 2 and back to 1 asks for no repaint.
    return services_.responses.Get(variable) != valuesBefore_[variable];
  });
  return result_;
}

FrameWalk::Step FrameWalk::TakeNextItem() {
  const size_t textStart = scanner_.ScanCursor();
  const std::optional<size_t> item = scanner_.FindNextMarkup(textStart);
  std::string_view text = scanner_.Text().substr(textStart);
  text = text.substr(0, item ? *item - textStart : StringLength(text));
  // Returns before the markup behind the text is parsed, so nothing below a full window is run.
  if (!LayoutText(WithoutOuterLineEnds(text))) return Step::WindowFull;
  if (!item) return Step::FrameEnd;

  LayoutState& state = layout_.State();
  // The baseline can rise again, as when a GRAPHIC is placed higher up, so the lowest one is kept
  // apart.
  state.lowestY = std::max(state.lowestY, state.baselineY);
  switch (scanner_.LastMarkupKind()) {
    case MarkupKind::StartTag: return TakeStartTag(scanner_.ParseStartTag(*item));
    case MarkupKind::EndTag: return TakeEndTag(scanner_.ParseEndTag(*item).value_or(""));
    case MarkupKind::Instruction: TakeInstruction(scanner_.ParseInstruction(*item)); break;
    default: scanner_.SkipDeclaration(*item); break;
  }
  return Step::GoOn;
}

FrameWalk::Step FrameWalk::TakeStartTag(const TagRecord& tag) {
  if (request_.options.expertLevel != 0 && tag.name == "NOVICE") return SkipElement(tag.name);
  const bool holds = memory_.conditionFlag;
  // Runs even where the condition fails, unlike StartElement.
  styles_.AutoClose(tag.name);
  if (holds) StartElement(tag);
  if (request_.options.showTags) LayoutText(Format("<%ls>", tag.name));

  // Stops at the end tag instead of passing it, so that TakeEndTag still takes the hidden style
  // off the stack.
  if (styles_.CurrentStyle().Has(StyleHidden)) return SkipElement(tag.name, true);
  if (tag.name == "HOTSPOT" && !IsPrinting()) {
    if (!holds) return SkipElement(tag.name);
    memory_.hotSpots.OpenHotSpot({layout_.State().penX, ShownBaseline()}, shown_.text, scanner_);
  } else if (tag.name == "ACTION" && holds) {
    // Has to come before SkipElement: the record is the scan cursor, which now stands at the start
    // of the action's content.
    if (!IsPrinting()) memory_.hotSpots.RecordAction(scanner_);
    const bool styled = styles_.CurrentStyle().name == tag.name;
    // An ACTION that has a style of its own needs its end tag to be taken, so that the style is
    // closed.
    return SkipElement(tag.name, styled);
  } else if (tag.name == "GRAPHIC" && holds) {
    TakeGraphic(tag);
  }
  return Step::GoOn;
}

void FrameWalk::StartElement(const TagRecord& tag) {
  const StyleStack::Push pushed = styles_.StartElement(tag.name);
  // A lead-in is laid out only for an element whose style was pushed. Any other outcome but Full
  // passes without a word.
  if (pushed == StyleStack::Push::Done) DrawLeadIn(tag);
  if (pushed != StyleStack::Push::Full) return;
  services_.host.ShowCodedMessage("P0007", kStyleStackReport);
  services_.host.FatalError({scanner_.Text(), scanner_.ScanCursor()});
}

FrameWalk::Step FrameWalk::TakeEndTag(std::string_view name) {
  if (name == "FRAME") return Step::FrameEnd;
  // True where a start tag would have opened a hot spot, so CloseHotSpot gets to report an end tag
  // without one. An open hot spot is also closed where the condition fails.
  const bool wasOpened = !IsPrinting() && memory_.conditionFlag && !styles_.CurrentStyle().Has(StyleHidden);
  if (name == "HOTSPOT" && (wasOpened || memory_.hotSpots.OpenIndex())) {
    // Its waiting runs name it by an index, which is void once it is dropped.
    if (ShownBaseline() < 0) layout_.FinishLine();
    memory_.hotSpots.CloseHotSpot(ShownBaseline());
  }
  styles_.EndElementStyles(name);
  return Step::GoOn;
}

// An element without its end tag takes the rest of the frame with it.
FrameWalk::Step FrameWalk::SkipElement(std::string_view name, bool stopAtEndTag) {
  const std::optional<size_t> endTag = scanner_.FindEndTagInFrame(scanner_.ScanCursor(), name);
  if (!endTag) return Step::FrameEnd;
  // The cursor goes back to the end tag, which makes it the next item of the walk.
  if (stopAtEndTag) scanner_.SetScanCursor(*endTag);
  return Step::GoOn;
}

void FrameWalk::TakeInstruction(const TagRecord& instruction) {
  Instructions& instructions = services_.instructions;
  const std::string& name = instruction.name;
  // SET comes before the printing test and does not look at the condition flag.
  if (name == "SET") instructions.Set(instruction, scanner_);
  if (IsPrinting()) return;

  if (name == "ASSIGN") {
    if (const std::optional<Assignment> assignment = instructions.ReadAssignment(instruction)) Assign(*assignment);
  } else if (name == "QUERY") {
    std::optional<Query> query = instructions.ReadQuery(instruction);
    // When several unanswered queries hold, the last one in the frame is left in the result.
    if (query && memory_.conditionFlag && !memory_.answeredQueries.contains(*query)) result_.query = std::move(query);
  } else if (name == "IF") {
    // There is one flag and no stack, so conditions do not nest: any ENDIF turns it on again.
    memory_.conditionFlag = instructions.If(instruction);
  } else if (name == "ELSE") {
    memory_.conditionFlag = !memory_.conditionFlag;
  } else if (name == "ENDIF") {
    memory_.conditionFlag = true;
  }
}

// Only a value that differs at the end of the paint from its start repaints, so no frame can repaint for ever.
void FrameWalk::Assign(const Assignment& assignment) {
  const std::string key = UpperCase(Trim(assignment.variable));
  // Has to precede Set. A later assignment of the same variable does not replace the stored value,
  // so it stays the one from before the first.
  valuesBefore_.try_emplace(key, services_.responses.Get(key));
  if (assignment.repaint) repainting_.insert(key);
  services_.responses.Set(assignment.variable, assignment.value);
}

void FrameWalk::TakeGraphic(const TagRecord& tag) {
  // DrawGraphic measures from the baseline and then moves it, so waiting text must be placed
  // first.
  layout_.FinishLine();
  LayoutState& state = layout_.State();
  const LayoutTarget& target = request_.target;
  const GraphicContext context{services_.host, services_.responses, memory_.pictures, memory_.hotSpots, painter_,
                               target,         page_.pictureScale};
  if (!DrawGraphic(context, tag, state)) return;

  if (const std::optional<std::string_view> caption = tag.GetAttributeValue("TEXT")) {
    layout_.ReturnToLineStart();
    LayoutText(*caption);
    // The step below a caption follows the chosen text size: an advance of 20 at a factor of 1.5
    // moves down 30.
    state.MoveDown(static_cast<int>(state.lineAdvance * services_.fonts.FontSizeFactor()));
  }
  state.penX = state.leftMargin;
  // Less than one line is left under the picture. With a height of 400 and an advance of 20, a
  // baseline of 381 sets the arrow and 380 does not.
  result_.downArrowShown |= ShownBaseline() > target.size.height - state.lineAdvance;
}

bool FrameWalk::LayoutText(std::string_view text) {
  const bool fitted = layout_.LayoutText(text, styles_.CurrentStyle(), memory_.conditionFlag);
  // Noted here for every caller, so lead-ins, captions and shown tags can ignore the return value.
  result_.downArrowShown |= !fitted;
  return fitted;
}

}  // namespace vorn::reader

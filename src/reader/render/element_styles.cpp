/*
 * Carries out what a style asks of the layout when its element starts or ends. StartElement pushes
 * the style, puts its look and margins in force and then moves the pen; EndElementStyles pops back
 * and restores the style beneath. The margins and pen position live in the layout's own state, and
 * the column top in the paint memory, so changes here show there at once.
 */
#include "reader/render/element_styles.h"

#include "lib/text.h"
#include "reader/render/colors.h"

namespace vorn::reader {
namespace {

constexpr int kPlainFontHeight = 16;
constexpr size_t kLongestLeadIn = 99;

}  // namespace

ElementStyles::ElementStyles(const StyleSheet& sheet, PaintMemory& memory, FontCache& fonts,
                             const PaintRequest& request, const PageMetrics& page, TextLayout& layout)
    : stack_(sheet, memory.currentStyle),
      columnTopY_(memory.columnTopY),
      fonts_(fonts),
      request_(request),
      page_(page),
      layout_(layout),
      state_(layout.State()) {
  layout_.SetLook({.font = &fonts_.GetStyleFont(FontFamily::Helv, 0, kPlainFontHeight)});
}

void ElementStyles::AutoClose(std::string_view element) {
  if (CurrentStyle().name != element || !CurrentStyle().Has(StyleAutoClose)) return;
  // The space must be added before the pop, while the ending style is still current.
  AddSpaceAfter(CurrentStyle());
  stack_.PopStyle();
}

StyleStack::Push ElementStyles::StartElement(std::string_view element) {
  const StyleStack::Push pushed = stack_.PushStyleByName(element);
  // A push that is not Done leaves the layout untouched.
  if (pushed != StyleStack::Push::Done) return pushed;
  const StyleRecord& style = CurrentStyle();
  // The margins must be in force before the pen is set to the left one below.
  ResumeElement();

  if (style.Has(StyleNewLine) || style.Has(StyleColumnStart)) layout_.NewLine();
  if (style.Has(StyleColumnNext)) {
    layout_.NewLine();
    // Going back up to the recorded top puts this column beside the one before it.
    state_.baselineY = columnTopY_;
    state_.penX = state_.leftMargin;
  }
  state_.MoveDown(ScaleUnits(style.spaceBefore));
  if (style.Has(StyleColumnStart)) {
    // Recorded after the space before: a baseline of 100 with 10 pixels of space gives 110, where
    // the next column starts.
    columnTopY_ = state_.baselineY;
    state_.penX = state_.leftMargin;
  }
  // This comes last, since setting the pen to the margin would undo the indent.
  state_.MoveRight(ScaleUnits(style.firstLineIndent));
  return pushed;
}

void ElementStyles::EndElementStyles(std::string_view element) {
  // Text after the columns continues below the lowest one, not below the last. The flag must be
  // read before the pop.
  if (CurrentStyle().Has(StyleColumnStart)) state_.baselineY = state_.lowestY;
  stack_.PopStylesTo(element, [this](const StyleRecord& ending) { AddSpaceAfter(ending); });
  // The empty style would give black on black.
  if (!CurrentStyle().name.empty()) ResumeElement();
}

// Puts the current style's look and margins in force, and leaves the position alone.
void ElementStyles::ResumeElement() {
  const StyleRecord& style = CurrentStyle();
  SelectStyleFont();
  // The base margin is enlarged along with the indent: 10 + 15 at a factor of 1.5 gives 37, the
  // fraction dropped.
  state_.leftMargin = Enlarged(ScaleUnits(style.leftIndent) + page_.baseLeftMargin);
  state_.rightMargin = Enlarged(ScaleUnits(style.rightIndent) + page_.baseRightMargin);
  // Needs the new font, so SelectStyleFont must run first.
  state_.lineAdvance = ScaleUnits(style.extraLineSpacing) + layout_.Look().LineHeight();
  if (style.Has(StyleColumnStart) || style.Has(StyleColumnNext)) KeepColumnWidth();
}

// The colours and the alignment come with it.
void ElementStyles::SelectStyleFont() {
  const StyleRecord& style = CurrentStyle();
  const bool aligned = style.alignment == Alignment::Centre || style.alignment == Alignment::Right;
  layout_.SetLook({.font = &fonts_.GetStyleFont(style),
                   .color = ColorFromCode(style.textColor),
                   .background = ColorFromCode(style.backgroundColor),
                   .alignment = aligned && !request_.options.showTags ? style.alignment : Alignment::Left});
}

// A column's right indent is its width.
void ElementStyles::KeepColumnWidth() {
  // The margin is measured from the right edge: a target 640 wide, a column of 200 and a left
  // margin of 25 give 415. It therefore needs leftMargin already set.
  state_.rightMargin =
      request_.target.size.width - Enlarged(ScaleUnits(CurrentStyle().rightIndent)) - state_.leftMargin;
}

void ElementStyles::AddSpaceAfter(const StyleRecord& style) {
  if (style.spaceAfter != 0) layout_.AddSpace(ScaleUnits(style.spaceAfter));
}

std::string ElementStyles::LeadIn(const TagRecord& tag) const {
  std::string text;
  for (std::string_view rest = CurrentStyle().leadIn; !rest.empty();) {
    text += TakeUntil(rest, '<');
    // "Note <NUM>:" with NUM=4 becomes "Note 4:"; an attribute that the tag lacks adds nothing.
    if (!rest.empty()) text += tag.GetAttributeValue(TakeUntil(rest, '>')).value_or("");
  }
  return CopyStringN(text, kLongestLeadIn);
}

}  // namespace vorn::reader

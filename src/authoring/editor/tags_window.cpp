/*
 * Draws the shortened tag of each visible editor line that has one, and turns clicks on the column
 * into selections. Lines, scroll position and selection belong to the EditorView and its
 * FrameEditor; no copy is kept here, so each repaint starts from their present state. A click
 * selects through the editor first, and the tag found that way decides whether a note or the edit
 * callback follows.
 */
#include "authoring/editor/tags_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "authoring/rewrite/notes.h"
#include "reader/render/colors.h"

namespace vorn::authoring {
namespace {

constexpr int kIndent = 5;
constexpr QColor kBorderColor(0xB0, 0xB8, 0xC0);

// A tag counts by where it ends: with a selection from 10 to 20, tags that end at 14 or 20 are
// highlighted and one that ends at 10 is not.
bool IsSelected(const ViewTag& tag, const EditBuffer& buffer) {
  return buffer.SelectionEnd() && tag.end > buffer.InsertionPoint() && tag.end <= buffer.SelectionEnd();
}

}  // namespace

TagsWindow::TagsWindow(EditorView& view, Prompter& boxes, std::function<void(const ViewTag&)> editTag)
    : view_(view), boxes_(boxes), editTag_(std::move(editTag)) {}

void TagsWindow::Render(QPainter& painter) {
  const FrameEditor& editor = view_.Editor();
  const Font& font = editor.TextFont();
  for (size_t line = view_.FirstLine(); line < view_.EndLine(); ++line) {
    const std::optional<ViewTag>& tag = editor.Lines()[line].tag;
    if (!tag) continue;
    const QRect place(kIndent * tag->depth, view_.Top(line), font.Width(tag->label), view_.LineHeight());
    const bool selected = IsSelected(*tag, editor.Buffer());
    if (selected) painter.fillRect(place, reader::ColorFromCode(reader::kBlackCode));
    painter.setPen(reader::ColorFromCode(selected ? reader::kWhiteCode : tag->color));
    font.Draw(painter, place.x(), place.y() + font.Ascent(), tag->label);
  }
  // Drawn last, so that a long label cannot cover the border.
  painter.fillRect(width() - 1, 0, 1, height(), kBorderColor);
}

void TagsWindow::TagWindowProc(const QMouseEvent& click) {
  if (click.button() != Qt::LeftButton && click.button() != Qt::RightButton) return;
  FrameEditor& editor = view_.Editor();
  const bool left = click.button() == Qt::LeftButton;
  const size_t line = view_.LineAt(click.pos().y());
  // The left button selects the whole element, the right one the tag alone.
  const std::optional<ViewTag> tag = editor.SelectTag(line, left ? TagExtent::Element : TagExtent::Tag);
  view_.ShowCaret();

  if (!tag) {
    // The bounds are checked first, since the line comes from the height of the click and not from
    // the list.
    const bool declaration = line < editor.Lines().size() && editor.Lines()[line].holdsDeclaration;
    if (declaration) ShowNote(boxes_, "You cannot edit this object");
  } else if (left && click.type() == QEvent::MouseButtonDblClick && tag->kind != MarkupKind::EndTag) {
    if (tag->name == "FRAME") {
      ShowNote(boxes_, "To modify frame properties, use the FRAME PROPERTIES option in Composed Mode");
    } else {
      editTag_(*tag);
    }
  }
}

}  // namespace vorn::authoring

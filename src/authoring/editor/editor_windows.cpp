/*
 * Lays out the tag column, the text and the status bar, and turns the wheel, keys and typed
 * characters into calls on the FrameEditor and the EditorView that the windows share. The key
 * handlers change the editor first and then let the view show the caret, as the caret's line is
 * known only after the change. The view's callback repaints the tags and the text together, so the
 * two stay level.
 */
#include "authoring/editor/editor_windows.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>

namespace vorn::authoring {
namespace {

constexpr int kStatusHeight = 16;

// The cast matters where char is signed: a code such as 0xE9 would be negative and fail the
// comparison with the space. A carriage return passes because the editor makes a line end of it.
bool IsTextCharacter(char character) {
  constexpr char kDelete = '\x7F';
  return character == '\t' || character == '\r' ||
         (static_cast<unsigned char>(character) >= ' ' && character != kDelete);
}

}  // namespace

class StatusWindow : public Canvas {
 public:
  StatusWindow(QWidget* parent, const InsertMode& insertMode) : Canvas(parent), insertMode_(insertMode) {}

 private:
  void Render(QPainter& painter) override {
    constexpr int kTextLeft = 5;
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    font_.Draw(painter, kTextLeft, 1 + font_.Ascent(), insertMode_ == InsertMode::Insert ? "Insert    " : "Overstrike");
  }

  // Read at each painting, so a change of the mode needs only a request to repaint.
  const InsertMode& insertMode_;
  const Font font_{{.height = kStatusHeight - 2}};
};

EditorWindows::EditorWindows(FrameEditor& editor, InsertMode& insertMode, Prompter& boxes,
                             std::function<void(const ViewTag&)> editTag)
    : view_(editor, [this] { Repaint(); }),
      insertMode_(insertMode),
      boxes_(boxes),
      tags_(new TagsWindow(view_, boxes, std::move(editTag))),
      text_(new RevTextWindow(view_, [this](char typed) { TypeCharacter(typed); })),
      tagsFrame_(new CaptionedWindow(this, tags_, CaptionedWindow::Frame::Fixed, "Document Tags")),
      textFrame_(new CaptionedWindow(this, text_, CaptionedWindow::Frame::Fixed, "Editor")),
      status_(new StatusWindow(this, insertMode)) {
  setFocusProxy(text_);
  tags_->installEventFilter(this);
  text_->installEventFilter(this);
}

void EditorWindows::resizeEvent(QResizeEvent* /*event*/) {
  const int above = height() - kStatusHeight;
  tagsFrame_->Place({0, 0, width() / 4, above});
  // The text takes what the division leaves over: at a width of 1003 the tags get 250 and the text
  // 753.
  textFrame_->Place({width() / 4, 0, width() - width() / 4, above});
  status_->setGeometry(0, above, width(), kStatusHeight);
}

// The wheel scrolls over either window.
bool EditorWindows::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  // Qt reports a turn away from the user as positive, and that has to move towards the first line,
  // hence the minus sign.
  view_.ScrollLines(
      -wheel_.Take(static_cast<QWheelEvent*>(event)->angleDelta().y() * QApplication::wheelScrollLines()));
  return true;
}

void EditorWindows::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home: RevTextWindowProc(EditKey::Home); break;
    case Qt::Key_End: RevTextWindowProc(EditKey::End); break;
    case Qt::Key_PageUp: TurnPage(-view_.PageLines()); break;
    case Qt::Key_PageDown: TurnPage(view_.PageLines()); break;
    default: event->ignore(); break;
  }
}

// Without a caret the first call does nothing, and the page still turns.
void EditorWindows::TurnPage(int lines) {
  view_.Editor().MoveCaretByLines(lines);
  view_.ScrollLines(lines);
  view_.ShowCaret();
}

void EditorWindows::RevTextWindowProc(EditKey key) {
  view_.Editor().Press(key);
  view_.ShowCaret();
}

void EditorWindows::TypeCharacter(char typed) {
  // Backspace arrives as a character while Shift is still held.
  if (typed == '\b') return RevTextWindowProc(EditKey::Backspace);
  if (!view_.Editor().Caret() || !IsTextCharacter(typed)) return;
  // Comes behind the caret test, so without a caret the character is dropped without a message.
  if (typed == kDefaultMarkupStartChar) return boxes_.Tell("Cannot insert special character '<'", "Error");
  view_.Editor().Type(typed, insertMode_);
  view_.ShowCaret();
}

void EditorWindows::ToggleInsertMode() {
  insertMode_ = insertMode_ == InsertMode::Insert ? InsertMode::Overstrike : InsertMode::Insert;
  status_->RequestRepaint();
}

void EditorWindows::Repaint() {
  tags_->RequestRepaint();
  text_->RequestRepaint();
}

}  // namespace vorn::authoring

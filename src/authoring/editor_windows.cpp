/*
 * Arranges the tag column, the text and the status bar, and routes keys and the wheel to the
 * EditorView that tags and text share. A key becomes an editing command, a page move, a switch of
 * insert mode or typed text; one that is declined stays unaccepted, so that Qt offers it to the
 * parent widget. Changes go to the FrameEditor first and ShowCaret follows, while the view's
 * callback repaints tags and text together.
 */
#include "authoring/editor_windows.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>

#include "platform/dos/code_page.h"
#include "platform/gui/menus.h"

namespace vorn::authoring {
namespace {

constexpr int kStatusHeight = 16;

constexpr KeyBinding<EditKey> kEditKeys[] = {
    {Qt::Key_Backspace, EditKey::Backspace},
    {Qt::ShiftModifier | Qt::Key_Backspace, EditKey::Backspace},
    {Qt::Key_Delete, EditKey::Delete},
    {Qt::Key_Left, EditKey::Left},
    {Qt::Key_Right, EditKey::Right},
    {Qt::Key_Up, EditKey::Up},
    {Qt::Key_Down, EditKey::Down},
    {Qt::Key_Home, EditKey::Home},
    {Qt::Key_End, EditKey::End},
};

// Tab and Enter arrive as control characters and still count as text; others, such as Escape, do
// not.
bool IsText(QChar character) {
  return character == u'\t' || character == u'\r' || character.category() != QChar::Other_Control;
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

  // Refers to the mode that EditorWindows switches, so a repaint is enough to show the change.
  const InsertMode& insertMode_;
  const Font font_{{.height = kStatusHeight - 2}};
};

// Members are built in the order of their declaration: the view before the windows that refer to
// it, and those before their frames. The view's callback uses tags_ and text_, so it must not run
// before both are set.
EditorWindows::EditorWindows(FrameEditor& editor, InsertMode& insertMode, Prompter& boxes,
                             std::function<void(const ViewTag&)> editTag)
    : view_(editor, [this] { Repaint(); }),
      insertMode_(insertMode),
      boxes_(boxes),
      tags_(new TagsWindow(view_, boxes, std::move(editTag))),
      text_(new RevTextWindow(view_, [this](const QString& text) { TypeText(text); })),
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
  // Takes what the division leaves over: a width of 801 is split into 200 and 601.
  textFrame_->Place({width() / 4, 0, width() - width() / 4, above});
  status_->setGeometry(0, above, width(), kStatusHeight);
}

// The wheel scrolls over either window. A touchpad sends small parts of a notch, which add up.
bool EditorWindows::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::Wheel) return false;
  // With 3 lines to a notch, a delta of -30 adds 90, short of the 120 that make a line; the next
  // one brings 180, which scrolls one line and leaves 60.
  wheelRest_ -= static_cast<QWheelEvent*>(event)->angleDelta().y() * QApplication::wheelScrollLines();
  view_.ScrollLines(wheelRest_ / QWheelEvent::DefaultDeltasPerStep);
  wheelRest_ %= QWheelEvent::DefaultDeltasPerStep;
  return true;
}

void EditorWindows::keyPressEvent(QKeyEvent* event) { event->setAccepted(RevTextWindowProc(*event)); }

bool EditorWindows::RevTextWindowProc(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (const std::optional<EditKey> editKey = FindKeyCommand<EditKey>(kEditKeys, key)) {
    view_.Editor().Press(*editKey);
    view_.ShowCaret();
  } else if (key.key() == Qt::Key_PageUp || key.key() == Qt::Key_PageDown) {
    const int lines = key.key() == Qt::Key_PageUp ? -view_.PageLines() : view_.PageLines();
    // Caret and view move by the same number of lines, so that away from the ends of the text the
    // caret keeps its height in the window.
    view_.Editor().MoveCaretByLines(lines);
    view_.ScrollLines(lines);
    view_.ShowCaret();
  } else if (key.key() == Qt::Key_Insert) {
    insertMode_ = insertMode_ == InsertMode::Insert ? InsertMode::Overstrike : InsertMode::Insert;
    status_->RequestRepaint();
  } else if (!key.text().isEmpty() && IsText(key.text().front())) {
    TypeText(key.text());
  } else {
    return false;
  }
  return true;
}

void EditorWindows::TypeText(const QString& text) {
  if (text.isEmpty() || !view_.Editor().Caret()) return;
  // Goes by code points, so that a surrogate pair is refused once and not twice. Characters in
  // front of a refused one stay typed; those behind it are dropped.
  for (const char32_t codePoint : text.toUcs4()) {
    const std::optional<char> character = FromCodePoint(codePoint);
    if (!character) {
      boxes_.Tell("Cannot insert this character: documents hold Western European text only", "Error");
      break;
    }
    if (character == kDefaultMarkupStartChar) {
      boxes_.Tell("Cannot insert special character '<'", "Error");
      break;
    }
    view_.Editor().Type(*character, insertMode_);
  }
  view_.ShowCaret();
}

void EditorWindows::Repaint() {
  tags_->RequestRepaint();
  text_->RequestRepaint();
}

}  // namespace vorn::authoring

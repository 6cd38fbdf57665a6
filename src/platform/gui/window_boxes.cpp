#include "platform/gui/window_boxes.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

// A longer text would push the buttons off the screen.
constexpr int kMostPlainLines = 30;
constexpr size_t kMostPlainCharacters = 2500;
// What a title bar needs beside its text, for the icon and the buttons.
constexpr int kTitleBarExtras = 120;
// Longer words, such as paths, may break anywhere.
constexpr qsizetype kLongestWord = 48;
constexpr QChar kBreakOpportunity = u'\u200B';

QMessageBox::StandardButtons QtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default: return QMessageBox::Ok;
  }
}

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Stop: return QMessageBox::Critical;
    default: return QMessageBox::NoIcon;
  }
}

Answer AnswerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

// Qt wraps a box's text only between words, and cuts a word that is wider than the box at its edge.
QString BreakableText(const QString& text) {
  QString breakable;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QStringView word = QStringView(text).sliced(start, end - start);
    for (const QChar c : word) {
      breakable += c;
      if (word.size() > kLongestWord) breakable += kBreakOpportunity;
    }
    for (; end < text.size() && text[end].isSpace(); ++end) breakable += text[end];
    start = end;
  }
  return breakable;
}

// Without a Cancel, Qt takes Escape and the close box for No: to "Save changes?" a second Escape would lose the work.
class MessageBox : public QMessageBox {
 public:
  MessageBox(const Box& box, QWidget* owner)
      : QMessageBox(QtIcon(box.icon), WindowTitle(box.caption), BreakableText(LinesToQt(box.text)),
                    QtButtons(box.buttons), owner),
        text_(LinesToQt(box.text)),
        dismissible_(box.buttons != Buttons::YesNo) {
    setTextFormat(Qt::PlainText);
    setDefaultButton(button(Yes) ? Yes : Ok);
    for (QAbstractButton* button : buttons()) button->setIcon({});  // Those of our dialogs have none.
    MakeRoomForCaption();
  }

 private:
  // Qt sizes the box by its layout alone, and a short text would leave the caption cut.
  void MakeRoomForCaption() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return;
    QFont bold = font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1, -1);
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Copy)) return QGuiApplication::clipboard()->setText(text_);
    if (dismissible_ || !event->matches(QKeySequence::Cancel)) QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override { dismissible_ ? QMessageBox::closeEvent(event) : event->ignore(); }

  QString text_;  // Without the breaks.
  bool dismissible_;
};

void ShowLongText(const Box& box, QWidget* owner) {
  Dialog dialog(owner, box.caption);
  auto* text = new QPlainTextEdit(LinesToQt(box.text));
  text->setReadOnly(true);
  text->setMinimumSize(dialog.TextSize(80, 24));
  dialog.Body()->addWidget(text);
  dialog.AddDefaultButton(ControlId::Ok, "OK", [&] { dialog.accept(); });
  dialog.Run();
}

}  // namespace

Answer WindowBoxes::Show(const Box& box) {
  QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow_.data();
  const bool isLong = box.text.size() > kMostPlainCharacters || std::ranges::count(box.text, '\n') > kMostPlainLines;
  if (isLong && box.buttons == Buttons::Ok) {
    ShowLongText(box, owner);
    return Answer::Ok;
  }
  const HourglassPause pause;
  return AnswerOf(MessageBox(box, owner).exec());
}

}  // namespace vorn

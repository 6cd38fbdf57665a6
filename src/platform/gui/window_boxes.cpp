#include "platform/gui/window_boxes.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

// A longer text would push the buttons off the screen.
constexpr int kMostPlainLines = 30;
constexpr qsizetype kMostPlainCharacters = 2500;
// What a title bar needs beside its text, for the icon and the buttons.
constexpr int kTitleBarExtras = 120;
// Longer words, such as paths, may break anywhere.
constexpr qsizetype kLongestWord = 48;
// Longer ones, and longer captions, lose their middle: laying out a path of megabytes would take minutes.
constexpr qsizetype kMostWordCharacters = 400;
constexpr qsizetype kMostCaptionCharacters = 100;
// A line is laid out whole, even in a text that scrolls.
constexpr qsizetype kMostScrolledLineCharacters = 4000;
constexpr QChar kBreakOpportunity = u'\u200B';
constexpr QChar kEllipsis = u'\u2026';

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

QString LoseMiddle(QStringView text, qsizetype most) {
  if (text.size() <= most) return text.toString();
  const qsizetype kept = (most - 1) / 2;
  return text.first(kept).toString() + kEllipsis + text.last(kept).toString();
}

std::string ShortCaption(std::string_view caption) { return FromQt(LoseMiddle(ToQt(caption), kMostCaptionCharacters)); }

// Each word that is too long loses its middle.
QString ShortenedWords(const QString& text) {
  QString shortened;
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    shortened += LoseMiddle(QStringView(text).sliced(start, end - start), kMostWordCharacters);
    for (; end < text.size() && text[end].isSpace(); ++end) shortened += text[end];
    start = end;
  }
  return shortened;
}

// A box with a choice must show its buttons, so a text too long for it loses its middle lines or characters.
QString FitForBox(const QString& text) {
  QStringList lines = text.split(u'\n');
  if (lines.size() > kMostPlainLines) {
    const qsizetype kept = (kMostPlainLines - 1) / 2;
    lines = lines.first(kept) + QStringList{kEllipsis} + lines.last(kept);
  }
  return LoseMiddle(lines.join(u'\n'), kMostPlainCharacters);
}

QString ShortenedLines(const QString& text) {
  QStringList lines = text.split(u'\n');
  for (QString& line : lines) line = LoseMiddle(line, kMostScrolledLineCharacters);
  return lines.join(u'\n');
}

bool IsLong(const QString& text) { return text.size() > kMostPlainCharacters || text.count(u'\n') > kMostPlainLines; }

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
  MessageBox(const Box& box, const QString& shown, QWidget* owner)
      : QMessageBox(QtIcon(box.icon), WindowTitle(ShortCaption(box.caption)), BreakableText(FitForBox(shown)),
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
    int width = QFontMetrics(bold).horizontalAdvance(windowTitle()) + kTitleBarExtras;
    if (const QScreen* shown = screen()) width = std::min(width, shown->availableGeometry().width() * 3 / 4);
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

// Without a selection, Ctrl+C copies the text as it was given.
class LongText : public QPlainTextEdit {
 public:
  LongText(const QString& shown, QString given) : QPlainTextEdit(shown), given_(std::move(given)) {}

 private:
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Copy) || textCursor().hasSelection()) return QPlainTextEdit::keyPressEvent(event);
    QGuiApplication::clipboard()->setText(given_);
  }

  QString given_;
};

void ShowLongText(const Box& box, const QString& shown, QWidget* owner) {
  Dialog dialog(owner, ShortCaption(box.caption));
  auto* text = new LongText(shown, LinesToQt(box.text));
  text->setReadOnly(true);
  text->setMinimumSize(dialog.TextSize(80, 24));
  dialog.Body()->addWidget(text);
  dialog.AddDefaultButton(ControlId::Ok, "OK", [&] { dialog.accept(); });
  dialog.Run();
}

}  // namespace

Answer WindowBoxes::Show(const Box& box) {
  if (!MayShow() && IsReport(box)) {
    waiting_.push_back(box);
    return Answer::Ok;
  }
  ShowInTurn();
  return ShowNow(box);
}

void WindowBoxes::Release() {
  if (--holds_ == 0 && !waiting_.empty()) PostTurn();
}

void WindowBoxes::ShowWaiting() { ShowInTurn(true); }

void WindowBoxes::ShowInTurn(bool regardless) {
  while ((regardless || MayShow()) && !waiting_.empty()) {
    const Box box = std::move(waiting_.front());
    waiting_.pop_front();
    ShowNow(box);
  }
}

// From the event loop, where the work that held the boxes has finished.
void WindowBoxes::PostTurn() {
  if (std::exchange(turnPosted_, true)) return;
  QTimer::singleShot(0, &turns_, [this] {
    turnPosted_ = false;
    ShowInTurn();
  });
}

Answer WindowBoxes::ShowNow(const Box& box) {
  QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow_.data();
  const QString shown = ShortenedWords(LinesToQt(box.text));
  const HourglassPause pause;
  const bool wasShowing = std::exchange(showing_, true);
  Answer answer = Answer::Ok;
  if (IsLong(shown) && box.buttons == Buttons::Ok) {
    ShowLongText(box, ShortenedLines(shown), owner);
  } else {
    answer = AnswerOf(MessageBox(box, shown, owner).exec());
    GiveBackKeyboard(owner);
  }
  showing_ = wasShowing;
  if (MayShow() && !waiting_.empty()) PostTurn();
  return answer;
}

}  // namespace vorn

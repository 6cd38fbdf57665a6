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

#include "platform/gui/box_text.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/print_progress.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

// What a title bar needs beside its text, for the icon and the buttons.
constexpr int kTitleBarExtras = 120;
// A lock is mostly free again at once; only a longer wait is shown.
constexpr std::chrono::milliseconds kShownLockWait{300};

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

WindowBoxes::WindowBoxes() = default;

WindowBoxes::~WindowBoxes() = default;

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

bool WindowBoxes::GoesOn(const std::filesystem::path& file) {
  // A wait that begins while the dialog answers the user waits without it, and leaves it to the outer one.
  if (answering_) return true;
  const bool wasAnswering = std::exchange(answering_, true);
  const bool goesOn = ShowLockWait(file);
  answering_ = wasAnswering;
  return goesOn;
}

bool WindowBoxes::ShowLockWait(const std::filesystem::path& file) {
  if (lockWait_) return lockWait_->GoesOn();
  const auto now = std::chrono::steady_clock::now();
  if (!lockWaitBegan_) lockWaitBegan_ = now;
  if (now - *lockWaitBegan_ < kShownLockWait || !MayShow()) return true;
  lockWait_ = std::make_unique<PrintProgress>(Owner(), "File in Use");
  const std::string name = FromQt(QString::fromStdString(file.filename().string()));
  lockWait_->Body()->addWidget(new Label("Another program is using " + name + ".\nWaiting for it to finish..."));
  lockWait_->AddCancelButton();
  // Its event loop runs until the wait ends: the reports that come meanwhile, or whose turn it runs, wait for it.
  showing_ = true;
  lockWait_->Open();
  return lockWait_->isVisible();
}

void WindowBoxes::Ended() {
  if (answering_) return;
  lockWaitBegan_.reset();
  if (!lockWait_) return;
  QWidget* owner = lockWait_->parentWidget();
  lockWait_.reset();
  showing_ = false;
  GiveBackKeyboard(owner);
  if (MayShow() && !waiting_.empty()) PostTurn();
}

QWidget* WindowBoxes::Owner() const {
  return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : mainWindow_.data();
}

Answer WindowBoxes::ShowNow(const Box& box) {
  QWidget* owner = Owner();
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

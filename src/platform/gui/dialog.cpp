#include "platform/gui/dialog.h"

#include <algorithm>

#include <QScreen>

#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn {

QString WindowTitle(std::string_view caption) {
  // Qt takes "[*]" for its mark of unsaved changes unless it is doubled.
  return caption.empty() ? QString(" ") : ToQt(caption).replace("[*]", "[*][*]");
}

Dialog::Dialog(QWidget* owner, std::string_view caption)
    : QDialog(owner), body_(new QVBoxLayout), buttons_(new QHBoxLayout) {
  setWindowTitle(WindowTitle(caption));
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(14, 14, 14, 12);
  page->setSpacing(14);
  page->addLayout(body_, 1);
  page->addLayout(buttons_);
  body_->setSpacing(8);
  buttons_->setSpacing(6);
  buttons_->addStretch();
}

bool Dialog::Run() {
  const HourglassPause pause;
  const bool accepted = exec() != QDialog::Rejected;
  GiveBackKeyboard(parentWidget());
  return accepted;
}

// A window manager that hands the keyboard back while the program is still busy with the answer may find it deaf then,
// and leave the keyboard with no window at all.
void GiveBackKeyboard(QWidget* owner) {
  if (QWidget* window = owner ? owner->window() : nullptr; window && window->isVisible()) window->activateWindow();
}

QSize Dialog::TextSize(int columns, int rows) const {
  return {fontMetrics().averageCharWidth() * columns, fontMetrics().lineSpacing() * rows};
}

int Dialog::RowsThatFit(int wanted, int besides) const {
  constexpr int kFewestRows = 4;
  const QScreen* shown = screen();
  if (!shown) return wanted;
  const int rows = shown->availableGeometry().height() / fontMetrics().lineSpacing() - besides;
  return std::clamp(rows, std::min(wanted, kFewestRows), wanted);
}

QPushButton* Dialog::AddCancelButton(std::string_view text) {
  return AddButton(ControlId::Cancel, text, [this] { reject(); });
}

QPushButton* Dialog::MakeButton(std::string_view text, Action action) {
  auto* button = new QPushButton(ToQt(text));
  connect(button, &QPushButton::clicked, this, std::move(action));
  return button;
}

}  // namespace vorn

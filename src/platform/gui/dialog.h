// The frame that all dialogs share: a body of layouts above a row of buttons, and numbered controls.
#pragma once

#include <functional>
#include <string_view>

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorn {

// The numbers that every dialog shares; each has an enum of its own for the rest.
enum class ControlId { Ok = 1, Cancel = 2 };

// Gives a control its number, by which tests and accessibility tools find it.
template <typename Control, typename Id>
Control* Identify(Id id, Control* control) {
  control->setObjectName(QString::number(static_cast<int>(id)));
  return control;
}

// A caption as a window's title. An empty one stays empty rather than turning into the program's name.
QString WindowTitle(std::string_view caption);

// Once a dialog or a box is answered, the keyboard goes back to the window that opened it.
void GiveBackKeyboard(QWidget* owner);

class Dialog : public QDialog {
 public:
  using Action = std::function<void()>;

  Dialog(QWidget* owner, std::string_view caption);

  // Shows the dialog modally; true when it was accepted. The code given to done() is in result().
  bool Run();

  QVBoxLayout* Body() const { return body_; }
  // The room that so many characters and lines of the dialog's font take.
  QSize TextSize(int columns, int rows) const;
  // As many of the wanted lines as the screen has room for beside `besides` lines of the rest of the dialog.
  int RowsThatFit(int wanted, int besides) const;

  // A button that the caller places.
  template <typename Id>
  QPushButton* NewButton(Id id, std::string_view text, Action action) {
    return Identify(id, MakeButton(text, std::move(action)));
  }
  // A button at the right end of the bottom row.
  template <typename Id>
  QPushButton* AddButton(Id id, std::string_view text, Action action) {
    QPushButton* button = NewButton(id, text, std::move(action));
    buttons_->addWidget(button);
    return button;
  }
  // The same for the button that Enter presses.
  template <typename Id>
  QPushButton* AddDefaultButton(Id id, std::string_view text, Action action) {
    QPushButton* button = AddButton(id, text, std::move(action));
    button->setDefault(true);
    return button;
  }
  // Does what Escape and the window's close box do.
  QPushButton* AddCancelButton(std::string_view text = "&Cancel");

 private:
  QPushButton* MakeButton(std::string_view text, Action action);

  QVBoxLayout* body_;
  QHBoxLayout* buttons_;
};

}  // namespace vorn

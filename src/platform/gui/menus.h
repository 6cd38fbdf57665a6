// Menus and keys made from tables of commands. A command is a value of its program's enum.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/qt_text.h"

namespace vorn {

// An item without a text is a separator. What follows a tab is shown as the key.
template <typename Command>
struct MenuItem {
  Command command{};
  std::string_view text;
};

template <typename Command>
class Menus {
 public:
  using Items = std::span<const MenuItem<Command>>;

  // `run` is called after the menu has closed.
  Menus(QMenuBar* bar, std::function<void(Command)> run) : bar_(bar), run_(std::move(run)) {}
  Menus(const Menus&) = delete;

  QMenu* AddMenu(std::string_view title, Items items) { return AddItems(bar_->addMenu(ToQt(title)), items); }
  // An item in the bar itself.
  void AddBarItem(const MenuItem<Command>& item) { bar_->addAction(NewAction(item)); }
  QMenu* AddItems(QMenu* menu, Items items) {
    for (const MenuItem<Command>& item : items) {
      if (item.text.empty()) {
        menu->addSeparator();
      } else {
        menu->addAction(NewAction(item));
      }
    }
    return menu;
  }

  // These pass over a command that has no item.
  void SetEnabled(Command command, bool enabled) {
    if (QAction* action = Find(command)) action->setEnabled(enabled);
  }
  void SetText(Command command, std::string_view text) {
    if (QAction* action = Find(command)) action->setText(ToQt(text));
  }
  void SetChecked(Command command, bool checked) {
    if (QAction* action = Find(command)) {
      action->setCheckable(true);
      action->setChecked(checked);
    }
  }
  // The key of a greyed item does nothing.
  bool IsGreyed(Command command) const { return Find(command) && !Find(command)->isEnabled(); }

  QAction* Find(Command command) const {
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
  }

 private:
  QAction* NewAction(const MenuItem<Command>& item) {
    auto* action = new QAction(ToQt(item.text), bar_);
    QObject::connect(action, &QAction::triggered, bar_, [this, action, command = item.command] {
      // Check marks show the program's state; the click itself does not turn them over.
      if (action->isCheckable()) action->toggle();
      run_(command);
    });
    return actions_[item.command] = action;
  }

  QMenuBar* bar_;
  std::function<void(Command)> run_;
  std::map<Command, QAction*> actions_;
};

template <typename Command>
struct KeyBinding {
  QKeyCombination keys;
  Command command;
};

// The two Enter keys count as Qt::Key_Return, and the keypad as the main keys.
template <typename Command>
std::optional<Command> FindKeyCommand(std::span<const KeyBinding<Command>> table, const QKeyEvent& event) {
  const Qt::Key key = event.key() == Qt::Key_Enter ? Qt::Key_Return : static_cast<Qt::Key>(event.key());
  const QKeyCombination pressed(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), key);
  for (const KeyBinding<Command>& binding : table) {
    if (binding.keys == pressed) return binding.command;
  }
  return std::nullopt;
}

}  // namespace vorn

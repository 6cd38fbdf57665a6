// Radio buttons of which at most one is checked, each numbered by the value that it stands for.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QButtonGroup>
#include <QRadioButton>

#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn {

template <typename Id>
class RadioGroup {
 public:
  // A button that the caller places.
  QRadioButton* Add(Id id, std::string_view text) {
    auto* button = Identify(id, new QRadioButton(ToQt(text)));
    group_.addButton(button, static_cast<int>(id));
    return button;
  }

  std::optional<Id> Checked() const {
    return group_.checkedButton() ? std::optional(static_cast<Id>(group_.checkedId())) : std::nullopt;
  }

  // A value without a button leaves all unchecked.
  void Check(std::optional<Id> id) {
    group_.setExclusive(false);
    for (QAbstractButton* button : group_.buttons()) button->setChecked(static_cast<Id>(group_.id(button)) == id);
    group_.setExclusive(true);
  }

  // Not called by Check.
  void OnClick(std::function<void(Id)> action) {
    QObject::connect(&group_, &QButtonGroup::idClicked, [action](int id) { action(static_cast<Id>(id)); });
  }

 private:
  QButtonGroup group_;
};

}  // namespace vorn

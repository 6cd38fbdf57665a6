// The fields of the button editor that describe one button.
#pragma once

#include <QGridLayout>
#include <QGroupBox>

#include "platform/gui/controls.h"
#include "platform/gui/radio_group.h"
#include "reader/document/panel_buttons.h"

namespace vorn::authoring {

// The dialog places each of the three parts, and so comes to own them.
class ButtonForm {
 public:
  ButtonForm();

  QLayout* Fields() const { return fields_; }
  QWidget* Types() const { return typeBox_; }
  TextField* ButtonLabel() const { return label_; }
  TextField* Link() const { return link_; }

  // The slot counts from 0.
  void ShowButtonSlot(int slot, const reader::ButtonRecord& button);
  void Clear();
  // A type that has no radio button stays until another is chosen.
  reader::ButtonRecord Read() const;

 private:
  enum class Hide { No = 13035, Yes = 13036 };
  enum class Bitmap { Yes = 13346, No = 13347 };

  void AddRow(std::string_view heading, std::initializer_list<QWidget*> controls);

  QGridLayout* fields_ = new QGridLayout;
  QGroupBox* typeBox_;
  TextField* label_;
  TextField* position_;
  TextField* bitmapFile_;
  TextField* link_;
  RadioGroup<Hide> hide_;
  RadioGroup<Bitmap> bitmap_;
  RadioGroup<reader::ButtonType> types_;
  reader::ButtonType shownType_ = reader::ButtonType::None;
};

}  // namespace vorn::authoring

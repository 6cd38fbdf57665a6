// The row or column of buttons beside the frame text.
#pragma once

#include <array>
#include <functional>

#include <QWidget>

#include "reader/document/panel_layout.h"
#include "reader/render/picture_cache.h"

namespace vorn::reader {

class ControlPanel : public QWidget {
 public:
  using Pressed = std::function<void(const ButtonRecord&)>;

  ControlPanel(QWidget* parent, Host& host, Pressed pressed);

  // A bitmap that cannot be loaded is reported when its button first names it.
  void Show(const ButtonSet& buttons, const PanelLayout& layout, bool labelsShown);

 private:
  class Button;

  void paintEvent(QPaintEvent* event) override;

  PictureCache bitmaps_;
  Pressed pressed_;
  std::array<Button*, ButtonSet::kSlots> buttons_{};
};

}  // namespace vorn::reader

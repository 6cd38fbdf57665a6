/*
 * Shows the panel's buttons, one for each slot of a ButtonSet. The constructor creates them all,
 * hidden; Show then moves them, shows or hides them and gives each its record, so no button is
 * made or deleted later. A click hands the button's record to the pressed_ callback. The buttons
 * load their pictures through the one cache that the panel owns.
 */
#include "reader/window/control_panel.h"

#include <QAbstractButton>
#include <QPainter>

#include "lib/ui/qt_geometry.h"
#include "platform/gui/bitmap_drawing.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"
#include "reader/window/button_label.h"

namespace vorn::reader {
namespace {

constexpr int kFirstButtonId = 3000;
constexpr QColor kLightGrey(192, 192, 192);
constexpr QColor kShadow(130, 130, 130);
// Matches the three rings of an unpressed frame, and keeps the label clear of them. It must change
// together with DrawButtonFrame.
constexpr int kFrameWidth = 3;

void DrawButtonFrame(QPainter& painter, QRect rect, bool pressed) {
  // Draws one ring and shrinks the rectangle for the next, so the calls must go from the outside
  // in: 40 by 20 becomes 38 by 18.
  const auto edges = [&](QColor topLeft, QColor bottomRight) {
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
    rect.adjust(1, 1, -1, -1);
  };
  edges(Qt::black, Qt::black);
  if (pressed) return edges(kShadow, kLightGrey);
  edges(Qt::white, kShadow);
  edges(Qt::white, kShadow);
}

}  // namespace

class ControlPanel::Button : public QAbstractButton {
 public:
  explicit Button(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

  const ButtonRecord& Record() const { return record_; }

  void SetPanelButton(const ButtonRecord& record, bool labelsShown, PictureCache& bitmaps) {
    // The same file was asked for before and gave no bitmap. It is not tried again, which would
    // repeat the report at every Show. This must be worked out before record_ is overwritten.
    const bool knownToFail =
        bitmap_.isNull() && record.bitmapFile == record_.bitmapFile && record.shown == record_.shown;
    const bool showsLabel = labelsShown || !record.bitmapWanted;
    const bool changed = record != record_ || showsLabel != showsLabel_;
    record_ = record;
    showsLabel_ = showsLabel;
    // Loaded even while the label is shown, so a missing bitmap is reported then too. An unchanged
    // button also asks again, before Show calls DropUnused.
    const QImage bitmap = record.shown && !record.bitmapFile.empty() && !knownToFail
                              ? bitmaps.LoadButtonBitmap(record.bitmapFile)
                              : QImage();
    // Copies of one QImage share a cache key, and null images have equal keys, so an unchanged
    // button is not repainted.
    if (!changed && bitmap.cacheKey() == bitmap_.cacheKey()) return;
    bitmap_ = bitmap;
    setAccessibleName(ToQt(record.label).remove(u'&'));
    update();
  }

 private:
  void paintEvent(QPaintEvent* /*event*/) override { DrawButtonFace(); }

  void DrawButtonFace() {
    QPainter painter(this);
    painter.fillRect(rect(), kLightGrey);
    const int sunk = isDown() ? 1 : 0;
    if (showsLabel_) {
      const QRect inside = rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
      DrawButtonLabel(painter, inside.translated(sunk, sunk), ToQt(record_.label));
    } else {
      // A bitmap 32 wide on a button 40 wide starts at 4, or at 5 while pressed.
      const QPoint corner((width() - bitmap_.width()) / 2 + sunk, (height() - bitmap_.height()) / 2 + sunk);
      DrawBitmap(painter, QRect(corner, bitmap_.size()), bitmap_);
    }
    // Painted last, so that a bitmap as large as the button does not cover the frame.
    DrawButtonFrame(painter, rect(), isDown());
  }

  ButtonRecord record_;
  QImage bitmap_;
  bool showsLabel_ = false;
};

ControlPanel::ControlPanel(QWidget* parent, Host& host, Pressed pressed)
    : QWidget(parent), bitmaps_(host), pressed_(std::move(pressed)) {
  for (int slot = 0; slot < ButtonSet::kSlots; ++slot) {
    Button* button = buttons_[slot] = Identify(kFirstButtonId + slot, new Button(this));
    button->hide();
    // A copy, because what the button does may well define it anew.
    connect(button, &Button::clicked, this, [this, button] { pressed_(ButtonRecord(button->Record())); });
  }
}

void ControlPanel::Show(const ButtonSet& buttons, const PanelLayout& layout, bool labelsShown) {
  setGeometry(ToQt(layout.panel));
  // An empty panel leaves the buttons their old records, and no bitmap is loaded for it.
  if (layout.panel.IsEmpty()) return;
  for (int slot = 0; slot < ButtonSet::kSlots; ++slot) {
    buttons_[slot]->setGeometry(ToQt(layout.buttons[slot]));
    buttons_[slot]->setVisible(!layout.buttons[slot].IsEmpty());
  }
  // A bitmap that cannot be read is reported once the whole window is laid out.
  for (int slot = 0; slot < ButtonSet::kSlots; ++slot) {
    buttons_[slot]->SetPanelButton(buttons.slots[slot], labelsShown, bitmaps_);
  }
  bitmaps_.DropUnused();
}

void ControlPanel::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), kLightGrey); }

}  // namespace vorn::reader

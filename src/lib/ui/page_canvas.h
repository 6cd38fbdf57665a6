// The page view of the document program and of magnilens: a scanned page that is zoomed by dragging, and its locator.
#pragma once

#include <optional>
#include <string_view>

#include <QPointer>
#include <QTimer>

#include "lib/ui/locator.h"
#include "platform/gui/captioned_window.h"

namespace vorn {

class PageCanvas : public Canvas {
 public:
  // What a press beside the page does.
  enum class MarginPress { Ignored, DragsFromEdge };

  // The locator becomes a child of `locatorParent`. It shows while the canvas is visible and the page complete.
  PageCanvas(QWidget* locatorParent, QColor frameColor, MarginPress marginPress);
  ~PageCanvas() override;

  // Shows the whole page. A large one goes on decoding from the event loop and appears from the top down.
  std::optional<PageFailure> OpenPage(const FileSystem& files, std::string_view path);
  void ClosePage();
  void FinishDecoding();
  const PageImage& Page() const { return page_; }

  // Needs an open page.
  PageView Shown() const;
  void ShowView(const Rect& view);
  virtual void ShowWholePage() { ShowView(WholePage(page_.Extent())); }

  // Puts the locator near the top left corner of its parent, and sizes it after the parent.
  void PlaceLocator();
  Locator& PageLocator() const { return *locator_; }

 protected:
  // The user has dragged out a view, here or in the locator.
  virtual void ZoomTo(const Rect& view) { ShowView(view); }
  virtual void LeftButtonPressed(Point point) { ZoomToDraggedRect(*this, Shown(), point); }

  void Render(QPainter& painter) override;

 private:
  void mousePressEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  void ZoomToDraggedRect(Canvas& canvas, const PageView& under, Point press);
  void DecodeForAMoment();
  void PageChanged();
  void ShowOrHideLocator();

  MarginPress marginPress_;
  PageImage page_;
  Rect wantedView_;  // Before it is fitted to the window, so that changes of size do not add up.
  QTimer decoding_;
  Locator* locator_;
  QPointer<CaptionedWindow> locatorWindow_;
};

}  // namespace vorn

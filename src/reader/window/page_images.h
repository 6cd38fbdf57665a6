// The scanned page that a frame names, shown with its locator to the left of the frame's text.
#pragma once

#include <QTimer>

#include "lib/ui/page_canvas.h"
#include "reader/document/viewing.h"

namespace vorn::reader {

// The page stays in memory while the windows are hidden. After a change the caller lays its windows out.
class PageImages {
 public:
  PageImages(QWidget* client, Host& host, Viewing& viewing);
  PageImages(const PageImages&) = delete;

  bool AreShown() const { return shown_; }
  void Toggle();
  // Changes to the page of the current frame, or closes when it has none.
  void FrameShown();
  // While they are shown: places the windows, and gives the room that is left for the text.
  Rect Place();

 private:
  void Close();
  void ShowPageImage();

  Host& host_;
  Viewing& viewing_;
  PageCanvas* page_;
  CaptionedWindow* window_;
  bool shown_ = false;
  // A page loads from the event loop, so that a box about it never interrupts the move to its frame.
  QTimer loading_;
};

}  // namespace vorn::reader

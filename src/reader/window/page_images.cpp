#include "reader/window/page_images.h"

#include "lib/ui/qt_geometry.h"

namespace vorn::reader {
namespace {

constexpr int kGapBeforeText = 4;

// These only tell apart the places that raise a message.
constexpr int kKindReport = 5970;
constexpr int kHeaderReport = 5977;
constexpr int kDecodingReport = 6005;

void Report(Host& host, PageFailure failure, std::string_view name) {
  switch (failure) {
    case PageFailure::CannotOpen: host.ShowCodedMessage("F0004", name); break;
    case PageFailure::NotGroup4: host.ShowCodedMessage("G0008", kKindReport); break;
    case PageFailure::Header: host.ShowCodedMessage("G0009", kHeaderReport); break;
    case PageFailure::Decoding: host.ShowCodedMessage("G0011", kDecodingReport); break;
  }
}

}  // namespace

PageImages::PageImages(QWidget* client, Host& host, Viewing& viewing)
    : host_(host),
      viewing_(viewing),
      page_(new PageCanvas(client, Qt::red, PageCanvas::MarginPress::Ignored)),
      window_(new CaptionedWindow(client, page_, CaptionedWindow::Frame::Fixed, "Page Image")) {
  window_->hide();
  loading_.setSingleShot(true);
  QObject::connect(&loading_, &QTimer::timeout, [this] { ShowPageImage(); });
}

void PageImages::Toggle() {
  if (shown_) {
    Close();
    viewing_.SetScrollPosition(0);
  } else {
    shown_ = true;
    FrameShown();
  }
}

void PageImages::FrameShown() {
  if (shown_ && viewing_.PageImageName()) {
    loading_.start();
  } else {
    Close();
  }
}

void PageImages::Close() {
  shown_ = false;
  loading_.stop();
  window_->hide();
}

Rect PageImages::Place() {
  const Size client = FromQt(window_->parentWidget()->size());
  const int textLeft = 3 * client.width / 4;
  const QRect place(0, 0, textLeft - kGapBeforeText, client.height);
  // Otherwise the zoom stays, and so does the locator, wherever the user has moved it.
  if (window_->isHidden() || window_->geometry() != place) {
    window_->Place(place);
    page_->PlaceLocator();
    page_->ShowWholePage();
    window_->show();
  }
  return {textLeft, 0, client.width, client.height};
}

void PageImages::ShowPageImage() {
  const BoxHold hold(host_.Boxes());
  const std::string name(viewing_.PageImageName().value_or(""));
  viewing_.EnterDocumentDirectory();
  if (page_->Page().Holds(host_.Files(), name)) return;
  if (const std::optional<PageFailure> failure = page_->OpenPage(host_.Files(), name)) Report(host_, *failure, name);
}

}  // namespace vorn::reader

/*
 * Turns a view in display coordinates into pixels of the loaded picture and draws them stretched
 * under a heading. A picture held as one image and one held in bands take separate paths. A job
 * that has begun ends in Finish, or in Abandon when a band fails.
 */
#include "picview/picture_printing.h"

#include "lib/ui/picture_heading.h"
#include "lib/ui/qt_geometry.h"
#include "platform/gui/bitmap_drawing.h"

namespace vorn::picview {
namespace {

constexpr HeadingFormats kHeading{"Plateshow Print    (%d-%d-%d -- %02d:%02d)", "Image Title: %s"};
constexpr int kPictureTop = 150;

// The pixels of the image that lie under a part of its display.
QRect SourceOf(const Rect& view, Size display, QSize image) {
  const qreal x = static_cast<qreal>(image.width()) / display.width;
  const qreal y = static_cast<qreal>(image.height()) / display.height;
  // An image 1000 wide shown 500 wide gives x = 2, so a view from 10 to 110 takes pixels 20 to
  // 220. Fractions round outwards.
  return QRectF(view.left * x, view.top * y, view.Width() * x, view.Height() * y).toAlignedRect();
}

}  // namespace

Status PrintPicture(PrintJob& job, const Viewer& viewer, std::optional<Rect> view, const QDateTime& now) {
  if (!viewer.Picture()) return {};
  if (Status begun = job.Begin(); !begun) return begun;

  PrintPictureHeading(job, kHeading, now, viewer.State().header.title);
  const LoadedPicture& picture = *viewer.Picture();
  const bool whole = !view || viewer.State().scaleToWindow;
  const QRect target(0, kPictureTop, job.PageSize().width(), job.PageSize().height() - kPictureTop);
  if (!picture.bands) {
    const QImage& image = picture.image;
    DrawBitmap(job.Painter(), target, image,
               whole ? image.rect() : SourceOf(*view, viewer.DisplaySize(), image.size()));
    return job.Finish();
  }
  const QRect all({0, 0}, ToQt(picture.size));
  // The rounding can reach past the edge, so the part is cut to the picture.
  const QRect source = whole ? all : SourceOf(*view, viewer.DisplaySize(), all.size()) & all;
  if (const std::optional<BandFailure> failure = DrawDibBands(job.Painter(), target, *picture.bands, source, target)) {
    job.Abandon();
    ReportBandFailure(viewer.GetHost(), *failure, viewer.State().picturePath, true);
    // The failure has been reported, so a success keeps the caller from showing a second box.
    return {};
  }
  return job.Finish();
}

}  // namespace vorn::picview

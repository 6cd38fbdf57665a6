/*
 * Paints a frame by clearing what the last paint left behind, running a FrameWalk over the markup
 * and drawing the marks on top. The PaintMemory member carries hot spots, pictures, entities and
 * answered queries from one paint to the next. Printing runs the same walk with a memory and fonts
 * of its own, so it leaves the state of the screen alone.
 */
#include "reader/render/frame_painter.h"

#include "reader/render/frame_walk.h"
#include "reader/render/marks.h"

namespace vorn::reader {
namespace {

// While it lives, the host's reports are shown only when they are not yet in the set.
class UnrepeatedReports : public Prompter {
 public:
  // Puts itself in the place of the host's prompter and keeps the former one, which the destructor
  // puts back.
  UnrepeatedReports(Host& host, std::set<std::string>& reported)
      : host_(host), reported_(reported), boxes_(host.ExchangeBoxes(*this)) {}
  UnrepeatedReports(const UnrepeatedReports&) = delete;
  ~UnrepeatedReports() override { host_.ExchangeBoxes(boxes_); }

  Answer Show(const Box& box) override {
    // A repeated report is answered with Ok unseen. Boxes that are not reports are passed on
    // however often they come.
    return IsReport(box) && !reported_.insert(box.text).second ? Answer::Ok : boxes_.Show(box);
  }
  void Hold() override { boxes_.Hold(); }
  void Release() override { boxes_.Release(); }
  void ShowWaiting() override { boxes_.ShowWaiting(); }

 private:
  Host& host_;
  std::set<std::string>& reported_;
  Prompter& boxes_;
};

void DrawMarksOverText(QPainter& painter, const PaintRequest& request, const PaintResult& result) {
  if (result.upArrowShown) DrawUpArrow(painter, request.target.size);
  if (result.downArrowShown) DrawDownArrow(painter, request.target.size);
  if (request.noteMark) DrawNoteMark(painter, request.target.size);
  if (const std::optional<Point>& marker = request.placeMarker) {
    // The marker is kept in frame coordinates: at y 500 with a scroll position of 300 it is drawn
    // at 200.
    DrawPointer(painter, {marker->x, marker->y - request.target.scrollPosition});
  }
}

}  // namespace

FramePainter::FramePainter(Host& host, const Viewing& viewing, const Responses& responses, Instructions& instructions,
                           FontCache& fonts)
    : host_(host),
      viewing_(viewing),
      responses_(responses),
      instructions_(instructions),
      fonts_(fonts),
      memory_{EntityTable(host), PictureCache(host), HotSpotList(host)} {}

PaintResult FramePainter::RenderFrame(QPainter& painter, const PaintRequest& request) {
  // A changed showing number means that the frame was shown anew, so its errors may be reported
  // and its queries asked again.
  if (std::exchange(showing_, viewing_.Showing()) != viewing_.Showing()) {
    reported_.clear();
    memory_.answeredQueries.clear();
  }
  // A report opens over the whole new picture.
  const BoxHold hold(host_.Boxes());
  // Declared after the hold, so it is destroyed first: the former prompter is back in place before
  // the hold ends.
  const UnrepeatedReports reports(host_, reported_);
  memory_.entities.Distrust();
  memory_.hotSpots.ClearHotSpots();

  if (request.options.rulerShown) DrawRuler(painter, request.target.size.width);
  PaintResult result = FrameWalk({host_, viewing_, responses_, instructions_, fonts_, memory_}, painter, request).Run();
  // Must follow the walk, which is what uses the pictures.
  memory_.pictures.DropUnused();
  result.upArrowShown = request.target.scrollPosition > 0;
  DrawMarksOverText(painter, request, result);
  return result;
}

void FramePainter::AskQuery(const Query& query) {
  if (instructions_.Ask(query)) memory_.answeredQueries.insert(query);
}

void FramePainter::PrintText(QPainter& painter, const PaintRequest& request, int screenWidth) {
  constexpr double kNominalWidth = 640;
  const double pageWidth = request.target.size.width;
  // Fonts grow with the page: a width of 4800 gives a factor of 7.5.
  FontCache fonts(pageWidth / kNominalWidth);
  PaintMemory memory{EntityTable(host_), PictureCache(host_), HotSpotList(host_)};
  const PageMetrics page{.baseLeftMargin = 30, .baseRightMargin = 60, .pictureScale = pageWidth / screenWidth};
  FrameWalk({host_, viewing_, responses_, instructions_, fonts, memory}, painter, request, page).Run();
}

}  // namespace vorn::reader

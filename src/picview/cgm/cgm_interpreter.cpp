/*
 * Turns a metafile into an image: the view is bounded, an image of that size is allocated, and
 * Draw paints it white, resets the defaults and runs through the elements. The CgmState behind
 * state_ is carried from one call to the next and lent to the Interpretation of each drawing.
 * Scale and PlacementIn read the transform kept there, so they answer for the latest metafile
 * begun.
 */
#include "picview/cgm/cgm_interpreter.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "picview/cgm/elements.h"
#include "picview/cgm/text.h"

namespace vorn::cgm {
namespace {

constexpr std::string_view kTraceFolder = "C:/tmp";
constexpr std::string_view kTraceFile = "C:/tmp/debug";

// The bounds of a zoomed image, in the screen's pixels.
constexpr double kMostRows = 16384;
constexpr double kMostPixels = 32 << 20;

// BoundedView passes a client of at least 1 by 1, so neither side is zero in the divisions. For a
// client of 4096 by 1024 at ratio 1, 33554432 / 4096 allows 8192 rows and so a zoom of 8: 20
// becomes 8. The bound is at least 1, so a client that is itself beyond the limits keeps its own
// size.
double BoundedZoom(double zoom, Size client, double pixelRatio) {
  if (std::isnan(zoom) || zoom <= 0) return 1.0;
  const double rows = std::min(kMostRows, kMostPixels / (client.width * pixelRatio));
  return std::min(zoom, std::max(1.0, rows / (client.height * pixelRatio)));
}

// A view within the bounds, and the size of its image in logical pixels.
struct BoundedView {
  explicit BoundedView(const CgmView& view)
      : client{std::max(1, view.client.width), std::max(1, view.client.height)},
        zoom(BoundedZoom(view.zoom, client, view.pixelRatio)),
        size{client.width, std::max(1, static_cast<int>(client.height * zoom))} {}

  // Initialised in this order: the zoom is worked out from the client, and the size from both. The
  // callers unpack them in the same order.
  Size client;
  double zoom;
  Size size;
};

// The state that outlives a metafile is left as it is.
void ResetCgmDefaults(Interpretation& run) {
  run.encoding = {};
  // The style comes from the lasting state, while the colour and the width start afresh.
  run.surface.SetPenStyle(run.state.lineStyle);
  run.surface.SetPenColour(kDibBlack);
  run.surface.SetPenWidth(1);
  MakeStringFont(run);
}

}  // namespace

CgmInterpreter::CgmInterpreter(Host& host) : host_(host), state_(std::make_unique<CgmState>()) {}

CgmInterpreter::~CgmInterpreter() = default;

// Memory that runs out anywhere in the drawing costs only this picture.
std::optional<CgmPicture> CgmInterpreter::ProcessCGM(MetafileInput& metafile, std::string_view path,
                                                     const CgmView& view, const CgmPulse& pulse) try {
  const auto [client, zoom, size] = BoundedView(view);
  CgmPicture picture{QImage(QSize(size.width, size.height) * view.pixelRatio, QImage::Format_RGB32), size};
  if (picture.image.isNull()) return std::nullopt;
  picture.image.setDevicePixelRatio(view.pixelRatio);

  // Begun only once the image exists, so a failed allocation leaves Scale and PlacementIn with the
  // previous picture.
  state_->transform.BeginMetafile(client, zoom, {view.xOffset, view.yOffset});
  Draw(metafile, path, view.noStrokeText, pulse, picture);
  return picture;
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

std::optional<CgmPicture> CgmInterpreter::ProcessCGM(std::string_view metafile, std::string_view path,
                                                     const CgmView& view) {
  MetafileInput input(metafile);
  return ProcessCGM(input, path, view);
}

void CgmInterpreter::Draw(MetafileInput& metafile, std::string_view path, bool noStrokeText, const CgmPulse& pulse,
                          CgmPicture& picture) {
  Surface surface(picture.image, picture.size);
  surface.Clear(kDibWhite);
  Interpretation run{host_, *state_, surface, noStrokeText, pulse};
  // A trace is kept only when its folder is there already. It opens with the metafile's path.
  if (host_.Files().IsDirectory(kTraceFolder)) run.trace = Format("%s\r\n", path);
  ResetCgmDefaults(run);
  ReadCgmElements(run, metafile);
  // The picture does not depend on its trace.
  if (run.trace) static_cast<void>(host_.Files().Replace(kTraceFile, *run.trace, std::nullopt, Links::Refuse));
}

double CgmInterpreter::Scale() const { return state_->transform.Scale(); }

CgmPlacement CgmInterpreter::PlacementIn(const CgmView& view) const {
  const auto [client, zoom, size] = BoundedView(view);
  // The copy takes the other view, so asking for a placement leaves the kept transform alone.
  Transform transform = state_->transform;
  transform.SetView(client, zoom, {view.xOffset, view.yOffset});
  const QPointF corner = transform.FirstCornerInBitmap();
  // Bitmap rows count upwards, image rows downwards: in an image 600 high, a corner at y 100 is
  // placed at 500.
  return {transform.Scale(), {corner.x(), size.height - corner.y()}};
}

}  // namespace vorn::cgm

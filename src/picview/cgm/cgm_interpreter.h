// Draws a binary Computer Graphics Metafile (ISO 8632-3, as profiled by MIL-D-28003) into an image.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QImage>

#include "lib/geometry.h"
#include "lib/host.h"
#include "picview/cgm/metafile_input.h"

namespace vorn::cgm {

// How the metafile is to be shown.
struct CgmView {
  Size client;  // The window's client area, in logical pixels.
  double pixelRatio = 1.0;
  double zoom = 1.0;
  double xOffset = 0.0;  // The start of the zoomed region, in VDC units.
  double yOffset = 0.0;
  bool noStrokeText = false;
};

struct CgmPicture {
  QImage image;  // Format_RGB32, at the view's pixel ratio.
  // In logical pixels: the client width, and the client height times the zoom. A zoom that would make the image
  // unreasonably large has been reduced.
  Size size;
};

// Where a view puts the picture on its image.
struct CgmPlacement {
  double scale = 1.0;  // Logical pixels per VDC unit.
  QPointF origin;      // The pixel of the extent's first corner.

  // The pixel that shows here what `pixel` shows there.
  QPointF From(const CgmPlacement& there, QPointF pixel) const {
    return origin + (pixel - there.origin) * (scale / there.scale);
  }
};

// What the program does while a long metafile is drawn.
struct CgmPulse {
  // Lets the program answer what waits for it; false ends the drawing there.
  std::function<bool()> takeWaitingEvents;
  // The most time between two calls, which leaves room within a tenth of a second for the element under way.
  std::chrono::milliseconds interval{50};
};

struct CgmState;

// One for a program: the colour table, the text attributes and some more outlive a metafile.
class CgmInterpreter {
 public:
  explicit CgmInterpreter(Host& host);
  CgmInterpreter(const CgmInterpreter&) = delete;
  ~CgmInterpreter();

  // Faults of the metafile are shown in boxes and still give a picture. There is none only when memory is lacking.
  // The path serves the trace file. The metafile is read an element at a time, and never held whole.
  std::optional<CgmPicture> ProcessCGM(MetafileInput& metafile, std::string_view path, const CgmView& view,
                                       const CgmPulse& pulse = {});
  std::optional<CgmPicture> ProcessCGM(std::string_view metafile, std::string_view path, const CgmView& view);

  // Logical pixels per VDC unit in the last picture, 1.0 before any. Always finite and never zero.
  double Scale() const;
  // Of the last picture, in any view.
  CgmPlacement PlacementIn(const CgmView& view) const;

 private:
  void Draw(MetafileInput& metafile, std::string_view path, bool noStrokeText, const CgmPulse& pulse,
            CgmPicture& picture);

  Host& host_;
  std::unique_ptr<CgmState> state_;
};

}  // namespace vorn::cgm

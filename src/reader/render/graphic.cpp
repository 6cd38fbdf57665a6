/*
 * Finds the picture that a tag names, directly, through a response variable or through a picture
 * file, and draws it at the place the tag gives. The corner is kept twice: in frame coordinates
 * for the layout, and less the scroll position for drawing and hot spots.
 */
#include "reader/render/graphic.h"

#include "lib/picture/picture_file.h"
#include "lib/text.h"
#include "platform/gui/bitmap_drawing.h"
#include "reader/render/report_places.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestNamedByVariable = 65;

// WINDOW is "x,y" from the left margin and the current line; behind a '|', y counts from the top of the frame.
Point TopLeftCorner(std::string_view window, const LayoutState& layout) {
  const bool absolute = window.starts_with('|');
  if (absolute) window.remove_prefix(1);
  const int x = ParseNumber(TakeUntil(window, ','));
  // With a left margin of 30 and a baseline of 100, "10,20" gives (40, 120) and "|10,20" gives
  // (40, 20).
  return {layout.leftMargin + x, ParseNumber(window) + (absolute ? 0 : layout.baselineY)};
}

}  // namespace

bool DrawGraphic(const GraphicContext& context, const TagRecord& tag, LayoutState& layout) {
  const std::optional<std::string_view> board = tag.GetAttributeValue("BOARDNO");
  if (!board) {
    context.host.ShowCodedMessage("P0001", kPictureReport);
    return false;
  }
  std::string name =
      board->starts_with('$') ? context.responses.Get(board->substr(1), kLongestNamedByVariable) : std::string(*board);
  const Point corner = TopLeftCorner(tag.GetAttributeValue("WINDOW").value_or(""), layout);
  const Point shownCorner{corner.x, corner.y - context.target.scrollPosition};

  QSize size;
  if (IsPictureFileName(name)) {
    const std::optional<PictureFile> file = ReadPictureFile(context.host, name);
    if (!file) return false;
    // A picture file brings hot spots and the name of the picture to load. They are added before
    // that load, so they stay even if it fails.
    context.hotSpots.ImportPictureHotSpots(file->hotSpots, shownCorner);
    name = file->header.pictureName;
    if (file->header.scaleToWindow) size = {file->header.width, file->header.height};
  }
  const QImage picture = context.pictures.Load(name);
  if (picture.isNull()) return false;
  if (size.isEmpty()) size = picture.size();

  const QRect place(shownCorner.x, shownCorner.y, static_cast<int>(size.width() * context.scale),
                    static_cast<int>(size.height() * context.scale));
  // Only the drawing is skipped outside the window; the layout below moves all the same. A picture
  // 50 high at -50 has its bottom at -1 and is not drawn.
  if (place.bottom() >= 0 && place.top() < context.target.size.height)
    DrawBitmap(context.painter, place, picture, Blend::And);
  layout.baselineY = corner.y;
  layout.MoveDown(place.height() + layout.lineAdvance);
  return true;
}

}  // namespace vorn::reader

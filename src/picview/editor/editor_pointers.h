// The pointer shapes that the editor has beyond the desktop's.
#pragma once

#include <QCursor>

namespace vorn::picview {

struct EditorPointers {
  QCursor edit;   // A pencil: a click edits the hot spot under it.
  QCursor ruler;  // A cross with a small frame: a drag draws a rectangle.
};

EditorPointers LoadViewerCursors(qreal pixelRatio);

}  // namespace vorn::picview

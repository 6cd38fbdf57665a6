// The pointer shapes that the editor has beyond the desktop's.
#pragma once

#include <QCursor>

namespace vorn::picview {

// A pencil: a click edits the hot spot under it.
QCursor EditPointer();
// A cross with a small frame: a drag draws a rectangle.
QCursor RulerPointer();

}  // namespace vorn::picview

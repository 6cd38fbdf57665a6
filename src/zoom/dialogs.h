// The two dialogs of magnilens: the zoom percentages and the history of viewed pictures.
#pragma once

#include <QWidget>

#include "zoom/view_moves.h"
#include "zoom/viewer.h"

namespace vorn::zoom {

// Changes the percentages only when both are valid and accepted.
void ShowZoomPercentagesDialog(QWidget* owner, Prompter& boxes, ZoomPercentages& percentages);

// Does what the user chooses. The history must hold an entry.
void ShowHistoryDialog(QWidget* owner, Viewer& viewer);

}  // namespace vorn::zoom

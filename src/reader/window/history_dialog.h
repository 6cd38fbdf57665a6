// The history list: the frames that the reader has left, to go back or jump to.
#pragma once

#include <QWidget>

#include "reader/document/navigator.h"

namespace vorn::reader {

// Does nothing while the history is empty.
// "Go Back To" drops the chosen entry and the newer ones; "Goto" keeps them and adds the place that is left.
void OpenHistoryDialog(QWidget* owner, Viewing& viewing, Navigator& navigator);

}  // namespace vorn::reader

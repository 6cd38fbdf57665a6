// The dialog that searches the frame, the document or its domain, and lists the frames found.
#pragma once

#include <QWidget>

#include "reader/search/searcher.h"

namespace vorn::reader {

// True when it ended by showing a frame with its hits marked. The caller repaints either way.
bool RunSearchDialog(QWidget* owner, Host& host, Searcher& searcher);

}  // namespace vorn::reader

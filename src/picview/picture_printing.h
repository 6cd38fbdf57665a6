// Printing a picture, or the part of it that is in view, stretched over a page.
#pragma once

#include <optional>

#include <QDateTime>

#include "picview/viewer.h"
#include "platform/gui/print_job.h"

namespace vorn::picview {

// Runs the job from its first page to its end. `view` is in display coordinates; none prints the entire picture.
Status PrintPicture(PrintJob& job, const Viewer& viewer, std::optional<Rect> view, const QDateTime& now);

}  // namespace vorn::picview

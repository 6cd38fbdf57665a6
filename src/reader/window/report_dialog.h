// The form on which a reader reports a fault in the publication.
#pragma once

#include <QWidget>

#include "reader/user/problem_log.h"

namespace vorn::reader {

void OpenReportDialog(QWidget* owner, const ProblemLog& log);

}  // namespace vorn::reader

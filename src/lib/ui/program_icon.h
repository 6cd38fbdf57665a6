// The programs' icons, drawn sharp at any size.
#pragma once

#include <QIcon>

namespace vorn {

enum class ProgramKind { Documents, Pictures, PageImages };

QIcon ProgramIcon(ProgramKind kind);

}  // namespace vorn

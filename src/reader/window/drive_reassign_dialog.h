// The dialog in which the drive map is edited and saved.
#pragma once

#include <optional>

#include <QWidget>

#include "reader/user/drive_map.h"

namespace vorn::reader {

// The referenced drive, an upper-case letter, is chosen as "From" at the start.
void OpenDriveReassignDialog(QWidget* owner, Host& host, const Identity& identity, DriveMap& driveMap,
                             std::optional<char> referencedDrive = std::nullopt);

}  // namespace vorn::reader

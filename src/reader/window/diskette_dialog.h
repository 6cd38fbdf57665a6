// The choice between the diskette drives, and the copies that start from it.
#pragma once

#include <functional>
#include <string_view>

#include <QWidget>

#include "reader/user/user_notes.h"

namespace vorn::reader {

// Runs `copy` with 'A' or 'B' on OK. The dialog stays open when that returns false.
void SelectDrive(QWidget* owner, std::string_view label, std::function<bool(char drive)> copy);

enum class CopyDirection { ToDiskette = 1, FromDiskette = 2 };
void OpenDriveCopyDialog(QWidget* owner, Host& host, const Identity& identity, UserNotes& notes,
                         CopyDirection direction);

}  // namespace vorn::reader

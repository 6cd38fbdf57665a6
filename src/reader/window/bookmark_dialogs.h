// The dialogs that set, remove and choose bookmarks.
#pragma once

#include <optional>

#include <QWidget>

#include "reader/user/bookmark_table.h"

namespace vorn::reader {

// Gives the place of the bookmark that the reader wants to go to, if any.
std::optional<StoredPlace> OpenBookmarksDialog(QWidget* owner, Host& host, const Identity& identity,
                                               const Viewing& viewing);

}  // namespace vorn::reader

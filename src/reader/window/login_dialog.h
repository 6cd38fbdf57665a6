// Asking for the user's name and password.
#pragma once

#include <optional>

#include <QWidget>

#include "reader/user/identity.h"

namespace vorn::reader {

// None when the login was cancelled, or the user has no access.
std::optional<Identity> RunLogin(QWidget* owner, Host& host);

}  // namespace vorn::reader

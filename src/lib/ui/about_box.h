// The About box: the program's name and release, and the state of the machine.
#pragma once

#include <string_view>

#include <QWidget>

#include "lib/host.h"

namespace vorn {

void ShowAboutBox(QWidget* owner, Host& host, std::string_view caption, std::string_view programLine);

}  // namespace vorn

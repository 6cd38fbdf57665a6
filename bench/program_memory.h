// What a program of the suite holds once it has come to rest.
#pragma once

#include <string_view>

#include <QStringList>

#include "tests/support/test_host.h"

namespace vorn::bench {

// The most memory, in MB, that the program held over the test's home by the time it comes to rest.
double PeakMegabytes(const test::TestHost& test, std::string_view program, const QStringList& arguments);

}  // namespace vorn::bench

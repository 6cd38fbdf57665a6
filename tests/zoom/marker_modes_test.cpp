#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/test_host.h"
#include "zoom/markers.h"

namespace vorn::zoom {
namespace {

namespace fs = std::filesystem;

// Readers who share an installation place markers on the same pictures, so the marker files and their registry stay
// writable for all who may write the folder: here its group.
TEST(MarkerModes, AMarkerFileIsWritableForAllWhoMayWriteItsFolder) {
  test::TestHost test;
  const mode_t before = umask(022);
  test.Write("C:/VORN/etc/vorn.ini", "");
  const HostPath folder = *test.files.ToHost("C:/VORN/etc");
  fs::permissions(folder, fs::perms(0775));
  fs::permissions(folder / "vorn.ini", fs::perms(0664));
  MarkerList(test.host, "c:/docs/a.pic").Add({1, 2, 3, 4});
  umask(before);
  EXPECT_EQ(fs::status(folder / "MKR0000").permissions(), fs::perms(0664));
  EXPECT_EQ(fs::status(folder / "vorn.ini").permissions(), fs::perms(0664)) << "a replacement keeps the mode";
  EXPECT_THAT(test.boxes.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn::zoom

/*
 * Redirects drive letters, saves the map and loads it again. The file is 26 bytes, one letter per
 * drive from a to z, each naming the drive that stands in for it.
 */
#include "reader/user/drive_map.h"

#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;
using DriveMapFile = UserFixture;

constexpr std::string_view kFile = "C:/VORN/etc/ANN.asg";

TEST_F(DriveMapFile, HoldsALowerCaseLetterForEachDrive) {
  DriveMap map;
  EXPECT_TRUE(map.LoadDriveMap(host, ann));
  map.Redirect('C', 'D');
  map.Redirect('z', 'a');
  EXPECT_TRUE(map.SaveDriveMap(host, ann));
  // The third byte, for c, is d and the last, for z, is a; the other letters stand for themselves.
  EXPECT_EQ(Read(kFile), "abddefghijklmnopqrstuvwxya");
  EXPECT_EQ(map.MapDriveLetter('C'), 'd');
  // This character follows Z directly in ASCII, so it tests the upper end of the letter range.
  EXPECT_EQ(map.MapDriveLetter('['), '[');
}

TEST_F(DriveMapFile, BytesThatAreNoLettersRedirectNothingAndAShortFileFails) {
  // Bytes 0, "!", E4 and "/" leave their drives alone. The 25th byte sends Y to A, and the missing
  // 26th makes the load fail although the rest is kept.
  Write(kFile, std::string_view("\0!E\xE4/fghijklmnopqrstuvwxa", 25));
  DriveMap map;
  EXPECT_FALSE(map.LoadDriveMap(host, ann));
  EXPECT_THAT(map.Reassignments(), ElementsAre("C -> E", "Y -> A"));
}

TEST_F(DriveMapFile, EachLoginBesideOneThatDiffersInCaseKeepsItsOwn) {
  const Identity bob{.loginName = "bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  const Identity otherBob{.loginName = "Bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  DriveMap lower;
  lower.Redirect('C', 'D');
  ASSERT_TRUE(lower.SaveDriveMap(host, bob));
  DriveMap upper;
  upper.Redirect('E', 'F');
  ASSERT_TRUE(upper.SaveDriveMap(host, otherBob));
  for (const auto& [login, reassigned] : {std::pair{&bob, "C -> D"}, {&otherBob, "E -> F"}}) {
    DriveMap loaded;
    EXPECT_TRUE(loaded.LoadDriveMap(host, *login));
    EXPECT_THAT(loaded.Reassignments(), ElementsAre(reassigned)) << login->loginName;
  }
  EXPECT_EQ(Read("C:/VORN/etc/bob.asg", Naming::Exact), "abddefghijklmnopqrstuvwxyz");
}

}  // namespace
}  // namespace vorn::reader

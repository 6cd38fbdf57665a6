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
  EXPECT_EQ(Read(kFile), "abddefghijklmnopqrstuvwxya");
  EXPECT_EQ(map.MapDriveLetter('C'), 'd');
  EXPECT_EQ(map.MapDriveLetter('['), '[');
}

TEST_F(DriveMapFile, BytesThatAreNoLettersRedirectNothingAndAShortFileFails) {
  Write(kFile, std::string_view("\0!E\xE4/fghijklmnopqrstuvwxa", 25));
  DriveMap map;
  EXPECT_FALSE(map.LoadDriveMap(host, ann));
  EXPECT_THAT(map.Reassignments(), ElementsAre("C -> E", "Y -> A"));
}

}  // namespace
}  // namespace vorn::reader

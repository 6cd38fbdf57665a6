#include "tests/authoring/rewrite/desk.h"

namespace vorn::authoring {
namespace {

namespace fs = std::filesystem;

using BackupMode = Desk;

// Whoever may not read the document may not read the copy of it that the first change keeps.
TEST_F(BackupMode, TheBackupIsNoMoreReadableThanItsDocument) {
  for (const bool backupThere : {false, true}) {
    if (backupThere) {
      Write(kBackup, "an old backup");
      fs::permissions(*files.ToHost(kBackup), fs::perms(0644));
    }
    fs::permissions(*files.ToHost(kPath), fs::perms(0640));
    const std::string before = Read(kPath);
    ASSERT_TRUE(Append("a change")) << testing::PrintToString(boxes.Take());
    EXPECT_EQ(fs::status(*files.ToHost(kBackup)).permissions(), fs::perms(0640)) << backupThere;
    EXPECT_EQ(Read(kBackup), before);
    ASSERT_TRUE(rewrite.Save());
  }
}

}  // namespace
}  // namespace vorn::authoring

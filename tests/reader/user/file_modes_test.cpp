// On an installation that several users share, what is a reader's own stays theirs and what is shared stays
// writable for all who share it.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "reader/user/bookmark_table.h"
#include "reader/user/drive_map.h"
#include "reader/user/history_file.h"
#include "reader/user/note_editor.h"
#include "reader/user/problem_log.h"
#include "reader/user/user_profile.h"
#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

namespace fs = std::filesystem;

// A group that no user of the tests belongs to, which only root can give a folder.
constexpr gid_t kReadersGroup = 65533;

class FileModes : public UserFixture {
 protected:
  FileModes() : umask_(umask(022)) {}
  ~FileModes() override { umask(umask_); }

  struct stat Status(std::string_view path) const {
    struct stat status {};
    stat(files.ToHost(path)->c_str(), &status);
    return status;
  }
  mode_t Mode(std::string_view path) const { return Status(path).st_mode & ALLPERMS; }

  UserNotes notes{host, ann, viewing};
  BookmarkTable bookmarks{host, ann, viewing};
  HistoryRing ring{0};
  ProblemLog log{host, ann, viewing, navigator.Ring()};

 private:
  mode_t umask_;
};

TEST_F(FileModes, APrivateFileIsTheReadersAloneAndASharedOneWritableForTheReadersGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the installation's folders to a group";
  for (const char* folder : {"C:/VORN/etc", "C:/VORN/reports", "C:/VORN/bookmark"}) {
    ASSERT_TRUE(files.MakeDirectory(folder));
    const HostPath hostFolder = *files.ToHost(folder);
    ASSERT_EQ(chown(hostFolder.c_str(), 0, kReadersGroup), 0);
    fs::permissions(hostFolder, fs::perms(0775));
  }
  notes.LoadUserNotes();
  NoteEditor editor(boxes, notes);
  ASSERT_TRUE(editor.SaveNew(NoteKind::Private, "my PIN is 4711"));
  ASSERT_TRUE(editor.SaveNew(NoteKind::Public, "the seal leaks"));
  ASSERT_TRUE(bookmarks.ReadBookmarkFile() && bookmarks.SetBookmark("start"));
  SaveHistoryFile(host, ann, ring);
  UserProfile(host, ann).Set(kProgramSection, "previousdoc", "!c:/my docs/pump.kdx");
  ASSERT_TRUE(DriveMap().SaveDriveMap(host, ann));
  ASSERT_TRUE(log.AppendProblemReport({"Dock 4", "wrong", {}}));
  EXPECT_THAT(boxes.Take(), testing::IsEmpty());

  const struct {
    std::string_view file;
    mode_t mode;
  } created[] = {
      {kPrivateNoteFile, 0600},
      {"C:/VORN/bookmark/ann.bmk", 0600},
      {"C:/VORN/etc/ann.hst", 0600},
      {"C:/VORN/etc/ann.ini", 0600},
      {"C:/VORN/etc/ANN.asg", 0600},
      {kPublicNoteFile, 0664},
      {"C:/VORN/reports/PROBLOG.RPT", 0664},
  };
  for (const auto& [file, mode] : created) {
    EXPECT_EQ(Mode(file), mode) << file;
    if (mode == 0664) {
      EXPECT_EQ(Status(file).st_gid, kReadersGroup) << file;
    }
  }
}

// Another user who may write the folder puts a file of every mode where the reader's history goes.
TEST_F(FileModes, AFilePlantedUnderTheReadersNameIsNotTakenOverWithItsMode) {
  Write("C:/VORN/etc/ann.hst", "00000  00000\r\n");
  const HostPath planted = *files.ToHost("C:/VORN/etc/ann.hst");
  fs::permissions(planted, fs::perms(06777));
  if (geteuid() == 0) {
    ASSERT_EQ(chown(planted.c_str(), test::kAnotherReader, test::kAnotherReader), 0);
  }
  SaveHistoryFile(host, ann, ring);
  EXPECT_EQ(Mode("C:/VORN/etc/ann.hst"), 0600U);
  EXPECT_EQ(Status("C:/VORN/etc/ann.hst").st_uid, geteuid());
}

}  // namespace
}  // namespace vorn::reader

/*
 * Appends reports to the problem log and checks the bytes written, the file's owner and the
 * messages shown. An entry is built from the open document, the navigator's ring and the caller's
 * texts. The address goes to the user's profile, but only if the entry reached the log. Copying
 * the log to a diskette asks first.
 */
#include "reader/user/problem_log.h"

#include <sys/stat.h>
#include <unistd.h>

#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;

constexpr std::string_view kLog = "C:/VORN/reports/PROBLOG.RPT";
// Months count from 0 and years from 1900, so 2 and 126 give March 2026. The text form of the time
// ends in a line feed of its own, which the expected entries show before their usual line break.
constexpr std::tm kTime = {
    .tm_sec = 1, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 126, .tm_wday = 6};

class ProblemReports : public UserFixture {
 protected:
  ProblemLog log{host, ann, viewing, navigator.Ring()};
};

TEST_F(ProblemReports, EntriesMatchTheirLayoutAndTheAddressIsRemembered) {
  Write("c:/bare.kdx", "<FILE><FRAME></FRAME></FILE>");
  // Opened past the navigator, so the ring stays empty and the first entry has 0 frames. The
  // scroll position 40000 exceeds 32767 and must not turn negative in the second entry's trace.
  viewing.OpenDocument("c:/bare.kdx", "", 0, 40000);
  EXPECT_TRUE(log.AppendProblemReport({"", "", kTime}));
  navigator.GoToPlace(std::string(kPumpPath), 3);
  navigator.GoToReference("Seals", History::Push);
  // The %d must come out as written, so the description may not serve as a format.
  EXPECT_TRUE(log.AppendProblemReport({"Ann\r\nDock 4", "100%d wrong\r\nsize", kTime}));
  EXPECT_EQ(Read(kLog),
            "\r\nPROBLEM REPORT ENTRY - DATE: Sat Mar  7 09:05:01 2026\n\r\n"
            "Pathname of current file: c:/bare.kdx\r\n"
            "\r\nReporter's Address:\r\n\r\n\r\nProblem Description:\r\n\r\n\r\n"
            "Stack trace: 0 frames\r\nFrame No.,  Scroll Pos.,  File_Path_Name,  Frame_Title\r\n"
            "\r\nPROBLEM REPORT ENTRY - DATE: Sat Mar  7 09:05:01 2026\n\r\n"
            "Pathname of current file: c:/my docs/pump.kdx\r\nDocument title: Pump manual\r\nFrame title: Seals\r\n"
            "\r\nReporter's Address:\r\nAnn\r\nDock 4\r\n\r\nProblem Description:\r\n100%d wrong\r\nsize\r\n\r\n"
            "Stack trace: 2 frames\r\nFrame No.,  Scroll Pos.,  File_Path_Name,  Frame_Title\r\n"
            "00003  00000  c:/my docs/pump.kdx  Oil\r\n00000  40000  c:/bare.kdx  \r\n");
  // The address has to fit on one profile line, so its line break is stored as ~ and turned back
  // on reading.
  EXPECT_EQ(files.OpenProfile(ann.userProfileIni).Get("ZEL", "address"), "Ann~Dock 4");
  EXPECT_EQ(log.RememberedAddress(), "Ann\r\nDock 4");
}

TEST_F(ProblemReports, ASharedLogKeepsItsFileItsOwnerAndEveryEarlierEntry) {
  namespace fs = std::filesystem;
  // Only root can give the log to another reader; any other user shares a log of its own.
  const uid_t owner = geteuid() == 0 ? test::kAnotherReader : geteuid();
  Write(kLog, "an entry of another reader\r\n");
  const HostPath file = *files.ToHost(kLog);
  ASSERT_EQ(chown(file.c_str(), owner, static_cast<gid_t>(-1)), 0);
  fs::permissions(file, fs::perms(0666));
  // Appending must go into this same file: one written anew and renamed into place would have
  // another inode and could change owner.
  const FileInfo before = *files.Info(kLog);

  EXPECT_TRUE(log.AppendProblemReport({"Ann", "first", kTime}));
  // The next reader may write the log but not its folder.
  fs::permissions(file.parent_path(), fs::perms(0555));
  test::OpenTheWayTo(file);
  EXPECT_TRUE(test::AsAnotherReader([&] { return log.AppendProblemReport({"Bob", "second", kTime}); }));
  fs::permissions(file.parent_path(), fs::perms(0755));

  const std::string entries = Read(kLog);
  EXPECT_TRUE(entries.starts_with("an entry of another reader\r\n\r\nPROBLEM REPORT ENTRY")) << entries;
  EXPECT_THAT(entries, testing::HasSubstr("Ann\r\n\r\nProblem Description:\r\nfirst\r\n"));
  EXPECT_THAT(entries, testing::HasSubstr("Bob\r\n\r\nProblem Description:\r\nsecond\r\n"));
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.inode);
  EXPECT_EQ(after.st_uid, owner);
  EXPECT_EQ(after.st_mode & ALLPERMS, 0666U);
}

TEST_F(ProblemReports, AReportThatFindsNoRoomLeavesNoPartOfItself) {
  Write(kLog, "earlier\r\n");
  {
    // The first two lines of the entry alone take 58 + 47 = 105 bytes, so it cannot fit.
    const test::FullDisk full(100);
    EXPECT_FALSE(log.AppendProblemReport({"Ann", "a description longer than the room that is left", kTime}));
  }
  EXPECT_EQ(Read(kLog), "earlier\r\n");
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not create file: C:/VORN\\reports\\PROBLOG.RPT"));
  EXPECT_EQ(log.RememberedAddress(), "") << "the address is stored only with its report";
}

TEST_F(ProblemReports, TheCopyAsksBeforeItOverwritesAndReportsAFailure) {
  Write(kLog, "new");
  Write("B:/PROBLOG.RPT", "old");
  // The first call ends at the insert prompt, the second uses Ok for it and No for overwriting,
  // and the third runs past the list and copies. Declining counts as success.
  boxes.answers = {Answer::Cancel, Answer::Ok, Answer::No};
  EXPECT_TRUE(log.CopyToDiskette('B'));
  EXPECT_TRUE(log.CopyToDiskette('B'));
  EXPECT_EQ(Read("B:/problog.rpt"), "old");
  EXPECT_TRUE(log.CopyToDiskette('B'));
  EXPECT_EQ(Read("B:/problog.rpt"), "new");

  boxes.Take();
  const test::FullDisk full;
  EXPECT_FALSE(log.CopyToDiskette('A'));
  EXPECT_THAT(boxes.Take(), ElementsAre("Please insert a formatted floppy into drive A:", "U0003"));
}

}  // namespace
}  // namespace vorn::reader

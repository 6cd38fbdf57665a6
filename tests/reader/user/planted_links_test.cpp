// Whoever may create files beside the reader's own cannot make the reader overwrite another file through a link.
#include <functional>

#include "reader/user/bookmark_table.h"
#include "reader/user/diskette_transfer.h"
#include "reader/user/drive_map.h"
#include "reader/user/history_file.h"
#include "reader/user/note_editor.h"
#include "reader/user/problem_log.h"
#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Holds objects that write the reader's files. A test plants a link at a file's name, lets one of
// them write, and then asks the link whether anything changed behind it.
class PlantedLinks : public UserFixture {
 protected:
  NoteEditor OpenNotes() {
    // Loading comes first, so a linked note file gives U0001 here and U0003 on saving.
    notes.LoadUserNotes();
    return {boxes, notes};
  }

  UserNotes notes{host, ann, viewing};
  BookmarkTable bookmarks{host, ann, viewing};
  HistoryRing ring{0};
  ProblemLog log{host, ann, viewing, navigator.Ring()};
};

TEST_F(PlantedLinks, EveryFileOfTheReadersOwnRefusesOneWithItsOwnMessage) {
  // An empty list of messages means that the refusal shows only in the return value, as for the
  // drive map.
  const struct {
    std::string_view file;
    std::function<void()> write;
    std::vector<std::string> shown;
  } cases[] = {
      // Reading refuses the link as writing does.
      {kPrivateNoteFile, [&] { EXPECT_FALSE(OpenNotes().SaveNew(NoteKind::Private, "mine")); }, {"U0001", "U0003"}},
      {kPublicNoteFile, [&] { EXPECT_FALSE(OpenNotes().SaveNew(NoteKind::Public, "ours")); }, {"U0001", "U0003"}},
      {kBookmarkFile, [&] { EXPECT_FALSE(bookmarks.ReadBookmarkFile() && bookmarks.SetBookmark("start")); }, {"U0001"}},
      {"C:/VORN/etc/ann.hst", [&] { SaveHistoryFile(host, ann, ring); }, {"Could not open file: C:/VORN/etc/ann.hst"}},
      {"C:/VORN/etc/ANN.asg", [&] { EXPECT_FALSE(DriveMap().SaveDriveMap(host, ann)); }, {}},
      {ann.userProfileIni,
       [&] {
         // The log itself is an ordinary file here, so the report is written and the call
         // succeeds; only storing the address in the profile is refused.
         EXPECT_TRUE(log.AppendProblemReport({"Dock 4", "wrong", {}}));
         EXPECT_EQ(log.RememberedAddress(), "");
       },
       {"F0020"}},
      {"C:/VORN/reports/PROBLOG.RPT",
       [&] {
         EXPECT_FALSE(log.AppendProblemReport({"Dock 4", "wrong", {}}));
       },
       {"Could not create file: C:/VORN\\reports\\PROBLOG.RPT"}},
      {"B:/problog.rpt",
       [&] {
         // The copy needs a log to start from. The link on the diskette counts as an existing
         // file, so the question about overwriting comes before the refusal.
         Write("C:/VORN/reports/PROBLOG.RPT", "a report\r\n");
         EXPECT_FALSE(log.CopyToDiskette('B'));
       },
       {"Please insert a formatted floppy into drive B:", "Report file already exists on the floppy\nOverwrite?",
        "U0003"}},
      {"C:/VORN/etc/ANN.udn",
       [&] {
         Write("A:/ANN.udn", Count(0));
         EXPECT_FALSE(CopyFilesFromDiskette(host, ann, 'A', notes));
       },
       {"Please insert the floppy containing the user note and bookmark files into . . .\n\nDrive A:",
        "Error in backing up existing private user notes", "U0001", "No files copied to hard disk."}},
  };
  for (const auto& c : cases) {
    // Whole and empty, so that reading it through the link finds nothing amiss.
    const test::PlantedLink link = PlantLink(c.file, Count(0));
    c.write();
    EXPECT_THAT(boxes.Take(), ElementsAreArray(c.shown)) << c.file;
    EXPECT_EQ(link.Changes(), "") << c.file;
    // Removes the link, not its target. The diskette case depends on this, because it writes a
    // plain PROBLOG.RPT where the case before it had planted a link.
    std::filesystem::remove(*files.ToHost(c.file));
  }
}

TEST_F(PlantedLinks, TheCopyOfADamagedFileRefusesOneToo) {
  // A count of one with no record after it makes the file damaged.
  Write(kPrivateNoteFile, Count(1));
  const test::PlantedLink link = PlantLink("C:/VORN/etc/ann.udn.bad", std::nullopt);
  NoteEditor editor = OpenNotes();
  EXPECT_FALSE(editor.SaveNew(NoteKind::Private, "mine"));
  EXPECT_THAT(boxes.Take(), ElementsAre("U0002", "U0003"));
  EXPECT_EQ(link.Changes(), "");
  // With no copy made, the damaged file is the only one left and must stay as it was.
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1));
}

}  // namespace
}  // namespace vorn::reader

/*
 * Sets, finds and removes bookmarks and compares the file byte for byte with records built by
 * hand. A test reads the file into the table first, moves the view to a frame and then sets a
 * bookmark, which takes its place from the view and is written at once. Removal goes in two steps,
 * a mark in memory and a separate write. Records of other users share the file format and have to
 * survive each change.
 */
#include "reader/user/bookmark_table.h"

#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using namespace std::literals;

using testing::ElementsAre;
using testing::IsEmpty;

class Bookmarks : public UserFixture {
 protected:
  const std::string intro = BookmarkBytes("ANN", "start", "Welcome", kPumpPath, 0, "Intro");
  const std::string oil = BookmarkBytes("ANN", "Oil", "Oil", kPumpPath, 3, "");
  BookmarkTable table{host, ann, viewing};
};

TEST_F(Bookmarks, TheFileMatchesItsLayoutAndTakesTheDocumentsTime) {
  ASSERT_TRUE(table.ReadBookmarkFile());
  viewing.SetScrollPosition(300);
  ASSERT_TRUE(table.SetBookmark("start"));
  // The scroll position 70000 is stored as 32767, the largest value of a signed 16-bit number.
  viewing.ShowFrame(2, 70000);
  ASSERT_TRUE(table.SetBookmark("Bare"));
  EXPECT_EQ(Read(kBookmarkFile), Count(2) + BookmarkBytes("ANN", "start", "Welcome", kPumpPath, 0, "Intro", 300) +
                                     BookmarkBytes("ANN", "Bare", "Not Available", kPumpPath, 2, "", 32767));
  EXPECT_EQ(files.Info(kBookmarkFile)->size, 4 + 2 * 294);
  EXPECT_EQ(files.Info(kBookmarkFile)->modified, files.Info(kPumpPath)->modified);
  EXPECT_THAT(table.Descriptions(), ElementsAre("Bare", "start"));
  // A frame without a label is referred to by its number counted from 1, while the record counts
  // from 0: 2 in the file becomes "#3" here.
  EXPECT_EQ(table.Find("bare")->place.Reference().frame, "#3");
  EXPECT_EQ(table.Find("START")->place.Reference().frame, "Intro");
}

// Offsets from the layout table, so that the fixtures above are held to it too.
TEST_F(Bookmarks, ARecordPutsEachFieldAtItsOffset) {
  ASSERT_TRUE(table.ReadBookmarkFile());
  viewing.ShowFrame(1, 0x0102);
  ASSERT_TRUE(table.SetBookmark("start"));
  const std::string record = Patched(294, {{0, "\x07\0"sv},
                                           {2, "ANN"},
                                           {11, "start"},
                                           {75, "Seals"},
                                           {155, "c:/my docs/pump.kdx"},
                                           {223, "\x01\0"sv},
                                           {225, "Seals"},
                                           {290, "\x02\x01"sv}});
  // The count ahead of the records takes four bytes and numbers have their low byte first, so
  // scroll position 0x0102 is stored as 02 01.
  EXPECT_EQ(Read(kBookmarkFile), "\x01\0\0\0"s + record);
  EXPECT_EQ(record, BookmarkBytes("ANN", "start", "Seals", kPumpPath, 1, "Seals", 0x0102));
}

// The stored place leads back to the file that it was made on, also beside one that differs only in case.
TEST_F(Bookmarks, TheStoredPathIsAsTheHostSpellsIt) {
  Write("c:/Manuals/Pump.KDX", kPumpText, Naming::Exact);
  Write("c:/Manuals/pump.kdx", "<FILE><FRAME LABEL=Intro>other</FRAME></FILE>", Naming::Exact);
  ASSERT_EQ(viewing.OpenDocument("c:/Manuals/Pump.KDX", "", 0, 0), Outcome::Done);
  ASSERT_TRUE(table.ReadBookmarkFile());
  ASSERT_TRUE(table.SetBookmark("start"));
  EXPECT_EQ(Read(kBookmarkFile),
            Count(1) + BookmarkBytes("ANN", "start", "Welcome", "c:/Manuals/Pump.KDX", 0, "Intro"));
  const StoredPlace place = table.Find("start")->place;
  // Opening the neighbour first makes sure that the stored place, and not the document already
  // open, decides which file comes up.
  ASSERT_EQ(viewing.OpenDocument("c:/Manuals/pump.kdx", "", 0, 0), Outcome::Done);
  ASSERT_EQ(viewing.OpenDocument(place.documentPath, place.label, 0, 0), Outcome::Done);
  EXPECT_EQ(viewing.DocumentPath(), "c:/Manuals/Pump.KDX");
}

TEST_F(Bookmarks, AFrameHasOneBookmarkWhereverItsDocumentLiesAndOthersRecordsStay) {
  const std::string bobs = BookmarkBytes("BOB", std::string_view("his\0left over", 13), "", kPumpPath, 0, "Intro");
  // Old belongs to the current frame although its folder, its number 9 and the case of its label
  // differ: file name and label decide. The bytes behind the zero in the other user's record must
  // come through a rewrite unchanged.
  Write(kBookmarkFile, Count(3) + bobs + BookmarkBytes("ann", "Old", "", "d:/x/PUMP.KDX", 9, "INTRO") + oil);
  ASSERT_TRUE(table.ReadBookmarkFile());
  EXPECT_EQ(table.FindFrameBookmarkDescription(), "Old");
  EXPECT_THAT(table.Descriptions(), ElementsAre("Oil", "Old"));
  EXPECT_TRUE(table.BookmarkDescriptionTaken("OIL"));
  // Old is the current frame's own bookmark, which a new one would replace, so its description is
  // free to use again. "his" is free because it belongs to another user.
  EXPECT_FALSE(table.BookmarkDescriptionTaken("OLD"));
  EXPECT_FALSE(table.BookmarkDescriptionTaken("his"));

  ASSERT_TRUE(table.SetBookmark("start"));
  // The new bookmark takes the slot of the old one, so the count stays 3 and the order is kept.
  EXPECT_EQ(Read(kBookmarkFile), Count(3) + bobs + intro + oil);
  viewing.ShowFrame(2);
  EXPECT_EQ(table.FindFrameBookmarkDescription(), "");
  viewing.ShowFrame(3);
  // This record has no label, so its number 3 alone ties it to the frame.
  EXPECT_EQ(table.FindFrameBookmarkDescription(), "Oil");
}

TEST_F(Bookmarks, RemovalKeepsWhatAnotherProgramAddedMeanwhile) {
  Write(kBookmarkFile, Count(1) + intro);
  ASSERT_TRUE(table.ReadBookmarkFile());
  table.MarkBookmarkRemoved("start");
  // Stands for a second program that adds a record between the mark and the write. The write has
  // to start from what the file holds now; writing the table as read would lose the new record.
  Write(kBookmarkFile, Count(2) + intro + oil);
  EXPECT_TRUE(table.WriteBookmarkFile());
  EXPECT_EQ(Read(kBookmarkFile), Count(1) + oil);
}

TEST_F(Bookmarks, ADamagedFileIsReportedAndKeptBeforeItIsChanged) {
  const std::string cut = Count(2) + oil + intro.substr(0, 100);
  const std::string overlong = Count(1) + oil + intro;
  // Three kinds of damage: a second record cut after 100 bytes, more records than the count says,
  // and a count of four FF bytes that the file cannot hold.
  for (const std::string& damaged : {cut, overlong, "\xFF\xFF\xFF\xFF" + oil}) {
    Write(kBookmarkFile, damaged);
    ASSERT_TRUE(table.ReadBookmarkFile());
    EXPECT_THAT(boxes.Take(), ElementsAre("U0002"));
    ASSERT_TRUE(table.SetBookmark("start"));
    EXPECT_EQ(Read(kBookmarkFile), Count(2) + oil + intro);
  }
  EXPECT_EQ(Read("C:/VORN/bookmark/ann.bmk.bad"), cut);
  // The second damaged file gets a number, so the copy kept from the first is not overwritten.
  EXPECT_EQ(Read("C:/VORN/bookmark/ann.bmk.bad2"), overlong);
}

TEST_F(Bookmarks, TheDirectoryIsMadeWhenItCanBe) {
  const HostPath directory = *files.ToHost("C:/VORN/bookmark");
  // This call removes an empty directory and throws on one with files in it, so it has to run
  // before anything is written there.
  std::filesystem::remove(directory);
  const Identity visitor = Identity::WithoutLogin(host, 1);
  BookmarkTable visitors(host, visitor, viewing);
  EXPECT_TRUE(visitors.ReadBookmarkFile() && visitors.SetBookmark("x"));
  EXPECT_THAT(files.List("C:/VORN/bookmark").files, ElementsAre("default.bmk"));
  EXPECT_THAT(boxes.Take(), IsEmpty());

  std::filesystem::remove_all(directory);
  // A plain file under the directory's name keeps the directory from being made.
  Write("C:/VORN/BOOKMARK", "a file");
  EXPECT_FALSE(table.ReadBookmarkFile());
  EXPECT_THAT(boxes.Take(), ElementsAre("B0001"));
}

}  // namespace
}  // namespace vorn::reader

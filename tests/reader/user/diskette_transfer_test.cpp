#include "reader/user/diskette_transfer.h"

#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using testing::_;
using testing::ElementsAre;

class DisketteTransfer : public UserFixture {
 protected:
  UserNotes notes{host, ann, viewing};
};

TEST_F(DisketteTransfer, CopiesThePrivateFilesThatExistToTheDiskette) {
  Write(kPublicNoteFile, "public");
  EXPECT_TRUE(CopyFilesToDiskette(host, ann, 'A'));
  EXPECT_THAT(boxes.Take(),
              ElementsAre("Please insert a formatted floppy for user note and bookmark files into . . .\n\nDrive A:",
                          "No files copied to floppy disk."));

  Write(kPrivateNoteFile, "notes");
  Write(kBookmarkFile, "marks");
  Write("A:/ann.udn", "protected");
  MakeReadOnly("A:/ann.udn");
  EXPECT_FALSE(CopyFilesToDiskette(host, ann, 'A')) << "the dialog stays for another try";
  EXPECT_THAT(boxes.Take(), ElementsAre(_, "Error in copying private user notes to floppy",
                                        "Private bookmarks copied to floppy disk.\r\n\r\n"));
  EXPECT_THAT(files.List("A:/").files, ElementsAre("ANN.bmk", "ann.udn"));
  EXPECT_EQ(Read("A:/ANN.bmk"), "marks");
}

TEST_F(DisketteTransfer, BacksUpWhatItReplacesAndLoadsTheNotes) {
  Write(kPrivateNoteFile, "old notes");
  Write(kBookmarkFile, "old marks");
  Write("B:/ANN.UDN", Count(1) + NoteBytes("ann", 1, "Intro", "") + NoteText("carried"));
  Write("B:/ANN.BMK", "marks");
  EXPECT_TRUE(CopyFilesFromDiskette(host, ann, 'B', notes));
  EXPECT_THAT(
      boxes.Take(),
      ElementsAre("Please insert the floppy containing the user note and bookmark files into . . .\n\nDrive B:",
                  "Private user notes copied to hard disk.\r\n\r\nPrivate bookmarks copied to hard disk.\r\n\r\n"
                  "Existing user notes backed up to <C:/VORN\\ETC\\ANN.BAK>.\r\n\r\n"
                  "Existing bookmarks backed up to <C:/VORN\\BOOKMARK\\ANN.BAK>.\r\n\r\n"));
  EXPECT_EQ(Read("C:/VORN/etc/ANN.BAK"), "old notes");
  EXPECT_EQ(Read("C:/VORN/bookmark/ANN.BAK"), "old marks");
  EXPECT_EQ(Read(kBookmarkFile), "marks");
  EXPECT_TRUE(notes.FrameHasNote());

  // A diskette with the bookmarks alone: the notes stay, and only the bookmarks' backup is made anew.
  ASSERT_TRUE(files.Remove("B:/ANN.UDN"));
  Write("B:/ANN.BMK", "newer marks");
  EXPECT_TRUE(CopyFilesFromDiskette(host, ann, 'B', notes));
  EXPECT_THAT(boxes.Take(), ElementsAre(_,
                                        "Private bookmarks copied to hard disk.\r\n\r\n"
                                        "Existing bookmarks backed up to <C:/VORN\\BOOKMARK\\ANN.BAK>.\r\n\r\n"));
  EXPECT_EQ(Read("C:/VORN/bookmark/ANN.BAK"), "marks");
  EXPECT_EQ(Read(kBookmarkFile), "newer marks");
  EXPECT_EQ(Read("C:/VORN/etc/ANN.BAK"), "old notes");
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + NoteBytes("ann", 1, "Intro", "") + NoteText("carried"));
}

TEST_F(DisketteTransfer, AFileThatCannotBeBackedUpIsNotReplaced) {
  Write(kBookmarkFile, "only copy");
  Write("C:/VORN/bookmark/ANN.BAK", "");
  MakeReadOnly("C:/VORN/bookmark/ANN.BAK");
  Write("A:/ANN.BMK", "marks");
  EXPECT_FALSE(CopyFilesFromDiskette(host, ann, 'A', notes));
  EXPECT_THAT(boxes.Take(),
              ElementsAre(_, "Error in backing up existing private bookmarks", "No files copied to hard disk."));
  EXPECT_EQ(Read(kBookmarkFile), "only copy");
}

}  // namespace
}  // namespace vorn::reader

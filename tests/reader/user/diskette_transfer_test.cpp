/*
 * Copies a reader's private notes and bookmarks to a diskette and back, and checks files, backups
 * and messages. Drives A and B are folders of the test host, and the diskette's files are named
 * after the user id. Each copy begins with a prompt, which is why the first box expected is the
 * request for a floppy. On the way back an existing file is backed up before it is replaced, and
 * the notes object passed in is loaded again.
 */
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
  // Public notes are not carried, so there is nothing to copy; that still counts as success.
  EXPECT_TRUE(CopyFilesToDiskette(host, ann, 'A'));
  EXPECT_THAT(boxes.Take(),
              ElementsAre("Please insert a formatted floppy for user note and bookmark files into . . .\n\nDrive A:",
                          "No files copied to floppy disk."));

  Write(kPrivateNoteFile, "notes");
  Write(kBookmarkFile, "marks");
  Write("A:/ann.udn", "protected");
  // The notes cannot be written, yet the bookmarks must still be copied: one failure does not stop
  // the other file, but it makes the result false.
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
  // The diskette's names are in upper case here, while the copy out writes a lower-case extension;
  // both must be found.
  Write("B:/ANN.UDN", Count(1) + NoteBytes("ann", 1, "Intro", "") + NoteText("carried"));
  Write("B:/ANN.BMK", "marks");
  EXPECT_TRUE(CopyFilesFromDiskette(host, ann, 'B', notes));
  EXPECT_THAT(
      boxes.Take(),
      ElementsAre("Please insert the floppy containing the user note and bookmark files into . . .\n\nDrive B:",
                  "Private user notes copied to hard disk.\r\n\r\nPrivate bookmarks copied to hard disk.\r\n\r\n"
                  "Existing user notes backed up to <C:/VORN\\ETC\\ANN.BAK>.\r\n\r\n"
                  "Existing bookmarks backed up to <C:/VORN\\BOOKMARK\\ANN.BAK>.\r\n\r\n"));
  // Both backups are called ANN.BAK, and their folders alone keep them apart.
  EXPECT_EQ(Read("C:/VORN/etc/ANN.BAK"), "old notes");
  EXPECT_EQ(Read("C:/VORN/bookmark/ANN.BAK"), "old marks");
  EXPECT_EQ(Read(kBookmarkFile), "marks");
  // The test never loads the notes itself, so the mark shows that the copy has done it.
  EXPECT_TRUE(notes.FrameHasNote());

  // A diskette with the bookmarks alone: the notes stay, and only the bookmarks' backup is made anew.
  ASSERT_TRUE(files.Remove("B:/ANN.UDN"));
  Write("B:/ANN.BMK", "newer marks");
  EXPECT_TRUE(CopyFilesFromDiskette(host, ann, 'B', notes));
  EXPECT_THAT(boxes.Take(), ElementsAre(_,
                                        "Private bookmarks copied to hard disk.\r\n\r\n"
                                        "Existing bookmarks backed up to <C:/VORN\\BOOKMARK\\ANN.BAK>.\r\n\r\n"));
  // The backup holds one generation: "old marks" from the first copy has given way to "marks", the
  // file just replaced.
  EXPECT_EQ(Read("C:/VORN/bookmark/ANN.BAK"), "marks");
  EXPECT_EQ(Read(kBookmarkFile), "newer marks");
  EXPECT_EQ(Read("C:/VORN/etc/ANN.BAK"), "old notes");
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + NoteBytes("ann", 1, "Intro", "") + NoteText("carried"));
}

TEST_F(DisketteTransfer, AFileThatCannotBeBackedUpIsNotReplaced) {
  Write(kBookmarkFile, "only copy");
  Write("C:/VORN/bookmark/ANN.BAK", "");
  // A backup that cannot be overwritten stands for any failed backup. The existing file would be
  // lost if the copy went on, so the copy stops and returns false.
  MakeReadOnly("C:/VORN/bookmark/ANN.BAK");
  Write("A:/ANN.BMK", "marks");
  EXPECT_FALSE(CopyFilesFromDiskette(host, ann, 'A', notes));
  EXPECT_THAT(boxes.Take(),
              ElementsAre(_, "Error in backing up existing private bookmarks", "No files copied to hard disk."));
  EXPECT_EQ(Read(kBookmarkFile), "only copy");
}

// Beside a login that differs only in case, the files carried are the reader's own: those that the notes and the
// bookmarks read, never the other login's.
TEST_F(DisketteTransfer, TheFilesCarriedAreTheLoginsOwnBesideALoginThatDiffersInCase) {
  // The two share the user id BOB and differ in the login name alone. With ownsNamesInAnyCase
  // false, their files on the hard disk go by the login name in its exact case.
  const Identity bob{.loginName = "bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  const Identity otherBob{.loginName = "Bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  for (const std::string_view name : {"bob", "Bob"}) {
    Write(Format("C:/VORN/etc/%s.udn", name), Format("notes of %s", name), Naming::Exact);
    Write(Format("C:/VORN/bookmark/%s.bmk", name), Format("marks of %s", name), Naming::Exact);
  }
  for (const Identity* login : {&bob, &otherBob}) {
    ASSERT_TRUE(CopyFilesToDiskette(host, *login, 'A')) << login->loginName;
    // Drops the messages of the copy out, so that the Take() further down sees those of the copy
    // back alone.
    boxes.Take();
    // Both logins write to the same name on the diskette, so the second round replaces the first
    // one's files and the contents must be checked within the loop.
    EXPECT_EQ(Read("A:/BOB.udn"), "notes of " + login->loginName);
    EXPECT_EQ(Read("A:/BOB.bmk"), "marks of " + login->loginName);
  }

  const std::string carried = Count(1) + NoteBytes("bob", 1, "Intro", "") + NoteText("carried");
  Write("A:/BOB.udn", carried);
  Write("A:/BOB.bmk", "carried marks");
  UserNotes bobsNotes{host, bob, viewing};
  ASSERT_TRUE(CopyFilesFromDiskette(host, bob, 'A', bobsNotes));
  EXPECT_THAT(boxes.Take(), ElementsAre(_,
                                        "Private user notes copied to hard disk.\r\n\r\n"
                                        "Private bookmarks copied to hard disk.\r\n\r\n"
                                        "Existing user notes backed up to <C:/VORN\\ETC\\bob.BAK>.\r\n\r\n"
                                        "Existing bookmarks backed up to <C:/VORN\\BOOKMARK\\bob.BAK>.\r\n\r\n"));
  EXPECT_EQ(Read("C:/VORN/etc/bob.udn", Naming::Exact), carried);
  EXPECT_TRUE(bobsNotes.FrameHasNote());
  EXPECT_EQ(Read("C:/VORN/bookmark/bob.bmk", Naming::Exact), "carried marks");
  // The backup too goes by the login name, bob.BAK, and not by the id; otherwise the two logins
  // would overwrite each other's backup.
  EXPECT_EQ(Read("C:/VORN/etc/bob.BAK", Naming::Exact), "notes of bob");
  EXPECT_EQ(Read("C:/VORN/bookmark/bob.BAK", Naming::Exact), "marks of bob");
  // Naming::Exact matters here: bob's copy back must have left the files of Bob as they were.
  EXPECT_EQ(Read("C:/VORN/etc/Bob.udn", Naming::Exact), "notes of Bob");
  EXPECT_EQ(Read("C:/VORN/bookmark/Bob.bmk", Naming::Exact), "marks of Bob");
}

}  // namespace
}  // namespace vorn::reader

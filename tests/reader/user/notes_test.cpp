/*
 * Writes, changes, removes and displays private and public notes, and compares the files byte for
 * byte. UserNotes holds the lists read from the two files, and a NoteEditor works on them for the
 * frame on show. A change goes to the file as it is at that moment, so several tests alter the
 * file between opening an editor and using it. A file holds a count, all records of 257 bytes and
 * then all texts in the same order.
 */
#include <functional>

#include "reader/user/note_editor.h"
#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using namespace std::literals;

using testing::ElementsAre;
using enum NoteKind;

class Notes : public UserFixture {
 protected:
  // Reads the files again before it builds the editor, which tests need after writing a file
  // directly. An editor built without it works on the list already in memory.
  NoteEditor Open() {
    notes.LoadUserNotes();
    return {boxes, notes};
  }

  // N for Save New, M for Modify and R for Remove: private, then public.
  static std::string Allowed(const NoteEditor& editor) {
    std::string letters;
    for (const NoteKind kind : kNoteKinds) {
      const NoteSide& side = editor.Display().sides[kind];
      letters += {side.canSaveNew ? 'N' : '-', side.canModify ? 'M' : '-', side.canRemove ? 'R' : '-'};
    }
    return letters;
  }

  const std::string anns = NoteBytes("ann", 1, "Intro", "Welcome");
  const std::string bobs = NoteBytes("bob", 1, "Intro", "Welcome");
  UserNotes notes{host, ann, viewing};
};

TEST_F(Notes, TheFileMatchesItsLayoutAndTakesTheDocumentsTime) {
  EXPECT_TRUE(Open().SaveNew(Private, "One\r\ntwo"));
  viewing.ShowFrame(2);
  EXPECT_TRUE(Open().SaveNew(Private, "Bare"));
  EXPECT_FALSE(Open().SaveNew(Private, ""));
  EXPECT_THAT(boxes.Take(), ElementsAre("No user note info entered."));
  // The stored frame number counts from 1, so the frame shown as 2 is stored as 3; a bookmark's
  // record counts from 0.
  EXPECT_EQ(Read(kPrivateNoteFile), Count(2) + anns + NoteBytes("ann", 3, "Not Available", "Not Available") +
                                        NoteText("One\r\ntwo") + NoteText("Bare"));
  EXPECT_EQ(anns.size(), 257);
  EXPECT_EQ(files.Info(kPrivateNoteFile)->modified, files.Info(kPumpPath)->modified);
  EXPECT_EQ(notes.List(Private)[1].Place().Reference().frame, "#3");
  EXPECT_FALSE(files.Exists(kPublicNoteFile));
}

// Offsets from the layout table, so that the fixtures above are held to it too.
TEST_F(Notes, ARecordPutsEachFieldAtItsOffsetAndTheTextsFollowAllRecords) {
  viewing.ShowFrame(1);
  EXPECT_TRUE(Open().SaveNew(Public, "Hi"));
  const std::string record = Patched(
      257,
      {{0, "\x02\0"sv}, {6, "pump.kdx"}, {74, "c:/my docs/pump.kdx"}, {142, "Seals"}, {207, "Seals"}, {248, "ann"}});
  // A text is preceded by its length in two bytes, low byte first, with the closing zero included:
  // "Hi" gives 3.
  EXPECT_EQ(Read(kPublicNoteFile), "\x01\0\0\0"s + record + "\x03\0Hi\0"s);
  EXPECT_EQ(record, NoteBytes("ann", 2, "Seals", "Seals"));
}

// The list in memory is what the file holds, so a note saved in this run can be changed and removed in it.
TEST_F(Notes, TheStoredNamesAreAsTheHostSpellsThemAndTheListIsWhatTheFileHolds) {
  Write("c:/Manuals/Pump.KDX", kPumpText, Naming::Exact);
  Write("c:/Manuals/pump.kdx", "<FILE></FILE>", Naming::Exact);
  ASSERT_EQ(viewing.OpenDocument("c:/Manuals/Pump.KDX", "", 0, 0), Outcome::Done);
  EXPECT_TRUE(Open().SaveNew(Private, "Hi"));
  const std::string stored = NoteBytes("ann", 1, "Intro", "Welcome", "c:/Manuals/Pump.KDX");
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + stored + NoteText("Hi"));
  EXPECT_EQ(files.Info(kPrivateNoteFile)->modified, files.Info("c:/Manuals/Pump.KDX", Naming::Exact)->modified)
      << "the time of the document that was open";
  // Writing the list in memory once more must give the same bytes as the file, or a later change
  // would not recognise its own record.
  EXPECT_EQ(NoteRecord::WriteFile(notes.List(Private)), Read(kPrivateNoteFile));
  EXPECT_TRUE(notes.FrameHasNote());

  // Built without loading again, since the point is that the list left by SaveNew can be worked on
  // directly.
  NoteEditor editor(boxes, notes);
  EXPECT_TRUE(editor.Modify(Private, "Changed"));
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + stored + NoteText("Changed"));
  NoteEditor again(boxes, notes);
  EXPECT_TRUE(again.RemoveFrameNote(Private));
  // Removing the last note leaves a file with a count of zero; the file itself is not deleted.
  EXPECT_EQ(Read(kPrivateNoteFile), Count(0));
  EXPECT_THAT(boxes.Take(), ElementsAre("Remove Private User Defined Private Note For\nThis Frame?"));

  // Records written in lower case by earlier versions still belong to the document.
  Write(kPrivateNoteFile, Count(1) + NoteBytes("ann", 1, "Intro", "Welcome", "c:/manuals/pump.kdx") + NoteText("Old"));
  EXPECT_TRUE(Open().RemoveFrameNote(Private));
  EXPECT_EQ(Read(kPrivateNoteFile), Count(0));
}

// Without a login the author is the empty login name, while the files are named after "Default".
TEST_F(Notes, AReaderWithoutALoginOwnsTheNotesWithAnEmptyAuthor) {
  const Identity skipped = Identity::WithoutLogin(host, kVisitorLevel);
  UserNotes own(host, skipped, viewing);
  own.LoadUserNotes();
  EXPECT_TRUE(NoteEditor(boxes, own).SaveNew(Private, "Mine"));
  EXPECT_EQ(Read("C:/VORN/etc/Default.udn", Naming::Exact),
            Count(1) + NoteBytes("", 1, "Intro", "Welcome") + NoteText("Mine"));
  NoteEditor editor(boxes, own);
  EXPECT_EQ(Allowed(editor), "NMRN--");
  // The byte BB in front marks a preview that belongs to the frame on show.
  EXPECT_THAT(editor.Display().sides[Private].previews, ElementsAre("\xBBMine"));
  EXPECT_TRUE(editor.Modify(Private, "Changed"));
  EXPECT_TRUE(NoteEditor(boxes, own).RemoveFrameNote(Private));
  EXPECT_EQ(Read("C:/VORN/etc/Default.udn", Naming::Exact), Count(0));
}

// Logins that differ only in case read and write files of their own.
TEST_F(Notes, EachLoginSeesOnlyItsOwnPrivateNotes) {
  Identity bob{.loginName = "bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  Identity otherBob{.loginName = "Bob", .userId = "BOB", .ownsNamesInAnyCase = false};
  UserNotes lowerNotes(host, bob, viewing);
  UserNotes upperNotes(host, otherBob, viewing);
  lowerNotes.LoadUserNotes();
  upperNotes.LoadUserNotes();
  EXPECT_TRUE(NoteEditor(boxes, lowerNotes).SaveNew(Private, "lower"));
  EXPECT_TRUE(NoteEditor(boxes, upperNotes).SaveNew(Private, "upper"));
  // The login name in its exact case names the file and is the author in the record; the user id,
  // which both share, would mix the two.
  EXPECT_EQ(Read("C:/VORN/etc/bob.udn", Naming::Exact),
            Count(1) + NoteBytes("bob", 1, "Intro", "Welcome") + NoteText("lower"));
  EXPECT_EQ(Read("C:/VORN/etc/Bob.udn", Naming::Exact),
            Count(1) + NoteBytes("Bob", 1, "Intro", "Welcome") + NoteText("upper"));
  lowerNotes.LoadUserNotes();
  EXPECT_THAT(NoteEditor(boxes, lowerNotes).Display().sides[Private].previews, ElementsAre("\xBBlower"));
}

TEST_F(Notes, TheMarkGoesByLabelElseByNumberInAnyDirectory) {
  // The first record matches frame 1 by its label in any case, although its number is 9 and its
  // folder another. The second has no label, so its number 4, counted from 1, marks frame 3.
  Write(kPublicNoteFile, Count(2) + NoteBytes("bob", 9, "SEALS", "", "d:/old/pump.kdx") +
                             NoteBytes("bob", 4, "Not Available", "") + NoteText("a") + NoteText("b"));
  notes.LoadUserNotes();
  for (const auto& [frame, marked] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
    viewing.ShowFrame(frame);
    EXPECT_EQ(notes.FrameHasNote(), marked) << frame;
  }
  // The same text and label under another file name: the mark must not carry over to it.
  Write("c:/other.kdx", kPumpText);
  viewing.OpenDocument("c:/other.kdx", "Seals", 0, 0);
  EXPECT_FALSE(notes.FrameHasNote());
}

TEST_F(Notes, PreviewsAreCutAndMarkOnlyTheCurrentFrame) {
  const std::string full(28, 'x');
  const std::string third = NoteBytes("ann", 3, "Not Available", "");
  // The second record has another author and must not show up in a private list, so three previews
  // come from four records.
  Write(kPrivateNoteFile, Count(4) + NoteBytes("ann", 4, "Not Available", "") + bobs + third + third + NoteText(full) +
                              NoteText("unseen") + NoteText(full + "y") + NoteText("a\r\nb"));
  viewing.ShowFrame(2);
  const NoteSide side = Open().Display().sides[Private];
  // 28 characters fit and the 29th is cut for the dots; a carriage return and a line feed become a
  // blank each. The last mark is written in octal because a hex escape would take the letter a as
  // a further digit.
  EXPECT_THAT(side.previews, ElementsAre(full, "\xBB" + full + ". . .", "\273a  b"));
  // The first preview of the current frame, counted among the previews and not among the records.
  EXPECT_EQ(side.selection, 1);
}

TEST_F(Notes, OnlyTheReadersOwnNoteInTheFieldCanBeModified) {
  EXPECT_EQ(Allowed(Open()), "N--N--");
  Write(kPrivateNoteFile, Count(1) + anns + NoteText("mine"));
  EXPECT_EQ(Allowed(Open()), "NMRN--");
  Write(kPublicNoteFile, Count(1) + anns + NoteText("ours"));
  // The public note is now in the field, so the private one can no longer be modified or removed
  // from here.
  EXPECT_EQ(Allowed(Open()), "N--NMR");
  EXPECT_EQ(Open().Display().text, "ours") << "the public note of the frame is the one shown";

  Write(kPublicNoteFile, Count(2) + bobs + anns + NoteText("his") + NoteText("ours"));
  NoteEditor editor = Open();
  EXPECT_EQ(editor.Display().text, "his");
  EXPECT_EQ(editor.Display().title, "PUBLIC - Welcome");
  // With someone else's public note in the field, nothing public can be changed, but the reader's
  // own private note can still be removed.
  EXPECT_EQ(Allowed(editor), "N-RN--");
  editor.List(Public, 1);
  // A list of several notes in one text belongs to no single note, so it is read-only and allows
  // no change at all.
  EXPECT_EQ(editor.Display().text, "his\r\n **** \r\nours\r\n **** \r\n");
  EXPECT_TRUE(editor.Display().readOnly);
  EXPECT_EQ(Allowed(editor), "------");
  editor.View(Public, 0);
  EXPECT_EQ(Allowed(editor), "------");
  editor.View(Public, 1);
  // A note opened through View can be changed if it is the reader's own, but no new one can be
  // saved from there.
  EXPECT_EQ(Allowed(editor), "----MR");
  editor.View(Private, 0);
  EXPECT_EQ(Allowed(editor), "-MR---");
  EXPECT_FALSE(editor.Display().readOnly);
}

TEST_F(Notes, ModifyComparesTheWholeTextAndOnlyAViewedNoteKeepsItsPlace) {
  // Long enough that a comparison of the beginning alone would miss the "!" added as character
  // 601.
  const std::string text(600, 'x');
  const std::string elsewhere = NoteBytes("ann", 1, "Intro", "Old", "d:/pump.kdx");
  Write(kPrivateNoteFile, Count(1) + elsewhere + NoteText(text));
  NoteEditor editor = Open();
  editor.View(Private, 0);
  EXPECT_FALSE(editor.Modify(Private, text));
  EXPECT_THAT(boxes.Take(), ElementsAre("No changes made to note!"));
  EXPECT_TRUE(editor.Modify(Private, text + "!"));
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + elsewhere + NoteText(text + "!"));
  // No View comes first this time, so the record is rewritten with the current frame's path and
  // title, where the change above kept the old ones.
  EXPECT_TRUE(Open().Modify(Private, "here"));
  EXPECT_EQ(Read(kPrivateNoteFile), Count(1) + anns + NoteText("here"));
}

TEST_F(Notes, ChangesKeepWhatOtherReadersWroteMeanwhile) {
  Write(kPublicNoteFile, Count(1) + anns + NoteText("ours"));
  NoteEditor modifying = Open();
  // Both editors show the note "ours". The first to save replaces it, so the second finds it gone
  // and saves its text as a new note instead of overwriting "first".
  NoteEditor late = Open();
  Write(kPublicNoteFile, Count(2) + bobs + anns + NoteText("his") + NoteText("ours"));
  EXPECT_TRUE(modifying.Modify(Public, "first"));
  EXPECT_TRUE(late.Modify(Public, "second"));
  EXPECT_FALSE(late.RemoveFrameNote(Public)) << "the note that it showed is gone";
  EXPECT_THAT(boxes.Take(), ElementsAre(testing::HasSubstr("saved as a new public note"), testing::StartsWith("Remove"),
                                        "The public note was changed or removed meanwhile, and was not removed."));
  // The refused removal has left both of the reader's notes in place, though they are on the same
  // frame as the one that it showed.
  EXPECT_EQ(Read(kPublicNoteFile),
            Count(3) + bobs + anns + anns + NoteText("his") + NoteText("first") + NoteText("second"));
}

TEST_F(Notes, AFileCutAnywhereIsReportedAndKeptBeforeItIsChanged) {
  const std::string whole = Count(2) + anns + anns + NoteText("one") + NoteText("two");
  for (size_t size = 0; size < whole.size(); ++size) {
    const StoredRecords<NoteRecord> file = NoteRecord::ReadFile(whole.substr(0, size));
    EXPECT_TRUE(file.damaged) << size;
    // The whole file has 4 + 2 * 257 + 6 + 6 = 530 bytes. A record counts once its text is
    // complete, so the first appears from size 524 on, and a cut inside the records gives none.
    EXPECT_EQ(file.records.size(), size >= whole.size() - NoteText("two").size() ? 1 : 0) << size;
  }
  const std::string cut = whole.substr(0, whole.size() - 1);
  Write(kPrivateNoteFile, cut);
  EXPECT_TRUE(Open().SaveNew(Private, "new"));
  EXPECT_THAT(boxes.Take(), ElementsAre("U0002"));
  // The note whose text lost its closing zero is dropped, and the new one follows the note that is
  // still whole.
  EXPECT_EQ(Read(kPrivateNoteFile), Count(2) + anns + anns + NoteText("one") + NoteText("new"));
  EXPECT_EQ(Read("C:/VORN/etc/ann.udn.bad"), cut);
}

TEST_F(Notes, AFileCutByAnotherProgramMeanwhileIsLeftAsItIsAndTheChangeRefused) {
  const std::string whole = Count(2) + bobs + anns + NoteText("his") + NoteText("ours");
  // Each way to change a file has to refuse, so all three run against the same damage.
  const std::function<bool(NoteEditor&)> changes[] = {
      [](NoteEditor& editor) { return editor.SaveNew(Public, "typed"); },
      [](NoteEditor& editor) { return editor.Modify(Public, "typed"); },
      [](NoteEditor& editor) { return editor.RemoveFrameNote(Public); },
  };
  for (const auto& change : changes) {
    Write(kPublicNoteFile, whole);
    NoteEditor editor = Open();
    // Takes three bytes off the last text from outside the reader, after the editor has loaded the
    // file whole.
    ASSERT_EQ(home.Run("truncate -s -3 drive_c/VORN/etc/Public.udn").status, 0);
    const std::string cut = Read(kPublicNoteFile);
    EXPECT_FALSE(change(editor));
    // Contains rather than ElementsAre, because a removal may also show its question.
    EXPECT_THAT(boxes.Take(), testing::Contains("U0002"));
    EXPECT_EQ(Read(kPublicNoteFile), cut);
    EXPECT_EQ(notes.List(Public).size(), 2U) << "the list keeps what the reader saw";
    EXPECT_FALSE(files.Exists("C:/VORN/etc/Public.udn.bad"));
    // The damage has been shown now, so the next change keeps a copy of it and goes on.
    EXPECT_TRUE(NoteEditor(boxes, notes).SaveNew(Public, "later"));
    EXPECT_THAT(boxes.Take(), ElementsAre());
    EXPECT_EQ(Read("C:/VORN/etc/Public.udn.bad"), cut);
    EXPECT_EQ(notes.List(Public).size(), 2U);
    // "ours" was the cut note, so the list now holds "his" and the new text.
    EXPECT_EQ(notes.List(Public).back().text, "later");
    // The next round expects no kept copy at its start.
    ASSERT_TRUE(files.Remove("C:/VORN/etc/Public.udn.bad"));
  }
}

}  // namespace
}  // namespace vorn::reader

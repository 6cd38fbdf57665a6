/*
 * Checks what happens to a document on disk while an author changes, saves, discards, cuts and
 * pastes. The first change of a run leaves the earlier text in a backup; Save keeps the changes
 * and removes the backup, and No to the save question puts the first text back. Before a step
 * writes, the file in place is compared with the one that was loaded: other bytes lead to a
 * question, another file or a new link to a refusal. Tests queue answers in boxes before a step
 * and take the shown texts afterwards, since both carry over to the next step.
 */
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <tuple>

#include "authoring/rewrite/frame_clipboard.h"
#include "lib/text.h"
#include "platform/gui/clipboard.h"
#include "tests/authoring/rewrite/desk.h"
#include "tests/support/gui_test.h"

namespace vorn::authoring {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Rewrite = Desk;

std::string Repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST_F(Rewrite, ChangesOnlyItsOwnBytesAndNoGivesBackTheFirstFile) {
  viewing.ShowFrame(1);
  ASSERT_TRUE(rewrite.RewriteTagAttributes(TagLevel::Frame, " LABEL='zwei'"));
  ASSERT_TRUE(rewrite.RewriteTagAttributes(TagLevel::File, "\r\n TITLE='Valve'"));
  // Both tag names come out in capitals, while the frame's end tag, the mixed line breaks and the
  // bytes above ASCII stay as they were.
  EXPECT_EQ(Read(kPath), "<!-- a comment first -->\n<FILE\r\n TITLE='Valve'>\r\n" + kOne +
                             "<FRAME LABEL='zwei'>second\r</frame>" + kThree + kTail);
  // Two changes, one backup: it still holds the text from before the first.
  EXPECT_EQ(Read(kBackup), kManual);
  EXPECT_EQ(viewing.FrameCaption(), "zwei  [2 of 3]");
  EXPECT_THAT(boxes.Take(), IsEmpty());

  // Cancel leaves the run open, so the next question can still be answered with No, which restores
  // the file and removes the backup.
  EXPECT_FALSE(Settle(Answer::Cancel));
  EXPECT_TRUE(rewrite.DocumentModified());
  EXPECT_TRUE(Settle(Answer::No));
  EXPECT_EQ(Read(kPath), kManual);
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));
  EXPECT_EQ(boxes.Take().back(), "File <c:/docs/pump.kdx> changed.\r\n\r\nSave changes?");
}

TEST_F(Rewrite, SaveStartsANewRunOfChanges) {
  Append("kept");
  commands.Save();
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));
  const std::string saved = Read(kPath);
  // The backup of this second run is made from the saved text, so No goes back to that and not to
  // kManual.
  Append("dropped");
  Settle(Answer::No);
  EXPECT_EQ(Read(kPath), saved);
  EXPECT_THAT(saved, HasSubstr("kept"));
}

TEST_F(Rewrite, AWriteThatFailsAtAnyByteLeavesTheOldText) {
  const std::string addition = "twenty bytes of text";
  // The changed text is 20 bytes longer than kManual, and room stops one byte short of it, so no
  // round can succeed.
  for (size_t room = 0; room < kManual.size() + addition.size(); ++room) {
    const bool written = [&] {
      const test::FullDisk disk(room);
      return Append(addition);
    }();
    ASSERT_FALSE(written) << room;
    ASSERT_EQ(Read(kPath), kManual) << room;
    ASSERT_THAT(FilesInFolder(), ElementsAre("pump.kdx")) << room;
    ASSERT_THAT(boxes.Take(), ElementsAre(HasSubstr("cannot be written"))) << room;
    ASSERT_FALSE(rewrite.DocumentModified());
  }
}

TEST_F(Rewrite, AFullDiskCostsNeitherTheBackupNorTheChanges) {
  Append("first");
  const std::string changed = Read(kPath);
  Write("c:/docs/other.kdx", "other");
  chosenFile = {"other.kdx", "c:/docs/other.kdx"};
  {
    // No has to write too, since it puts the first text back. On a full disk it must fail like the
    // others and keep the backup, or the first text would be lost.
    const test::FullDisk disk(10);
    EXPECT_FALSE(Append("second"));
    EXPECT_EQ(commands.SaveAs(), Outcome::Failed);
    EXPECT_FALSE(Settle(Answer::No));
  }
  EXPECT_EQ(Read(kPath), changed);
  EXPECT_EQ(Read(kBackup), kManual);
  EXPECT_EQ(Read("c:/docs/other.kdx"), "other");
  EXPECT_EQ(viewing.DocumentPath(), kPath);
  EXPECT_TRUE(rewrite.DocumentModified());
}

TEST_F(Rewrite, ABackupThatIsALinkStaysAndTheChangeIsRefused) {
  // Writing the backup through this link would overwrite the document itself.
  const test::PlantedLink toTheDocument(*files.ToHost(kBackup), *files.ToHost(kPath), kManual);
  EXPECT_FALSE(Append("lost"));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr(".BKP cannot be written:\nA symbolic link")));
  EXPECT_EQ(toTheDocument.Changes(), "");
  EXPECT_FALSE(rewrite.DocumentModified());
}

TEST_F(Rewrite, RefusesWhatWouldNotLoadOrWouldEndTheProgram) {
  // Each text is appended to a sound document, and nothing may be written when the result is
  // refused. The third changes the character that opens markup, so what follows the bracket is a
  // tag by then. The last adds kMostFrames frames to the three already there.
  const std::pair<std::string, std::string> cases[] = {
      {"<P ALIGN>", "W0006 The attribute ALIGN"},
      {"<?display text=>", "invalid assignment"},
      {"<?set markupst='['>[P ALIGN>", "W0006"},
      {Repeated("<B>", 16), "More than 16 styled elements"},
      {"<!-- never closed", "would swallow the next frame"},
      {std::string(1, '\0'), "NUL"},
      {Repeated("<FRAME>", kMostFrames), "more than 32000 frames"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Append(text));
    EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr(message)));
  }
  EXPECT_FALSE(rewrite.Splice(kHead.size(), kManual.size(), ""));
  EXPECT_FALSE(rewrite.Splice(0, kHead.size(), ""));
  EXPECT_FALSE(rewrite.RewriteTagAttributes(TagLevel::File, " STYLE='pump.kdx'"));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("no frame"), HasSubstr("no FILE tag"), HasSubstr("style sheet")));
  EXPECT_EQ(Read(kPath), kManual);
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));

  // Forty open tags pass here: each P ends the one before it, so the nesting does not grow as it
  // does with B.
  EXPECT_TRUE(Append(Repeated("<P>closes itself", 40)));
}

TEST_F(Rewrite, RefusesAStyleSheetUnderWhichAnyFrameWouldEndTheProgram) {
  Write("c:/docs/plain.sty", Read("c:/vorn/styles/default.sty"));
  // The faulty frame is not the one on screen, so the check has to go through all frames. Another
  // spelling of the same sheet is allowed because the fault was there before; removing STYLE
  // brings in the default sheet, and the same 17 elements are refused.
  Open("<FILE STYLE='plain.sty'>" + kOne + "<FRAME>" + Repeated("<B>", 17) + "</FRAME>" + kTail);
  EXPECT_TRUE(rewrite.RewriteTagAttributes(TagLevel::File, " STYLE='c:/docs/PLAIN.STY'")) << "an old fault";
  EXPECT_FALSE(rewrite.RewriteTagAttributes(TagLevel::File, ""));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("More than 16 styled elements")));
}

TEST_F(Rewrite, AsksBeforeItOverwritesWhatAnotherProgramWrote) {
  const std::string theirs = ReplaceAll(kManual, "third", "THIRD");
  Write(kPath, theirs);
  // The No stops the first change, the Yes lets the second one through. The backup then takes the
  // other program's bytes, as those are what the change overwrites.
  boxes.answers = {Answer::No, Answer::Yes};
  EXPECT_FALSE(Append("mine"));
  EXPECT_EQ(Read(kPath), theirs);
  EXPECT_TRUE(Append("mine"));
  EXPECT_EQ(Read(kBackup), theirs);

  Write(kPath, theirs + "later");
  boxes.answers = {Answer::No};
  // Settle puts its answer in front of the queue: the first No discards the changes, the second
  // declines to overwrite, so the file stays and the step fails.
  EXPECT_FALSE(Settle(Answer::No));
  EXPECT_EQ(Read(kPath), theirs + "later");
}

// Another program rewrote the document after a change. Each step that ends the run of changes asks first: No keeps
// the backup and the changed state, Yes does what the step says.
TEST_F(Rewrite, EndsNoRunOfChangesOverWhatAnotherProgramWroteUnasked) {
  const std::string theirs = ReplaceAll(kManual, "third", "THEIRS");
  const struct {
    const char* step;
    std::function<bool()> end;
    bool keepsTheChange;
  } steps[] = {
      {"Save", [this] { return rewrite.Save(); }, true},
      {"Yes to the save question", [this] { return Settle(Answer::Yes); }, true},
      {"No to the save question", [this] { return Settle(Answer::No); }, false},
  };
  for (const auto& [step, end, keepsTheChange] : steps) {
    Open(kManual);
    Append("mine");
    const std::string mine = Read(kPath);
    // Writing in place keeps the same file with other bytes, which leads to a question; a rename
    // would lead to a refusal.
    WriteFromOutside(kPath, theirs);
    boxes.answers = {Answer::No};
    EXPECT_FALSE(end()) << step;
    EXPECT_THAT(boxes.Take(),
                Contains("File <c:/docs/pump.kdx> changed on disk since it was loaded.\r\n\r\nOverwrite it?"))
        << step;
    EXPECT_EQ(Read(kPath), theirs) << step;
    EXPECT_EQ(Read(kBackup), kManual) << step;
    EXPECT_TRUE(rewrite.DocumentModified()) << step;

    boxes.answers = {Answer::Yes};
    EXPECT_TRUE(end()) << step;
    EXPECT_EQ(Read(kPath), keepsTheChange ? mine : kManual) << step;
    EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx")) << step;
    EXPECT_FALSE(rewrite.DocumentModified()) << step;
    if (keepsTheChange) {
      EXPECT_EQ(viewing.CurrentDocument()->text, mine) << step;
    }
  }
}

// A run of changes that was cut short left its backup: Save deletes it only while the file is the text on the screen.
TEST_F(Rewrite, SaveKeepsAStaleBackupOverWhatAnotherProgramWroteUnlessTold) {
  const std::string before = ReplaceAll(kManual, "third", "before the run");
  const std::string theirs = ReplaceAll(kManual, "third", "THEIRS");
  Write(kBackup, before);
  Open(kManual);
  WriteFromOutside(kPath, theirs);
  boxes.answers = {Answer::No};
  commands.Save();
  EXPECT_THAT(boxes.Take(),
              ElementsAre("File <c:/docs/pump.kdx> changed on disk since it was loaded.\r\n\r\nOverwrite it?"));
  EXPECT_EQ(Read(kPath), theirs);
  EXPECT_EQ(Read(kBackup), before);

  boxes.answers = {Answer::Yes};
  commands.Save();
  EXPECT_EQ(Read(kPath), kManual);
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));
  EXPECT_THAT(boxes.Take(), Contains(HasSubstr("Overwrite it?")));

  // This time the bytes on disk are those on screen, so the old backup goes without a question.
  Write(kBackup, before);
  commands.Save();
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx")) << "the file is the text on the screen";
  EXPECT_THAT(boxes.Take(), IsEmpty());

  Write(kBackup, before);
  Write("c:/docs/new.kdx", theirs);
  // The rename brings another file, not just other bytes. No choice is offered: Save refuses and
  // keeps the backup.
  std::filesystem::rename(*files.ToHost("c:/docs/new.kdx"), *files.ToHost(kPath));
  commands.Save();
  EXPECT_THAT(boxes.Take(), ElementsAre(AllOf(HasSubstr("Another file has taken the place"),
                                              HasSubstr("Nothing was written or copied. c:/docs/pump.BKP is kept."))));
  EXPECT_EQ(Read(kPath), theirs);
  EXPECT_EQ(Read(kBackup), before);
}

TEST_F(Rewrite, SaveAsRefusesTheBackupAndTheIndexOfTheDocument) {
  Append("mine");
  const std::string mine = Read(kPath);
  const std::string index = Read("c:/docs/pump.FRM");
  // Letter case makes no difference here: four spellings, two files. SaveAs over either would
  // destroy the way back or the index of the open document.
  for (const char* name : {"c:/docs/pump.BKP", "c:/docs/pump.frm", "C:/DOCS/PUMP.Bkp", "c:/docs/pump.FRM"}) {
    chosenFile = {name, name};
    EXPECT_EQ(commands.SaveAs(), Outcome::Failed) << name;
    EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("Choose another name"))) << name;
  }
  EXPECT_EQ(Read(kBackup), kManual);
  EXPECT_EQ(Read("c:/docs/pump.FRM"), index);
  EXPECT_EQ(Read(kPath), mine);
  EXPECT_EQ(viewing.DocumentPath(), kPath);
  EXPECT_TRUE(rewrite.DocumentModified());

  // Saving under the document's own name asks about foreign bytes as a rewrite does. The single No
  // is spent on the first try, and the second goes through with no answer queued.
  chosenFile = {"pump.kdx", kPath};
  WriteFromOutside(kPath, "theirs");
  boxes.answers = {Answer::No};
  EXPECT_EQ(commands.SaveAs(), Outcome::Failed) << "the open document is written as a rewrite writes it";
  EXPECT_EQ(Read(kPath), "theirs");
  EXPECT_EQ(commands.SaveAs(), Outcome::Done);
  EXPECT_EQ(Read(kPath), mine);
}

TEST_F(Rewrite, WritesThroughTheLinkThatLedToTheDocumentWhenItWasLoaded) {
  const HostPath place = *files.ToHost(kPath);
  const HostPath file = place.parent_path() / "manuals" / "pump.kdx";
  std::filesystem::create_directories(file.parent_path());
  std::filesystem::rename(place, file);
  std::filesystem::create_symlink(file, place);
  // The reload makes the link part of what was loaded; without it the link would count as a
  // newcomer and be refused.
  ASSERT_EQ(viewing.Reload(), Outcome::Done);
  ASSERT_TRUE(Append("mine"));
  WriteFromOutside(kPath, "theirs");
  // The write goes to the file behind the link and leaves the link standing. The question about
  // the foreign bytes is agreed to with no answer queued.
  EXPECT_TRUE(rewrite.Save());
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("changed on disk")));
  EXPECT_EQ(std::filesystem::read_symlink(place), file);
  EXPECT_THAT(Read(kPath), HasSubstr("mine"));
  EXPECT_THAT(FilesInFolder(), ElementsAre("manuals", "pump.kdx"));
}

// What may stand in the document's place once it was loaded, each a file that the author never saw.
enum class Usurper { RenamedFile, NewLink, LinkToTheSameFile, MovedLink };
// The steps that would write or copy the document.
enum class Step { Change, Save, Yes, No };

class Usurped : public Desk, public testing::WithParamInterface<std::tuple<Usurper, Step>> {};

TEST_P(Usurped, NothingButTheFileThatWasLoadedIsWrittenOrCopied) {
  const auto [usurper, step] = GetParam();
  namespace fs = std::filesystem;
  const HostPath place = *files.ToHost(kPath);
  const HostPath loaded = place.parent_path() / "manuals" / "pump.kdx";
  const HostPath theirs = home.Write("elsewhere/theirs", "someone else's\n");
  fs::create_directories(loaded.parent_path());
  // A link can be moved only if the document was loaded through one, so this case builds the link
  // and reloads first.
  if (usurper == Usurper::MovedLink) {
    fs::rename(place, loaded);
    fs::create_symlink(loaded, place);
    ASSERT_EQ(viewing.Reload(), Outcome::Done);
  }
  if (step != Step::Change) {
    ASSERT_TRUE(Append("mine"));
  }
  const std::string shown = viewing.CurrentDocument()->text;

  // These defaults fit a new link to a foreign file. untouched is the file whose bytes must
  // survive, said the reason that the author is given.
  HostPath untouched = theirs;
  std::string_view said = "A symbolic link has taken the place of the file that was loaded";
  switch (usurper) {
    case Usurper::RenamedFile:
      fs::rename(theirs, place);
      untouched = place;
      said = "Another file has taken the place of the file that was loaded";
      break;
    // The loaded file itself lies behind the new link, and still the link is refused.
    case Usurper::LinkToTheSameFile:
      fs::rename(place, loaded);
      fs::create_symlink(loaded, place);
      untouched = loaded;
      break;
    // Both cases end with a link to the foreign file, but the moved one replaces a link that was
    // there at loading, which changes the reason given.
    case Usurper::NewLink:
    case Usurper::MovedLink:
      fs::remove(place);
      fs::create_symlink(theirs, place);
      if (usurper == Usurper::MovedLink) said = "The symbolic link leads to another file than when the file was loaded";
      break;
  }
  const std::string before = *ReadHostFile(untouched);
  const std::string onceLoaded = usurper == Usurper::MovedLink ? *ReadHostFile(loaded) : "";
  std::ignore = boxes.Take();

  const bool ended = [&] {
    switch (step) {
      case Step::Change: return Append("mine");
      case Step::Save: return rewrite.Save();
      case Step::Yes: return Settle(Answer::Yes);
      case Step::No: return Settle(Answer::No);
    }
    return false;
  }();
  EXPECT_EQ(ended, step == Step::No) << "the author's No throws the changes away all the same";
  const std::vector<std::string> shownBoxes = boxes.Take();
  EXPECT_THAT(shownBoxes, Contains(AllOf(HasSubstr(said), HasSubstr("Nothing was written or copied"))));
  EXPECT_THAT(shownBoxes, Not(Contains(HasSubstr("changed on disk"))));
  EXPECT_EQ(*ReadHostFile(untouched), before);
  if (usurper == Usurper::MovedLink) {
    EXPECT_EQ(*ReadHostFile(loaded), onceLoaded);
  }
  EXPECT_EQ(fs::is_symlink(place), usurper != Usurper::RenamedFile);
  if (step == Step::Change) {
    EXPECT_FALSE(files.Exists(kBackup, Naming::Exact)) << "not even a backup is made";
  } else {
    // The backup stays even after No, because the first text could not be put back in its place
    // and would otherwise be gone from the disk.
    EXPECT_EQ(Read(kBackup), kManual);
  }
  // A refused Change never became one, and No dropped the changes; the two saving steps leave them
  // open.
  EXPECT_EQ(rewrite.DocumentModified(), step == Step::Save || step == Step::Yes);
  EXPECT_EQ(viewing.CurrentDocument()->text, shown);
  for (const std::string& name : FilesInFolder()) EXPECT_FALSE(name.starts_with(".vorn")) << name;
}

// The arrays follow the order of the enumerators, whose values are the indexes; NewLink with Save
// gives NewLinkThenSave. The at() call throws if an enumerator is added without a name.
std::string NameOf(const testing::TestParamInfo<Usurped::ParamType>& param) {
  constexpr std::array kUsurpers = {"RenamedFile", "NewLink", "LinkToTheSameFile", "MovedLink"};
  constexpr std::array kSteps = {"Change", "Save", "Yes", "No"};
  const auto [usurper, step] = param.param;
  return std::string(kUsurpers.at(static_cast<size_t>(usurper))) + "Then" + kSteps.at(static_cast<size_t>(step));
}

INSTANTIATE_TEST_SUITE_P(All, Usurped,
                         testing::Combine(testing::Values(Usurper::RenamedFile, Usurper::NewLink,
                                                          Usurper::LinkToTheSameFile, Usurper::MovedLink),
                                          testing::Values(Step::Change, Step::Save, Step::Yes, Step::No)),
                         NameOf);

// The user whom the author shares a folder of manuals with, other than the author (test::kAnotherReader).
constexpr uid_t kOtherAuthor = 65532;

// The other user, who may write the shared folder, puts a link to the author's shell profile in the place of a
// document that the author loaded. The author's change writes neither the profile nor a backup of it.
TEST_F(Rewrite, ALinkThatAnotherUserPutInThePlaceOfTheDocumentIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "Two other users need the tests to run as root.";
  if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "setpriv is not installed.";
  namespace fs = std::filesystem;
  const HostPath shared = *files.ToHost("d:/shared");
  const HostPath profile = home.Write("author/.bashrc", "alias ls='ls -F'\n");
  Write("d:/shared/D.kdx", kManual);
  for (const HostPath& path : {profile.parent_path(), profile, shared / "D.kdx"}) {
    ASSERT_EQ(chown(path.c_str(), test::kAnotherReader, test::kAnotherReader), 0);
  }
  // Full access with no sticky bit lets the other user replace a file in the folder that belongs
  // to the author.
  fs::permissions(shared, fs::perms::all);
  test::OpenTheWayTo(profile);
  test::OpenTheWayTo(shared / "D.kdx");
  test::OpenTheWayTo(*files.ToHost("c:/vorn/styles/default.sty"));

  // The other user waits for the author to load the document, for ten seconds at most.
  const std::string id = std::to_string(kOtherAuthor);
  // The mv -T renames the link over the document in one step, so the name is never missing, and
  // the file swapped tells the author's side to go on.
  FILE* planter = popen(("cd '" + shared.string() + "' && setpriv --reuid=" + id + " --regid=" + id +
                         " --clear-groups sh -c 'for i in $(seq 1000); do [ -e loaded ] && break; sleep 0.01; done; "
                         "ln -s " +
                         profile.string() + " D.new && mv -T D.new D.kdx && touch swapped'")
                            .c_str(),
                        "r");
  ASSERT_NE(planter, nullptr);
  const bool refused = test::AsAnotherReader([&] {
    if (getuid() != test::kAnotherReader) return false;
    if (viewing.OpenDocument("d:/shared/D.kdx", "", 0, 0) != Outcome::Done) return false;
    // The swap must fall between loading and changing. This file starts it, and the loop then
    // waits about ten seconds at most for the answer.
    home.Write(shared / "loaded", "");
    for (int i = 0; i < 1000 && !fs::exists(shared / "swapped"); ++i) usleep(10000);
    std::ignore = boxes.Take();
    // A Yes is ready in case a question comes, so the refusal cannot be owed to a missing answer.
    boxes.answers = {Answer::Yes};
    const bool changed = Append("echo the other user's command\n");
    const std::vector<std::string> shown = boxes.Take();
    return !changed && shown.size() == 1 && shown[0].find("A symbolic link has taken the place") != std::string::npos;
  });
  EXPECT_EQ(pclose(planter), 0);
  EXPECT_TRUE(refused);
  EXPECT_EQ(fs::read_symlink(shared / "D.kdx"), profile);
  EXPECT_EQ(*ReadHostFile(profile), "alias ls='ls -F'\n");
  EXPECT_FALSE(fs::exists(shared / "D.BKP"));
}

TEST_F(Rewrite, LeavesAReadOnlyDocumentAlone) {
  MakeReadOnly(kPath);
  EXPECT_FALSE(Append("text"));
  EXPECT_THAT(boxes.Take(), ElementsAre("File is marked READ_ONLY"));
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));
}

TEST_F(Rewrite, NoGivesBackTheFirstFileWhateverBecameOfTheBackup) {
  // An empty, a foreign and a missing backup: No gives the right text each time, so it cannot rely
  // on what the backup file holds.
  for (const char* backup : {"", "the backup of pump.txt", static_cast<const char*>(nullptr)}) {
    Open(kManual);
    Append("dropped");
    ASSERT_TRUE(backup ? files.Replace(kBackup, backup) : files.Remove(kBackup));
    EXPECT_TRUE(Settle(Answer::No));
    EXPECT_EQ(Read(kPath), kManual);
  }

  Open(kManual);
  // No removes a document that New made. A file emptied after loading must not be taken for one,
  // and the loaded text comes back.
  Write(kPath, "");
  Append("dropped");
  EXPECT_TRUE(Settle(Answer::No));
  EXPECT_EQ(Read(kPath), kManual) << "a file that was emptied meanwhile is no new document";
}

TEST_F(Rewrite, NeverDeletesTheOnlyCopy) {
  Append("kept too");
  ASSERT_TRUE(files.Remove(kPath));
  // With the document gone, Save has to write the text on screen instead of just deleting the
  // backup.
  commands.Save();
  EXPECT_THAT(Read(kPath), HasSubstr("kept too"));

  // A document named .BKP would be its own backup. The change is refused, and Save must not delete
  // the file as a backup that is done with.
  Open(kManual, 0, "c:/docs/old.BKP");
  EXPECT_FALSE(Append("text"));
  commands.Save();
  EXPECT_EQ(Read("c:/docs/old.BKP"), kManual);

  // Here the document has the name that its index would get, so the index must not be written over
  // the text.
  Open(kManual, 0, "c:/docs/odd.FRM");
  EXPECT_TRUE(Append("text"));
  EXPECT_THAT(Read("c:/docs/odd.FRM"), HasSubstr("text"));
}

TEST_F(Rewrite, SaveAsReopensTheFileItWroteAndLeavesTheOldBackup) {
  viewing.ShowFrame(2);
  Append("more");
  Write("d:/sub/keep.txt", "");
  chosenFile = {"../sub/copy.kdx", "d:/sub/copy.kdx"};
  EXPECT_EQ(commands.SaveAs(), Outcome::Done);
  EXPECT_EQ(Read("d:/sub/copy.kdx"), Read(kPath));
  EXPECT_EQ(viewing.DocumentPath(), "d:/sub/copy.kdx");
  EXPECT_EQ(viewing.CurrentFrame().number, 2);
  EXPECT_FALSE(rewrite.DocumentModified());
  EXPECT_EQ(Read(kBackup), kManual);
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(Rewrite, ANameThatDiffersOnlyInCaseIsAnotherDocumentWithFilesOfItsOwn) {
  const std::pair<const char*, const char*> others[] = {
      {"c:/docs/a.kdx", "lower"}, {"c:/docs/a.FRM", "its index"}, {"c:/docs/a.BKP", "its backup"}};
  // Naming::Exact tells apart names that differ in case. The document A.kdx must get an A.FRM and
  // A.BKP of its own and leave a.FRM and a.BKP alone.
  for (const auto& [path, bytes] : others) Write(path, bytes, Naming::Exact);
  Write("c:/docs/A.kdx", "upper", Naming::Exact);

  Append("more");
  chosenFile = {"A.kdx", "c:/docs/A.kdx"};
  EXPECT_EQ(commands.SaveAs(), Outcome::Done);
  EXPECT_EQ(viewing.DocumentPath(), "c:/docs/A.kdx");
  EXPECT_EQ(Read("c:/docs/A.kdx", Naming::Exact), Read(kPath));
  EXPECT_TRUE(files.Exists("c:/docs/A.FRM", Naming::Exact));
  Append("again");
  EXPECT_TRUE(files.Exists("c:/docs/A.BKP", Naming::Exact));
  commands.Save();
  EXPECT_FALSE(files.Exists("c:/docs/A.BKP", Naming::Exact));
  for (const auto& [path, bytes] : others) EXPECT_EQ(Read(path, Naming::Exact), bytes) << path;
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(Rewrite, TheBackupTakesItsExtensionInAnyCase) {
  ASSERT_TRUE(files.Remove(kBackup, Naming::Exact));
  Write("c:/docs/pump.bkp", "older", Naming::Exact);
  Append("more");
  // The old pump.bkp is taken over and rewritten; a new one beside it would leave two backups that
  // differ only in case.
  EXPECT_EQ(Read("c:/docs/pump.bkp", Naming::Exact), kManual);
  EXPECT_FALSE(files.Exists(kBackup, Naming::Exact));
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(Rewrite, ANewDocumentGoesWithNoAndGetsItsNameWithYes) {
  ASSERT_TRUE(commands.New());
  const std::string text = Read("c:/docs/untitled.kdx");
  EXPECT_EQ(text,
            "<FILE STYLE='C:/VORN/styles/DEFAULT.STY' TITLE='untitled'>\r\n<FRAME LABEL='FRAME_1'>\r\n"
            "Use the Authoring, Frame Properties menu option to set FRAME parameters\r\n</FRAME>\n</FILE>\r\n");
  EXPECT_EQ(navigator.Ring().Count(), 1);
  Append("draft");
  // For a document that did not exist before New, going back means deleting the file.
  EXPECT_TRUE(Settle(Answer::No));
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));

  ASSERT_TRUE(commands.New());
  // Yes asks for a name. Nothing can be written in this folder, so the first try fails and the
  // document stays open for the second.
  chosenFile = {"", "c:/nowhere/valve.kdx"};
  EXPECT_FALSE(Settle(Answer::Yes));
  chosenFile = {"", "c:/docs/valve.kdx"};
  EXPECT_TRUE(Settle(Answer::Yes));
  EXPECT_EQ(Read("c:/docs/valve.kdx"), text);
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx", "untitled.kdx", "valve.kdx"));
}

TEST_F(Rewrite, NewAsksBeforeItCreatesAnything) {
  Write("c:/docs/UNTITLED.KDX", "an earlier draft");
  Append("change");
  boxes.answers = {Answer::Cancel};
  EXPECT_FALSE(commands.New());
  // The first No discards the change, the second declines to overwrite. The change is gone by then
  // even though New fails, so kManual is on screen again.
  boxes.answers = {Answer::No, Answer::No};
  EXPECT_FALSE(commands.New());
  EXPECT_EQ(boxes.Take().back(), "File Exists, Overwrite It?");
  EXPECT_EQ(Read("c:/docs/untitled.kdx"), "an earlier draft");
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx", "untitled.kdx"));
  EXPECT_EQ(viewing.CurrentDocument()->text, kManual);
}

TEST_F(Rewrite, NewWritesThroughNoLinkInThePlaceOfTheNameItGives) {
  const test::PlantedLink planted = PlantLink("c:/docs/untitled.kdx");
  boxes.answers = {Answer::Yes};
  // Yes allows overwriting a file, not writing through a link to somewhere else.
  EXPECT_FALSE(commands.New());
  EXPECT_THAT(boxes.Take(), ElementsAre("File Exists, Overwrite It?", "F0004"));
  EXPECT_EQ(planted.Changes(), "");
  EXPECT_EQ(viewing.DocumentPath(), kPath);
}

class Frames : public Desk {
 protected:
  FrameClipboard clipboard{host, viewing, rewrite};
};

TEST_F(Frames, CutShowsTheFrameBeforeAndSparesTheOnlyOne) {
  viewing.ShowFrame(2);
  clipboard.CutCurrentFrame();
  EXPECT_EQ(Read(kPath), kHead + kOne + kTwo + kTail);
  EXPECT_EQ(viewing.CurrentFrameText(), kTwo);
  viewing.ShowFrame(0);
  // With no frame before the first, the next one moves up and is shown.
  clipboard.CutCurrentFrame();
  EXPECT_EQ(viewing.CurrentFrameText(), kTwo);
  clipboard.CutCurrentFrame();
  EXPECT_EQ(Read(kPath), kHead + kTwo + kTail);
  EXPECT_THAT(boxes.Take(), ElementsAre("Last frame may not be cut"));
}

TEST_F(Frames, AreCopiedWholeAndPastedBeforeOrAfter) {
  // 18 bytes repeated 5000 times make 90000, with three kinds of line end and a byte above ASCII
  // that the clipboard must not convert.
  const std::string large = "<FRAME>" + Repeated("mixed\nline\r\nends\r\xAC", 5000) + "</FRAME>";
  Open(kHead + large + kThree + kTail);
  clipboard.CopyFrameToClipboard();
  viewing.ShowFrame(1);
  for (const PastePlace place : {PastePlace::After, PastePlace::Before}) {
    // The press is arranged first because the dialog holds up the call until it closes; the
    // enumerator is the number of the button.
    test::WhenDialogOpens([=](QWidget& dialog) { test::Press(dialog, static_cast<int>(place)); });
    clipboard.ShowPasteFrameDialog(nullptr);
    EXPECT_TRUE(viewing.CurrentFrameText() == (place == PastePlace::After ? kThree : large));
  }
  EXPECT_TRUE(Read(kPath) == kHead + large + large + kThree + large + kTail);
}

TEST_F(Frames, APasteAddsTheFramesThatItHolds) {
  // Text without a frame tag adds no frame, so the count stays at 3. A paste before the current
  // frame shows the first new one, and a paste after it leaves frame two on screen.
  const struct {
    std::string text;
    PastePlace place;
    std::string caption;
  } cases[] = {
      {"plain words", PastePlace::Before, "two  [2 of 3]"},
      {kOne + kThree, PastePlace::Before, "one  [2 of 5]"},
      {kOne + kThree, PastePlace::After, "two  [2 of 5]"},
  };
  for (const auto& [text, place, caption] : cases) {
    Open(kManual, 1);
    SetClipboardText(text);
    clipboard.PasteFrameFromClipboard(place);
    const size_t at = kHead.size() + kOne.size() + (place == PastePlace::After ? kTwo.size() : 0);
    EXPECT_EQ(Read(kPath), std::string(kManual).insert(at, text));
    EXPECT_EQ(viewing.FrameCaption(), caption);
  }
}

TEST_F(Frames, TheLastFrameEndsAtTheClosingTagOrHasTheRestOfTheText) {
  // A name that merely begins like FILE is no closing tag and belongs to the last frame, while a
  // NUL ends the text and what follows it is kept.
  const std::string last = "<FRAME LABEL='last'>\r\nsome <B>bold</B> text\r\n";
  const std::string behindTheEnd = "</file >\r\n<!-- behind it -->\r\n";
  const std::string unseen = std::string(1, '\0') + "<FRAME LABEL='unseen'></FRAME></FILE>";
  // Each tail, and the part of it that stays when the frame is cut.
  const std::pair<std::string, std::string> tails[] = {
      {behindTheEnd, behindTheEnd}, {"", ""}, {"</FILEs>", ""}, {unseen, unseen}};
  for (const auto& [tail, kept] : tails) {
    Open(kHead + kOne + last + tail);
    viewing.ShowFrame(1);
    clipboard.CopyFrameToClipboard();
    clipboard.CutCurrentFrame();
    // The part of the tail that is not kept went with the frame: all 8 characters of the false
    // closing tag, none of a real one.
    EXPECT_EQ(ClipboardText(), last + tail.substr(0, tail.size() - kept.size()));
    EXPECT_TRUE(Read(kPath) == kHead + kOne + kept) << tail;
  }
}

}  // namespace
}  // namespace vorn::authoring

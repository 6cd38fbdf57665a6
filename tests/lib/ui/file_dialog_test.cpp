/*
 * Exercises the choice of a file in two ways: directly through FileChoice, which turns typed text
 * into a chosen path, a new pattern or a message, and through the dialog's own controls, where the
 * callback has to be set up before OpenFileBox runs. Both work on a small tree over two drives and
 * share the host's current directory, from which typed names are resolved. Messages collect in
 * boxes and are checked in the order they came.
 */
#include "lib/ui/file_dialog.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <QTest>

#include "platform/gui/controls.h"
#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

using test::Control;
using testing::ElementsAre;

class FileDialogTest : public testing::Test, protected test::TestHost {
 protected:
  FileDialogTest() {
    for (const char* path :
         {"c:/Docs/a/manual.kdx", "c:/Docs/a/Pics/Fig1.PIC", "c:/Docs/b/x.pic", "c:/other/y.pic", "d:/z.pic"}) {
      Write(path, "");
    }
    // The directory was written as Docs and is entered as docs: names are found whatever their
    // case.
    EXPECT_TRUE(files.EnterDirectory("c:/docs/a"));
  }

  FileRequest request{.filter = "*.PIC", .documentPath = "c:/docs/a/manual.kdx"};
  // FileChoice can change the options it is given, so they live in the fixture, where a test can
  // look at them afterwards.
  PathOptions options;
};

TEST_F(FileDialogTest, WritesTheNameBackAsTheOptionsAsk) {
  // A name typed without an extension gets the filter's, so FIG1 finds Fig1.PIC. By default the
  // drive is left off. The relative option writes ./ or ../ where the file lies near the document,
  // but /other/y keeps its path from the root, and a file on another drive keeps its drive.
  const struct {
    const char* typed;
    PathOptions options;
    const char* written;
  } cases[] = {
      // Names that exist are written as the host spells them; the others as they were typed.
      {"pics\\FIG1", {}, "/Docs/a/Pics/Fig1.PIC"},
      {"pics/fig1.pic", {.includeDriveSpec = true}, "c:/Docs/a/Pics/Fig1.PIC"},
      {"pics/fig1", {.relativePathOption = true}, "./Pics/Fig1.PIC"},
      {"../b/x", {.relativePathOption = true}, "../b/x.pic"},
      {"/other/y", {.relativePathOption = true}, "/other/y.pic"},
      {"d:z", {.relativePathOption = true}, "d:/z.pic"},
  };
  for (const auto& c : cases) {
    // Going back before each case makes the relative names start from the same place, whatever the
    // case before did.
    ASSERT_TRUE(files.EnterDirectory("c:/docs/a"));
    // Fresh options for each case keep a flag that one case turned on out of the next.
    options = c.options;
    EXPECT_EQ(FileChoice(host, request, options).Accept(c.typed).chosen.value().path, c.written);
  }
  // The last case asked only for relative paths; choosing d:z has switched the drive on in the
  // caller's own options.
  EXPECT_TRUE(options.includeDriveSpec) << "another drive turns it on for good";
}

TEST_F(FileDialogTest, StaysOpenOnWhatCannotBeChosen) {
  // The four refusals leave one message each, in this order: a directory that does not exist, a
  // missing file when opening, a No to overwriting when saving, and a name of 70 characters.
  EXPECT_FALSE(FileChoice(host, request, options).Accept("nowhere/x").chosen);
  EXPECT_FALSE(FileChoice(host, request, options).Accept("missing").chosen);
  request.mode = FileMode::Save;
  boxes.answers = {Answer::No};
  EXPECT_FALSE(FileChoice(host, request, options).Accept("manual.kdx").chosen);
  EXPECT_FALSE(FileChoice(host, request, options).Accept(std::string(70, 'x')).chosen);
  EXPECT_THAT(boxes.Take(), ElementsAre("Bad Drive Or Directory", "File Does Not Exist", "File Exists, Overwrite It?",
                                        testing::StartsWith("The path is longer")));
}

TEST_F(FileDialogTest, AProgramIsListedAndTakenWithOrWithoutAnExtension) {
  for (const char* program : {"c:/tools/my rec", "c:/tools/Run.EXE"}) {
    Write(program, "#!/bin/sh\n");
    // Both programs get execute permission; old.exe below is not given it, so its extension alone
    // puts it on the list, while "my rec" gets there without any extension.
    std::filesystem::permissions(*files.ToHost(program), std::filesystem::perms::owner_all);
  }
  Write("c:/tools/old.exe", "");
  Write("c:/tools/notes.txt", "");
  request.filter = "*.EXE";
  ASSERT_TRUE(files.EnterDirectory("c:/tools"));
  FileChoice choice(host, request, options);
  // The order ignores case, which puts old.exe before Run.EXE.
  EXPECT_THAT(choice.FillFileLists().files, ElementsAre("my rec", "old.exe", "Run.EXE"));
  EXPECT_EQ(choice.Accept("my rec").chosen.value().path, "/tools/my rec");
  EXPECT_EQ(choice.Accept("run").chosen.value().path, "/tools/Run.EXE") << "as the host spells it";
  EXPECT_EQ(choice.Accept("old").chosen.value().path, "/tools/old.exe");
  // The file is there as notes.txt, but in a list of programs its extension is not supplied, so
  // the name counts as missing.
  EXPECT_FALSE(choice.Accept("notes").chosen);
  EXPECT_THAT(boxes.Take(), ElementsAre("File Does Not Exist"));
  EXPECT_EQ(choice.Accept("  old \t").chosen.value().path, "/tools/old.exe") << "blanks around a name are dropped";
  // A pattern chooses nothing. It comes back as the name and takes the filter's place in the next
  // listing of this same FileChoice.
  EXPECT_EQ(choice.Accept("*.txt").name, "*.txt");
  EXPECT_THAT(choice.FillFileLists().files, ElementsAre("notes.txt")) << "a typed pattern lists its files only";
  EXPECT_EQ(choice.Accept(" *.exe ").name, "*.exe");
  EXPECT_THAT(choice.FillFileLists().files, ElementsAre("my rec", "old.exe", "Run.EXE"));

  // An executable without an extension is accepted when *.EXE is the whole filter, not when it is
  // one pattern of two.
  request.filter = "*.PIC;*.EXE";
  EXPECT_FALSE(FileChoice(host, request, options).Accept("my rec").chosen) << "other files keep their extension";
  EXPECT_THAT(FileChoice(host, request, options).FillFileLists().files, ElementsAre("old.exe", "Run.EXE"));
  request.mode = FileMode::Save;
  // When saving, the file need not exist, and the typed extension stays although the filter names
  // others.
  EXPECT_EQ(FileChoice(host, request, options).Accept(" sp.kdx ").chosen.value().path, "/tools/sp.kdx");
}

TEST_F(FileDialogTest, ListsWhereTheUserGoesAndCancelGoesBack) {
  test::WhenDialogOpens([&](QWidget& dialog) {
    auto& name = Control<TextField>(dialog, 3125);
    EXPECT_EQ(name.Text(), "*.PIC");
    // Selecting a line only writes it into the name field; the directory changes when OK is
    // pressed. Control 3129 lists directories and drives, 3128 the files.
    Control<ListBox>(dialog, 3129).Select(1);
    EXPECT_EQ(name.Text(), "Pics/");
    test::Press(dialog, 1);
    Control<ListBox>(dialog, 3128).Select(0);
    EXPECT_EQ(name.Text(), "Fig1.PIC");
    // A directory and patterns may be typed together: this goes up from Pics to Docs/a and lists
    // there by both patterns, of which only *.kdx finds a file.
    name.SetText("../*.bmp;*.kdx");
    test::Press(dialog, 1);
    Control<ListBox>(dialog, 3128).Select(0);
    EXPECT_EQ(name.Text(), "manual.kdx");
    name.SetText("d:.");
    test::Press(dialog, 1);
    EXPECT_EQ(files.CurrentDirectory(), "D:/");
  });
  EXPECT_FALSE(FileDialog(host).OpenFileBox(nullptr, request));
  // The dialog had moved to D:/ by then, but ended without a choice, so the directory it was
  // opened in is restored.
  EXPECT_EQ(files.CurrentDirectory(), "C:/Docs/a");
}

TEST_F(FileDialogTest, AClickPutsTheLinesNameInAndADoubleClickActsAsOk) {
  request.filter = "*.kdx";
  test::WhenDialogOpens([&](QWidget& dialog) {
    auto& list = Control<ListBox>(dialog, 3128);
    list.Select(0);
    Control<ListBox>(dialog, 3129).Select(1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(Control<TextField>(dialog, 3125).Text(), "manual.kdx");
    // A double click on a drive goes there, one on a file chooses it.
    auto& places = Control<ListBox>(dialog, 3129);
    // A real double click starts with a plain click, so both are sent. Settling afterwards lets
    // the dialog act before the next check.
    const auto doubleClick = [](ListBox& in, int line) {
      const QPoint at = in.visualItemRect(in.item(line)).center();
      QTest::mouseClick(in.viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(in.viewport(), Qt::LeftButton, {}, at);
      test::Settle();
    };
    // The drives come last in the list, D after C. Counting from the end finds them however many
    // directories stand before them.
    doubleClick(places, places.count() - 1);
    EXPECT_EQ(files.CurrentDirectory(), "D:/");
    doubleClick(places, places.count() - 2);
    // Each drive remembers its own directory, so going back to C leads to Docs/a, not to the root.
    EXPECT_EQ(files.CurrentDirectory(), "C:/Docs/a");
    doubleClick(list, 0);
  });
  EXPECT_EQ(FileDialog(host).OpenFileBox(nullptr, request).value().path, "/Docs/a/manual.kdx");
}

TEST_F(FileDialogTest, ANameThatDiffersOnlyInCaseIsAnotherFile) {
  // Exact naming puts this file beside manual.kdx, from which it differs in one letter's case.
  Write("c:/Docs/a/Manual.kdx", "", Naming::Exact);
  request = {.mode = FileMode::Save, .filter = "*.KDX", .documentPath = "c:/docs/a/manual.kdx"};
  const struct {
    const char* typed;
    const char* chosen;
  } cases[] = {
      {"Manual.kdx", "c:/Docs/a/Manual.kdx"},
      {"manual.kdx", "c:/Docs/a/manual.kdx"},
      {"Manual", "c:/Docs/a/Manual.kdx"},
      // Where no name matches exactly, one that differs only in case does.
      {"MANUAL.KDX", "c:/Docs/a/Manual.kdx"},
  };
  for (const auto& c : cases) {
    // Each typed name meets an existing file, so each needs its own Yes and must ask exactly once.
    boxes.answers = {Answer::Yes};
    EXPECT_EQ(FileChoice(host, request, options).Accept(c.typed).chosen.value().fullPath, c.chosen) << c.typed;
    EXPECT_THAT(boxes.Take(), ElementsAre("File Exists, Overwrite It?"));
  }
}

TEST_F(FileDialogTest, TheProposedNameIsSelectedByItsOwnCase) {
  Write("c:/Docs/a/Manual.kdx", "", Naming::Exact);
  request = {.mode = FileMode::Save, .filter = "*.kdx", .documentPath = "c:/docs/a/manual.kdx"};
  const struct {
    const char* proposed;
    const char* selected;
  } cases[] = {
      {"c:/Docs/a/Manual.kdx", "Manual.kdx"},
      {"c:/Docs/a/manual.kdx", "manual.kdx"},
      // Where no name matches exactly, one that differs only in case does.
      {"c:/Docs/a/MANUAL.KDX", "manual.kdx|Manual.kdx"},
  };
  for (const auto& c : cases) {
    request.proposedPath = c.proposed;
    // Should no line be selected, the text "none" fits none of the patterns and shows up in the
    // failure.
    std::optional<std::string> selected;
    test::WhenDialogOpens([&](QWidget& dialog) { selected = Control<ListBox>(dialog, 3128).SelectedLine(); });
    EXPECT_FALSE(FileDialog(host).OpenFileBox(nullptr, request));
    EXPECT_THAT(selected.value_or("none"), testing::MatchesRegex(c.selected)) << c.proposed;
  }
}

}  // namespace
}  // namespace vorn

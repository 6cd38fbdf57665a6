/*
 * Drives the hot spot dialog with clicks and keys, and the frame index with direct calls. What is
 * to happen in a dialog is registered before the click that opens it, and the viewer's state is
 * read afterwards. Message boxes collect in boxes, whose Take hands them over and empties the
 * list, so that a check covers what came since the last one.
 */
#include <filesystem>

#include "picview/editor/frame_links.h"
#include "tests/picview/editor/editor_fixture.h"
#include "tests/support/bytes_read.h"

namespace vorn::picview {
namespace {

using test::Control;

// The labels stand in lower case with valve first, while the index gives PUMP as record 0 and
// VALVE as record 1. That tells a converted label from a copied one, and the order of the index
// from that of the document.
constexpr std::string_view kDocument = "<FILE><FRAME LABEL='valve'>a</FRAME><FRAME LABEL='pump'>b</FRAME></FILE>";

class HotSpotInformation : public EditorFixture {
 protected:
  // The kind is a plain number so that the older ones, such as 2 and 3, can be stored too. The
  // rectangle has to contain the point that Open clicks.
  void EditOne(int kind) { EditWith({Spot({{10, 10}, {50, 50}}, static_cast<Kind>(kind), "old")}); }
  // The reference leads into the table of the present window. EditOne starts a new window, so
  // whatever must outlive that has to be copied, as ListFiles does with the text.
  const PictureHotSpot& Open() const {
    Click({20, 20});
    return State().hotSpots[0];
  }
  // The text that List Files leads to.
  std::string ListFiles(Kind kind, const std::function<void()>& prepare) {
    EditOne(static_cast<int>(kind));
    test::WhenDialogOpens([&](QWidget& dialog) {
      // A handler applies to the next dialog that opens, so prepare runs here, with this dialog
      // already open. Called any earlier, its handler would not be meant for the dialog that List
      // Files opens.
      prepare();
      test::Press(dialog, kListFiles);
      if (dialog.isVisible()) test::Press(dialog, kSave);
    });
    return Open().text;
  }
};

TEST_F(HotSpotInformation, KeepsConvertsOrChangesTheKind) {
  const struct {
    int before;
    std::vector<int> buttons;
    int after;
  } cases[] = {
      {3, {kCancel}, 3044}, {3048, {kSave}, 3048},       {3043, {kSave}, 3043},
      {2, {kSave}, 3043},   {3043, {3045, kSave}, 3045}, {3042, {3047, kCancel}, 3042},
  };
  for (const auto& c : cases) {
    EditOne(c.before);
    WillPress(c.buttons);
    EXPECT_EQ(static_cast<int>(Open().kind), c.after) << c.before;
    // Number 3 becomes 3044 even on Cancel, but that conversion alone does not count as a change;
    // Save does, even when the kind stays 3048.
    EXPECT_EQ(State().changed, c.buttons.back() == kSave);
  }
}

TEST_F(HotSpotInformation, EnterSavesTheTextsAndDeleteRemovesTheHotSpot) {
  EditOne(3042);
  test::WhenDialogOpens([](QWidget& dialog) {
    Control<TextField>(dialog, kTitle).SetText("Caution");
    auto& text = Control<TextArea>(dialog, kText);
    QTest::keyClicks(&text, "Hot");
    // Shift with Return breaks the line, which is stored as CR LF; Return alone saves and closes.
    // The typed text replaces "old" altogether.
    QTest::keyClick(&text, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&text, "oil");
    QTest::keyClick(&text, Qt::Key_Return);
  });
  EXPECT_EQ(Open().text, "Hot\r\noil");
  EXPECT_EQ(State().hotSpots[0].title, "Caution");

  WillPress({kDelete});
  Click({20, 20});
  Key(Qt::Key_Tab);
  Key(Qt::Key_Return);
  EXPECT_TRUE(State().hotSpots.IsEmpty());
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(HotSpotInformation, ListFilesFillsInAPathOrAFrameReference) {
  // This write creates the directory as Docs. The later ones say docs and reach the same
  // directory, and the paths expected below carry the capitals found on the disk, not those typed.
  Write("c:/Docs/Manual.kdx", kDocument);
  Write("c:/docs/tool.exe", "");
  Write("c:/docs/letter.kdx", "\x31\xBE");
  const auto from = [&](Kind kind, const std::function<void()>& prepare) {
    // The names chosen are relative, and so is the a.pic that the fixture opens, so every run
    // starts from the root again.
    EXPECT_TRUE(files.EnterDirectory("c:/"));
    return ListFiles(kind, prepare);
  };
  EXPECT_EQ(from(Kind::Program, [] { WillChoose("docs/tool"); }), "/Docs/tool.exe");
  // A host program has no extension, and a blank in its path would end its name on the command line.
  Write("c:/my tools/my rec", "");
  std::filesystem::permissions(*files.ToHost("c:/my tools/my rec"), std::filesystem::perms::owner_all);
  EXPECT_EQ(from(Kind::Program, [] { WillChoose("my tools/my rec"); }), "\"/my tools/my rec\"");
  EXPECT_EQ(from(Kind::Picture, [] { WillChoose("a"); }), "/a.pic");
  // Choosing the document opens a second dialog with its frames, so the press for that one is
  // registered just before the first OK. OK takes the first label in the index, PUMP; Cancel
  // leaves the reference without a label.
  for (const auto& [button, reference] : {std::pair(kOk, "!/Docs/Manual.kdx!PUMP"), {kCancel, "!/Docs/Manual.kdx"}}) {
    const std::vector<int> choice = {button};
    EXPECT_EQ(from(Kind::FrameAndExit, [&] { WillChoose("docs/manual", [&] { WillPress(choice); }); }), reference);
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());

  EXPECT_EQ(from(Kind::Message, [] {}), "old");
  EXPECT_EQ(from(Kind::Frame, [] { WillChoose("docs/letter"); }), "old");
  EXPECT_THAT(boxes.Take(), ElementsAre("There are no parameters to set for a simple message", "I0010",
                                        "Unable to generate FRM file"));
  // This speaks of the last case alone. Save would have set the flag, so the failed index has
  // closed the dialog without saving.
  EXPECT_FALSE(State().changed);
}

using FrameLinks = EditorFixture;

TEST_F(FrameLinks, TheIndexIsStoredAndTheDocumentsDirectoryStaysCurrent) {
  Write("d:/docs/manual.kdx", kDocument);
  EXPECT_EQ(PrepareFrameIndex(host, "D:\\DOCS\\MANUAL.KDX").value().Count(), 2);
  // The later calls that name manual.kdx without a directory depend on this.
  EXPECT_EQ(files.CurrentDirectory(), "D:/docs");
  EXPECT_EQ(ReadFrameIndexFile(host, "manual.kdx").value().at(1).label, "VALVE");
  // The index is the suite's own file: a link in its place is not read, even to a sound index.
  const HostPath index = *files.ToHost("manual.frm");
  std::filesystem::rename(index, index.string() + ".elsewhere");
  std::filesystem::create_symlink(index.filename().string() + ".elsewhere", index);
  EXPECT_FALSE(ReadFrameIndexFile(host, "manual.kdx"));
  EXPECT_THAT(boxes.Take(), ElementsAre("Unable to find frame index data file, d:/docs/manual.FRM"));
  std::filesystem::remove(index);
  std::filesystem::rename(index.string() + ".elsewhere", index);
  // Of 152 bytes 100 remain: the 6 before the records, the first record of 73 and 21 bytes of the
  // second. That is refused without a box, so the one box below belongs to other.kdx.
  Write("manual.frm", Read("manual.frm").substr(0, 100));
  EXPECT_FALSE(ReadFrameIndexFile(host, "manual.kdx"));
  EXPECT_FALSE(ReadFrameIndexFile(host, "other.kdx"));
  EXPECT_THAT(boxes.Take(), ElementsAre("Unable to find frame index data file, d:/docs/other.FRM"));

  Write("d:/docs/empty.kdx", "<FILE></FILE>");
  for (const char* path : {"q:/a.kdx", "d:/none/a.kdx", "d:/docs/a.kdx", "empty.kdx"}) {
    EXPECT_FALSE(PrepareFrameIndex(host, path));
  }
  EXPECT_THAT(boxes.Take(), ElementsAre("I0001", "I0002", "F0004", "I0006"));
}

TEST_F(FrameLinks, OnlyTheRecordsThatTheIndexCountsAreRead) {
  Write("d:/docs/manual.kdx", kDocument);
  ASSERT_TRUE(PrepareFrameIndex(host, "d:/docs/manual.kdx"));
  const std::string index = Read("manual.FRM");
  ASSERT_EQ(index.size(), 6U + 2 * 73);
  // A sparse tail as large as an offset reaches: read whole, it would take that much memory.
  std::filesystem::resize_file(*files.ToHost("manual.FRM"), uint64_t{INT32_MAX});
  const uint64_t before = test::BytesRead();
  const std::optional<std::vector<FrameIndexRecord>> records = ReadFrameIndexFile(host, "manual.kdx");
  EXPECT_LT(test::BytesRead() - before, 1U << 20);
  ASSERT_TRUE(records);
  EXPECT_EQ(records->size(), 2U);
  EXPECT_EQ(records->at(0).label, "PUMP");

  // A count beyond what the file holds reads no record, and one below nothing reads none.
  Write("manual.FRM", index.substr(0, 4) + std::string("\x03\0", 2) + index.substr(6));
  EXPECT_FALSE(ReadFrameIndexFile(host, "manual.kdx"));
  // As a signed number of 16 bits this is -1.
  Write("manual.FRM", index.substr(0, 4) + std::string("\xFF\xFF", 2) + index.substr(6));
  EXPECT_THAT(ReadFrameIndexFile(host, "manual.kdx").value(), IsEmpty());
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(FrameLinks, FaultyMarkupEndsTheProgramOnlyAfterTheSaveQuestion) {
  Write("c:/bad.kdx", "<FILE><FRAME LABEL='open");
  EditWith({});
  DragOut({10, 10}, {30, 40});
  // Fatal is what the fixture throws when the program ends with code 1. By then the rectangle
  // dragged out above must already be in a.pic.
  EXPECT_THROW(PrepareFrameIndex(host, "bad.kdx"), test::Fatal);
  EXPECT_EQ(Saved().hotSpots.size(), 1U);
}

}  // namespace
}  // namespace vorn::picview

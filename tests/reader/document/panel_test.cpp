/*
 * Checks how the tags of a file and a frame, together with the reader's own choice, settle where
 * the button panel and its buttons stand. Open() applies the document's tags to one PanelState and
 * then Show() those of a frame, and LayoutPanel turns that state and a window size into
 * rectangles. The same state serves each Open() of a test, so settings of an earlier document must
 * not show through in the next.
 */
#include <gmock/gmock.h>

#include "reader/document/panel_layout.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

class PanelTest : public testing::Test, protected test::TestHost {
 protected:
  // The document's settings must be applied before the frame's, since a frame only changes what it
  // names itself.
  void Open(const std::string& text) {
    Write("doc.kdx", text);
    document = ReadDocument(host, "doc.kdx").document;
    panel.ApplyDocument(host, *document);
    Show(0);
  }
  void Show(int frame) { panel.ApplyFrame(host, *document, document->ParseFrame(host, frame)); }

  std::shared_ptr<const Document> document;
  PanelState panel{host};
};

TEST_F(PanelTest, TheAttributesDivideTheWindow) {
  // A button takes 42 by 38 pixels. A window 200 high holds five in a column, so the panel grows
  // to three columns, 126 wide, and starts at 674. DEPTH counts only with a side given: two
  // columns and a gap of 6 make 90. YOFS stands on both edges: 5 + 20 + 5 is 30. An unknown side
  // such as LOC=x leaves the file's.
  const struct {
    const char* file;
    const char* frame;
    Size client;
    Rect panel;
  } cases[] = {
      {"", "", {800, 600}, {758, 0, 800, 600}},
      {"DEPTH=3", "", {800, 600}, {758, 0, 800, 600}},
      {"", "", {800, 200}, {674, 0, 800, 200}},
      {"LOC=top", "", {400, 600}, {0, 0, 400, 76}},
      {"LOC=B YOFS=5", "HT=20", {800, 600}, {0, 570, 800, 600}},
      {"LOC=L DEPTH=2 HGAP=6", "LOC=x", {800, 600}, {0, 0, 90, 600}},
      {"HIDE=yes", "", {800, 600}, {}},
      {"HIDE=yes", "HIDE=no WT=50", {800, 600}, {750, 0, 800, 600}},
      {"LOC=T WT=0 HT=-9", "", {0, 0}, {}},
  };
  for (const auto& c : cases) {
    Open(Format("<FILE %ls><FRAME %ls>", c.file, c.frame));
    const PanelLayout layout = LayoutPanel(panel, c.client);
    EXPECT_EQ(layout.panel, c.panel) << c.file << " / " << c.frame;
    // Text and panel must fill the window without overlapping, even when one is empty.
    EXPECT_EQ(layout.text.Width() * layout.text.Height() + c.panel.Width() * c.panel.Height(),
              c.client.width * c.client.height);
  }
  EXPECT_THAT(boxes.Take(), testing::IsEmpty());
  Open("<FILE LOC=L DEPTH=0><FRAME>");
  EXPECT_EQ(panel.currentPanel.depth, 1);
  EXPECT_THAT(boxes.Take(), testing::ElementsAre(testing::StartsWith("Invalid Depth Value in File Tag!")));
}

TEST_F(PanelTest, ButtonsAreInheritedPackedAndFoundByTheirLetter) {
  Open(
      "<FILE><BUTTON POS=15 LABEL='&Bolt' TYPE=frame LINK=x><BUTTON POS=21>"
      "<FRAME><BUTTON POS=3 SHOW=N TYPE=odd></FRAME><FRAME></FRAME></FILE>");
  // POS counts from 1, so POS=3 is slot 2. The unknown type leaves the slot as it was.
  EXPECT_EQ(panel.panelButtons.slots[2].type, ButtonType::Back);
  EXPECT_EQ(panel.panelButtons.FindByKeyLetter('b')->link, "x");
  // Hidden buttons leave no hole while the panel is moveable, so slot 14 moves up to the tenth
  // place; otherwise it keeps its own.
  EXPECT_EQ(LayoutPanel(panel, {800, 600}).buttons[14].top, 10 * 38);
  panel.panelMoveable = false;
  EXPECT_EQ(LayoutPanel(panel, {800, 600}).buttons[14].top, 14 * 38);
  Show(1);
  // In frame 1 slot 2 is shown again and is found before Bolt, which has the same letter. In frame
  // 0 it was hidden and therefore passed over.
  EXPECT_EQ(panel.panelButtons.FindByKeyLetter('B')->type, ButtonType::Back);
}

TEST_F(PanelTest, EveryRowOfButtonsStartsOnePixelLeftOfTheMargin) {
  Open("<FILE LOC=T XOFS=5 YOFS=3 HGAP=6 VGAP=2 DEPTH=4><FRAME>");
  const PanelLayout layout = LayoutPanel(panel, {800, 600});
  // Places are 42 + 6 apart across and 38 + 2 down, starting at 4, 3. With four to a row, slot 10
  // is the third in the third row: 4 + 2 * 48 is 100 and 3 + 2 * 40 is 83.
  const struct {
    int slot;
    Point place;
  } cases[] = {{0, {4, 3}}, {1, {52, 3}}, {3, {148, 3}}, {4, {4, 43}}, {10, {100, 83}}};
  for (const auto& c : cases) {
    EXPECT_EQ((Point{layout.buttons[c.slot].left, layout.buttons[c.slot].top}), c.place) << c.slot;
    EXPECT_EQ(layout.buttons[c.slot].Width(), 42);
  }
}

TEST_F(PanelTest, TheReadersSideHoldsForEveryFrame) {
  Open("<FILE LOC=T DEPTH=11><FRAME></FRAME><FRAME LOC=B></FRAME>");
  panel.SetPanelPosition(PanelSide::Left);
  Show(1);
  // The reader's side wins over LOC=B of the frame, and the file's depth of 11 does not go with
  // it: the panel is one button wide.
  EXPECT_EQ(LayoutPanel(panel, {800, 600}).panel, (Rect{0, 0, 42, 600}));
}

}  // namespace
}  // namespace vorn::reader

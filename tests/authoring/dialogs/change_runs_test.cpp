// A run of changes of every kind, each first tried on a disk that fills up at every byte.
#include "authoring/editor/revisable_mode.h"
#include "authoring/markup/button_tags.h"
#include "authoring/markup/panel_attributes.h"
#include "authoring/markup/properties.h"
#include "authoring/rewrite/frame_clipboard.h"
#include "tests/authoring/rewrite/desk.h"
#include "tests/support/gui_test.h"

namespace vorn::authoring {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The changes run in a fixed order, each on the text left by the one before. They must bear being
// repeated after a failed write, because the test calls the same one again and again with a little
// more room on the disk.
class ChangeRuns : public Desk {
 protected:
  // Each makes one change to the open document; all of them together touch every writer.
  std::vector<std::function<void()>> Changes() {
    return {
        [this] {
          viewing.ShowFrame(1);
          const Result<std::string> tag = WriteFrameTag(viewing.CurrentFrame().tag, {.label = "zwei", .title = "2"});
          rewrite.RewriteTagAttributes(TagLevel::Frame, *tag);
        },
        [this] {
          reader::PanelSettings wanted = reader::kDefaultPanel;
          wanted.location = reader::PanelSide::Left;
          wanted.xOffset = 7;
          const Result<std::string> attributes =
              WritePanelAttributes(viewing.CurrentDocument()->fileTag, wanted, reader::kDefaultPanel);
          rewrite.RewriteTagAttributes(TagLevel::File, *attributes);
        },
        [this] {
          reader::ButtonSet buttons = viewing.Panel().defaultButtons;
          buttons.slots[buttons.count++] = {
              .shown = true, .label = "&Seal", .link = "Look", .type = reader::ButtonType::Message};
          const reader::Frame& frame = viewing.CurrentFrame();
          const Result<TextEdit> edit =
              WriteButtonTags(viewing.CurrentDocument()->text, {frame.start, frame.end, frame.start}, buttons,
                              viewing.Panel().fileButtons);
          rewrite.Splice(edit->from, edit->to, edit->text);
        },
        [this] { clipboard.InsertTextAtFrame(PastePlace::After, "<FRAME LABEL=four>pasted</FRAME>\r\n"); },
        [this] {
          // A save that fails leaves the mode on with the edit in it. On the next try the text is
          // not inserted a second time, only the saving is repeated.
          if (!mode.IsOn()) {
            ASSERT_TRUE(mode.OpenRevisableEditor(font));
            EditBuffer& buffer = mode.Editor().Buffer();
            buffer.Insert(buffer.Text().find("second"), "revised ");
          }
          boxes.answers = {Answer::Yes};
          // Closes only after a successful save; otherwise the edit would be lost with the editor.
          if (mode.SettleFrame()) mode.Close();
        },
        [this] {
          viewing.ShowFrame(0);
          clipboard.CutCurrentFrame();
        },
    };
  }

  const Font font{{.face = Face::Courier, .height = 15}};
  FrameClipboard clipboard{host, viewing, rewrite};
  RevisableMode mode{host, viewing, rewrite};
};

TEST_F(ChangeRuns, AreWholeOrNotAtAllAndNoGivesBackTheFirstFile) {
  // The texts after each change when every write succeeds.
  std::vector<std::string> expected = {kManual};
  for (const auto& change : Changes()) {
    change();
    expected.push_back(Read(kPath));
    // Two equal neighbours would keep the loop over room below from ever ending, as it runs until
    // the text differs from expected[step].
    ASSERT_NE(expected.back(), expected[expected.size() - 2]);
  }
  ASSERT_FALSE(mode.IsOn());
  // Answering No puts the first file back, so that the second pass starts from the same text as
  // this one.
  ASSERT_TRUE(Settle(Answer::No));
  ASSERT_EQ(Read(kPath), kManual);
  ASSERT_EQ(viewing.OpenDocument(kPath, "", 0, 0), Outcome::Done);
  boxes.Take();

  const auto changes = Changes();
  for (size_t step = 0; step < changes.size(); ++step) {
    // Gives the disk one byte more at each turn until the change gets through. At each size the
    // file must hold the whole old text or the whole new one.
    for (size_t room = 0; Read(kPath) == expected[step]; ++room) {
      {
        const test::FullDisk disk(room);
        changes[step]();
      }
      const std::string now = Read(kPath);
      ASSERT_TRUE(now == expected[step] || now == expected[step + 1]) << "change " << step << ", room " << room;
      if (now == expected[step]) {
        // A change that was not made has to say so.
        ASSERT_THAT(boxes.Take(), Contains(HasSubstr("cannot be written")));
      }
      // Before the first change succeeds the document counts as unmodified; from then on it stays
      // modified, even when a later write fails.
      ASSERT_EQ(rewrite.DocumentModified(), step > 0 || now != expected[step]);
    }
    // The backup keeps the text from before the first change, not from before the latest one.
    EXPECT_EQ(Read(kBackup), kManual);
  }

  // Giving back the first file is tried at every size too. Until it succeeds, the changed text and
  // the modified state must both remain, so that the user can answer again.
  for (size_t room = 0;; ++room) {
    bool settled = false;
    {
      const test::FullDisk disk(room);
      settled = Settle(Answer::No);
    }
    if (settled) break;
    ASSERT_EQ(Read(kPath), expected.back()) << room;
    ASSERT_TRUE(rewrite.DocumentModified());
  }
  EXPECT_EQ(Read(kPath), kManual);
  // Once the first file is back, neither the backup nor any half-written file may be left behind.
  EXPECT_THAT(FilesInFolder(), ElementsAre("pump.kdx"));
}

}  // namespace
}  // namespace vorn::authoring

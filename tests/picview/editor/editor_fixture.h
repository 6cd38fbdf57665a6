// The viewer's fixture with the editor plugged in, and the steps through its dialogs.
#pragma once

#include "picview/editor/picture_editor.h"
#include "platform/gui/controls.h"
#include "tests/picview/viewer_fixture.h"

namespace vorn::picview {

// The numbers of the dialogs' controls.
enum : int {
  kOk = 1,
  kCancel = 2,
  kDelete = 1026,
  kNoStrokeText = 1740,
  kScaleToWindow = 1743,
  kInfo = 2837,
  kSave = 3032,
  kText = 3034,
  kTitle = 3037,
  kResize = 3039,
  kMove = 3040,
  kListFiles = 3041,
  kFileName = 3125,
  kImageFile = 12024,
  kSelectFile = 12027,
  kImageTitle = 12028,
  kSavePicInfo = 12032,
};

class EditorFixture : public ViewerFixture {
 protected:
  EditorFixture() : ViewerFixture(PictureEditor::Make) {}

  void EditWith(std::vector<PictureHotSpot> spots) {
    StartWith(std::move(spots));
    Do(Command::EnableEditor);
  }

  // Both speak of the next dialog that opens.
  static void WillPress(std::vector<int> buttons) {
    test::WhenDialogOpens([buttons = std::move(buttons)](QWidget& dialog) {
      for (const int button : buttons) test::Press(dialog, button);
    });
  }
  static void WillChoose(
      std::string name, std::function<void()> beforeOk = [] {}) {
    test::WhenDialogOpens([name = std::move(name), beforeOk = std::move(beforeOk)](QWidget& dialog) {
      test::Control<TextField>(dialog, kFileName).SetText(name);
      beforeOk();
      test::Press(dialog, kOk);
    });
  }

  PictureFile Saved(std::string_view path = "c:/a.pic") const { return *PictureFile::Read(Read(path), path); }
};

}  // namespace vorn::picview

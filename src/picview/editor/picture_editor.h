// The authoring side of the picture viewer: its commands, and what the left button does while the editor is on.
#pragma once

#include <memory>

#include "lib/ui/file_dialog.h"
#include "picview/editor/editor_pointers.h"
#include "picview/editor/gestures.h"
#include "picview/editor/picture_info_dialog.h"
#include "picview/picture_canvas.h"

namespace vorn::picview {

// Carries out the editor's commands and left-button presses on a viewer and canvas that it holds
// by reference, so both must outlive it. Both save questions go straight to saver_, which decides
// from the viewer's state whether to ask at all.
class PictureEditor : public ViewerEditor {
 public:
  PictureEditor(Viewer& viewer, PictureCanvas& canvas);
  // platemaker's main hands this factory to PictureViewerMain, so the window can build the editor
  // without naming this class.
  static std::unique_ptr<ViewerEditor> Make(Viewer& viewer, PictureCanvas& canvas);

  MenuItems Items() const override;
  void UpdateMenus(Menus<Command>& menus) const override;
  void EditorCommand(Command command) override;

  bool IsOn() const override { return on_; }
  QCursor Pointer(bool overHotSpot) const override;
  void LeftButtonDown(Point point, std::optional<size_t> hotSpot) override;

  bool AskSaveChanges() override { return saver_.AskSaveChanges(); }
  bool AskBeforeExit() override { return saver_.AskBeforeExit(); }

 private:
  void NewPicFile();
  void OpenPicFile();
  void EditImageFile();
  void WriteDibBitmap();
  void Switch(bool on);

  void CreateHotSpot(Point start);
  void AddHotSpot(std::span<const Point> shape);
  void EditHotSpot(size_t index, Point grip);
  void PutPointerAt(Point point);

  Viewer& viewer_;
  ViewerState& state_;
  Host& host_;
  PictureCanvas& canvas_;
  FileDialog fileDialog_;
  FileChooser chooseFile_;
  PictureSaver saver_;
  PictureInfoMemory pictureInfo_;
  // The initializer calls canvas_, and members are initialized in the order of their declaration,
  // so canvas_ has to stay above this one.
  EditorPointers pointers_ = LoadViewerCursors(canvas_.devicePixelRatioF());
  bool on_ = false;
  bool wasEverOn_ = false;
  bool savedShowFlag_ = false;
  bool rectangleMode_ = true;
};

}  // namespace vorn::picview

// The main window of both picture viewers: menus, keys, commands and the window's place on the screen.
#pragma once

#include <functional>
#include <memory>

#include "picview/picture_canvas.h"
#include "picview/scroll_frame.h"
#include "platform/gui/program_window.h"

namespace vorn::picview {

using EditorMaker = std::function<std::unique_ptr<ViewerEditor>(Viewer&, PictureCanvas&)>;

class ViewerWindow : public ProgramWindow, private ViewerFrame, private HostHooks {
 public:
  // Without a maker it only shows pictures. `quit` is given the exit code.
  ViewerWindow(Host& host, const EditorMaker& makeEditor, std::function<void(int)> quit);
  ~ViewerWindow() override;

  // Shows the window, and once it is painted opens what the command line names and gives the window the place and
  // size that this calls for.
  void Start(std::string_view commandLine);
  void ViewerCommand(Command command);

  Viewer& GetViewer() { return viewer_; }
  PictureCanvas& GetCanvas() const { return *canvas_; }
  const Menus<Command>& GetMenus() const { return menus_; }

 private:
  void AddMenus();
  void UpdateMenus();
  void Print(std::optional<Rect> view);
  void LayOut();

  void keyPressEvent(QKeyEvent* event) override;
  void CloseRequested() override;

  Size ClientSize() const override;
  double PixelRatio() const override { return devicePixelRatioF(); }
  Rect OuterRect() const override;
  void PlaceWindow(Point corner, Size client) override;
  void SetTitle(std::string_view title) override { SetCaption(title); }
  void Refresh() override;
  bool TakeWaitingEvents() override;
  bool AskSaveChanges() override { return !editor_ || editor_->AskSaveChanges(); }
  void PostExit() override;
  // The reports that explain why come first.
  void Quit(int exitCode) override {
    host_.Boxes().ShowWaiting();
    Finish(exitCode);
  }
  void Finish(int exitCode);

  Outcome GoToReference(std::string_view /*reference*/, History /*history*/) override { return Outcome::Done; }
  void FatalError(const ErrorPlace& place) override;

  Host& host_;
  std::function<void(int)> quit_;
  Viewer viewer_;
  PictureCanvas* canvas_;
  ScrollFrame* scrollFrame_;
  std::unique_ptr<ViewerEditor> editor_;
  Menus<Command> menus_;
  std::unique_ptr<AfterFirstPaint> opening_;
  bool ending_ = false;
};

// The whole program; returns its exit code.
int PictureViewerMain(int argc, char** argv, std::string_view name, const EditorMaker& makeEditor = {});

}  // namespace vorn::picview

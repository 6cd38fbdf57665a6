// What the main windows of all programs share: the frame, the keyboard and posted work.
#pragma once

#include <functional>
#include <string_view>

#include <QMainWindow>

#include "platform/dos/profile.h"

namespace vorn {

// Every key, Tab included, arrives at keyPressEvent, as long as the children do not take the focus.
class ProgramWindow : public QMainWindow {
 public:
  ProgramWindow();

  void SetCaption(std::string_view caption);
  // Gives the frame the boxes that ShowSysMenu and ShowMaxMin of the section ask for. Call it before showing.
  void ReadFrameStyle(const Profile& settings, std::string_view section);
  // Runs the work from the event loop, after what is under way.
  void Post(std::function<void()> work);

 protected:
  // The user wants the window closed. It stays unless the program ends.
  virtual void CloseRequested() = 0;

 private:
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool /*next*/) override { return false; }
};

// Runs the work from the event loop once the program has painted for the first time: for what the first frame need
// not wait for.
class AfterFirstPaint : public QObject {
 public:
  explicit AfterFirstPaint(std::function<void()> work);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::function<void()> work_;
};

// Gives the programs the platform's style, with the menu bar's overflow icon drawn instead of read from a picture
// file: the first picture file that is read loads every image plugin, which would keep the first window waiting.
// Call it once the application exists and before any widget does.
void InstallProgramStyle();
// Leaves every event loop, so that the program ends with the code.
void EndProgram(int exitCode);
// True while a box, a modal dialog or a menu waits for the user.
bool IsUserBeingAsked();

}  // namespace vorn

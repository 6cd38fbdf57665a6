// Message boxes on the screen.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/dos/lock_wait.h"
#include "platform/dos/prompter.h"

namespace vorn {

class PrintProgress;

// Also stands over the windows while the program waits for a file that another program has locked, with a Cancel
// that gives up; work that holds the boxes waits without it.
class WindowBoxes : public Prompter, public LockWaiting {
 public:
  WindowBoxes();
  ~WindowBoxes() override;

  // Owns the boxes while no dialog is open.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  Answer Show(const Box& box) override;
  void Hold() override { ++holds_; }
  void Release() override;
  void ShowWaiting() override;
  bool GoesOn(const std::filesystem::path& file) override;
  void Ended() override;

 private:
  bool MayShow() const { return holds_ == 0 && !showing_; }
  QWidget* Owner() const;
  bool ShowLockWait(const std::filesystem::path& file);
  Answer ShowNow(const Box& box);
  // The reports that wait, one after the other, while nothing holds them or `regardless`.
  void ShowInTurn(bool regardless = false);
  void PostTurn();

  QPointer<QWidget> mainWindow_;
  std::deque<Box> waiting_;
  int holds_ = 0;
  bool showing_ = false;
  bool turnPosted_ = false;
  QObject turns_;  // Ends a posted turn with the boxes.
  std::optional<std::chrono::steady_clock::time_point> lockWaitBegan_;
  std::unique_ptr<PrintProgress> lockWait_;
  bool answering_ = false;  // While the lock's dialog runs the event loop.
};

}  // namespace vorn

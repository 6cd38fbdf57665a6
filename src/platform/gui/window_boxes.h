// Message boxes on the screen.
#pragma once

#include <deque>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/dos/prompter.h"

namespace vorn {

class WindowBoxes : public Prompter {
 public:
  // Owns the boxes while no dialog is open.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  Answer Show(const Box& box) override;
  void Hold() override { ++holds_; }
  void Release() override;
  void ShowWaiting() override;

 private:
  bool MayShow() const { return holds_ == 0 && !showing_; }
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
};

}  // namespace vorn

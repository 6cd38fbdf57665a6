// Message boxes as the code without windows sees them. platform/gui shows them; tests answer them from a script.
#pragma once

#include <string>
#include <string_view>

namespace vorn {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Exclamation, Stop };
enum class Answer { Ok, Cancel, Yes, No };

struct Box {
  std::string text;
  std::string caption;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  // The caller acts on the answer, so it is asked at once, also while boxes are held.
  bool asksForAnswer = false;
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // Waits for the answer. The box belongs to the window that the user is working in. A report that comes while boxes
  // are held, or while another box is up, waits its turn instead and is answered OK; a question is always asked at
  // once.
  virtual Answer Show(const Box& box) = 0;

  // See BoxHold.
  virtual void Hold() {}
  virtual void Release() {}
  // Shows the reports that wait, held or not: the program is about to end.
  virtual void ShowWaiting() {}

  void Tell(std::string_view text, std::string_view caption, Icon icon = Icon::None) {
    Show({std::string(text), std::string(caption), Buttons::Ok, icon});
  }
  Answer Ask(std::string_view text, std::string_view caption, Buttons buttons, Icon icon = Icon::None) {
    return Show({std::string(text), std::string(caption), buttons, icon, true});
  }
  bool Confirm(std::string_view text, std::string_view caption, Icon icon = Icon::None) {
    return Ask(text, caption, Buttons::YesNo, icon) == Answer::Yes;
  }
};

// Work that sets up a frame, a panel, a picture or a window's layout holds the boxes while it runs: the reports that
// it raises are shown one after another once the last hold has ended and the program is back in its event loop, so
// that no box opens over a window that is half laid out.
class BoxHold {
 public:
  explicit BoxHold(Prompter& boxes) : boxes_(boxes) { boxes_.Hold(); }
  BoxHold(const BoxHold&) = delete;
  BoxHold& operator=(const BoxHold&) = delete;
  ~BoxHold() { boxes_.Release(); }

 private:
  Prompter& boxes_;
};

// Whether a box only reports, so that it can wait and take OK for its answer. A coded message offers Cancel too, but
// only a caller that asks for the answer acts on it.
inline bool IsReport(const Box& box) {
  return box.buttons == Buttons::Ok || (box.buttons == Buttons::OkCancel && !box.asksForAnswer);
}

}  // namespace vorn

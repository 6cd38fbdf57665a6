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
};

class Prompter {
 public:
  virtual ~Prompter() = default;

  // Waits for the answer. The box belongs to the window that the user is working in.
  virtual Answer Show(const Box& box) = 0;

  void Tell(std::string_view text, std::string_view caption, Icon icon = Icon::None) {
    Show({std::string(text), std::string(caption), Buttons::Ok, icon});
  }
  Answer Ask(std::string_view text, std::string_view caption, Buttons buttons, Icon icon = Icon::None) {
    return Show({std::string(text), std::string(caption), buttons, icon});
  }
  bool Confirm(std::string_view text, std::string_view caption, Icon icon = Icon::None) {
    return Ask(text, caption, Buttons::YesNo, icon) == Answer::Yes;
  }
};

}  // namespace vorn

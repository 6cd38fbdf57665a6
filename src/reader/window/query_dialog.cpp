#include "reader/window/query_dialog.h"

#include <QFormLayout>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"

namespace vorn::reader {
namespace {

enum class Control { Answer = 12029, Prompt = 12030 };

constexpr size_t kLongestAnswer = 31;

class QueryDialog : public Dialog {
 public:
  using Dialog::Dialog;
  void reject() override {}
};

}  // namespace

std::string QueryDlgProc(QWidget* owner, std::string_view prompt) {
  QueryDialog dialog(owner, "Enter Response");
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* question = Identify(Control::Prompt, new Label(prompt));
  question->setWordWrap(true);
  auto* answer = Identify(Control::Answer, new TextField(kLongestAnswer));
  answer->setMinimumWidth(dialog.TextSize(44, 1).width());

  auto* fields = new QFormLayout;
  fields->addRow(new Label("Response:"), answer);
  dialog.Body()->addWidget(question);
  dialog.Body()->addLayout(fields);
  dialog.AddDefaultButton(ControlId::Ok, "&Enter", [&] { dialog.accept(); });
  dialog.Run();
  return answer->Text();
}

}  // namespace vorn::reader

/*
 * Asks for a name and password, checks them against the password file and returns the identity of
 * the accepted user. The dialog stays open after a failed check unless the user gives up, and each
 * verdict decides which field gets the attention next. The identity is stored only on acceptance,
 * just before the dialog closes, and is read after it has run.
 */
#include "reader/window/login_dialog.h"

#include <QApplication>
#include <QFormLayout>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"
#include "reader/render/instructions.h"
#include "reader/user/password_file.h"

namespace vorn::reader {
namespace {

enum class Control { Name = 2428, Password = 2437 };

// Limits both the name and the password field.
constexpr size_t kLongestEntry = 8;
constexpr int kIconSize = 32;

class LoginDialog : public Dialog {
 public:
  LoginDialog(QWidget* owner, Host& host) : Dialog(owner, "User  Login"), host_(host) {
    auto* icon = new Label;
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconSize));
    auto* title = new Label("Fenwright");
    title->setStyleSheet("font-weight: bold; font-size: 14pt");
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon);
    heading->addWidget(title, 1);
    Body()->addLayout(heading);
    Body()->addSpacing(6);

    auto* fields = new QFormLayout;
    fields->addRow(new Label("User Name:"), name_);
    fields->addRow(new Label("Password:"), password_);
    Body()->addLayout(fields);
    AddDefaultButton(ControlId::Ok, "&OK", [this] { LoginProc(); });
    AddCancelButton();

    password_->setEchoMode(QLineEdit::Password);
    name_->setMinimumWidth(TextSize(24, 1).width());
    // The name is only a suggestion from the environment, selected so that typing replaces it.
    // Without the variable the field starts empty.
    name_->SetText(FromQt(qEnvironmentVariable("LOGNAME")));
    name_->Select();
  }

  const Identity& User() const { return user_; }

 private:
  // An empty name goes back to its field without a message or a check. Cases that return have
  // dealt with the dialog themselves; those that break share the lines after the switch, which
  // empty the password and ask for it again while the name stays.
  void LoginProc() {
    if (name_->Text().empty()) return name_->Select();
    const Login login = CheckLogin(host_, name_->Text(), password_->Text());
    switch (login.verdict) {
      case Login::Verdict::Accepted:
        SoundStub("chimes.wav");
        user_ = login.identity;
        return accept();
      case Login::Verdict::NoPasswordFile:
        return host_.Boxes().Tell(PasswordFilePath(host_), "cannot open password file");
      case Login::Verdict::NoSuchUser:
        // Yes returns to the name, and no closes the dialog as Cancel does.
        return host_.Boxes().Confirm("No such user!\nTry again?", "User Login ERROR!", Icon::Question) ? name_->Select()
                                                                                                       : reject();
      case Login::Verdict::SharedName:
        host_.Boxes().Tell(Format("The user name %ls cannot log in: its files would be those that every reader shares.",
                                  name_->Text()),
                           "User Login ERROR!", Icon::Exclamation);
        return name_->Select();
      case Login::Verdict::WrongPassword: host_.Boxes().Tell("Login incorrect.", ""); break;
      // No message here: the user is simply taken to the password field.
      case Login::Verdict::PasswordNeeded: break;
    }
    password_->clear();
    password_->setFocus();
  }

  Host& host_;
  Identity user_;
  TextField* name_ = Identify(Control::Name, new TextField(kLongestEntry));
  TextField* password_ = Identify(Control::Password, new TextField(kLongestEntry));
};

}  // namespace

std::optional<Identity> RunLogin(QWidget* owner, Host& host) {
  LoginDialog dialog(owner, host);
  // A correct password is not enough, since an accepted user with level 0 is also turned away. The
  // caller cannot tell that from a cancelled login.
  if (!dialog.Run() || dialog.User().userLevel == 0) return std::nullopt;
  return dialog.User();
}

}  // namespace vorn::reader

#include "lib/ui/about_box.h"

#include <sys/sysinfo.h>

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QSysInfo>

#include "platform/gui/controls.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

enum class Control { Memory = 10124, Disk = 10125, Machine = 10144, Motto = 10146 };

constexpr int kIconSize = 32;

uint64_t FreeMemory() {
  struct sysinfo machine {};
  return sysinfo(&machine) == 0 ? (uint64_t{machine.freeram} + machine.bufferram) * machine.mem_unit : 0;
}

// Every processor of the family that can run us has all that an 80486 has, the coprocessor included.
std::string MachineText() {
  const bool isX86 = QSysInfo::currentCpuArchitecture().contains("86");
  return std::string(isX86 ? "CPU: 80486 " : "CPU: unknown ") + "Mode: Enhanced";
}

// The program's file is written by the last step of its build. The form is that of the C library's ctime, in English
// whatever the user's language: "Fri Oct  9 11:58:27 1993".
std::string BuildTime() {
  const QDateTime linked = QFileInfo(QApplication::applicationFilePath()).lastModified();
  const QLocale english = QLocale::c();
  return Format("%ls %2d %ls", FromQt(english.toString(linked, "ddd MMM")), linked.date().day(),
                FromQt(english.toString(linked, "hh:mm:ss yyyy")));
}

class AboutBox : public Dialog {
 public:
  AboutBox(QWidget* owner, Host& host, std::string_view caption, std::string_view programLine)
      : Dialog(owner, caption), host_(host) {
    icon_->setPixmap(QApplication::windowIcon().pixmap(kIconSize));
    icon_->setFixedSize(kIconSize, kIconSize);  // A click there shows the build time, with or without an icon.
    auto* release = new Label("VORN Release 1.3");
    release->setStyleSheet("font-weight: bold");

    auto* lines = new QVBoxLayout;
    lines->addWidget(release);
    lines->addWidget(new Label(programLine));
    lines->addWidget(Identify(Control::Motto, new Label("Technical manuals as hypertext")));
    lines->addSpacing(10);
    const FileSystem& files = host.Files();
    lines->addWidget(Identify(
        Control::Disk, new Label(Format("Disk (drive %c:) %ld bytes free", files.CurrentDrive(), files.FreeSpace()))));
    lines->addWidget(Identify(Control::Memory, new Label(Format("Memory: %ld bytes available", FreeMemory()))));
    lines->addWidget(Identify(Control::Machine, new Label(MachineText())));

    auto* columns = new QHBoxLayout;
    columns->addWidget(icon_, 0, Qt::AlignTop);
    columns->addSpacing(8);
    columns->addLayout(lines, 1);
    Body()->addLayout(columns);
    AddDefaultButton(ControlId::Ok, "OK", [this] { accept(); });
  }

 private:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !icon_->geometry().contains(event->pos())) return;
    host_.Boxes().Tell(BuildTime(), "Application built");
  }

  Host& host_;
  Label* icon_ = new Label;
};

}  // namespace

void ShowAboutBox(QWidget* owner, Host& host, std::string_view caption, std::string_view programLine) {
  AboutBox(owner, host, caption, programLine).Run();
}

}  // namespace vorn

#include "reader/window/text_printing.h"

#include <QScreen>

#include "lib/text.h"
#include "lib/ui/qt_geometry.h"
#include "platform/gui/controls.h"
#include "platform/gui/print_job.h"
#include "platform/gui/print_progress.h"
#include "platform/gui/qt_text.h"
#include "reader/render/report_places.h"

namespace vorn::reader {
namespace {

enum class Control { PageNumber = 1938 };

constexpr std::string_view kErrorCaption = "Print Error";

struct DefaultPrinter {
  std::string device;
  std::string driver;
  std::string port;
};

DefaultPrinter ReadDefaultPrinter(const Profile& winIni) {
  const std::string setting = winIni.Get("windows", "device");
  std::string_view rest = setting;
  const auto take = [&] { return std::string(Trim(TakeUntil(rest, ','))); };
  return {take(), take(), take()};
}

// A cancelled job is no failure.
Status PrintPages(ReaderState& state, TextWindow& text, PrintJob& job) {
  PrintProgress progress(text.window(), state.viewing.DocumentPath());
  auto* pageNumber = Identify(Control::PageNumber, new Label("1"));
  progress.Body()->addWidget(new Label("Printing page number:"));
  progress.Body()->addWidget(pageNumber);
  progress.AddCancelButton();
  progress.Open();

  int page = 1;
  Status written;
  PaintRequest request{.target = {FromQt(job.PageSize()), 0, text.Request().target.screenScale},
                       .options = {.expertLevel = state.options.expertLevel}};
  request.target.turnPage = [&] {
    pageNumber->setNum(++page);
    written = job.NextPage();
    return written && progress.GoesOn();
  };
  text.Painter().PrintText(job.Painter(), request, text.screen()->size().width());
  if (!written || !progress.GoesOn()) return written;
  return job.Finish();
}

}  // namespace

void PrintTextProc(ReaderState& state, TextWindow& text) {
  Prompter& boxes = state.host.Boxes();
  const DefaultPrinter printer = ReadDefaultPrinter(state.host.Files().WinIni());
  if (printer.port.empty()) return boxes.Tell("No default printer found.", kErrorCaption);
  const std::string question =
      Format("device: %ls\ndriver: %ls\nport: %ls", printer.device, printer.driver, printer.port);
  if (boxes.Ask(question, "Print to...", Buttons::OkCancel) != Answer::Ok) return;

  const bool toFile = EndsWithNoCase(printer.port, ".pdf");
  PrintJob job(toFile ? QString::fromStdString(state.host.Files().ToHost(printer.port).ValueOr({})) : QString());
  if (!toFile) job.Printer().setPrinterName(ToQt(printer.device));
  if (const Status begun = job.Begin("DOCNAME"); !begun) return boxes.Tell(begun.Failure().message, kErrorCaption);
  if (const Status printed = PrintPages(state, text, job); !printed) {
    // A printer that took no page has its coded message; a file names itself and the reason.
    if (toFile) return boxes.Tell(printed.Failure().message, kErrorCaption);
    state.host.ShowCodedMessage("E0001", kTextPrintingReport);
  }
}

}  // namespace vorn::reader

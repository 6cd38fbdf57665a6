// Printing at the 300 dots per inch that the page positions assume.
#pragma once

#include <memory>
#include <string_view>

#include <QPainter>
#include <QPrinter>

#include "platform/dos/result.h"
#include "platform/gui/font.h"

namespace vorn {

// A job that is not finished is abandoned. A printout to a file is made beside the file and takes its place only when
// it is complete, so that a failed or abandoned one leaves the file as it was.
class PrintJob {
 public:
  static constexpr int kDotsPerInch = 300;

  // For the default printer, or for a PDF file when one is named.
  explicit PrintJob(const QString& pdfFile = {});
  ~PrintJob();

  // The print dialog, without page ranges; false when it was cancelled.
  bool ChoosePrinter(QWidget* owner);
  QPrinter& Printer() { return printer_; }

  // Opens the first page.
  Status Begin(std::string_view documentName = "");
  Status NextPage();
  // A failure names the file and the reason, when the printout goes to a file.
  Status Finish();
  void Abandon();

  // The printable area, whose top left corner is (0, 0).
  QSize PageSize() const;
  QPainter& Painter() { return painter_; }
  // The plain font of page headers, whose lines are 50 dots apart.
  static Font PlainFont();
  // In that font: from a top left corner, or wrapped into a box.
  void DrawText(int x, int y, std::string_view text);
  void DrawText(const QRect& box, std::string_view text);

 private:
  class FilePrintout;

  const QPagedPaintDevice& Device() const;
  QPagedPaintDevice& Device();
  Error CannotWrite(const Error& reason) const;

  QPrinter printer_;
  std::unique_ptr<FilePrintout> file_;  // While a printout to a file is being made.
  QPainter painter_;
};

}  // namespace vorn

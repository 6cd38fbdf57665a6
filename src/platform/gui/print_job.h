// Printing at the 300 dots per inch that the page positions assume.
#pragma once

#include <string_view>

#include <QPainter>
#include <QPrinter>

#include "platform/dos/result.h"
#include "platform/gui/font.h"

namespace vorn {

// A job that is not finished is abandoned.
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
  Status Finish();
  void Abandon();

  // The printable area, whose top left corner is (0, 0).
  QSize PageSize() const { return {printer_.width(), printer_.height()}; }
  QPainter& Painter() { return painter_; }
  // The plain font of page headers, whose lines are 50 dots apart.
  static Font PlainFont();
  // In that font: from a top left corner, or wrapped into a box.
  void DrawText(int x, int y, std::string_view text);
  void DrawText(const QRect& box, std::string_view text);

 private:
  QPrinter printer_;
  QPainter painter_;
};

}  // namespace vorn

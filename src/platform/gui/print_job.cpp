#include "platform/gui/print_job.h"

#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintEngine>

#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr int kHeaderTextHeight = 46;
constexpr qreal kMarginInches = 0.4;

}  // namespace

PrintJob::PrintJob(const QString& pdfFile) : printer_(QPrinter::HighResolution) {
  if (!pdfFile.isEmpty()) printer_.setOutputFileName(pdfFile);
  printer_.setPageMargins({kMarginInches, kMarginInches, kMarginInches, kMarginInches}, QPageLayout::Inch);
}

PrintJob::~PrintJob() { Abandon(); }

bool PrintJob::ChoosePrinter(QWidget* owner) {
  const HourglassPause pause;
  QPrintDialog dialog(&printer_, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

Status PrintJob::Begin(std::string_view documentName) {
  printer_.setResolution(kDotsPerInch);
  printer_.setDocName(ToQt(documentName));
  if (!painter_.begin(&printer_)) return Error{"Cannot write to printer"};
  painter_.setRenderHint(QPainter::LosslessImageRendering);
  return {};
}

Status PrintJob::NextPage() { return printer_.newPage() ? Status() : Error{"Cannot write to printer"}; }

Status PrintJob::Finish() {
  const bool ended = painter_.end();
  return ended && printer_.printerState() != QPrinter::Error ? Status() : Error{"Cannot write to printer"};
}

void PrintJob::Abandon() {
  if (!painter_.isActive()) return;
  // Qt hands a job to the spooler when painting ends, aborted or not, unless it is meant for a file.
  const QString file = printer_.outputFileName();
  if (file.isEmpty()) printer_.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, QString("/dev/null"));
  printer_.abort();
  painter_.end();
  if (QFileInfo(file).isFile()) QFile::remove(file);
}

Font PrintJob::PlainFont() { return Font({.face = Face::Helv, .height = kHeaderTextHeight}); }

void PrintJob::DrawText(int x, int y, std::string_view text) {
  DrawText(QRect(x, y, PageSize().width() - x, PageSize().height() - y), text);
}

void PrintJob::DrawText(const QRect& box, std::string_view text) {
  painter_.setFont(PlainFont().Qt());
  painter_.setPen(Qt::black);
  painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQt(text));
}

}  // namespace vorn

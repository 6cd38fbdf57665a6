/*
 * Paints pages with one QPainter, either on the printer or, when it has an output file name, on a
 * PDF writer whose bytes go to a FileReplacement. Device() chooses between the two by whether
 * file_ is set, so painting, page size and new pages reach the same target. ChoosePrinter, if
 * used, comes before Begin, which reads its choices; then come drawing and NextPage, and Finish or
 * Abandon at the end.
 */
#include "platform/gui/print_job.h"

#include <optional>
#include <string>
#include <utility>

#include <QFile>
#include <QIODevice>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintEngine>

#include "platform/dos/host_file.h"
#include "platform/gui/dialog.h"
#include "platform/gui/pointer.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

constexpr int kHeaderTextHeight = 46;
constexpr qreal kMarginInches = 0.4;
constexpr size_t kWriteChunk = size_t{1} << 16;

// Hands what the PDF writer makes to the replacement of a file, and keeps the first failure, which the writer does not
// report.
class ReplacementDevice : public QIODevice {
 public:
  explicit ReplacementDevice(FileReplacement replacement) : replacement_(std::move(replacement)) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }

  bool isSequential() const override { return true; }

  // Whatever comes afterwards is dropped.
  void Discard() { discarded_ = true; }
  const std::optional<Error>& Failure() const { return failure_; }

  // Writes out what is still pending first. After a failed write the replacement is not committed,
  // so the old file stays.
  Status Commit() {
    Flush();
    if (failure_) return *failure_;
    return replacement_.Commit();
  }

 protected:
  qint64 readData(char* /*data*/, qint64 /*size*/) override { return -1; }

  // Gathers small writes into chunks of at least 64 KiB. Pending and dropped bytes count as
  // written, so that the writer carries on; only a failure returns -1.
  qint64 writeData(const char* data, qint64 size) override {
    if (failure_) return -1;
    if (!discarded_) pending_.append(data, static_cast<size_t>(size));
    if (pending_.size() >= kWriteChunk) Flush();
    return failure_ ? -1 : size;
  }

 private:
  void Flush() {
    // Pending bytes are cleared even when the write fails, and a later failure does not displace
    // the first.
    if (Status written = replacement_.Write(pending_); !written && !failure_) failure_ = written.Failure();
    pending_.clear();
  }

  FileReplacement replacement_;
  std::string pending_;
  std::optional<Error> failure_;
  bool discarded_ = false;
};

}  // namespace

// The same page, resolution and title as the chosen printer, written through a replacement of the file.
class PrintJob::FilePrintout {
 public:
  FilePrintout(FileReplacement replacement, const QPrinter& settings)
      : device_(std::move(replacement)), writer_(&device_) {
    writer_.setPageLayout(settings.pageLayout());
    writer_.setResolution(settings.resolution());
    writer_.setTitle(settings.docName());
    writer_.setCreator(settings.creator());
  }

  QPdfWriter& Writer() { return writer_; }
  const QPdfWriter& Writer() const { return writer_; }
  void Discard() { device_.Discard(); }
  const std::optional<Error>& Failure() const { return device_.Failure(); }
  Status Commit() { return device_.Commit(); }

 private:
  // Must stand before writer_, which is built on its address and has to be destroyed first.
  ReplacementDevice device_;
  QPdfWriter writer_;
};

PrintJob::PrintJob(const QString& pdfFile) : printer_(QPrinter::HighResolution) {
  if (!pdfFile.isEmpty()) printer_.setOutputFileName(pdfFile);
  printer_.setPageMargins({kMarginInches, kMarginInches, kMarginInches, kMarginInches}, QPageLayout::Inch);
}

// Does nothing after Finish, since the painter is no longer active then.
PrintJob::~PrintJob() { Abandon(); }

bool PrintJob::ChoosePrinter(QWidget* owner) {
  const HourglassPause pause;
  QPrintDialog dialog(&printer_, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  const bool chosen = dialog.exec() == QDialog::Accepted;
  GiveBackKeyboard(owner);
  return chosen;
}

Status PrintJob::Begin(std::string_view documentName) {
  // Resolution and name are set before FilePrintout is made, because its constructor copies them
  // from the printer.
  printer_.setResolution(kDotsPerInch);
  printer_.setDocName(ToQt(documentName));
  if (const QString file = printer_.outputFileName(); !file.isEmpty()) {
    Result<FileReplacement> replacement = FileReplacement::Begin(QFile::encodeName(file).toStdString());
    if (!replacement) return CannotWrite(replacement.Failure());
    file_ = std::make_unique<FilePrintout>(std::move(*replacement), printer_);
  }
  if (!painter_.begin(&Device())) {
    // Without this, Device() would go on choosing the PDF writer after a failed start.
    file_.reset();
    return Error{"Cannot write to printer"};
  }
  // Keeps Qt's PDF engine from storing images as lossy JPEG.
  painter_.setRenderHint(QPainter::LosslessImageRendering);
  return {};
}

Status PrintJob::NextPage() {
  // A printout that can no longer be written ends at once rather than after its last page.
  if (file_) {
    if (const std::optional<Error> failure = file_->Failure()) return CannotWrite(*failure);
  }
  return Device().newPage() ? Status() : Error{"Cannot write to printer"};
}

Status PrintJob::Finish() {
  // Ending the painter makes the PDF writer put out the last parts of the document, so it must
  // come before Commit.
  const bool ended = painter_.end();
  if (file_) {
    const Status committed = file_->Commit();
    file_.reset();
    return committed ? Status() : CannotWrite(committed.Failure());
  }
  return ended && printer_.printerState() != QPrinter::Error ? Status() : Error{"Cannot write to printer"};
}

void PrintJob::Abandon() {
  if (!painter_.isActive()) return;
  if (file_) {
    // The unfinished file goes with its replacement.
    file_->Discard();
    // The painter still writes to the device while it ends, so file_ may go only afterwards, and
    // Discard has to come first to drop those bytes.
    painter_.end();
    file_.reset();
    return;
  }
  // Qt hands a job to the spooler when painting ends, aborted or not.
  printer_.printEngine()->setProperty(QPrintEngine::PPK_OutputFileName, QString("/dev/null"));
  printer_.abort();
  painter_.end();
}

// Counts dots at 300 to the inch only after Begin has set the resolution. A page 8.5 inches wide
// with margins of 0.4 on both sides then has about 7.7 * 300 = 2310.
QSize PrintJob::PageSize() const { return {Device().width(), Device().height()}; }

const QPagedPaintDevice& PrintJob::Device() const {
  if (file_) return file_->Writer();
  return printer_;
}

QPagedPaintDevice& PrintJob::Device() {
  if (file_) return file_->Writer();
  return printer_;
}

// Puts a general line above the reason and passes the reason's code on unchanged.
Error PrintJob::CannotWrite(const Error& reason) const {
  const QString file = printer_.outputFileName();
  if (file.isEmpty()) return Error{"Cannot write to printer\n" + reason.message, reason.code};
  return Error{"Cannot write to printer\n" + FromQt(file) + ": " + reason.message, reason.code};
}

Font PrintJob::PlainFont() { return Font({.face = Face::Helv, .height = kHeaderTextHeight}); }

void PrintJob::DrawText(int x, int y, std::string_view text) {
  // The box reaches to the right and bottom edges of the page, so a long text wraps there.
  DrawText(QRect(x, y, PageSize().width() - x, PageSize().height() - y), text);
}

void PrintJob::DrawText(const QRect& box, std::string_view text) {
  painter_.setFont(PlainFont().Qt());
  painter_.setPen(Qt::black);
  painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, ToQt(text));
}

}  // namespace vorn

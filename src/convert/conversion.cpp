/*
 * Carries a converter from its arguments to its exit status: Run checks the names, opens the
 * input, calls the converter's main and commits the output. Refuse and Fail throw a Stop from any
 * depth, which Run catches and End reports. The old output is replaced only in CloseOutput, so a
 * Stop before that drops just the uncommitted replacement.
 */
#include "convert/conversion.h"

#include <csignal>

#include "lib/picture/packed_dib.h"
#include "platform/dos/interrupted_files.h"

namespace vorn::convert {
namespace {

constexpr size_t kFileNames = 2;

// Equal text also catches a name that does not exist yet; equivalent catches links and other
// spellings. With the error code, a missing output counts as a different file instead of throwing.
bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code missing;
  return a == b || std::filesystem::equivalent(a, b, missing);
}

}  // namespace

int Conversion::Run(const ConverterTexts& texts, Main main, std::span<char* const> commandLine) {
  // A reader that has seen enough of the progress must not end the run, and a limit on file sizes is a failed write.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  // A signal that ends the run midway leaves the old output as it was and no half-written temporary file beside it.
  RemoveTemporaryFilesWhenInterrupted();

  // Skips the program name; an empty command line has none, and stepping over it would pass the
  // end.
  Conversion run(texts, {commandLine.begin() + (commandLine.empty() ? 0 : 1), commandLine.end()});
  try {
    run.OpenInput();
    main(run);
    // Stands inside the try so that a failed commit also ends as a Stop with its own status.
    run.CloseOutput();
    return 0;
  } catch (const Stop& stop) {
    run.End(stop);
    return stop.status;
  }
}

void Conversion::OpenInput() {
  // Comes first because both names are read by index from here on. The options come all or not at
  // all: with optionArguments at 2, two or four arguments pass and three do not.
  if (arguments_.size() != kFileNames && arguments_.size() != kFileNames + texts_.optionArguments) Refuse(texts_.usage);
  if (IsSameFile(InputName(), OutputName())) Refuse(texts_.sameFile);
  Result<InputFile> input = InputFile::Open(InputName());
  if (!input) Refuse(texts_.noInput, InputName());
  input_.emplace(*std::move(input));
}

std::string Conversion::Read(uint64_t offset, size_t count) const { return RequireRead(input_->Read(offset, count)); }

std::string Conversion::ReadAll() const { return RequireRead(input_->ReadAll()); }

std::string Conversion::RequireRead(Result<std::string> bytes) const {
  if (!bytes) Fail(bytes.Failure().message);
  return *std::move(bytes);
}

void Conversion::OpenOutput() {
  Result<FileReplacement> file = FileReplacement::Begin(OutputName());
  if (!file) Refuse(texts_.noOutput, OutputName());
  output_.emplace(*std::move(file));
}

// Needs OpenOutput first, as there is no output object before it.
void Conversion::Write(std::string_view bytes) { RequireWritten(output_->Write(bytes)); }

void Conversion::RewriteStart(std::string_view bytes) { RequireWritten(output_->RewriteStart(bytes)); }

void Conversion::CloseOutput() {
  if (!output_) return;
  const Status committed = output_->Commit();
  // Reset before the check, which may throw. A second call then finds no output and returns, so a
  // converter may close early and Run may still call this.
  output_.reset();
  RequireWritten(committed);
}

void Conversion::RequireWritten(const Status& status) const {
  if (status) return;
  // Ends the unfinished progress line, so that the message starts on its own.
  Print("\n");
  // Names the output file, whereas Fail would blame the input.
  Refuse(texts_.failure, OutputName(), "cannot be written: " + status.Failure().message);
}

void Conversion::PrintFiles(int lines, std::string_view moreOnInput) const {
  Print("Input file: %s     Lines: %d%s\n", InputName(), lines, moreOnInput);
  Print("Output file: %s\nProcessing line:     ", OutputName());
}

void Conversion::ShowProgress(int line) const {
  Print("\b\b\b\b%4d", line);
  console_.Flush();
}

void Conversion::FailEarlyEnd(int linesRead, int lines) const {
  Print("\n");
  Fail(Format("the file ends after %d of its %d lines", linesRead, lines));
}

void Conversion::RequirePictureSize(Size size) const {
  if (IsPictureSize(size)) return;
  Fail(Format("%d pixels per line and %d lines are out of range (1 to %d)", size.width, size.height, kLongestSide));
}

void Conversion::End(const Stop& stop) {
  // A good old output is worth more than a part of a new one.
  output_.reset();

  if (stop.stream == Stream::Error) {
    console_.PrintError(stop.message);
  } else {
    console_.Print(stop.message);
  }
  if (stop.waitsForKey) console_.WaitForKey();
}

}  // namespace vorn::convert

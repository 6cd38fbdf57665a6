// What the converters share: the command line, the two files, the progress display and the way a failure ends a run.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/output_file.h"
#include "lib/format.h"
#include "lib/geometry.h"
#include "platform/dos/console.h"

namespace vorn::convert {

enum class Stream { Output, Error };

// A reason to end a run, with the exit status. The text may have a conversion for a file name or a number.
struct Refusal {
  std::string_view text;
  int status = 1;
  Stream stream = Stream::Error;
  bool waitsForKey = false;
};

constexpr Refusal kSameFile{"input and output files MUST be different\n", 2};
constexpr std::string_view kNotAnImageFile = "%s is not a legitimate image file\n";
// For the failures that have no text of their own: a file's name and the reason.
constexpr std::string_view kFailureText = "%s: %s\n";
constexpr int kFailureStatus = 8;

// How one converter answers the failures that all of them can meet.
struct ConverterTexts {
  Refusal usage;
  Refusal sameFile = kSameFile;
  Refusal noInput;
  Refusal noOutput;
  // For input that is foreign, out of range or cut, and for reading or writing that fails.
  Refusal failure{kFailureText, kFailureStatus};
  // How many further arguments may follow the two names, if any do.
  size_t optionArguments = 0;
};

// One run. Whatever cannot go on ends it at once, through Refuse or Fail, and leaves the output file as it was, or no
// file where there was none.
class Conversion {
 public:
  using Main = void (*)(Conversion&);
  // Checks the arguments, opens the input and calls `main`. Returns the exit status.
  static int Run(const ConverterTexts& texts, Main main, std::span<char* const> commandLine);

  const std::string& InputName() const { return arguments_[0]; }
  const std::string& OutputName() const { return arguments_[1]; }
  std::span<const std::string> Options() const { return std::span(arguments_).subspan(2); }

  uint64_t InputSize() const { return input_->Size(); }
  // Fewer bytes at the file's end.
  std::string Read(uint64_t offset, size_t count) const;
  std::string ReadAll() const;

  void OpenOutput();
  uint64_t OutputSize() const { return output_->Size(); }
  void Write(std::string_view bytes);
  void RewriteStart(std::string_view bytes);
  // Happens by itself when `main` returns.
  void CloseOutput();

  const Console& Screen() const { return console_; }
  template <typename... Arguments>
  void Print(std::string_view format, const Arguments&... arguments) const {
    console_.Print(Format(format, arguments...));
  }
  void PrintBanner(std::string_view conversion) const { Print("VORN Image Converter\n%s\n", conversion); }
  // The lines that lead up to the progress number.
  void PrintFiles(int lines, std::string_view moreOnInput = "") const;
  void ShowProgress(int line) const;

  template <typename... Arguments>
  [[noreturn]] void Refuse(const Refusal& refusal, const Arguments&... arguments) const {
    throw Stop{Format(refusal.text, arguments...), refusal.status, refusal.stream, refusal.waitsForKey};
  }
  // Something is wrong with the input.
  [[noreturn]] void Fail(std::string_view reason) const { Refuse(texts_.failure, InputName(), reason); }
  [[noreturn]] void FailEarlyEnd(int linesRead, int lines) const;
  void RequirePictureSize(Size size) const;

 private:
  struct Stop {
    std::string message;
    int status;
    Stream stream;
    bool waitsForKey;
  };

  Conversion(const ConverterTexts& texts, std::vector<std::string> arguments)
      : texts_(texts), arguments_(std::move(arguments)) {}

  void OpenInput();
  std::string RequireRead(Result<std::string> bytes) const;
  void RequireWritten(const Status& status) const;
  void End(const Stop& stop);

  const ConverterTexts& texts_;
  std::vector<std::string> arguments_;
  Console console_;
  std::optional<InputFile> input_;
  std::optional<OutputFile> output_;
};

}  // namespace vorn::convert

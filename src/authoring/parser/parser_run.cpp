#include "authoring/parser/parser_run.h"

#include "lib/text.h"
#include "platform/dos/dos_path.h"

namespace vorn::authoring {
namespace {

// No name may be empty or hold a quotation mark: the words behind it would slip into its place on the command line.
std::string NameIn(std::string_view typed, const std::string& fallback = "") {
  const std::string name(Trim(ReplaceAll(typed, "\"", "")));
  return name.empty() ? fallback : name;
}

ParserSettings WithCleanNames(const Host& host, ParserSettings settings) {
  settings.document = NameIn(settings.document);
  settings.dtd = NameIn(settings.dtd);
  if (settings.errorFile) settings.errorFile = NameIn(*settings.errorFile, DefaultErrorFile(host));
  if (settings.capacityFile) settings.capacityFile = NameIn(*settings.capacityFile, DefaultCapacityFile(host));
  return settings;
}

bool OverwritesInput(Host& host, const std::optional<std::string>& output, const ParserSettings& settings) {
  const std::optional<FileInfo> file = output ? host.Files().Info(*output) : std::nullopt;
  if (!file || (file != host.Files().Info(settings.document) && file != host.Files().Info(settings.dtd))) return false;
  host.Boxes().Tell(Format("%ls is a file to be parsed.\nChoose another file for the output.", *output), "ERROR");
  return true;
}

std::string PifPath(const Host& host, std::string_view name) {
  return QuoteArgument(Format("%s\\sgmls\\%s.pif", host.ApplDir(), name));
}

std::string ParserCommandLine(const Host& host, const ParserSettings& settings) {
  std::string line = PifPath(host, settings.errorFile || settings.capacityFile ? "parsopts" : "parsplan");
  if (!settings.optionLetters.empty()) line += " -" + settings.optionLetters;
  if (settings.errorFile) line += " -f " + QuoteArgument(*settings.errorFile);
  if (settings.capacityFile) line += " -c " + QuoteArgument(*settings.capacityFile);
  if (!settings.dtd.empty()) line += " " + QuoteArgument(settings.dtd);
  return line + " " + QuoteArgument(settings.document);
}

}  // namespace

std::string DefaultErrorFile(const Host& host) { return Format("%s\\sgmls.out", host.ApplDir()); }

std::string DefaultCapacityFile(const Host& host) { return Format("%s\\sgmls.cap", host.ApplDir()); }

bool RunParser(Host& host, const ParserSettings& settings) {
  const ParserSettings run = WithCleanNames(host, settings);
  if (run.document.empty()) {
    host.Boxes().Tell("No KDX specified", "ERROR");
    return false;
  }
  if (OverwritesInput(host, run.errorFile, run) || OverwritesInput(host, run.capacityFile, run)) return true;
  if (const StartResult result = host.Starter().Start(ParserCommandLine(host, run)); result != StartResult::Started) {
    host.Boxes().Tell(Format("WinExec failed; error code = %d; check to see if sgmls.exe is in \\vorn\\sgmls directory",
                             static_cast<int>(result)),
                      "WinExec Problem", Icon::Stop);
  }
  return true;
}

void ListLabels(Host& host, const ParserSettings& settings) {
  const ParserSettings run = WithCleanNames(host, settings);
  if (!run.errorFile || run.document.empty() || OverwritesInput(host, run.errorFile, run)) return;
  // In full, because a file that does not exist yet is not known for a path otherwise.
  const std::string list = HasDrive(*run.errorFile) ? *run.errorFile : host.Files().FullPath(*run.errorFile);
  host.Starter().Start(
      Format("%s %ls %ls", PifPath(host, "parsfram"), QuoteArgument(run.document), QuoteArgument(list)));
}

void EditFile(Host& host, std::string_view name) {
  const Result<std::string> editor = SystemEditor();
  if (!editor) return host.Boxes().Tell(editor.Failure().message, "Warning", Icon::Stop);
  host.Starter().Start(Format("%ls %ls", *editor, QuoteArgument(NameIn(name))));
}

}  // namespace vorn::authoring

#include "reader/document/audit_file.h"

#include <algorithm>

namespace vorn::reader {
namespace {

void WriteAuditFile(Host& host, std::string_view documentPath, const ErrorPlace& place) {
  const std::string_view text = place.text;
  const auto line = std::ranges::count(text.substr(0, place.position + 1), '\n');
  const size_t lineEnd = text.find('\n', place.position);

  std::string content = Format("File: %ls\r\nError message:\r\n%ls\r\nLook around line: %ld\r\n\r\n", documentPath,
                               host.MessageBuffer(), line);
  content += lineEnd == std::string_view::npos ? text : text.substr(0, lineEnd + 1);

  const std::string path = host.InstallPath("audit.txt");
  // It holds a part of the document, so it is no more readable than the document.
  const FileRules rules(Links::Refuse, Access::Kept, host.Files().Permissions(documentPath));
  host.Boxes().Tell(host.Files().Replace(path, content, std::nullopt, rules)
                        ? Format("Look around line: %ld in file \"%ls\"", line, documentPath)
                        : Format("Could not create %ls", path),
                    "TERMINATING");
}

}  // namespace

// The program ends after these boxes, so the line of the error is not held for the end of a paint: it is told before
// the question whether to edit the file.
void ReportFatalError(Host& host, std::string_view documentPath, const ErrorPlace& place, bool authoringBuild) {
  Prompter& boxes = host.Boxes();
  if (boxes.Confirm(Format("Do you wish to have the audit file %ls\\audit.txt generated?", host.ApplDir()),
                    "Unrecoverable Error!")) {
    WriteAuditFile(host, documentPath, place);
    boxes.ShowWaiting();
  }
  if (authoringBuild && boxes.Confirm(Format("Would you like to edit the file: %ls", documentPath), " ")) {
    host.LaunchProgram(Format("write.exe %ls", QuoteArgument(documentPath)));
  }
}

}  // namespace vorn::reader

/*
 * Finds and reads the list of documents that a file's tag names. The path comes from the tag's
 * DOMAIN attribute, has a leading variable replaced from win.ini, and falls back to the
 * installation's own list. The lines are returned unexpanded, so whoever reads a document from
 * them has to expand each line.
 */
#include "reader/search/domain_list.h"

#include "lib/text.h"
#include "reader/document/document.h"

namespace vorn::reader {
namespace {

constexpr std::string_view kVariableStart = "$(";
constexpr size_t kLongestVariableName = 23;
constexpr size_t kLongestVariableValue = 21;

}  // namespace

bool ExpandDomainVariable(Host& host, std::string& path) {
  // The minimum keeps substr from throwing on a path shorter than the two opening characters.
  std::string_view rest = std::string_view(path).substr(std::min(path.size(), kVariableStart.size()));
  const std::string name = CopyStringN(TakeUntil(rest, ')'), kLongestVariableName);
  const std::string value = host.Files().WinIni().Get("VORN", name);
  if (value.empty()) {
    host.Boxes().Tell(Format("Shell variable, %ls, not defined", name), "");
    return false;
  }
  if (value.size() > kLongestVariableValue) {
    host.ShowCodedMessage("P0021", name);
    return false;
  }
  // `rest` still points into `path`, so the new string is built in full before it replaces the old
  // one.
  path = Format("%ls%ls", value, rest);
  return true;
}

std::string GetDomainListPath(Host& host, const TagRecord& fileTag) {
  std::string path(fileTag.GetAttributeValue("DOMAIN").value_or(""));
  if (path.starts_with(kVariableStart) && !ExpandDomainVariable(host, path)) {
    host.Boxes().Tell("Domain variable not defined", "");
    path.clear();
  }
  // A missing attribute, an empty one and a variable that failed all end here.
  return path.empty() ? host.InstallPath("domain.lst") : path;
}

std::optional<std::vector<std::string>> OpenDomainList(Host& host, const TagRecord& fileTag) {
  const std::string path = GetDomainListPath(host, fileTag);
  const Result<std::string> content = host.Files().Read(path);
  if (!content) {
    host.ShowCodedMessage("P0009", path);
    return std::nullopt;
  }
  std::vector<std::string> lines;
  // An empty list is a valid result and differs from nullopt, which means that the read failed.
  std::string_view rest = *content;
  while (std::optional<std::string> line = ReadTextLine(rest, kLongestDocumentPath + 1)) lines.push_back(*line);
  return lines;
}

}  // namespace vorn::reader

#include "reader/search/domain_search.h"

#include <tuple>

#include "lib/paths.h"
#include "reader/search/domain_list.h"

namespace vorn::reader {

DomainSearch::DomainSearch(const Host& host, SearchSettings settings, std::vector<std::string> lines)
    : files_(host.Files()),
      host_(files_, host.Boxes(), *this, host.ApplDir()),
      settings_(std::move(settings)),
      lines_(std::move(lines)) {
  host_.SetHooks(this);
}

std::vector<SearchHit> DomainSearch::SearchNextDocument(const std::function<void(std::string_view)>& begins,
                                                        const SearchProgress& progress) {
  std::string line = lines_.at(next_++);
  if (line.starts_with('$')) ExpandDomainVariable(host_, line);
  if (begins) begins(line);
  const std::shared_ptr<const Document> document = Read(line);
  if (!document) {
    host_.Boxes().Tell(Format("File <%s> not searched.", NormalizePath(line)), "Search Notice", Icon::Exclamation);
    return {};
  }
  // A relative line starts from the directory of the document before it.
  std::ignore = files_.EnterDirectory(FolderOf(document->path));
  return SearchDocumentFrames(*document, settings_, progress);
}

std::shared_ptr<const Document> DomainSearch::Read(std::string_view path) {
  try {
    return ReadDocument(host_, path).document;
  } catch (const Unreadable&) {
    return nullptr;
  }
}

}  // namespace vorn::reader

/*
 * Takes one line of the list per call, reads the document it names and searches its frames.
 * Reading goes through the private file system, whose directory moves along with the documents.
 */
#include "reader/search/domain_search.h"

#include <tuple>

#include "lib/guest_host.h"
#include "lib/paths.h"
#include "reader/search/domain_list.h"

namespace vorn::reader {

DomainSearch::DomainSearch(Host& host, SearchSettings settings, std::vector<std::string> lines)
    : host_(host), files_(host.Files()), settings_(std::move(settings)), lines_(std::move(lines)) {}

std::vector<SearchHit> DomainSearch::SearchNextDocument(const std::function<void(std::string_view)>& begins,
                                                        const SearchProgress& progress) {
  // Moves on before anything can fail, so an unreadable document is not tried again. The caller
  // checks AtEnd() first, as at() throws behind the last line.
  std::string line = lines_.at(next_++);
  if (line.starts_with('$')) ExpandDomainVariable(host_, line);
  if (begins) begins(line);
  const std::shared_ptr<const Document> document =
      GuestHost(host_, files_).Try([&](Host& guest) { return ReadDocument(guest, line).document; });
  if (!document) {
    host_.Boxes().Tell(Format("File <%s> not searched.", line), "Search Notice", Icon::Exclamation);
    return {};
  }
  // A relative line starts from the directory of the document before it.
  std::ignore = files_.EnterDirectory(FolderOf(document->path));
  return SearchDocumentFrames(*document, settings_, progress);
}

}  // namespace vorn::reader

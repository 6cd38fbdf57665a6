/*
 * Connects the search with the view: it runs the search over a frame, a file or a domain, stores
 * the result, and leads from a hit back to its frame. Prepare() comes before a new search, to
 * clear old marks and correct the scope. Marks are set for the primary key alone.
 */
#include "reader/search/searcher.h"

#include "platform/dos/ascii.h"
#include "reader/search/domain_list.h"
#include "reader/search/search_key.h"

namespace vorn::reader {

Searcher::Searcher(Host& host, Viewing& viewing, Navigator& navigator)
    : host_(host), viewing_(viewing), navigator_(navigator), result_(host) {}

Searcher::~Searcher() {
  // With no document loaded, the file is left alone.
  if (viewing_.DocumentLoaded()) result_.Remove();
}

void Searcher::Prepare() {
  viewing_.SetSearchHits({});
  if (settings_.scope == SearchScope::Domain && !HasDomain()) settings_.scope = SearchScope::File;
}

bool Searcher::HasDomain() const { return viewing_.CurrentDocument()->fileTag.GetAttributeValue("DOMAIN").has_value(); }

bool Searcher::SearchFrame() {
  // The secondary key and the combination play no part in a search of the single frame.
  if (!MarkFrameHits()) {
    result_.Store({});
    return false;
  }
  SearchHit hit = SearchHit::OfFrame(*viewing_.CurrentDocument(), viewing_.CurrentFrame().number);
  // The frame is already on view, so its hit counts as visited from the start.
  hit.visited = true;
  result_.Store({hit});
  return true;
}

void Searcher::SearchFile(const SearchProgress& progress) {
  result_.Store(SearchDocumentFrames(*viewing_.CurrentDocument(), settings_, progress));
}

std::unique_ptr<DomainSearch> Searcher::BeginDomainSearch() {
  // Emptied before the list is opened, so that a failure does not leave the previous search's hits
  // behind.
  result_.Store({});
  std::optional<std::vector<std::string>> lines = OpenDomainList(host_, viewing_.CurrentDocument()->fileTag);
  return lines ? std::make_unique<DomainSearch>(host_, settings_, std::move(*lines)) : nullptr;
}

bool Searcher::GoToHit(size_t index) {
  lastEntry_ = index;
  const SearchHit hit = result_.Hits().at(index);
  if (navigator_.GoToPlace(hit.documentPath, hit.frameNumber) != Outcome::Done) return false;
  result_.MarkVisited(index);
  // The outcome is ignored: a hit of an Or or Xor search may hold just the secondary key, and then
  // there is nothing to mark.
  MarkFrameHits();
  return true;
}

bool Searcher::MarkFrameHits() {
  std::string_view rest = viewing_.CurrentFrameText();
  // Asking for one more than can be marked reveals an overflow: 128 offsets pass silently, while a
  // 129th is dropped and reported.
  std::vector<size_t> offsets =
      SearchKey(settings_.primaryKey, settings_.rules).FindIn(TakeUntil(rest, '\0'), kMostMarkedHits + 1);
  if (offsets.empty()) return false;

  // The marks belong on the frame, not on a text that another program has put in its place.
  if (viewing_.IsForeignText(*viewing_.Shown().text)) viewing_.ShowFrame(viewing_.CurrentFrame().number);
  if (offsets.size() > kMostMarkedHits) {
    offsets.pop_back();
    host_.Boxes().Tell("There are too many search hits on this frame.\r\nSome hits are not marked.",
                       "Search Hit Overflow");
  }
  viewing_.SetSearchHits(std::move(offsets));
  return true;
}

}  // namespace vorn::reader

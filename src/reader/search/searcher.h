// The search as it lives on between two openings of its dialog: the settings, the result and the way to a hit.
#pragma once

#include <memory>

#include "reader/document/navigator.h"
#include "reader/search/domain_search.h"
#include "reader/search/search_hit_file.h"

namespace vorn::reader {

constexpr size_t kMostMarkedHits = 128;

// Everything but the constructor and the destructor needs an open document.
class Searcher {
 public:
  Searcher(Host& host, Viewing& viewing, Navigator& navigator);
  Searcher(const Searcher&) = delete;
  // Removes the hit file.
  ~Searcher();

  // Takes the marks away and fits the scope to the open document.
  void Prepare();
  bool HasDomain() const;
  SearchSettings& Settings() { return settings_; }
  SearchHitFile& Result() { return result_; }
  // The hit last gone to.
  size_t LastEntry() const { return lastEntry_; }

  // True when the primary key was found, and is now marked.
  bool SearchFrame();
  void SearchFile(const SearchProgress& progress = {});
  // Null when the list cannot be read. The caller stores what it gathers in the result.
  std::unique_ptr<DomainSearch> BeginDomainSearch();

  // Shows the hit's frame with the primary key marked. A failure has been reported and changes nothing.
  bool GoToHit(size_t index);

 private:
  bool MarkFrameHits();

  Host& host_;
  Viewing& viewing_;
  Navigator& navigator_;
  SearchSettings settings_;
  SearchHitFile result_;
  size_t lastEntry_ = 0;
};

}  // namespace vorn::reader

// The result of the last search, and TEMP.SRH, the file that stores it.
#pragma once

#include <string>
#include <vector>

#include "lib/host.h"
#include "reader/search/search_hit.h"

namespace vorn::reader {

// All running instances share the file, and each that ends removes it. So an instance goes by the file only until it
// has a result of its own.
class SearchHitFile {
 public:
  explicit SearchHitFile(Host& host);

  // Brings Hits() up to date; false when there is no result to list.
  bool OpenSearchHitFile();
  const std::vector<SearchHit>& Hits() const { return hits_; }

  void Store(std::vector<SearchHit> hits);
  void MarkVisited(size_t index);
  void Remove() const;

 private:
  void Write();

  Host& host_;
  std::string path_;
  std::vector<SearchHit> hits_;
  bool ownResult_ = false;
  bool failureReported_ = false;
};

}  // namespace vorn::reader

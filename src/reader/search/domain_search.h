// A search through the documents of a domain list, one at a time so that it can be stopped between two.
#pragma once

#include <string>
#include <vector>

#include "reader/search/document_search.h"

namespace vorn::reader {

// The reader's current directory stays where it is.
class DomainSearch {
 public:
  DomainSearch(Host& host, SearchSettings settings, std::vector<std::string> lines);

  bool AtEnd() const { return next_ == lines_.size(); }
  // `begins` hears the document's name before it is read. One that cannot be searched is reported and has no hits.
  std::vector<SearchHit> SearchNextDocument(const std::function<void(std::string_view name)>& begins,
                                            const SearchProgress& progress);

 private:
  Host& host_;
  FileSystem files_;  // A copy, with current directories of its own.
  SearchSettings settings_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace vorn::reader

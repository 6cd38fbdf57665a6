// A search through the documents of a domain list, one at a time so that it can be stopped between two.
#pragma once

#include <string>
#include <vector>

#include "reader/search/document_search.h"

namespace vorn::reader {

// It reads through a host of its own. So the reader's current directory stays where it is, and markup that would end
// the program only ends the reading of that document.
class DomainSearch : private HostHooks, private ProgramStarter {
 public:
  DomainSearch(const Host& host, SearchSettings settings, std::vector<std::string> lines);

  bool AtEnd() const { return next_ == lines_.size(); }
  // `begins` hears the document's name before it is read. One that cannot be searched is reported and has no hits.
  std::vector<SearchHit> SearchNextDocument(const std::function<void(std::string_view name)>& begins,
                                            const SearchProgress& progress);

 private:
  struct Unreadable {};

  std::shared_ptr<const Document> Read(std::string_view path);

  void FatalError(const ErrorPlace& /*place*/) override { throw Unreadable{}; }
  Outcome GoToReference(std::string_view /*reference*/, History /*history*/) override { return Outcome::Failed; }
  StartResult Start(std::string_view /*commandLine*/) override { return StartResult::FileNotFound; }

  FileSystem files_;
  Host host_;
  SearchSettings settings_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace vorn::reader

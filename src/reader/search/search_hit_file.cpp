#include "reader/search/search_hit_file.h"

#include <tuple>

#include "lib/paths.h"

namespace vorn::reader {

SearchHitFile::SearchHitFile(Host& host) : host_(host), path_(JoinPath(host.ApplDir(), "TEMP.SRH")) {}

bool SearchHitFile::OpenSearchHitFile() {
  if (ownResult_) return true;
  hits_.clear();
  const Result<std::string> bytes = host_.Files().Read(path_, Links::Refuse);
  if (!bytes) return false;
  for (ByteReader in(*bytes); in.Remaining() >= SearchHit::kSize;) hits_.push_back(SearchHit::Read(in));
  return true;
}

void SearchHitFile::Store(std::vector<SearchHit> hits) {
  hits_ = std::move(hits);
  Write();
}

void SearchHitFile::MarkVisited(size_t index) {
  hits_.at(index).visited = true;
  Write();
}

// The search works without the file, so an installation that is read-only hears of it only once.
void SearchHitFile::Write() {
  ownResult_ = true;
  ByteWriter out;
  for (const SearchHit& hit : hits_) hit.Write(out);
  // The user's alone: it tells what they searched for.
  const Status written = host_.Files().Replace(path_, out.Data(), std::nullopt, kPrivateFile);
  if (!written && !std::exchange(failureReported_, true)) {
    host_.ShowCodedMessage("P0020", path_, written.Failure().message);
  }
}

// A file that stays behind is replaced by the next search.
void SearchHitFile::Remove() const { std::ignore = host_.Files().Remove(path_); }

}  // namespace vorn::reader

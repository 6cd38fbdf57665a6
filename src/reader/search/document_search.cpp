/*
 * Tests the frames of a document against one or two keys, in index order, and turns those that
 * qualify into hits.
 */
#include "reader/search/document_search.h"

#include "reader/search/search_key.h"

namespace vorn::reader {
namespace {

constexpr int kFramesPerReport = 10;

bool Qualifies(std::string_view frame, const SearchKey& primary, const SearchKey& secondary, SearchOperator how) {
  switch (how) {
    case SearchOperator::And: return primary.OccursIn(frame) && secondary.OccursIn(frame);
    case SearchOperator::Or: return primary.OccursIn(frame) || secondary.OccursIn(frame);
    case SearchOperator::Xor: return primary.OccursIn(frame) != secondary.OccursIn(frame);
    case SearchOperator::Nor: return primary.OccursIn(frame) && !secondary.OccursIn(frame);
  }
  return false;
}

}  // namespace

std::vector<SearchHit> SearchDocumentFrames(const Document& document, const SearchSettings& settings,
                                            const SearchProgress& progress) {
  const SearchKey primary(settings.primaryKey, settings.rules);
  const SearchKey secondary(settings.secondaryKey, settings.rules);
  const std::string_view text = document.text;
  std::vector<SearchHit> hits;
  int searched = 0;
  for (const FrameIndexRecord& record : document.frames.Records()) {
    // The count excludes the frame about to be searched, so 25 frames give reports of 0, 10 and
    // 20, and none at the end.
    if (progress && searched % kFramesPerReport == 0) progress(document.path, searched);
    ++searched;
    // Both positions count from the start of the text, so the end is cut first: offset 100 and end
    // 250 leave 150 characters.
    const std::string_view frame = text.substr(0, document.frames.FrameEnd(record.number, text)).substr(record.offset);
    // An empty key occurs nowhere, so And would reject every frame; without a secondary key the
    // combination is not consulted.
    const bool found = settings.secondaryKey.empty() ? primary.OccursIn(frame)
                                                     : Qualifies(frame, primary, secondary, settings.combination);
    if (found) hits.push_back(SearchHit::OfFrame(document, record.number));
  }
  return hits;
}

}  // namespace vorn::reader

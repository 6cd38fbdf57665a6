// Finds the frames of one document that hold the keys.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "reader/search/search_hit.h"
#include "reader/search/search_settings.h"

namespace vorn::reader {

// Told of every tenth frame, with the number of those searched before it.
using SearchProgress = std::function<void(std::string_view documentPath, int frames)>;

// In the order of the frames' labels.
std::vector<SearchHit> SearchDocumentFrames(const Document& document, const SearchSettings& settings,
                                            const SearchProgress& progress = {});

}  // namespace vorn::reader

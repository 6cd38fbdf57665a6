// Everything that moves the reader: links, the next and previous frame, help and index, and the way back.
#pragma once

#include <string_view>

#include "reader/document/frame_reference.h"
#include "reader/document/history_ring.h"
#include "reader/document/viewing.h"

namespace vorn::reader {

class Navigator {
 public:
  Navigator(Host& host, Viewing& viewing) : host_(host), viewing_(viewing) {}

  // A reference that fails is reported and leaves the reader and the history where they were.
  Outcome GoToReference(std::string_view text, History history);
  // The same for a reference in its parts, whose path may hold any character. It makes no history entry.
  Outcome ShowReference(const FrameReference& reference);

  void ShowFirstFrame();
  void ShowLastFrame();
  void ShowNextFrame();
  void ShowPreviousFrame();
  void ShowFrameHelp();
  void ShowFrameIndex();

  // Shows a place, opening its document when that is another. It makes no history entry.
  Outcome ShowPlace(const std::string& documentPath, int frameNumber, int scrollPosition);
  // The same, with an entry for the place that is left.
  Outcome GoToPlace(const std::string& documentPath, int frameNumber, int scrollPosition = 0);

  HistoryRing& Ring() { return ring_; }
  void ClearHistory() { ring_ = HistoryRing(); }
  // Returns to the entry that many steps back; it and all newer ones leave the ring unless the user cancels.
  Outcome GoBackSteps(int steps);
  Outcome GoBack() { return GoBackSteps(1); }

  // Runs a move and, when it succeeds, makes an entry for the place that was left.
  Outcome WithHistory(const std::function<Outcome()>& move);

 private:
  Outcome FollowReference(std::string_view text);
  void ShowNeighbour(std::string_view attribute, int step, std::string_view noneText, std::string_view edgeText);
  HistoryEntry CurrentPlace() const;

  Host& host_;
  Viewing& viewing_;
  HistoryRing ring_;
};

}  // namespace vorn::reader

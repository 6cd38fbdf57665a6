// The hot spots of the frame on the screen, as the last paint found them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lib/host.h"
#include "lib/markup/markup_scanner.h"
#include "lib/picture/picture_hot_spot.h"

namespace vorn::reader {

// Points are in the text window; positions are in `text`.
struct HotSpotRecord {
  Point caret;
  std::optional<PictureHotSpot> picture;

  std::shared_ptr<const std::string> text;
  size_t textPosition = 0;      // Behind the HOTSPOT start tag.
  std::vector<size_t> actions;  // Behind each ACTION start tag.
  char markupStartChar = kDefaultMarkupStartChar;
  std::vector<Rect> wordRectangles;

  bool Contains(Point point) const;
  // Up to the next markup; at most 64 characters.
  std::string HotSpotTextLink() const;
};

class HotSpotList {
 public:
  static constexpr size_t kMostHotSpots = 95;
  static constexpr size_t kMostActions = 7;

  explicit HotSpotList(Host& host) : host_(host) {}

  const std::vector<HotSpotRecord>& Records() const { return records_; }
  std::optional<size_t> HitTestHotSpots(Point point) const;

  // The hot spot that Tab has reached; the list must not be empty.
  size_t HotSpotCaret() const { return caret_; }
  void NextHotSpotCaret() { caret_ = (caret_ + 1) % records_.size(); }

  void ClearHotSpots();
  // The scanner stands behind the start tag of the HOTSPOT or the ACTION.
  void OpenHotSpot(Point caret, std::shared_ptr<const std::string> text, const MarkupScanner& scanner);
  void RecordAction(const MarkupScanner& scanner);
  // A hot spot that lies wholly above the window is dropped. `y` is the baseline at its end.
  void CloseHotSpot(int y);
  std::optional<size_t> OpenIndex() const { return open_; }
  void AddWordRectangle(size_t hotSpot, const Rect& word);
  void ImportPictureHotSpots(const std::vector<PictureHotSpot>& hotSpots, Point shift);

 private:
  Host& host_;
  std::vector<HotSpotRecord> records_;
  std::optional<size_t> open_;
  size_t caret_ = 0;
};

}  // namespace vorn::reader

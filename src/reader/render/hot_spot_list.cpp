/*
 * Keeps the records of the hot spots in a frame, in the order in which the paint adds them. A text
 * hot spot is opened, gains actions and word rectangles, and is closed, with at most one open at a
 * time. Picture hot spots are added complete. Records are addressed by index, so clearing the list
 * or dropping a record makes earlier indexes void.
 */
#include "reader/render/hot_spot_list.h"

#include <algorithm>

#include "reader/render/report_places.h"

namespace vorn::reader {

bool HotSpotRecord::Contains(Point point) const {
  if (picture) return picture->Contains(point);
  // A hot spot that runs over several lines is hit on its words, not in the space between them.
  return std::ranges::any_of(wordRectangles, [&](const Rect& word) { return word.Touches(point); });
}

std::string HotSpotRecord::HotSpotTextLink() const {
  constexpr size_t kLongestLink = 64;
  const std::string link = text->substr(textPosition, kLongestLink);
  // Where neither character occurs, both searches give npos and the whole piece of up to 64
  // characters is kept. With '<' as the start character, "PN 12</HOTSPOT>" gives "PN 12".
  return link.substr(0, std::min(link.find(markupStartChar), link.find('\0')));
}

std::optional<size_t> HotSpotList::HitTestHotSpots(Point point) const {
  // Where hot spots overlap, the earliest record wins.
  const auto hit = std::ranges::find_if(records_, [&](const HotSpotRecord& record) { return record.Contains(point); });
  if (hit == records_.end()) return std::nullopt;
  return hit - records_.begin();
}

void HotSpotList::ClearHotSpots() {
  records_.clear();
  open_.reset();
  caret_ = 0;
}

void HotSpotList::OpenHotSpot(Point caret, std::shared_ptr<const std::string> text, const MarkupScanner& scanner) {
  if (open_) {
    // The open record is then taken over: caret, text and position are replaced and the actions
    // emptied, while word rectangles already added stay.
    host_.ShowCodedMessage("H0002", kHotSpotReport);
  } else if (records_.size() == kMostHotSpots) {
    host_.ShowCodedMessage("H0001", kHotSpotReport);
    host_.FatalError({scanner.Text(), scanner.ScanCursor()});
  } else {
    open_ = records_.size();
    records_.emplace_back();
  }
  HotSpotRecord& record = records_[*open_];
  record.caret = caret;
  record.text = std::move(text);
  record.textPosition = scanner.ScanCursor();
  record.actions.clear();
  record.markupStartChar = scanner.MarkupStartChar();
}

void HotSpotList::RecordAction(const MarkupScanner& scanner) {
  if (!open_) {
    host_.ShowCodedMessage("H0003", kHotSpotReport);
  } else if (records_[*open_].actions.size() == kMostActions) {
    host_.ShowCodedMessage("H0018", kHotSpotReport);
  } else {
    // The cursor stands behind the ACTION start tag, which is where RunActions begins to scan.
    records_[*open_].actions.push_back(scanner.ScanCursor());
  }
}

void HotSpotList::CloseHotSpot(int y) {
  if (!open_) {
    host_.ShowCodedMessage("H0004", kHotSpotReport);
    return;
  }
  const auto record = records_.begin() + static_cast<std::ptrdiff_t>(*open_);
  open_.reset();
  // Dropped only if it both starts and ends above the window: from -40 to -10 it goes, from -10 to
  // 15 it stays. Later records move down by one index.
  if (record->caret.y < 0 && y < 0) records_.erase(record);
}

void HotSpotList::AddWordRectangle(size_t hotSpot, const Rect& word) {
  HotSpotRecord& record = records_[hotSpot];
  // A centred or right-aligned line is drawn to the left of where the pen stood, and the caret goes with it.
  const bool onCaretLine = word.top <= record.caret.y && record.caret.y <= word.bottom;
  // Only the first word can move the caret: with the caret at 200 and the word's left edge at 120,
  // it goes to 120.
  if (record.wordRectangles.empty() && onCaretLine) record.caret.x = std::min(record.caret.x, word.left);
  record.wordRectangles.push_back(word);
}

void HotSpotList::ImportPictureHotSpots(const std::vector<PictureHotSpot>& hotSpots, Point shift) {
  for (PictureHotSpot hotSpot : hotSpots) {
    if (records_.size() == kMostHotSpots) {
      host_.ShowCodedMessage("H0001", kHotSpotReport);
      // A full list is not fatal here, unlike in OpenHotSpot; the remaining picture hot spots are
      // left out.
      return;
    }
    hotSpot.box = hotSpot.box.Shifted(shift.x, shift.y);
    for (Point& point : hotSpot.points) point = {point.x + shift.x, point.y + shift.y};
    // Taken after the shift, so the centre is in the same coordinates as the box, and before the
    // hot spot is moved from.
    const Rect corners = hotSpot.Corners();
    const Point centre{(corners.left + corners.right) / 2, (corners.top + corners.bottom) / 2};
    records_.push_back({.caret = centre, .picture = std::move(hotSpot)});
  }
}

}  // namespace vorn::reader

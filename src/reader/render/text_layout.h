// Breaking a frame's character data into lines and drawing it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QPainter>

#include "reader/render/entity_table.h"
#include "reader/render/font_cache.h"
#include "reader/render/hot_spot_list.h"

namespace vorn::reader {

// In pixels. Values of y count from the top of the frame and are drawn at y - scroll position.
struct LayoutState {
  int penX = 10;
  int baselineY = 15;
  int leftMargin = 10;
  int rightMargin = 40;  // Kept free at the right edge.
  int lineAdvance = 15;
  int lowestY = 15;

  // These saturate, so that no document can make a position wrap.
  void MoveDown(int dy) { baselineY = Bounded(baselineY + dy); }
  void MoveRight(int dx) { penX = Bounded(penX + dx); }
  static int Bounded(int position) { return std::clamp(position, -(1 << 29), 1 << 29); }
};

// The window, or the printer's page, that a frame is laid out for.
struct LayoutTarget {
  Size size;
  int scrollPosition = 0;
  double screenScale = 1;  // Style units in a pixel.
  // Set for a printer, which turns the page where a window would be full. It returns false to stop.
  std::function<bool()> turnPage;

  int ScaleUnits(int units) const { return static_cast<int>(units / screenScale); }
};

// How text looks at the moment.
struct TextLook {
  const Font* font = nullptr;
  QColor color = Qt::black;
  QColor background = Qt::white;
  Alignment alignment = Alignment::Left;

  int LineHeight() const { return font->Height() + font->ExternalLeading(); }
};

class TextLayout {
 public:
  TextLayout(QPainter& painter, const LayoutTarget& target, EntityTable& entities, HotSpotList& hotSpots)
      : painter_(painter), target_(target), entities_(entities), hotSpots_(hotSpots) {}

  LayoutState& State() { return state_; }
  const TextLook& Look() const { return look_; }
  void SetLook(const TextLook& look) { look_ = look; }
  // The characters to point at, as addresses within the text that is laid out, in rising order.
  void SetSearchHits(std::vector<const char*> hits) { hits_ = std::move(hits); }

  // Text that is not `visible` takes no room. False when the window is full.
  bool LayoutText(std::string_view text, const StyleRecord& style, bool visible);
  void NewLine();
  // Moves down and back to the left margin, as the end of an element does.
  void AddSpace(int dy);
  void ReturnToLineStart() { state_.penX = LineStart(); }
  // Draws what still waits for the rest of its line.
  void FinishLine();
  // The text of a hot spot goes on below the window.
  bool HotSpotRunsOn() const { return hotSpotRunsOn_; }

 private:
  struct Run {
    TextLook look;
    std::string text;
    int width = 0;
    std::optional<size_t> hotSpot;
    std::vector<int> hitOffsets;
  };

  bool CheckPageBottom();
  void AvoidOverprinting();
  void LayoutRun(std::string_view& text);
  void LayoutEntity(std::string_view& text, bool visible);
  void AdvanceToTab(const StyleRecord& style);
  int LineStart() const;
  bool AtLineStart() const { return state_.penX == LineStart(); }
  int AvailableWidth() const;
  bool ContinuesWaitingLine() const;
  void OutputTextRun(std::string_view text, std::string_view source);
  void DrawRun(const Run& run, int x, int y);

  QPainter& painter_;
  const LayoutTarget& target_;
  EntityTable& entities_;
  HotSpotList& hotSpots_;
  LayoutState state_;
  TextLook look_;
  std::vector<const char*> hits_;
  bool hotSpotRunsOn_ = false;
  std::optional<int> usedBaseline_;  // Of the last text, until a new line begins.
  bool spaceAdded_ = false;          // Since that text.

  // A centred or right-aligned line can be placed only once all its runs are known.
  std::vector<Run> waiting_;
  Point waitingAnchor_;
  int waitingWidth_ = 0;
};

}  // namespace vorn::reader

// What magnilens knows without its windows: the open picture, the way to the next one, and the way back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/picture/picture_file.h"
#include "zoom/command_line.h"
#include "zoom/markers.h"

namespace vorn::zoom {

struct ZoomHistoryEntry {
  std::string title;
  std::string commandLine;
};

// What the viewer asks of its main window.
class ViewerFrame {
 public:
  virtual ~ViewerFrame() = default;
  // An empty name empties the window.
  virtual void ShowPicture(std::string_view name, const std::optional<ViewRegion>& region) = 0;
  virtual void Exit() = 0;
};

class Viewer {
 public:
  static constexpr size_t kMostHistoryEntries = 128;

  Viewer(Host& host, ViewerFrame& frame) : host_(host), frame_(frame) {}

  // Every picture is opened through this. The text is a copy, because it may come from the picture that is replaced.
  void OpenZoomCommandLine(std::string text);

  bool IsPictureFileLoaded() const { return markers_.has_value(); }
  // Empty for a plain page image.
  const PictureFile& Picture() const { return picture_; }
  // Null for a plain page image.
  MarkerList* Markers() { return markers_ ? &*markers_ : nullptr; }

  void NextPage();
  void PreviousPage();
  void ActivateZoomHotSpot(const PictureHotSpot& hotSpot);
  void ShowHelp();
  void Exit();

  // The oldest entry comes first.
  const std::vector<ZoomHistoryEntry>& ZoomHistory() const { return history_; }
  void Back();
  // Also removes the entry and all newer ones.
  void GoBackTo(size_t entry);
  void GoTo(size_t entry) { OpenZoomCommandLine(history_.at(entry).commandLine); }
  void ClearHistory() { history_.clear(); }

 private:
  std::string LoadPictureFile(std::string_view path);
  void PushZoomHistory();
  void Follow(const std::string& text);
  void TurnPage(const std::string& text, std::string_view whenMissing);

  Host& host_;
  ViewerFrame& frame_;
  std::string currentCommandLine_;
  PictureFile picture_;
  std::optional<MarkerList> markers_;
  std::vector<ZoomHistoryEntry> history_;
};

}  // namespace vorn::zoom

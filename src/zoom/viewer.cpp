/*
 * Opens pictures from command lines and keeps the history that leads back. Next, previous and hot
 * spot links go through Follow, which records the current place before OpenZoomCommandLine
 * replaces it; going back opens a recorded line without adding one.
 */
#include "zoom/viewer.h"

#include "lib/picture/hot_spot_action.h"

namespace vorn::zoom {

// The caption, the page and its place are set before a report about them opens.
void Viewer::OpenZoomCommandLine(std::string text) {
  const BoxHold hold(host_.Boxes());
  const ZoomCommandLine line = ParseZoomCommandLine(text);
  if (!line.valid) host_.Boxes().Tell(text, "Magnilens - Ignoring Invalid Command Line");
  // The last chance to save changes that failed to save before, as the list is dropped next. An
  // empty markers_ also marks that no picture file is loaded.
  if (markers_) markers_->Flush();
  markers_.reset();
  picture_ = {};
  currentCommandLine_ = std::move(text);
  frame_.ShowPicture(IsPictureFileName(line.file) ? LoadPictureFile(line.file) : line.file, line.region);
}

// Gives the name of its picture; none when it cannot be read.
std::string Viewer::LoadPictureFile(std::string_view path) {
  if (std::optional<PictureFile> read = ReadPictureFile(host_, path)) {
    picture_ = std::move(*read);
    markers_.emplace(host_, path);
  }
  return picture_.header.pictureName;
}

void Viewer::NextPage() { TurnPage(picture_.nextPageText, "There is no next page image specified"); }

void Viewer::PreviousPage() { TurnPage(picture_.previousPageText, "There is no previous page image specified"); }

void Viewer::TurnPage(const std::string& text, std::string_view whenMissing) {
  if (text.empty()) {
    host_.Boxes().Tell(whenMissing, "");
  } else {
    Follow(text);
  }
}

void Viewer::Follow(const std::string& text) {
  PushZoomHistory();
  OpenZoomCommandLine(text);
}

void Viewer::PushZoomHistory() {
  // When the history is full, the new place is left out and the older ones stay.
  if (history_.size() < kMostHistoryEntries) history_.push_back({picture_.header.title, currentCommandLine_});
}

void Viewer::Back() {
  if (!history_.empty()) GoBackTo(history_.size() - 1);
}

void Viewer::GoBackTo(size_t entry) {
  // Moved out before resize destroys the entry. Going back to entry 2 of 5 leaves entries 0 and 1.
  std::string commandLine = std::move(history_.at(entry).commandLine);
  history_.resize(entry);
  OpenZoomCommandLine(std::move(commandLine));
}

void Viewer::ActivateZoomHotSpot(const PictureHotSpot& hotSpot) {
  switch (RunHotSpotAction(host_, hotSpot, "foliolite")) {
    case HotSpotSequel::Nothing: break;
    // Following replaces the picture that may own hotSpot, so it must not be used afterwards.
    case HotSpotSequel::OpenPicture: Follow(hotSpot.text); break;
    case HotSpotSequel::Close:
    case HotSpotSequel::ExitApplication: Exit();
  }
}

void Viewer::ShowHelp() {
  host_.LaunchProgram(Format(R"(%s\programs\foliolite.exe -userid32767 !%s\help\magnilens.kdx)",
                             QuoteArgument(host_.ApplDir()), host_.ApplDir()));
}

void Viewer::Exit() {
  // Unsaved marker changes get one more try before the frame is told to exit.
  if (markers_) markers_->Flush();
  frame_.Exit();
}

}  // namespace vorn::zoom

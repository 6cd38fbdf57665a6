/*
 * Runs a hot spot's action and carries out what it leaves for the viewer to do: open a picture,
 * close or exit. Mouse and caret both lead to ActivatePictureHotSpot. Opening and exiting first
 * ask about unsaved changes, while Close posts the exit directly.
 */
#include "picview/hot_spot_actions.h"

#include "lib/picture/hot_spot_action.h"

namespace vorn::picview {
namespace {

constexpr std::string_view kReader = "foliolite.exe";

}  // namespace

void ActivatePictureHotSpot(Viewer& viewer, const PictureHotSpot& spot) {
  ViewerFrame& frame = viewer.Frame();
  switch (RunHotSpotAction(viewer.GetHost(), spot, kReader)) {
    case HotSpotSequel::Nothing: break;
    case HotSpotSequel::OpenPicture:
      // A copy of the name, because opening replaces the table that the hot spot lies in.
      if (!spot.text.empty() && frame.AskSaveChanges()) viewer.OpenNamedFile(std::string(spot.text));
      break;
    case HotSpotSequel::Close: frame.PostExit(); break;
    case HotSpotSequel::ExitApplication:
      if (frame.AskSaveChanges()) frame.PostExit();
  }
}

void ExecuteCaretHotSpot(Viewer& viewer) {
  const HotSpotTable& hotSpots = viewer.State().hotSpots;
  // An empty table still reports caret 0, which must not be used as an index.
  if (!hotSpots.IsEmpty()) ActivatePictureHotSpot(viewer, hotSpots[hotSpots.Caret()]);
}

void LaunchViewerHelp(Host& host) { LaunchReader(host, kReader, "!" + host.InstallPath("help/plateshow.kdx")); }

}  // namespace vorn::picview

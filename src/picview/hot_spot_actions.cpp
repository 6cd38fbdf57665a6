#include "picview/hot_spot_actions.h"

namespace vorn::picview {

void ActivatePictureHotSpot(Viewer& viewer, PictureHotSpot spot) {
  Host& host = viewer.GetHost();
  ViewerFrame& frame = viewer.Frame();
  switch (CurrentKind(spot.kind)) {
    case PictureHotSpotKind::Message: host.Boxes().Tell(spot.text, spot.title); break;
    case PictureHotSpotKind::MessageFile: host.Boxes().Tell("Function not implemented yet", "NOTE"); break;
    case PictureHotSpotKind::Program: host.LaunchProgram(spot.text); break;
    case PictureHotSpotKind::Picture:
      if (!spot.text.empty() && frame.AskSaveChanges()) viewer.OpenNamedFile(spot.text);
      break;
    case PictureHotSpotKind::Frame: LaunchReader(host, spot.text); break;
    case PictureHotSpotKind::FrameAndExit:
      LaunchReader(host, spot.text);
      frame.PostExit();
      break;
    default:
      if (frame.AskSaveChanges()) frame.PostExit();
  }
}

void LaunchReader(Host& host, std::string_view reference) {
  host.LaunchProgram(Format("%ls/programs/%ls -userid32767 %ls", host.ApplDir(), "foliolite.exe", reference));
}

}  // namespace vorn::picview

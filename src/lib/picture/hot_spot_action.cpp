/*
 * Carries out a hot spot's action. Messages and program starts go through the host at once, while
 * whatever concerns the viewer itself is handed back as a sequel for the caller to act on.
 */
#include "lib/picture/hot_spot_action.h"

namespace vorn {

HotSpotSequel RunHotSpotAction(Host& host, const PictureHotSpot& spot, std::string_view reader) {
  using enum PictureHotSpotKind;
  switch (CurrentKind(spot.kind)) {
    case Message: host.Boxes().Tell(spot.text, spot.title); break;
    case MessageFile: host.Boxes().Tell("Function not implemented yet", "NOTE"); break;
    case Program: host.LaunchProgram(spot.text); break;
    case Picture: return HotSpotSequel::OpenPicture;
    case Frame: LaunchReader(host, reader, spot.text); break;
    case FrameAndExit: LaunchReader(host, reader, spot.text); return HotSpotSequel::Close;
    // Any kind without a case above ends the application, so a new kind needs its own case.
    default: return HotSpotSequel::ExitApplication;
  }
  return HotSpotSequel::Nothing;
}

void LaunchReader(Host& host, std::string_view reader, std::string_view reference) {
  host.LaunchProgram(Format("%ls/programs/%ls -userid32767 %ls", QuoteArgument(host.ApplDir()), reader, reference));
}

}  // namespace vorn

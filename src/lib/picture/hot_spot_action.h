// What a picture's hot spot does in the two viewers, which have no document of their own.
#pragma once

#include <string_view>

#include "lib/host.h"
#include "lib/picture/picture_hot_spot.h"

namespace vorn {

// What is left for the viewer to do.
enum class HotSpotSequel { Nothing, OpenPicture, Close, ExitApplication };

// Shows the message or starts the program. `reader` names the reading program, which shows frames.
HotSpotSequel RunHotSpotAction(Host& host, const PictureHotSpot& spot, std::string_view reader);

// Starts the reading program on a frame reference, without a login.
void LaunchReader(Host& host, std::string_view reader, std::string_view reference);

}  // namespace vorn

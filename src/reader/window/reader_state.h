// The state of one running document program, which its windows, dialogs and tools share.
#pragma once

#include <optional>
#include <string>

#include "lib/ui/file_dialog.h"
#include "reader/document/navigator.h"
#include "reader/render/font_cache.h"
#include "reader/render/paint_state.h"
#include "reader/search/searcher.h"
#include "reader/user/responses.h"

namespace vorn::reader {

struct PlaceMarker {
  std::string documentPath;
  int frameNumber = 0;
  int scrollPosition = 0;
  Point point;  // Its y counts from the top of the frame.
};

struct ReaderState {
  ReaderState(Host& programHost, DocumentClient& client) : host(programHost), viewing(host, client) {}
  ReaderState(const ReaderState&) = delete;

  Host& host;
  Viewing viewing;
  Navigator navigator{host, viewing};
  Identity identity = Identity::BeforeLogin(host);
  UserProfile userProfile{host, identity};
  Responses responses{host, identity};
  FontCache fonts;
  Searcher searcher{host, viewing, navigator};
  FileDialog fileDialog{host};

  bool navigationEnabled = false;  // Set by the login.
  ViewOptions options;
  bool buttonLabelsShown = false;
  bool frameHasNote = false;
  std::optional<PlaceMarker> placeMarker;
};

}  // namespace vorn::reader

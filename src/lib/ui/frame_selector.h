// Choosing one of a document's labelled frames from a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <QWidget>

#include "lib/host.h"
#include "lib/markup/frames_array.h"

namespace vorn {

struct SelectedFrame {
  std::string label;
  std::string reference;  // "#n"
};

// Of frames with one label, every line chooses the first in label order, as a link with that label would.
std::optional<SelectedFrame> SelectFrame(QWidget* owner, const FramesArray& frames);

// The same for a document on disk, which is read only for the choice.
std::optional<SelectedFrame> SelectFrameLabel(QWidget* owner, Host& host, std::string_view documentPath);

// Follows the choice, with a history entry.
void GoToSelectedFrame(QWidget* owner, Host& host, const FramesArray& frames);

}  // namespace vorn

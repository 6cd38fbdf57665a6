/*
 * Passes panel settings and buttons down from built-in to document to frame. ApplyDocument must
 * run before ApplyFrame, which builds on its results and puts them in force. A panel that the
 * reader has moved replaces the frame's settings whole, and survives the opening of another
 * document.
 */
#include "reader/document/panel_state.h"

#include "platform/dos/ascii.h"
#include "reader/document/installation_settings.h"

namespace vorn::reader {

// The copies rely on defaultButtons being declared before the other two sets.
PanelState::PanelState(const Host& host)
    : defaultButtons(InstallDefaultButtons(host)), fileButtons(defaultButtons), panelButtons(defaultButtons) {
  panelMoveable = !StartsWithNoCase(Settings(host).Get("Buttons", "Positions", "MOVEABLE"), "FIXED");
}

void PanelState::ApplyDocument(Host& host, const Document& document) {
  filePanel = ReadPanelAttributes(document.fileTag, kDefaultPanel, host.Boxes());
  fileTagLocation = filePanel.location;
  defaultButtons = InstallDefaultButtons(host);
  fileButtons = ReadButtonTags(host, document.text, 0, document.frames.FindFrameByNumber(0)->offset, defaultButtons);
}

void PanelState::ApplyFrame(Host& host, const Document& document, const Frame& frame) {
  framePanel = ReadPanelAttributes(frame.tag, filePanel, host.Boxes());
  frameTagLocation = frame.tag.GetAttributeValue("LOC") ? framePanel.location : fileTagLocation;
  currentPanel = userPanel.value_or(framePanel);
  panelButtons = ReadButtonTags(host, document.text, frame.start, frame.end, fileButtons);
}

void PanelState::SetPanelPosition(PanelSide side) {
  if (side == currentPanel.location) return;
  currentPanel.depth = DepthAt(side);
  currentPanel.location = side;
  // Once set, userPanel also follows a move back to the document's side.
  if (userPanel || side != frameTagLocation) userPanel = currentPanel;
}

int PanelState::DepthAt(PanelSide side) const {
  const bool turned = IsHorizontal(side) != IsHorizontal(framePanel.location);
  // Between row and column the depth is swapped for the other dimension: 11 buttons at depth 11
  // become depth 1. Starting from framePanel keeps rounding from building up over several moves.
  return turned ? std::max(1, PanelButtonCount() / std::max(1, framePanel.depth)) : framePanel.depth;
}

}  // namespace vorn::reader

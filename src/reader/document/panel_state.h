// The control panel's settings and buttons at each level: built in, document, frame, and in force.
#pragma once

#include <optional>

#include "reader/document/document.h"
#include "reader/document/panel_buttons.h"
#include "reader/document/panel_settings.h"

namespace vorn::reader {

struct PanelState {
  explicit PanelState(const Host& host);

  void ApplyDocument(Host& host, const Document& document);
  void ApplyFrame(Host& host, const Document& document, const Frame& frame);
  // The Panel menu. Once the reader picks a side other than the document's, it holds for every frame.
  void SetPanelPosition(PanelSide side);
  // The depth that keeps the shape of the frame's panel when it moves to that side.
  int DepthAt(PanelSide side) const;
  // The places that the layout provides for.
  int PanelButtonCount() const { return panelMoveable ? panelButtons.ShownCount() : panelButtons.count; }

  // Shown buttons close up; otherwise hidden ones keep their places empty.
  bool panelMoveable = true;

  PanelSettings filePanel;
  PanelSettings framePanel;
  PanelSettings currentPanel;
  std::optional<PanelSettings> userPanel;
  // The sides that the tags ask for, whatever becomes of the settings afterwards.
  PanelSide fileTagLocation = kDefaultPanel.location;
  PanelSide frameTagLocation = kDefaultPanel.location;

  ButtonSet defaultButtons;
  ButtonSet fileButtons;
  ButtonSet panelButtons;  // The frame's, which the panel shows.
};

}  // namespace vorn::reader

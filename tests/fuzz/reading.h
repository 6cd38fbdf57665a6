// A reader at work without the windows: the open document, its painter, and all that its hot spots can set off.
#pragma once

#include "reader/document/navigator.h"
#include "reader/render/frame_painter.h"
#include "reader/render/hot_spot_actions.h"
#include "tests/fuzz/rig.h"

namespace vorn::fuzz {

// Every element, instruction and attribute that the reader knows, in few bytes.
Inputs SampleDocuments();

class Reading : private reader::DocumentClient, private reader::ActionClient {
 public:
  // The document lies in the sample manual's folder, so that it can name those pictures.
  Reading(Rig& rig, std::string_view text);

  bool IsOpen() const { return viewing.DocumentLoaded(); }
  // Paints the current frame and asks the question that it leaves.
  void Paint(const reader::PaintRequest& request);
  // In a wide window, a narrow one and one without room, scrolled and not, and on paper.
  void PaintInEveryWay();
  // Those of the last paint, with the references that they name.
  void ActivateHotSpots();

  reader::Identity identity{.loginName = "ann", .userId = "ANN"};
  reader::Viewing viewing;
  reader::Navigator navigator;

 private:
  void Print();

  void FrameShown() override {}
  bool SettleChanges() override { return true; }
  void DocumentUnreachable(const std::string& /*path*/) override {}
  std::string AskQuery(std::string_view /*prompt*/) override { return "yes"; }
  void RepaintFrame() override {}
  void ShowPicture(std::string_view /*name*/) override {}
  void Exit(bool /*regardless*/) override {}

  Rig& rig_;
  reader::Responses responses_{rig_.host, identity};
  reader::Instructions instructions_{rig_.host, responses_, *this};
  reader::FontCache fonts_;
  reader::FramePainter painter_{rig_.host, viewing, responses_, instructions_, fonts_};
};

}  // namespace vorn::fuzz

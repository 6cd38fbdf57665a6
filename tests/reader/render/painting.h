// A frame painter over a small style sheet, with one style unit to the pixel.
#pragma once

#include <gmock/gmock.h>

#include "reader/render/frame_painter.h"
#include "reader/render/hot_spot_actions.h"
#include "tests/support/test_host.h"

namespace vorn::reader {

// Gives a test the whole chain from a document on disk to an image in memory and acts as client
// for both the viewing and the instructions. Add styles first, then call Show(), which paints
// once; later changes to request take effect with the next Paint().
class Painting : public testing::Test, protected test::TestHost, private DocumentClient, private ActionClient {
 protected:
  static constexpr int kMargin = 15;

  Painting() {
    AddStyle({.name = "FRAME"});
    AddStyle({.name = "P", .flags = StyleNewLine | StyleFill});
  }

  // Font and background are set here whatever the caller gives, so styles differ only in layout
  // and images of different markup can be compared.
  void AddStyle(StyleRecord style) {
    style.fontFamily = FontFamily::Courier;
    style.fontHeight = 17;
    style.backgroundColor = 5;
    EXPECT_TRUE(sheet_.AddStyleRecord(style));
  }

  // Writes the sheet and the document anew each time, so styles added since the last call count.
  // The second frame is there for links such as #2.
  PaintResult Show(std::string_view body) {
    EXPECT_TRUE(sheet_.WriteStyleSheet(files, "test.sty"));
    Write("doc.kdx", Format("<FILE STYLE=test.sty PARTLIST=list><FRAME>%ls</FRAME><FRAME>other</FRAME></FILE>", body));
    viewing.OpenDocument("doc.kdx", "", 0, 0);
    return Paint();
  }

  // Paints the frame as it stands without reopening it, so answered queries and reported errors
  // stay remembered. The image is made afresh to follow a changed size.
  PaintResult Paint() {
    image = QImage(request.target.size.width, request.target.size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    return painter.RenderFrame(canvas, request);
  }

  QImage Picture(std::string_view body) {
    Show(body);
    return image;
  }

  // The records belong to the painter and describe its last painting, so a reference into them
  // should not be kept across another one.
  const std::vector<HotSpotRecord>& HotSpots() { return painter.HotSpots().Records(); }
  const Font& Courier() { return fonts.GetStyleFont(FontFamily::Courier, 0, 17); }
  int LineHeight() { return Courier().Height() + Courier().ExternalLeading(); }
  // Where a hot spot's first word starts: x, and the line counted from 0.
  Point Start(size_t hotSpot) {
    const Rect word = HotSpots().at(hotSpot).wordRectangles.at(0);
    // Adding the ascent measures near the baseline, inside the line. A word at the top margin, 15,
    // gives the ascent divided by the larger line height, which is 0.
    return {word.left, (word.top + Courier().Ascent() - kMargin) / LineHeight()};
  }

  // The order matters: members are built from top to bottom, and the later ones are handed those
  // above them.
  Identity identity = Identity::WithoutLogin(host, 1);
  Responses responses{host, identity};
  Viewing viewing{host, *this};
  Instructions instructions{host, responses, *this};
  HotSpotActions actions{host, viewing, identity, instructions, *this};
  FontCache fonts;
  FramePainter painter{host, viewing, responses, instructions, fonts};
  PaintRequest request{.target = {.size = {300, 200}}};
  QImage image;
  std::string answer;
  std::vector<std::string> requests;

 private:
  void FrameShown() override {}
  bool SettleChanges() override { return true; }
  void DocumentUnreachable(const std::string& /*path*/) override {}
  std::string AskQuery(std::string_view /*prompt*/) override { return answer; }
  void RepaintFrame() override { requests.emplace_back("repaint"); }
  void ShowPicture(std::string_view name) override { requests.emplace_back(name); }
  // The recorded word tells a plain exit from one that is to happen regardless.
  void Exit(bool regardless) override { requests.emplace_back(regardless ? "end" : "exit"); }

  StyleSheet sheet_;
};

}  // namespace vorn::reader

/*
 * Drives the reader without windows: it opens a text as a document, paints it into images and sets
 * off its hot spots. The constructor writes the document into the rig's installation and opens it
 * from there. Painting leaves the hot spot records that ActivateHotSpots walks through, so a paint
 * has to come first. References that the actions leave in the rig are then followed by the
 * navigator.
 */
#include "tests/fuzz/reading.h"

#include <QPainter>

#include "reader/document/panel_layout.h"

namespace vorn::fuzz {
namespace {

using namespace reader;

constexpr Size kWindow{320, 240};
constexpr double kScreenScale = 7.375;  // Of a screen 1,280 wide.
constexpr int kMostPages = 3;

QImage Sheet(Size size) {
  QImage image(size.width, size.height, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so without the fill, drawing that blends with the
  // background would depend on leftover memory.
  image.fill(Qt::white);
  return image;
}

}  // namespace

// The third text makes '[' the character that starts markup, so that the bare '<' inside it is
// plain text, and sets '<' again before the closing tags.
Inputs SampleDocuments() {
  return {
      "<!-- c --><FILE TITLE='T' INDEX=two HELP='#NONE'><FRAME LABEL=one TITLE=\"It's\" NEXT=two SHOWNO=N>\r\n"
      "<H1>Head</H1><P>A few words &eacute; &#65; &amp;\tto wrap<P>more</P><STEP N=1>step<PRE>a\r\n b</PRE>"
      "<NOVICE>new</NOVICE><COMMENT>c</COMMENT><WARNING><P>hot</P></WARNING></FRAME>\r\n"
      "<FRAME LABEL=two PREVIOUS='#NONE'><TABLE><ROW>a<COL>b c</COL></ROW></TABLE><LI>item</FRAME></FILE>",

      "<FILE PARTLIST=list><FRAME LABEL=a><HOTSPOT>b</HOTSPOT><HOTSPOT>PN 12</HOTSPOT>"
      "<HOTSPOT>1234-56-789-0123</HOTSPOT><HOTSPOT><ACTION><?DISPLAY MESSAGE='!domain.lst' TITLE=t>"
      "<?EXECUTE PROGRAM='write.exe x'><?PLAY SOUND=s><?DISPLAY PICTURE=p.pic></ACTION><ACTION><?QUERY TEXT=q RESULT=r>"
      "<?ASSIGN VARIABLE=v VALUE=1><?DISPLAY TEXTBLK='!parts.kdx!#2'><?EXIT></ACTION>go</HOTSPOT></FRAME>"
      "<FRAME LABEL=b>b</FRAME></FILE>",

      "<FILE><FRAME><?ASSIGN VARIABLE=v VALUE=2 REPAINT=TRUE><?IF TEST='$v gt 1'>big<?ELSE>small<?ENDIF>"
      "<?IF EXIST='!seal.pic'>there<?ENDIF><?QUERY TEXT='Leak?' RESULT=r><?IF TEST='$r eq yes'>yes<?ENDIF>"
      "<QUERY TEXT=t RESULT=s></QUERY><?SET MARKUPST='['>[P>a < b[/P>[?SET MARKUPST='<'></FRAME></FILE>",

      "<FILE LOC=TOP DEPTH=3 WT=40 HT=30 XOFS=1 YOFS=2 HGAP=3 VGAP=4 HIDE=NO STYLE=pump.sty>"
      "<BUTTON POS=2 TYPE=FRAME LABEL='&Go' LINK=a SHOW=YES BITMAP=YES BITFILE=b.bmp>"
      "<FRAME LABEL=a LOC=LEFT IMAGE=sheet.pic STYLE='../styles/notice.sty'><BUTTON POS=12 TYPE=EXIT SHOW=NO>"
      "<GRAPHIC BOARDNO='../icons/next.bmp' WINDOW='|4,-8'>text<GRAPHIC BOARDNO='$v'></FRAME></FILE>",
  };
}

// Members are built in the order in which the class declares them: identity and viewing before the
// navigator, and rig_ before responses_, instructions_ and painter_, whose initializers read
// rig_.host.
Reading::Reading(Rig& rig, std::string_view text) : viewing(rig.host, *this), navigator(rig.host, viewing), rig_(rig) {
  identity.userProfileIni = rig.Put("etc/ann.ini", "");
  // Put is called for its memory: it records what lay at this path, so that an index written while
  // the document is open is undone before the next input. Removing the empty file then makes sure
  // that no index from elsewhere is met when the document opens.
  std::ignore = rig.files.Remove(rig.Put("sample/fuzz.FRM", ""));
  viewing.OpenDocument(rig.Put("sample/fuzz.kdx", text), "", 0, 0);
}

void Reading::Paint(const PaintRequest& request) {
  QImage image = Sheet(request.target.size);
  QPainter canvas(&image);
  const PaintResult result = painter_.RenderFrame(canvas, request);
  if (result.query) painter_.AskQuery(*result.query);
}

void Reading::Print() {
  QImage image = Sheet(kWindow);
  QPainter canvas(&image);
  int pages = 0;
  // The callback answers true at its first and second call and false at its third, which bounds
  // the printing however long the document is.
  painter_.PrintText(canvas, {.target = {kWindow, 0, kScreenScale, [&] { return ++pages < kMostPages; }}},
                     kWindow.width);
}

void Reading::PaintInEveryWay() {
  viewing.FrameCaption();
  LayoutPanel(viewing.Panel(), kWindow);
  Print();
  Paint({.target = {{1, 1}}});
  Paint({.target = {{40, 120}, 70, kScreenScale}, .options = {.showTags = true, .rulerShown = true, .expertLevel = 1}});
  // The full window, not scrolled, comes last, so its hot spots are the ones that a following
  // ActivateHotSpots finds.
  Paint({.target = {kWindow, 0, kScreenScale}});
}

void Reading::ActivateHotSpots() {
  HotSpotActions actions(rig_.host, viewing, identity, instructions_, *this);
  painter_.HotSpots().HitTestHotSpots({kWindow.width / 4, kWindow.height / 4});
  for (const HotSpotRecord& record : painter_.HotSpots().Records()) actions.ActivateHotSpot(record);
  // The list is taken out of the rig before it is walked, so references recorded while one is
  // being followed neither disturb the loop nor lengthen it.
  for (const std::string& reference : std::exchange(rig_.followedReferences, {})) {
    navigator.GoToReference(reference, History::Push);
  }
}

}  // namespace vorn::fuzz

// Metafiles, and the stroke fonts in which their text is drawn.
#include <cmath>

#include "picview/cgm/cgm_interpreter.h"
#include "picview/cgm/stroke_font.h"
#include "tests/fuzz/targets.h"
#include "tests/support/metafile_elements.h"

namespace vorn::fuzz {
namespace {

using namespace cgm;

constexpr Size kWindow{96, 64};

// Elements are given by their class and id, as ISO 8632-3 numbers them.
std::string Opening() { return BeginMetafile() + Element(2, 6, {0, 0, 100, 100}) + Element(0, 4); }

// Font 2 lies behind the single entry of the font list, and precision 2 asks for stroke text,
// which FuzzStrokeFont relies on to get its font drawn. The first text is marked as unfinished, so
// the appended c completes it. Its characters include a control code and one above ASCII.
std::string Texts() {
  return Element(1, 13, String("Helvetica")) + Element(5, 10, {2}) + Element(5, 11, {2}) + Element(5, 12, {1, 0}) +
         Element(5, 13, {0, 99}) + Element(5, 15, {12}) + Element(5, 16, {0, 1, 1, 0}) +
         Element(5, 18, {2, 3, 0, 0, 0, 0}) + Element(4, 4, Words({50, 50, 0}) + String("Ab\x01\xE9")) +
         Element(4, 6, Words({1}) + String("c")) + Element(4, 5, Words({40, 9, 10, 10, 1}) + String("fit"));
}

// Attributes come first because they apply to the elements after them: the colour table sets entry
// 2 to red, which lines and fills then use. The polyline leaves the extent of 0 to 100 on purpose,
// and the closed arcs come both as pie and as chord.
std::string Shapes() {
  return Element(5, 2, {2}) + Element(5, 3, {3}) + Element(5, 34, Bytes({2, 255, 0, 0})) + Element(5, 4, Bytes({2})) +
         Element(5, 22, {1}) + Element(5, 23, Bytes({2})) + Polyline({0, 0, 50, 90, 300, -7}) +
         Element(4, 2, {1, 2, 30, 40}) + Element(4, 7, {5, 5, 60, 9, 30, 200}) + Element(4, 11, {10, 10, 30, 30}) +
         Element(4, 12, {50, 50, 20}) + Element(4, 13, {0, 0, 20, 30, 50, 0}) +
         Element(4, 14, {0, 0, 20, 30, 50, 0, 0}) + Element(4, 15, {50, 50, 1, 0, 0, 1, 20}) +
         Element(4, 16, {50, 50, 1, 0, 0, 1, 20, 1}) + Element(4, 17, {50, 50, 90, 50, 50, 70}) +
         Element(4, 18, {50, 50, 90, 50, 50, 70, 1, 0, 0, 1}) + Element(4, 19, {50, 50, 90, 50, 50, 70, 1, 0, 0, 1, 0});
}

// With coordinates in floating point, which reach infinity and beyond, and with direct colours.
std::string RealShapes() {
  // The bits of 10.0 and 100.0 as 32-bit floats.
  constexpr int64_t kTen = 0x41200000;
  constexpr int64_t kHundred = 0x42C80000;
  // Does without Opening, whose extent is written in integers. The types and precisions must come
  // before the first coordinate, as they decide how many bytes it takes and how those are read.
  // The precision of coordinates sits inside the element that replaces defaults.
  return BeginMetafile() + Element(1, 3, {1}) + Element(1, 4, {16}) + Element(1, 5, {0, 9, 23}) + Element(1, 7, {8}) +
         Element(1, 12, Element(3, 2, {0, 9, 23})) + Element(2, 2, {1}) + Element(2, 7, Bytes({9, 9, 99})) +
         Element(2, 6, Numbers(4, {0, 0, kHundred, kHundred})) + Element(5, 3, Numbers(4, {kTen})) +
         Element(5, 22, {1}) + Element(4, 7, Numbers(4, {0, 0, kTen, kHundred, kHundred, kTen})) +
         Element(4, 12, Numbers(4, {kTen, kTen, kTen})) + Element(5, 15, Numbers(4, {kTen})) +
         Element(4, 17, Numbers(4, {kTen, kTen, kHundred, kTen, kTen, kHundred})) +
         Element(4, 4, Numbers(4, {kTen, kTen}) + Words({1}) + String("Ab"));
}

}  // namespace

// Twice, because some state outlives a metafile, and once from its file, through the buffer that the viewer reads it
// by.
bool FuzzCgm(Rig& rig, std::string_view input) {
  CgmInterpreter interpreter(rig.host);
  const std::optional<CgmPicture> fromMemory = interpreter.ProcessCGM(input, "fuzz.cgm", {.client = kWindow});
  // Uses the same interpreter again, with other options, to meet what the first run has left
  // behind. The picture is dropped.
  interpreter.ProcessCGM(input, "fuzz.cgm", {.client = kWindow, .zoom = 3, .xOffset = 40, .noStrokeText = true});
  const Result<InputFile> file = rig.host.Files().Open(rig.Put("fuzz.cgm", input));
  Require(static_cast<bool>(file), "the metafile can be opened");
  MetafileInput fromFile(*file);
  const std::optional<CgmPicture> read = CgmInterpreter(rig.host).ProcessCGM(fromFile, "fuzz.cgm", {.client = kWindow});
  // Compares with the first run, which also had a fresh interpreter and the same options. Both
  // must give a picture, however damaged the input is.
  Require(fromMemory && read && read->image == fromMemory->image, "a metafile gives the same picture from its file");
  // Holds after the second run, and so with its zoom of 3.
  Require(std::isfinite(interpreter.Scale()) && interpreter.Scale() != 0, "the scale can be divided by");
  return rig.boxes.shown.empty();
}

Inputs CgmSeeds(Rig& rig) {
  return {rig.Shipped("sample/curve.cgm"), Opening() + Texts(), Opening() + Shapes(), RealShapes()};
}

bool FuzzStrokeFont(Rig& rig, std::string_view input) {
  const std::optional<StrokeFont> font = StrokeFont::Read(input);
  if (!font) return false;
  Require(StrokeFont::Read(font->Write()).has_value(), "a written font can be read");
  rig.Put("fonts/romans.fon", input);
  // A new interpreter draws the sample texts after the font has been put in place. It gets the raw
  // input, not the form written above.
  CgmInterpreter(rig.host).ProcessCGM(Opening() + Texts(), "fuzz.cgm", {.client = kWindow});
  return true;
}

Inputs StrokeFontSeeds(Rig& rig) { return {rig.Shipped("fonts/romans.fon")}; }

}  // namespace vorn::fuzz

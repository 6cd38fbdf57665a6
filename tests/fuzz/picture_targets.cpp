// Raster pictures and picture files, through the viewers' loaders and through the converters.
#include <QPainter>

#include "convert/converters.h"
#include "lib/picture/bitmap_file.h"
#include "lib/picture/kind_detection.h"
#include "lib/picture/page_bitmap.h"
#include "lib/picture/picture_file.h"
#include "lib/picture/raster_picture.h"
#include "lib/ui/dib_image.h"
#include "lib/ui/page_drawing.h"
#include "picview/hot_spot_table.h"
#include "tests/fuzz/reading.h"
#include "tests/fuzz/targets.h"
#include "tests/support/sample_pictures.h"
#include "zoom/hot_spots.h"

namespace vorn::fuzz {
namespace {

using namespace convert;
using test::Bilevel;

// Feeds fuzz input to the picture viewers' loaders and to the converters, and builds the
// well-formed inputs to start from. A fuzz function returns whether its input was taken, while a
// broken promise leaves it as an exception from Require. Raster formats share ShowRaster, which
// loads, rewrites and paints; Group 4 input goes through ShowPage as well. Converters work on
// files, so Convert writes the input into the rig's installation first, and the rig puts those
// files back before its next run.
constexpr Size kWindow{48, 32};
// A larger picture is decoded but not drawn, which would take the fuzzer's time and show it nothing new.
constexpr int kMostPixelsDrawn = 1 << 18;
constexpr Size kSeedSize{88, 12};
constexpr int kSeedRun = 20;

// The limit is 262,144 pixels: a picture of 512 by 512 is still drawn, one of 513 by 512 is not.
bool IsWorthDrawing(Size size) { return size.width * size.height <= kMostPixelsDrawn; }

bool ShowRaster(Rig& rig, std::string_view file) {
  // This runs before the loader has its say, so input that is no loadable picture reaches the kind
  // detection too.
  ShowPictureKind(rig.boxes, file);
  const std::optional<PackedDib> dib = LoadRasterPicture(rig.boxes, file).dib;
  // A picture that is too large to draw still counts as taken, because it was decoded; only a
  // missing one gives false.
  if (!dib || !IsWorthDrawing(dib->Extent())) return dib.has_value();

  // The picture is written as a bitmap file and opened again, so the writer is held to what the
  // reader understands. Only the pixels are compared.
  const Result<PackedDib> copy = OpenDib(BitmapFileBytes(*dib));
  Require(copy && copy->pixels == dib->pixels, "a written bitmap holds the same pixels");
  QImage window(kWindow.width, kWindow.height, QImage::Format_RGB32);
  QPainter painter(&window);
  for (const bool scaled : {false, true}) PaintDib(painter, window.rect(), BitmapFromDib(*dib), scaled);
  return true;
}

bool ShowPage(std::string_view file) {
  const Result<G4Image> image = ReadG4Header(file, DetectPictureKind(file));
  if (!image) return false;
  const Result<PageBitmap> page = DecodePage(*image);
  // Unlike in ShowRaster, a page too large to draw counts as refused here.
  if (!page || !IsWorthDrawing(page->size)) return false;
  QImage window(kWindow.width, kWindow.height, QImage::Format_RGB32);
  QPainter painter(&window);
  RenderPageView(painter, *page, FitPageView(WholePage(page->size), kWindow, page->size));
  return true;
}

// Runs a converter's main function inside this process, as if it were called with an input file,
// an output file and then the options. Exit status 0 counts as taken. Putting an empty output file
// first gives each converter a fresh start and makes the rig remember the path, so that whatever
// is written there is undone.
bool Convert(Rig& rig, int (&converter)(CommandLine), std::string_view input, const Inputs& options = {}) {
  Inputs words = {"converter", *rig.files.ToHost(rig.Put("in", input)), *rig.files.ToHost(rig.Put("out", ""))};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> commandLine;
  // The pointers lead into the strings of words, so nothing may be added to words from here on: a
  // reallocation would leave them dangling.
  for (std::string& word : words) commandLine.push_back(word.data());
  return converter(commandLine) == 0;
}

// With 2, up to 16, up to 256 and all colours, each through every one of the filters.
Inputs SmallPictures(const Rig& rig, std::initializer_list<const char*> filters) {
  Inputs files;
  for (const char* filter : filters) {
    for (const char* picture :
         {"pbmmake -gray 21 5", "ppmrainbow -width 6 -height 3 red blue", "ppmrainbow -width 40 -height 2 red blue",
          "ppmrainbow -width 300 -height 1 red green blue"}) {
      // Made throws when a command fails or prints nothing, so a missing tool stops the test
      // instead of yielding an empty seed.
      files.push_back(rig.Made(Format("%s | %s", picture, filter)));
    }
  }
  return files;
}

}  // namespace

bool FuzzBitmap(Rig& rig, std::string_view input) { return ShowRaster(rig, input); }

Inputs BitmapSeeds(Rig& rig) {
  Inputs seeds = SmallPictures(rig, {"ppmtobmp", "ppmtobmp -os2"});
  seeds.push_back(rig.Shipped("icons/next.bmp"));
  return seeds;
}

bool FuzzPcx(Rig& rig, std::string_view input) {
  // The converter's verdict is dropped: it runs for the faults it may show, and the viewer's
  // loader alone decides whether the input was taken.
  Convert(rig, PcxImportMain, input);
  return ShowRaster(rig, input);
}

Inputs PcxSeeds(Rig& rig) { return SmallPictures(rig, {"pnmquant 200 | ppmtopcx", "ppmtopcx", "ppmtopcx -packed"}); }

bool FuzzGroup4(Rig& rig, std::string_view input) {
  const bool unpacked = Convert(rig, FaxUnpackMain, input);
  const bool loaded = ShowRaster(rig, input);
  // The first two results are already stored and ShowPage stands first, so no short circuit can
  // skip a reader. The input counts as taken when the converter unpacks it or when both viewer
  // paths show it.
  return (ShowPage(input) && loaded) || unpacked;
}

Inputs Group4Seeds(Rig& /*rig*/) {
  constexpr Size kWide{5000, 4};  // For the make-up codes.
  // One stream serves four of the five seeds, which differ only in the header before it.
  const std::string stream = Bilevel::Random(kSeedSize, kSeedRun).LibtiffStream();
  return {test::OwnHeader(kViewerIdentification, kSeedSize) + stream,
          test::OwnHeader(kViewerIdentification, kWide) + Bilevel::Random(kWide, kWide.width).LibtiffStream(),
          test::OwnHeader(test::kConverterBitmap, kSeedSize) + stream,
          test::CalsHeader(kSeedSize, kShortCalsRecord) + stream, test::CalsHeader(kSeedSize) + stream};
}

bool FuzzPictureFile(Rig& rig, std::string_view input) {
  const Result<PictureFile> file = PictureFile::Read(input, "fuzz.pic");
  if (!file) return false;
  const Result<PictureFile> copy = PictureFile::Read(file->Bytes(), "copy.pic");
  Require(copy && copy->hotSpots.size() == file->hotSpots.size(), "a written picture file keeps its hot spots");

  constexpr Point kClick{20, 20};
  // Hot spots straight from the input are scaled and hit-tested. Taken alone, a factor of 0.01
  // turns a length of 100 into 1 and 20000 turns it into 2,000,000, so the arithmetic meets both
  // ends.
  picview::HotSpotTable table(file->hotSpots);
  for (const double factor : {1.0, 0.01, 20000.0}) {
    table.Rescale(factor, factor);
    table.HitTestPictureHotSpots(kClick);
    if (!table.IsEmpty()) table.CaretCentre();
  }
  for (const PageView& shown :
       {PageView{{0, 0, 1, 1}, {0, 0, 4000, 3000}}, PageView{{9, 9, 900, 900}, WholePage(kWindow)}}) {
    zoom::HitTestZoomHotSpot(file->hotSpots, shown, kClick);
    zoom::SelectNextZoomHotSpot(file->hotSpots, shown, shown.target, 0);
  }
  // The raw input, not the rewritten copy, goes into the folder where Reading puts its document,
  // so that the bare name in BOARDNO finds it. It has to be there before the paint.
  rig.Put("sample/fuzz.pic", input);
  Reading reading(rig, "<FILE><FRAME><GRAPHIC BOARDNO=fuzz.pic></FRAME></FILE>");
  reading.Paint({.target = {kWindow}});
  reading.ActivateHotSpots();
  return true;
}

Inputs PictureFileSeeds(Rig& rig) {
  PictureFile small = *PictureFile::Read(rig.Shipped("sample/cutaway.pic"), "");
  small.header.pictureName = "../icons/next.bmp";
  // The seed is small.Bytes(), made after both changes, so it holds exactly two hot spots and the
  // new picture name.
  small.hotSpots.resize(2);
  return {small.Bytes(), rig.Shipped("etc/notice.pic"), rig.Shipped("sample/sheet.pic")};
}

bool FuzzMacPaint(Rig& rig, std::string_view input) { return Convert(rig, PntgImportMain, input); }

Inputs MacPaintSeeds(Rig& rig) {
  const std::string page = rig.Made("pbmtext VORN | pbmtomacp");
  // 65 zero bytes, the four letters and 59 more zero bytes make a prefix of 128 bytes, so the same
  // page is tried both bare and behind a header.
  return {page, (std::string(65, '\0') + "PNTG").append(59, '\0') + page};
}

bool FuzzRes(Rig& rig, std::string_view input) { return Convert(rig, ResImportMain, input); }

Inputs ResSeeds(Rig& /*rig*/) { return {test::ResFile(kSeedSize.height, Bilevel::Random(kSeedSize, kSeedRun).rows)}; }

// The converters' own format, through all that read it.
bool FuzzRasterFile(Rig& rig, std::string_view input) {
  // The results go into an array so that all five conversions run even when an early one refuses.
  // Four successes and one refusal still give false.
  const bool converted[] = {Convert(rig, CalsPackMain, input), Convert(rig, FaxPackMain, input),
                            Convert(rig, DibExportMain, input), Convert(rig, PcxExportMain, input),
                            Convert(rig, PcxExportMain, input, {"-r", "0.37"})};
  return std::ranges::count(converted, false) == 0;
}

Inputs RasterFileSeeds(Rig& /*rig*/) { return {Bilevel::Random({96, 12}, kSeedRun).RasterFile()}; }

}  // namespace vorn::fuzz

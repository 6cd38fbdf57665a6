/*
 * Opens pictures of several formats and sizes in a viewer without the editor, and runs hot spots
 * by mouse and keyboard. A picture named directly ends the program with code 3 when it cannot be
 * loaded, while one named by a picture file costs just that picture; many checks rest on this
 * difference. Started programs and message boxes are recorded by the host, and the tests take them
 * after each step.
 */
#include "picview/viewer.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "lib/picture/bitmap_file.h"
#include "tests/picview/viewer_fixture.h"
#include "tests/support/large_bitmap.h"

namespace vorn::picview {
namespace {

using Opening = ViewerFixture;
using HotSpots = ViewerFixture;

TEST_F(Opening, TheCommandLineNamesAFileByItsLastWordOrAsAWhole) {
  // Because this file exists, a line that names it is taken as a whole in spite of the blank. No
  // my other.bmp exists, so of that line the last word remains. A blank at the end makes the last
  // word empty.
  Write("d:/my plate.bmp", "");
  const std::string hostPath = *files.ToHost("d:/my plate.bmp");
  const std::pair<std::string, std::string> cases[] = {
      {"a.bmp\tb.Pic", "b.Pic"},
      {"page.g4 ", ""},
      {"", ""},
      {"d:/my plate.bmp", "d:/my plate.bmp"},
      {"d:/my other.bmp", "other.bmp"},
      {hostPath, "D:/my plate.bmp"},
  };
  for (const auto& [line, name] : cases) EXPECT_EQ(ParseViewerCommandLine(files, line), name) << line;
}

TEST_F(Opening, PicturesOfOtherMakersAppearPixelForPixel) {
  // The width of 203 is a multiple of neither 4 nor 8, so rows end in padding: a bitmap row of 8
  // bits takes 204 bytes, one of 24 bits 612 instead of 609. The camouflage pattern has few enough
  // colours for the formats with a palette. All rows go into one strip, because the CALS file made
  // below can take just one.
  ASSERT_EQ(home.Run("cd drive_c && exec 2>/dev/null && ppmpat -camo -randomseed=1 -quiet 203 77 >few.ppm && "
                     "pamgradient red green blue white 203 77 | pamtopnm >many.ppm && "
                     "pgmnoise -randomseed=1 203 77 | pgmtopbm -threshold >two.pbm && "
                     "ppmtobmp -bpp=8 few.ppm >8.bmp && ppmtobmp many.ppm >24.bmp && ppmtobmp two.pbm >1.bmp && "
                     "ppmtopcx -8bit few.ppm >8.pcx && pnmtotiff -g4 -rowsperstrip=77 two.pbm >two.tif")
                .status,
            0);
  // The one strip follows the eight bytes of the TIFF header.
  std::string cals;
  // Sixteen records of 128 characters, padded with blanks, make the 2048 bytes of a CALS header.
  for (int record = 0; record < 16; ++record) {
    cals += Format("%-128s", record == 0 ? "srcdocid:" : record == 1 ? "dstdocid:" : "rpelcnt: 000203,000077");
  }
  Write("two.cal", cals + Read("two.tif").substr(8));

  const std::pair<const char*, const char*> cases[] = {
      {"8.bmp", "few.ppm"}, {"24.bmp", "many.ppm"}, {"1.bmp", "two.pbm"}, {"8.pcx", "few.ppm"}, {"two.cal", "two.pbm"}};
  for (const auto& [name, source] : cases) {
    Start(name);
    const QImage expected(QString::fromStdString(*files.ToHost(source)));
    // The canvas is one pixel larger each way, so just the picture's part is compared, in the
    // format that the canvas uses.
    EXPECT_TRUE(Client().Image().copy(0, 0, 203, 77) == expected.convertToFormat(QImage::Format_RGB32)) << name;
    EXPECT_EQ(ClientSize(), (Size{204, 78})) << name;
    EXPECT_EQ(FromQt(window->windowTitle()), UpperCase(name));
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(Opening, APlainPictureThatCannotBeLoadedIsReportedAndEndsTheProgram) {
  std::string colourless = BitmapFileBytes(PackedDib::Blank({8, 8}, 24));
  // Byte 28 of a bitmap file holds the bits per pixel. The file was made with 24, and 16 is a
  // depth that the viewer refuses.
  colourless[28] = 16;
  Write("colourless.bmp", colourless);
  Write("cut.bmp", "BM");
  Write("version4.pcx", "\x0A\x04\x01");
  // Far more pixels than the file holds: damaged, however large the picture.
  const test::LargeBitmap claimed{{20000, 20000}, 24};
  claimed.Write(
      home.Path() / "drive_c/claims.bmp", {}, [](int, std::span<uint8_t>) {}, claimed.FileSize() / 2);
  // The messages differ by cause: a missing file, one shorter than its header demands, a depth
  // that is not supported, and a type that is not recognized.
  const std::pair<const char*, const char*> cases[] = {{"absent.bmp", "F0004"},
                                                       {"cut.bmp", "G0004"},
                                                       {"claims.bmp", "G0004"},
                                                       {"colourless.bmp", "G0003"},
                                                       {"version4.pcx", "Unrecognized Image Type"}};
  for (const auto& [name, message] : cases) {
    Start(name);
    EXPECT_THAT(boxes.Take(), ElementsAre(message));
    EXPECT_EQ(exitCode, 3) << name;
  }
}

// A bitmap is shown from memory or from its file whatever its size, as long as its sides are those of a picture; one
// whose sides are longer is refused for that reason. Only what the header counts is read.
TEST_F(Opening, APicturesSizeDecidesWhetherItIsShownAndARefusalSaysSo) {
  for (const Size size : {Size{40000, 40000}, Size{40000, 30000}}) {
    // At one bit a pixel the larger of the two takes 200 million bytes, far less than large.bmp
    // below, which is shown. So the refusal can come from the sides alone.
    const test::LargeBitmap bitmap{size, 1};
    bitmap.Write(home.Path() / "drive_c/wide.bmp", {}, [](int, std::span<uint8_t>) {});
    Start("wide.bmp");
    EXPECT_THAT(boxes.Take(), ElementsAre("G0012"));
    EXPECT_THAT(host.MessageBuffer(), testing::HasSubstr("wide.bmp is too large to show"));
    EXPECT_EQ(exitCode, 3);
  }
  std::filesystem::remove(home.Path() / "drive_c/wide.bmp");

  Write("small.bmp", BitmapFileBytes(PackedDib::Blank({100, 100}, 1, {kDibBlack, kDibWhite})));
  // Both files go beyond 2^31 bytes, where a signed size of 32 bits would turn negative: this one
  // by its tail alone, large.bmp by 27000 rows of 81000 bytes.
  std::filesystem::resize_file(home.Path() / "drive_c/small.bmp", uint64_t{2200} << 20);
  const test::LargeBitmap large{{27000, 27000}, 24};
  large.Write(home.Path() / "drive_c/large.bmp", {}, [](int, std::span<uint8_t>) {});
  for (const std::string_view name : {"small.bmp", "large.bmp"}) {
    Start(name);
    EXPECT_THAT(boxes.Take(), IsEmpty()) << name;
    EXPECT_EQ(exitCode, std::nullopt);
    EXPECT_TRUE(window->GetViewer().Picture());
  }
}

// Memory that runs out while a picture loads gives that picture's box, and the program goes on. The address sanitizer
// reserves far more address space than such a limit leaves.
TEST_F(Opening, MemoryThatRunsOutCostsOnlyThePicture) {
  if (dlsym(RTLD_DEFAULT, "__asan_init") != nullptr) GTEST_SKIP() << "under the address sanitizer";
  // This style runs the test again in a new process for the death test, so the limit below holds
  // there and not for the tests that follow.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::LargeBitmap bitmap{{30000, 30000}, 1};
  bitmap.Write(home.Path() / "drive_c/held.bmp", {}, [](int, std::span<uint8_t>) {});
  // Its pixels take 112 MB, and the limit leaves 48 MB beyond what the test holds.
  const auto loadUnderLimit = [&](std::string_view name, std::string_view box) {
    // The first number in statm is the size of the address space in pages, which is what RLIMIT_AS
    // limits. It is read just before the limit is set, so that the 48 MB are counted from the
    // present use.
    std::ifstream statm("/proc/self/statm");
    uint64_t pages = 0;
    statm >> pages;
    const rlimit limit{.rlim_cur = pages * uint64_t(sysconf(_SC_PAGESIZE)) + (uint64_t{48} << 20),
                       .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limit);
    // The bitmap is opened through a picture file, because a picture named directly would end the
    // program when it fails.
    StartOn({{.pictureName = std::string(name)}});
    const std::vector<std::string> shown = boxes.Take();
    // The child can report only through its exit code: 0 means that the expected box came alone
    // and the program did not end.
    std::exit(shown == std::vector<std::string>{std::string(box)} && !exitCode ? 0 : 1);
  };
  EXPECT_EXIT(loadUnderLimit("held.bmp", "D0001"), testing::ExitedWithCode(0), "");
}

// Read an element at a time, so that no size is too large: this one ends in a NO-OP after its square.
TEST_F(Opening, AMetafileOfAnySizeIsShown) {
  Write("huge.cgm", SquareMetafile());
  std::filesystem::resize_file(home.Path() / "drive_c/huge.cgm", uint64_t{3} << 30);
  Start("huge.cgm");
  EXPECT_THAT(boxes.Take(), IsEmpty());
  EXPECT_EQ(exitCode, std::nullopt);
  // The next line follows this pointer, so the test has to stop here if there is none.
  ASSERT_TRUE(window->GetViewer().Picture());
  EXPECT_TRUE(window->GetViewer().Picture()->IsMetafile());
}

TEST_F(Opening, TheWindowIsShownAndPaintedBeforeTheFileIsRead) {
  // The window is made by hand because the fixture's Start also runs the events, and the state
  // before that is what matters here.
  window = std::make_unique<ViewerWindow>(host, EditorMaker(), [this](int code) { exitCode = code; });
  window->Start("absent.bmp");
  EXPECT_TRUE(window->isVisible());
  EXPECT_THAT(boxes.Take(), IsEmpty());
  test::Settle();
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004"));
  EXPECT_EQ(exitCode, 3);
}

TEST_F(Opening, APictureFileWithoutItsPictureLeavesAnEmptyWindow) {
  StartOn({{.pictureName = "absent.bmp", .title = "Pump"}});
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004"));
  // The same missing bitmap ends the program when it is named directly; here the window stays,
  // with the title from the picture file.
  EXPECT_EQ(exitCode, std::nullopt);
  EXPECT_EQ(FromQt(window->windowTitle()), "Pump");
  EXPECT_TRUE(IsGreyed(Command::PrintEntireImage));

  StartOn({});
  // A right click on the empty canvas must do nothing: the one box below comes from the opening.
  Click({5, 5}, Qt::RightButton);
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004"));
}

// Otherwise the box runs while the window is hidden, and the window manager takes its place for the frame's.
TEST_F(Opening, AReportOfTheFirstLoadWaitsUntilTheWindowIsOnTheScreen) {
  const std::string page = test::PageFile({400, 200}, {{100, 50, 200, 100}});
  // Without its last eight bytes the page still opens, but with a report.
  Write("cut.g4", page.substr(0, page.size() - 8));
  bool visible = false;
  // A box could appear before the window is assigned, hence the check of the pointer.
  boxes.whenShown = [&](const Box& /*box*/) { visible = window && window->isVisible(); };
  Start("cut.g4");
  EXPECT_EQ(boxes.heldReports, 1);
  EXPECT_TRUE(visible);
  EXPECT_EQ(exitCode, std::nullopt);
  // The handler refers to a local variable and must not outlive it.
  boxes.whenShown = {};
}

TEST_F(Opening, APictureIsAlsoFoundFromTheFolderOfItsPictureFile) {
  Write("d:/plates/near.g4", test::PageFile({240, 30}));
  // Neither name has a drive, and the picture file lies on d: while c: is current. So the picture
  // is found only if the search also starts from the picture file.
  for (const char* name : {"near.g4", "/plates/near.g4"}) {
    Write("d:/plates/a.pic", PictureFile{{.pictureName = name}}.Bytes());
    Start("d:/plates/a.pic");
    EXPECT_EQ(ClientSize(), (Size{241, 31})) << name;
  }
}

TEST_F(HotSpots, EachKindRunsItsActionInItsOlderNumberToo) {
  const std::string reader = "C:/VORN/programs/foliolite.exe -userid32767 text";
  const struct {
    std::vector<int> kinds;
    std::vector<std::string> boxes;
    std::vector<std::string> starts;
    std::optional<int> exitCode;
  } cases[] = {
      {{3042, 1}, {"text"}},     {{3043, 2}, {"Function not implemented yet"}},
      {{3044, 3}, {}, {"text"}}, {{3045, 4}, {"F0004"}, {}, 3},
      {{3046, 5}, {}, {reader}}, {{3047, 6, 0, 99}, {}, {}, 0},
      {{3048}, {}, {reader}, 0},
  };
  // The older number is the newer one less 3041, as 3042 and 1; 3048 has none in the table. The
  // unknown 0 and 99 end the program as 3047 does.
  for (const auto& c : cases) {
    for (const int kind : c.kinds) {
      StartWith({Spot({{10, 10}, {20, 20}}, static_cast<Kind>(kind), "text")});
      // One pixel beyond the edge is a miss, and a double click runs nothing. The third, on the
      // edge itself, accounts for the one action expected.
      Click({21, 20});
      Mouse(QEvent::MouseButtonDblClick, {20, 20}, Qt::LeftButton);
      Click({20, 20});
      EXPECT_EQ(boxes.Take(), c.boxes) << kind;
      EXPECT_EQ(std::exchange(starts.commandLines, {}), c.starts) << kind;
      EXPECT_EQ(exitCode, c.exitCode) << kind;
    }
  }
}

TEST_F(HotSpots, APictureHotSpotReplacesTheTableUnlessItNamesAMetafileOrABadFile) {
  Write("b.pic", PictureFile{{.pictureName = "page.g4"}, {Spot({{1, 2}, {3, 4}}), Spot({{5, 6}, {7, 8}})}}.Bytes());
  Write("square.cgm", SquareMetafile());
  Write("cut.pic", "PIC1.1");
  // A picture file brings its own table and path, and a bitmap page leaves an empty table. A
  // metafile keeps the old table but not the path, and a file that cannot be read keeps both.
  const std::tuple<const char*, size_t, const char*> cases[] = {{"b.pic", 2, "C:/b.pic"},
                                                                {"page.g4", 0, "untitled.pic"},
                                                                {"square.cgm", 1, "untitled.pic"},
                                                                {"cut.pic", 1, "C:/a.pic"}};
  for (const auto& [name, count, picPath] : cases) {
    // The flag outlives the stored size, and must not stretch the next picture to nothing.
    StartOn({{.pictureName = "page.g4", .width = 300, .height = 300, .scaleToWindow = true},
             {Spot({{0, 0}, {9, 9}}, Kind::Picture, name)}});
    // Return runs the hot spot at the caret, so no point has to be found on the scaled picture.
    Key(Qt::Key_Return);
    EXPECT_EQ(State().hotSpots.Records().size(), count) << name;
    EXPECT_EQ(State().picPath, picPath) << name;
    EXPECT_EQ(Client().Image().pixel(2, 2), cgm::kPaper) << name;
  }
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not read picture file header", "Could not read picture file header"));
}

TEST_F(HotSpots, TheKeyboardShowsWalksAndRunsThem) {
  StartWith({Spot({{10, 10}, {30, 40}}, Kind::Message, "first"), Spot({{50, 10}, {70, 20}}, Kind::Message, "second")});
  EXPECT_EQ(Client().Caret(), std::nullopt);
  EXPECT_EQ(Client().Image().pixel(11, 10), cgm::kPaper);
  Key(Qt::Key_S, Qt::ControlModifier);
  // The pixel lies on the upper edge of the first rectangle, which is drawn only while hot spots
  // are shown.
  EXPECT_EQ(Client().Image().pixel(11, 10), qRgb(10, 255, 0));
  // The caret is 10 x 10 around the centre of the box: 20, 25 for the first hot spot gives a
  // corner at 15, 20.
  EXPECT_EQ(Client().Caret(), QRect(15, 20, 10, 10));

  Key(Qt::Key_Tab);
  EXPECT_EQ(Client().Caret(), QRect(55, 10, 10, 10));
  Key(Qt::Key_Enter);
  // Moving the mouse over the first hot spot makes it the one that Return runs, although Tab had
  // gone to the second. The repaint in between must not undo that.
  Mouse(QEvent::MouseMove, {15, 15});
  EXPECT_EQ(Client().cursor().shape(), Qt::PointingHandCursor);
  Client().RepaintNow();
  Key(Qt::Key_Return);
  EXPECT_THAT(boxes.Take(), ElementsAre("second", "first"));

  Key(Qt::Key_F1);
  EXPECT_THAT(starts.commandLines,
              ElementsAre("C:/VORN/programs/foliolite.exe -userid32767 !C:/VORN/help/plateshow.kdx"));
  Key(Qt::Key_X, Qt::ShiftModifier);
  EXPECT_EQ(exitCode, 0);
}

}  // namespace
}  // namespace vorn::picview

/*
 * Checks the picture file with its hot spots: the layout of its bytes, saving and loading,
 * conversion of the older form, messages on failure, and the hit test. Sample supplies most of the
 * files, with a header of 256 bytes followed by records of 611; the failure tests cut or alter its
 * bytes. OlderFile builds the earlier form, whose records have 561 bytes. Reading through
 * ReadPictureFile also covers what the user is told, while PictureFile::Read is used where only
 * the content matters.
 */
#include "lib/picture/picture_file.h"

#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

PictureHotSpot Polygon(const std::vector<Point>& points, Rect box) {
  PictureHotSpot spot{PictureHotSpotKind::Frame, static_cast<int>(points.size()), box, {}, "Valve", "!pump!#3"};
  // A record has room for 12 points, so a longer list must not be passed; unused ones keep their
  // initial value.
  std::ranges::copy(points, spot.points.begin());
  return spot;
}

PictureFile Sample() {
  PictureFile file{{"pump.g4", -4, 80, 640, 480, "Pump", false, true, 0x80}};
  file.header.unused.back() = 9;
  file.hotSpots = {Polygon({{1, 2}, {3, 4}}, {}), Polygon({{5, 0}, {10, 11}, {-1, 10}}, {-1, 0, 10, 11})};
  return file;
}

TEST(PictureFile, PutsItsFieldsInTheirPlaces) {
  const std::string bytes = Sample().Bytes();
  ASSERT_EQ(bytes.size(), 256 + 2 * 611);
  // Numbers have two bytes, low byte first: FC FF is -4 and 80 02 is 640. At 186 the second flag
  // adds 0x02 to the 0x80 that came with the header. The second record starts at 256 + 611 = 867,
  // with all x coordinates 12 bytes into it and all y coordinates 36 bytes into it, not in pairs.
  const std::pair<size_t, std::string> fields[] = {
      {0, "PIC1.1\0pump.g4\0"s},
      {136, "\2\0\xFC\xFF\x50\0\x80\2\xE0\1Pump\0"s},
      {186, "\x82"},
      {255, "\x09"},
      {867, "\xE6\x0B\3\0\xFF\xFF\0\0\x0A\0\x0B\0\5\0\x0A\0\xFF\xFF"s},
      {867 + 36, "\0\0\x0B\0\x0A\0"s},
      {867 + 60, "Valve\0"s},
      {867 + 111, "!pump!#3\0"s},
  };
  for (const auto& [offset, field] : fields) EXPECT_EQ(bytes.substr(offset, field.size()), field) << offset;
}

TEST(PictureFile, KeepsEitherPageTextThroughASave) {
  TestHost test;
  // Each text takes 68 bytes, the one for the next page first. A previous page alone therefore
  // still needs both places, 136 bytes, with the first one empty.
  const std::tuple<std::string, std::string, size_t> cases[] = {
      {"", "", 0}, {"n.pic", "", 68}, {"", "p.pic", 136}, {"n.pic", "p.pic", 136}};
  for (const auto& [next, previous, trailer] : cases) {
    PictureFile file = Sample();
    file.nextPageText = next;
    file.previousPageText = previous;
    ASSERT_TRUE(file.Write(test.files, "a.pic"));
    EXPECT_EQ(test.Read("a.pic").size(), 256 + 2 * 611 + trailer);
    EXPECT_EQ(ReadPictureFile(test.host, "a.pic"), file);
  }
}

TEST(PictureFile, AFailedSaveLeavesTheOldFile) {
  const TestHost test;
  test.Write("a.pic", "old");
  const auto failure = [&](std::string_view path, size_t room) {
    const FullDisk full(room);
    const Status written = Sample().Write(test.files, path);
    return written ? "" : written.Failure().message;
  };
  // The file needs 1478 bytes, so 5000 suffice and only the missing directory fails. Room for 100
  // ends inside the header, room for 300 inside the first record.
  EXPECT_EQ(failure("none/a.pic", 5000), "Could not open file \"none/a.pic\" for writing.\n");
  EXPECT_EQ(failure("a.pic", 100), "Could not write picture file header");
  EXPECT_EQ(failure("a.pic", 300), "Error: Could not write hot spot definitions for\"a.pic\" .\n");
  // None of the failed writes may touch the existing content.
  EXPECT_EQ(test.Read("a.pic"), "old");
}

std::string OlderFile() {
  std::string bytes = Sample().Bytes().substr(0, 256).replace(0, 6, "PIC1.0");
  for (const char kind : {'\1', '\6'}) {
    // Kind and two points take 10 bytes, the title 51 and the text 500. The text fills its field
    // without a closing NUL.
    bytes += (kind + "\0\1\0\2\0\3\0\4\0"s + "Title").append(46, '\0') + std::string(500, 't');
  }
  return bytes;
}

TEST(PictureFile, ConvertsTheOlderForm) {
  const PictureFile file = *PictureFile::Read(OlderFile(), "");
  ASSERT_EQ(file.hotSpots.size(), 2);
  const PictureHotSpot& spot = file.hotSpots[1];
  // The last byte of the text field is reserved for the end, so 499 of the 500 letters remain. The
  // two points are taken as they are, and the box is empty.
  EXPECT_EQ(spot, (PictureHotSpot{PictureHotSpotKind{6}, 2, {}, {{{1, 2}, {3, 4}}}, "Title", std::string(499, 't')}));
  EXPECT_EQ(CurrentKind(file.hotSpots[0].kind), PictureHotSpotKind::Message);
  // Reading keeps the old number 6; only CurrentKind translates it, and it returns a number it has
  // no translation for, such as 7, unchanged.
  EXPECT_EQ(CurrentKind(spot.kind), PictureHotSpotKind::ExitApplication);
  EXPECT_EQ(CurrentKind(PictureHotSpotKind{7}), PictureHotSpotKind{7});
  EXPECT_TRUE(file.Bytes().starts_with("PIC1.1"));
}

TEST(PictureFile, ReportsWhatItCannotRead) {
  PictureFile crowded = Sample();
  // So many spots are refused even though all their records are in the file.
  crowded.hotSpots.resize(105);
  const std::string noSpots = "Couldn't read hot spot definitions for \"a.pic\"\n";
  const std::pair<std::string, std::string> cases[] = {
      {Sample().Bytes().substr(0, 255), "Could not read picture file header"},
      {Sample().Bytes().substr(0, 256 + 611), noSpots},
      {crowded.Bytes(), noSpots},
      {OlderFile().substr(0, 256 + 2 * 561 - 1), "Could not convert hot spot records"},
  };
  TestHost test;
  for (const auto& [bytes, message] : cases) {
    test.Write("a.pic", bytes);
    EXPECT_FALSE(ReadPictureFile(test.host, "a.pic"));
    EXPECT_THAT(test.boxes.Take(), ElementsAre(message));
    // The message remains in the host's buffer as well as being shown.
    EXPECT_EQ(test.host.MessageBuffer(), message);
  }
  EXPECT_FALSE(ReadPictureFile(test.host, "none.pic"));
  EXPECT_THAT(test.boxes.Take(), ElementsAre("F0004"));
}

TEST(PictureFile, KeepsACutLastRecordAndBoundsItsPointCount) {
  // The low byte of the second spot's point count becomes 127, and the file ends three bytes into
  // that spot's title, which starts at 60.
  const std::string bytes = Sample().Bytes().replace(867 + 2, 1, "\x7F").substr(0, 867 + 63);
  const PictureHotSpot spot = PictureFile::Read(bytes, "")->hotSpots.at(1);
  EXPECT_EQ(spot.title, "Val");
  // The count is limited to the 12 points a record can hold, so code that walks the points stays
  // within the array.
  EXPECT_EQ(spot.pointCount, 12);
}

TEST(PointInHotSpot, CountsTheCrossingsToTheRight) {
  const Rect box{0, 0, 10, 10};
  // Points on an edge depend on the side: of the square, {10, 5} on the right is inside, {0, 5} on
  // the left is not. Two points are not a polygon but the top left and bottom right corners of a
  // rectangle, whose border is inside; in the reverse order they contain nothing.
  const struct {
    PictureHotSpot spot;
    std::vector<Point> inside;
    std::vector<Point> outside;
  } cases[] = {
      {Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, box),
       {{5, 5}, {10, 5}, {0, 0}, {10, 10}},
       {{0, 5}, {5, 0}, {5, 10}, {15, 5}}},
      {Polygon({{5, 0}, {10, 10}, {0, 10}}, box), {{5, 0}, {5, 5}, {1, 9}}, {{2, 0}, {5, 10}, {1, 5}}},
      // Rays through a vertex, and along the level edge of a step.
      {Polygon({{5, 0}, {10, 5}, {5, 10}, {0, 5}}, box), {{2, 5}}, {{1, 1}, {9, 9}}},
      {Polygon({{0, 0}, {6, 0}, {6, 5}, {10, 5}, {10, 10}, {0, 10}}, box), {{3, 5}, {8, 7}}, {{8, 2}}},
      {Polygon({{0, 0}, {10, 10}}, {}), {{0, 5}, {5, 10}}, {{11, 5}}},
      {Polygon({{10, 10}, {0, 0}}, {}), {}, {{5, 5}}},
      {Polygon({}, box), {}, {{0, 0}}},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(&shape - cases);
    for (const Point p : shape.inside) EXPECT_TRUE(shape.spot.Contains(p)) << p.x << "," << p.y;
    for (const Point p : shape.outside) EXPECT_FALSE(shape.spot.Contains(p)) << p.x << "," << p.y;
  }
}

}  // namespace
}  // namespace vorn::test

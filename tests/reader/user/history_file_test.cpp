/*
 * Saves the ring of visited places as text and loads it back. The header holds the next slot and
 * the number of entries, then comes one line per entry, newest first: frame number, scroll
 * position, path and title. The ring has 100 slots, and a loaded one must continue at the slot
 * where the saved one stopped.
 */
#include "reader/user/history_file.h"

#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using HistoryFile = UserFixture;

constexpr std::string_view kFile = "C:/VORN/etc/ann.hst";

std::vector<HistoryEntry> NewestFirst(const HistoryRing& ring) {
  std::vector<HistoryEntry> entries;
  for (int steps = 1; steps <= ring.Count(); ++steps) entries.push_back(ring.Back(steps));
  return entries;
}

TEST_F(HistoryFile, MatchesItsLayoutAlsoWithBlanksInPathsAndLargeScrollPositions) {
  // Five digits are the least width, so 1234567 stands in full. A backslash marks each blank
  // inside the path, since a bare blank ends it; the second blank before "Two words" belongs to
  // the title.
  constexpr std::string_view kStored =
      "00001  00003\r\n"
      "00012  1234567  c:/My\\ Docs/A\\ \\ b.kdx  Two words\r\n"
      "00000  40000  d:/b.kdx \r\n"
      "00003  00060  c:/a.kdx Oil and seals\r\n";
  // Starting at slot 98, the three entries go to 98, 99 and 0, so the next slot is 1.
  HistoryRing ring(98);
  ring.Push({"c:/a.kdx", "Oil and seals", 3, 60});
  ring.Push({"d:/b.kdx", "", 0, 40000});
  ring.Push({"c:/My Docs/A  b.kdx", " Two words", 12, 1234567});
  SaveHistoryFile(host, ann, ring);
  EXPECT_EQ(Read(kFile), kStored) << "a stored path is as the host spells it";

  HistoryRing loaded;
  EXPECT_TRUE(LoadHistoryFile(host, ann, loaded));
  EXPECT_EQ(loaded.Back(1).documentPath, "c:/My Docs/A  b.kdx");
  EXPECT_EQ(NewestFirst(loaded)[1], NewestFirst(ring)[1]);
  EXPECT_EQ(loaded.NextSlot(), 1);
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(HistoryFile, BringsAFullRingBackIntoTheSameSlots) {
  HistoryRing ring;
  // 120 entries in 100 slots leave frames 20 to 119 and the next slot 20. The title is stored up
  // to its line break, which would otherwise split the entry.
  for (int frame = 0; frame < 120; ++frame) ring.Push({"c:/a.kdx", "Broken\r\ntitle", frame, 0});
  SaveHistoryFile(host, ann, ring);
  HistoryRing loaded;
  ASSERT_TRUE(LoadHistoryFile(host, ann, loaded));
  EXPECT_EQ(loaded.Count(), 100);
  EXPECT_EQ(loaded.NextSlot(), 20);
  EXPECT_EQ(loaded.Back(1), (HistoryEntry{"c:/a.kdx", "Broken", 119, 0}));
  EXPECT_EQ(loaded.Back(100).frameNumber, 20);
}

TEST_F(HistoryFile, ACutFileGivesItsWholeEntriesAndIsReported) {
  // Of the four lines announced, the one without numbers is passed over and the last, which has no
  // line end, is dropped even though it looks complete. A bare line feed and a missing title are
  // accepted.
  Write(kFile,
        "00005  00004\r\n00001  00000  c:/a.kdx One\r\nnonsense\r\n00002  00000  c:/a.kdx\n00003  00000  c:/a.k");
  HistoryRing ring;
  EXPECT_TRUE(LoadHistoryFile(host, ann, ring));
  EXPECT_THAT(NewestFirst(ring), ElementsAre(HistoryEntry{"c:/a.kdx", "One", 1}, HistoryEntry{"c:/a.kdx", "", 2}));
  EXPECT_THAT(boxes.Take(), ElementsAre("U0005"));
}

TEST_F(HistoryFile, FailuresAreReportedAndLeaveTheRingAlone) {
  HistoryRing ring;
  ring.Push({"c:/a.kdx", "Kept"});
  EXPECT_FALSE(LoadHistoryFile(host, ann, ring));
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not open file: C:/VORN/etc/ann.hst"));
  // Refused are an empty file, a cut header, slot 100 where 99 is the last, 101 entries for 100
  // slots, and a negative slot.
  for (const char* header : {"", "00001  000", "00100  00001\r\n", "00001  00101\r\n", "-0001  00001\r\n"}) {
    Write(kFile, header);
    EXPECT_FALSE(LoadHistoryFile(host, ann, ring)) << header;
    EXPECT_THAT(boxes.Take(), ElementsAre("U0004"));
  }
  EXPECT_EQ(ring.Count(), 1);

  MakeReadOnly(kFile);
  SaveHistoryFile(host, ann, ring);
  EXPECT_THAT(boxes.Take(), ElementsAre("Could not open file: C:/VORN/etc/ann.hst"));
}

}  // namespace
}  // namespace vorn::reader

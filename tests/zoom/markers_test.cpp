/*
 * Checks marker lists against the registry and marker files they leave on the test host, byte by
 * byte, and against the message boxes they raise. The registry gives a picture a key such as
 * MKR0000, and the file of that name beside it holds the picture's markers. Two lists on one
 * picture stand for two readers, who meet only in that file: a list made earlier may hold older
 * markers than the file does. Within a test the steps build on what earlier steps left on disk.
 */
#include "zoom/markers.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/dos/host_file.h"
#include "platform/dos/lock_wait.h"
#include "tests/support/other_user.h"
#include "tests/support/test_host.h"

namespace vorn::zoom {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Markers : public testing::Test, public test::TestHost {
 protected:
  // The registry has to be in place before a list is made; the first picture to get a key then
  // gets MKR0000, which is why the tests can look into kFirstFile.
  Markers() { Write(kRegistry, ""); }

  static constexpr std::string_view kRegistry = "C:/VORN/etc/vorn.ini";
  static constexpr std::string_view kFirstFile = "C:/VORN/etc/MKR0000";
};

TEST_F(Markers, EachPictureFileHasItsKeyAndItsFileForAsLongAsItHasMarkers) {
  const std::string longName = "C:/" + std::string(80, 'x') + ".pic";
  Write("C:/Docs/A.PIC", "");
  MarkerList(host, "Docs\\A.PIC").Add({1, -2, 0x304, 70000});
  MarkerList(host, longName).Add({});
  // After the four letters come 16-bit numbers, low byte first: 0x304 is stored as 04 03, and -2
  // as FE FF. 70000 does not fit and is held at 32767, FF 7F.
  EXPECT_EQ(Read(kFirstFile), "MKR1\x01\0\xFE\xFF\x04\x03\xFF\x7F"s);
  EXPECT_EQ(MarkerList(host, longName).All().size(), 1U);

  MarkerList again(host, "c:/docs/a.pic");
  EXPECT_THAT(again.All(), ElementsAre(Rect{1, -2, 0x304, 32767}));
  again.Delete(0);
  // With its last marker a picture loses its file but not its key: the registry below still names
  // it under MKR0000.
  EXPECT_FALSE(files.Exists(kFirstFile));
  EXPECT_EQ(Read(kRegistry), "[Markers]\r\nMKR0000=C:/Docs/A.PIC\r\nMKR0001=" + longName + "\r\n");
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

// A key names its picture as the host spells it; an older registry's key in lower case still leads to its picture,
// but never to another whose name differs from it only in case.
TEST_F(Markers, PicturesWhoseNamesDifferOnlyInCaseKeepMarkersOfTheirOwn) {
  // Only Pump.pic can be meant by the first key, so it inherits that key's markers. The second key
  // fits a.pic exactly and therefore must not serve A.pic, which gets the new key MKR0002.
  Write(kRegistry, "[Markers]\r\nMKR0000=c:/docs/pump.pic\r\nMKR0001=c:/docs/a.pic\r\n");
  Write("C:/VORN/etc/MKR0000", "MKR1\x01\0\x02\0\x03\0\x04\0"s);
  Write("C:/VORN/etc/MKR0001", "MKR1\x05\0\x06\0\x07\0\x08\0"s);
  // The two names that differ only in case must exist side by side on the disk, or there would be
  // nothing to tell apart.
  for (const std::string_view picture : {"C:/Docs/Pump.pic", "C:/Docs/A.pic", "C:/Docs/a.pic"}) {
    Write(picture, "", Naming::Exact);
  }

  EXPECT_THAT(MarkerList(host, "c:\\DOCS\\PUMP.PIC").All(), ElementsAre(Rect{1, 2, 3, 4}));
  EXPECT_THAT(MarkerList(host, "C:/Docs/a.pic").All(), ElementsAre(Rect{5, 6, 7, 8}));
  MarkerList upper(host, "C:/Docs/A.pic");
  EXPECT_THAT(upper.All(), ElementsAre());
  upper.Add({9, 9, 10, 10});
  EXPECT_THAT(MarkerList(host, "C:/Docs/a.pic").All(), ElementsAre(Rect{5, 6, 7, 8}));
  EXPECT_THAT(MarkerList(host, "C:/Docs/A.pic").All(), ElementsAre(Rect{9, 9, 10, 10}));
  EXPECT_EQ(Read(kRegistry),
            "[Markers]\r\nMKR0000=c:/docs/pump.pic\r\nMKR0001=c:/docs/a.pic\r\nMKR0002=C:/Docs/A.pic\r\n");
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(Markers, APictureFileNamedOtherwiseByAnotherReadersDrivesHasTheSameKey) {
  Write("C:/docs/a.pic", "");
  std::filesystem::create_directory_symlink(*files.ToHost("C:/docs"), *files.ToHost("D:/docs"));
  // The registry knows the picture only by its name on D:, which leads through the link to the
  // same file. The marker must land under MKR0001, with no third key added.
  Write(kRegistry, "[Markers]\r\nMKR0000=c:/other.pic\r\nMKR0001=d:/docs/a.pic\r\n");
  MarkerList(host, "C:/Docs/A.PIC").Add({1, 2, 3, 4});
  EXPECT_EQ(Read("C:/VORN/etc/MKR0001"), "MKR1\1\0\2\0\3\0\4\0"s);
  EXPECT_EQ(Read(kRegistry), "[Markers]\r\nMKR0000=c:/other.pic\r\nMKR0001=d:/docs/a.pic\r\n");
}

TEST_F(Markers, AFileThatWasNotChangedStaysAsItIs) {
  // 20 whole markers are cut to the 15 a list may hold; 12 bytes make one marker of 8 with 4 left
  // over; other opening letters give none. Flush must not write the shortened list back, or the
  // rest of the file would be lost.
  const std::pair<std::string, size_t> cases[] = {{"MKR1" + std::string(20 * 8, '\1'), 15},
                                                  {"MKR1" + std::string(12, '\1'), 1},
                                                  {"MKR2" + std::string(8, '\1'), 0}};
  for (const auto& [bytes, count] : cases) {
    Write(kFirstFile, bytes);
    MarkerList markers(host, "a.pic");
    EXPECT_EQ(markers.All().size(), count);
    markers.Flush();
    EXPECT_EQ(Read(kFirstFile), bytes);
  }
}

TEST_F(Markers, ASixteenthMarkerAndAFullRegistryAreRefused) {
  MarkerList markers(host, "a.pic");
  // The last turn is the one refused, so the file ends at 4 + 15 * 8 = 124 bytes.
  for (int i = 0; i < 16; ++i) markers.Add({i, i, i, i});
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("at most 15")));
  EXPECT_EQ(Read(kFirstFile).size(), 4U + 15 * 8);

  std::string registry = "[Markers]\n";
  // Keys MKR0000 to MKR0999 are taken, and none by a.pic, so its list gets no key. The refused
  // marker must not stay in memory either.
  for (int key = 0; key < 1000; ++key) registry += Format("MKR%04d=c:/%d.pic\n", key, key);
  Write(kRegistry, registry);
  MarkerList homeless(host, "a.pic");
  homeless.Add({});
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("is full")));
  EXPECT_TRUE(homeless.All().empty());
  EXPECT_EQ(Read(kRegistry), registry);
}

TEST_F(Markers, AMarkerThatFindsNoRoomIsReportedWithTheMarkerFileUnlocked) {
  // Both lists are made before there are markers, so bob learns only from the file, while adding,
  // that it is full. He ends up with ann's 15.
  MarkerList ann(host, "a.pic");
  MarkerList bob(host, "a.pic");
  for (int i = 0; i < 15; ++i) ann.Add({i, i, i, i});
  // While the box is up, another reader saves its markers at once.
  bool lockFree = false;
  boxes.whenShown = [&](const Box& /*box*/) {
    // A lock of flock belongs to the open file, not to the process, so this second opening of the
    // folder would collide with a lock still held by bob's list. LOCK_NB makes that a failure
    // instead of a hang.
    const FileDescriptor etc(open(files.ToHost("C:/VORN/etc")->c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    lockFree = etc && flock(etc.Get(), LOCK_EX | LOCK_NB) == 0;
  };
  bob.Add({20, 20, 20, 20});
  boxes.whenShown = {};
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("at most 15")));
  EXPECT_TRUE(lockFree);
  EXPECT_EQ(bob.All().size(), 15U);
}

TEST_F(Markers, AMarkerFileOrARegistryThatIsALinkStays) {
  // Registers a.pic while both files are ordinary, so that the next Add fails at the marker file
  // alone. b.pic has no key yet and so fails at the registry.
  MarkerList(host, "a.pic").Add({});
  const test::PlantedLink markerFile = PlantLink(kFirstFile);
  MarkerList(host, "a.pic").Add({1, 2, 3, 4});
  const test::PlantedLink registry = PlantLink(kRegistry);
  MarkerList(host, "b.pic").Add({});
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("vorn.ini cannot be written")));
  EXPECT_EQ(markerFile.Changes(), "");
  EXPECT_EQ(registry.Changes(), "");
}

TEST_F(Markers, TwoReadersOfOnePictureKeepEachOthersMarkersAndTakeOutOnlyTheirOwn) {
  namespace fs = std::filesystem;
  const HostPath etc = *files.ToHost("C:/VORN/etc");
  test::OpenTheWayTo(etc / "x");
  fs::permissions(etc, fs::perms::all);
  MarkerList ann(host, "a.pic");
  MarkerList bob(host, "a.pic");
  ann.Add({1, 1, 2, 2});
  // The other reader runs as another user where the tests run as root.
  EXPECT_TRUE(test::AsAnotherReader([&] {
    bob.Add({3, 3, 4, 4});
    return bob.All().size() == 2 && bob.All()[0] == Rect{1, 1, 2, 2};
  }));
  EXPECT_EQ(Read(kFirstFile), "MKR1\1\0\1\0\2\0\2\0\3\0\3\0\4\0\4\0"s);

  bob.Add({5, 5, 6, 6});
  ann.Delete(0);
  EXPECT_THAT(ann.All(), ElementsAre(Rect{3, 3, 4, 4}, Rect{5, 5, 6, 6}));
  ann.Add({7, 7, 8, 8});
  // The file now holds 3, 5 and 7, by first coordinate. Bob has seen 3 and 5 but not ann's 7, so 7
  // must survive his removal.
  bob.RemoveAll();
  EXPECT_THAT(MarkerList(host, "a.pic").All(), ElementsAre(Rect{7, 7, 8, 8}));
  // A marker that the other reader took out first takes out nothing else.
  ann.Delete(0);
  EXPECT_THAT(ann.All(), ElementsAre(Rect{7, 7, 8, 8}));
  ann.Delete(0);
  EXPECT_FALSE(files.Exists(kFirstFile));
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(Markers, TheLastMarkerOfAnotherReadersFileInAStickyFolderLeavesItWithoutMarkers) {
  namespace fs = std::filesystem;
  // In a sticky folder a file may be removed only by its owner, the folder's owner or root, so the
  // test needs root to make the file and then act as someone else.
  if (geteuid() != 0) GTEST_SKIP() << "Only another user is bound by a sticky folder.";
  const HostPath etc = *files.ToHost("C:/VORN/etc");
  test::OpenTheWayTo(etc / "x");
  fs::permissions(etc, fs::perms::all | fs::perms::sticky_bit);
  MarkerList(host, "a.pic").Add({1, 2, 3, 4});
  EXPECT_TRUE(test::AsAnotherReader([&] {
    MarkerList markers(host, "a.pic");
    markers.Delete(0);
    return boxes.Take().empty() && markers.All().empty();
  }));
  // The other reader may write the file but not remove it, so the opening letters stay alone and
  // read as no markers.
  EXPECT_EQ(Read(kFirstFile), "MKR1");
  EXPECT_TRUE(MarkerList(host, "a.pic").All().empty());
  fs::permissions(etc, fs::perms::sticky_bit, fs::perm_options::remove);
}

TEST_F(Markers, ARegistryThatAnotherUserKeepsLockedFailsTheFirstMarkerWithinSeconds) {
  const HostPath etc = *files.ToHost("C:/VORN/etc");
  test::OpenTheWayTo(etc / "x");
  // Held in an optional so that the lock can be given up halfway, after which the same list must
  // be able to save.
  std::optional<test::LockOfAnotherUser> other(std::in_place, etc, test::LockOfAnotherUser::Kind::Exclusive);
  if (!other->Unavailable().empty()) GTEST_SKIP() << other->Unavailable();
  const auto start = std::chrono::steady_clock::now();
  MarkerList markers(host, "a.pic");
  EXPECT_FALSE(markers.CheckRoomForMarker());
  // Leaves time for two full waits for the lock and two seconds of slack.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * kLongestLockWait + std::chrono::seconds(2));
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("vorn.ini cannot be written: " + InUse().message)));
  other.reset();
  markers.Add({1, 2, 3, 4});
  EXPECT_EQ(Read(kFirstFile), "MKR1\1\0\2\0\3\0\4\0"s);
  EXPECT_THAT(boxes.Take(), ElementsAre());
}

TEST_F(Markers, AFailedSaveIsReportedAndTriedAgain) {
  // Made while the disk has room, so its key is registered and the failure meets the marker file.
  // The second list is made on the full disk and fails at the registry already.
  MarkerList markers(host, "a.pic");
  {
    const test::FullDisk full;
    markers.Add({1, 2, 3, 4});
    MarkerList(host, "unregistered.pic").Add({});
  }
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("cannot be saved"), HasSubstr("vorn.ini cannot be written")));
  markers.Flush();
  EXPECT_EQ(Read(kFirstFile), "MKR1\1\0\2\0\3\0\4\0"s);
}

}  // namespace
}  // namespace vorn::zoom

/*
 * Checks how the index of a document's frames is built, stored beside the document and judged when
 * it is found again. The tests store an index with chosen bytes and time, load it for the same
 * text, and look at the labels, the file and the messages. Two indexes carry most of this: built
 * is what the text yields, and marked has the same offsets under other labels. If label x is found
 * after a load, the stored file was used; if not, it was rebuilt.
 */
#include "lib/markup/frame_index.h"

#include <gmock/gmock.h>

#include "tests/support/bytes_read.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The frames begin at offsets 6, 29 and 52, and the last one ends at 67, where the closing tag of
// the file starts. The records below repeat these numbers, so a change here has to be carried into
// them.
constexpr std::string_view kText = "<FILE><FRAME LABEL=b></FRAME><frame label=A></FRAME><FRAME></FRAME></FILE>";
constexpr FileTime kTime{1000, 5};

// Lays out one record: the label filled up with zero bytes to the given width, then the offset and
// the frame number in four bytes each, lowest byte first. A width of 65 gives 73 bytes. As the
// offset is a single char, it can go up to 127.
std::string Record(std::string label, size_t width, char offset, char number) {
  label.resize(width);
  return label + std::string{offset, 0, 0, 0, number, 0, 0, 0};
}

class FrameIndexTest : public testing::Test, protected test::TestHost {
 protected:
  std::optional<FramesArray> Load(std::string_view text = kText) {
    return LoadFrameIndex(host, text, "doc.kdx", kTime);
  }
  void Store(const std::string& bytes, FileTime time = kTime) { ASSERT_TRUE(files.Replace("doc.FRM", bytes, time)); }

  // The length is given because the text contains a zero byte, at which the string would otherwise
  // end. The last two bytes are the number of records, 3.
  const std::string header{"FRM3\3\0", 6};
  // Records are sorted by label, not by position: the frame without a label comes first although
  // it is the last in the text.
  const std::string built = header + Record("", 65, 52, 2) + Record("A", 65, 29, 1) + Record("B", 65, 6, 0);
  // It fits the text, but its labels tell that it came from the file.
  const std::string marked = header + Record("X", 65, 52, 2) + Record("Y", 65, 29, 1) + Record("Z", 65, 6, 0);
};

TEST_F(FrameIndexTest, IsBuiltInLabelOrderAndStampedWithTheDocumentsTime) {
  const FramesArray frames = Load().value();
  EXPECT_EQ(Read("doc.FRM"), built);
  EXPECT_EQ(files.Info("doc.FRM")->modified, kTime);
  EXPECT_EQ(frames.FindFrameByLabel("a")->number, 1);
  // FrameEnd goes by frame number, not by place among the sorted records: frame 0 ends where frame
  // 1 begins.
  EXPECT_EQ(frames.FrameEnd(0, kText), 29U);
  EXPECT_EQ(kText.substr(frames.FrameEnd(2, kText)), "</FILE>");
}

TEST_F(FrameIndexTest, AStoredIndexIsUsedOnlyWithTheSameTimeOrWhenNewerAndReadOnly) {
  const struct {
    FileTime time;
    bool readOnly;
    bool used;
  } cases[] = {{kTime, false, true},
               {{1000, 6}, false, false},
               {{999, 0}, false, false},
               {{2000, 0}, true, true},
               {{999, 0}, true, false}};
  for (const auto& c : cases) {
    // The previous round may have left a read-only file, which rm -f removes all the same.
    home.Run("rm -f drive_c/doc.FRM");
    Store(marked, c.time);
    if (c.readOnly) MakeReadOnly("doc.FRM");
    EXPECT_EQ(Load()->LabelExists("x"), c.used) << c.time.seconds;
  }
  EXPECT_THAT(boxes.Take(), ElementsAre("F0002")) << "the stale read-only file can be neither used nor replaced";
}

TEST_F(FrameIndexTest, AnIndexThatDoesNotFitTheTextIsRebuilt) {
  const std::string start = header + Record("X", 65, 52, 2) + Record("Y", 65, 29, 1);
  // The five endings break one rule each: no frame begins at 7, number 1 is given twice, 127 lies
  // beyond the 74 characters of the text, A after Y is out of order, and the last record is too
  // short.
  for (const std::string& last : {Record("Z", 65, 7, 0), Record("Z", 65, 6, 1), Record("Z", 65, 127, 0),
                                  Record("A", 65, 6, 0), std::string("cut")}) {
    Store(start + last);
    Load();
    EXPECT_EQ(Read("doc.FRM"), built);
  }
  EXPECT_THAT(boxes.Take(), ElementsAre("F0005"));
}

TEST_F(FrameIndexTest, AFileLongerThanItsCountSaysIsRebuiltAndNotReadWhole) {
  // A sparse file as large as an offset reaches: read whole, it would take that much memory.
  for (const uint64_t size : {built.size() + 1, uint64_t{INT32_MAX}}) {
    Store(marked);
    std::filesystem::resize_file(*files.ToHost("doc.FRM"), size);
    // Resizing changes the file's time. Without setting it back, the index would be turned down
    // for its time, and its length would never be tested.
    ASSERT_TRUE(files.SetTime("doc.FRM", kTime));
    const uint64_t before = test::BytesRead();
    EXPECT_FALSE(Load()->LabelExists("x")) << size;
    // Less than 1 MiB may be read, although the second file claims 2,147,483,647 bytes.
    EXPECT_LT(test::BytesRead() - before, 1U << 20);
    EXPECT_EQ(Read("doc.FRM"), built);
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(FrameIndexTest, DocumentsWhoseNamesDifferInCaseKeepIndexesOfTheirOwn) {
  Store(marked);
  const std::optional<FramesArray> other = LoadFrameIndex(host, kText, "Doc.kdx", kTime);
  EXPECT_FALSE(other->LabelExists("x"));
  // Exact naming is needed here, since a lookup that ignores case could find either file.
  EXPECT_EQ(Read("Doc.FRM", Naming::Exact), built);
  EXPECT_EQ(Read("doc.FRM", Naming::Exact), marked);
  EXPECT_TRUE(Load()->LabelExists("x"));
}

// A disc mounted with lower-case names, or a lower-cased copy, keeps its index in use; the exact spelling comes first.
TEST_F(FrameIndexTest, TheIndexTakesItsExtensionInAnyCase) {
  Write("doc.frm", marked, Naming::Exact);
  ASSERT_TRUE(files.SetTime("doc.frm", kTime, Naming::Exact));
  MakeReadOnly("doc.frm");
  EXPECT_TRUE(Load()->LabelExists("x"));
  EXPECT_FALSE(files.Exists("doc.FRM", Naming::Exact));
  EXPECT_EQ(FrameIndexPath(files, "doc.kdx"), "c:/doc.frm");
  EXPECT_THAT(boxes.Take(), IsEmpty());
  ASSERT_TRUE(files.Replace("doc.FRM", built, kTime, Links::Follow, Naming::Exact));
  EXPECT_EQ(FrameIndexPath(files, "doc.kdx"), "c:/doc.FRM");
  EXPECT_EQ(FrameIndexPath(files, "Doc.kdx"), "c:/Doc.FRM") << "never the index of a document named in another case";
}

TEST_F(FrameIndexTest, TheOlderFormComparesSixteenCharacters) {
  // The record holds 16 letters and a zero byte, and the 24 characters asked for below match on
  // their first 16.
  Store(std::string("OLD!\1\0", 6) + Record("SIXTEEN_LETTERS_", 17, 6, 0));
  EXPECT_TRUE(Load()->LabelExists("sixteen_letters_and_more"));
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(FrameIndexTest, ALabelKeepsItsFirst64Characters) {
  const std::string label(70, 'l');
  const FramesArray frames = Load("<FRAME LABEL=" + label + "></FRAME>").value();
  EXPECT_EQ(frames.Records()[0].label, std::string(64, 'L'));
  EXPECT_TRUE(frames.LabelExists(label.substr(0, 64)));
  // Asking for 63 of the 64 characters finds nothing, so a label is not matched by its beginning
  // alone.
  EXPECT_FALSE(frames.LabelExists(label.substr(0, 63)));
}

TEST_F(FrameIndexTest, AnIndexFileThatIsALinkStaysAndTheIndexLivesInMemory) {
  // An index written through this link would overwrite the document itself.
  const test::PlantedLink toTheDocument(*files.ToHost("doc.FRM"), *files.ToHost("doc.kdx"), std::string(kText));
  EXPECT_EQ(Load()->FindFrameByLabel("a")->number, 1);
  EXPECT_EQ(toTheDocument.Changes(), "");
  // Here the link leads to a file that does not exist, and writing through it would create one.
  const test::PlantedLink toNothing = PlantLink("doc.FRM", std::nullopt);
  EXPECT_EQ(Load()->FindFrameByLabel("a")->number, 1);
  EXPECT_EQ(toNothing.Changes(), "");
  EXPECT_THAT(boxes.Take(), ElementsAre("F0002", "F0002"));
}

TEST_F(FrameIndexTest, ReportsDuplicateLabelsAndTooManyFrames) {
  // Labels are compared without regard to case, so a and A are duplicates. That gives a message,
  // but all four frames are still loaded.
  EXPECT_EQ(Load("<FRAME LABEL=a><FRAME><FRAME><FRAME LABEL=A>")->Count(), 4);
  std::string large;
  for (int i = 0; i < kMostFrames; ++i) large += "<FRAME>";
  EXPECT_EQ(Load(large)->Count(), kMostFrames);
  // The leading blank moves each frame by one character. Without it the index stored by the load
  // before, which has the same time, would still fit the beginning of this text and could be used
  // instead of counting the frames.
  EXPECT_FALSE(Load(" " + large + "<FRAME>"));
  EXPECT_THAT(boxes.Take(), ElementsAre("F0003", "F0001"));
}

}  // namespace
}  // namespace vorn

/*
 * Checks how a Navigator follows references between frames and documents, and what a failure or a
 * cancelled move leaves behind. The fixture writes two linked documents and opens the first, so a
 * test starts on frame 1 of c:/docs/a.kdx. Moves go through the navigator, which changes the
 * shared Viewing; Place() reads the result from there, and the boxes raised on the way are
 * collected by the host until Take() empties them. The last two tests leave navigation aside and
 * check what ReportFatalError writes, asks and starts.
 */
#include "reader/document/navigator.h"

#include <gmock/gmock.h>

#include "reader/document/audit_file.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fixture is itself the DocumentClient of its Viewing, so a test decides through settled
// whether pending changes let the open document be left.
class NavigatorTest : public testing::Test, protected test::TestHost, protected DocumentClient {
 protected:
  NavigatorTest() {
    // The three frames differ in the tags the tests lean on: the first has a title and no index,
    // the second leads on to another document and shows no number, the third refuses a previous
    // frame. HELP=two on the file serves frames that name no help of their own.
    Write("c:/docs/a.kdx",
          "<FILE TITLE=A HELP=two><FRAME LABEL=one TITLE='First' INDEX='#NONE'></FRAME>"
          "<FRAME LABEL=two NEXT='!sub/b.kdx' HELP='#NONE' SHOWNO=no></FRAME><FRAME PREVIOUS='#NONE'></FRAME></FILE>");
    Write("c:/docs/sub/b.kdx", "<FILE TITLE='#BLANK'><FRAME TITLE='#BLANK'></FRAME><FRAME LABEL=last></FRAME></FILE>");
    // Opens the document with a backslash and in other case than it was written, yet Place() gives
    // c:/docs/a.kdx. This first opening puts nothing in the ring, which is why later tests count
    // one entry after one further move.
    Go("!docs\\A.KDX");
  }

  void FrameShown() override {}
  bool SettleChanges() override { return settled; }
  void DocumentUnreachable(const std::string& /*path*/) override {}

  Outcome Go(std::string_view reference) { return navigator.GoToReference(reference, History::Push); }
  // Frames are numbered from 0 inside, while references such as #2 count from 1, hence the added
  // 1.
  std::string Place() const { return Format("%ls#%d", viewing.DocumentPath(), viewing.CurrentFrame().number + 1); }

  bool settled = true;
  // Viewing has to stand before the navigator, which is built on it.
  Viewing viewing{host, *this};
  Navigator navigator{host, viewing};
};

TEST_F(NavigatorTest, FollowsEveryFormOfReferenceAndComesBack) {
  Write("c:/docs/dir/abc/def/gh.kdx", "<FILE><FRAME></FRAME><FRAME></FRAME>");
  // Labels match in any case, and #0 means the last frame, here the third. A $ cuts the name
  // behind it into threes, so dir$abcdefgh becomes dir/abc/def/gh.kdx.
  const std::pair<const char*, const char*> cases[] = {
      {"TWO", "c:/docs/a.kdx#2"},
      {"#0", "c:/docs/a.kdx#3"},
      {"!sub/b.kdx!last", "c:/docs/sub/b.kdx#2"},
      {"!dir$abcdefgh!#2", "c:/docs/dir/abc/def/gh.kdx#2"},
      {"!a.kdx!#3", "c:/docs/a.kdx#3"},
  };
  for (const auto& [reference, place] : cases) {
    // The position is set before leaving because the entry pushed by Go takes it along; GoBack
    // must bring back 120 and not the top of the frame.
    viewing.SetScrollPosition(120);
    EXPECT_EQ(Go(reference), Outcome::Done);
    EXPECT_EQ(Place(), place);
    navigator.GoBack();
    EXPECT_EQ(Place(), "c:/docs/a.kdx#1");
    EXPECT_EQ(viewing.ScrollPosition(), 120);
  }
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(NavigatorTest, ADocumentWhoseNameDiffersOnlyInCaseIsAnotherOne) {
  // Naming::Exact creates a second file beside a.kdx instead of writing over it. From then on a
  // reference has to pick the one whose case fits, and each document has its own .FRM file.
  Write("c:/docs/A.kdx", "<FILE TITLE=Upper><FRAME></FRAME><FRAME></FRAME></FILE>", Naming::Exact);
  EXPECT_EQ(Go("!A.kdx!#2"), Outcome::Done);
  EXPECT_EQ(Place(), "c:/docs/A.kdx#2");
  EXPECT_EQ(viewing.DocumentCaption(), "Upper");
  EXPECT_EQ(Go("!a.kdx!#3"), Outcome::Done);
  EXPECT_EQ(Place(), "c:/docs/a.kdx#3");
  navigator.GoBack();
  EXPECT_EQ(Place(), "c:/docs/A.kdx#2");
  EXPECT_TRUE(files.Exists("c:/docs/A.FRM", Naming::Exact) && files.Exists("c:/docs/a.FRM", Naming::Exact));
  EXPECT_THAT(boxes.Take(), IsEmpty());
}

TEST_F(NavigatorTest, AFailureIsReportedAndLeavesEverythingAsItWas) {
  Write("c:/word.kdx", "\x31\xBE<FILE><FRAME>");
  Write("c:/empty.kdx", "<FILE>");
  Write("c:/bare.kdx", "<FRAME>");
  Write("c:/styled.kdx", "<FILE STYLE=styled.kdx><FRAME>");
  Write("c:/" + std::string(70, 'x'), "<FILE><FRAME>");
  // Leaves the first frame so that the place to be kept is not the one a fresh opening would give.
  // It also pushes the single entry counted at the end.
  Go("two");
  // Holding the pointer keeps this Document alive, so the comparison below cannot be met by
  // another one created at the same address.
  const std::shared_ptr<const Document> open = viewing.CurrentDocument();
  const std::pair<std::string, const char*> cases[] = {
      {"#9", "F0012"},
      {"nowhere", "F0006"},
      {"", "P0008"},
      {"!q:/x.kdx", "I0001"},
      {"!/no/x.kdx", "I0002"},
      {"!x.kdx", "F0004"},
      {"!/word.kdx", "I0010"},
      {"!/empty.kdx", "I0006"},
      {"!/bare.kdx", "I0008"},
      {"!/styled.kdx", "I0009"},
      {"!/" + std::string(70, 'x'), "I0011"},
  };
  for (const auto& [reference, code] : cases) {
    EXPECT_EQ(Go(reference), Outcome::Failed) << reference;
    // Only the last box is compared; others may come before it.
    EXPECT_EQ(boxes.Take().back(), code);
    EXPECT_EQ(viewing.CurrentDocument(), open);
    EXPECT_EQ(Place(), "c:/docs/a.kdx#2");
    // References are resolved from the current directory, so a failed opening elsewhere must not
    // move it, or the next relative reference would miss.
    EXPECT_EQ(files.CurrentDirectory(), "C:/docs");
    EXPECT_FALSE(viewing.Styles()->Records().empty());
  }
  // Eleven failed moves have added nothing to the one entry from Go("two").
  EXPECT_EQ(navigator.Ring().Count(), 1);
}

TEST_F(NavigatorTest, AnUnknownFrameOfAnotherDocumentGivesItsFirst) {
  // Within the open document an unknown label fails with F0006. Here the document itself was
  // found, so the move succeeds and the missing label is only reported.
  EXPECT_EQ(Go("!sub/b.kdx!nowhere"), Outcome::Done);
  EXPECT_EQ(Place(), "c:/docs/sub/b.kdx#1");
  EXPECT_THAT(boxes.Take(), ElementsAre("S0002"));
}

// A report about the new document's own tags opens once its wanted frame is shown, not while the old one still is.
TEST_F(NavigatorTest, AReportAboutTheFileTagWaitsForTheWantedFrame) {
  Write("c:/docs/p.kdx", "<FILE TITLE=P LOC=TOP DEPTH=99><FRAME></FRAME><FRAME LABEL=two></FRAME></FILE>");
  std::vector<std::string> places;
  boxes.whenShown = [&](const Box& /*box*/) { places.push_back(Place()); };
  EXPECT_EQ(Go("!p.kdx!two"), Outcome::Done);
  // The callback refers to the local places, which goes out of scope before the boxes do.
  boxes.whenShown = {};
  EXPECT_THAT(places, ElementsAre("c:/docs/p.kdx#2"));
  EXPECT_THAT(boxes.Take(), ElementsAre(testing::StartsWith("Invalid Depth Value in File Tag!")));
}
TEST_F(NavigatorTest, ACancelledSaveQuestionKeepsThePlaceAndTheEntry) {
  Go("!sub/b.kdx");
  settled = false;
  EXPECT_EQ(navigator.GoBack(), Outcome::Cancelled);
  EXPECT_EQ(Place(), "c:/docs/sub/b.kdx#1");
  // The entry must still be there, or a reader who cancels once could no longer go back.
  EXPECT_EQ(navigator.Ring().Count(), 1);
  EXPECT_EQ(viewing.Reload(), Outcome::Done) << "the open document itself asks nothing";
}

// The boxes are compared at the end in the order of the calls. On frame 1 previous and index give
// the first two, and help leads to frame 2, whose own #NONE gives the third. Frame 3 gives the
// next two, for next and previous. From frame 2 next leads to sub/b.kdx, where no help is named at
// all.
TEST_F(NavigatorTest, NextPreviousHelpAndIndexObeyTheTags) {
  EXPECT_EQ(viewing.FrameCaption(), "First  [1 of 3]");
  navigator.ShowPreviousFrame();
  navigator.ShowFrameIndex();
  navigator.ShowFrameHelp();
  EXPECT_EQ(viewing.FrameCaption(), "two");
  navigator.ShowFrameHelp();
  navigator.ShowLastFrame();
  EXPECT_EQ(viewing.FrameCaption(), "[3 of 3]");
  navigator.ShowNextFrame();
  navigator.ShowPreviousFrame();
  Go("two");
  navigator.ShowNextFrame();
  // Both titles there are #BLANK, which empties the caption instead of falling back on a label or
  // a number.
  EXPECT_EQ(viewing.DocumentCaption() + viewing.FrameCaption(), "");
  navigator.ShowFrameHelp();
  EXPECT_THAT(boxes.Take(), ElementsAre("You are at the beginning", "There is no index",
                                        "No help information is specified for this frame", "You are at the end",
                                        "There is no previous frame", "There is no help available"));
}

TEST_F(NavigatorTest, TheRingKeepsTheLastHundredPlaces) {
  // Going to the frame already shown still pushes an entry, so 120 rounds push positions 0 to 119.
  // The first twenty are dropped, and the oldest one left, Back(100), holds position 20.
  for (int i = 0; i < 120; ++i) {
    viewing.SetScrollPosition(i);
    Go("one");
  }
  EXPECT_EQ(navigator.Ring().Count(), 100);
  EXPECT_EQ(navigator.Ring().Back(100), (HistoryEntry{"c:/docs/a.kdx", "First", 0, 20}));
}

TEST_F(NavigatorTest, AFramesOwnSheetLastsOnlyForThatFrame) {
  // A sheet without records, so an empty list shows that the frame's own sheet is in force.
  Write("c:/docs/own.sty", "STY2");
  Write("c:/docs/s.kdx", "<FILE><FRAME STYLE=own.sty></FRAME><FRAME></FRAME><FRAME STYLE=gone.sty></FRAME>");
  Go("!s.kdx");
  EXPECT_TRUE(viewing.Styles()->Records().empty());
  for (const char* frame : {"#2", "#1", "#3"}) {
    Go(frame);
    // The character behind # tells the frame: only the first uses own.sty. The third names a sheet
    // that does not exist, keeps a filled one and causes the single F0008.
    EXPECT_EQ(viewing.Styles()->Records().empty(), frame[1] == '1');
  }
  EXPECT_THAT(boxes.Take(), ElementsAre("F0008"));
}

TEST_F(NavigatorTest, TheAuditFileEndsWithTheLineOfTheError) {
  host.SetMessageBuffer("W0006 why");
  ReportFatalError(host, "c:/my docs/a.kdx", {"one\r\n<A B>\r\nthree", 9}, true);
  EXPECT_EQ(Read("c:/vorn/audit.txt"),
            "File: c:/my docs/a.kdx\r\nError message:\r\nW0006 why\r\nLook around line: 1\r\n\r\none\r\n<A B>\r\n");
  EXPECT_THAT(starts.commandLines, ElementsAre("write.exe \"c:/my docs/a.kdx\""));

  // Position 0 still gives the whole first line. Position 17 is the length of the text, one behind
  // its last character, and must neither read further nor add a line end.
  const struct {
    size_t position;
    const char* ending;
  } onTheEdges[] = {{0, "Look around line: 0\r\n\r\none\r\n"},
                    {17, "Look around line: 2\r\n\r\none\r\n<A B>\r\nthree"}};
  for (const auto& c : onTheEdges) {
    ReportFatalError(host, "a.kdx", {"one\r\n<A B>\r\nthree", c.position}, false);
    EXPECT_THAT(Read("c:/vorn/audit.txt"), testing::EndsWith(c.ending)) << c.position;
  }

  // It holds a part of the document, so it is no more readable than the document.
  Write("c:/private.kdx", "one");
  std::filesystem::permissions(*files.ToHost("c:/private.kdx"), std::filesystem::perms(0600));
  ReportFatalError(host, "c:/private.kdx", {"one", 0}, false);
  EXPECT_EQ(std::filesystem::status(*files.ToHost("c:/vorn/audit.txt")).permissions(), std::filesystem::perms(0600));

  // With a link standing where the audit file belongs, the report must give up with a second box
  // and leave what the link leads to unchanged.
  const test::PlantedLink link = PlantLink("c:/vorn/audit.txt");
  boxes.Take();
  ReportFatalError(host, "a.kdx", {"one", 0}, false);
  EXPECT_THAT(boxes.Take(), ElementsAre(testing::_, "Could not create C:/VORN/audit.txt"));
  EXPECT_EQ(link.Changes(), "");
}

// As when the error is raised while a frame is painted: the line is told before the question of what comes next.
TEST_F(NavigatorTest, TheLineOfAnErrorIsToldBeforeTheEditQuestionWhileBoxesAreHeld) {
  boxes.Take();
  const BoxHold hold(boxes);
  // Position 7 is the blank inside <A B>, so the line is 1, counted from 0.
  ReportFatalError(host, "a.kdx", {"one\r\n<A B>", 7}, true);
  EXPECT_THAT(boxes.Take(),
              ElementsAre(testing::StartsWith("Do you wish to have the audit file"),
                          "Look around line: 1 in file \"a.kdx\"", "Would you like to edit the file: a.kdx"));
}

}  // namespace
}  // namespace vorn::reader

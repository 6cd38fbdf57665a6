/*
 * Checks the instructions in a frame's text, both those carried out while it is painted and those
 * that wait for a hot spot to be activated. Painting supplies the painter and plays the client:
 * the tests read its recorded requests, the boxes, the started programs and the followed
 * references. Variables live in the shared responses, which outlast a painting, so an assignment
 * or answer made in one is seen by the next.
 */
#include "reader/render/condition.h"
#include "tests/reader/render/painting.h"

namespace vorn::reader {
namespace {

using testing::ElementsAre;

class InstructionsTest : public Painting {
 protected:
  void Activate(std::string_view content) {
    // The content is closed into one hot spot, so record 0 is the one to activate once Show() has
    // painted it.
    Show(Format("<HOTSPOT>%ls</HOTSPOT>", content));
    actions.ActivateHotSpot(HotSpots().at(0));
  }
};

TEST_F(InstructionsTest, ConditionsCompareNumbersOrTheStartOfTexts) {
  responses.Set("answer", "Yes");
  // Numbers compare by value, so 9 lt 10 holds though the text "9" sorts behind "10". Texts ignore
  // case, and eq asks whether the right side begins with the left, so abc eq abcdef holds but not
  // the reverse. An unset variable equals NULL. Of two operators in a row the later counts, and
  // words behind the right side are ignored.
  for (const char* holds : {"$answer eq YES", "$missing == NULL", "9 lt 10", "9 EQ 9abc", "abc eq abcdef", "a < B",
                            "1 eq ne 2", "2 >= 2 9"}) {
    EXPECT_TRUE(TestCondition(holds, responses)) << holds;
  }
  // A condition lacking its operator or its right side is false, not an error.
  for (const char* fails : {"10 lt 9", "abcdef eq abc", "a b", "a eq", "", "yes != $answer"}) {
    EXPECT_FALSE(TestCondition(fails, responses)) << fails;
  }
}

TEST_F(InstructionsTest, ActionsRunInOrderAndMalformedOnesArePassedOver) {
  Write("note.txt", "from the file");
  answer = "42";
  Activate(
      "x<ACTION><?DISPLAY MESSAGE='!note.txt'>\r\n <?DISPLAY><?ELSE><?EXECUTE PROGRAM='tool 1'>\r\n </ACTION>"
      "<ACTION><?ASSIGN VARIABLE=v VALUE=w REPAINT=true><?QUERY TEXT=t RESULT=r><?DISPLAY PICTURE=a.pic>"
      "<?DISPLAY TEXT=label><?EXIT><B><?EXIT></ACTION>");
  EXPECT_THAT(boxes.Take(), ElementsAre("from the file", "H0006", "H0012", "H0005"));
  EXPECT_THAT(starts.commandLines, ElementsAre("tool 1"));
  // Two EXIT instructions are written but one exit is recorded: the one behind <B> is not carried
  // out.
  EXPECT_THAT(requests, ElementsAre("repaint", "repaint", "a.pic", "exit")) << "the answer repaints too";
  EXPECT_THAT(followedReferences, ElementsAre("label"));
  EXPECT_EQ(responses.Get("v") + responses.Get("r"), "w42");
}

TEST_F(InstructionsTest, WithoutActionsTheTextIsAPartNumberOrALink) {
  // The number with four digits at its end goes to the part list, while the one with three is
  // taken for a link. A link ends at the first tag, so "rest" is dropped. Quotes inside a part
  // number are doubled and the whole is quoted, to stay one argument.
  for (const char* text : {"PN 12-3", "1234-56-789-0123", "1234-56-789-012", "label<B>rest", "PN 4 \"5\""}) {
    Activate(text);
  }
  EXPECT_THAT(starts.commandLines,
              ElementsAre("partlister list -p 12-3 \"\"", "partlister list -s 1234-56-789-0123 \"\"",
                          "partlister list -p \"4 \"\"5\"\"\" \"\""))
      << "a reader without a login has an empty name";
  EXPECT_THAT(followedReferences, ElementsAre("1234-56-789-012", "label"));
}

TEST_F(InstructionsTest, AnAnsweredQueryWaitsUntilTheFrameIsShownAnew) {
  const Query query =
      Show("<?QUERY TEXT=Name RESULT=r><?IF EXIST='?nothing'><?QUERY TEXT=No RESULT=n><?ENDIF>").query.value();
  EXPECT_EQ(query.text, "Name");
  painter.AskQuery(query);
  EXPECT_TRUE(Paint().query) << "an empty answer does not count";
  answer = "Ann";
  painter.AskQuery(query);
  EXPECT_FALSE(Paint().query);
  // Showing the frame again makes the question due once more, although r still holds "Ann".
  viewing.ShowFrame(0);
  EXPECT_TRUE(Paint().query);
}

TEST_F(InstructionsTest, AnAssignmentRepaintsOnlyUntilItsValueSettles) {
  EXPECT_TRUE(Show("<?ASSIGN VARIABLE=v VALUE=1 REPAINT=TRUE><?ASSIGN VARIABLE=V VALUE=2 REPAINT=TRUE>").repaint);
  // If an unchanged frame asked for a repaint each time, a client that obeys would never stop
  // painting.
  EXPECT_FALSE(Paint().repaint);
}

TEST_F(InstructionsTest, AFalseConditionAsksNothingButStillAssigns) {
  const PaintResult shown =
      Show("<?IF TEST='1 eq 2'><?ASSIGN VARIABLE=a VALUE=x><?SET MARKUPST='['><?QUERY TEXT=q RESULT=r>[?ENDIF>");
  EXPECT_FALSE(shown.query);
  EXPECT_EQ(responses.Get("a"), "x");
  EXPECT_TRUE(Show("<?IF TEST='1 eq 2'><?ELSE><?QUERY TEXT=q RESULT=r><?ENDIF>").query);
}

TEST_F(InstructionsTest, AFalseConditionOutlastsItsFrameButNotAFullWindow) {
  const QImage blank = Picture("");
  // The condition is never closed, so it goes on hiding the text of the next document. The ENDIF
  // that opens the third one ends it.
  Show("<?IF TEST='1 eq 2'>");
  EXPECT_TRUE(Picture("text") == blank);
  Show("<?ENDIF>seen<?IF TEST='1 eq 2'>" + std::string(60, '\r') + "<?ENDIF>");
  EXPECT_FALSE(Picture("text") == blank);
}

}  // namespace
}  // namespace vorn::reader

/*
 * Draws, moves and reshapes hot spots with the mouse on the canvas. Clicks arrive in window
 * coordinates and shapes are stored in those of the picture, so the two differ once the view is
 * scrolled. After a shape is finished, its points, its enclosing box and the changed flag have to
 * agree, and no drag may be left open.
 */
#include "tests/picview/editor/editor_fixture.h"

namespace vorn::picview {
namespace {

using Shapes = EditorFixture;

TEST_F(Shapes, ADragMakesAMessageRectangleAndAChangeAlsoOnAPlainPicture) {
  Start("page.g4");
  DragOut({10, 10}, {30, 40});
  Do(Command::EnableEditor);
  // A drag without width makes no hot spot, just as the one before the editor was enabled made
  // none.
  DragOut({50, 50}, {50, 90});
  EXPECT_TRUE(State().hotSpots.IsEmpty());

  Resize(200, 256);
  Key(Qt::Key_End);
  // End has scrolled the picture by 101, so x from 10 to 30 is stored as 111 to 131. The corners
  // are put in order although the drag ran backwards.
  DragOut({30, 40}, {10, 20});
  EXPECT_THAT(State().hotSpots.Records(), ElementsAre(Spot({{111, 20}, {131, 40}})));
  EXPECT_TRUE(State().changed);

  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(State().showHotSpots);
  Do(Command::DisableEditor);
  EXPECT_FALSE(State().showHotSpots);
}

TEST_F(Shapes, AFullTableRefusesAnother) {
  EditWith(std::vector(104, Spot({{0, 0}, {5, 5}})));
  DragOut({10, 10}, {30, 40});
  EXPECT_THAT(boxes.Take(), ElementsAre("V0001"));
  EXPECT_EQ(State().hotSpots.Records().size(), 104U);
}

TEST_F(Shapes, APolygonHasThreeToTwelveSingleClicks) {
  EditWith({});
  Do(Command::PolygonHotSpot);
  Click({10, 10});
  Click({50, 10});
  // The double click adds no third point, so the right click finds two and discards the polygon.
  Mouse(QEvent::MouseButtonDblClick, {50, 10}, Qt::LeftButton);
  Click({30, 40}, Qt::RightButton);
  EXPECT_TRUE(State().hotSpots.IsEmpty());

  for (const QPoint point : {QPoint(10, 10), {50, 10}, {30, 40}}) Click(point);
  Click({90, 90}, Qt::RightButton);
  EXPECT_EQ(ShapeAt(0), (Shape{{10, 10}, {50, 10}, {30, 40}}));
  EXPECT_EQ(State().hotSpots[0].box, (Rect{10, 10, 50, 40}));

  for (int i = 0; i < 13; ++i) Click({100 + 10 * i, 20 + i * i});
  EXPECT_FALSE(Client().IsDragging());
  // The twelfth click, with i = 11, closes the polygon at 210, 141; the thirteenth adds nothing to
  // it.
  EXPECT_EQ(ShapeAt(1).back(), (Point{210, 141}));
}

TEST_F(Shapes, ResizingStaysInViewButMovingDoesNot) {
  const Shape rectangle{{100, 50}, {200, 100}};
  const Shape triangle{{100, 50}, {200, 50}, {100, 100}};
  const struct {
    Shape before;
    int button;
    QPoint click;
    Qt::MouseButton with;
    Shape after;
  } cases[] = {
      {rectangle, kResize, {40, 150}, Qt::LeftButton, {{40, 50}, {100, 150}}},
      {rectangle, kResize, {900, -20}, Qt::LeftButton, {{100, 0}, {400, 50}}},
      {rectangle, kResize, {40, 150}, Qt::RightButton, rectangle},
      {rectangle, kMove, {0, 0}, Qt::LeftButton, {{-10, -10}, {90, 40}}},
      {triangle, kMove, {115, 80}, Qt::LeftButton, {{105, 70}, {205, 70}, {105, 120}}},
      {triangle, kMove, {115, 80}, Qt::RightButton, triangle},
  };
  for (const auto& c : cases) {
    EditWith({Spot(c.before)});
    WillPress({c.button});
    Click({110, 60});
    Click(c.click, c.with);
    EXPECT_EQ(ShapeAt(0), c.after);
    EXPECT_EQ(State().hotSpots[0].box, Spot(c.after).box);
    // This holds for the right button too, which puts the shape back but does not clear the flag.
    EXPECT_TRUE(State().changed);
    EXPECT_FALSE(Client().IsDragging());
  }
}

TEST_F(Shapes, VerticesAreSelectedPickedUpAndPutDownOrBack) {
  EditWith({Spot({{100, 50}, {200, 50}, {200, 150}})});
  WillPress({kResize});
  Click({190, 60});

  Click({105, 45});  // On the edge of the first vertex's handle.
  Click({80, 30});
  Click({250, 100});  // As near to the second as to the third.
  Click({200, 50});
  Click({260, 40});
  Click({200, 150});
  Click({200, 150});
  // The first right click puts the third vertex back and leaves the shape in hand; the second ends
  // the editing.
  Click({10, 10}, Qt::RightButton);
  EXPECT_TRUE(Client().IsDragging());
  Click({10, 10}, Qt::RightButton);
  EXPECT_THAT(State().hotSpots.Records(), ElementsAre(Spot({{80, 30}, {260, 40}, {200, 150}})));
}

}  // namespace
}  // namespace vorn::picview

// A viewer window over a scratch home, and the pictures and hot spots that its tests use.
#pragma once

#include <gmock/gmock.h>

#include <QMouseEvent>
#include <QTest>

#include "picview/viewer_window.h"
#include "tests/picview/cgm/metafile.h"
#include "tests/support/gui_test.h"
#include "tests/support/page_file.h"
#include "tests/support/test_host.h"

namespace vorn {
// GoogleTest finds PrintTo through the namespace of its argument, so these stand in vorn and not
// in picview.
inline void PrintTo(Point point, std::ostream* out) { *out << "{" << point.x << ", " << point.y << "}"; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }
}  // namespace vorn

namespace vorn::picview {

using Kind = PictureHotSpotKind;
using Shape = std::vector<Point>;
using testing::ElementsAre;
using testing::IsEmpty;

// Building the record through a table gives it the same points and box as the program would. It is
// returned by value and outlives that table.
inline PictureHotSpot Spot(const Shape& shape, Kind kind = Kind::Message, std::string_view text = "") {
  HotSpotTable table;
  table.AddPictureHotSpot(kind, shape, "", text);
  return table[0];
}

inline Shape ShapeOf(const PictureHotSpot& spot) { return {spot.Points().begin(), spot.Points().end()}; }

// A square frame that fills the middle of an extent of 1000 x 1000.
inline std::string SquareMetafile() {
  return cgm::BeginMetafile() + cgm::Element(2, 6, {0, 0, 1000, 1000}) +
         cgm::Polyline({250, 250, 750, 250, 750, 750, 250, 750, 250, 250});
}

// Keeps one window at a time. The window is a member and TestHost a base, so the window is
// destroyed before the host it was given.
class ViewerFixture : public testing::Test, protected test::TestHost {
 protected:
  explicit ViewerFixture(EditorMaker makeEditor = {}) : makeEditor_(std::move(makeEditor)) {
    Write("c:/page.g4", test::PageFile({400, 200}, {{100, 50, 200, 100}}));
  }

  // In a new window, as a new run of the program.
  void Start(std::string_view commandLine) {
    // The old window goes first and the exit code is emptied after it, so that nothing from its
    // end counts for the new one.
    window.reset();
    exitCode.reset();
    window = std::make_unique<ViewerWindow>(host, makeEditor_, [this](int code) {
      exitCode = code;
      // Code 1 leaves by an exception, since its caller does not expect to go on. Other codes are
      // just noted, and the window can still be examined.
      if (code == 1) throw test::Fatal{};
    });
    window->Start(commandLine);
    // The window reads its file only once events are run.
    test::Settle();
  }
  void StartOn(const PictureFile& file) {
    Write("c:/a.pic", file.Bytes());
    // The name is relative, so c:/ has to be the current directory.
    Start("a.pic");
  }
  void StartWith(std::vector<PictureHotSpot> spots) { StartOn({{.pictureName = "page.g4"}, std::move(spots)}); }

  void Do(Command command) const {
    window->ViewerCommand(command);
    test::Settle();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
    QTest::keyClick(window.get(), key, modifiers);
    test::Settle();
  }
  void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button = Qt::NoButton) const {
    QMouseEvent event(type, point, Client().mapToGlobal(point), button, button, {});
    // The event goes straight to the canvas, so points outside it, such as 900, -20, arrive too.
    QCoreApplication::sendEvent(&Client(), &event);
    test::Settle();
  }
  // No movement is sent between press and release, so a shape has to follow from these two points
  // alone.
  void DragOut(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) const {
    Mouse(QEvent::MouseButtonPress, from, button);
    Mouse(QEvent::MouseButtonRelease, to, button);
  }
  void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton) const { DragOut(point, point, button); }
  // To the size that the client area has without scroll bars.
  void Resize(int width, int height) const {
    // The difference between window and central widget is what frame and menus take; it is added
    // to the wanted size.
    window->resize(window->size() - window->centralWidget()->size() + QSize(width, height));
    test::Settle();
  }

  PictureCanvas& Client() const { return window->GetCanvas(); }
  Size ClientSize() const { return {Client().width(), Client().height()}; }
  ViewerState& State() const { return window->GetViewer().State(); }
  Shape ShapeAt(size_t index) const { return ShapeOf(State().hotSpots.Records().at(index)); }
  bool IsGreyed(Command command) const { return window->GetMenus().IsGreyed(command); }

  std::unique_ptr<ViewerWindow> window;
  std::optional<int> exitCode;

 private:
  EditorMaker makeEditor_;
};

}  // namespace vorn::picview

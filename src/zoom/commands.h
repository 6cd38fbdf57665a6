// The commands of magnilens, with their menus and keys.
#pragma once

#include "platform/gui/menus.h"
#include "zoom/view_moves.h"

namespace vorn::zoom {

// Close and Exit end in the same call in MainWndProc; Close is the one bound to keys, Exit the one
// in the menu. A command without a case of its own there is looked up in kScrollCommands, and does
// nothing if it has no row.
enum class Command {
  Close = 1130,
  AddMarker = 1442,
  DeleteMarker = 1444,
  RemoveAllMarkers = 1445,
  Open = 5025,
  Exit = 5026,
  About = 5027,
  ZoomIn = 5028,
  ZoomOut = 5029,
  SetZoomPercentages = 5030,
  LineUp = 5031,
  LineDown = 5032,
  LineLeft = 5033,
  LineRight = 5034,
  PageUp = 5035,
  PageDown = 5036,
  PageLeft = 5037,
  PageRight = 5038,
  TopOfImage = 5039,
  BottomOfImage = 5040,
  LeftOfImage = 5041,
  RightOfImage = 5042,
  ShowFullImage = 5043,
  PrintCurrentView = 5046,
  PrintEntireImage = 5047,
  History = 5048,
  Help = 5060,
  NextHotSpot = 5068,
  ActivateHotSpot = 5069,
  MarkerMenu = 9999,
  NextPage = 13042,
  PreviousPage = 13043,
  Back = 13335,
};

// The text after the tab only tells the user the key. The binding itself is in kFunctionAccel, so
// a changed key has to be changed in both places.
inline constexpr MenuItem<Command> kFileMenu[] = {
    {Command::Open, "&Open ..."},
    {Command::Exit, "E&xit\tEscape/Ctrl-x"},
    {},
    {Command::About, "&About Magnilens ..."},
};

// Zoom, Scroll and Print are greyed as whole menus while no page is open. Their keys still reach
// MainWndProc then.
inline constexpr MenuItem<Command> kZoomMenu[] = {
    {Command::ZoomIn, "Zoom &In\t+"},
    {Command::ZoomOut, "Zoom &Out\t-"},
    {Command::SetZoomPercentages, "&Set Zoom Percentages ..."},
    {},
    {Command::ShowFullImage, "Show &Full Image\tRight Mouse"},
};

// Each command here needs a row in kScrollCommands to have an effect. The entries without a key
// text, such as Page Left, have no binding in kFunctionAccel either.
inline constexpr MenuItem<Command> kScrollMenu[] = {
    {Command::LineUp, "Line &Up\tUp Arrow"},
    {Command::LineDown, "Line &Down\tDown Arrow"},
    {Command::LineLeft, "Line &Left\tLeft Arrow"},
    {Command::LineRight, "Line &Right\tRight Arrow"},
    {},
    {Command::PageUp, "Page &Up\tPgUp"},
    {Command::PageDown, "Page &Down\tPgDn"},
    {Command::PageLeft, "Page &Left"},
    {Command::PageRight, "Page &Right"},
    {},
    {Command::TopOfImage, "&Top of Image\tHome"},
    {Command::BottomOfImage, "&Bottom of Image\tEnd"},
    {Command::LeftOfImage, "&Left of Image"},
    {Command::RightOfImage, "&Right of Image"},
};

// Both run the same print routine, which picks the part of the page by the command.
inline constexpr MenuItem<Command> kPrintMenu[] = {
    {Command::PrintCurrentView, "Print &Current View ..."},
    {Command::PrintEntireImage, "Print &Entire Image ..."},
};

// Not part of the menu bar: F2 pops it up. The last two entries are greyed while the picture has
// no markers.
inline constexpr MenuItem<Command> kMarkerMenu[] = {
    {Command::AddMarker, "&Add Marker"},
    {Command::DeleteMarker, "&Delete Marker"},
    {Command::RemoveAllMarkers, "&Remove All Markers"},
};

// Splits a command into a direction and a move along it, so that one call of the page window
// serves all twelve.
struct ScrollCommand {
  Command command;
  Axis axis;
  Scroll scroll;
};

// Back is towards the top or the left, on is towards the bottom or the right. PageRight, for
// example, becomes Axis::Horizontal with Scroll::PageOn, and TopOfImage becomes Axis::Vertical
// with Scroll::Start.
inline constexpr ScrollCommand kScrollCommands[] = {
    {Command::LineUp, Axis::Vertical, Scroll::LineBack},     {Command::LineDown, Axis::Vertical, Scroll::LineOn},
    {Command::LineLeft, Axis::Horizontal, Scroll::LineBack}, {Command::LineRight, Axis::Horizontal, Scroll::LineOn},
    {Command::PageUp, Axis::Vertical, Scroll::PageBack},     {Command::PageDown, Axis::Vertical, Scroll::PageOn},
    {Command::PageLeft, Axis::Horizontal, Scroll::PageBack}, {Command::PageRight, Axis::Horizontal, Scroll::PageOn},
    {Command::TopOfImage, Axis::Vertical, Scroll::Start},    {Command::BottomOfImage, Axis::Vertical, Scroll::End},
    {Command::LeftOfImage, Axis::Horizontal, Scroll::Start}, {Command::RightOfImage, Axis::Horizontal, Scroll::End},
};

// Keyboards differ in which of the zoom characters need Shift.
inline constexpr KeyBinding<Command> kFunctionAccel[] = {
    {Qt::Key_Escape, Command::Close},
    {Qt::Key_X, Command::Close},
    {Qt::SHIFT | Qt::Key_X, Command::Close},
    {Qt::CTRL | Qt::Key_X, Command::Close},
    {Qt::ALT | Qt::Key_X, Command::Close},
    {Qt::Key_Equal, Command::ZoomIn},
    {Qt::SHIFT | Qt::Key_Equal, Command::ZoomIn},
    {Qt::Key_Plus, Command::ZoomIn},
    {Qt::SHIFT | Qt::Key_Plus, Command::ZoomIn},
    {Qt::Key_Minus, Command::ZoomOut},
    {Qt::SHIFT | Qt::Key_Minus, Command::ZoomOut},
    {Qt::Key_Underscore, Command::ZoomOut},
    {Qt::SHIFT | Qt::Key_Underscore, Command::ZoomOut},
    {Qt::Key_Up, Command::LineUp},
    {Qt::Key_Down, Command::LineDown},
    {Qt::Key_Left, Command::LineLeft},
    {Qt::Key_Right, Command::LineRight},
    {Qt::Key_PageUp, Command::PageUp},
    {Qt::Key_PageDown, Command::PageDown},
    {Qt::Key_Home, Command::TopOfImage},
    {Qt::Key_End, Command::BottomOfImage},
    {Qt::Key_F1, Command::Help},
    {Qt::Key_F2, Command::MarkerMenu},
    {Qt::Key_Tab, Command::NextHotSpot},
    {Qt::Key_Return, Command::ActivateHotSpot},
    {Qt::Key_N, Command::NextPage},
    {Qt::Key_P, Command::PreviousPage},
    {Qt::Key_B, Command::Back},
};

}  // namespace vorn::zoom

/*
 * Holds three tables that bind keys to commands, one for each state of the main window, and hands
 * them out as spans. The same key can mean different things in different tables, so a new binding
 * has to be considered for each one separately.
 */
#include "reader/window/key_tables.h"

namespace vorn::reader {
namespace {

// The fullest table: plain Home and End go to the first and last frame, and Escape leaves the
// program.
constexpr KeyBinding<Command> kFunctionAccel[] = {
    {Qt::CTRL | Qt::Key_B, Command::HistoryList},
    {Qt::CTRL | Qt::Key_M, Command::Bookmark},
    {Qt::CTRL | Qt::Key_N, Command::WriteNote},
    {Qt::CTRL | Qt::Key_P, Command::PrintFrame},
    {Qt::CTRL | Qt::Key_R, Command::ReportErrors},
    {Qt::CTRL | Qt::Key_S, Command::Search},
    {Qt::CTRL | Qt::Key_X, Command::Exit},
    {Qt::Key_F1, Command::ReaderGuide},
    {Qt::Key_F2, Command::SetPlaceMarker},
    {Qt::CTRL | Qt::Key_F2, Command::GoToPlaceMarker},
    {Qt::ALT | Qt::Key_F2, Command::RemovePlaceMarker},
    {Qt::Key_Left, Command::PreviousFrame},
    {Qt::Key_Right, Command::NextFrame},
    {Qt::Key_Up, Command::LineUp},
    {Qt::Key_Down, Command::LineDown},
    {Qt::Key_PageUp, Command::PageUp},
    {Qt::Key_PageDown, Command::PageDown},
    {Qt::Key_Escape, Command::Exit},
    {Qt::Key_Tab, Command::NextHotSpot},
    {Qt::Key_Return, Command::Activate},
    {Qt::Key_Home, Command::FirstFrame},
    {Qt::Key_End, Command::LastFrame},
};

// Differs in more than the missing letters: Escape opens the history list instead of leaving, Home
// and End need Shift, and neither F1 nor Alt-F2 is bound. Ctrl-X remains the way out.
constexpr KeyBinding<Command> kFnct2[] = {
    {Qt::CTRL | Qt::Key_X, Command::Exit},
    {Qt::Key_F2, Command::SetPlaceMarker},
    {Qt::CTRL | Qt::Key_F2, Command::GoToPlaceMarker},
    {Qt::Key_Left, Command::PreviousFrame},
    {Qt::Key_Right, Command::NextFrame},
    {Qt::Key_Up, Command::LineUp},
    {Qt::Key_Down, Command::LineDown},
    {Qt::Key_PageUp, Command::PageUp},
    {Qt::Key_PageDown, Command::PageDown},
    {Qt::Key_Escape, Command::HistoryList},
    {Qt::Key_Tab, Command::NextHotSpot},
    {Qt::Key_Return, Command::Activate},
    {Qt::SHIFT | Qt::Key_Home, Command::FirstFrame},
    {Qt::SHIFT | Qt::Key_End, Command::LastFrame},
};

// The arrows move within the editor here instead of through frames and lines. Page keys, Tab,
// Return and Escape have no binding in this table.
constexpr KeyBinding<Command> kNoAccel[] = {
    {Qt::CTRL | Qt::Key_X, Command::Exit},         {Qt::Key_Left, Command::EditorLeft},
    {Qt::Key_Right, Command::EditorRight},         {Qt::Key_Up, Command::EditorUp},
    {Qt::Key_Down, Command::EditorDown},           {Qt::Key_Delete, Command::EditorDelete},
    {Qt::Key_Backspace, Command::EditorBackspace}, {Qt::Key_Insert, Command::EditorInsert},
};

}  // namespace

// The arrays have static storage, so the returned spans stay valid for the whole run.
KeyTable FunctionAccel() { return kFunctionAccel; }
KeyTable Fnct2() { return kFnct2; }
KeyTable NoAccel() { return kNoAccel; }

}  // namespace vorn::reader

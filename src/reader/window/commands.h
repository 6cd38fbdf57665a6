// The commands of the document program, and what each needs in order to run.
#pragma once

#include <optional>

#include "reader/document/panel_buttons.h"

namespace vorn::reader {

enum class Command {
  Open = 1025,
  SelectFrame = 1032,
  New = 1125,
  Save = 1127,
  SaveAs = 1128,
  Exit = 1130,
  DocumentHelp = 1134,
  AuthoringGuide = 1138,
  AuthoringHelp = 1142,
  Bookmark = 1429,
  WriteNote = 1430,
  Search = 1431,
  ReportErrors = 1432,
  PrintFrame = 1433,
  ToolsHelp = 1434,
  ChangePassword = 1435,
  CopyToDiskette = 1439,
  CopyFromDiskette = 1440,
  SetPlaceMarker = 1442,
  GoToPlaceMarker = 1443,
  RemovePlaceMarker = 1444,
  ReaderGuide = 1825,
  PanelTop = 1828,
  PanelLeft = 1829,
  PanelRight = 1830,
  PanelBottom = 1831,
  NextFrame = 2225,
  PreviousFrame = 2226,
  FirstFrame = 2227,
  LastFrame = 2228,
  MovementHelp = 2229,
  LineUp = 2230,
  LineDown = 2231,
  HistoryList = 2232,
  NextHotSpot = 2234,
  Activate = 2235,
  PageUp = 2236,
  PageDown = 2237,
  StyleSheetEditor = 2825,
  SystemEditor = 2826,
  ShowTags = 2829,
  Reload = 2839,
  Ruler = 2840,
  Graphics = 2842,
  FileProperties = 2845,
  FrameProperties = 2846,
  RevisableMode = 2847,
  ComposedMode = 2848,
  CopyFrame = 2849,
  CutFrame = 2850,
  PasteFrame = 2851,
  EditCopy = 2873,
  EditCut = 2874,
  EditPaste = 2875,
  CutToFile = 2876,
  PasteFromFile = 2877,
  InsertTag = 2878,
  DefineHotSpot = 2879,
  IncludeIllustration = 2880,
  InsertFrameBreak = 2881,
  EditHelp = 2882,
  ReloadStyle = 2885,
  EditorBackspace = 2886,
  EditorInsert = 2887,
  EditorDelete = 2888,
  EditorLeft = 2889,
  EditorRight = 2890,
  EditorUp = 2891,
  EditorDown = 2892,
  Parser = 5246,
  ReassignDrives = 7024,
  About = 10128,
  OptionsHelp = 11025,
  Larger = 11026,
  Smaller = 11027,
  NormalSize = 11028,
  NoviceExpert = 11029,
  LabelsOrBitmaps = 11030,
  ShowPageImages = 11031,
  FrameHelp = 13047,
  FrameIndex = 13048,
  HidePanel = 13094,
  PartList = 13101,
  GoToFrame = 13108,
  StepBack = 516,
};

// In a namespace of its own, so that its operator does not hide Qt's.
namespace conditions {

// The conditions that hold at a moment, or that a command needs. Without them it does nothing and its item is greyed.
enum class Needs : unsigned {
  Nothing = 0,
  Document = 1 << 0,
  Navigation = 1 << 1,  // The user has logged in.
  Authoring = 1 << 2,   // The program is folio.
  Composed = 1 << 3,
  Revisable = 1 << 4,
  NoPageImages = 1 << 5,
  PageImage = 1 << 6,  // The frame names one.
  PlaceMarker = 1 << 7,
  PartList = 1 << 8,
};

constexpr Needs operator|(Needs a, Needs b) {
  return static_cast<Needs>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace conditions

using conditions::Needs;

constexpr bool Meets(Needs state, Needs needed) { return (state | needed) == state; }

Needs NeedsOf(Command command);

// None for the buttons that act on their link instead.
std::optional<Command> ButtonCommand(ButtonType type);

}  // namespace vorn::reader

/*
 * Two lookups: the conditions a command needs, as a set of bits, and the command a panel button
 * stands for. A caller compares the set from NeedsOf with the conditions of the moment through
 * Meets, which asks for every needed bit. Neither function keeps state or runs a command.
 */
#include "reader/window/commands.h"

namespace vorn::reader {

Needs NeedsOf(Command command) {
  constexpr Needs kLoggedIn = Needs::Navigation;
  // The bits are 1, 2 and 8, together 11. A state of 3, with a document and a login only, fails
  // Meets, because 3 | 11 is not 3. Sets may overlap: kReading | kTextOnly names Composed twice
  // without effect.
  constexpr Needs kReading = Needs::Document | kLoggedIn | Needs::Composed;
  constexpr Needs kTextOnly = Needs::Composed | Needs::NoPageImages;
  constexpr Needs kAuthor = Needs::Authoring | kLoggedIn;
  using enum Command;

  switch (command) {
    case Exit:
    case About: return Needs::Nothing;

    // Scrolling does not ask for Composed, unlike the moves between frames and hot spots below.
    case LineUp:
    case LineDown:
    case PageUp:
    case PageDown: return Needs::Document;

    case FirstFrame:
    case LastFrame:
    case NextHotSpot:
    case Activate:
    case HistoryList:
    case StepBack: return Needs::Document | Needs::Composed;

    case DocumentHelp:
    case MovementHelp:
    case OptionsHelp:
    case ReaderGuide: return kLoggedIn;
    case ToolsHelp: return kLoggedIn | Needs::NoPageImages;

    case Open:
    case ReassignDrives: return kLoggedIn | Needs::Composed;

    case NextFrame:
    case PreviousFrame:
    case FrameHelp:
    case FrameIndex:
    case GoToFrame:
    case Search: return kReading;

    case Bookmark:
    case WriteNote:
    case ReportErrors:
    case SelectFrame:
    case Reload: return kReading | kTextOnly;
    // Needs far less than Reload: neither a login nor the composed mode, and page images do not
    // prevent it.
    case ReloadStyle: return Needs::Document;
    // NoPageImages is left out here, so the command can still run when that condition does not
    // hold.
    case ShowPageImages: return kReading | Needs::PageImage;
    case PartList: return kReading | kTextOnly | Needs::PartList;

    case PrintFrame:
    case SetPlaceMarker: return Needs::Document | kTextOnly;
    // Unlike setting a marker, going to one or removing it does not require a loaded document.
    case GoToPlaceMarker:
    case RemovePlaceMarker: return kTextOnly | Needs::PlaceMarker;

    case ChangePassword:
    case CopyToDiskette:
    case CopyFromDiskette:
    case PanelTop:
    case PanelLeft:
    case PanelRight:
    case PanelBottom:
    case HidePanel:
    case LabelsOrBitmaps:
    case Larger:
    case Smaller:
    case NormalSize:
    case NoviceExpert: return kLoggedIn | kTextOnly;

    case AuthoringHelp:
    case Parser: return kAuthor;
    case New:
    case AuthoringGuide: return kAuthor | Needs::Composed;
    case Save:
    case SaveAs: return kAuthor | kReading;
    case StyleSheetEditor:
    case Graphics:
    case ShowTags:
    case Ruler: return kAuthor | kTextOnly;
    case SystemEditor:
    case FileProperties:
    case FrameProperties:
    case RevisableMode:
    case CopyFrame:
    case CutFrame:
    case PasteFrame: return kAuthor | kReading | kTextOnly;

    // ComposedMode belongs with the commands that need Revisable, while RevisableMode needs
    // Composed: each mode is left by a command that needs it.
    case ComposedMode:
    case EditCopy:
    case EditCut:
    case EditPaste:
    case CutToFile:
    case PasteFromFile:
    case InsertTag:
    case DefineHotSpot:
    case IncludeIllustration:
    case InsertFrameBreak:
    case EditHelp:
    case EditorBackspace:
    case EditorInsert:
    case EditorDelete:
    case EditorLeft:
    case EditorRight:
    case EditorUp:
    case EditorDown: return kAuthor | Needs::Revisable;
  }
  // Reached only by a number that is no enumerator. Without a default label, a compiler that
  // checks enum switches can point out a command that was left out.
  return Needs::Nothing;
}

std::optional<Command> ButtonCommand(ButtonType type) {
  switch (type) {
    case ButtonType::Next: return Command::NextFrame;
    case ButtonType::Previous: return Command::PreviousFrame;
    case ButtonType::Note: return Command::WriteNote;
    case ButtonType::Exit: return Command::Exit;
    case ButtonType::Help: return Command::FrameHelp;
    case ButtonType::Index: return Command::FrameIndex;
    case ButtonType::Bookmark: return Command::Bookmark;
    case ButtonType::Report: return Command::ReportErrors;
    case ButtonType::Print: return Command::PrintFrame;
    case ButtonType::Search: return Command::Search;
    case ButtonType::GoToFrame: return Command::GoToFrame;
    // Back stands for the history list, not for StepBack.
    case ButtonType::Back: return Command::HistoryList;
    // A new button type falls in here without a compiler warning and counts as one that acts on
    // its link.
    default: return std::nullopt;
  }
}

}  // namespace vorn::reader

// The main window's commands.
#include <QApplication>

#include "lib/ui/about_box.h"
#include "lib/ui/frame_selector.h"
#include "platform/gui/pointer.h"
#include "reader/window/change_document.h"
#include "reader/window/main_window.h"
#include "reader/window/outside_programs.h"
#include "reader/window/search_dialog.h"

namespace vorn::reader {

void MainWindow::PostCommand(Command command) {
  // The needs are tested when the posted call runs, not when it is posted, so a command may be
  // dropped if the state has changed by then.
  Post([this, command] { RunCommand(command); });
}

void MainWindow::RunCommand(Command command) {
  // Marker mode sees the command before the needs are tested. If it takes the command, nothing
  // below happens, not even the menu update.
  if (!InRevisableMode() && text_->TakeMarkerCommand(command)) return;
  if (!Meets(Conditions(), NeedsOf(command))) return;
  // The authoring tools may take any command first; what they decline goes on to the common
  // handling. The handlers there do not test the needs again.
  if (!authoring_ || !authoring_->RunCommand(command)) ZelWndProc(command);
  // A command from another program must not move a file dialog that is open.
  if (!QApplication::activeModalWidget()) state_.viewing.EnterDocumentDirectory();
  UpdateMenus();
}

void MainWindow::ZelWndProc(Command command) {
  // Each helper returns true when the command belongs to its group, which ends the search. View
  // and user commands are followed by LayoutWindows because they may change what is shown without
  // showing it themselves.
  if (RunMovementCommand(command)) return;
  if (RunViewCommand(command) || userTools_.RunCommand(command)) return LayoutWindows();
  // There are three results: an empty optional means the command starts no outside program, a
  // failed Result means it does but cannot be started now, and a good one holds the command line.
  // Hence the two stars below, one for the optional and one for the Result.
  if (const std::optional<Result<std::string>> program = OutsideProgramFor(command, state_, authoring_ != nullptr)) {
    if (*program) {
      state_.host.LaunchProgram(**program);
    } else {
      state_.host.Boxes().Tell(program->Failure().message, "Warning", Icon::Stop);
    }
    return;
  }
  switch (command) {
    case Command::Open: OpenCommand(); break;
    case Command::Reload: {
      const Hourglass hourglass;
      state_.viewing.Reload();
      break;
    }
    case Command::Search:
      RunSearchDialog(this, state_.host, state_.searcher);
      LayoutWindows();
      break;
    case Command::ReloadStyle: ReloadStyleCommand(); break;
    case Command::PrintFrame: printing_.PrintFrame(); break;
    case Command::About: ShowAboutBox(this, state_.host, "Fenwright Application", "VORN Authoring Application"); break;
    case Command::Exit: Exit(false); break;
    default: break;
  }
}

bool MainWindow::RunMovementCommand(Command command) {
  Navigator& navigator = state_.navigator;
  switch (command) {
    case Command::NextFrame: navigator.ShowNextFrame(); break;
    case Command::PreviousFrame: navigator.ShowPreviousFrame(); break;
    case Command::FirstFrame: navigator.ShowFirstFrame(); break;
    case Command::LastFrame: navigator.ShowLastFrame(); break;
    case Command::FrameHelp: navigator.ShowFrameHelp(); break;
    case Command::FrameIndex: navigator.ShowFrameIndex(); break;
    case Command::StepBack: navigator.GoBack(); break;
    case Command::SelectFrame:
    // CurrentDocument is used without a test, so the needs of both commands must include a loaded
    // document.
    case Command::GoToFrame: GoToSelectedFrame(this, state_.host, state_.viewing.CurrentDocument()->frames); break;
    case Command::LineUp:
    case Command::LineDown:
    case Command::PageUp:
    // The four commands share one call; Scroll tells direction and distance from the command
    // itself.
    case Command::PageDown: text_->Scroll(command); break;
    case Command::NextHotSpot: text_->NextHotSpotCaret(); break;
    case Command::Activate: text_->ActivateCaretHotSpot(); break;
    case Command::SetPlaceMarker: text_->BeginMarkerMode(); break;
    // Between Set and the click that places it there may be no marker yet.
    case Command::GoToPlaceMarker:
      // A local copy, so the path handed to ShowPlace stays valid even if going there changes
      // state_.placeMarker.
      if (const std::optional<PlaceMarker> marker = state_.placeMarker) {
        navigator.ShowPlace(marker->documentPath, marker->frameNumber, marker->scrollPosition);
      }
      break;
    default: return false;
  }
  // True means that the command was recognised, not that anything moved.
  return true;
}

// Changes the state only; the caller shows it.
bool MainWindow::RunViewCommand(Command command) {
  PanelState& panel = state_.viewing.Panel();
  ViewOptions& options = state_.options;
  switch (command) {
    case Command::PanelTop:
    case Command::PanelLeft:
    case Command::PanelRight:
    // The cast works only while the four panel commands have the same numbers as the PanelSide
    // values. Renumbering either enum would move the panel to a wrong side.
    case Command::PanelBottom: panel.SetPanelPosition(static_cast<PanelSide>(command)); break;
    case Command::HidePanel: panel.currentPanel.hidden = !panel.currentPanel.hidden; break;
    // This also switches the key table that keyPressEvent uses in composed mode.
    case Command::LabelsOrBitmaps: state_.buttonLabelsShown = !state_.buttonLabelsShown; break;
    case Command::Larger: state_.fonts.ChangeFontSize(FontSizeStep::Larger); break;
    case Command::Smaller: state_.fonts.ChangeFontSize(FontSizeStep::Smaller); break;
    case Command::NormalSize: state_.fonts.ChangeFontSize(FontSizeStep::Normal); break;
    // Switches between 0 and the user's own level: with an own level of 2, it goes from 2 to 0 and
    // back to 2. A user whose own level is 0 stays at 0.
    case Command::NoviceExpert: options.expertLevel = options.expertLevel != 0 ? 0 : state_.identity.expertLevel; break;
    case Command::ShowTags: options.showTags = !options.showTags; break;
    case Command::Ruler: options.rulerShown = !options.rulerShown; break;
    case Command::ShowPageImages: pageImages_.Toggle(); break;
    case Command::RemovePlaceMarker:
      // Both steps are needed, since Conditions reports a place marker for a stored one as well as
      // for marker mode.
      state_.placeMarker.reset();
      text_->EndMarkerMode();
      break;
    default: return false;
  }
  return true;
}

void MainWindow::OpenCommand() {
  if (ChangeDocument(this, state_)) userTools_.OfferSavedHistory();
  // The hits are cleared whatever ChangeDocument returned; only the offer of the saved history
  // depends on its result.
  state_.viewing.SetSearchHits({});
  LayoutWindows();
}

// The style-sheet editor leaves the sheet that is being tried out under this name.
void MainWindow::ReloadStyleCommand() {
  const std::string path = state_.host.InstallPath("styles/temp03z9.sty");
  // A sheet that cannot be loaded is reported with its path, and the frame is repainted either
  // way.
  if (!state_.viewing.LoadStyleSheet(path)) state_.host.ShowCodedMessage("F0008", path);
  text_->RequestRepaint();
  if (authoring_) authoring_->StyleSheetReloaded();
}

}  // namespace vorn::reader

/*
 * Turns keys and menu choices into commands and passes them to the page window, which handles the
 * view, or to the viewer, which handles files, pages and history. Both sources meet in
 * MainWndProc, which refreshes the menus after every command. A picture is shown through
 * ShowPicture, which sets the caption, the page and the menus together. Markers belong to the
 * viewer, while placing and deleting single ones is a mode of the page window.
 */
#include "zoom/main_window.h"

#include <QScreen>

#include "lib/ui/about_box.h"
#include "zoom/dialogs.h"
#include "zoom/printing.h"

namespace vorn::zoom {
namespace {

constexpr std::string_view kCaption = "Magnilens";
constexpr std::string_view kPageImageFilter = "*.G4";
constexpr std::string_view kPictureFileFilter = "*.PIC";
constexpr QPoint kMarkerMenuPlace(50, 50);

}  // namespace

// The viewer receives this window before page_ is made, so ShowPicture must not be called until
// the body has run. UpdateMenus comes last because it reads both page_ and the menus.
MainWindow::MainWindow(Host& host)
    : host_(host),
      viewer_(host, *this),
      menus_(menuBar(), [this](Command command) { MainWndProc(command); }),
      fileDialog_(host),
      filter_(kPageImageFilter) {
  host.SetCodedMessageButtons(Buttons::Ok);
  SetCaption(kCaption);
  setCentralWidget(new QWidget);
  page_ = new PageWindow(centralWidget(), host, viewer_);
  BuildMenus();
  UpdateMenus();
}

// The page window goes before the viewer that it refers to.
MainWindow::~MainWindow() { delete page_; }

void MainWindow::Start(std::string commandLine) {
  setGeometry(screen()->availableGeometry());
  showMaximized();
  page_->PlaceLocator();
  // The text is moved into the closure because the parameter is gone by the time the closure runs.
  Post([this, text = std::move(commandLine)] { viewer_.OpenZoomCommandLine(text); });
}

void MainWindow::BuildMenus() {
  menus_.AddMenu("&File", kFileMenu);
  // These three are kept because they are enabled and disabled with the page.
  pageMenus_ = {menus_.AddMenu("&Zoom", kZoomMenu), menus_.AddMenu("&Scroll", kScrollMenu),
                menus_.AddMenu("&Print", kPrintMenu)};
  menus_.AddBarItem({Command::History, "&History"});
  menus_.AddBarItem({Command::Help, "H&elp"});
  markerMenu_ = menus_.AddItems(new QMenu("Markers", this), kMarkerMenu);
}

// The history dialog needs at least one entry, so its item stays disabled while the history is
// empty.
void MainWindow::UpdateMenus() {
  for (QMenu* menu : pageMenus_) menu->menuAction()->setEnabled(page_->Page().IsOpen());
  menus_.SetEnabled(Command::History, !viewer_.ZoomHistory().empty());
}

// The menus are updated after the page is shown, since they depend on whether it is open. It is
// done here as well because the first file is opened outside MainWndProc.
void MainWindow::ShowPicture(std::string_view name, const std::optional<ViewRegion>& region) {
  SetCaption(viewer_.IsPictureFileLoaded() ? viewer_.Picture().header.title : kCaption);
  page_->ShowZoomPage(name, region);
  UpdateMenus();
}

void MainWindow::Exit() { EndProgram(0); }

// Closing the window takes the same way through the viewer as the Close and Exit commands.
void MainWindow::CloseRequested() { viewer_.Exit(); }

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (const auto command = FindKeyCommand<Command>(kFunctionAccel, *event)) MainWndProc(*command);
}

void MainWindow::MainWndProc(Command command) {
  switch (command) {
    case Command::Open: ChooseFile(); break;
    case Command::Close:
    case Command::Exit: viewer_.Exit(); break;
    case Command::About:
      ShowAboutBox(this, host_, "Magnilens Application", "VORN Magnilens Application - Version 1.3");
      break;
    case Command::ZoomIn: page_->Zoom(percentages_.in); break;
    // The sign gives the direction: an Out percentage of 20 is passed as -20.
    case Command::ZoomOut: page_->Zoom(-percentages_.out); break;
    case Command::SetZoomPercentages: ShowZoomPercentagesDialog(this, host_.Boxes(), percentages_); break;
    case Command::ShowFullImage: page_->ShowWholePage(); break;
    case Command::PrintCurrentView:
    case Command::PrintEntireImage: Print(command); break;
    case Command::History: ShowHistoryDialog(this, viewer_); break;
    case Command::Help: viewer_.ShowHelp(); break;
    case Command::NextHotSpot: page_->SelectNextHotSpot(); break;
    case Command::ActivateHotSpot: page_->ActivateSelectedHotSpot(); break;
    case Command::MarkerMenu: ShowMarkerMenu(); break;
    case Command::AddMarker:
    case Command::DeleteMarker:
    case Command::RemoveAllMarkers: RunMarkerCommand(command); break;
    case Command::NextPage: viewer_.NextPage(); break;
    case Command::PreviousPage: viewer_.PreviousPage(); break;
    case Command::Back: viewer_.Back(); break;
    default: ScrollBy(command);
  }
  UpdateMenus();
}

void MainWindow::ChooseFile() {
  const std::optional<ChosenFile> chosen =
      fileDialog_.OpenFileBox(this, {.title = "Select Graphics File", .filter = filter_});
  if (!chosen) return;
  // The next file box starts with the filter for the kind of file chosen last.
  filter_ = IsPictureFileName(chosen->fullPath) ? kPictureFileFilter : kPageImageFilter;
  // The path is parsed as a command line, so without quotes a name with a space would be split
  // into a file and options.
  viewer_.OpenZoomCommandLine(QuoteArgument(chosen->fullPath));
}

void MainWindow::ScrollBy(Command command) {
  for (const ScrollCommand& entry : kScrollCommands) {
    if (entry.command == command) page_->ScrollView(entry.axis, entry.scroll);
  }
}

void MainWindow::Print(Command command) {
  PrintJob job;
  // The page is tested first, so that no printer is asked for when there is nothing to print.
  if (!page_->Page().IsOpen() || !job.ChoosePrinter(this)) return;
  // Has to come before the bitmap is used, or a page still being decoded could be printed in part.
  page_->FinishDecoding();
  const PageBitmap& page = page_->Page().Bitmap();
  const Rect view = command == Command::PrintEntireImage ? WholePage(page.size) : page_->Shown().view;
  PrintPageView(this, host_.Boxes(), job, {page, view, viewer_.Picture().header.title});
}

void MainWindow::ShowMarkerMenu() {
  const MarkerList* markers = viewer_.Markers();
  // Markers() is null unless a picture file is loaded.
  if (!markers) return host_.Boxes().Tell("No PIC file loaded - marker functions unavailable", kMarkerWarning);
  menus_.SetEnabled(Command::DeleteMarker, !markers->All().empty());
  menus_.SetEnabled(Command::RemoveAllMarkers, !markers->All().empty());
  // popup() returns at once; the choice arrives later as a command of its own.
  markerMenu_->popup(centralWidget()->mapToGlobal(kMarkerMenuPlace));
}

// Only removing all markers takes effect here. The other two just set the mode of the page window,
// and adding does so only when there is room for another marker.
void MainWindow::RunMarkerCommand(Command command) {
  MarkerList* markers = viewer_.Markers();
  if (!markers) return;
  if (command == Command::DeleteMarker) {
    page_->SetMode(PageWindow::Mode::DeleteMarker);
  } else if (command == Command::RemoveAllMarkers) {
    page_->RequestRepaint();
    markers->RemoveAll();
  } else if (markers->CheckRoomForMarker()) {
    page_->SetMode(PageWindow::Mode::AddMarker);
  }
}

}  // namespace vorn::zoom

// The main window's parts, their layout, and the way from keys, buttons and hot spots to commands.
#include "reader/window/main_window.h"

#include <QKeyEvent>

#include "lib/ui/qt_geometry.h"
#include "platform/dos/code_page.h"
#include "platform/gui/pointer.h"
#include "reader/document/installation_settings.h"
#include "reader/window/key_tables.h"
#include "reader/window/query_dialog.h"

namespace vorn::reader {

// The members are built in the header's order, not this list's, so state_ exists before the parts
// that refer to it and client_ before the windows placed in it. The callbacks capture this window
// and look at its members only when they are called. The menu learns of authoring from
// makeAuthoring because authoring_ is still empty here.
MainWindow::MainWindow(Host& host, const AuthoringFactory& makeAuthoring)
    : state_(host, *this),
      instructions_(host, state_.responses, *this),
      hotSpotActions_(host, state_.viewing, state_.identity, instructions_, *this),
      menu_(menuBar(), makeAuthoring != nullptr, [this](Command command) { RunCommand(command); }),
      client_(new QWidget(this)),
      text_(new TextWindow(state_, instructions_,
                           {.run = [this](Command command) { RunCommand(command); },
                            .activate = std::bind_front(&MainWindow::ActivateHotSpot, this),
                            .painted = [this] { kiosk_.Restart(); },
                            .markerPlaced = [this] { UpdateMenus(); }})),
      textFrame_(new CaptionedWindow(client_, text_, CaptionedWindow::Frame::Fixed)),
      panel_(new ControlPanel(client_, host, [this](const ButtonRecord& button) { PressButton(button); })),
      printing_(state_, *client_, *text_),
      kiosk_(state_, [this] { return MayBeDriven(); }) {
  SetCaption("VORN Authoring Environment");
  ReadFrameStyle(Settings(host), "Configuration");
  setCentralWidget(client_);
  client_->installEventFilter(this);
  host.SetHooks(this);
  // Made last, because the factory receives this window with its other parts in place. In a
  // program without authoring the pointer stays null, which InRevisableMode and SettleChanges test
  // for.
  if (makeAuthoring) authoring_ = makeAuthoring(*this);
}

MainWindow::~MainWindow() {
  // Both links to this window are cut before its members are destroyed, so neither a resize of
  // client_ nor a call from the host can reach them while they go away.
  client_->removeEventFilter(this);
  state_.host.SetHooks(nullptr);
}

void MainWindow::LayoutWindows() {
  const BoxHold hold(state_.host.Boxes());
  const PanelState& panel = state_.viewing.Panel();
  // Later cases replace earlier ones: the panel's layout gives way to text over the whole client
  // area before the login, that to the place the page images leave, and that to an empty layout in
  // revisable mode, where the authoring tools place their own windows. A replaced layout keeps
  // only .text, so the panel gets no places from it.
  PanelLayout layout = LayoutPanel(panel, FromQt(client_->size()));
  if (!state_.navigationEnabled) layout = {.text = FromQt(client_->rect())};
  if (pageImages_.AreShown()) layout = {.text = pageImages_.Place()};
  if (InRevisableMode()) {
    layout = {};
    authoring_->LayoutWindows(client_->size());
  }
  textFrame_->Place(ToQt(layout.text));
  UpdateMenus();
  panel_->Show(panel.panelButtons, layout, state_.buttonLabelsShown);
  state_.frameHasNote = userTools_.FrameHasNote();
  text_->RequestRepaint();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) LayoutWindows();
  return ProgramWindow::eventFilter(watched, event);
}

void MainWindow::FrameShown() {
  SetCaption(state_.viewing.DocumentCaption());
  textFrame_->SetCaption(state_.viewing.FrameCaption());
  // Must come before LayoutWindows, which asks pageImages_ whether images are shown and where the
  // text goes.
  pageImages_.FrameShown();
  LayoutWindows();
}

Needs MainWindow::Conditions() const {
  const Viewing& viewing = state_.viewing;
  const auto when = [](bool holds, Needs condition) { return holds ? condition : Needs::Nothing; };
  // Revisable and Composed exclude each other, and one of them is always set. PlaceMarker also
  // holds in marker mode, when state_.placeMarker may still be empty, so a command with that need
  // must test the marker itself. The part list test relies on && to leave CurrentDocument alone
  // while no document is loaded.
  return when(viewing.DocumentLoaded(), Needs::Document) | when(state_.navigationEnabled, Needs::Navigation) |
         when(authoring_ != nullptr, Needs::Authoring) | (InRevisableMode() ? Needs::Revisable : Needs::Composed) |
         when(!pageImages_.AreShown(), Needs::NoPageImages) |
         when(viewing.PageImageName().has_value(), Needs::PageImage) |
         when(state_.placeMarker.has_value() || text_->InMarkerMode(), Needs::PlaceMarker) |
         when(viewing.DocumentLoaded() && viewing.CurrentDocument()->fileTag.GetAttributeValue("PARTLIST"),
              Needs::PartList);
}

bool MainWindow::MayBeDriven() const { return state_.navigationEnabled && !InRevisableMode() && !IsUserBeingAsked(); }

// The style-sheet editor reports to the tag editor, a dialog of revisable mode. A new sheet changes no frame.
bool MainWindow::MayBeSent(Command command) const {
  const bool forTagEditor = command == Command::ReloadStyle && InRevisableMode();
  // The exception lifts only the MayBeDriven test; the command's own needs must be met in either
  // case.
  return (MayBeDriven() || forTagEditor) && Meets(Conditions(), NeedsOf(command));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Revisable mode comes first, so the choice between labels and bitmaps affects the keys only in
  // composed mode.
  const KeyTable keys = InRevisableMode() ? NoAccel() : state_.buttonLabelsShown ? Fnct2() : FunctionAccel();
  if (const std::optional<Command> command = FindKeyCommand(keys, *event)) return RunCommand(*command);
  // A Ctrl or Alt combination that is no command ends here; otherwise its letter could be typed
  // into the text or press a panel button.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return;

  // One key event can carry several characters. Those without a code page equivalent are skipped,
  // and the mode is tested again for each one.
  for (const char32_t codePoint : event->text().toUcs4()) {
    const std::optional<char> typed = FromCodePoint(codePoint);
    if (!typed) continue;
    if (InRevisableMode()) {
      authoring_->TypeCharacter(*typed);
    } else if (const ButtonRecord* button = state_.viewing.Panel().panelButtons.FindByKeyLetter(*typed)) {
      // The record is copied because the button may lead to another frame and so replace the panel
      // that the found pointer refers to.
      PressButton(ButtonRecord(*button));
    }
  }
}

void MainWindow::PressButton(const ButtonRecord& button) {
  // Button types that stand for a command go through RunCommand, so their needs are checked like
  // those of a menu item. The types below act on the button's link instead.
  if (const std::optional<Command> command = ButtonCommand(button.type)) return RunCommand(*command);
  switch (button.type) {
    case ButtonType::Message: instructions_.ShowMessageOrFile(button.link, " "); break;
    case ButtonType::Frame: GoToReference(button.link, History::Push); break;
    case ButtonType::Picture: ShowPicture(button.link); break;
    case ButtonType::Program: state_.host.LaunchProgram(button.link); break;
    default: break;
  }
}

// Before the login, a first hot spot that lies on a picture leads to the login, whatever its own action.
void MainWindow::ActivateHotSpot(const HotSpotRecord& record, bool first) {
  if (!state_.navigationEnabled && first && record.picture) return LoginMessage();
  const Hourglass hourglass;
  hotSpotActions_.ActivateHotSpot(record);
}

Outcome MainWindow::GoToReference(std::string_view reference, History history) {
  return state_.navigator.GoToReference(reference, history);
}

bool MainWindow::SettleChanges() { return !authoring_ || authoring_->SettleChanges(); }

void MainWindow::DocumentUnreachable(const std::string& path) {
  userTools_.DocumentUnreachable(path);
  // With a document still loaded the user simply stays in it. With none there is nothing to go
  // back to, so Open follows.
  if (!state_.viewing.DocumentLoaded()) PostCommand(Command::Open);
}

std::string MainWindow::AskQuery(std::string_view prompt) { return QueryDlgProc(this, prompt); }

void MainWindow::ShowPicture(std::string_view name) {
  // The choice depends on whether authoring tools exist, not on the mode, so an authoring program
  // starts platemaker in composed mode too.
  state_.host.LaunchProgram(Format("%ls %ls", authoring_ ? "platemaker" : "plateshow", name));
}

}  // namespace vorn::reader

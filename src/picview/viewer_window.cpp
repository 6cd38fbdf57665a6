#include "picview/viewer_window.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>

#include "lib/ui/about_box.h"
#include "lib/ui/program.h"
#include "lib/ui/qt_geometry.h"
#include "picview/hot_spot_actions.h"
#include "picview/picture_printing.h"
#include "platform/gui/pointer.h"
#include "platform/gui/waiting_events.h"

namespace vorn::picview {
namespace {

constexpr int kUnrecoverableError = 1;  // The exit code.
constexpr QSize kFirstSize(350, 300);
// The window manager tells the size of its frame only once the window is shown.
constexpr QSize kFrameAllowance(12, 44);

constexpr MenuItem<Command> kFileItems[] = {
    {Command::ShowHotSpots, "Show &Hot Spots\tCtrl-s"},
    {Command::NextHotSpot, "&Jump to Next Hot Spot\tTab"},
    {Command::ExecuteHotSpot, "&Execute Current Hot Spot\tEnter"},
    {Command::PrintCurrentView, "&Print Current View\tCtrl-p"},
    {Command::PrintEntireImage, "P&rint Entire Image\tCtrl-r"},
    {},
    {Command::Exit, "E&xit"},
};

constexpr MenuItem<Command> kHelpItems[] = {
    {Command::About, "&About Plateshow"},
    {Command::Help, "&Help\tF1"},
};

constexpr KeyBinding<Command> kCommandKeys[] = {
    {Qt::CTRL | Qt::Key_S, Command::ShowHotSpots},
    {Qt::Key_Tab, Command::NextHotSpot},
    {Qt::Key_Return, Command::ExecuteHotSpot},
    {Qt::CTRL | Qt::Key_P, Command::PrintCurrentView},
    {Qt::CTRL | Qt::Key_R, Command::PrintEntireImage},
    {Qt::Key_Escape, Command::Exit},
    {Qt::Key_X, Command::Exit},
    {Qt::SHIFT | Qt::Key_X, Command::Exit},
    {Qt::CTRL | Qt::Key_X, Command::Exit},
    {Qt::ALT | Qt::Key_X, Command::Exit},
    {Qt::Key_F1, Command::Help},
};

struct ScrollKey {
  Qt::Key key;
  Qt::Orientation orientation;
  ScrollFrame::Step step;
};

constexpr ScrollKey kScrollKeys[] = {
    {Qt::Key_PageUp, Qt::Vertical, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, Qt::Vertical, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, Qt::Horizontal, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_End, Qt::Horizontal, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Up, Qt::Vertical, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Down, Qt::Vertical, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Left, Qt::Horizontal, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, Qt::Horizontal, QAbstractSlider::SliderSingleStepAdd},
};

// A window that would overhang the area moves in. One that is larger than the area keeps its corner and shrinks,
// unless too little of it would be left.
QRect KeepWithin(const QRect& wanted, const QRect& area) {
  const bool fits = wanted.width() <= area.width() && wanted.height() <= area.height();
  const QSize least = fits ? wanted.size() : wanted.size().boundedTo(kFirstSize).boundedTo(area.size());
  const QPoint corner(std::clamp(wanted.x(), area.x(), area.x() + area.width() - least.width()),
                      std::clamp(wanted.y(), area.y(), area.y() + area.height() - least.height()));
  return QRect(corner, wanted.size()) & area;
}

}  // namespace

ViewerWindow::ViewerWindow(Host& host, const EditorMaker& makeEditor, std::function<void(int)> quit)
    : host_(host),
      quit_(std::move(quit)),
      viewer_(host, *this),
      canvas_(new PictureCanvas(viewer_)),
      scrollFrame_(new ScrollFrame(canvas_, [this](Point position) { canvas_->SetScroll(position); })),
      editor_(makeEditor ? makeEditor(viewer_, *canvas_) : nullptr),
      menus_(menuBar(), [this](Command command) { ViewerCommand(command); }) {
  host_.SetHooks(this);
  canvas_->SetEditor(editor_.get());
  setCentralWidget(scrollFrame_);
  AddMenus();
  SetCaption("Plateshow");
  ReadFrameStyle(host_.Files().OpenProfile(host_.InstallPath("etc/vorn.ini")), "PlateshowConfiguration");
  // However small the picture, the menus stay within reach.
  setMinimumWidth(menuBar()->sizeHint().width());
  move(0, 0);
  resize(kFirstSize);
  Refresh();
}

ViewerWindow::~ViewerWindow() { host_.SetHooks(nullptr); }

// The window comes first, so that a large file never leaves the user without one, and what the first load reports
// waits until the window is on the screen at its place.
void ViewerWindow::Start(std::string_view commandLine) {
  show();
  opening_ = std::make_unique<AfterFirstPaint>([this, name = ParseViewerCommandLine(host_.Files(), commandLine)] {
    const BoxHold hold(host_.Boxes());
    viewer_.OpenNamedFile(name);
  });
}

void ViewerWindow::AddMenus() {
  const ViewerEditor::MenuItems added = editor_ ? editor_->Items() : ViewerEditor::MenuItems();
  QMenu* file = menus_.AddItems(menus_.AddMenu("&File", added.file), kFileItems);
  if (!added.edit.empty()) menus_.AddMenu("&Edit", added.edit);
  menus_.AddItems(menus_.AddMenu("&Help", kHelpItems), added.help);
  // The scroll bars come and go with the window's size.
  connect(file, &QMenu::aboutToShow, this, [this] { UpdateMenus(); });
}

void ViewerWindow::UpdateMenus() {
  const bool loaded = viewer_.Picture() != nullptr;
  // A view that shows the whole picture is no part of it to print; a stretched one has no scroll bars.
  menus_.SetEnabled(Command::PrintCurrentView, loaded && scrollFrame_->HasScrollBars());
  menus_.SetEnabled(Command::PrintEntireImage, loaded);
  if (editor_) editor_->UpdateMenus(menus_);
}

void ViewerWindow::ViewerCommand(Command command) {
  ViewerState& state = viewer_.State();
  canvas_->FlushRepaint();
  switch (command) {
    case Command::ShowHotSpots:
      if (editor_ && editor_->IsOn()) break;
      state.showHotSpots = !state.showHotSpots;
      menus_.SetChecked(command, state.showHotSpots);
      canvas_->RequestRepaint();
      break;
    case Command::NextHotSpot:
      state.hotSpots.NextHotSpot();
      canvas_->UpdateCaret();
      break;
    case Command::ExecuteHotSpot: ExecuteCaretHotSpot(viewer_); break;
    case Command::PrintCurrentView: Print(canvas_->VisibleRect()); break;
    case Command::PrintEntireImage: Print(std::nullopt); break;
    case Command::Exit: PostExit(); break;
    case Command::About: ShowAboutBox(this, host_, "Plateshow Application", "Plateshow Application"); break;
    case Command::Help: LaunchViewerHelp(host_); break;
    default:
      if (editor_) editor_->EditorCommand(command);
      Refresh();
  }
}

void ViewerWindow::Print(std::optional<Rect> view) {
  PrintJob job;
  if (!job.ChoosePrinter(this)) return;
  const Hourglass hourglass;
  if (const Status printed = PrintPicture(job, viewer_, view, QDateTime::currentDateTime()); !printed) {
    host_.Boxes().Tell(printed.Failure().message, "Plateshow", Icon::Exclamation);
  }
}

void ViewerWindow::keyPressEvent(QKeyEvent* event) {
  if (const std::optional<Command> command = FindKeyCommand<Command>(kCommandKeys, *event)) {
    UpdateMenus();
    if (!menus_.IsGreyed(*command)) ViewerCommand(*command);
  } else if (const auto* key = std::ranges::find(kScrollKeys, event->key(), &ScrollKey::key);
             key != std::end(kScrollKeys)) {
    scrollFrame_->Scroll(key->orientation, key->step);
  } else {
    ProgramWindow::keyPressEvent(event);
  }
}

void ViewerWindow::PostExit() {
  Post([this] { CloseRequested(); });
}

void ViewerWindow::CloseRequested() {
  if (!IsUserBeingAsked() && (!editor_ || editor_->AskBeforeExit())) Finish(0);
}

void ViewerWindow::Finish(int exitCode) {
  ending_ = true;
  quit_(exitCode);
}

// A close request comes through, and ends the program once the picture gives way.
bool ViewerWindow::TakeWaitingEvents() {
  TakeWaitingEventsWithoutInput();
  return !ending_;
}

// Faulty markup in a document that a hot spot is to link to must not cost the author the hot spots.
void ViewerWindow::FatalError(const ErrorPlace& /*place*/) {
  for (bool settled = !editor_; !settled;) settled = editor_->AskBeforeExit();
  Finish(kUnrecoverableError);
}

Size ViewerWindow::ClientSize() const { return FromQt(canvas_->size()); }

Rect ViewerWindow::OuterRect() const { return FromQt(QRect(pos(), frameSize())); }

void ViewerWindow::PlaceWindow(Point corner, Size client) {
  if (isMaximized() || isFullScreen()) return;
  const QScreen* target = QApplication::screenAt(ToQt(corner));
  QRect area = (target ? target : screen())->availableGeometry();
  area.setSize((area.size() - kFrameAllowance).expandedTo(kFirstSize));
  const QSize wanted = ToQt(client) + (size() - scrollFrame_->size());
  const QRect place = KeepWithin({ToQt(corner), wanted.expandedTo(minimumSize())}, area);
  resize(place.size());
  move(place.topLeft());
  LayOut();
}

// Qt would put this off while the window is hidden.
void ViewerWindow::LayOut() {
  layout()->invalidate();
  layout()->activate();
}

void ViewerWindow::Refresh() {
  LayOut();
  scrollFrame_->SetScrollRanges(viewer_.PictureExtent());
  UpdateMenus();
  canvas_->RequestRepaint();
}

int PictureViewerMain(int argc, char** argv, std::string_view name, const EditorMaker& makeEditor) {
  return RunProgram(argc, argv, name, ProgramKind::Pictures, [&](Program& program) {
    ViewerWindow window(program.host, makeEditor, EndProgram);
    program.boxes.SetMainWindow(&window);
    window.Post([&] { window.Start(program.commandLine); });
    return QApplication::exec();
  });
}

}  // namespace vorn::picview

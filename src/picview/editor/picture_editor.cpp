/*
 * Adds the editor's menus, commands and mouse handling to the picture viewer. Menu commands are
 * sent on by EditorCommand to the methods here, the saver or the picture's dialog. A click on a
 * hot spot opens its dialog, which may ask for a move or resize gesture, and a click elsewhere
 * starts a new hot spot. All this works on the viewer's state, which holds the hot spots, the
 * picture file's path and the flag for unsaved changes, so the canvas must be asked to repaint
 * after a change.
 */
#include "picview/editor/picture_editor.h"

#include <QApplication>

#include "lib/paths.h"
#include "lib/picture/bitmap_file.h"
#include "lib/picture/kind_detection.h"
#include "lib/ui/dib_image.h"
#include "lib/ui/qt_geometry.h"
#include "lib/ui/rubber_band.h"
#include "picview/editor/hot_spot_dialog.h"
#include "platform/gui/program_window.h"

namespace vorn::picview {
namespace {

constexpr MenuItem<Command> kFileItems[] = {
    {Command::NewPicFile, "&New PIC file..."},
    {Command::OpenPicFile, "&Open PIC file..."},
    {Command::Save, "&Save"},
    {Command::SaveAs, "Save &As..."},
    {},
};

constexpr MenuItem<Command> kEditItems[] = {
    {Command::PictureInformation, "Picture &Information..."},
    {Command::EditImageFile, "&Edit Image File"},
    {Command::EnableEditor, "Enable &Hot Spot Editor"},
    {Command::DisableEditor, "&Disable Hot Spot Editor"},
    {Command::RectangleHotSpot, "&Rectangle Hot Spot"},
    {Command::PolygonHotSpot, "&Polygon Hot Spot"},
    {},
    {Command::WriteDibBitmap, "&Write DIB Bitmap"},
};

constexpr MenuItem<Command> kHelpItems[] = {{Command::AuthoringHelp, "H&elp (Authoring)"}};

constexpr std::string_view kNewPicQuestion =
    "Choosing YES will erase all hot spot definitions and allow you to load a new image file.\n\n"
    "If you do not wish to erase your hot spot definitions, but simply wish to swap image files use \"Picture "
    "Information\".\n\n"
    "You will assign a name to the new picture file\nwhen you select \"Save As\".\n\n"
    "Do you wish to continue?";

bool CanBePainted(PictureKind kind) { return kind == PictureKind::Bitmap || kind == PictureKind::Pcx; }

void LaunchAuthoringHelp(Host& host) {
  host.LaunchProgram(
      Format("%ls/programs/folio -userid1 !%ls/help/platemaker.kdx", QuoteArgument(host.ApplDir()), host.ApplDir()));
}

}  // namespace

PictureEditor::PictureEditor(Viewer& viewer, PictureCanvas& canvas)
    : viewer_(viewer),
      state_(viewer.State()),
      host_(viewer.GetHost()),
      canvas_(canvas),
      fileDialog_(host_),
      chooseFile_([this](const FileRequest& request) {
        // Files are chosen from within other dialogs too, such as that of a hot spot. The file box
        // must then belong to the open modal dialog, and to the window when there is none.
        QWidget* dialog = QApplication::activeModalWidget();
        return fileDialog_.OpenFileBox(dialog ? dialog : canvas_.window(), request);
      }),
      saver_(viewer, chooseFile_) {}

std::unique_ptr<ViewerEditor> PictureEditor::Make(Viewer& viewer, PictureCanvas& canvas) {
  return std::make_unique<PictureEditor>(viewer, canvas);
}

ViewerEditor::MenuItems PictureEditor::Items() const { return {kFileItems, kEditItems, kHelpItems}; }

void PictureEditor::UpdateMenus(Menus<Command>& menus) const {
  const LoadedPicture* picture = viewer_.Picture();
  for (const Command command : {Command::Save, Command::SaveAs, Command::WriteDibBitmap}) {
    menus.SetEnabled(command, picture != nullptr);
  }
  menus.SetEnabled(Command::EditImageFile, picture && CanBePainted(picture->kind));
  // One of the two items shows at a time, the one that would change the present mode.
  menus.Find(Command::EnableEditor)->setVisible(!on_);
  menus.Find(Command::DisableEditor)->setVisible(on_);
  // After the first switch the item's access key is E instead of H, and it stays so.
  if (wasEverOn_) menus.SetText(Command::EnableEditor, "&Enable Hot Spot Editor");
  menus.SetChecked(Command::RectangleHotSpot, rectangleMode_);
  menus.SetChecked(Command::PolygonHotSpot, !rectangleMode_);
}

void PictureEditor::EditorCommand(Command command) {
  switch (command) {
    case Command::NewPicFile: NewPicFile(); break;
    case Command::OpenPicFile: OpenPicFile(); break;
    case Command::Save: saver_.Save(); break;
    case Command::SaveAs: saver_.SaveAs(); break;
    case Command::PictureInformation:
      RunPictureInfoDialog(canvas_.window(), viewer_, pictureInfo_, chooseFile_);
      // The dialog may have changed the title in the header, which the window shows.
      viewer_.Frame().SetTitle(state_.header.title);
      break;
    case Command::EditImageFile: EditImageFile(); break;
    case Command::EnableEditor: Switch(true); break;
    case Command::DisableEditor: Switch(false); break;
    case Command::RectangleHotSpot: rectangleMode_ = true; break;
    case Command::PolygonHotSpot: rectangleMode_ = false; break;
    case Command::WriteDibBitmap: WriteDibBitmap(); break;
    case Command::AuthoringHelp: LaunchAuthoringHelp(host_); break;
    default: break;
  }
}

void PictureEditor::NewPicFile() {
  // Both questions come before anything is erased, and a No to the first skips the second.
  if (!host_.Boxes().Confirm(kNewPicQuestion, "New Picture File", Icon::Question) || !AskSaveChanges()) return;
  viewer_.ResetPictureHeader();
  // Save must not put the new picture file over the last one.
  state_.picPath = kUntitledPic;
  canvas_.RequestRepaint();
  RunPictureInfoDialog(canvas_.window(), viewer_, pictureInfo_, chooseFile_);
}

void PictureEditor::OpenPicFile() {
  if (!AskSaveChanges()) return;
  const std::optional<ChosenFile> file = chooseFile_({.title = "Select Picture Definition File", .filter = "*.PIC"});
  // When no file is chosen the present picture stays.
  if (file) viewer_.OpenPictureFile(file->fullPath);
}

void PictureEditor::EditImageFile() {
  if (!viewer_.Picture()) {
    host_.LaunchProgram("pbrush.exe");
  } else if (const Result<std::string> file = ReadPictureHead(host_.Files(), viewer_.PictureLocation()); !file) {
    host_.ShowCodedMessage("F0004", state_.picturePath);
  } else if (CanBePainted(DetectPictureKind(*file))) {
    host_.LaunchProgram(Format("pbrush.exe %ls", QuoteArgument(BackslashPath(viewer_.PictureLocation()))));
  }
}

void PictureEditor::WriteDibBitmap() {
  constexpr std::string_view kName = "debug.bmp";
  const LoadedPicture* picture = viewer_.Picture();
  // One that stays in its file has no bitmap in memory to write.
  if (!picture || picture->bands) return;
  // A bitmap kept as a DIB is written from that; otherwise one is made from the image.
  const Status written = WriteDib(host_.Files(), kName, picture->dib ? *picture->dib : DibFromBitmap(picture->image));
  if (!written) host_.Boxes().Tell(Format("Could not write \"%ls\":\n%ls", kName, written.Failure().message), "");
}

void PictureEditor::Switch(bool on) {
  // Switching on twice would save the flag that the editor itself has set, and the user's own
  // choice would be lost.
  if (on == on_) return;
  on_ = on;
  wasEverOn_ = true;
  if (on) savedShowFlag_ = state_.showHotSpots;
  // With hot spots hidden before, switching on shows them and switching off hides them again.
  state_.showHotSpots = on || savedShowFlag_;
}

QCursor PictureEditor::Pointer(bool overHotSpot) const {
  if (overHotSpot) return pointers_.edit;
  return rectangleMode_ ? pointers_.ruler : QCursor(Qt::CrossCursor);
}

void PictureEditor::LeftButtonDown(Point point, std::optional<size_t> hotSpot) {
  if (hotSpot) {
    // The dialog runs an event loop of its own, so it waits until the click has been dealt with.
    // Index and point are captured by value because this call is over by then.
    canvas_.AfterClick([this, point, index = *hotSpot] { EditHotSpot(index, point); });
  } else {
    CreateHotSpot(point);
  }
}

void PictureEditor::CreateHotSpot(Point start) {
  state_.changed = true;
  if (!rectangleMode_) {
    return canvas_.BeginDrag(
        EnterPolygon({canvas_.VisibleRect(), [this](std::span<const Point> shape) { AddHotSpot(shape); }}, start));
  }
  // The rubber band starts in window coordinates, unlike the polygon above: a start at 250 with
  // the picture scrolled by 200 is at 50 in the window.
  const Point scroll = canvas_.Scroll();
  DragRubberBand(canvas_, {start.x - scroll.x, start.y - scroll.y}, scroll, [this](const Rect& band) {
    // A click without a drag leaves an empty band and makes no hot spot.
    if (!band.IsEmpty()) AddHotSpot(std::array{Point{band.left, band.top}, Point{band.right, band.bottom}});
  });
}

void PictureEditor::AddHotSpot(std::span<const Point> shape) {
  // An empty shape comes from a polygon that was given up. A new hot spot is a message without
  // title or text until its dialog is used.
  if (!shape.empty() && !state_.hotSpots.AddPictureHotSpot(PictureHotSpotKind::Message, shape, "", "")) {
    canvas_.AfterClick([this] { host_.ShowCodedMessage("V0001", ""); });
  }
  canvas_.RequestRepaint();
}

void PictureEditor::EditHotSpot(size_t index, Point grip) {
  // Another click may have been waiting behind the one that opened the dialog or began a gesture.
  if (IsUserBeingAsked() || canvas_.IsDragging()) return;
  const HotSpotRequest request = RunHotSpotDialog(canvas_.window(), viewer_, index, chooseFile_);
  canvas_.RequestRepaint();
  // Delete comes out here as well, so below this line the index still stands for the hot spot that
  // was clicked.
  if (request == HotSpotRequest::Nothing) return;

  const PictureHotSpot& spot = state_.hotSpots[index];
  // The callback runs long after this method has returned, so it holds the index and not the
  // reference to the hot spot. The gesture has its own copy of the points, and the stored shape
  // changes when a finished one arrives.
  GestureSite site{canvas_.VisibleRect(), [this, index](std::span<const Point> shape) {
                     // A gesture that was given up leaves the hot spot as it was, but pointer and
                     // picture are restored either way.
                     if (!shape.empty()) state_.hotSpots.Reshape(index, shape);
                     canvas_.setCursor(Pointer(false));
                     canvas_.RequestRepaint();
                   }};
  if (request == HotSpotRequest::Move) {
    // The mouse has been on the dialog's buttons meanwhile. The move is measured from the grip, so
    // without this the shape would jump by that distance at the first motion.
    PutPointerAt(grip);
    canvas_.setCursor(Qt::SizeAllCursor);
    canvas_.BeginDrag(MoveShape(std::move(site), spot, grip));
  } else if (spot.IsRectangle()) {
    // The second corner is the one that will follow the pointer, so the pointer must start there
    // for the rectangle to keep its size at first.
    PutPointerAt(spot.points[1]);
    canvas_.setCursor(pointers_.ruler);
    canvas_.BeginDrag(ResizeRectangle(std::move(site), spot));
  } else {
    // The pointer may stay where it is, since nothing follows it until a click picks a vertex up.
    canvas_.setCursor(Qt::CrossCursor);
    canvas_.BeginDrag(EditPolygonVertices(std::move(site), spot));
  }
}

void PictureEditor::PutPointerAt(Point point) {
  // Takes the scroll position off a point in the picture to get its place on the canvas, and from
  // there goes to the screen: 250 with a scroll of 200 is 50 from the canvas's edge.
  QCursor::setPos(canvas_.screen(), canvas_.mapToGlobal(ToQt(point) - ToQt(canvas_.Scroll())));
}

}  // namespace vorn::picview

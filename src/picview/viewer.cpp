#include "picview/viewer.h"

#include <new>

#include "lib/picture/kind_detection.h"
#include "lib/picture/raster_picture.h"
#include "platform/dos/dos_path.h"
#include "platform/gui/pointer.h"

namespace vorn::picview {
namespace {

constexpr int kPictureNotLoaded = 3;  // The exit code.
constexpr int kNarrowestZoomBand = 20;

double Ratio(int a, int b) { return static_cast<double>(a) / b; }

std::optional<Size> IfNotEmpty(Size size) {
  return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

void StorePlace(PictureFileHeader& header, const Rect& place) {
  header.x = place.left;
  header.y = place.top;
  header.width = place.Width();
  header.height = place.Height();
}

}  // namespace

std::string ParseViewerCommandLine(const FileSystem& files, std::string_view commandLine) {
  if (std::string whole = files.FromArgument(commandLine); files.Exists(whole)) return whole;
  return files.FromArgument(commandLine.substr(commandLine.find_last_of(" \t") + 1));
}

void Viewer::OpenNamedFile(std::string_view name) {
  if (name.empty()) return;
  if (IsPictureFileName(name)) {
    OpenPictureFile(name);
  } else {
    OpenPlainPicture(name);
  }
}

void Viewer::OpenPictureFile(std::string_view path) {
  const std::string location = Locate(path);
  std::optional<PictureFile> file = ReadPictureFile(host_, location);
  if (!file) return host_.Boxes().Tell(host_.MessageBuffer(), "ERROR");

  state_.picPath = host_.Files().FullPath(location);
  state_.header = std::move(file->header);
  state_.hotSpots = HotSpotTable(std::move(file->hotSpots));
  nextPageText_ = std::move(file->nextPageText);
  previousPageText_ = std::move(file->previousPageText);
  // A file that names no picture lays its hot spots over the one on show.
  if (state_.header.pictureName.empty() && picture_) return frame_.Refresh();

  state_.scaleToWindow = false;
  lastDisplaySize_ = StretchedSize();
  metafileView_ = StoredSize() ? std::optional(cgm::CgmView{.client = *StoredSize()}) : std::nullopt;
  frame_.SetTitle(state_.header.title);
  NamePicture(state_.header.pictureName);
  LoadPicture(Occasion::PictureFileOpened);
}

void Viewer::OpenPlainPicture(std::string_view name) {
  NamePicture(name);
  state_.picPath = kUntitledPic;
  if (EndsWithNoCase(name, ".CGM")) {
    const Size client = frame_.ClientSize();
    StorePlace(state_.header, {0, 0, client.width - 1, client.height - 1});
  } else {
    ResetPictureHeader();
  }
  if (!LoadPicture(Occasion::Plain)) frame_.Quit(kPictureNotLoaded);
  // A picture file saved now names the picture by it, so the name keeps its case; only the title is in capitals.
  state_.header.pictureName = std::string(name);
  frame_.SetTitle(UpperCase(name));
}

void Viewer::SwapPicture(std::string_view name) {
  if (!name.empty()) NamePicture(name);
  LoadPicture(Occasion::Swapped);
}

void Viewer::ResetPictureHeader() {
  state_.header.pictureName.clear();
  StorePlace(state_.header, {});
  state_.hotSpots = {};
}

void Viewer::ZoomTo(const Rect& band) {
  if (pictureLocation_.empty()) return;
  const bool zooms = picture_ && picture_->IsMetafile() && band.Width() >= kNarrowestZoomBand;
  LoadPicture(Occasion::Plain, zooms ? std::optional(MetafileViewOf(band)) : std::nullopt);
}

cgm::CgmView Viewer::WholeMetafileView() const {
  return {.client = frame_.ClientSize(), .pixelRatio = frame_.PixelRatio(), .noStrokeText = state_.header.noStrokeText};
}

// The picture under the band may be zoomed already, or drawn for a size that the window no longer has.
cgm::CgmView Viewer::MetafileViewOf(const Rect& band) const {
  cgm::CgmView view = WholeMetafileView();
  const cgm::CgmPlacement shown = metafiles_.PlacementIn(*metafileView_);
  const cgm::CgmPlacement whole = metafiles_.PlacementIn(view);
  const QPointF corner = whole.From(shown, QPoint(band.left, band.top));
  view.zoom = std::min(Ratio(view.client.width, band.Width()), Ratio(view.client.height, std::max(band.Height(), 1))) *
              shown.scale / whole.scale;
  view.xOffset = corner.x() / whole.scale;
  view.yOffset = corner.y() / whole.scale;
  return view;
}

void Viewer::CarryHotSpots(HotSpotTable& hotSpots, const cgm::CgmView& to) const {
  if (!metafileView_) return;
  const cgm::CgmPlacement before = metafiles_.PlacementIn(*metafileView_);
  const cgm::CgmPlacement after = metafiles_.PlacementIn(to);
  hotSpots.Rescale(after.scale / before.scale, after.scale / before.scale, after.From(before, {}));
}

// A name is meant from the current drive and directory. Those are the caller's and seldom the author's, so a file that
// is not there is also looked for from the folder of the picture file.
std::string Viewer::Locate(std::string_view name) const {
  const FileSystem& files = host_.Files();
  if (name.empty() || HasDrive(name) || files.Exists(name)) return std::string(name);
  const std::string_view base = IsSeparator(name.front()) ? PartsOf(state_.picPath).drive : FolderOf(state_.picPath);
  const std::string nearby = std::string(base).append(name);
  return files.Exists(nearby) ? nearby : files.FromArgument(name);
}

void Viewer::NamePicture(std::string_view name) {
  state_.picturePath = name;
  pictureLocation_ = name.empty() ? "" : host_.Files().FullPath(Locate(name));
}

// The hot spots give up the zoom, which means nothing to the next picture.
void Viewer::FreePicture() {
  picture_.reset();
  if (!metafileView_) return;
  const cgm::CgmView whole{.client = metafileView_->client};
  CarryHotSpots(state_.hotSpots, whole);
  metafileView_ = whole;
}

// The window takes the picture's place and size before a report about it opens.
bool Viewer::LoadPicture(Occasion occasion, const std::optional<cgm::CgmView>& zoomed) {
  const BoxHold hold(host_.Boxes());
  const Hourglass hourglass;
  FreePicture();
  picture_ = ReadPicture(occasion, zoomed);
  if (picture_ && !picture_->IsMetafile()) {
    FitWindowToPicture(occasion);
  } else {
    pictureExtent_ = {};
  }
  frame_.Refresh();
  FollowDisplaySize();
  return picture_.has_value();
}

// A bitmap that is too large to hold is read no further than its header, and any other no further than its header
// counts; a picture of another kind is read whole. Memory that runs out costs only this picture.
std::optional<LoadedPicture> Viewer::ReadPicture(Occasion occasion, const std::optional<cgm::CgmView>& zoomed) try {
  Result<InputFile> file = host_.Files().Open(pictureLocation_);
  const Result<std::string> head = file ? file->Read(0, kPictureHeadBytes) : file.Failure();
  if (!head) {
    host_.ShowCodedMessage("F0004", state_.picturePath);
    return std::nullopt;
  }
  const PictureKind kind = DetectPictureKind(*head);
  if (kind == PictureKind::Cgm) return LoadMetafile(*file, occasion, zoomed);
  if (kind == PictureKind::Bitmap) {
    if (std::optional<LoadedPicture> banded = LoadBands(*file, *head)) return banded;
  }
  const Result<std::string> bytes = ReadRasterBytes(*file, *head);
  if (!bytes && IsTooLargeToShow(bytes.Failure())) {
    host_.ShowCodedMessage("G0012", state_.picturePath);
    return std::nullopt;
  }
  if (!bytes) {
    host_.ShowCodedMessage("F0004", state_.picturePath);
    return std::nullopt;
  }
  return LoadRaster(host_, *bytes, state_.picturePath);
} catch (const std::bad_alloc&) {
  host_.ShowCodedMessage("D0001");
  return std::nullopt;
}

std::optional<LoadedPicture> Viewer::LoadMetafile(const InputFile& file, Occasion occasion,
                                                  const std::optional<cgm::CgmView>& zoomed) {
  // A metafile is drawn to fit the window, so it is the window that gives it the size at which it was saved.
  if (occasion == Occasion::PictureFileOpened && StoredSize()) {
    frame_.PlaceWindow({state_.header.x, state_.header.y}, *StoredSize());
  }
  pictureExtent_ = {};
  frame_.Refresh();
  StorePlace(state_.header, frame_.OuterRect());

  const cgm::CgmView view = zoomed.value_or(WholeMetafileView());
  cgm::MetafileInput input(file);
  std::optional<cgm::CgmPicture> drawn =
      metafiles_.ProcessCGM(input, state_.picturePath, view, {[this] { return frame_.TakeWaitingEvents(); }});
  // The drawing ends where its file can no longer be read, and that picture is not the file's.
  if (input.ReadFailed()) {
    host_.ShowCodedMessage("F0004", state_.picturePath);
    return std::nullopt;
  }
  if (!drawn) {
    host_.Boxes().Tell("Problem decoding CGM Image", "");
    return std::nullopt;
  }
  CarryHotSpots(state_.hotSpots, view);
  metafileView_ = view;
  return LoadedPicture{PictureKind::Cgm, std::move(drawn->image), drawn->size};
}

void Viewer::FitWindowToPicture(Occasion occasion) {
  pictureExtent_ = occasion == Occasion::Plain ? picture_->size : StretchedSize().value_or(picture_->size);
  const Size client = state_.scaleToWindow ? frame_.ClientSize() : pictureExtent_;
  frame_.PlaceWindow({state_.header.x, state_.header.y}, {client.width + 1, client.height + 1});
}

std::optional<Size> Viewer::StoredSize() const { return IfNotEmpty({state_.header.width, state_.header.height}); }

Size Viewer::DisplaySize() const {
  if (!picture_) return {};
  if (picture_->IsMetafile()) return picture_->size;
  return state_.scaleToWindow ? frame_.ClientSize() : StretchedSize().value_or(picture_->size);
}

void Viewer::FollowDisplaySize() {
  const std::optional<Size> size = IfNotEmpty(DisplaySize());
  if (!size || picture_->IsMetafile()) return;
  const Size last = lastDisplaySize_.value_or(state_.scaleToWindow ? StoredSize().value_or(picture_->size) : *size);
  state_.hotSpots.Rescale(Ratio(size->width, last.width), Ratio(size->height, last.height));
  lastDisplaySize_ = size;
}

PictureFile Viewer::StoreWindowGeometry() {
  frame_.Refresh();
  const bool isMetafile = picture_ && picture_->IsMetafile();
  const Rect outer = frame_.OuterRect();
  // Without a picture the hot spots cannot follow the window, so the size to which they belong stays.
  const Size client = isMetafile ? metafileView_->client
                      : picture_ ? frame_.ClientSize()
                                 : StoredSize().value_or(frame_.ClientSize());
  StorePlace(state_.header, Rect::At(outer.left, outer.top, client.width, client.height));
  state_.header.scaleToWindow |= state_.scaleToWindow;

  // A stretched picture has just taken the window's size, and its hot spots must be written for that.
  if (picture_ && !isMetafile && StretchedSize()) pictureExtent_ = client;
  FollowDisplaySize();
  frame_.Refresh();

  HotSpotTable written = state_.hotSpots;
  if (isMetafile) CarryHotSpots(written, {.client = client});
  return {state_.header, written.Records(), nextPageText_, previousPageText_};
}

}  // namespace vorn::picview

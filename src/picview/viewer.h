// The picture viewer without its window: opening pictures and picture files, their display size, and zooming.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/picture/picture_file.h"
#include "picview/cgm/cgm_interpreter.h"
#include "picview/hot_spot_table.h"
#include "picview/loaded_picture.h"
#include "picview/viewer_frame.h"

namespace vorn::picview {

constexpr std::string_view kUntitledPic = "untitled.pic";

// What the user's commands and the editor change.
struct ViewerState {
  std::string picturePath;            // As it was named.
  std::string picPath{kUntitledPic};  // What Save writes. Any other is a full path.
  PictureFileHeader header;
  HotSpotTable hotSpots;
  bool changed = false;
  bool showHotSpots = false;
  bool scaleToWindow = false;
};

// The last word. A line that as a whole names a file, blanks and all, is that name.
std::string ParseViewerCommandLine(const FileSystem& files, std::string_view commandLine);

class Viewer {
 public:
  Viewer(Host& host, ViewerFrame& frame) : host_(host), frame_(frame), metafiles_(host) {}

  Host& GetHost() const { return host_; }
  ViewerFrame& Frame() const { return frame_; }
  ViewerState& State() { return state_; }
  const ViewerState& State() const { return state_; }
  // Null while none is loaded.
  const LoadedPicture* Picture() const { return picture_ ? &*picture_ : nullptr; }
  // The full path of the picture that was loaded last, which no change of directory affects.
  const std::string& PictureLocation() const { return pictureLocation_; }
  // The path by which a named file is opened.
  std::string Locate(std::string_view name) const;

  // A picture file or a picture, by the name's ending. A picture that cannot be loaded ends the program.
  void OpenNamedFile(std::string_view name);
  // One that cannot be read changes nothing.
  void OpenPictureFile(std::string_view path);
  // Puts another picture under the hot spots; without a name, the same one again.
  void SwapPicture(std::string_view name);
  // Also empties the table. The title and the flags stay.
  void ResetPictureHeader();
  // The band is in display coordinates, and a narrow one undoes the zoom. Only metafiles are drawn differently for it.
  void ZoomTo(const Rect& band);

  // What the scroll bars must reach.
  Size PictureExtent() const { return state_.scaleToWindow ? Size() : pictureExtent_; }
  // The size at which the picture is drawn now.
  Size DisplaySize() const;
  // Brings the hot spots into the coordinates of that size.
  void FollowDisplaySize();

  // Takes the window's place and size into the header, and gives the file that would bring this display back.
  PictureFile StoreWindowGeometry();

 private:
  enum class Occasion { Plain, Swapped, PictureFileOpened };

  void NamePicture(std::string_view name);
  void OpenPlainPicture(std::string_view name);
  bool LoadPicture(Occasion occasion, const std::optional<cgm::CgmView>& zoomed = {});
  std::optional<LoadedPicture> ReadPicture(Occasion occasion, const std::optional<cgm::CgmView>& zoomed);
  void FreePicture();
  std::optional<LoadedPicture> LoadMetafile(const InputFile& file, Occasion occasion,
                                            const std::optional<cgm::CgmView>& zoomed);
  cgm::CgmView WholeMetafileView() const;
  cgm::CgmView MetafileViewOf(const Rect& band) const;
  // From `metafileView_` into another view of the metafile, so that they stay on their part of the drawing.
  void CarryHotSpots(HotSpotTable& hotSpots, const cgm::CgmView& to) const;
  void FitWindowToPicture(Occasion occasion);
  // The header's width and height, when they are a size.
  std::optional<Size> StoredSize() const;
  std::optional<Size> StretchedSize() const { return state_.header.scaleToWindow ? StoredSize() : std::nullopt; }

  Host& host_;
  ViewerFrame& frame_;
  cgm::CgmInterpreter metafiles_;
  ViewerState state_;
  std::string nextPageText_;
  std::string previousPageText_;
  std::string pictureLocation_;
  std::optional<LoadedPicture> picture_;
  Size pictureExtent_;
  std::optional<Size> lastDisplaySize_;       // Of the raster picture to which the hot spots' coordinates belong.
  std::optional<cgm::CgmView> metafileView_;  // The same for a metafile.
};

}  // namespace vorn::picview

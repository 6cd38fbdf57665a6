/*
 * Tells a picture's kind by trying one signature after another on its first bytes; the first match
 * decides. ReadPictureHead fetches those bytes without reading the whole file, and ShowPictureKind
 * puts the result into words.
 */
#include "lib/picture/kind_detection.h"

#include "lib/picture/bitmap_file.h"
#include "lib/picture/image_headers.h"
#include "lib/picture/pcx_format.h"
#include "lib/picture/pcx_reader.h"

namespace vorn {

PictureKind DetectPictureKind(std::string_view file) {
  if (file.starts_with(kBitmapSignature)) return PictureKind::Bitmap;
  if (StartsWithCalsHeader(file)) {
    // The record length shows in where the second record starts, at byte 80 or 128. A CALS start
    // with neither is unsupported and is not tried as anything else.
    if (HasCalsRecordLength(file, kShortCalsRecord)) return PictureKind::G4Cals80;
    return HasCalsRecordLength(file, kLongCalsRecord) ? PictureKind::G4Cals128 : PictureKind::Unsupported;
  }
  if (file.starts_with(kViewerIdentification)) return PictureKind::G4Own;

  ByteReader in(file);
  const PcxHeader pcx = PcxHeader::Read(in);
  // CGM is what remains when no signature fits; nothing in the data is checked for it.
  if (!pcx.IsPcx()) return PictureKind::Cgm;
  // A PCX header whose version has no name counts as unsupported, not as CGM.
  return pcx.VersionName().empty() ? PictureKind::Unsupported : PictureKind::Pcx;
}

Result<std::string> ReadPictureHead(const FileSystem& files, std::string_view path) {
  const Result<InputFile> file = files.Open(path);
  return file ? file->Read(0, kPictureHeadBytes) : file.Failure();
}

void ShowPictureKind(Prompter& boxes, std::string_view file) {
  const auto tell = [&](std::string_view text) { boxes.Tell(text, "Picture Info"); };
  switch (DetectPictureKind(file)) {
    case PictureKind::Bitmap: return tell("Microsoft Windows Bitmap Image");
    case PictureKind::Pcx: return ShowPcxInfo(boxes, file);
    case PictureKind::G4Own: return tell("CCITT Group 4 Image\n(KDX/TL Header)");
    case PictureKind::Cgm: return tell("CGM Vector File");
    case PictureKind::G4Cals80: return tell("CCITT Group 4 Image\n(CALS 1840A 80-byte Header)");
    case PictureKind::G4Cals128: return tell("CCITT Group 4 Image\n(CALS 1840A 128-byte Header)");
    case PictureKind::Unsupported: return;
  }
}

}  // namespace vorn

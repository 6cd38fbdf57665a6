/*
 * Takes one page from closed through decoding to finished. Open reads the file and sets up the
 * decoder, and DecodeRows drives it until it stops and then keeps its page in bitmap_. The file's
 * bytes stay as long as the decoder, which reads from them.
 */
#include "lib/picture/page_image.h"

#include "lib/picture/kind_detection.h"

namespace vorn {

bool PageImage::Holds(const FileSystem& files, std::string_view path) const {
  // Without IsOpen, a closed page would match a file for which there is no information, both being
  // empty.
  return IsOpen() && files.Info(path) == source_;
}

std::optional<PageFailure> PageImage::Open(const FileSystem& files, std::string_view path) {
  Close();
  // Taken before the bytes are read, so that a later change of the file makes Holds false.
  source_ = files.Info(path);
  Result<std::string> bytes = files.Read(path);
  std::optional<PageFailure> failure = PageFailure::CannotOpen;
  if (source_ && bytes) {
    file_ = *std::move(bytes);
    failure = StartDecoding();
  }
  if (failure) Close();
  return failure;
}

std::optional<PageFailure> PageImage::StartDecoding() {
  const PictureKind kind = DetectPictureKind(file_);
  if (!IsGroup4(kind)) return PageFailure::NotGroup4;
  const Result<G4Image> image = ReadG4LineHeader(file_, kind);
  if (!image) return PageFailure::Header;
  Result<G4LineDecoder> decoder = G4LineDecoder::InitG4LineDecoder(*image);
  if (!decoder) return PageFailure::Decoding;
  decoder_.emplace(*std::move(decoder));
  return std::nullopt;
}

void PageImage::Close() {
  source_.reset();
  bitmap_ = {};
  DropDecoder();
}

void PageImage::DecodeRows(int count) {
  // The call that finds the end uses up a count too: a page of 100 rows finishes on the 101st.
  for (; count > 0 && decoder_; --count) {
    if (decoder_->DecodeG4Row()) continue;
    // The page must be moved out before the decoder that owns it is dropped.
    bitmap_ = std::move(*decoder_).TakePage();
    DropDecoder();
  }
}

void PageImage::DropDecoder() {
  decoder_.reset();
  file_.clear();
  file_.shrink_to_fit();
}

}  // namespace vorn

// The one scanned page that a page view holds in memory, from its file to its last decoded row.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/picture/page_bitmap.h"
#include "platform/dos/file_system.h"

namespace vorn {

// Each program has its own message for these.
enum class PageFailure { CannotOpen, NotGroup4, Header, Decoding };

class PageImage {
 public:
  PageImage() = default;
  PageImage(const PageImage&) = delete;

  // True when the page in memory came from that very file, and the file has not changed since.
  bool Holds(const FileSystem& files, std::string_view path) const;
  // Frees the page in memory and reads the file as far as its header.
  std::optional<PageFailure> Open(const FileSystem& files, std::string_view path);
  void Close();

  bool IsOpen() const { return source_.has_value(); }
  bool IsDecoding() const { return decoder_.has_value(); }
  void DecodeRows(int count);

  const PageBitmap& Bitmap() const { return decoder_ ? decoder_->Page() : bitmap_; }
  Size Extent() const { return Bitmap().size; }
  // The rows from the top that will not change any more.
  int FinishedRows() const { return decoder_ ? decoder_->RowsDecoded() : Extent().height; }

 private:
  std::optional<PageFailure> StartDecoding();
  void DropDecoder();

  std::optional<FileInfo> source_;
  std::string file_;  // Held only while it is decoded.
  std::optional<G4LineDecoder> decoder_;
  PageBitmap bitmap_;
};

}  // namespace vorn

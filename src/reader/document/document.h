// A document as it was read from its file: the text, the frame index and the FILE tag.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"
#include "lib/markup/frames_array.h"
#include "lib/markup/tag_record.h"

namespace vorn::reader {

// The path fields of bookmarks, notes and search hits hold no more.
constexpr size_t kLongestDocumentPath = 67;

struct Frame {
  int number = 0;    // From 0.
  size_t start = 0;  // Its FRAME start tag.
  size_t end = 0;    // The next frame's start, or the last '<' of the text.
  TagRecord tag;

  // TITLE, else LABEL, else "Not Available".
  std::string Title() const;
  // At most 64 characters of LABEL, else "Not Available".
  std::string GetFrameLabel() const;
};

constexpr std::string_view kNotAvailable = "Not Available";
// The TITLE that asks for no caption at all.
constexpr std::string_view kBlankTitle = "#BLANK";

// It never changes, so whoever holds it can rely on positions in its text.
struct Document {
  std::string path;  // As FullDocumentPath gives it.
  FileInfo file;     // As it was when the text was read.
  // The file that the text was read from, and the only one that a change of the document may write or copy.
  FileIdentity identity;
  std::string text;
  FramesArray frames;  // At least one.
  TagRecord fileTag;
  size_t fileTagStart = 0;

  // The number must be that of a frame.
  Frame ParseFrame(Host& host, int number) const;
};

// The form in which a document's path is kept and compared: full, with its names as the host spells them, so that
// two paths of one file are equal and paths of two files that differ only in case are not.
std::string FullDocumentPath(const FileSystem& files, std::string_view path);

struct DocumentRead {
  std::shared_ptr<const Document> document;  // Null after a failure, which has been reported.
  bool unreachable = false;                  // The drive, the directory or the file could not be opened.
};
// Changes nothing but the frame index file. A file that the caller has just written is read only while it is the one
// in the path's place.
DocumentRead ReadDocument(Host& host, std::string_view path, const std::optional<FileIdentity>& written = std::nullopt);

}  // namespace vorn::reader

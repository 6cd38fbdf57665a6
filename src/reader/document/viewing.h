// The document that the reader has open and the frame that is current, with all that their tags set.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/markup/style_sheet.h"
#include "reader/document/document.h"
#include "reader/document/panel_state.h"

namespace vorn::reader {

// What loading and showing need from the program around them.
class DocumentClient {
 public:
  virtual ~DocumentClient() = default;

  // Another frame, or the same one anew, is current.
  virtual void FrameShown() = 0;
  // The save question of a changed document; false when it was cancelled.
  virtual bool SettleChanges() = 0;
  // The drive, the directory or the file could not be opened. That has been reported.
  virtual void DocumentUnreachable(const std::string& path) = 0;
};

// What the frame text window paints. Holding it keeps the text alive.
struct ShownText {
  std::shared_ptr<const std::string> text;
  size_t start = 0;
};

// Takes the place of an unrecoverable error in a text from another program: only the reading of that text ends.
struct ForeignTextFault {};

class Viewing {
 public:
  Viewing(Host& host, DocumentClient& client) : host_(host), client_(client), panel_(host) {}

  // Reads the file anew and shows the frame with the label or, without one, the number; frame 0 when there is none
  // such. A failure leaves the open document as it was.
  Outcome OpenDocument(std::string_view path, std::string_view label, int frameNumber, int scrollPosition);
  Outcome Reload() { return OpenDocument(DocumentPath(), "", frame_.number, 0); }
  // Reads a document from the file that the caller has just written in the path's place, and only from that.
  Outcome OpenWritten(std::string_view path, const FileIdentity& written, int frameNumber, int scrollPosition);
  // These leave the current frame as it was when they fail. Only a missing label is not reported.
  bool ShowFrame(int number, int scrollPosition = 0);
  bool ShowFrameByLabel(std::string_view label);

  bool DocumentLoaded() const { return document_ != nullptr; }
  // Null before the first document; another object after every load.
  const std::shared_ptr<const Document>& CurrentDocument() const { return document_; }
  std::string DocumentPath() const { return document_ ? document_->path : ""; }
  // The document that is being read, else the open one: where an unrecoverable error lies.
  std::string PathInHand() const { return pathBeingRead_.empty() ? DocumentPath() : pathBeingRead_; }
  const Frame& CurrentFrame() const { return frame_; }
  // Needs an open document.
  std::string_view CurrentFrameText() const {
    return std::string_view(document_->text).substr(frame_.start, frame_.end - frame_.start);
  }
  // Counts the showings, so that what happens once for each can tell them apart.
  int Showing() const { return showing_; }
  // Relative names in the document resolve in its directory, which a file dialog may have left.
  void EnterDocumentDirectory() const;

  std::string DocumentCaption() const;
  std::string FrameCaption() const;
  std::optional<std::string_view> PageImageName() const { return frame_.tag.GetAttributeValue("IMAGE"); }

  int ScrollPosition() const { return scrollPosition_; }
  void SetScrollPosition(int position) { scrollPosition_ = std::max(0, position); }

  const ShownText& Shown() const { return shown_; }
  // Shows a text in place of the frame until the next ShowFrame. Nothing else changes.
  void ShowForeignText(std::string text);
  // Whether this is that very text, also once it has given way to a frame.
  bool IsForeignText(std::string_view text) const;

  // Offsets from the frame's start, in rising order. Showing a frame clears them.
  const std::vector<size_t>& SearchHits() const { return searchHits_; }
  void SetSearchHits(std::vector<size_t> hits) { searchHits_ = std::move(hits); }

  const std::shared_ptr<const StyleSheet>& Styles() const { return styles_; }
  const std::string& StyleSheetPath() const { return styleSheetPath_; }
  // Puts a sheet in force without making it the document's or the frame's.
  bool LoadStyleSheet(std::string_view path);

  PanelState& Panel() { return panel_; }
  const PanelState& Panel() const { return panel_; }

 private:
  Outcome OpenDocument(std::string_view path, std::string_view label, int frameNumber, int scrollPosition,
                       const std::optional<FileIdentity>& written);
  Outcome LoadDocumentFile(const std::string& path, std::optional<BoxHold>& hold,
                           const std::optional<FileIdentity>& written = std::nullopt);
  bool LoadFileStyleSheet(const Document& document);
  void ApplyFrameStyleSheet();

  Host& host_;
  DocumentClient& client_;
  std::shared_ptr<const Document> document_;
  std::string pathBeingRead_;
  Frame frame_;
  int showing_ = 0;
  int scrollPosition_ = 0;
  ShownText shown_;
  std::weak_ptr<const std::string> foreignText_;
  std::vector<size_t> searchHits_;
  std::shared_ptr<const StyleSheet> styles_ = std::make_shared<StyleSheet>();
  std::string styleSheetPath_;
  std::string fileStyleSheetPath_;
  PanelState panel_;
};

}  // namespace vorn::reader

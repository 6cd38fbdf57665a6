#include "reader/document/viewing.h"

#include <tuple>

#include "lib/paths.h"
#include "lib/text.h"
#include "reader/document/frame_reference.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestCaptionTitle = 128;

// Numbers that tell the two reports of S0002 apart.
constexpr int kLabelNotShown = 4170;
constexpr int kNumberNotShown = 4177;

}  // namespace

Outcome Viewing::OpenDocument(std::string_view path, std::string_view label, int frameNumber, int scrollPosition) {
  return OpenDocument(path, label, frameNumber, scrollPosition, std::nullopt);
}

Outcome Viewing::OpenWritten(std::string_view path, const FileIdentity& written, int frameNumber, int scrollPosition) {
  return OpenDocument(path, "", frameNumber, scrollPosition, written);
}

Outcome Viewing::OpenDocument(std::string_view path, std::string_view label, int frameNumber, int scrollPosition,
                              const std::optional<FileIdentity>& written) {
  // The label may lie in the tag that the load replaces.
  const std::string wanted(label);
  std::optional<BoxHold> hold;
  const Outcome loaded = LoadDocumentFile(FullDocumentPath(host_.Files(), path), hold, written);
  EnterDocumentDirectory();
  if (loaded != Outcome::Done) return loaded;

  if (!(wanted.empty() ? ShowFrame(frameNumber, scrollPosition) : ShowFrameByLabel(wanted))) {
    host_.ShowCodedMessage("S0002", wanted.empty() ? kNumberNotShown : kLabelNotShown);
    ShowFrame(0);
  }
  return Outcome::Done;
}

// The save question comes only once the new document is known to be good: No throws the changes away. What the
// reading and the document's style sheet report opens at once, over the old document shown whole; from the moment the
// state turns to the new one, `hold` keeps the boxes until the caller has shown the wanted frame.
Outcome Viewing::LoadDocumentFile(const std::string& path, std::optional<BoxHold>& hold,
                                  const std::optional<FileIdentity>& written) {
  pathBeingRead_ = path;
  const DocumentRead read = ReadDocument(host_, path, written);
  pathBeingRead_.clear();
  if (read.unreachable) client_.DocumentUnreachable(path);
  if (!read.document) return Outcome::Failed;

  if (document_ && path != document_->path) {
    if (!client_.SettleChanges()) return Outcome::Cancelled;
    if (host_.Files().Info(path) != read.document->file && path != document_->path) return LoadDocumentFile(path, hold);
  }

  std::ignore = host_.Files().EnterDirectory(FolderOf(path));
  if (!LoadFileStyleSheet(*read.document)) return Outcome::Failed;
  hold.emplace(host_.Boxes());
  document_ = read.document;
  // The state must not point into the old text, even before the wanted frame is shown.
  frame_ = document_->ParseFrame(host_, 0);
  panel_.ApplyDocument(host_, *document_);
  return Outcome::Done;
}

bool Viewing::LoadFileStyleSheet(const Document& document) {
  std::string path = host_.InstallPath("styles/DEFAULT.STY");
  if (const std::optional<std::string_view> named = document.fileTag.GetAttributeValue("STYLE")) {
    if (host_.Files().Exists(*named)) {
      path = *named;
    } else {
      host_.ShowCodedMessage("I0009", *named);
    }
  }
  if (!LoadStyleSheet(path)) {
    host_.ShowCodedMessage("I0009", path);
    return false;
  }
  styleSheetPath_ = fileStyleSheetPath_ = path;
  return true;
}

bool Viewing::LoadStyleSheet(std::string_view path) {
  auto sheet = std::make_shared<StyleSheet>();
  if (!sheet->LoadStyleSheet(host_, path)) return false;
  styles_ = std::move(sheet);
  return true;
}

// The window shows the whole frame, text, caption and panel, before any report about it.
bool Viewing::ShowFrame(int number, int scrollPosition) {
  const BoxHold hold(host_.Boxes());
  const int count = document_ ? document_->frames.Count() : 0;
  if (number == kLastFrame) number = count - 1;
  if (number < 0 || number >= count) {
    host_.ShowCodedMessage("F0012", number < 0 ? number : number + 1);
    return false;
  }
  frame_ = document_->ParseFrame(host_, number);
  panel_.ApplyFrame(host_, *document_, frame_);
  ApplyFrameStyleSheet();
  shown_ = {std::shared_ptr<const std::string>(document_, &document_->text), frame_.start};
  SetScrollPosition(scrollPosition);
  searchHits_.clear();
  ++showing_;
  client_.FrameShown();
  return true;
}

bool Viewing::ShowFrameByLabel(std::string_view label) {
  const FrameIndexRecord* record = document_ ? document_->frames.FindFrameByLabel(label) : nullptr;
  return record && ShowFrame(record->number);
}

// When no sheet can be loaded the one in force stays, so the frame can still be read.
void Viewing::ApplyFrameStyleSheet() {
  const auto load = [this](std::string_view path) {
    if (LoadStyleSheet(path)) {
      styleSheetPath_ = path;
      return true;
    }
    host_.ShowCodedMessage("F0008", path);
    return false;
  };
  const std::optional<std::string_view> own = frame_.tag.GetAttributeValue("STYLE");
  if (own ? !load(*own) : styleSheetPath_ != fileStyleSheetPath_) load(fileStyleSheetPath_);
}

void Viewing::ShowForeignText(std::string text) {
  shown_ = {std::make_shared<const std::string>(std::move(text))};
  foreignText_ = shown_.text;
  scrollPosition_ = 0;
  searchHits_.clear();
  ++showing_;
}

bool Viewing::IsForeignText(std::string_view text) const {
  const std::shared_ptr<const std::string> foreign = foreignText_.lock();
  return foreign && foreign->data() == text.data();
}

void Viewing::EnterDocumentDirectory() const {
  // A directory that has vanished shows itself when something in it is needed.
  if (document_) std::ignore = host_.Files().EnterDirectory(FolderOf(document_->path));
}

std::string Viewing::DocumentCaption() const {
  const std::string_view title = document_ ? GetFrameTitle(document_->fileTag).value_or("") : "";
  return std::string(title == kBlankTitle ? "" : title);
}

std::string Viewing::FrameCaption() const {
  const std::optional<std::string_view> title = GetFrameTitle(frame_.tag);
  if (!document_ || title == kBlankTitle) return "";
  std::string caption = CopyStringN(title.value_or(""), kLongestCaptionTitle);
  if (StartsWithNoCase(frame_.tag.GetAttributeValue("SHOWNO").value_or(""), "N")) return caption;
  return caption + Format(title ? "  [%d of %d]" : "[%d of %d]", frame_.number + 1, document_->frames.Count());
}

}  // namespace vorn::reader

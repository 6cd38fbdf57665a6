/*
 * Holds a FrameEditor while the mode is on: opening copies the current frame's source into it, and
 * saving splices the edited text back between the frame's bounds.
 */
#include "authoring/editor/revisable_mode.h"

namespace vorn::authoring {
namespace {

constexpr size_t kLargestFrame = 63999;

}  // namespace

bool RevisableMode::OpenRevisableEditor(const Font& font) {
  if (IsOn() || !viewing_.DocumentLoaded() || !rewrite_.CheckWritable()) return false;
  const std::string_view source = viewing_.CurrentFrameText();
  if (source.size() > kLargestFrame) {
    host_.ShowCodedMessage("F0010", source.size());
    return false;
  }
  editor_.emplace(std::string(source), viewing_.Styles(), font);
  return true;
}

void RevisableMode::Edit(const std::function<void(EditBuffer&)>& command) {
  EditBuffer& buffer = editor_->Buffer();
  const int revision = buffer.Revision();
  command(buffer);
  buffer.ClearSelection();
  editor_->Refresh();
  // Goes by the revision, so a command that leaves the text alone makes no backup.
  if (buffer.Revision() != revision) rewrite_.BackUpOnce();
}

bool RevisableMode::SettleFrame() {
  if (!editor_->Buffer().FrameModified()) return true;
  const Answer answer =
      host_.Boxes().Ask("Frame has been modified.\nSave changes?", "NOTE", Buttons::YesNo, Icon::Question);
  // An answer other than Yes or No gives false, so the changes are neither saved nor given up.
  return answer == Answer::No || (answer == Answer::Yes && SaveRevisedFrame());
}

bool RevisableMode::SaveRevisedFrame() {
  const reader::Frame& frame = viewing_.CurrentFrame();
  return rewrite_.Splice(frame.start, frame.end, editor_->Buffer().Text());
}

}  // namespace vorn::authoring

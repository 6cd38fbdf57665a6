#include "reader/user/user_notes.h"

namespace vorn::reader {

std::string UserNotes::Path(NoteKind kind) const {
  const UserFileNames names = BuildUserFileNames(host_, identity_);
  return kind == NoteKind::Private ? names.privateNotes : names.publicNotes;
}

void UserNotes::LoadUserNotes() {
  for (const NoteKind kind : kNoteKinds)
    lists_[kind] = ReadUserFile<NoteRecord>(host_, Path(kind), shownDamage_[kind]).value_or(NoteList());
}

bool UserNotes::SaveUserNotes(NoteKind kind, const std::function<void(NoteList&)>& change) {
  std::optional<NoteList> written =
      ChangeUserFile(host_, Path(kind), kind == NoteKind::Private ? UserFileRules(identity_) : kSharedFile,
                     viewing_.CurrentDocument()->file.modified, shownDamage_[kind], change);
  if (written) lists_[kind] = std::move(*written);
  return written.has_value();
}

bool UserNotes::FrameHasNote() const {
  if (!viewing_.DocumentLoaded()) return false;
  const StoredPlace frame = StoredPlace::OfCurrentFrame(viewing_);
  const auto onFrame = [&](const NoteRecord& note) { return note.Place().Names(frame); };
  return std::ranges::any_of(kNoteKinds, [&](NoteKind kind) { return std::ranges::any_of(lists_[kind], onFrame); });
}

NoteRecord UserNotes::NoteOnCurrentFrame(std::string_view text) const {
  return NoteRecord::OnCurrentFrame(viewing_, identity_.loginName, text);
}

}  // namespace vorn::reader

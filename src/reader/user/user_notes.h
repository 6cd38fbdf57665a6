// The two lists of notes that stay in memory for the whole run: the reader's private ones and everybody's public ones.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "reader/user/note_record.h"

namespace vorn::reader {

enum class NoteKind { Private, Public };
constexpr NoteKind kNoteKinds[] = {NoteKind::Private, NoteKind::Public};

// A value for each of the two kinds.
template <typename Value>
class PerNoteKind {
 public:
  Value& operator[](NoteKind kind) { return values_[static_cast<size_t>(kind)]; }
  const Value& operator[](NoteKind kind) const { return values_[static_cast<size_t>(kind)]; }

 private:
  std::array<Value, std::size(kNoteKinds)> values_{};
};

using NoteList = std::vector<NoteRecord>;

class UserNotes {
 public:
  // Follows the identity through the login.
  UserNotes(Host& host, const Identity& identity, const Viewing& viewing)
      : host_(host), identity_(identity), viewing_(viewing) {}

  // Reads both lists anew.
  void LoadUserNotes();
  // Changes a list as its file holds it now, and writes it. A failure is reported and changes nothing.
  bool SaveUserNotes(NoteKind kind, const std::function<void(NoteList&)>& change);

  const NoteList& List(NoteKind kind) const { return lists_[kind]; }
  // Whether the current frame has a note of either kind, and so carries the note mark.
  bool FrameHasNote() const;

  // By the reader; a document must be open.
  NoteRecord NoteOnCurrentFrame(std::string_view text = "") const;
  bool IsOwn(const NoteRecord& note) const { return note.author == identity_.loginName; }

 private:
  std::string Path(NoteKind kind) const;

  Host& host_;
  const Identity& identity_;
  const Viewing& viewing_;
  PerNoteKind<NoteList> lists_;
  PerNoteKind<std::string> shownDamage_;
};

}  // namespace vorn::reader

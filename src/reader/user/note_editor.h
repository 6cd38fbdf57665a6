// What the notes dialog shows and allows, and what its commands do to the lists.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reader/user/user_notes.h"

namespace vorn::reader {

// One list of the dialog with its buttons.
struct NoteSide {
  NoteList listed;
  std::vector<std::string> previews;  // One for each listed note.
  std::optional<size_t> selection;
  std::optional<NoteRecord> shown;  // What Modify and Remove act on.
  bool canSaveNew = false;
  bool canModify = false;
  bool canRemove = false;
};

struct NoteDisplay {
  PerNoteKind<NoteSide> sides;
  std::string title;
  std::string text;
  bool readOnly = false;
  bool canPrint = false;
};

// "Private" or "Public".
std::string_view NameOf(NoteKind kind);

// The commands that write return true when they have. Otherwise they have said why not, and the display is unchanged.
class NoteEditor {
 public:
  // Shows the notes of the current frame; a document must be open.
  NoteEditor(Prompter& boxes, UserNotes& notes);

  const NoteDisplay& Display() const { return display_; }

  // Shows the note on a line of the list.
  void View(NoteKind kind, size_t line);
  // Shows the texts of all notes that share their frame with it.
  void List(NoteKind kind, size_t line);

  bool SaveNew(NoteKind kind, std::string_view text);
  bool Modify(NoteKind kind, std::string_view text);
  // Asks first. Afterwards the notes of the current frame are shown again.
  bool RemoveFrameNote(NoteKind kind);

 private:
  void ShowFrameNotes();
  void FillList(NoteKind kind, const NoteRecord& here);
  void ShowFrameNote(NoteKind kind, const NoteRecord& here);
  const NoteRecord& Choose(NoteKind kind, size_t line);
  // Replaces a note, or adds one.
  bool StoreNoteText(NoteKind kind, const NoteRecord& note, const std::optional<NoteRecord>& replaced);

  Prompter& boxes_;
  UserNotes& notes_;
  NoteDisplay display_;
  bool viewing_ = false;  // The shown note was chosen from a list, and may lie on another frame.
};

}  // namespace vorn::reader

#include "reader/user/note_editor.h"

#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestPreview = 28;
constexpr std::string_view kCurrentFrameMark = "\xBB";
constexpr std::string_view kRemoveCaption = "Remove User Defined Note";

std::string Preview(const NoteRecord& note, const NoteRecord& here) {
  std::string preview = CopyStringN(note.text, kLongestPreview);
  std::ranges::replace_if(preview, IsSpace, ' ');
  if (note.text.size() > kLongestPreview) preview += ". . .";
  const bool sameLabel = !LabelOrEmpty(here.label).empty() && EqualNoCase(note.label, here.label);
  if ((sameLabel || note.frameNumber == here.frameNumber) && EqualNoCase(note.fileName, here.fileName)) {
    preview.insert(0, kCurrentFrameMark);
  }
  return preview;
}

std::string TitleOf(NoteKind kind, const NoteRecord& note) { return UpperCase(NameOf(kind)) + " - " + note.frameTitle; }

}  // namespace

std::string_view NameOf(NoteKind kind) { return kind == NoteKind::Private ? "Private" : "Public"; }

NoteEditor::NoteEditor(Prompter& boxes, UserNotes& notes) : boxes_(boxes), notes_(notes) { ShowFrameNotes(); }

void NoteEditor::ShowFrameNotes() {
  display_ = {};
  viewing_ = false;
  const NoteRecord here = notes_.NoteOnCurrentFrame();
  for (const NoteKind kind : kNoteKinds) {
    FillList(kind, here);
    ShowFrameNote(kind, here);
  }
  // The field holds the public note when there are both, and its text must not replace the private one's.
  NoteSide& privateSide = display_.sides[NoteKind::Private];
  const NoteSide& publicSide = display_.sides[NoteKind::Public];
  if (publicSide.shown) privateSide.canModify = false;
  if (publicSide.canRemove) privateSide.canRemove = false;
}

void NoteEditor::FillList(NoteKind kind, const NoteRecord& here) {
  NoteSide& side = display_.sides[kind];
  side.canSaveNew = true;
  for (const NoteRecord& note : notes_.List(kind)) {
    if (kind == NoteKind::Private && !notes_.IsOwn(note)) continue;
    side.listed.push_back(note);
    side.previews.push_back(Preview(note, here));
  }
}

void NoteEditor::ShowFrameNote(NoteKind kind, const NoteRecord& here) {
  NoteSide& side = display_.sides[kind];
  const NoteList& all = notes_.List(kind);
  const auto note = std::ranges::find_if(all, [&](const NoteRecord& one) { return one.OnSameFrame(here); });
  if (note == all.end()) return;
  if (const auto line = std::ranges::find(side.listed, *note); line != side.listed.end()) {
    side.selection = line - side.listed.begin();
  }
  side.shown = *note;
  side.canModify = side.canRemove = notes_.IsOwn(*note);
  display_.title = TitleOf(kind, *note);
  display_.text = note->text;
  display_.canPrint = display_.canPrint || notes_.IsOwn(*note);
}

const NoteRecord& NoteEditor::Choose(NoteKind kind, size_t line) {
  for (const NoteKind each : kNoteKinds) {
    NoteSide& side = display_.sides[each];
    side.canSaveNew = side.canModify = side.canRemove = false;
  }
  const NoteRecord& note = display_.sides[kind].listed.at(line);
  display_.title = TitleOf(kind, note);
  display_.canPrint = true;
  return note;
}

void NoteEditor::View(NoteKind kind, size_t line) {
  const NoteRecord& note = Choose(kind, line);
  NoteSide& side = display_.sides[kind];
  side.shown = note;
  side.canModify = side.canRemove = notes_.IsOwn(note);
  display_.text = note.text;
  display_.readOnly = false;
  viewing_ = true;
}

void NoteEditor::List(NoteKind kind, size_t line) {
  const NoteRecord& chosen = Choose(kind, line);
  display_.text.clear();
  for (const NoteRecord& note : display_.sides[kind].listed) {
    if (note.OnSameFrame(chosen)) display_.text += note.text + "\r\n **** \r\n";
  }
  display_.readOnly = true;
}

bool NoteEditor::SaveNew(NoteKind kind, std::string_view text) {
  return StoreNoteText(kind, notes_.NoteOnCurrentFrame(text), std::nullopt);
}

bool NoteEditor::Modify(NoteKind kind, std::string_view text) {
  const std::optional<NoteRecord>& shown = display_.sides[kind].shown;
  if (!shown) return false;
  if (text == shown->text) {
    boxes_.Tell("No changes made to note!", "Message");
    return false;
  }
  NoteRecord changed = viewing_ ? *shown : notes_.NoteOnCurrentFrame();
  changed.text = CopyStringN(text, kLongestNote);
  return StoreNoteText(kind, changed, shown);
}

bool NoteEditor::StoreNoteText(NoteKind kind, const NoteRecord& note, const std::optional<NoteRecord>& replaced) {
  if (note.text.empty()) {
    boxes_.Tell("No user note info entered.", "SaveUserNote");
    return false;
  }
  bool lost = false;
  const bool written = notes_.SaveUserNotes(kind, [&](NoteList& list) {
    // When another program has changed or removed the note meanwhile, this text is added, so that neither is lost.
    const auto old = replaced ? std::ranges::find(list, *replaced) : list.end();
    lost = replaced && old == list.end();
    if (old == list.end()) {
      list.push_back(note);
    } else {
      *old = note;
    }
  });
  if (written && lost) {
    boxes_.Tell(Format("The note was changed or removed meanwhile; this text was saved as a new %s note.",
                       LowerCase(NameOf(kind))),
                "SaveUserNote", Icon::Exclamation);
  }
  return written;
}

bool NoteEditor::RemoveFrameNote(NoteKind kind) {
  const std::optional<NoteRecord>& shown = display_.sides[kind].shown;
  if (!shown) return false;
  const std::string question = Format("Remove %s User Defined %s Note For\nThis Frame?", NameOf(kind), NameOf(kind));
  if (boxes_.Ask(question, kRemoveCaption, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
    boxes_.Tell(Format("%s User Defined Note Remove Request Ignored.", NameOf(kind)), kRemoveCaption,
                Icon::Exclamation);
    return false;
  }
  bool found = false;
  const bool written = notes_.SaveUserNotes(kind, [&](NoteList& list) {
    const auto note = std::ranges::find(list, *shown);
    found = note != list.end();
    if (found) list.erase(note);
  });
  if (written && !found) {
    boxes_.Tell(Format("The %s note was changed or removed meanwhile, and was not removed.", LowerCase(NameOf(kind))),
                kRemoveCaption, Icon::Exclamation);
  }
  if (written) ShowFrameNotes();
  return written && found;
}

}  // namespace vorn::reader

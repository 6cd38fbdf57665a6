#include "reader/user/note_record.h"

#include "lib/paths.h"
#include "lib/text.h"
#include "platform/dos/bytes.h"
#include "platform/dos/dos_path.h"

namespace vorn::reader {
namespace {

constexpr size_t kRecordSize = 257;
constexpr size_t kUnusedBytes = 4;
constexpr size_t kTitleField = 41;

NoteRecord Read(ByteReader& in) {
  NoteRecord note{.frameNumber = in.I16() - 1};
  in.Skip(kUnusedBytes);
  note.fileName = in.Text(kPathField);
  note.documentPath = in.Text(kPathField);
  note.label = in.Text(kLabelField);
  note.frameTitle = in.Text(kTitleField);
  note.author = in.Text(kUserField);
  return note;
}

void Write(const NoteRecord& note, ByteWriter& out) {
  out.I16(note.frameNumber + 1);
  out.Zeros(kUnusedBytes);
  out.Text(note.fileName, kPathField);
  out.Text(note.documentPath, kPathField);
  out.Text(note.label, kLabelField);
  out.Text(note.frameTitle, kTitleField);
  out.Text(note.author, kUserField);
}

// Drops the notes from the first whose text is not whole; false when there was one.
bool ReadNoteTexts(ByteReader& in, std::vector<NoteRecord>& notes) {
  for (auto note = notes.begin(); note != notes.end(); ++note) {
    const std::string_view text = in.Bytes(in.U16());
    if (!in.Ok() || !text.ends_with('\0')) {
      notes.erase(note, notes.end());
      return false;
    }
    note->text = text.substr(0, text.size() - 1);
  }
  return true;
}

}  // namespace

NoteRecord NoteRecord::OnCurrentFrame(const Viewing& viewing, std::string_view author, std::string_view text) {
  const Frame& frame = viewing.CurrentFrame();
  const std::string path = viewing.DocumentPath();
  return {.frameNumber = frame.number,
          .fileName = std::string(FileNameOf(path)),
          .documentPath = path,
          .label = frame.GetFrameLabel(),
          .frameTitle = CopyStringN(frame.Title(), kTitleField - 1),
          .author = CopyStringN(author, kUserField - 1),
          .text = CopyStringN(text, kLongestNote)};
}

bool NoteRecord::OnSameFrame(const NoteRecord& other) const {
  return frameNumber == other.frameNumber && EqualNoCase(label, other.label) && EqualNoCase(fileName, other.fileName);
}

StoredRecords<NoteRecord> NoteRecord::ReadFile(std::string_view content) {
  ByteReader in(content);
  const size_t count = in.U32();
  if (!in.Ok() || count > in.Remaining() / kRecordSize) return {.damaged = true};
  StoredRecords<NoteRecord> file;
  while (file.records.size() < count) file.records.push_back(Read(in));
  file.damaged = !ReadNoteTexts(in, file.records) || in.Remaining() > 0;
  return file;
}

std::string NoteRecord::WriteFile(const std::vector<NoteRecord>& notes) {
  ByteWriter out;
  out.U32(static_cast<uint32_t>(notes.size()));
  for (const NoteRecord& note : notes) Write(note, out);
  for (const NoteRecord& note : notes) {
    const size_t length = std::min(note.text.size(), kLongestNote) + 1;
    out.U16(static_cast<unsigned>(length));
    out.Text(note.text, length);
  }
  return out.Take();
}

}  // namespace vorn::reader

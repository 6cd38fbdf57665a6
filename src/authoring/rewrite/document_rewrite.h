// The one way to change a document: back it up once, replace its file in one step, delete its index and reopen it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reader/document/viewing.h"

namespace vorn::authoring {

// The FILE tag, or the FRAME tag of the current frame.
enum class TagLevel { File, Frame };

// Needs an open document. A change that returns false has been reported or declined and has altered nothing, so the
// caller keeps what the author entered on the screen. After one that returns true the document has been reopened:
// offsets and references into the old one are void.
class DocumentRewrite {
 public:
  DocumentRewrite(Host& host, reader::Viewing& viewing) : host_(host), viewing_(viewing) {}

  // Puts the text in the place of the bytes [from, to) of the document and reopens at the current frame.
  bool Splice(size_t from, size_t to, std::string_view text);
  // The same, reopening at that frame, or at the last when there are fewer.
  bool Splice(size_t from, size_t to, std::string_view text, int frameNumber);
  // Replaces the start tag by "<FILE" or "<FRAME", the attributes with their leading white space, and ">".
  bool RewriteTagAttributes(TagLevel level, std::string_view attributes);

  bool DocumentReadOnly() const;
  // Reports a document that is read-only.
  bool CheckWritable();

  // A backup holds the document as it was when it was opened or last saved.
  bool DocumentModified() const { return backup_.has_value(); }
  bool BackUpOnce();
  // The document, its backup or its index, under whatever name: no output of the authoring tools may take it.
  bool IsOwnFile(std::string_view path) const;
  // Its backup or its index, which Save As must not take either.
  bool IsCompanionFile(std::string_view path) const;

  // The ways in which a run of changes ends: the backup goes, it comes back, or it stays behind under the old name.
  // Each first makes sure that the document on the disk is the one that the author saw, or asks; false when the
  // author declined, or it failed, and the changes and the backup are as they were.
  bool Save();
  bool DiscardChanges();
  bool SaveAs(const std::string& path);
  // Deletes the backup that Save As left.
  void DeleteBackup(const std::string& documentPath);

  // Opens a document that did not exist before; it counts as changed. This one needs no open document.
  bool Create(const std::string& path, std::string_view text, std::string_view label);

 private:
  bool IsTheDocument(std::string_view path) const;
  bool StillLoaded(std::string_view consequence);
  bool HoldsWhatWasLoaded() const;
  bool MayOverwrite(std::string_view consequence);
  bool BackupDocument();
  bool RestoreBackup(std::string_view backup);
  bool FitsDocumentPath(const std::string& path);
  // Into the file that was loaded; gives the identity of the file written.
  std::optional<FileIdentity> WriteLoadedFile(std::string_view text);
  bool RewriteDocument(std::string_view text, int frameNumber, int scrollPosition);
  std::optional<FileIdentity> IdentifyWritten(const std::string& path, std::string_view text);
  // Under another name.
  bool WriteDocument(const std::string& path, std::string_view text);
  bool Write(const std::string& path, std::string_view bytes, FileRules rules = {}, Naming naming = Naming::AnyCase);
  bool Remove(const std::string& path, Naming naming = Naming::AnyCase);

  Host& host_;
  reader::Viewing& viewing_;
  // What was written to the backup file; empty for a document that did not exist. The file is there for a run that is
  // cut short, and is not read back: another instance, or a document that differs only in its extension, shares it.
  std::optional<std::string> backup_;
};

}  // namespace vorn::authoring

// Every record that stores a document's name keeps it as the host spells it and leads back to that document.
#include "lib/text.h"
#include "platform/dos/ascii.h"
#include "reader/user/bookmark_table.h"
#include "reader/user/history_file.h"
#include "reader/user/note_editor.h"
#include "tests/reader/user/user_fixture.h"

namespace vorn::reader {
namespace {

class StoredNames : public UserFixture {
 protected:
  // Opens the document at the path, whose text names the path in its title.
  void OpenAt(const std::string& path) {
    Write(path, ReplaceAll(kPumpText, "Welcome", path), Naming::Exact);
    ASSERT_EQ(viewing.OpenDocument(path, "", 0, 0), Outcome::Done) << path;
    ASSERT_EQ(viewing.DocumentPath(), path);
  }
  void ExpectShown(const std::string& path) {
    EXPECT_EQ(viewing.DocumentPath(), path);
    EXPECT_EQ(viewing.CurrentFrame().Title(), path);
  }

  Navigator navigator{host, viewing};
};

TEST_F(StoredNames, EachRecordKeepsTheNameAndLeadsBackToItsFile) {
  // Those with capitals lie beside a name that differs only in case; the place is followed from that other file.
  const std::string paths[] = {
      "c:/Manuals/Reader.KDX", "c:/my docs/two  blanks.kdx", "c:/q\"uote's.kdx", "c:/-p.kdx", "c:/caf\xE9 \x80uro.kdx",
      "d:/Dir/Twin.kdx",
  };
  for (const std::string& path : paths) {
    const std::string description = path.substr(path.size() - 6);
    OpenAt(path);
    const std::string twin = LowerCase(path) != path ? LowerCase(path) : "c:/elsewhere.kdx";
    Write(twin, "<FILE><FRAME LABEL=Intro TITLE=other></FRAME></FILE>", Naming::Exact);

    UserNotes notes(host, ann, viewing);
    notes.LoadUserNotes();
    ASSERT_TRUE(NoteEditor(boxes, notes).SaveNew(NoteKind::Private, "text")) << path;
    const std::string noteFile = Read(kPrivateNoteFile);
    EXPECT_NE(noteFile.find(path), std::string::npos) << path;
    notes.LoadUserNotes();
    EXPECT_EQ(NoteRecord::WriteFile(notes.List(NoteKind::Private)), noteFile) << "read and written back: " << path;
    EXPECT_EQ(notes.List(NoteKind::Private).back().documentPath, path);

    BookmarkTable bookmarks(host, ann, viewing);
    ASSERT_TRUE(bookmarks.ReadBookmarkFile());
    ASSERT_TRUE(bookmarks.SetBookmark(description)) << path;
    EXPECT_EQ(bookmarks.Find(description)->place.documentPath, path);

    navigator.Ring().Push({path, "title", 0, 0});
    SaveHistoryFile(host, ann, navigator.Ring());
    HistoryRing loaded;
    ASSERT_TRUE(LoadHistoryFile(host, ann, loaded));
    EXPECT_EQ(loaded.Back(1).documentPath, path);

    ASSERT_EQ(viewing.OpenDocument(twin, "", 0, 0), Outcome::Done);
    PlaceFollower(host, navigator, DriveMap()).Follow(notes.List(NoteKind::Private).back().Place());
    ExpectShown(path);
    ASSERT_EQ(viewing.OpenDocument(twin, "", 0, 0), Outcome::Done);
    PlaceFollower(host, navigator, DriveMap()).Follow(bookmarks.Find(description)->place);
    ExpectShown(path);
    ASSERT_TRUE(files.Remove(kPrivateNoteFile));
  }
  EXPECT_THAT(boxes.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn::reader

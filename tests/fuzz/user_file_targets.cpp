// The files that the programs keep for a reader, and going to the places that they name.
#include "platform/dos/ascii.h"
#include "reader/search/searcher.h"
#include "reader/user/bookmark_table.h"
#include "reader/user/drive_map.h"
#include "reader/user/history_file.h"
#include "reader/user/note_editor.h"
#include "tests/fuzz/reading.h"
#include "tests/fuzz/targets.h"
#include "zoom/markers.h"

namespace vorn::fuzz {
namespace {

using namespace reader;

// Feeds damaged or odd user files to the code that loads them, then uses what was loaded: places
// are followed, entries removed and files written again. FuzzNotes handles the notes, and
// FuzzUserFiles the five other kinds through the table kUserFiles. In both, a Reading opens a
// document with two frames first, the input is put where the loader looks, and only then is it
// loaded. The seeds come from the programs' own writers.
constexpr std::string_view kDocument = "<FILE><FRAME LABEL=one>first</FRAME><FRAME>second</FRAME></FILE>";
// The names match the login name "ann" and the user id "ANN" that Reading sets, so they have to
// change together.
constexpr std::string_view kBookmarks = "bookmark/ann.bmk";
constexpr std::string_view kHistory = "etc/ann.hst";
constexpr std::string_view kDriveMap = "etc/ANN.asg";
constexpr std::string_view kSearchHits = "TEMP.SRH";
constexpr std::string_view kMarkers = "etc/MKR0000";
constexpr std::string_view kMarkedPicture = "C:/VORN/sample/sheet.pic";

bool UseBookmarks(Rig& rig, Reading& reading) {
  BookmarkTable table(rig.host, reading.identity, reading.viewing);
  table.ReadBookmarkFile();
  const std::vector<std::string> descriptions = table.Descriptions();
  if (descriptions.empty()) return false;
  // The description comes from this same table, so Find has an entry to return. The place is
  // followed before the bookmark is marked as removed.
  PlaceFollower(rig.host, reading.navigator, DriveMap()).Follow(table.Find(descriptions.front())->place);
  table.MarkBookmarkRemoved(descriptions.front());
  return table.WriteBookmarkFile() && table.SetBookmark("new");
}

bool UseHistory(Rig& rig, Reading& reading) {
  // This is the navigator's own ring, held by reference, so the entries loaded into it are the
  // ones that GoBack steps through.
  HistoryRing& ring = reading.navigator.Ring();
  if (!LoadHistoryFile(rig.host, reading.identity, ring)) return false;
  SaveHistoryFile(rig.host, reading.identity, ring);
  if (reading.navigator.GoBack() != Outcome::Done) return false;
  reading.Paint({.target = {{40, 40}, reading.viewing.ScrollPosition()}});
  return true;
}

bool UseDriveMap(Rig& rig, Reading& reading) {
  DriveMap map;
  const Status loaded = map.LoadDriveMap(rig.host, reading.identity);
  // Whatever the file says, each of the 26 letters must map to a letter again.
  for (char drive = 'a'; drive <= 'z'; ++drive) Require(IsLetter(map.MapDriveLetter(drive)), "drives map to drives");
  // The seed holds one redirection. Files with none or several are exercised just as well but
  // reported as not taken.
  return loaded && map.Reassignments().size() == 1;
}

bool UseSearchHits(Rig& rig, Reading& reading) {
  Searcher searcher(rig.host, reading.viewing, reading.navigator);
  return searcher.Result().OpenSearchHitFile() && !searcher.Result().Hits().empty() && searcher.GoToHit(0);
}

bool UseMarkers(Rig& rig, Reading& /*reading*/) {
  zoom::MarkerList markers(rig.host, kMarkedPicture);
  if (markers.All().empty()) return false;
  // A click that hits no marker deletes the first one instead; the check above guarantees that
  // there is one.
  markers.Delete(markers.HitTestMarker({{0, 0, 1, 1}, {0, 0, 4000, 3000}}, {5, 5}).value_or(0));
  return true;
}

struct UserFile {
  std::string_view name;
  bool (*use)(Rig&, Reading&);
};

// The position in this table is part of the input format, as the first byte selects by it.
// Reordering the entries would send kept inputs to another loader.
constexpr UserFile kUserFiles[] = {{kBookmarks, UseBookmarks},
                                   {kHistory, UseHistory},
                                   {kDriveMap, UseDriveMap},
                                   {kSearchHits, UseSearchHits},
                                   {kMarkers, UseMarkers}};

}  // namespace

bool FuzzNotes(Rig& rig, std::string_view input) {
  const NoteList stored = NoteRecord::ReadFile(input).records;
  // The copy is made from the records, not from the input, so even a damaged file must yield notes
  // that survive writing and reading.
  const StoredRecords<NoteRecord> copy = NoteRecord::ReadFile(NoteRecord::WriteFile(stored));
  Require(!copy.damaged && copy.records == stored, "written notes read back as they were");
  if (stored.empty()) return false;

  Reading reading(rig, kDocument);
  rig.Put("etc/Public.udn", input);
  UserNotes notes(rig.host, reading.identity, reading.viewing);
  notes.LoadUserNotes();
  NoteEditor editor(rig.boxes, notes);
  const NoteSide& side = editor.Display().sides[NoteKind::Public];
  if (!side.listed.empty()) editor.List(NoteKind::Public, 0);
  // An empty list has no last note, and size() - 1 would not be a valid index.
  if (!side.listed.empty()) editor.View(NoteKind::Public, side.listed.size() - 1);
  if (side.canModify) editor.Modify(NoteKind::Public, "changed");
  if (side.canRemove) editor.RemoveFrameNote(NoteKind::Public);
  if (side.canSaveNew) editor.SaveNew(NoteKind::Public, "new");
  // The list is known to hold a note here, since an empty one has returned above.
  PlaceFollower(rig.host, reading.navigator, DriveMap()).Follow(stored.front().Place());
  return true;
}

Inputs NotesSeeds(Rig& rig) {
  const Reading reading(rig, kDocument);
  return {NoteRecord::WriteFile({NoteRecord::OnCurrentFrame(reading.viewing, "bob", "Worn"),
                                 NoteRecord::OnCurrentFrame(reading.viewing, "ann", "Two\r\nlines")})};
}

// A byte that picks one of kUserFiles, and its content.
bool FuzzUserFiles(Rig& rig, std::string_view input) {
  ByteReader in(input);
  // With five entries, a first byte of 7 picks entry 2, the drive map.
  const UserFile& file = kUserFiles[in.U8() % std::size(kUserFiles)];
  Reading reading(rig, kDocument);
  rig.Put(file.name, in.Rest());
  return file.use(rig, reading);
}

Inputs UserFilesSeeds(Rig& rig) {
  Reading reading(rig, kDocument);
  BookmarkTable(rig.host, reading.identity, reading.viewing).SetBookmark("Start");
  // Moving on to the second frame gives the history a place to go back to, without which
  // UseHistory would not take the seed.
  reading.navigator.ShowNextFrame();
  SaveHistoryFile(rig.host, reading.identity, reading.navigator.Ring());
  DriveMap map;
  map.Redirect('D', 'C');
  std::ignore = map.SaveDriveMap(rig.host, reading.identity);
  SearchHitFile(rig.host).Store({SearchHit::OfFrame(*reading.viewing.CurrentDocument(), 1)});
  zoom::MarkerList(rig.host, kMarkedPicture).Add({0, 0, 30, 40});

  Inputs seeds;
  // The number of seeds so far equals the index of the file in kUserFiles, so it serves as the
  // byte that FuzzUserFiles selects by: 0 for the bookmarks, 4 for the markers.
  for (const UserFile& file : kUserFiles) seeds.push_back(static_cast<char>(seeds.size()) + rig.Shipped(file.name));
  return seeds;
}

}  // namespace vorn::fuzz

// Documents, with their style sheets and frame indexes, as the reader shows and searches them.
#include "lib/markup/frame_index.h"
#include "platform/dos/ascii.h"
#include "reader/search/domain_search.h"
#include "reader/search/searcher.h"
#include "tests/fuzz/reading.h"
#include "tests/fuzz/targets.h"

namespace vorn::fuzz {
namespace {

using namespace reader;

constexpr int kMostFramesShown = 3;
// The labels stand out of alphabetical order and the middle frame has none. The lower-case tag
// must still be read as FRAME, since FuzzFrameIndex compares names in capitals.
constexpr std::string_view kIndexedText =
    "<FILE><FRAME LABEL=b>1</FRAME><FRAME>2</FRAME><frame label=a>3</FRAME></FILE>";

// The part of the default sheet that the first sample document needs.
std::string SmallStyleSheet(const Rig& rig) {
  const std::optional<StyleSheet> whole = StyleSheet::Parse(rig.Shipped("styles/default.sty"));
  StyleSheet small;
  // A name that the shipped sheet lacks without a context is passed over.
  for (const char* name : {"FRAME", "H1", "P", "STEP", "ROW", "COL"}) {
    if (const StyleRecord* style = whole->FindStyle(name, "")) std::ignore = small.AddStyleRecord(*style);
  }
  return small.FileBytes();
}

// Each style around text that wraps, tabs and links, and inside the one before it.
std::string DocumentInStyles(const StyleSheet& sheet) {
  std::string text = "<FILE><FRAME>";
  // Only the second of the two equal start tags is closed. The first stays open, and that puts the
  // next style inside it.
  for (const StyleRecord& style : sheet.Records()) {
    text +=
        Format("<%s N=1>Some\twords &amp; <HOTSPOT>a link</HOTSPOT>\r\n<%s>b</%s>", style.name, style.name, style.name);
  }
  return text + "</FRAME></FILE>";
}

}  // namespace

// A document; behind a NUL, which ends its text, may follow the style sheet to show it in.
bool FuzzMarkup(Rig& rig, std::string_view input) {
  if (const size_t end = input.find('\0'); end != std::string_view::npos) {
    const std::string_view sheet = input.substr(end + 1);
    // A sheet that cannot be parsed is not put in place, and the document is then shown with the
    // sheet that the rig already has.
    if (StyleSheet::Parse(sheet)) rig.Put("styles/default.sty", sheet);
  }
  Reading reading(rig, input);
  if (!reading.IsOpen()) return false;
  // ShowFrame fails behind the last frame, which ends the loop early for short documents. Frames
  // are chosen by number in each round, so it does not matter where a hot spot of the round before
  // has led.
  for (int frame = 0; frame < kMostFramesShown && reading.viewing.ShowFrame(frame); ++frame) {
    reading.PaintInEveryWay();
    reading.ActivateHotSpots();
  }
  for (const auto move : {&Navigator::ShowFirstFrame, &Navigator::ShowNextFrame, &Navigator::ShowPreviousFrame,
                          &Navigator::ShowFrameHelp, &Navigator::ShowFrameIndex}) {
    (reading.navigator.*move)();
  }
  // Comes after the moves above, which may have left places to go back to.
  reading.navigator.GoBack();
  return true;
}

Inputs MarkupSeeds(Rig& rig) {
  Inputs seeds = SampleDocuments();
  // Adding a char appends a real NUL, which a plain string literal would lose. This seed leads
  // into the branch for style sheets in FuzzMarkup.
  seeds.push_back(seeds.front() + '\0' + SmallStyleSheet(rig));
  seeds.push_back("<FILE><FRAME><GRAPHIC BOARDNO='../help/panel.pic' WINDOW='0,-30'></FRAME></FILE>");
  seeds.push_back(rig.Shipped("sample/parts.kdx"));
  return seeds;
}

bool FuzzStyleSheet(Rig& rig, std::string_view input) {
  const std::optional<StyleSheet> sheet = StyleSheet::Parse(input);
  if (!sheet) return false;
  // Whatever Parse accepts, FileBytes must write in a form that Parse accepts again. The raw
  // input, not this rewritten form, is then put in place for the reader.
  Require(StyleSheet::Parse(sheet->FileBytes()).has_value(), "a written style sheet can be read");
  rig.Put("styles/default.sty", input);
  Reading reading(rig, DocumentInStyles(*sheet));
  if (reading.IsOpen()) reading.PaintInEveryWay();
  return reading.IsOpen();
}

Inputs StyleSheetSeeds(Rig& rig) {
  // The length is given because the string would otherwise end at the NUL behind 0A. The resize
  // fills up with zeros to exactly one record of the oldest form.
  std::string legacy("\x0A\0FRAME", 7);
  legacy.resize(sizeof(uint16_t) + StyleRecord::kLegacySize);
  return {SmallStyleSheet(rig), rig.Shipped("styles/notice.sty"), legacy};
}

bool FuzzFrameIndex(Rig& rig, std::string_view input) {
  // The time handed to ReadFrameIndex is that of the index file itself, so the two cannot
  // disagree.
  const FileTime modified = rig.files.Info(rig.Put("fuzz.FRM", input))->modified;
  const std::optional<FramesArray> frames =
      ReadFrameIndex(rig.host, kIndexedText, rig.host.InstallPath("fuzz.kdx"), modified);
  if (!frames) return false;
  for (int number = 0; number < frames->Count(); ++number) {
    const FrameIndexRecord& record = *frames->FindFrameByNumber(number);
    // The index comes from outside and the text does not, so an offset that was accepted must be
    // checked against the text: it has to point at a start tag of a frame.
    Require(MarkupScanner(kIndexedText).ParseStartTag(record.offset).name == "FRAME", "an index names only frames");
    Require(record.offset < frames->FrameEnd(number, kIndexedText), "a frame ends behind its start");
    // The result does not matter here, as labels may be empty or repeated. The lookup just has to
    // cope with them.
    frames->FindFrameByLabel(record.label);
  }
  return true;
}

Inputs FrameIndexSeeds(Rig& rig) {
  // Also writes C:/seed.FRM, which is read back below, so this call must come first.
  const std::optional<FramesArray> frames = BuildFrameIndex(rig.host, kIndexedText, "C:/seed.kdx", {});
  constexpr size_t kOlderLabelField = 17;
  ByteWriter older;
  older.Bytes("FRM2");
  older.I16(frames->Count());
  for (const FrameIndexRecord& record : frames->Records()) {
    ByteWriter current;
    record.Write(current);
    // A record begins with its label field. Erasing from byte 17 up to the field's end leaves 17
    // bytes of label and moves the later fields up behind them, as in the older form.
    older.Bytes(current.Take().erase(kOlderLabelField, kLongestLabel + 1 - kOlderLabelField));
  }
  return {rig.Read("C:/seed.FRM"), older.Take()};
}

// A line with the key, a line for the domain list, and the document.
bool FuzzSearch(Rig& rig, std::string_view input) {
  // TakeUntil also moves input past the line. The order therefore matters: first the key, then the
  // domain line, and what remains is the document.
  const std::string key(TakeUntil(input, '\n').substr(0, kLongestSearchKey));
  rig.Put("domain.lst", Format("%s\r\nC:/VORN/sample/fuzz.kdx\r\n", TakeUntil(input, '\n')));
  Reading reading(rig, input);
  if (!reading.IsOpen()) return false;

  Searcher searcher(rig.host, reading.viewing, reading.navigator);
  searcher.Prepare();
  for (const bool exact : {true, false}) {
    // Assigns the settings as a whole, so nothing carries over from the first round. The rounds
    // are opposites: exact case with Xor, then loose case and white space with Or.
    searcher.Settings() = {.rules = {.caseSensitive = exact, .ignoreWhiteSpace = !exact},
                           .combination = exact ? SearchOperator::Xor : SearchOperator::Or,
                           .primaryKey = key,
                           .secondaryKey = "go"};
    searcher.SearchFrame();
    searcher.SearchFile();
  }
  const bool found = !searcher.Result().Hits().empty() && searcher.GoToHit(0);
  if (found) reading.Paint({.target = {{160, 120}}});
  // May give no search at all, hence the test of the pointer in the loop.
  const std::unique_ptr<DomainSearch> domain = searcher.BeginDomainSearch();
  while (domain && !domain->AtEnd()) domain->SearchNextDocument([](std::string_view) {}, {});
  return found;
}

Inputs SearchSeeds(Rig& /*rig*/) {
  const Inputs documents = SampleDocuments();
  // The double space and the capital in the first key matter under one set of rules and not under
  // the other. The second key holds a character that also opens tags.
  return {"few  Words\n$(ApplDir)/etc/license.kdx\n" + documents[0], "a < b\nmissing.kdx\n" + documents[2]};
}

}  // namespace vorn::fuzz

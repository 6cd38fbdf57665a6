/*
 * Walks a document once and collects what is wrong with it, each fault tagged with the label of
 * the current frame. Walk hands the text before an item of markup to CheckText and the item itself
 * to a handler chosen by its kind. Start and End keep the stack of open elements, whose styles
 * decide whether text runs on across markup. Link and picture checks read other files by paths
 * that may be relative to the current directory, so Proofread enters the document's folder before
 * the walk.
 */
#include "tests/resources/proofreader.h"

#include <set>

#include "lib/markup/markup_scanner.h"
#include "lib/markup/style_sheet.h"
#include "lib/picture/picture_file.h"
#include "lib/picture/raster_picture.h"
#include "lib/text.h"
#include "platform/dos/dos_path.h"
#include "reader/document/frame_reference.h"
#include "reader/render/entity_table.h"

namespace vorn::test {
namespace {

using Names = std::initializer_list<std::string_view>;

bool IsOneOf(std::string_view name, Names names) { return std::ranges::find(names, name) != names.end(); }
bool IsEmptyElement(std::string_view name) { return IsOneOf(name, {"GRAPHIC", "BUTTON"}); }
bool NeedsStyle(std::string_view name) { return !IsEmptyElement(name) && !IsOneOf(name, {"FILE", "ACTION", "NOVICE"}); }

// In upper case and in the order of the frames.
std::vector<std::string> FrameLabels(std::string_view text) {
  std::vector<std::string> labels;
  MarkupScanner scanner(text);
  while (const TagRecord* frame = scanner.FindStartTag(scanner.ScanCursor(), "FRAME")) {
    // A frame without a label still takes a place, because links such as #2 are resolved by
    // position.
    labels.push_back(UpperCase(frame->GetAttributeValue("LABEL").value_or("")));
  }
  return labels;
}

// What the painter keeps of the text between two items of markup.
std::string_view WithoutOuterLineBreaks(std::string_view text) {
  // At most one \r\n goes from each end: "\r\n\r\ntext\r\n" becomes "\r\ntext".
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  for (int i = 0; i < 2 && (text.ends_with('\r') || text.ends_with('\n')); ++i) text.remove_suffix(1);
  return text;
}

class Proofreader {
 public:
  Proofreader(Host& host, std::string text)
      : host_(host), files_(host.Files()), text_(std::move(text)), scanner_(text_), entities_(host) {}

  // Callable on an rvalue only, as it moves the faults out. Malformed markup ends the walk, but
  // the faults found up to then are kept.
  std::vector<std::string> Read() && {
    try {
      Walk();
    } catch (const MarkupError& error) {
      Fault(std::string("malformed markup, ") + error.what());
    }
    return std::move(faults_);
  }

 private:
  struct OpenElement {
    std::string name;
    StyleRecord style;
    bool withinLine = false;
  };

  void Walk() {
    size_t position = 0;
    while (const std::optional<size_t> item = scanner_.FindNextMarkup(position)) {
      CheckText(std::string_view(text_).substr(position, *item - position));
      switch (scanner_.LastMarkupKind()) {
        case MarkupKind::StartTag: Start(scanner_.ParseStartTag(*item)); break;
        case MarkupKind::EndTag: End(scanner_.ParseEndTag(*item).value_or("")); break;
        case MarkupKind::Instruction: CheckInstruction(scanner_.ParseInstruction(*item)); break;
        default: scanner_.SkipDeclaration(*item);
      }
      position = scanner_.ScanCursor();
    }
    if (!open_.empty()) Fault("no end tag of " + open_.back().name);
  }

  // The sheets are loaded before the style is looked up, since a FILE or FRAME tag is itself
  // styled by the sheet it names.
  void Start(const TagRecord& tag) {
    if (tag.name == "FILE") StartFile(tag);
    if (tag.name == "FRAME") StartFrame(tag);
    // The text up to the next tag serves as the link if no ACTION turns up inside, so the check
    // waits for the end tag.
    if (tag.name == "HOTSPOT") textLink_ = text_.substr(scanner_.ScanCursor(), TextLength());
    if (tag.name == "ACTION") textLink_.reset();
    if (tag.name == "GRAPHIC") CheckPicture(tag.GetAttributeValue("BOARDNO").value_or(""));
    if (tag.name == "BUTTON") CheckButton(tag);
    if (IsEmptyElement(tag.name)) return;

    // Starts from the enclosing element's style, and counts as running on within the line if the
    // sheet has no style for it.
    OpenElement element{tag.name, open_.empty() ? StyleRecord() : open_.back().style, true};
    if (const StyleRecord* style = sheet_.SelectStyle(tag.name, element.style)) {
      element.style = *style;
      element.withinLine = !style->Has(StyleNewLine) && !style->Has(StyleColumnStart) && !style->Has(StyleColumnNext);
    } else if (NeedsStyle(tag.name)) {
      Fault("no style for " + tag.name);
    }
    if (!element.withinLine) StartLine();
    open_.push_back(std::move(element));
  }

  void End(std::string_view name) {
    if (name == "HOTSPOT" && textLink_) CheckLink(*textLink_);
    // The stack stays as it is after a mismatch. With B open inside P, the end tag of P is stray,
    // and so are the later ones of FRAME and FILE; Walk then reports that B has no end tag.
    if (open_.empty() || open_.back().name != name) return Fault("stray end tag of " + std::string(name));
    if (!open_.back().withinLine) StartLine();
    open_.pop_back();
  }

  // Without a further '<', npos less the cursor is still at least as long as the rest of the text,
  // and substr stops at its end.
  size_t TextLength() const { return text_.find('<', scanner_.ScanCursor()) - scanner_.ScanCursor(); }

  void StartFile(const TagRecord& tag) {
    LoadSheet(tag.GetAttributeValue("STYLE").value_or("C:/VORN/styles/default.sty"));
    fileSheet_ = sheet_;
    CheckLinkAttributes(tag);
    if (const auto domain = tag.GetAttributeValue("DOMAIN")) {
      const std::string list = ReadFile(*domain).value_or("");
      // Each line of the domain file names a file, which is read just so that ReadFile reports it
      // if it is missing.
      for (std::string_view rest = list; !rest.empty();) ReadFile(Trim(TakeUntil(rest, '\n')));
    }
  }

  void StartFrame(const TagRecord& tag) {
    frame_ = tag.GetAttributeValue("LABEL").value_or("");
    if (!frame_.empty() && !labels_.insert(UpperCase(frame_)).second) Fault("the label is taken");
    // Undoes a sheet that the previous frame loaded for itself.
    sheet_ = fileSheet_;
    if (const auto style = tag.GetAttributeValue("STYLE")) LoadSheet(*style);
    if (const auto image = tag.GetAttributeValue("IMAGE")) CheckPicture(*image);
    CheckLinkAttributes(tag);
  }

  void LoadSheet(std::string_view path) {
    if (!sheet_.LoadStyleSheet(host_, path)) Fault("no style sheet " + std::string(path));
  }

  void CheckText(std::string_view text) {
    for (size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
      const std::string_view name = text.substr(at + 1, text.find_first_of("; \r\n", at) - at - 1);
      if (!entities_.Find(name)) Fault("unknown entity &" + std::string(name));
    }
    // The layout drops a line feed, and the painter a line break next to markup.
    const std::string_view kept = WithoutOuterLineBreaks(text);
    // Taken by reference, as the address of each character is compared with the bounds of `kept`,
    // a view into the same text.
    for (const char& c : text) {
      const bool dropped = c == '\n' || &c < kept.data() || &c >= kept.data() + kept.size();
      if (dropped) {
        // In "one\ntwo" the line feed follows a word and is dropped, so the t that comes next is a
        // fault. After "one " nothing would be lost, as the space already separates the words.
        // Both flags outlive the call, which is how a join across markup within a line is found.
        lostBreak_ = afterWord_;
      } else {
        if (lostBreak_ && !IsSpace(c)) Fault("a line break joins two words");
        afterWord_ = !IsSpace(c);
        lostBreak_ = false;
      }
    }
  }

  void StartLine() { afterWord_ = lostBreak_ = false; }

  void CheckInstruction(const TagRecord& instruction) {
    if (!IsOneOf(instruction.name,
                 {"DISPLAY", "EXECUTE", "PLAY", "SET", "ASSIGN", "QUERY", "IF", "ELSE", "ENDIF", "EXIT"})) {
      Fault("unknown instruction " + instruction.name);
    }
    if (instruction.slots.empty()) return;
    const auto& [attribute, value] = instruction.slots.front();
    if (instruction.name == "DISPLAY" && IsOneOf(attribute, {"TEXT", "TEXTBLK"})) CheckLink(value);
    if (instruction.name == "DISPLAY" && attribute == "PICTURE") CheckPicture(value);
    if (instruction.name == "EXECUTE") CheckCommandLine(value);
  }

  void CheckButton(const TagRecord& tag) {
    const std::string type = UpperCase(tag.GetAttributeValue("TYPE").value_or(""));
    const std::string_view link = tag.GetAttributeValue("LINK").value_or("");
    if (type == "FRAME") CheckLink(link);
    if (type == "PIC") CheckPicture(link);
    if (const std::string_view file = tag.GetAttributeValue("BITFILE").value_or(""); !file.empty()) CheckPicture(file);
  }

  void CheckCommandLine(std::string_view line) {
    // TakeUntil moves `line` past the program name, so the test for emptiness must come second;
    // what is left starts with the picture.
    if (IsOneOf(TakeUntil(line, ' '), {"magnilens", "plateshow", "platemaker"}) && !line.empty()) {
      CheckPicture(TakeUntil(line, ' '));
    }
  }

  void CheckLinkAttributes(const TagRecord& tag) {
    for (const char* attribute : {"HELP", "INDEX", "NEXT", "PREVIOUS"}) {
      if (const auto link = tag.GetAttributeValue(attribute); link && link != "#NONE") CheckLink(*link);
    }
  }

  void CheckLink(std::string_view link) {
    const auto reference = reader::FrameReference::Parse(link);
    // An unreadable file gives no labels, so a link into it is dead.
    const std::vector<std::string> labels =
        FrameLabels(reference.file ? files_.Read(*reference.file).ValueOr("") : text_);
    // Numbers start at 0 and a negative one counts as 0, so in a document without frames no number
    // is valid.
    const std::optional<int> number = reference.FrameNumber();
    const bool found =
        number ? std::max(*number, 0) < std::ssize(labels) : std::ranges::count(labels, UpperCase(reference.frame)) > 0;
    if (link.empty() || !found) Fault("dead link " + std::string(link));
  }

  void CheckPicture(std::string_view name) {
    // Entered before the file is read, so that pictures which refer to each other end the
    // recursion, and a bad one is reported once.
    if (!pictures_.emplace(name).second) return;
    const std::optional<std::string> bytes = ReadFile(name);
    if (!bytes) return;
    if (IsPictureFileName(name)) return CheckPictureFile(*bytes, name);
    // For .cgm it is enough that the file can be read.
    const bool good = EndsWithNoCase(name, ".cgm") || LoadRasterPicture(host_.Boxes(), *bytes).dib;
    if (!good) Fault("damaged picture " + std::string(name));
  }

  void CheckPictureFile(std::string_view bytes, std::string_view name) {
    const Result<PictureFile> file = PictureFile::Read(bytes, name);
    if (!file) return Fault("damaged picture " + std::string(name));
    CheckPicture(file->header.pictureName);
    for (const PictureHotSpot& spot : file->hotSpots) {
      using enum PictureHotSpotKind;
      if (spot.kind == Frame || spot.kind == FrameAndExit) CheckLink(spot.text);
      if (spot.kind == Picture) CheckPicture(spot.text);
      if (spot.kind == Program) CheckCommandLine(spot.text);
    }
  }

  std::optional<std::string> ReadFile(std::string_view path) {
    if (Result<std::string> bytes = files_.Read(path)) return std::move(*bytes);
    Fault("no file " + std::string(path));
    return std::nullopt;
  }

  void Fault(const std::string& what) { faults_.push_back(frame_ + ": " + what); }

  Host& host_;
  FileSystem& files_;
  // Declared ahead of scanner_, which is constructed from it, and const so that positions found by
  // the scanner stay valid.
  const std::string text_;
  MarkupScanner scanner_;
  reader::EntityTable entities_;
  StyleSheet fileSheet_;
  StyleSheet sheet_;
  std::vector<OpenElement> open_;
  std::string frame_;
  std::set<std::string> labels_;
  std::set<std::string> pictures_;
  std::optional<std::string> textLink_;  // The text of the open hot spot, until it turns out to have an action.
  bool afterWord_ = false;
  bool lostBreak_ = false;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> Proofread(Host& host, std::string_view documentPath) {
  // The text is read before the directory changes, so a relative path still means what the caller
  // meant.
  Result<std::string> text = host.Files().Read(documentPath);
  if (!text || !host.Files().EnterDirectory(FolderOf(documentPath))) return {"cannot be read"};
  return Proofreader(host, std::move(*text)).Read();
}

}  // namespace vorn::test

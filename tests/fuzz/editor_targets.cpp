// The source of a frame in the author's hands: laid out, typed into, and rewritten by the dialogs.
#include "authoring/editor/editor_view.h"
#include "authoring/markup/button_tags.h"
#include "authoring/markup/element_markup.h"
#include "authoring/markup/hot_spot_markup.h"
#include "authoring/markup/panel_attributes.h"
#include "authoring/markup/properties.h"
#include "authoring/markup/tag_writer.h"
#include "authoring/rewrite/document_check.h"
#include "platform/dos/ascii.h"
#include "tests/fuzz/reading.h"
#include "tests/fuzz/targets.h"

namespace vorn::fuzz {
namespace {

using namespace authoring;

// A step takes two bytes, so at most 48 bytes of the first line are used.
constexpr size_t kMostSteps = 24;
constexpr size_t kMostTags = 24;

std::shared_ptr<const StyleSheet> DefaultStyles(const Rig& rig) {
  return std::make_shared<StyleSheet>(*StyleSheet::Parse(rig.Shipped("styles/default.sty")));
}

// What the author does is named by a letter, and where or with what by the byte behind it.
void TakeStep(EditorView& view, char step, uint8_t value) {
  FrameEditor& editor = view.Editor();
  // The low four bits choose the column in steps of 10 pixels and the high four the line: 0x23 is
  // 30 pixels across and two lines down.
  const Cell cell = view.CellAt(value % 16 * 10, value / 16 * view.LineHeight());
  switch (step) {
    case 'c': editor.PlaceEditCaret(cell); break;
    // Without an insertion point the selection starts at the front of the text.
    case 's': editor.SelectTo(editor.Buffer().InsertionPoint().value_or(0), cell); break;
    case 't': editor.SelectTag(cell.line, value % 2 == 0 ? TagExtent::Tag : TagExtent::Element); break;
    case 'i': editor.Type(static_cast<char>(value), InsertMode::Insert); break;
    case 'o': editor.Type(static_cast<char>(value), InsertMode::Overstrike); break;
    // Read as signed, so 0x02 moves two lines one way and 0xFE two lines the other.
    case 'm': editor.MoveCaretByLines(static_cast<int8_t>(value)); break;
    case 'w': view.Resize(value, value); break;
    // Other letters press a key. The remainder keeps the value within the enumeration, whose last
    // key is taken to be End.
    default: editor.Press(static_cast<EditKey>(value % (static_cast<int>(EditKey::End) + 1)));
  }
  // Runs after each step, so the caret is looked up in whatever state the step has left, including
  // one without a caret.
  view.ShowCaret();
  if (const std::optional<Cell> caret = editor.Caret()) view.Left(*caret);
}

void RequireWithin(std::string_view source, const Result<TextEdits>& edits) {
  // A writer may refuse a place or a text, and a refusal passes.
  if (!edits) return;
  size_t limit = source.size();
  for (const TextEdit& edit : *edits) {
    // An edit must end at or before the start of the one ahead of it, so carrying it out leaves
    // the offsets of those still to come valid. In 10 characters, 7 to 9 and then 2 to 4 passes;
    // the other way round 9 exceeds the limit of 2.
    Require(edit.from <= edit.to && edit.to <= limit, "edits run from the back of the text to its front");
    limit = edit.from;
  }
}

void RewriteElement(std::string_view source, const EditPlace& place, const std::string& typed) {
  TagForm tag = TagForm::Read(source, place);
  tag.name += "X";
  tag.attributes[0] = {"N", typed};
  RequireWithin(source, WriteElement(source, place, tag));
}

void RewriteHotSpot(std::string_view source, const EditPlace& place, const std::string& typed) {
  const HotSpotForm hotSpot = HotSpotForm::Read(source, place);
  // A place that holds no hot spot yet has no type, and Message stands in for it.
  RequireWithin(source, WriteHotSpot(source, place, {hotSpot.type.value_or(HotSpotType::Message), typed}));
}

void RequireReadBack(const Result<std::string>& attributes, const std::string& title) {
  if (!attributes) return;
  const std::string tag = "<FRAME" + *attributes + ">";
  MarkupScanner scanner(tag);
  const std::string_view read = scanner.ParseStartTag(0).GetAttributeValue("TITLE").value_or("");
  // The cursor must stand at the very end. A quote or > in the title that ended the tag too soon
  // would leave it short, even if the title itself looked right. A missing TITLE counts as an
  // empty one.
  Require(read == title && scanner.ScanCursor() == tag.size(), "a written tag reads back as it was meant");
}

}  // namespace

// A line of steps, and the source.
bool FuzzEditor(Rig& rig, std::string_view input) {
  ByteReader steps(TakeUntil(input, '\n').substr(0, 2 * kMostSteps));
  const Font font({.height = 16});
  FrameEditor editor(std::string(input), DefaultStyles(rig), font);
  EditorView view(editor, [] {});
  view.Resize(200, 100);
  while (steps.Remaining() > 0) {
    // The letter is read in a statement of its own because C++ does not fix the order in which the
    // arguments of a call are evaluated.
    const char step = static_cast<char>(steps.U8());
    TakeStep(view, step, steps.U8());
  }
  // The editor holds bare frames, so the FILE element is put around them for the check. Its
  // verdict is dropped, since typed text may well be faulty.
  const std::string text = "<FILE>" + editor.Buffer().Text() + "</FILE>";
  std::ignore = CheckChange(rig.host, {}, text, 0, 0);
  return editor.Buffer().FrameModified();
}

Inputs EditorSeeds(Rig& /*rig*/) {
  Inputs seeds;
  for (const std::string& document : SampleDocuments()) {
    // Seventeen steps, within the limit of 24. The value 0x0A cannot occur among them because it
    // would end the line. A sample must contain <FRAME, or substr would throw.
    seeds.push_back("c\x01ixoyk0k1k2k3k4k5k6k7s\x23k1t\x11w@m\x02i<\n" + document.substr(document.find("<FRAME")));
  }
  return seeds;
}

// A line that the author types into the dialogs, and the document.
bool FuzzMarkupWriters(Rig& rig, std::string_view input) {
  std::string_view firstLine = TakeUntil(input, '\n');
  const std::string typed(TakeUntil(firstLine, '\0'));
  const Reading reading(rig, input);
  if (!reading.IsOpen()) return false;
  const reader::Frame& frame = reading.viewing.CurrentFrame();
  const reader::PanelState& panel = reading.viewing.Panel();

  const std::string_view source = reading.viewing.CurrentFrameText();
  size_t tags = 0;
  for (const ViewLine& line : LayOutRevisableView(source, *reading.viewing.Styles(), Font({.height = 16}), 200)) {
    // Lines without a tag are skipped before the count goes up, so the limit applies to tags and
    // not to lines.
    if (!line.tag || ++tags > kMostTags) continue;
    const ViewTag& tag = *line.tag;
    const EditPlace clicked{
        .start = tag.start, .end = tag.end, .fromTagColumn = true, .markupStartChar = tag.markupStartChar};
    if (tag.kind == MarkupKind::StartTag) RewriteElement(source, clicked, typed);
    if (tag.kind == MarkupKind::Instruction) RewriteHotSpot(source, clicked, typed);
    // The same writers once more, now with the whole line as the place instead of a click in the
    // tag column.
    RewriteElement(source, {line.start, line.end}, typed);
    RewriteHotSpot(source, {line.start, line.end}, typed);
  }
  RequireWithin(source, WriteIllustration({}, {typed, "1", "2"}));

  FrameProperties frameProperties = FrameProperties::Read(frame.tag);
  frameProperties.title = typed;
  // Only the title is changed. The text typed must come back exactly, whichever characters it
  // holds.
  RequireReadBack(WriteFrameTag(frame.tag, frameProperties), typed);
  const TagRecord& fileTag = reading.viewing.CurrentDocument()->fileTag;
  FileProperties fileProperties = FileProperties::Read(fileTag, rig.host.ApplDir());
  fileProperties.title = typed;
  RequireReadBack(WriteFileTag(fileTag, fileProperties), typed);

  std::ignore = WritePanelAttributes(frame.tag, panel.framePanel, reader::kDefaultPanel);
  const Result<TextEdit> buttons =
      WriteButtonTags(input, {frame.start, frame.end, frame.start}, panel.panelButtons, panel.defaultButtons);
  // Frame offsets count from the start of the document, so these edits are checked against input,
  // whereas the edits above lie within the text of the frame.
  if (buttons) RequireWithin(input, TextEdits{*buttons});
  return true;
}

Inputs MarkupWritersSeeds(Rig& /*rig*/) {
  Inputs seeds;
  // The line holds both kinds of quotes, so neither can simply be put around the title.
  for (const std::string& document : SampleDocuments()) seeds.push_back("The pump's 2\" seal\n" + document);
  return seeds;
}

}  // namespace vorn::fuzz

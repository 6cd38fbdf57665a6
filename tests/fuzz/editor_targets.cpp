// The source of a frame in the author's hands: laid out, typed into, and rewritten by the dialogs.
#include "authoring/document_check.h"
#include "authoring/editor_view.h"
#include "platform/dos/ascii.h"
#include "tests/fuzz/reading.h"
#include "tests/fuzz/targets.h"

namespace vorn::fuzz {
namespace {

using namespace authoring;

constexpr size_t kMostSteps = 24;

std::shared_ptr<const StyleSheet> DefaultStyles(const Rig& rig) {
  return std::make_shared<StyleSheet>(*StyleSheet::Parse(rig.Shipped("styles/default.sty")));
}

// What the author does is named by a letter, and where or with what by the byte behind it.
void TakeStep(EditorView& view, char step, uint8_t value) {
  FrameEditor& editor = view.Editor();
  const Cell cell = view.CellAt(value % 16 * 10, value / 16 * view.LineHeight());
  switch (step) {
    case 'c': editor.PlaceEditCaret(cell); break;
    case 's': editor.SelectTo(editor.Buffer().InsertionPoint().value_or(0), cell); break;
    case 't': editor.SelectTag(cell.line, value % 2 == 0 ? TagExtent::Tag : TagExtent::Element); break;
    case 'i': editor.Type(static_cast<char>(value), InsertMode::Insert); break;
    case 'o': editor.Type(static_cast<char>(value), InsertMode::Overstrike); break;
    case 'm': editor.MoveCaretByLines(static_cast<int8_t>(value)); break;
    case 'w': view.Resize(value, value); break;
    default: editor.Press(static_cast<EditKey>(value % (static_cast<int>(EditKey::End) + 1)));
  }
  view.ShowCaret();
  if (const std::optional<Cell> caret = editor.Caret()) view.Left(*caret);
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
    const char step = static_cast<char>(steps.U8());
    TakeStep(view, step, steps.U8());
  }
  const std::string text = "<FILE>" + editor.Buffer().Text() + "</FILE>";
  std::ignore = CheckDocument(rig.host, text, 0, text.size());
  return editor.Buffer().FrameModified();
}

Inputs EditorSeeds(Rig& /*rig*/) {
  Inputs seeds;
  for (const std::string& document : SampleDocuments()) {
    seeds.push_back("c\x01ixoyk0k1k2k3k4k5k6k7s\x23k1t\x11w@m\x02i<\n" + document.substr(document.find("<FRAME")));
  }
  return seeds;
}

}  // namespace vorn::fuzz

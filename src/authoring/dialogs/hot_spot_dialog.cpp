/*
 * Lets the user pick a hot spot type and its text, and hands both to WriteHotSpot when Save is
 * pressed. The controls start from what HotSpotForm reads at the place that the base class worked
 * out. List Files replaces the text with a chosen file, written in the form that the checked type
 * needs.
 */
#include "authoring/dialogs/hot_spot_dialog.h"

#include <QGridLayout>
#include <QGroupBox>

#include "lib/ui/frame_selector.h"
#include "platform/dos/program_start.h"

namespace vorn::authoring {
namespace {

enum class Control { ListFiles = 1025, Text = 13085 };

constexpr size_t kLongestText = 511;
constexpr int kTypesInRow = 4;

struct TypeChoice {
  HotSpotType type;
  std::string_view text;
  std::string_view pattern;
};

constexpr TypeChoice kTypes[] = {
    {HotSpotType::Message, "Message", "*.*"},        {HotSpotType::Program, "Program", "*.exe"},
    {HotSpotType::Frame, "Frame", "*.kdx"},          {HotSpotType::PartNumber, "Part No.", "*.*"},
    {HotSpotType::Magnilens, "Magnilens", "*.g4"},   {HotSpotType::Plateshow, "Plateshow", "*.pic"},
    {HotSpotType::PlaySound, "Play Sound", "*.wav"}, {HotSpotType::Exit, "Exit", "*.*"},
};

}  // namespace

HotSpotDialog::HotSpotDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer,
                             std::optional<size_t> clickedInstruction)
    : InsertionDialog(owner, "DEFINE HOTSPOT", context, buffer, clickedInstruction),
      text_(Identify(Control::Text, new ActionText(kLongestText))) {
  auto* typeBox = new QGroupBox("HOTSPOT TYPE");
  auto* grid = new QGridLayout(typeBox);
  for (const TypeChoice& choice : kTypes) {
    // Four to a row: Magnilens, the fifth entry, finds a count of 4 and goes to row 1, column 0.
    grid->addWidget(types_.Add(choice.type, choice.text), grid->count() / kTypesInRow, grid->count() % kTypesInRow);
  }
  // The search cannot fail, because the radio buttons are made from the same table.
  types_.OnClick([this](HotSpotType type) { pattern_ = std::ranges::find(kTypes, type, &TypeChoice::type)->pattern; });
  Body()->addWidget(typeBox);
  Body()->addWidget(new Label("LINK INFORMATION/MESSAGE TEXT", text_));
  Body()->addWidget(text_, 1);
  text_->setMinimumSize(TextSize(68, 6));
  // The size hint is ignored, so the area takes the room the layout gives it, down to the minimum
  // set above.
  text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  AddButton(Control::ListFiles, "List Files", [this] { ListFiles(); });
  AddSaveAndCancel([this] { return HotSpotEditProc(); });

  const HotSpotForm form = HotSpotForm::Read(Source(), Place());
  types_.Check(form.type);
  text_->SetText(form.text);
  text_->setFocus();
}

void HotSpotDialog::ListFiles() {
  std::optional<ChosenFile> file = Context().ChooseFile(this, "Select File", pattern_);
  if (!file) return;
  const std::optional<HotSpotType> type = types_.Checked();
  // The full path opens the document for its labels, while the shorter path goes into the text.
  // With the path a.kdx and the label L1 the text becomes a.kdx!L1.
  if (type == HotSpotType::Frame) AppendChosenFrameLabel(file->fullPath, file->path);
  // These two texts are command lines, which the starter splits at blanks.
  const bool started = type == HotSpotType::Program || type == HotSpotType::Magnilens;
  text_->SetText(started ? QuoteArgument(file->path) : file->path);
}

void HotSpotDialog::AppendChosenFrameLabel(const std::string& documentPath, std::string& text) {
  // Without a chosen label the text stays the bare file name.
  if (const auto frame = SelectFrameLabel(this, Context().host, documentPath)) text += "!" + frame->label;
}

Result<TextEdits> HotSpotDialog::HotSpotEditProc() const {
  // The type may be empty here when no radio button is checked; WriteHotSpot gets it as it is.
  return WriteHotSpot(Source(), Place(), {types_.Checked(), text_->Text()});
}

}  // namespace vorn::authoring

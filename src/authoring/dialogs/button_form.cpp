/*
 * Builds the controls that describe one button and turns their state back into a ButtonRecord.
 * ShowButtonSlot fills the controls from a record and Read gathers a record from them, with
 * shownType_ carrying over a type that the radio buttons cannot show. Clear goes through
 * ShowButtonSlot, so it resets that remembered type too.
 */
#include "authoring/dialogs/button_form.h"

namespace vorn::authoring {
namespace {

using reader::ButtonRecord;
using reader::ButtonType;

enum class Control { Label = 13025, Position = 13027, Types = 13038, Link = 13081, BitmapFile = 13348 };

constexpr size_t kLongestText = 63;
constexpr int kTypesInRow = 5;

constexpr std::pair<ButtonType, std::string_view> kTypes[] = {
    {ButtonType::Frame, "Frame"},       {ButtonType::Next, "Next"},       {ButtonType::Previous, "Previous"},
    {ButtonType::Back, "Back"},         {ButtonType::Program, "Program"}, {ButtonType::Note, "Note"},
    {ButtonType::Message, "Message"},   {ButtonType::Picture, "Picture"}, {ButtonType::Print, "Print"},
    {ButtonType::Bookmark, "Bookmark"}, {ButtonType::Report, "Report"},   {ButtonType::Help, "Help"},
    {ButtonType::Index, "Index"},       {ButtonType::Search, "Search"},   {ButtonType::Exit, "Exit"},
};

}  // namespace

ButtonForm::ButtonForm()
    : typeBox_(Identify(Control::Types, new QGroupBox("BUTTON TYPE"))),
      label_(Identify(Control::Label, new TextField(ButtonRecord::kLongestLabel))),
      position_(Identify(Control::Position, new TextField)),
      bitmapFile_(Identify(Control::BitmapFile, new TextField(kLongestText))),
      link_(Identify(Control::Link, new TextField(kLongestText))) {
  // The position is for display: it takes no typing and no focus, looks like plain text, and Read
  // does not return it.
  position_->setReadOnly(true);
  position_->setFocusPolicy(Qt::NoFocus);
  position_->setFrame(false);
  position_->setStyleSheet("background: transparent");
  AddRow("Button Label:", {label_});
  AddRow("Button Position:", {position_});
  AddRow("Hide:", {hide_.Add(Hide::Yes, "Yes"), hide_.Add(Hide::No, "No")});
  AddRow("Bitmap:", {bitmap_.Add(Bitmap::Yes, "Yes"), bitmap_.Add(Bitmap::No, "No")});
  AddRow("Bitmap File:", {bitmapFile_});
  fields_->setColumnStretch(2, 1);

  auto* grid = new QGridLayout(typeBox_);
  for (const auto& [type, text] : kTypes) {
    // The grid's count before the add picks the cell: Note, the sixth entry, finds a count of 5
    // and lands in row 1, column 0.
    grid->addWidget(types_.Add(type, text), grid->count() / kTypesInRow, grid->count() % kTypesInRow);
  }
  Clear();
}

void ButtonForm::AddRow(std::string_view heading, std::initializer_list<QWidget*> controls) {
  const int row = fields_->rowCount();
  fields_->addWidget(new Label(heading), row, 0);
  int column = 0;
  // A lone control spans columns 1 and 2, while a Yes/No pair takes one column each.
  for (QWidget* control : controls) fields_->addWidget(control, row, ++column, 1, controls.size() == 1 ? 2 : 1);
}

void ButtonForm::ShowButtonSlot(int slot, const ButtonRecord& button) {
  label_->SetWholeText(button.label);
  position_->SetText(std::to_string(slot + 1));
  hide_.Check(button.shown ? Hide::No : Hide::Yes);
  bitmap_.Check(button.bitmapWanted ? Bitmap::Yes : Bitmap::No);
  bitmapFile_->SetWholeText(button.bitmapFile);
  link_->SetWholeText(button.link);
  types_.Check(button.type);
  // Read falls back on this when no radio button is checked, as with None, which is not in kTypes.
  shownType_ = button.type;
}

void ButtonForm::Clear() {
  // Slot 0 writes "1" into the position, so the position must be emptied after this call, not
  // before.
  ShowButtonSlot(0, {.shown = true, .type = ButtonType::Message});
  position_->clear();
}

ButtonRecord ButtonForm::Read() const {
  return {.shown = hide_.Checked() == Hide::No,
          .bitmapWanted = bitmap_.Checked() == Bitmap::Yes,
          .label = label_->Text(),
          .bitmapFile = bitmapFile_->Text(),
          .link = link_->Text(),
          .type = types_.Checked().value_or(shownType_)};
}

}  // namespace vorn::authoring

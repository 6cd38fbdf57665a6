/*
 * Lets the author name an element, by typing or by picking from the styles in force, and give it
 * attributes. The constructor builds the controls first and then fills them from the form read at
 * the current place in the source. On saving, TagEditProc gathers the same fields into a form
 * again and returns the text edits for it, without touching the buffer itself.
 */
#include "authoring/dialogs/tag_dialog.h"

#include <QGridLayout>
#include <QGroupBox>

namespace vorn::authoring {
namespace {

enum class Control { Styles = 13102, Name = 13103, Select = 13104, Format = 13105 };

// The rows' fields are numbered on from these.
constexpr int kFirstAttributeName = 13224;
// Three above the first name id, which leaves room for three rows: their names take 13224 to 13226
// and their values 13227 to 13229.
constexpr int kFirstAttributeValue = 13227;

void TellNoName(Prompter& boxes) { boxes.Tell("You did not select a tag name", "Error"); }

}  // namespace

TagDialog::TagDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer, std::optional<size_t> clickedTag)
    : InsertionDialog(owner, "TAG EDITOR", context, buffer, clickedTag),
      name_(Identify(Control::Name, new TextField)),
      styles_(Identify(Control::Styles, new ListBox)) {
  AddNameAndList();
  // Creates the fields that rows_ points to. Until then the pointers are null, so this must come
  // before the loop that sets their text.
  AddAttributes();
  AddSaveAndCancel([this] { return TagEditProc(); });

  const TagForm form = TagForm::Read(Source(), Place());
  name_->SetText(form.name);
  for (size_t row = 0; row < rows_.size(); ++row) {
    rows_[row].name->SetText(form.attributes[row].name);
    rows_[row].value->SetText(form.attributes[row].value);
  }
  FillStyleList();
  name_->Select();
}

void TagDialog::AddNameAndList() {
  auto* grid = new QGridLayout;
  Body()->addLayout(grid, 1);
  grid->addWidget(new Label("Tag Name:", name_), 0, 0);
  grid->addWidget(name_, 0, 1);
  grid->addWidget(new Label("Tag List:", styles_), 1, 0, Qt::AlignTop);
  grid->addWidget(styles_, 1, 1);
  grid->addWidget(NewButton(Control::Select, "Select", [this] { SelectStyle(); }), 1, 2, Qt::AlignTop);
  grid->addWidget(NewButton(Control::Format, "Format Of...", [this] { ShowFormat(); }), 0, 2);
  styles_->setMinimumSize(TextSize(40, 10));
  styles_->OnDoubleClick([this] { SelectStyle(); });
}

void TagDialog::AddAttributes() {
  auto* box = new QGroupBox("ATTRIBUTES:");
  auto* grid = new QGridLayout(box);
  grid->addWidget(new Label("Name"), 0, 0);
  grid->addWidget(new Label("Value"), 0, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 2);
  // Grid row 0 holds the headings, hence row + 1. The second attribute, with row 1, gets the ids
  // 13225 and 13228 and stands in grid row 2.
  for (int row = 0; row < std::ssize(rows_); ++row) {
    rows_[row] = {Identify(kFirstAttributeName + row, new TextField),
                  Identify(kFirstAttributeValue + row, new TextField)};
    grid->addWidget(rows_[row].name, row + 1, 0);
    grid->addWidget(rows_[row].value, row + 1, 1);
  }
  Body()->addWidget(box);
}

void TagDialog::FillStyleList() {
  std::vector<std::string> lines;
  for (const StyleRecord& style : Context().viewing.Styles()->Records()) {
    // A style bound to a context is listed with it: name P and context LIST give the line
    // "P,LIST".
    lines.push_back(style.context.empty() ? style.name : style.name + "," + style.context);
  }
  styles_->SetLines(lines);
}

void TagDialog::SelectStyle() {
  const std::optional<std::string> line = styles_->SelectedLine();
  if (!line) return TellNoName(Context().host.Boxes());
  name_->SetText(*line);
}

// Goes by the name field and not by the selection in the list, so a typed name works too. Both
// arguments are quoted, so that a space in one does not split it.
void TagDialog::ShowFormat() {
  if (name_->Text().empty()) return TellNoName(Context().host.Boxes());
  Context().host.LaunchProgram(
      Format("sheetsmith %ls %ls", QuoteArgument(Context().viewing.StyleSheetPath()), QuoteArgument(name_->Text())));
}

// Each row is passed on, blank ones included; WriteElement decides what becomes of them.
Result<TextEdits> TagDialog::TagEditProc() const {
  TagForm form{name_->Text(), {}};
  for (size_t row = 0; row < rows_.size(); ++row) {
    form.attributes[row] = {rows_[row].name->Text(), rows_[row].value->Text()};
  }
  return WriteElement(Source(), Place(), form);
}

}  // namespace vorn::authoring

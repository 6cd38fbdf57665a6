/*
 * Collects the files and options for a parser run and starts the parser, the label listing or an
 * editor on them. Settings gathers the controls into a ParserSettings anew for each use, so
 * nothing has to be kept in step with the fields. Both Parser and Labels first ask
 * SparesTheDocument, which refuses outputs that would overwrite the open document's files. Neither
 * closes the box, so the user can correct the entries and run again.
 */
#include "authoring/dialogs/parser_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include "authoring/parser/parser_run.h"
#include "platform/gui/dialog.h"
#include "platform/gui/qt_text.h"

namespace vorn::authoring {
namespace {

enum class Control {
  Document = 5224,
  ErrorFile = 5225,
  Dtd = 5226,
  SendToFile = 5227,
  OnlyProlog = 5229,
  UndefinedElements = 5230,
  Capacity = 5231,
  DuplicateEntity = 5232,
  OpenEntities = 5233,
  OpenElements = 5234,
  DefaultedReferences = 5235,
  SuppressOutput = 5236,
  CapacityFile = 5237,
  Labels = 5238,
  ChooseDocument = 5239,
  Parse = 5240,
  ChooseDtd = 5241,
  EditDocument = 5242,
  EditOutput = 5243,
};

struct Option {
  Control id;
  std::string_view text;
  // Settings adds this letter to the option letters when the box is checked.
  char letter;
  bool onAtOpening = false;
};

// In the order of their letters on the command line.
constexpr Option kOptions[] = {
    {Control::DuplicateEntity, "Duplicate Entity", 'd'},
    {Control::OpenEntities, "Open Entities", 'e'},
    {Control::OpenElements, "GIs for Open Elements", 'g', true},
    {Control::OnlyProlog, "Parse Only Prolog", 'p'},
    {Control::DefaultedReferences, "Defaulted References", 'r'},
    {Control::SuppressOutput, "Suppress Output", 's', true},
    {Control::UndefinedElements, "Undefined Elements", 'u'},
};

constexpr size_t kLongestPath = 67;
constexpr int kOptionsInRow = 3;

class ParserBox : public Dialog {
 public:
  ParserBox(QWidget* owner, const DialogContext& context) : Dialog(owner, "SGMLS PARSER BOX"), context_(context) {
    files_->setColumnMinimumWidth(1, TextSize(44, 1).width());
    files_->setColumnStretch(1, 1);
    Body()->addLayout(files_);
    AddFileRow("File To Be Parsed:", document_, NewButton(Control::ChooseDocument, "&KDX FILES", [this] {
                 Choose(*document_, "Select KDX File", "*.kdx");
               }));
    AddFileRow("DTD File:", dtd_,
               NewButton(Control::ChooseDtd, "&DTD FILES", [this] { Choose(*dtd_, "Select DTD File", "*.dtd"); }));
    AddOutputRow("Output File For Errors:", errorFile_, sendToFile_, DefaultErrorFile(context.host));
    AddOutputRow("Output File For Capacity Usage:", capacityFile_, capacity_, DefaultCapacityFile(context.host));
    AddOptions();

    AddButton(Control::EditDocument, "&EDIT KDX FILE", [this] { EditFile(context_.host, document_->Text()); });
    AddButton(Control::EditOutput, "EDIT &OUTPUT", [this] { EditFile(context_.host, errorFile_->Text()); });
    AddButton(Control::Labels, "&LABELS", [this] { Labels(); });
    AddDefaultButton(Control::Parse, "&PARSE", [this] { Parser(); });
    AddCancelButton("&CANCEL");

    // Must follow AddOutputRow: the change from unchecked fires the handler connected there, which
    // fills in the default error file name.
    sendToFile_->setChecked(true);
    document_->Select();
  }

 private:
  void AddFileRow(std::string_view heading, TextField* field, QWidget* companion) {
    const int row = files_->rowCount();
    files_->addWidget(new Label(heading, field), row, 0);
    files_->addWidget(field, row, 1);
    files_->addWidget(companion, row, 2);
  }

  void AddOutputRow(std::string_view heading, TextField* field, QCheckBox* wanted, const std::string& defaultName) {
    AddFileRow(heading, field, wanted);
    // Checking the box fills an empty field with the default name but keeps a name already typed;
    // unchecking empties the field. The name is captured by copy, because the handler runs long
    // after this call has returned.
    connect(wanted, &QCheckBox::toggled, field, [field, defaultName](bool on) {
      if (!on || field->Text().empty()) field->SetText(on ? defaultName : "");
    });
  }

  void AddOptions() {
    auto* box = new QGroupBox("OPTIONS:");
    auto* grid = new QGridLayout(box);
    for (const Option& option : kOptions) {
      auto* check = Identify(option.id, new QCheckBox(ToQt(option.text)));
      check->setChecked(option.onAtOpening);
      // Three to a row: the seventh option, Undefined Elements, finds a count of 6 and stands
      // alone in row 2.
      grid->addWidget(check, grid->count() / kOptionsInRow, grid->count() % kOptionsInRow);
      // Kept in table order, which becomes the order of the letters in Settings.
      options_.emplace_back(option.letter, check);
    }
    Body()->addWidget(box);
  }

  void Choose(TextField& field, std::string_view title, std::string_view pattern) {
    // Set before the box opens, so that the chosen path comes with its drive.
    context_.fileDialog.SetPathOptions({.includeDriveSpec = true});
    context_.ChooseFileInto(field, title, pattern);
  }

  ParserSettings Settings() const {
    ParserSettings settings{.document = document_->Text(), .dtd = dtd_->Text()};
    for (const auto& [letter, check] : options_) {
      // With the choices at opening, g and s are checked and the letters are "gs".
      if (check->isChecked()) settings.optionLetters += letter;
    }
    // An unchecked box leaves the output unset, whatever its field holds. A checked box with an
    // emptied field gives a name that is set but empty, which SparesTheDocument passes over.
    if (sendToFile_->isChecked()) settings.errorFile = errorFile_->Text();
    if (capacity_->isChecked()) settings.capacityFile = capacityFile_->Text();
    return settings;
  }

  void Parser() {
    if (!SparesTheDocument()) return;
    // After a run that reports failure, the document field is selected, ready for another name.
    if (!RunParser(context_.host, Settings())) document_->Select();
  }

  void Labels() {
    if (SparesTheDocument()) ListLabels(context_.host, Settings());
  }

  // The outputs are made anew before the parser starts, so that none may be the document that is open here.
  bool SparesTheDocument() const {
    // Without an open document there is nothing that an output could overwrite here.
    if (!context_.viewing.DocumentLoaded()) return true;
    for (const std::optional<std::string>& output : {Settings().errorFile, Settings().capacityFile}) {
      // Skips outputs that are unset, empty or not among the document's own files. The first one
      // that is stops the run with a box, so a second conflict shows up at the next try.
      if (!output || output->empty() || !context_.rewrite.IsOwnFile(*output)) continue;
      context_.host.Boxes().Tell(
          Format("%ls is the open document, its backup or its index.\nChoose another file for the output.", *output),
          "ERROR");
      return false;
    }
    return true;
  }

  const DialogContext& context_;
  QGridLayout* files_ = new QGridLayout;
  // The member initializers create the controls before the constructor's body runs, so the row
  // helpers can place them straight away.
  TextField* document_ = Identify(Control::Document, new TextField(kLongestPath));
  TextField* dtd_ = Identify(Control::Dtd, new TextField(kLongestPath));
  TextField* errorFile_ = Identify(Control::ErrorFile, new TextField(kLongestPath));
  TextField* capacityFile_ = Identify(Control::CapacityFile, new TextField(kLongestPath));
  QCheckBox* sendToFile_ = Identify(Control::SendToFile, new QCheckBox("Send To File"));
  QCheckBox* capacity_ = Identify(Control::Capacity, new QCheckBox("Capacity"));
  std::vector<std::pair<char, QCheckBox*>> options_;
};

}  // namespace

// Returns when the box closes; its result is not needed, since the buttons do their work while it
// is open.
void RunParserBox(QWidget* owner, const DialogContext& context) { ParserBox(owner, context).Run(); }

}  // namespace vorn::authoring

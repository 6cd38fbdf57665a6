/*
 * Asks for a picture file and its position, and hands the three texts to WriteIllustration when
 * Save is pressed. The file type steers just the pattern of the file dialog and is not part of
 * what is written. The base class supplies the place in the buffer and applies the resulting
 * edits.
 */
#include "authoring/dialogs/illustration_dialog.h"

#include <QGroupBox>

#include "authoring/markup/element_markup.h"

namespace vorn::authoring {
namespace {

using FileType = IllustrationDialog::FileType;

enum class Control { ListFiles = 1025, FileName = 13068, X = 13074, Y = 13075 };

constexpr size_t kLongestFileName = 79;
constexpr size_t kLongestPosition = 9;

struct TypeChoice {
  FileType type;
  std::string_view text;
  std::string_view pattern;
};

constexpr TypeChoice kTypes[] = {{FileType::Bitmap, "BMP", "*.BMP"},
                                 {FileType::Pcx, "PCX", "*.PCX"},
                                 {FileType::Group4, "Grp 4", "*.G4"},
                                 {FileType::PictureFile, "PIC", "*.PIC"}};

}  // namespace

IllustrationDialog::IllustrationDialog(QWidget* owner, const DialogContext& context, EditBuffer& buffer, int lineHeight)
    : InsertionDialog(owner, "INCLUDE ILLUSTRATION", context, buffer, std::nullopt),
      fileName_(Identify(Control::FileName, new TextField(kLongestFileName))),
      x_(Identify(Control::X, new TextField(kLongestPosition))),
      y_(Identify(Control::Y, new TextField(kLongestPosition))) {
  auto* file = new QHBoxLayout;
  Body()->addWidget(new Label("Illustration File Name", fileName_));
  Body()->addLayout(file);
  fileName_->setMinimumWidth(TextSize(48, 1).width());
  file->addWidget(fileName_);
  // The pattern is read when the button is pressed, so the latest click on a type counts.
  file->addWidget(NewButton(Control::ListFiles, "List Files",
                            [this] { Context().ChooseFileInto(*fileName_, "Select Image File", pattern_); }));

  auto* typeBox = new QGroupBox("File Type");
  auto* typeRow = new QHBoxLayout(typeBox);
  for (const TypeChoice& choice : kTypes) typeRow->addWidget(types_.Add(choice.type, choice.text));
  // Each radio button comes from kTypes, so the lookup finds an entry.
  types_.OnClick([this](FileType type) { pattern_ = std::ranges::find(kTypes, type, &TypeChoice::type)->pattern; });
  Body()->addWidget(typeBox);

  auto* position = new QHBoxLayout;
  Body()->addLayout(position);
  for (const auto& [text, field] : {std::pair("X Pos", x_), std::pair("Y Pos", y_)}) {
    // Three characters wider than the longest entry: room for 12 where 9 can be typed.
    field->setFixedWidth(TextSize(kLongestPosition + 3, 1).width());
    position->addWidget(new Label(text, field));
    position->addWidget(field);
  }
  position->addStretch();
  AddSaveAndCancel([this] { return IncludeIllustration(); });

  // This agrees with the initial pattern_, so List Files looks for the checked type before any
  // click.
  types_.Check(FileType::Group4);
  x_->SetText("0");
  // A line height of 16 proposes X 0 and Y 16.
  y_->SetText(std::to_string(lineHeight));
  fileName_->Select();
}

Result<TextEdits> IllustrationDialog::IncludeIllustration() const {
  // The positions are passed as typed; this dialog does not check that they are numbers.
  return WriteIllustration(Place(), {fileName_->Text(), x_->Text(), y_->Text()});
}

}  // namespace vorn::authoring

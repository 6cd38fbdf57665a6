/*
 * Edits the control panel's settings for one level and writes them into that level's tag. Clicks
 * on a side or on the hiding go into settings_ at once, while the numbers stay in their fields
 * until OK. PanelEditProc then reads the fields, has the attributes written against the inherited
 * values, and lays the panel out anew once the tag is rewritten. On cancel, Edit puts settings_
 * into the live panel state instead.
 */
#include "authoring/dialogs/panel_dialog.h"

#include <QCheckBox>
#include <QGridLayout>

#include "authoring/markup/panel_attributes.h"
#include "platform/gui/radio_group.h"

namespace vorn::authoring {
namespace {

using reader::PanelSettings;
using reader::PanelSide;

enum class Control {
  Hide = 13094,
  Depth = 13325,
  VerticalGap = 13326,
  HorizontalGap = 13327,
  YOffset = 13328,
  XOffset = 13329,
  Height = 13333,
  Width = 13334,
  Defaults = 13345,
};

constexpr std::pair<PanelSide, std::string_view> kSides[] = {
    {PanelSide::Top, "Top"}, {PanelSide::Bottom, "Bottom"}, {PanelSide::Left, "Left"}, {PanelSide::Right, "Right"}};

constexpr int kNumberColumns = 9;

// For reading a tag again whose faults were reported when it was loaded.
class NoBoxes : public Prompter {
  Answer Show(const Box& /*box*/) override { return Answer::Ok; }
};

class PanelDialog : public Dialog {
 public:
  PanelDialog(QWidget* owner, const DialogContext& context, TagLevel level)
      : Dialog(owner, "CONTROL PANEL EDITOR"),
        context_(context),
        level_(level),
        panel_(context.viewing.Panel()),
        settings_(LevelSettings()) {
    Body()->addLayout(grid_);
    AddPlacement();
    AddNumbers();
    AddButton(Control::Defaults, "&Get Default Values", [this] { GetDefaultValues(); });
    AddDefaultButton(ControlId::Ok, "&OK", [this] { PanelEditProc(); });
    AddCancelButton();

    // The side shown is the one kept for the level's tag, not the one in the copied settings. It
    // must be set before Show checks the radio button.
    settings_.location = level == TagLevel::File ? panel_.fileTagLocation : panel_.frameTagLocation;
    Show(settings_);
    numbers_.front().field->Select();
  }

  void Edit() {
    if (Run()) return;
    LevelSettings() = settings_;
    // A panel of the user's own takes precedence over the settings kept here.
    panel_.currentPanel = panel_.userPanel.value_or(settings_);
  }

 private:
  struct NumberField {
    // A member pointer ties a field to its setting, so Show and ReadFields can handle the numbers
    // in one loop.
    int PanelSettings::*value;
    TextField* field;
  };

  PanelSettings& LevelSettings() const { return level_ == TagLevel::File ? panel_.filePanel : panel_.framePanel; }

  void AddPlacement() {
    auto* row = new QHBoxLayout;
    grid_->addWidget(new Label("Control Panel Location:"), 0, 0);
    grid_->addLayout(row, 0, 1, 1, 4);
    for (const auto& [side, text] : kSides) row->addWidget(sides_.Add(side, text));
    grid_->addWidget(hide_, 1, 1, 1, 4);
    // Each side has its own depth. Setting and field change together, so ReadFields finds them
    // equal and keeps the depth unless the user types another.
    sides_.OnClick([this](PanelSide side) {
      settings_.location = side;
      settings_.depth = panel_.DepthAt(side);
      depth_->SetText(std::to_string(settings_.depth));
    });
    connect(hide_, &QCheckBox::toggled, this, [this](bool hidden) { settings_.hidden = hidden; });
  }

  void AddNumbers() {
    StartRow("Offsets:");
    AddNumber(1, "X:", Control::XOffset, &PanelSettings::xOffset);
    AddNumber(3, "Y:", Control::YOffset, &PanelSettings::yOffset);
    StartRow("Gaps:");
    AddNumber(1, "Horizontal:", Control::HorizontalGap, &PanelSettings::horizontalGap);
    AddNumber(3, "Vertical:", Control::VerticalGap, &PanelSettings::verticalGap);
    StartRow("Size:");
    AddNumber(1, "Height:", Control::Height, &PanelSettings::height);
    AddNumber(3, "Width:", Control::Width, &PanelSettings::width);
    StartRow("Depth (# of columns)");
    depth_ = AddNumber(1, "", Control::Depth, &PanelSettings::depth);
  }

  // Opens a new row, which the following AddNumber calls fill through rowCount() - 1. It must
  // therefore come before them.
  void StartRow(std::string_view heading) { grid_->addWidget(new Label(heading), grid_->rowCount(), 0); }

  TextField* AddNumber(int column, std::string_view label, Control id, int PanelSettings::*value) {
    auto* field = Identify(id, new TextField);
    field->setFixedWidth(TextSize(kNumberColumns, 1).width());
    grid_->addWidget(new Label(label, field), grid_->rowCount() - 1, column, Qt::AlignRight);
    grid_->addWidget(field, grid_->rowCount() - 1, column + 1);
    numbers_.push_back({value, field});
    return field;
  }

  void Show(const PanelSettings& settings) {
    sides_.Check(settings.location);
    hide_->setChecked(settings.hidden);
    for (const auto& [value, field] : numbers_) field->SetText(std::to_string(settings.*value));
  }

  void GetDefaultValues() {
    // The side is stored by hand, and a changed check box stores the hiding through its signal.
    // The default numbers reach just the fields, and count when OK reads them.
    settings_.location = reader::kDefaultPanel.location;
    Show(reader::kDefaultPanel);
  }

  Result<PanelSettings> ReadFields() const {
    PanelSettings wanted = settings_;
    for (const auto& [value, field] : numbers_) {
      // A tag may hold a negative number, which cannot be entered but must not be lost either.
      if (field->Text() == std::to_string(settings_.*value)) continue;
      const Result<int> number = ReadPanelNumber(field->Text());
      if (!number) return number.Failure();
      wanted.*value = *number;
    }
    // A depth of 0 means no change: if it was 3, it stays 3.
    if (wanted.depth == 0) wanted.depth = settings_.depth;
    return wanted;
  }

  // From the tags, because a cancelled edit of the document's panel may be in force.
  PanelSettings Inherited() const {
    // The document's panel builds on the built-in defaults, a frame's panel on the document's tag
    // read over those defaults.
    if (level_ == TagLevel::File) return reader::kDefaultPanel;
    NoBoxes boxes;
    return reader::ReadPanelAttributes(context_.TagOf(TagLevel::File), reader::kDefaultPanel, boxes);
  }

  void PanelEditProc() {
    const Result<PanelSettings> wanted = ReadFields();
    // A field that cannot be read passes its failure on as the attributes' failure. RewriteTag
    // then shows the message, and the dialog stays open with the entries intact.
    const Result<std::string> attributes =
        wanted ? WritePanelAttributes(context_.TagOf(level_), *wanted, Inherited()) : wanted.Failure();
    if (!context_.RewriteTag(level_, attributes)) return;
    context_.layoutPanel();
    accept();
  }

  const DialogContext& context_;
  TagLevel level_;
  reader::PanelState& panel_;
  PanelSettings settings_;  // Follows the clicks; the fields are read only for OK.
  QGridLayout* grid_ = new QGridLayout;
  RadioGroup<PanelSide> sides_;
  QCheckBox* hide_ = Identify(Control::Hide, new QCheckBox("Hide Control Panel"));
  std::vector<NumberField> numbers_;
  TextField* depth_ = nullptr;
};

}  // namespace

void EditPanel(QWidget* owner, const DialogContext& context, TagLevel level) {
  PanelDialog(owner, context, level).Edit();
}

}  // namespace vorn::authoring

/*
 * Builds the menu bar from constant tables and keeps it in step with the reader's state. The
 * constructor leaves out what needs authoring tools when there are none, and remembers the menus
 * and commands that it did add. Update then enables, checks, hides and renames them from the state
 * and the conditions it is given, so it has to run again whenever either changes.
 */
#include "reader/window/main_menu.h"

namespace vorn::reader {
namespace {

using Item = MenuItem<Command>;
// A separator is a default-constructed item and passes through the same filter as real ones, so
// its default command must not need authoring tools, or the lines would vanish without them.
constexpr Item kSeparator;

// An ampersand marks the letter that picks the item. The text after a tab names a key that is
// bound separately in the key tables, so a changed key has to be changed in both places.
constexpr Item kDocumentMenu[] = {
    {Command::New, "&New..."},
    {Command::Open, "&Open..."},
    {Command::Save, "&Save"},
    {Command::SaveAs, "Save &As..."},
    kSeparator,
    {Command::DocumentHelp, "&Help"},
    kSeparator,
    {Command::Exit, "E&xit\tCtrl-X"},
};

// Revisable Mode and Composed Mode are both listed, but Update shows only the one that leads out
// of the present mode.
constexpr Item kAuthoringMenu[] = {
    {Command::Reload, "Re&load Document"},
    {Command::StyleSheetEditor, "&Stylesheet"},
    {Command::FileProperties, "&File Properties"},
    {Command::FrameProperties, "Fr&ame Properties"},
    kSeparator,
    {Command::Graphics, "&Graphics"},
    {Command::SystemEditor, "System &Editor"},
    {Command::RevisableMode, "Revisable &Mode"},
    {Command::ComposedMode, "Composed &Mode"},
    {Command::Parser, "Sgmls &Parser"},
    kSeparator,
    {Command::SelectFrame, "Select frame"},
    {Command::CopyFrame, "&Copy Frame"},
    {Command::CutFrame, "C&ut Frame"},
    {Command::PasteFrame, "&Paste Frame"},
    kSeparator,
    {Command::Ruler, "&Ruler ON"},
    {Command::ShowTags, "Show &Tags"},
    kSeparator,
    {Command::AuthoringHelp, "Authoring &Help"},
};

// The two place marker items start without a key or a marked letter; UpdateTexts adds these while
// a marker is set.
constexpr Item kToolsMenu[] = {
    {Command::Bookmark, "&Bookmark\tCtrl-M"},
    {Command::WriteNote, "Write a &Note\tCtrl-N"},
    {Command::Search, "&Search\tCtrl-S"},
    {Command::ReportErrors, "&Report errors\tCtrl-R"},
    {Command::PrintFrame, "&Print frame\tCtrl-P"},
    kSeparator,
    {Command::SetPlaceMarker, "&Set Place Marker\tF2"},
    {Command::GoToPlaceMarker, "Goto Place Marker"},
    {Command::RemovePlaceMarker, "Remove Place Marker"},
    kSeparator,
    {Command::CopyToDiskette, "Copy files &TO diskette"},
    {Command::CopyFromDiskette, "Copy files &FROM diskette"},
    {Command::ReassignDrives, "Reassign Disk &Drives"},
    {Command::ChangePassword, "Change Pass&word"},
    kSeparator,
    {Command::ToolsHelp, "&Help"},
};

// The captions for expert level and button labels are starting values that UpdateTexts replaces.
constexpr Item kOptionsMenu[] = {
    {Command::Larger, "&Larger"},
    {Command::Smaller, "&Smaller"},
    {Command::NormalSize, "&Normal"},
    kSeparator,
    {Command::NoviceExpert, "&Expert"},
    {Command::LabelsOrBitmaps, "Display Button L&abel"},
    {Command::ShowPageImages, "Show &Page Images"},
    kSeparator,
    {Command::OptionsHelp, "&Help"},
};

constexpr Item kMovementMenu[] = {
    {Command::LineUp, "Scroll &Up\tUp"},
    {Command::LineDown, "Scroll &Down\tDown"},
    {Command::PageUp, "&Scroll Page Up\tPgUp"},
    {Command::PageDown, "Scroll &Page Down\tPgDn"},
    kSeparator,
    {Command::HistoryList, "&Back\tCtrl-B"},
    kSeparator,
    {Command::MovementHelp, "&Help"},
};

constexpr Item kEditMenu[] = {
    {Command::EditCopy, "&Copy"},
    {Command::EditCut, "C&ut"},
    {Command::EditPaste, "&Paste"},
    {Command::CutToFile, "Cut to &File..."},
    {Command::PasteFromFile, "P&aste From File"},
    kSeparator,
    {Command::InsertTag, "Insert &Tag..."},
    {Command::DefineHotSpot, "&Define Hotspot..."},
    {Command::IncludeIllustration, "&Include Illustration..."},
    {Command::InsertFrameBreak, "Insert Frame &Break"},
    kSeparator,
    {Command::EditHelp, "&Help Edit"},
};

constexpr Item kPanelMenu[] = {
    {Command::PanelTop, "&Top"},
    {Command::PanelLeft, "&Left"},
    {Command::PanelRight, "&Right"},
    {Command::PanelBottom, "&Bottom"},
    kSeparator,
    {Command::HidePanel, "Hide &Control Panel"},
};

constexpr Item kHelpMenu[] = {
    {Command::ReaderGuide, "How to use this &program\tF1"},
    {Command::AuthoringGuide, "Authoring &Help"},
    kSeparator,
    {Command::About, "A&bout VORN..."},
};

// The needs apply twice: when the bar is built they can leave the menu out, and later they enable
// or disable it as a whole. The span points into a constant table, which outlives it.
struct Menu {
  std::string_view title;
  std::span<const Item> items;
  Needs needs = Needs::Nothing;
};

// The order here is the order on the bar. Edit has two needs: without authoring tools it is never
// built, and with them it still waits for revisable mode.
constexpr Menu kMenus[] = {
    {"&Document", kDocumentMenu},
    {"&Authoring", kAuthoringMenu, Needs::Authoring},
    {"&Tools", kToolsMenu, Needs::Composed},
    {"&Options", kOptionsMenu, Needs::Composed},
    {"&Movement", kMovementMenu},
    {"&Edit", kEditMenu, Needs::Authoring | Needs::Revisable},
    {"&Panel", kPanelMenu, Needs::Composed},
    {"&Help", kHelpMenu},
};

}  // namespace

MainMenu::MainMenu(QMenuBar* bar, bool authoring, std::function<void(Command)> run) : menus_(bar, std::move(run)) {
  // The needs take the place of the conditions in this call, so it asks whether Authoring is among
  // them. Without authoring tools, that drops the Authoring and Edit menus whole, and single items
  // from the other menus by the needs of their commands.
  const auto offered = [authoring](Needs needs) { return authoring || !Meets(needs, Needs::Authoring); };
  for (const Menu& menu : kMenus) {
    if (!offered(menu.needs)) continue;
    std::vector<Item> items;
    for (const Item& item : menu.items) {
      if (!offered(NeedsOf(item.command))) continue;
      items.push_back(item);
      commands_.push_back(item.command);
    }
    // The menu is kept with its needs so that Update can switch it without going back to the
    // table, whose positions no longer match once a menu is left out.
    wholeMenus_.emplace_back(menus_.AddMenu(menu.title, items), menu.needs);
  }
}

void MainMenu::Update(const ReaderState& state, Needs conditions) {
  for (const auto& [menu, needs] : wholeMenus_) menu->setEnabled(Meets(conditions, needs));
  // Items are switched one by one as well, because a command can need more than the menu that
  // holds it.
  for (const Command command : commands_) menus_.SetEnabled(command, Meets(conditions, NeedsOf(command)));

  const bool revisable = Meets(conditions, Needs::Revisable);
  // Find can come back empty, since the item may have been left out when the bar was built.
  if (QAction* enter = menus_.Find(Command::RevisableMode)) enter->setVisible(!revisable);
  if (QAction* leave = menus_.Find(Command::ComposedMode)) leave->setVisible(revisable);

  for (const Command side : {Command::PanelTop, Command::PanelLeft, Command::PanelRight, Command::PanelBottom}) {
    // The cast relies on each of the four panel commands having the same number as its PanelSide.
    // Renumbering either enumeration would put the check mark on the wrong side, or on none.
    menus_.SetChecked(side, static_cast<PanelSide>(side) == state.viewing.Panel().currentPanel.location);
  }
  menus_.SetChecked(Command::ShowTags, state.options.showTags);
  // The condition is stated the other way round, as the absence of page images, hence the
  // negation.
  menus_.SetChecked(Command::ShowPageImages, !Meets(conditions, Needs::NoPageImages));
  UpdateTexts(state, conditions);
}

// A toggle's caption names what choosing it will do, not what holds now: an expert level other
// than 0 shows "Novice", and a hidden panel shows "Display".
void MainMenu::UpdateTexts(const ReaderState& state, Needs conditions) {
  const bool marked = Meets(conditions, Needs::PlaceMarker);
  const bool hidden = state.viewing.Panel().currentPanel.hidden;
  // Without a marker both the key and the marked letter go, leaving a plain caption.
  menus_.SetText(Command::GoToPlaceMarker, marked ? "&Goto Place Marker\tCtrl-F2" : "Goto Place Marker");
  menus_.SetText(Command::RemovePlaceMarker, marked ? "&Remove Place Marker\tAlt-F2" : "Remove Place Marker");
  menus_.SetText(Command::Ruler, state.options.rulerShown ? "&Ruler OFF" : "&Ruler ON");
  menus_.SetText(Command::NoviceExpert, state.options.expertLevel != 0 ? "&Novice" : "&Expert");
  menus_.SetText(Command::LabelsOrBitmaps,
                 state.buttonLabelsShown ? "Display Button Bit&map" : "Display Button L&abel");
  menus_.SetText(Command::HidePanel, hidden ? "Display &Control Panel" : "Hide &Control Panel");
}

}  // namespace vorn::reader

#include "reader/window/outside_programs.h"

#include "lib/paths.h"

namespace vorn::reader {
namespace {

constexpr std::pair<Command, std::string_view> kHelpTopics[] = {
    {Command::ReaderGuide, "help/reader.kdx"},
    {Command::AuthoringGuide, "help/author.kdx"},
    {Command::DocumentHelp, "help/author.kdx!Document Menu TOC"},
    {Command::AuthoringHelp, "help/author.kdx!Authoring Menu TOC"},
    {Command::ToolsHelp, "help/author.kdx!Tools Menu TOC"},
    {Command::OptionsHelp, "help/author.kdx!Options Menu TOC"},
    {Command::MovementHelp, "help/author.kdx!Movement Menu TOC"},
    {Command::EditHelp, "help/author.kdx!Edit Menu TOC"},
};

}  // namespace

std::optional<Result<std::string>> OutsideProgramFor(Command command, const ReaderState& state, bool authoringBuild) {
  for (const auto& [helpCommand, topic] : kHelpTopics) {
    if (command != helpCommand) continue;
    return Format("%ls -userid%d !%ls/%ls", authoringBuild ? "folio" : "foliolite", state.identity.userLevel,
                  state.host.ApplDir(), topic);
  }
  const Viewing& viewing = state.viewing;
  switch (command) {
    case Command::ChangePassword: return Format("loginedit %ls", QuoteArgument(state.identity.loginName));
    case Command::Graphics: return std::string("platemaker");
    case Command::PartList: return std::string("partlister.exe");
    case Command::StyleSheetEditor:
      return viewing.DocumentLoaded() ? Format("sheetsmith %ls", QuoteArgument(viewing.StyleSheetPath()))
                                      : "sheetsmith.exe";
    case Command::SystemEditor: {
      const Result<std::string> editor = SystemEditor();
      if (!editor) return editor.Failure();
      return Format("%ls %ls", *editor, QuoteArgument(BackslashPath(viewing.DocumentPath())));
    }
    default: return std::nullopt;
  }
}

}  // namespace vorn::reader

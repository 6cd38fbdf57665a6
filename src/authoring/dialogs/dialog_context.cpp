/*
 * Carries out the steps shared by the dialogs: choosing a file, putting its path into a field, and
 * finding or rewriting the tag of a level. The field helpers build on ChooseFile, and a cancelled
 * choice leaves the field as it was.
 */
#include "authoring/dialogs/dialog_context.h"

#include <tuple>

#include "authoring/rewrite/notes.h"
#include "platform/dos/program_start.h"

namespace vorn::authoring {

std::optional<ChosenFile> DialogContext::ChooseFile(QWidget* owner, std::string_view title,
                                                    std::string_view pattern) const {
  // Noted before the box opens and entered again afterwards, even when nothing was chosen.
  const std::string directory = host.Files().CurrentDirectory();
  std::optional<ChosenFile> chosen = fileDialog.OpenFileBox(
      owner, {.title = std::string(title), .filter = std::string(pattern), .documentPath = viewing.DocumentPath()});
  std::ignore = host.Files().EnterDirectory(directory);
  return chosen;
}

void DialogContext::ChooseFileInto(TextField& field, std::string_view title, std::string_view pattern) const {
  if (const std::optional<ChosenFile> chosen = ChooseFile(field.window(), title, pattern))
    field.SetWholeText(chosen->path);
}

void DialogContext::ChooseProgramInto(TextField& field, std::string_view title, std::string_view pattern) const {
  if (const std::optional<ChosenFile> chosen = ChooseFile(field.window(), title, pattern))
    field.SetWholeText(QuoteArgument(chosen->path));
}

const TagRecord& DialogContext::TagOf(TagLevel level) const {
  return level == TagLevel::File ? viewing.CurrentDocument()->fileTag : viewing.CurrentFrame().tag;
}

bool DialogContext::RewriteTag(TagLevel level, const Result<std::string>& attributes) const {
  // A writer's failure ends here with its message, so the document is not touched and the caller
  // can stay open.
  if (!attributes) {
    ShowWarning(host.Boxes(), attributes.Failure().message);
    return false;
  }
  return rewrite.RewriteTagAttributes(level, *attributes);
}

}  // namespace vorn::authoring

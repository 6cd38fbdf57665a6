// What the parser box starts: the SGML parser, the list of labels and the editor.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host.h"

namespace vorn::authoring {

// The names are as the author typed them.
struct ParserSettings {
  std::string document;
  std::string dtd;
  std::string optionLetters;
  // None while the check box is off. An empty name stands for the default one.
  std::optional<std::string> errorFile;
  std::optional<std::string> capacityFile;
};

std::string DefaultErrorFile(const Host& host);
std::string DefaultCapacityFile(const Host& host);

// None of these waits for the program. RunParser is false, after a box, when no document is named.
bool RunParser(Host& host, const ParserSettings& settings);
void ListLabels(Host& host, const ParserSettings& settings);
void EditFile(Host& host, std::string_view name);

}  // namespace vorn::authoring

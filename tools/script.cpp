/*
 * Reads scripts as lists of words and runs the tools built on them. The text is converted from
 * UTF-8 to Windows-1252 before it is split into lines. Errors are thrown where they are found, and
 * RunTool turns them into a message and an exit code.
 */
#include "tools/script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "lib/text.h"
#include "platform/dos/code_page.h"

namespace vorn::tools {

Statement::Statement(std::string_view line, std::string place) : place_(std::move(place)) {
  // A '#' starts a comment only where a word would begin: a#b is one word.
  for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
    if (line.starts_with('"')) {
      line.remove_prefix(1);
      if (line.find('"') == std::string_view::npos) Fail("a closing quote is missing");
      words_.push_back(ReplaceAll(TakeUntil(line, '"'), "\\t", "\t"));
    } else {
      words_.emplace_back(TakeUntil(line, ' '));
    }
  }
}

std::string Statement::Word() {
  if (AtEnd()) Fail("the statement ends too early");
  return words_[next_++];
}

// Without a match the position stays, so callers can try one word after another.
bool Statement::Take(std::string_view word) {
  if (AtEnd() || words_[next_] != word) return false;
  ++next_;
  return true;
}

double Statement::Number() {
  const std::string word = Word();
  const char* const end = word.data() + word.size();
  double value = 0;
  // The number must fill the whole word, so "12px" fails. An empty word needs its own test, as its
  // start is also its end.
  if (word.empty() || std::from_chars(word.data(), end, value).ptr != end) Fail("not a number: " + word);
  return value;
}

// Rounds halves away from zero: 2.5 gives 3.
int Statement::Integer() { return static_cast<int>(std::lround(Number())); }

void Statement::ExpectEnd() const {
  if (!AtEnd()) Fail("unexpected word: " + words_[next_]);
}

void Statement::Fail(const std::string& message) const { throw std::runtime_error(place_ + ": " + ToUtf8(message)); }

std::vector<Statement> ReadScript(const HostPath& path) {
  const Result<std::string> file = ReadHostFile(path);
  if (!file) throw std::runtime_error(path.string() + ": " + file.Failure().message);
  const std::optional<std::string> text = FromUtf8(*file);
  if (!text) throw std::runtime_error(path.string() + ": holds a character that Windows-1252 lacks");

  std::vector<Statement> script;
  std::string_view rest = *text;
  // Counts blank and comment lines too, so that errors show the file's own line numbers.
  for (int line = 1; !rest.empty(); ++line) {
    Statement statement(TakeUntil(rest, '\n'), path.string() + ':' + std::to_string(line));
    if (!statement.AtEnd()) script.push_back(std::move(statement));
  }
  return script;
}

int RunTool(int argc, char** argv, const Maker& make) try {
  if (argc != 3) throw std::runtime_error(std::string("usage: ") + argv[0] + " <source> <target>");
  // Made absolute so that a bare file name also has a parent folder to create.
  const HostPath target = std::filesystem::absolute(argv[2]);
  // Everything is built before the target is touched, so a faulty source leaves the old file in
  // place.
  const std::string bytes = make(argv[1], target);
  std::filesystem::create_directories(target.parent_path());
  const Status written = ReplaceHostFile(target, bytes);
  if (!written) throw std::runtime_error(target.string() + ": " + written.Failure().message);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

}  // namespace vorn::tools

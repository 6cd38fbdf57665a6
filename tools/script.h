// The readable sources of shipped files: one statement a line, made of words and "quoted texts". '#' starts a comment.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/dos/host_file.h"

namespace vorn::tools {

// Its words are taken one after the other. Whatever is wrong throws an error that names the file and the line.
class Statement {
 public:
  Statement(std::string_view line, std::string place);

  bool AtEnd() const { return next_ == words_.size(); }
  // In Windows-1252. In a quoted text, \t is a tab.
  std::string Word();
  // Takes the next word if it is this one.
  bool Take(std::string_view word);
  double Number();
  int Integer();
  template <typename T>
  T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, value] : choices) {
      if (Take(word)) return value;
    }
    Fail("unknown word: " + Word());
  }

  void ExpectEnd() const;
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
  std::string place_;
};

// The file is in UTF-8.
std::vector<Statement> ReadScript(const HostPath& path);

// The whole of `tool <source> <target>`: writes the bytes that `make` returns, and gives the exit code.
using Maker = std::function<std::string(const HostPath& source, const HostPath& target)>;
int RunTool(int argc, char** argv, const Maker& make);

}  // namespace vorn::tools

// The text screen and the keyboard of the command-line programs.
#pragma once

#include <string_view>

namespace vorn {

// What only a person needs happens only on a terminal, so that the programs also work in scripts.
class Console {
 public:
  Console();

  void Print(std::string_view text) const;
  void PrintError(std::string_view text) const;
  // Shows at once what has been printed.
  void Flush() const;

  void ClearScreen() const;
  // Both count from 1.
  void PlaceCursor(int row, int column) const;
  // Takes any one key, without echo.
  void WaitForKey() const;

 private:
  bool onTerminal_;
};

}  // namespace vorn

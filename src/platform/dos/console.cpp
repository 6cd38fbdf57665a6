#include "platform/dos/console.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <tuple>

namespace vorn {

Console::Console() : onTerminal_(isatty(STDOUT_FILENO) != 0) {}

void Console::Print(std::string_view text) const { std::fwrite(text.data(), 1, text.size(), stdout); }

void Console::PrintError(std::string_view text) const {
  std::fflush(stdout);  // Keeps the order where both streams go to one place.
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void Console::Flush() const {
  if (onTerminal_) std::fflush(stdout);
}

void Console::ClearScreen() const {
  if (onTerminal_) Print("\x1B[2J");
}

void Console::PlaceCursor(int row, int column) const {
  if (onTerminal_) std::printf("\x1B[%d;%dH", row, column);
}

void Console::WaitForKey() const {
  termios before{};
  if (isatty(STDERR_FILENO) == 0 || tcgetattr(STDIN_FILENO, &before) != 0) return;
  termios oneKey = before;
  // Ctrl+C is a key like any other here, or it would leave the terminal without its echo.
  oneKey.c_lflag &= ~(ICANON | ECHO | ISIG);
  oneKey.c_cc[VMIN] = 1;
  oneKey.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &oneKey);
  char key = 0;
  std::ignore = read(STDIN_FILENO, &key, 1);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);  // Drops the rest of a key that sends several bytes.
}

}  // namespace vorn

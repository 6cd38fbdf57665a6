// parsfram <document> <list>: what the parser box starts for LABELS. Both are host paths.
#include <csignal>
#include <iostream>

#include "authoring/parser/label_list.h"
#include "platform/dos/host_file.h"
#include "platform/dos/interrupted_files.h"

int main(int argc, char** argv) {
  using namespace vorn;
  if (argc != 3) {
    std::cerr << "usage: parsfram <document> <list>\n";
    return 2;
  }
  // A limit on file sizes is a failed write, which the list's old bytes survive.
  std::signal(SIGXFSZ, SIG_IGN);
  RemoveTemporaryFilesWhenInterrupted();
  // Nobody watches this program, so the list itself says what went wrong.
  const Result<std::string> text = ReadHostFile(argv[1]);
  // The list goes where the parser's error file goes, a file of the suite's own.
  const Status written = ReplaceHostFile(
      argv[2],
      text ? authoring::ListFrameLabels(*text) : "The document cannot be read: " + text.Failure().message + "\r\n",
      std::nullopt, Links::Refuse);
  if (!written) std::cerr << argv[2] << ": " << written.Failure().message << '\n';
  return text && written ? 0 : 1;
}

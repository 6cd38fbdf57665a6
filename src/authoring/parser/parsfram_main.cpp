// parsfram <document> <list>: what the parser box starts for LABELS. Both are host paths.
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
  RemoveTemporaryFilesWhenInterrupted();
  // Nobody watches this program, so the list itself says what went wrong.
  const Result<std::string> text = ReadHostFile(argv[1]);
  const Status written =
      ReplaceHostFile(argv[2], text ? authoring::ListFrameLabels(*text)
                                    : "The document cannot be read: " + text.Failure().message + "\r\n");
  if (!written) std::cerr << argv[2] << ": " << written.Failure().message << '\n';
  return text && written ? 0 : 1;
}

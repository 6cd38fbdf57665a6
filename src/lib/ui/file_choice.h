// One run of the file dialog without its window: listing, moving about, and the form in which a name is written back.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/host.h"

namespace vorn {

enum class FileMode {
  OpenExisting,
  Open,  // The file need not exist.
  Save,  // An existing file needs a confirmation.
};

struct FileRequest {
  std::string title;
  FileMode mode = FileMode::OpenExisting;
  std::string filter;  // Patterns separated by ';'.
  std::string proposedPath;
  bool startEmpty = false;   // The name field does not start with the filter.
  std::string documentPath;  // What a relative path starts from.
};

// How a chosen name is written. At most one of the two is on.
struct PathOptions {
  bool includeDriveSpec = false;
  bool relativePathOption = false;
};

// Both have '/' separators, a lower-case drive letter and the case of the name that was chosen.
struct ChosenFile {
  std::string path;      // As the options ask; for storing in a document.
  std::string fullPath;  // For opening the file, wherever the current directory is by then.
};

class FileChoice {
 public:
  static constexpr size_t kLongestPath = 66;

  FileChoice(Host& host, const FileRequest& request, PathOptions& options);

  // What the name field shows when the dialog opens.
  std::string FirstName() const;

  struct FileLists {
    std::vector<std::string> files;
    std::vector<std::string> places;  // "[..]", "[name]" and "[-c-]".
  };
  FileLists FillFileLists() const;
  // What a click on one of the places puts into the name field.
  static std::string NameOfPlace(std::string_view place);

  struct Step {
    std::optional<ChosenFile> chosen;
    std::string name;      // What the name field shows while the dialog stays.
    bool refused = false;  // A box has said why.
  };
  // Takes what was typed. Without a file the dialog stays, perhaps in another directory.
  Step Accept(std::string_view typed);
  void Cancel();

 private:
  std::string FilterName() const { return request_.startEmpty ? "" : filter_; }
  Step AcceptName(const std::string& name);
  Step Refuse(std::string_view name, std::string_view reason, std::string_view caption) const;
  std::string DefaultExtension(std::string_view name) const;
  bool IsListed(const std::string& name) const;
  std::string WrittenPath(const std::string& fullPath);

  Host& host_;
  FileRequest request_;
  PathOptions& options_;
  std::string filter_;
  // A host program has no extension, so a list of programs shows every file that may be run, and takes a name that
  // needs no extension to name a file as it is.
  bool programs_;
  std::string startDirectory_;
};

}  // namespace vorn

// A style sheet: the table that maps element names to formatting, and its file in all three forms.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/host.h"
#include "lib/markup/style_record.h"

namespace vorn {

// Orders by name, then by context.
int CompareStyleKeys(const StyleRecord& a, const StyleRecord& b);

class StyleSheet {
 public:
  static constexpr size_t kMostRecords = 256;
  // What a file of the current form and of the oldest form begins with.
  static constexpr std::string_view kSignature = "STY2";
  static constexpr char kLegacyMark = 10;

  // None when the bytes are no style sheet. A short last record and records beyond the limit are passed over.
  static std::optional<StyleSheet> Parse(std::string_view file);
  // What stands before the records in the current form.
  static std::string FileHeader(size_t count);
  // The current form, with the named records in their order.
  std::string FileBytes() const;

  // A file that cannot be read leaves the table as it was; one that is no style sheet is reported and empties it.
  bool LoadStyleSheet(Host& host, std::string_view path);
  Status WriteStyleSheet(const FileSystem& files, std::string_view path);

  std::span<const StyleRecord> Records() const { return records_; }
  const StyleRecord* FindStyle(std::string_view name, std::string_view context) const;
  const StyleRecord* SelectStyle(std::string_view element, const StyleRecord& context) const;

  void ClearStyleSheet() { records_.clear(); }
  // Also marks the records that share a name.
  void SortStyleSheet();
  Status AddStyleRecord(StyleRecord record);
  Status ReplaceStyleRecord(StyleRecord record);
  Status DeleteStyleRecord(const StyleRecord& record);

 private:
  std::vector<StyleRecord> records_;
};

}  // namespace vorn

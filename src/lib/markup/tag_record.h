// A parsed start tag or processing instruction.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {

constexpr size_t kLongestName = 32;
constexpr size_t kLongestValue = 240;
constexpr size_t kMostAttributes = 15;

struct AttributeSlot {
  std::string name;   // Upper case.
  std::string value;  // Case kept.
  bool operator==(const AttributeSlot&) const = default;
};

struct TagRecord {
  std::string name;                  // Upper case.
  std::vector<AttributeSlot> slots;  // In the order written.

  // The name matches in any case. Of a repeated attribute the last counts.
  std::optional<std::string_view> GetAttributeValue(std::string_view attribute) const;
  bool operator==(const TagRecord&) const = default;
};

// The TITLE of a FRAME or FILE tag, else its LABEL.
std::optional<std::string_view> GetFrameTitle(const TagRecord& tag);

}  // namespace vorn

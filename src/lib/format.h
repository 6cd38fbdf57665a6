// A typed formatter for the printf-like texts of the programs and of the message file.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vorn {

class FormatArgument {
 public:
  FormatArgument(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
  FormatArgument(std::string_view text) : value_(text) {}
  FormatArgument(const std::string& text) : value_(std::string_view(text)) {}
  FormatArgument(const char* text) : value_(std::string_view(text)) {}

  const std::variant<int64_t, std::string_view>& Value() const { return value_; }

 private:
  std::variant<int64_t, std::string_view> value_;
};

// Knows %s, %c, %d, %i, %u, %x, %X and %%, with the flags '-', '0' and '#', a width, a precision and 'l'. An argument
// of the wrong type is shown as what it is, and a conversion without an argument as it stands.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
  return FormatList(format, list);
}

}  // namespace vorn

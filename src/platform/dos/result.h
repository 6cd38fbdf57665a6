// The outcome of an operation that can fail: its value, or the reason in words.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace vorn {

struct Error {
  std::string message;  // Fit to be shown to the user.
  std::errc code{};     // Set when the host gave the reason.

  static Error FromCode(std::errc code) { return {std::make_error_code(code).message(), code}; }
  static Error FromErrno() { return FromCode(static_cast<std::errc>(errno)); }
  bool IsNotFound() const { return code == std::errc::no_such_file_or_directory; }
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Error error) : state_(std::move(error)) {}

  explicit operator bool() const { return state_.index() == 0; }
  T& operator*() & { return std::get<0>(state_); }
  T&& operator*() && { return std::get<0>(std::move(state_)); }
  const T& operator*() const& { return std::get<0>(state_); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  T ValueOr(T fallback) && { return *this ? std::move(**this) : std::move(fallback); }
  const Error& Failure() const { return std::get<1>(state_); }

 private:
  std::variant<T, Error> state_;
};

// A result without a value; `return {};` is success.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return !error_; }
  const Error& Failure() const { return error_.value(); }

 private:
  std::optional<Error> error_;
};

}  // namespace vorn

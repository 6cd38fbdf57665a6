// A logged-in reader with an open document, and stored records spelled out field by field.
#pragma once

#include <gmock/gmock.h>

#include "reader/document/navigator.h"
#include "reader/user/identity.h"
#include "tests/support/test_host.h"

namespace vorn::reader {

constexpr std::string_view kPumpPath = "c:/my docs/pump.kdx";
constexpr std::string_view kPumpText =
    "<FILE TITLE='Pump manual'><FRAME LABEL='Intro' TITLE='Welcome'></FRAME><FRAME LABEL='Seals'></FRAME>"
    "<FRAME></FRAME><FRAME TITLE='Oil'></FRAME></FILE>";
constexpr std::string_view kBookmarkFile = "C:/VORN/bookmark/ann.bmk";
constexpr std::string_view kPrivateNoteFile = "C:/VORN/etc/ann.udn";
constexpr std::string_view kPublicNoteFile = "C:/VORN/etc/Public.udn";

// A record of zeros with the given bytes at their offsets, as a layout table places them.
inline std::string Patched(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> fields) {
  std::string record(size, '\0');
  for (const auto& [offset, bytes] : fields) record.replace(offset, bytes.size(), bytes);
  return record;
}

inline std::string Field(std::string_view text, size_t width) {
  return std::string(text).append(width - text.size(), '\0');
}
inline std::string Word(int value) { return {static_cast<char>(value % 256), static_cast<char>(value / 256)}; }
inline std::string Count(int value) { return Word(value) + Word(0); }

inline std::string BookmarkBytes(std::string_view user, std::string_view description, std::string_view title,
                                 std::string_view path, int frame, std::string_view label, int scroll = 0) {
  return Word(7) + Field(user, 9) + Field(description, 64) + Field(title, 80) + Field(path, 68) + Word(frame) +
         Field(label, 65) + Word(scroll) + Word(0);
}

// Of a note in a document named pump.kdx, in the case that the path gives it. The frame counts from 1.
inline std::string NoteBytes(std::string_view author, int frame, std::string_view label, std::string_view title,
                             std::string_view path = kPumpPath) {
  return Word(frame) + Word(0) + Word(0) + Field(path.substr(path.size() - 8), 68) + Field(path, 68) +
         Field(label, 65) + Field(title, 41) + Field(author, 9);
}
inline std::string NoteText(std::string_view text) {
  return Word(static_cast<int>(text.size()) + 1) + Field(text, text.size() + 1);
}

class UserFixture : public testing::Test, public test::TestHost, public DocumentClient {
 protected:
  UserFixture() {
    Write(kPumpPath, kPumpText);
    viewing.OpenDocument(kPumpPath, "", 0, 0);
  }

  void FrameShown() override {}
  bool SettleChanges() override { return true; }
  void DocumentUnreachable(const std::string& /*path*/) override {}

  Identity ann{.loginName = "ann", .userId = "ANN", .userLevel = 7, .userProfileIni = "C:/VORN/etc/ann.ini"};
  Viewing viewing{host, *this};
  Navigator navigator{host, viewing};
};

}  // namespace vorn::reader

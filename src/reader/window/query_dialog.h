// The dialog in which a document asks the reader a question.
#pragma once

#include <string>
#include <string_view>

#include <QWidget>

namespace vorn::reader {

// It cannot be cancelled, but the answer may be empty.
std::string QueryDlgProc(QWidget* owner, std::string_view prompt);

}  // namespace vorn::reader

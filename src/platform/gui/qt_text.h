// The border between our Windows-1252 text and Qt's Unicode.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace vorn {

QString ToQt(std::string_view text);
// A character that the code page lacks becomes '?'.
std::string FromQt(const QString& text);

// For texts of several lines, which end in CR LF on our side.
QString LinesToQt(std::string_view text);
std::string LinesFromQt(const QString& text);

}  // namespace vorn

// What a box shows of a text, whatever a file or a peer puts into it: bounded so that it is laid out at once and keeps
// its buttons on the screen.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace vorn {

// The caption, its middle lost when it is long.
std::string ShortCaption(std::string_view caption);
// Each word that is too long loses its middle: laying out a path of megabytes would take minutes.
QString ShortenedWords(const QString& text);
// A box with a choice must show its buttons, so a text too long for it loses its middle lines or characters.
QString FitForBox(const QString& text);
// For the box that scrolls: each line loses its middle when it is long, since a line is laid out whole.
QString ShortenedLines(const QString& text);
// Too long for a plain box, which would push its buttons off the screen.
bool IsLong(const QString& text);
// Qt wraps a box's text only between words, and cuts a word that is wider than the box at its edge: long words get
// places where they may break.
QString BreakableText(const QString& text);

}  // namespace vorn

// Dialog controls that carry Windows-1252 text.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace vorn {

// Never takes its text for rich text. With a buddy, '&' marks the letter that moves the focus there.
class Label : public QLabel {
 public:
  explicit Label(std::string_view text = "", QWidget* buddy = nullptr);
  void SetText(std::string_view text);
};

// One line, which accepts only characters of the code page.
class TextField : public QLineEdit {
 public:
  explicit TextField(size_t longest = 32767);
  std::string Text() const;
  void SetText(std::string_view text);
  // Raises the limit as far as this text needs: for a stored value that must not come back shorter.
  void SetWholeText(std::string_view text);
  // Gives it the focus, with everything selected.
  void Select();

 private:
  size_t longest_;
};

// Several lines. Tab moves on to the next control, Ctrl+Enter breaks the line as Enter does, and what is entered
// beyond the limit is dropped.
class TextArea : public QPlainTextEdit {
 public:
  explicit TextArea(size_t longest = std::string::npos);
  // Unless the user changed it, exactly what SetText was given.
  std::string Text() const;
  void SetText(std::string_view text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MarkForeignCharacters();
  void DropExcess(size_t limit);

  std::string given_;
};

// For what a hot spot does. Enter presses the default button, since a line break would spoil a path or a reference;
// Shift+Enter or Ctrl+Enter makes one.
class ActionText : public TextArea {
 public:
  using TextArea::TextArea;

 private:
  void keyPressEvent(QKeyEvent* event) override;
};

class ListBox : public QListWidget {
 public:
  ListBox();
  void SetLines(const std::vector<std::string>& lines);
  std::optional<size_t> Selection() const;
  std::optional<std::string> SelectedLine() const;
  // A line that does not exist clears the selection.
  void Select(size_t line);
  // The width in which the longest line shows whole, beside a scroll bar.
  int WidthForLines() const;

  void OnSelect(std::function<void()> action);
  void OnDoubleClick(std::function<void()> action);
};

}  // namespace vorn

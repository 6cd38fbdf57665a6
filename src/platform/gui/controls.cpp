#include "platform/gui/controls.h"

#include <algorithm>
#include <tuple>

#include <QHash>
#include <QKeyEvent>
#include <QStyle>
#include <QValidator>

#include "platform/dos/code_page.h"
#include "platform/gui/qt_text.h"

namespace vorn {
namespace {

class CodePageValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*position*/) const override {
    return ToQt(FromQt(input)) == input ? Acceptable : Invalid;
  }
};

std::string BytesOf(QString documentText) {
  return LinesFromQt(documentText.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
}

}  // namespace

Label::Label(std::string_view text, QWidget* buddy) {
  setTextFormat(Qt::PlainText);
  SetText(text);
  setBuddy(buddy);
}

void Label::SetText(std::string_view text) { setText(LinesToQt(text)); }

TextField::TextField(size_t longest) : longest_(longest) {
  setMaxLength(static_cast<int>(longest));
  setValidator(new CodePageValidator(this));
}

std::string TextField::Text() const { return FromQt(text()); }

void TextField::SetText(std::string_view text) {
  setText(ToQt(text));
  setCursorPosition(0);
}

void TextField::SetWholeText(std::string_view text) {
  setMaxLength(static_cast<int>(std::max(longest_, text.size())));
  SetText(text);
}

void TextField::Select() {
  setFocus();
  selectAll();
}

TextArea::TextArea(size_t longest) {
  setTabChangesFocus(true);
  const auto keepStorable = [this, longest] {
    MarkForeignCharacters();
    DropExcess(std::max(longest, given_.size()));
  };
  connect(this, &QPlainTextEdit::textChanged, this, keepStorable, Qt::QueuedConnection);
}

// They will be stored as question marks, so the user had better see that now.
void TextArea::MarkForeignCharacters() {
  const QString text = document()->toRawText();
  QTextCursor place(document());
  for (int end = static_cast<int>(text.size()); end > 0; --end) {
    const QChar last = text[end - 1];
    if (FromCodePoint(last.unicode()) || last == QChar::ParagraphSeparator || last == QChar::LineSeparator) continue;
    place.setPosition(end);
    if (last.isLowSurrogate() && end > 1) --end;
    place.setPosition(end - 1, QTextCursor::KeepAnchor);
    place.joinPreviousEditBlock();
    place.insertText("?");
    place.endEditBlock();
  }
}

// What was entered last stands before the cursor. A line break is one step of the cursor, but two bytes.
void TextArea::DropExcess(size_t limit) {
  size_t size = Text().size();
  if (size <= limit) return;
  QTextCursor step = textCursor();
  const int end = step.position();
  for (step.clearSelection(); size > limit && !step.atStart(); step.clearSelection()) {
    step.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    size -= BytesOf(step.selectedText()).size();
  }
  step.setPosition(end, QTextCursor::KeepAnchor);
  step.joinPreviousEditBlock();  // Undo takes the entry back, not its cutting.
  step.removeSelectedText();
  step.endEditBlock();
}

// toPlainText would turn no-break spaces into blanks.
std::string TextArea::Text() const { return document()->isModified() ? BytesOf(document()->toRawText()) : given_; }

void TextArea::SetText(std::string_view text) {
  given_ = text;
  setPlainText(LinesToQt(text));
  document()->setModified(false);
}

void TextArea::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && event->modifiers().testFlag(Qt::ControlModifier) && !isReadOnly()) return insertPlainText("\n");
  QPlainTextEdit::keyPressEvent(event);
}

void ActionText::keyPressEvent(QKeyEvent* event) {
  const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (isEnter && !event->modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier)) return event->ignore();
  TextArea::keyPressEvent(event);
}

ListBox::ListBox() { setUniformItemSizes(true); }

void ListBox::SetLines(const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts.append(ToQt(line));
  clear();
  addItems(texts);
}

std::optional<size_t> ListBox::Selection() const {
  const QModelIndexList selected = selectedIndexes();
  if (selected.isEmpty()) return std::nullopt;
  return selected.first().row();
}

std::optional<std::string> ListBox::SelectedLine() const {
  const std::optional<size_t> line = Selection();
  if (!line) return std::nullopt;
  return FromQt(item(static_cast<int>(*line))->text());
}

void ListBox::Select(size_t line) {
  setCurrentRow(line < static_cast<size_t>(count()) ? static_cast<int>(line) : -1, QItemSelectionModel::ClearAndSelect);
}

// Laying every line of a long list out would take a noticeable time, so the lines are measured by the advances of their
// characters, and only the widest of them exactly.
int ListBox::WidthForLines() const {
  const QFontMetrics metrics = fontMetrics();
  QHash<QChar, int> advances;
  int widest = 0;
  QString widestLine;
  for (int row = 0; row < count(); ++row) {
    const QString line = item(row)->text();
    int width = 0;
    for (const QChar c : line) {
      auto advance = advances.find(c);
      if (advance == advances.end()) advance = advances.insert(c, metrics.horizontalAdvance(c));
      width += *advance;
    }
    if (width > widest) std::tie(widest, widestLine) = std::pair(width, line);
  }
  widest = std::max(widest, metrics.horizontalAdvance(widestLine));
  // The item view leaves a margin on either side of a line's text.
  const int textMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return widest + textMargins + scrollBar + 2 * frameWidth() + fontMetrics().averageCharWidth();
}

void ListBox::OnSelect(std::function<void()> action) {
  connect(this, &QListWidget::itemSelectionChanged, this, std::move(action));
}

// Queued, because the action may well empty the list under the event that is being handled.
void ListBox::OnDoubleClick(std::function<void()> action) {
  connect(this, &QListWidget::itemDoubleClicked, this, std::move(action), Qt::QueuedConnection);
}

}  // namespace vorn

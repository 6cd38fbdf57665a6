/*
 * Reads and edits sectioned key=value text by byte offsets, so lines an edit does not touch keep
 * their comments, spacing and order. FindSection parses a single section into views and offsets,
 * and lookups and changes both start from it. Nothing is cached: a query reads the file afresh,
 * while a change runs as a callback inside UpdateHostFile, which reads, edits and replaces the
 * file under the lock.
 */
#include "platform/dos/profile.h"

#include "platform/dos/ascii.h"

namespace vorn {
namespace {

// The views point into the parsed content, so they hold only while that string lives and stays
// unchanged.
struct Entry {
  std::string_view key;
  std::string_view value;
  size_t begin = 0;  // The line in the file, with its line end.
  size_t end = 0;
};

struct Section {
  size_t begin = 0;
  size_t entriesEnd = 0;  // Behind the last entry, where a new one goes.
  size_t end = 0;
  std::vector<Entry> entries;

  const Entry* Find(std::string_view key) const {
    // The first of several equal keys wins, for reading and for replacing alike.
    const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return EqualNoCase(e.key, Trim(key)); });
    return found == entries.end() ? nullptr : &*found;
  }
};

std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Section> FindSection(std::string_view content, std::string_view name) {
  std::optional<Section> section;
  for (std::string_view rest = content; !rest.empty();) {
    // The rest is always a tail of the content, so the difference in sizes is the line's offset.
    // In "[a]\nx=1\n\n[b]\n" the header spans 0 to 4 and the entry 4 to 8; entriesEnd is 8 and the
    // section's end 9, so a new key goes before the blank line.
    const size_t begin = content.size() - rest.size();
    std::string_view line = Trim(TakeUntil(rest, '\n'));
    const size_t end = content.size() - rest.size();
    if (line.starts_with('[')) {
      // The next header ends the search, even one of the same name: a repeated section further
      // down is not merged.
      if (section) break;
      line.remove_prefix(1);
      if (EqualNoCase(Trim(TakeUntil(line, ']')), Trim(name))) section = Section{begin, end};
    } else if (section && !line.starts_with(';') && line.find('=') != std::string_view::npos) {
      const std::string_view key = Trim(TakeUntil(line, '='));
      section->entries.push_back({key, Unquote(Trim(line)), begin, end});
      section->entriesEnd = end;
    }
    if (section) section->end = end;
  }
  return section;
}

bool HoldsAnyOf(std::string_view text, std::string_view characters) {
  // NUL needs its own search, because a view made from a literal stops before it.
  return text.find_first_of(characters) != std::string_view::npos || text.find('\0') != std::string_view::npos;
}

bool IsStorable(std::string_view section, std::string_view key, std::string_view value) {
  key = Trim(key);
  // Refuses what FindSection would read back differently: a key that looks like a header or a
  // comment, or a line break that would start another line. A value may hold '=', since only the
  // first one on a line splits it.
  return !HoldsAnyOf(section, "]\r\n") && !HoldsAnyOf(key, "=\r\n") && !HoldsAnyOf(value, "\r\n") && !key.empty() &&
         key[0] != '[' && key[0] != ';';
}

// Blanks at the ends and enclosing quotes survive only inside quotes.
std::string Quote(std::string_view value) {
  // Stored bare only if reading gives the same text back. A value of "a" with its quotes gets a
  // second pair, of which Unquote later strips just one.
  return Unquote(Trim(value)) == value ? std::string(value) : '"' + std::string(value) + '"';
}

std::string LineEndOf(std::string_view content) {
  const bool bareLineFeeds =
      content.find('\n') != std::string_view::npos && content.find('\r') == std::string_view::npos;
  return bareLineFeeds ? "\n" : "\r\n";
}

void InsertLines(std::string& content, size_t position, const std::string& lines) {
  // A last line without a line end is closed first, or the new text would run on from it.
  const bool lineOpen = position > 0 && content[position - 1] != '\n';
  content.insert(position, lineOpen ? LineEndOf(content) + lines : lines);
}

std::optional<std::string> FindValue(std::string_view content, std::string_view section, std::string_view key) {
  const std::optional<Section> found = FindSection(content, section);
  const Entry* entry = found ? found->Find(key) : nullptr;
  if (!entry) return std::nullopt;
  return std::string(entry->value);
}

Status Assign(std::string& content, std::string_view section, std::string_view key, std::string_view value) {
  if (!IsStorable(section, key, value)) return Error{"The name or the value cannot be stored in a profile"};
  const std::string lineEnd = LineEndOf(content);
  const std::string assignment = "=" + Quote(value) + lineEnd;
  const std::string line = std::string(Trim(key)) + assignment;
  const std::optional<Section> found = FindSection(content, section);
  if (!found) {
    InsertLines(content, content.size(), "[" + std::string(section) + "]" + lineEnd + line);
  } else if (const Entry* entry = found->Find(key)) {
    // Keeps the key as the file spells it. The new line is built in full before the replace, which
    // invalidates the entry's views.
    content.replace(entry->begin, entry->end - entry->begin, std::string(entry->key) + assignment);
  } else {
    InsertLines(content, found->entriesEnd, line);
  }
  return {};
}

}  // namespace

// A file that cannot be read counts as empty, so queries then find nothing.
std::string Profile::Content() const { return path_ ? ReadHostFile(*path_, rules_.links).ValueOr("") : ""; }

Status Profile::Update(const FileChange& change) const {
  return path_ ? UpdateHostFile(*path_, change, std::nullopt, rules_) : path_.Failure();
}

std::optional<std::string> Profile::Find(std::string_view section, std::string_view key) const {
  return FindValue(Content(), section, key);
}

std::string Profile::Get(std::string_view section, std::string_view key, std::string_view fallback,
                         size_t longest) const {
  // The fallback serves only a missing key, not an empty value, and is cut to the longest length
  // too.
  return Find(section, key).value_or(std::string(fallback)).substr(0, longest);
}

std::vector<std::string> Profile::Keys(std::string_view section) const {
  const std::string content = Content();
  std::vector<std::string> keys;
  if (const std::optional<Section> found = FindSection(content, section)) {
    for (const Entry& entry : found->entries) keys.emplace_back(entry.key);
  }
  return keys;
}

Status Profile::Set(std::string_view section, std::string_view key, std::string_view value) const {
  return Update([&](std::string& content) { return Assign(content, section, key, value); });
}

Result<std::string> Profile::Claim(std::string_view section, std::string_view key, std::string_view value) const {
  std::string held = Get(section, key);
  if (!held.empty()) return held;
  const Status updated = Update([&](std::string& content) {
    // Looked up again under the lock, as another process may have stored a value since the first
    // look. That value then wins and is returned, and the content stays as it was.
    held = FindValue(content, section, key).value_or("");
    return held.empty() ? Assign(content, section, key, value) : Status();
  });
  if (!updated) return updated.Failure();
  return held.empty() ? std::string(value) : held;
}

Status Profile::RemoveSection(std::string_view section) const {
  return Update([&](std::string& content) {
    if (const std::optional<Section> found = FindSection(content, section)) {
      // Takes everything up to the next header, comments and blank lines included. A missing
      // section counts as success.
      content.erase(found->begin, found->end - found->begin);
    }
    return Status();
  });
}

}  // namespace vorn

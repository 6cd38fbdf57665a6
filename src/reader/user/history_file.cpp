#include "reader/user/history_file.h"

#include <charconv>
#include <vector>

#include "lib/paths.h"
#include "lib/text.h"
#include "reader/user/user_files.h"

// The first line holds the ring's next slot and its count; then comes a line for each entry, the newest first:
//   00002  00120  c:/my\ manuals/pump.kdx Bleeding the pump
// A blank ends the path, so one inside it gets a backslash, which no document path has otherwise.

namespace vorn::reader {
namespace {

constexpr size_t kLongestPath = 68;
constexpr size_t kLongestTitle = 39;
constexpr std::string_view kBlankInPath = "\\ ";

std::string HistoryFile(const Host& host, const Identity& identity) {
  return BuildUserFileNames(host, identity).history;
}

void TellCouldNotOpen(Host& host, std::string_view path) {
  host.Boxes().Tell(Format("Could not open file: %ls", path), "ERROR");
}

std::string UpToControlCharacter(std::string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](unsigned char c) { return c < ' '; })};
}

// Five digits, or more where the number needs them, and the two characters that follow.
std::optional<int> TakeNumber(std::string_view& text) {
  constexpr size_t kDigits = 5;
  constexpr size_t kGap = 2;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const size_t width = std::max(kDigits, static_cast<size_t>(end - text.data())) + kGap;
  if (error != std::errc() || width > text.size()) return std::nullopt;
  text.remove_prefix(width);
  return number;
}

size_t FindPathEnd(std::string_view text) {
  size_t end = text.find_first_of(" \r");
  while (end != std::string_view::npos && text.substr(0, end + 1).ends_with(kBlankInPath)) {
    end = text.find_first_of(" \r", end + 1);
  }
  return end;
}

std::optional<HistoryEntry> TakeEntry(std::string_view& content) {
  const bool whole = FindChar(content, '\n').has_value();
  std::string_view line = TakeUntil(content, '\n');
  const std::optional<int> frameNumber = TakeNumber(line);
  const std::optional<int> scrollPosition = TakeNumber(line);
  const std::string_view path = line.substr(0, FindPathEnd(line));
  // A path that the end of the file has cut might name another document.
  if (!frameNumber || !scrollPosition || path.empty() || (!whole && path == line)) return std::nullopt;
  line.remove_prefix(std::min(line.size(), path.size() + 1));
  return HistoryEntry{CopyStringN(UpToControlCharacter(ReplaceAll(path, kBlankInPath, " ")), kLongestPath),
                      CopyStringN(UpToControlCharacter(line), kLongestTitle), *frameNumber, *scrollPosition};
}

}  // namespace

void SaveHistoryFile(Host& host, const Identity& identity, const HistoryRing& ring) {
  std::string content = Format("%05d  %05d\r\n", ring.NextSlot(), ring.Count());
  for (int steps = 1; steps <= ring.Count(); ++steps) {
    const HistoryEntry& entry = ring.Back(steps);
    content += Format("%05d  %05d  %ls %ls\r\n", entry.frameNumber, entry.scrollPosition,
                      ReplaceAll(UpToControlCharacter(entry.documentPath), " ", kBlankInPath),
                      UpToControlCharacter(entry.frameTitle));
  }
  const std::string path = HistoryFile(host, identity);
  if (!host.Files().Replace(path, content, std::nullopt, UserFileRules(identity), Naming::Exact)) {
    TellCouldNotOpen(host, path);
  }
}

bool LoadHistoryFile(Host& host, const Identity& identity, HistoryRing& ring) {
  const std::string path = HistoryFile(host, identity);
  const Result<std::string> stored = host.Files().Read(path, Links::Refuse, Naming::Exact);
  if (!stored) {
    TellCouldNotOpen(host, path);
    return false;
  }
  std::string_view content = *stored;
  const int nextSlot = TakeNumber(content).value_or(-1);
  const int count = TakeNumber(content).value_or(-1);
  if (nextSlot < 0 || nextSlot >= HistoryRing::kSlots || count < 0 || count > HistoryRing::kSlots) {
    host.ShowCodedMessage("U0004", path);
    return false;
  }

  std::vector<HistoryEntry> oldestFirst;
  for (int line = 0; line < count; ++line) {
    if (std::optional<HistoryEntry> entry = TakeEntry(content)) oldestFirst.insert(oldestFirst.begin(), *entry);
  }
  const int found = static_cast<int>(oldestFirst.size());
  ring = HistoryRing(nextSlot - found);
  for (HistoryEntry& entry : oldestFirst) ring.Push(std::move(entry));
  if (found < count) host.ShowCodedMessage("U0005", path, found, count);
  return true;
}

}  // namespace vorn::reader

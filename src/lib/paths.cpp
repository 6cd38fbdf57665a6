/*
 * Turns paths into the forms that the suite uses, finds a companion file whose extension is in
 * another case, and expands a compressed file while copying it. FullFilePath, CompanionPath and
 * CopyFileLz ask the FileSystem; the other functions work on the text alone.
 */
#include "lib/paths.h"

#include <vector>

#include "lib/text.h"
#include "platform/dos/lz_expand.h"

namespace vorn {

std::string NormalizePath(std::string_view path) { return ReplaceAll(LowerCase(path), "\\", "/"); }

std::string FullFilePath(const FileSystem& files, std::string_view path, Naming naming) {
  std::string full = files.SpelledPath(path, naming);
  // front needs at least one character, so SpelledPath must not give an empty path here.
  full.front() = LowerCase(full.front());
  return full;
}

std::string BackslashPath(std::string_view path) { return ReplaceAll(path, "/", "\\"); }

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
  path.remove_suffix(PartsOf(path).extension.size());
  return std::string(path).append(".").append(extension);
}

std::string CompanionPath(const FileSystem& files, std::string_view path, std::string_view extension) {
  std::string named = ReplaceExtension(FullFilePath(files, path), extension);
  if (files.Exists(named, Naming::Exact)) return named;
  // Each spelling of the extension in turn, so that the base name is never matched in another case.
  const size_t start = named.size() - extension.size();
  std::vector<size_t> letters;
  for (size_t i = start; i < named.size(); ++i) {
    if (IsLetter(named[i])) letters.push_back(i);
  }
  constexpr size_t kMostLetters = 8;
  // Eight letters already mean up to 255 further look-ups; an extension with more gets only the
  // exact one.
  if (letters.size() > kMostLetters) return named;
  // Starts at 1, as 0 is the spelling already tried. Each set bit swaps the case of one letter:
  // for "bak", variant 5 gives "BaK".
  for (unsigned variant = 1; variant < 1U << letters.size(); ++variant) {
    std::string spelled = named;
    for (size_t bit = 0; bit < letters.size(); ++bit) {
      char& letter = spelled[letters[bit]];
      if ((variant >> bit & 1) != 0) letter = letter == UpperCase(letter) ? LowerCase(letter) : UpperCase(letter);
    }
    if (files.Exists(spelled, Naming::Exact)) return spelled;
  }
  // No spelling exists, so the caller gets the given one rather than an error.
  return named;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty() && !IsSeparator(path.back())) path += '/';
  return path.append(name);
}

DirectoryAndName SplitPath(std::string_view path) {
  // Without a separator npos + 1 wraps to 0, and the whole path becomes the name.
  const size_t nameStart = path.find_last_of(":\\") + 1;
  return {path.substr(0, nameStart), path.substr(nameStart)};
}

std::string RelativePath(std::string_view from, std::string_view to) {
  const std::vector<std::string_view> source = ComponentsOf(from);
  const std::vector<std::string_view> target = ComponentsOf(to);
  auto [sourceRest, targetRest] = std::ranges::mismatch(source, target);

  std::string path;
  // Comes before the next test, which an empty source would also meet. From a/b/c to a/d the
  // shared a drops out and the result is ../../d/; from a to a/b it is ./b/, and from a to b it is
  // /b/.
  if (sourceRest == source.begin() && source != target) {
    path = "/";
  } else if (sourceRest == source.end()) {
    path = "./";
  } else {
    for (; sourceRest != source.end(); ++sourceRest) path += "../";
  }
  for (; targetRest != target.end(); ++targetRest) path.append(*targetRest).append("/");
  return path;
}

Status CopyFileLz(const FileSystem& files, std::string_view source, std::string_view destination, FileRules rules,
                  Naming naming) {
  const Result<std::string> stored = files.Read(source, rules.links);
  if (!stored) return stored.Failure();
  // The destination is touched only after reading and expanding have succeeded, so a failure of
  // either leaves it as it was.
  const Result<std::string> expanded = ExpandLz(*stored);
  return expanded ? files.Replace(destination, *expanded, std::nullopt, rules, naming) : expanded.Failure();
}

}  // namespace vorn

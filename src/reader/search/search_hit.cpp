/*
 * Builds the line shown for a found frame and converts hits to and from their fixed-size stored
 * form.
 */
#include "reader/search/search_hit.h"

#include "lib/markup/markup_scanner.h"
#include "lib/paths.h"
#include "lib/text.h"

namespace vorn::reader {
namespace {

constexpr size_t kLongestText = 128;

// A malformed tag is reported when its frame is shown, not while it is listed.
std::string FrameTitle(const Document& document, int frameNumber) {
  try {
    MarkupScanner scanner(document.text);
    const TagRecord& tag = scanner.ParseStartTag(document.frames.FindFrameByNumber(frameNumber)->offset);
    return std::string(GetFrameTitle(tag).value_or(""));
  } catch (const MarkupError&) {
    return "";
  }
}

}  // namespace

SearchHit SearchHit::OfFrame(const Document& document, int frameNumber) {
  // The count is made first because the title gets only the room it leaves: "  [3 of 12]" takes 11
  // characters, so the title is cut to 117.
  const std::string count = Format("  [%d of %d]", frameNumber + 1, document.frames.Count());
  return {CopyStringN(FrameTitle(document, frameNumber), kLongestText - count.size()) + count, frameNumber,
          document.path};
}

SearchHit SearchHit::Read(ByteReader& in) {
  // Braces evaluate their items from left to right, which makes this the order of the stored
  // fields. It has to agree with Write(), and the total with kSize, by which the hit file is
  // split.
  return {in.Text(kLongestText + 1), in.I16(), in.Text(kLongestDocumentPath + 1), in.I16() != 0};
}

void SearchHit::Write(ByteWriter& out) const {
  out.Text(text, kLongestText + 1);
  out.I16(frameNumber);
  out.Text(documentPath, kLongestDocumentPath + 1);
  out.I16(visited ? 1 : 0);
}

}  // namespace vorn::reader

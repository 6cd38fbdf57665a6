/*
 * Converts a stroke font between its file bytes and characters in memory. Read runs two readers
 * over the same bytes, one through the entries in order and one that jumps to each character's
 * points. Write collects the points apart and appends them behind the entries, so both must agree
 * on the layout.
 */
#include "picview/cgm/stroke_font.h"

#include "platform/dos/bytes.h"

namespace vorn::cgm {
namespace {

constexpr std::string_view kMagic = "KDX/TL Font Data";
// Width, point count and two bearings of one byte each, then a four-byte offset.
constexpr size_t kEntrySize = 8;

int8_t ReadSignedByte(ByteReader& reader) { return static_cast<int8_t>(reader.U8()); }

}  // namespace

std::optional<StrokeFont> StrokeFont::Read(std::string_view bytes) {
  ByteReader entries(bytes);
  if (entries.Bytes(kMagic.size()) != kMagic) return std::nullopt;

  ByteReader points(bytes);
  StrokeFont font;
  for (StrokeCharacter& character : font.characters) {
    character.width = entries.U8();
    character.points.resize(entries.U8());
    character.leftBearing = ReadSignedByte(entries);
    character.rightBearing = ReadSignedByte(entries);
    const uint32_t offset = entries.U32();
    // The offset of a character without points is not followed, so it may hold anything.
    if (!character.points.empty()) points.Seek(offset);
    for (StrokePoint& point : character.points) point = {ReadSignedByte(points), ReadSignedByte(points)};
  }
  if (!entries.Ok() || !points.Ok()) return std::nullopt;
  return font;
}

std::string StrokeFont::Write() const {
  // Offsets count from the start of the file: 16 + 96 * 8 puts the first points at 784.
  const size_t pointsStart = kMagic.size() + characters.size() * kEntrySize;
  ByteWriter file;
  ByteWriter points;
  file.Bytes(kMagic);
  for (const StrokeCharacter& character : characters) {
    file.U8(character.width);
    file.U8(character.points.size());
    file.U8(character.leftBearing);
    file.U8(character.rightBearing);
    file.U32(pointsStart + points.Data().size());
    for (const StrokePoint point : character.points) {
      points.U8(point.x);
      points.U8(point.y);
    }
  }
  file.Bytes(points.Data());
  return file.Take();
}

const StrokeCharacter& StrokeFont::CharacterFor(unsigned char code) const {
  const size_t index = code < ' ' ? 0 : code - ' ';
  // 'A' (65) gives index 33, while code 128 gives 96, one past the end, and so the question mark.
  return characters[index < characters.size() ? index : '?' - ' '];
}

}  // namespace vorn::cgm

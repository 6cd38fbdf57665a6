// Reads the data types of the binary encoding (ISO 8632-3, clause 5) from the parameters of one element.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "picview/cgm/colour_table.h"
#include "picview/cgm/transform.h"
#include "platform/dos/bytes.h"

namespace vorn::cgm {

enum class RealFormat { Fixed32, Fixed64, Floating32, Floating64 };

// How the metafile has said that its values are stored. Precisions are in bits.
struct Encoding {
  int integerPrecision = 16;
  int indexPrecision = 16;
  int colourPrecision = 8;
  int colourIndexPrecision = 8;
  std::optional<int> vdcIntegerPrecision;  // Until it is given, the integer precision serves.
  RealFormat realFormat = RealFormat::Fixed32;
  bool realVdc = false;
  bool directColour = false;
};

constexpr int32_t kInvalidPrecision = -1;

// The bytes of a Point.
size_t PointBytes(const Encoding& encoding);

// The largest integer of that many bits, or kInvalidPrecision.
int32_t MaxForPrecision(int bits);

// Nothing is read beyond the element: a number that it breaks off is made of the bytes that are there.
class ParameterReader {
 public:
  ParameterReader(std::string_view parameters, const Encoding& encoding, const Transform& transform)
      : input_(parameters), encoding_(encoding), transform_(transform) {}

  // Whether all that was read so far was there.
  bool Ok() const { return input_.Ok(); }
  bool AtEnd() const { return input_.Remaining() == 0; }

  // -1 at the end.
  int ReadCgmByte() { return AtEnd() ? -1 : input_.U8(); }
  // At most `limit` characters of it, and none from a NUL on.
  std::string_view ReadCgmString(size_t limit);
  int32_t ReadCgmInteger() { return ReadSigned(encoding_.integerPrecision); }
  uint32_t ReadCgmIndex() { return ReadUnsigned(encoding_.indexPrecision); }
  uint32_t ReadCgmColourIndex() { return ReadUnsigned(encoding_.colourIndexPrecision); }
  // Its low byte, whatever the colour precision.
  uint8_t ReadCgmComponent() { return static_cast<uint8_t>(ReadUnsigned(encoding_.colourPrecision)); }
  // A direct colour.
  DibColor ReadCgmColour() { return {ReadCgmComponent(), ReadCgmComponent(), ReadCgmComponent()}; }
  // Always finite.
  double ReadCgmReal();
  double ReadCgmVdc();
  QPointF ReadVdcPair() { return QPointF{ReadCgmVdc(), ReadCgmVdc()}; }
  // In bitmap coordinates.
  QPointF ReadCgmPoint() { return transform_.ToBitmap(ReadVdcPair()); }
  // All the whole points that are left.
  std::vector<QPointF> ReadPointList();

 private:
  uint32_t ReadUnsigned(int bits);
  int32_t ReadSigned(int bits);
  double ReadFixed(int bitsOfEachPart);

  ByteReader input_;
  const Encoding& encoding_;
  const Transform& transform_;
};

}  // namespace vorn::cgm

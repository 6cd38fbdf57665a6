/*
 * Decodes values from one element's parameters, in the sizes and formats that the encoding holds
 * at the time of each read. Whole numbers go through ReadUnsigned, and points also through the
 * transform. A read past the end still gives a value, so callers test Ok() afterwards.
 */
#include "picview/cgm/parameter_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vorn::cgm {
namespace {

constexpr int kLongString = 255;
constexpr int kLongCountMask = 0x7FFF;

// An invalid precision still takes a byte, so that every list comes to its end.
size_t BytesFor(int bits) { return std::clamp(bits / 8, 1, 4); }

}  // namespace

// Must equal what ReadVdcPair consumes, because partitions are cut into whole points by it.
size_t PointBytes(const Encoding& encoding) {
  if (!encoding.realVdc) return 2 * BytesFor(encoding.vdcIntegerPrecision.value_or(encoding.integerPrecision));
  const bool wide = encoding.realFormat == RealFormat::Fixed64 || encoding.realFormat == RealFormat::Floating64;
  return wide ? 16 : 8;
}

int32_t MaxForPrecision(int bits) {
  const bool valid = bits == 8 || bits == 16 || bits == 24 || bits == 32;
  return valid ? INT32_MAX >> (32 - bits) : kInvalidPrecision;
}

std::string_view ParameterReader::ReadCgmString(size_t limit) {
  int count = std::max(0, ReadCgmByte());
  if (count == kLongString) count = input_.BigU16() & kLongCountMask;
  // All counted bytes are consumed even where the limit cuts the text, so the next read starts
  // behind the string.
  const std::string_view kept = input_.Bytes(count).substr(0, limit);
  return kept.substr(0, kept.find('\0'));
}

double ParameterReader::ReadCgmReal() {
  switch (encoding_.realFormat) {
    case RealFormat::Fixed32: return ReadFixed(16);
    case RealFormat::Fixed64: return ReadFixed(32);
    case RealFormat::Floating32: return Bounded(std::bit_cast<float>(input_.BigU32()));
    case RealFormat::Floating64: break;
  }
  // The high half has its own statement because the operands of | may be evaluated in either
  // order.
  const uint64_t high = input_.BigU32();
  return Bounded(std::bit_cast<double>(high << 32 | input_.BigU32()));
}

double ParameterReader::ReadCgmVdc() {
  if (encoding_.realVdc) return ReadCgmReal();
  return ReadSigned(encoding_.vdcIntegerPrecision.value_or(encoding_.integerPrecision));
}

std::vector<QPointF> ParameterReader::ReadPointList() {
  std::vector<QPointF> points;
  // The point that fails is dropped. Ok() is false afterwards even for a complete list.
  for (QPointF point = ReadCgmPoint(); Ok(); point = ReadCgmPoint()) points.push_back(point);
  return points;
}

uint32_t ParameterReader::ReadUnsigned(int bits) {
  uint32_t value = 0;
  for (const unsigned char byte : input_.Bytes(BytesFor(bits))) value = value << 8 | byte;
  return value;
}

int32_t ParameterReader::ReadSigned(int bits) {
  const size_t unusedBits = 32 - 8 * BytesFor(bits);
  // Shifting up and back copies the sign: the single byte 0xFE becomes -2.
  return static_cast<int32_t>(ReadUnsigned(bits) << unusedBits) >> unusedBits;
}

double ParameterReader::ReadFixed(int bitsOfEachPart) {
  const double whole = ReadSigned(bitsOfEachPart);
  // The fraction always adds: a whole part of -2 with the fraction 0x8000 is -1.5.
  return whole + std::ldexp(ReadUnsigned(bitsOfEachPart), -bitsOfEachPart);
}

}  // namespace vorn::cgm

/*
 * Converts the 128-byte picture header and the run-length coded lines between bytes and memory.
 * Read and Write go through the fields in one order, so a change to one needs the same change in
 * the other. The decoder keeps an unfinished run between calls, while the encoder ends its runs
 * with the line. A short header is not reported here: the caller must ask the reader.
 */
#include "lib/picture/pcx_format.h"

namespace vorn {
namespace {

void WritePcxRun(ByteWriter& out, uint8_t value, size_t count) {
  // A single byte of 0xC0 or more needs a run of one, or it would be read as a count: 0xC5 becomes
  // 0xC1 0xC5. The count must not pass 63, where the mark byte reaches 0xFF.
  if (count > 1 || value >= kPcxRunMark) out.U8(kPcxRunMark + count);
  out.U8(value);
}

}  // namespace

std::string_view PcxHeader::VersionName() const {
  switch (version) {
    case 0: return "2.5";
    case 2: return "2.8 w/palette";
    case kVersionWithoutPalette: return "2.8 w/o palette";
    case 5: return "3.0 w/palette";
    default: return "";
  }
}

PcxHeader PcxHeader::Read(ByteReader& in) {
  // Braced initialisers are evaluated from left to right, so the calls take the bytes in file
  // order.
  PcxHeader header{.manufacturer = in.U8(),
                   .version = in.U8(),
                   .encoding = in.U8(),
                   .bitsPerPixel = in.U8(),
                   .min = {in.I16(), in.I16()},
                   .max = {in.I16(), in.I16()},
                   .resolution = {in.I16(), in.I16()}};
  for (DibColor& color : header.palette) color = {in.U8(), in.U8(), in.U8()};
  in.Skip(1);  // Reserved.
  header.planes = in.U8();
  header.bytesPerLine = in.I16();
  in.Skip(2);  // Palette information.
  for (uint8_t& byte : header.filler) byte = in.U8();
  return header;
}

void PcxHeader::Write(ByteWriter& out) const {
  for (const uint8_t field : {manufacturer, version, encoding, bitsPerPixel}) out.U8(field);
  for (const int field : {min.x, min.y, max.x, max.y, resolution.width, resolution.height}) out.I16(field);
  for (const DibColor& color : palette) {
    for (const uint8_t part : {color.red, color.green, color.blue}) out.U8(part);
  }
  out.Zeros(1);
  out.U8(planes);
  out.I16(bytesPerLine);
  out.Zeros(2);
  out.Bytes(AsText(filler));
}

bool PcxRunDecoder::ReadLine(std::span<uint8_t> line) {
  while (!line.empty()) {
    if (copiesLeft_ == 0) {
      const uint8_t code = in_.U8();
      const bool isRun = code >= kPcxRunMark;
      value_ = isRun ? in_.U8() : code;
      if (!in_.Ok()) break;
      // A count of 0 (code 0xC0) fills nothing, and the loop goes on to the next code.
      copiesLeft_ = isRun ? code - kPcxRunMark : 1;
    }
    const size_t count = std::min(copiesLeft_, line.size());
    std::fill_n(line.begin(), count, value_);
    copiesLeft_ -= count;
    line = line.subspan(count);
  }
  std::ranges::fill(line, 0);
  return line.empty();
}

void WritePcxLine(ByteWriter& out, std::span<const uint8_t> line) {
  while (!line.empty()) {
    // 100 equal bytes become runs of 63 and 37, with the mark bytes 0xFF and 0xE5.
    size_t count = 1;
    while (count < line.size() && count < kLongestPcxRun && line[count] == line[0]) ++count;
    WritePcxRun(out, line[0], count);
    line = line.subspan(count);
  }
}

}  // namespace vorn

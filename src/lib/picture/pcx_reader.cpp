/*
 * Turns a PCX file into a packed DIB in two passes: first size, depth and colours, then the
 * pixels. Both passes parse the header from the file's bytes, and the second relies on checks made
 * in the first, so LoadPcx must get the same file that ReadPcxDibHeader accepted. DecodeRows then
 * draws all planes from one run decoder and puts their bits or bytes in place in the row.
 */
#include "lib/picture/pcx_reader.h"

#include "lib/format.h"
#include "lib/picture/pcx_format.h"

namespace vorn {
namespace {

constexpr size_t kTrailingPaletteSize = 768;
constexpr int kMostPlanes = 4;
constexpr std::array<DibColor, 16> kStandardColors = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {128, 128, 128},
    {192, 192, 192},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

constexpr int kTrueColorPlanes = 3;  // Red, green and blue, 8 bits each.

// Up to four planes of 1 bit, or one plane of 2 or 4 bits, are loaded as 4 bits per pixel, unless they have 2 colours.
bool HasKnownLayout(const PcxHeader& pcx) {
  switch (pcx.bitsPerPixel) {
    case 1: return pcx.planes >= 1 && pcx.planes <= kMostPlanes;
    case 2:
    case 4: return pcx.planes == 1;
    case 8: return pcx.planes == 1 || pcx.planes == kTrueColorPlanes;
    default: return false;
  }
}

bool HasTwoColors(const PcxHeader& pcx) { return pcx.bitsPerPixel == 1 && pcx.planes == 1; }

bool IsTrueColor(const PcxHeader& pcx) { return pcx.bitsPerPixel == 8 && pcx.planes == kTrueColorPlanes; }

std::vector<DibColor> TrailingPalette(std::string_view file) {
  // The file must hold at least 768 bytes, or substr would throw; ReadPcxDibHeader checks that.
  // They make 256 colours of three bytes.
  ByteReader in(file.substr(file.size() - kTrailingPaletteSize));
  std::vector<DibColor> colors;
  while (in.Remaining() > 0) colors.push_back({in.U8(), in.U8(), in.U8()});
  return colors;
}

std::vector<DibColor> HeaderPalette(const PcxHeader& pcx) {
  const bool stored = pcx.version != PcxHeader::kVersionWithoutPalette;
  if (HasTwoColors(pcx)) return {stored ? pcx.palette[0] : kDibBlack, stored ? pcx.palette[1] : kDibWhite};
  const std::array<DibColor, 16>& colors = stored ? pcx.palette : kStandardColors;
  return {colors.begin(), colors.end()};
}

// Plane n gives each pixel of a 4-bit row its bit n.
void AddPlane(std::span<const uint8_t> line, int plane, int width, std::span<uint8_t> row) {
  // A line may hold fewer pixels than the width asks for; those beyond it are left as they are.
  const int pixels = std::min(width, static_cast<int>(line.size()) * 8);
  for (int x = 0; x < pixels; ++x) {
    // For x = 5 in plane 2, bit 2 of line[0] goes to bit 2 of row[2]; an even x uses the upper
    // four bits. The bits are ORed in, so the row must be 0 before the first plane.
    const int bit = line[x / 8] >> (7 - x % 8) & 1;
    row[x / 2] |= bit << (x % 2 == 0 ? plane + 4 : plane);
  }
}

// Each byte of a line with 2 bits per pixel holds four pixels, the leftmost in its top bits.
void WidenPairs(std::span<const uint8_t> line, int width, std::span<uint8_t> row) {
  const int pixels = std::min(width, static_cast<int>(line.size()) * 4);
  for (int x = 0; x < pixels; ++x) {
    // For x = 5 the pair is bits 5 and 4 of line[1], and it goes to the lower half of row[2]. The
    // values 0 to 3 reach just the first four of the 16 colours.
    const int value = line[x / 4] >> (6 - 2 * (x % 4)) & 3;
    row[x / 2] |= value << (x % 2 == 0 ? 4 : 0);
  }
}

// A 24-bit pixel is stored as blue, green and red: plane 0 (red) goes to its third byte.
void AddColorPlane(std::span<const uint8_t> line, int plane, int width, std::span<uint8_t> row) {
  const int pixels = std::min(width, static_cast<int>(line.size()));
  for (int x = 0; x < pixels; ++x) row[x * kTrueColorPlanes + kTrueColorPlanes - 1 - plane] = line[x];
}

void DecodeRows(const PcxHeader& pcx, std::string_view data, PackedDib& dib) {
  // One decoder serves the whole picture, because a run may go on into the next plane or row.
  PcxRunDecoder runs(data);
  std::vector<uint8_t> line(pcx.bytesPerLine);
  for (int y = 0; y < dib.Height(); ++y) {
    const std::span<uint8_t> row = dib.Row(y);
    for (int plane = 0; plane < pcx.planes; ++plane) {
      const bool whole = runs.ReadLine(line);
      // True colour is tested first, since it has more than one plane too; the planes left for
      // AddPlane are of 1 bit.
      if (IsTrueColor(pcx)) {
        AddColorPlane(line, plane, dib.Width(), row);
      } else if (pcx.planes > 1) {
        AddPlane(line, plane, dib.Width(), row);
      } else if (pcx.bitsPerPixel == 2) {
        WidenPairs(line, dib.Width(), row);
      } else {
        // One plane of 1, 4 or 8 bits already has the row's layout. The two lengths can differ
        // through padding, so the shorter one counts.
        std::copy_n(line.begin(), std::min(line.size(), row.size()), row.begin());
      }
      // The cut line is stored before leaving, so that its decoded start is kept.
      if (!whole) return;
    }
  }
}

}  // namespace

void ShowPcxInfo(Prompter& boxes, std::string_view file) {
  ByteReader in(file);
  const PcxHeader pcx = PcxHeader::Read(in);
  if (!in.Ok()) return;
  const int colors = static_cast<int>(DibNumColors({.planes = pcx.planes, .bitsPerPixel = pcx.bitsPerPixel}));
  boxes.Tell(Format("PC Paintbrush format\nVersion %ls\n%ld x %ld\n%u colors (%u bpp %u plane%ls)", pcx.VersionName(),
                    pcx.Extent().width, pcx.Extent().height, colors, int{pcx.bitsPerPixel}, int{pcx.planes},
                    pcx.planes > 1 ? "s" : ""),
             "Image Info...");
}

Result<PackedDib> ReadPcxDibHeader(Prompter& boxes, std::string_view file) {
  ByteReader in(file);
  const PcxHeader pcx = PcxHeader::Read(in);
  if (!in.Ok()) return Error{"The picture ends inside its header"};
  // This comes before the range check so that an excessive size keeps its own error, which the
  // raster loader tells from a bad header.
  if (IsTooLargePictureSize(pcx.Extent())) return TooLargeToShow();
  // DecodeRows makes a buffer of bytesPerLine, so a negative value must not get past here.
  if (!IsPictureSize(pcx.Extent()) || pcx.bytesPerLine < 1) return Error{"The picture's size is out of range"};
  // Other layouts have no colours that could be shown, nor pixels of a known size.
  if (!HasKnownLayout(pcx)) return PackedDib::WithoutPixels(pcx.Extent(), 0, {});
  if (IsTrueColor(pcx)) return PackedDib::WithoutPixels(pcx.Extent(), 24, {});
  if (pcx.bitsPerPixel < 8)
    return PackedDib::WithoutPixels(pcx.Extent(), HasTwoColors(pcx) ? 1 : 4, HeaderPalette(pcx));

  // Counted after the header, so that the palette cannot overlap it.
  if (in.Remaining() < kTrailingPaletteSize) {
    const Error error{"Error reading palatte information"};
    boxes.Tell(error.message, "");
    return error;
  }
  return PackedDib::WithoutPixels(pcx.Extent(), 8, TrailingPalette(file));
}

Result<PackedDib> LoadPcx(Prompter& boxes, std::string_view file, PackedDib dib) {
  ByteReader in(file);
  const PcxHeader pcx = PcxHeader::Read(in);
  if (!HasKnownLayout(pcx)) return Error{"The picture's pixels are of an unknown form"};
  // A run of two bytes gives at most 63, so the decoded data cannot be larger than this product.
  if (const Status allocated = dib.AllocatePixels(in.Remaining() * kLongestPcxRun); !allocated) {
    boxes.Tell(allocated.Failure().message, "Load_PCX");
    return allocated.Failure();
  }
  DecodeRows(pcx, in.Rest(), dib);
  return dib;
}

}  // namespace vorn

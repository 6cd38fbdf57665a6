// Reading and writing Windows bitmap files.
#pragma once

#include <string>
#include <string_view>

#include "lib/picture/packed_dib.h"
#include "platform/dos/file_system.h"

namespace vorn {

constexpr std::string_view kBitmapSignature = "BM";

// A picture of which the header and the colours have been read. `data` points into the file's bytes.
struct PictureStart {
  PackedDib dib;
  std::string_view data;
  size_t pixelOffset = 0;  // Where `data` begins in the file.
};

// The file header may be missing, and a core header is widened.
Result<PictureStart> ReadDibHeader(std::string_view file);
// How many bytes of a bitmap's file, from its start, its header counts: through its pixels, which a compressed one
// counts in the image size. None where the start tells nothing.
std::optional<uint64_t> CountedDibBytes(std::string_view head);
// Whether the pixels are of a form that the loader knows.
bool HasKnownLayout(const DibHeader& header);
// Expands run-length compression. What a cut file lacks stays 0.
Result<PackedDib> LoadDib(PictureStart start);
// Both steps.
Result<PackedDib> OpenDib(std::string_view file);

// All of a bitmap file that stands before its pixels.
std::string BitmapFileStart(const PackedDib& dib);
std::string BitmapFileBytes(const PackedDib& dib);
Status WriteDib(const FileSystem& files, std::string_view path, const PackedDib& dib);

}  // namespace vorn

#include "platform/dos/lz_expand.h"

#include <array>

#include "platform/dos/bytes.h"

namespace vorn {
namespace {

constexpr std::string_view kSignature = "SZDD\x88\xF0\x27\x33";
constexpr size_t kWindowSize = 4096;
constexpr size_t kWindowStart = kWindowSize - 16;
constexpr unsigned kShortestMatch = 3;

}  // namespace

Result<std::string> ExpandLz(std::string_view file) {
  if (!file.starts_with(kSignature)) return std::string(file);
  ByteReader in(file.substr(kSignature.size()));
  if (in.U8() != 'A') return Error{"Unknown kind of compression"};
  in.Skip(1);  // The last character of the original name.
  const size_t size = in.U32();

  std::string out;
  std::array<char, kWindowSize> window{};
  window.fill(' ');
  const auto put = [&](char byte) {
    window[(kWindowStart + out.size()) % kWindowSize] = byte;
    out += byte;
  };

  // Each flag byte tells, lowest bit first, whether the next eight items are literals or matches in the window.
  for (unsigned flags = 1; out.size() < size && in.Ok(); flags >>= 1) {
    if (flags == 1) flags = 0x100U | in.U8();
    const unsigned first = in.U8();
    if (flags & 1) {
      put(static_cast<char>(first));
      continue;
    }
    const unsigned second = in.U8();
    const unsigned from = first | (second & 0xF0) << 4;
    for (unsigned i = 0; i < (second & 0x0F) + kShortestMatch; ++i) put(window[(from + i) % kWindowSize]);
  }
  if (!in.Ok()) return Error{"The compressed file ends too early"};
  out.resize(size);
  return out;
}

}  // namespace vorn

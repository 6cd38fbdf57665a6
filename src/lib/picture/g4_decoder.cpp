#include "lib/picture/g4_decoder.h"

#include <algorithm>

#include "lib/picture/big_endian_word.h"

namespace vorn {
namespace {

// Beside the vertical offsets -3 to 3.
enum Mode : int16_t { PassMode = 4, HorizontalMode = 5, NoMode = 6 };
constexpr int kNoRun = -1;

struct Entry {
  int16_t value;
  uint8_t length;
};

// Indexed by the next bits of the stream, as many as the longest code has.
template <int IndexBits>
struct CodeTable {
  constexpr explicit CodeTable(int noCode) { entries.fill({static_cast<int16_t>(noCode), 0}); }
  constexpr void Add(G4Code code, int value) {
    const int freeBits = IndexBits - code.length;
    std::fill_n(entries.begin() + (code.bits << freeBits), 1 << freeBits,
                Entry{static_cast<int16_t>(value), static_cast<uint8_t>(code.length)});
  }

  std::array<Entry, 1 << IndexBits> entries{};
};

constexpr auto kModeTable = [] {
  CodeTable<7> table(NoMode);
  int offset = -g4::kMostVerticalOffset;
  for (const G4Code& code : g4::kVertical) table.Add(code, offset++);
  table.Add(g4::kPass, PassMode);
  table.Add(g4::kHorizontal, HorizontalMode);
  return table;
}();

using RunTable = CodeTable<13>;
constexpr RunTable MakeRunTable(G4Color color) {
  const g4::RunCodes codes = g4::RunCodesOf(color);
  RunTable table(kNoRun);
  int run = 0;
  for (const G4Code& code : codes.terminating) table.Add(code, run++);
  run = 0;
  for (const G4Code& code : codes.makeUp) table.Add(code, run += g4::kMakeUpStep);
  return table;
}
constexpr RunTable kRunTables[] = {MakeRunTable(G4Color::White), MakeRunTable(G4Color::Black)};

// Beyond the end it reads zeros, which are no code, so every loop over codes stops there.
class BitReader {
 public:
  BitReader(std::string_view bytes, size_t position) : bytes_(bytes), nextByte_(position / 8) {
    Refill();
    Skip(position % 8);
  }

  size_t Position() const { return nextByte_ * 8 - buffered_; }
  bool Lacks(size_t bits) const { return Position() + bits > bytes_.size() * 8; }
  uint32_t Peek(int bits) const { return static_cast<uint32_t>(buffer_ >> (kWordBits - bits)); }

  template <int IndexBits>
  int Read(const CodeTable<IndexBits>& table) {
    const Entry entry = table.entries[Peek(IndexBits)];
    Refill();
    Skip(entry.length);
    return entry.value;
  }

 private:
  void Skip(size_t bits) {
    buffer_ <<= bits;
    buffered_ -= bits;
  }

  // Tops the buffer up to 56 bits or more. Doing so for every code is cheaper than asking whether it is needed.
  void Refill() {
    if (nextByte_ + kWordBytes <= bytes_.size()) [[likely]] {
      buffer_ |= LoadWord(&bytes_[nextByte_]) >> buffered_;
    } else if (nextByte_ < bytes_.size()) {
      buffer_ |= LoadWord(&bytes_[nextByte_], bytes_.size() - nextByte_) >> buffered_;
    }
    nextByte_ += (kWordBits - 1 - buffered_) / 8;
    buffered_ |= kWordBits - 8;
  }

  std::string_view bytes_;
  size_t nextByte_;
  uint64_t buffer_ = 0;
  size_t buffered_ = 0;
};

// Clause 2.2.4: make-up codes, then one terminating code. kNoRun also for a run longer than `most`.
[[gnu::always_inline]] inline int ReadRun(BitReader& in, const RunTable& table, int most) {
  for (int run = 0;;) {
    const int part = in.Read(table);
    run += part;
    if (part == kNoRun || run > most) return kNoRun;
    if (part < g4::kMakeUpStep) return run;
  }
}

G4Result WhyStopped(BitReader in, bool atLineStart) {
  if (in.Lacks(g4::kEndOfBlock.length)) return G4Result::CutShort;
  const bool ended = atLineStart && in.Peek(g4::kEndOfBlock.length) == g4::kEndOfBlock.bits;
  return ended ? G4Result::EndOfBlock : G4Result::Damaged;
}

}  // namespace

G4Decoder::G4Decoder(std::string_view stream, int width)
    : stream_(stream),
      width_(width),
      referenceLine_(WhiteLine(width)),
      codingLine_(referenceLine_),
      flips_(width / kWordBits + 1) {}

// Clause 2.2.3. The state is held in local variables, which the compiler can keep in registers.
G4Result G4Decoder::DecodeLine() {
  std::fill_n(&codingLine_[1 + changes_], kLineEndEntries, width_);
  std::swap(referenceLine_, codingLine_);

  BitReader in(stream_, bitPosition_);
  const int width = width_;
  const int* b1 = &referenceLine_[1];
  int* const changes = &codingLine_[1];
  // Runs of no pixels could go on for ever. There must be room for the two changes of one more step.
  const size_t mostChanges = codingLine_.size() - 1 - kLineEndEntries - 2;
  size_t count = 0;  // Odd while the colour is black.
  int a0 = 0;

  const auto endRunAt = [&](int a1) {
    if (a1 < a0 || a1 > width) return false;
    changes[count++] = a0 = a1;
    return true;
  };
  while (count <= mostChanges) {
    const int mode = in.Read(kModeTable);
    if (mode <= g4::kMostVerticalOffset) {
      if (!endRunAt(*b1 + mode)) break;
      b1 = NeighbourOfB1(b1, a0);
    } else if (mode == HorizontalMode) {
      if (!endRunAt(a0 + ReadRun(in, kRunTables[count % 2], width))) break;
      if (!endRunAt(a0 + ReadRun(in, kRunTables[count % 2], width))) break;
    } else if (mode == PassMode) {
      a0 = b1[1];
    } else {
      break;
    }
    if (a0 == width) break;
    b1 = FindB1(b1, a0);
  }

  const bool atLineStart = in.Position() == bitPosition_;
  bitPosition_ = in.Position();
  changes_ = count;
  reached_ = a0;
  return a0 == width && !in.Lacks(0) ? G4Result::Line : WhyStopped(in, atLineStart);
}

// Each change flips the rest of its word, and a word's last pixel flips all of the next: no run is filled by itself.
void G4Decoder::PaintLine(std::span<uint8_t> row, G4Color setBits) {
  constexpr uint64_t kAllBits = ~uint64_t{0};
  const auto flipFrom = [flips = flips_.data()](unsigned x) { flips[x / kWordBits] ^= kAllBits >> x % kWordBits; };
  const bool startsSet = setBits == G4Color::White;
  for (const int x : std::span(codingLine_).subspan(1, changes_)) flipFrom(x);
  if (startsSet == (changes_ % 2 == 0)) flipFrom(reached_);

  uint64_t carry = startsSet ? kAllBits : 0;
  for (uint64_t& word : flips_) {
    const uint64_t flipsNext = -(word & 1);
    word = SwapToBigEndian(word ^ carry);
    carry ^= flipsNext;
  }
  const size_t bytes = std::min(row.size(), flips_.size() * kWordBytes);
  std::memcpy(row.data(), flips_.data(), bytes);
  std::ranges::fill(row.subspan(bytes), 0);
  std::ranges::fill(flips_, 0);
}

}  // namespace vorn

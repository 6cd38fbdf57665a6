/*
 * Codes rows of 1-bit pixels as Group 4 data, each against the row coded before it. The changing
 * elements of a row go into codingLine_ and are walked together with those of referenceLine_,
 * after which the two are swapped. Bits that do not fill a byte are carried between calls in
 * pending_, so the rows must come from the top down, followed by the flush. Each call writes from
 * the start of the same buffer.
 */
#include "lib/picture/g4_encoder.h"

#include <cstdlib>

#include "lib/picture/big_endian_word.h"
#include "lib/picture/g4_codes.h"

namespace vorn {
namespace {

constexpr g4::RunCodes kRunCodes[] = {g4::RunCodesOf(G4Color::White), g4::RunCodesOf(G4Color::Black)};
// Every step moves on by a pixel at least, and the dearest (horizontal mode over two pixels) takes under three bytes.
constexpr size_t kMostBytesPerPixel = 2;
constexpr size_t kSpareBytes = 32;

// Stores a whole word after each code and moves on by the complete bytes, so it needs no branch.
class BitWriter {
 public:
  BitWriter(std::string& buffer, G4Encoder::PendingBits pending)
      : start_(buffer.data()), next_(start_), pending_(pending) {}

  void PutCode(G4Code code) {
    // Bits that were stored earlier stay in the upper part; the shift in StoreWord's argument
    // pushes them out. With 3 bits pending, a 7-bit code makes 10: one byte is complete and 2 bits
    // stay pending.
    pending_.bits = pending_.bits << code.length | code.bits;
    pending_.count += code.length;
    StoreWord(next_, pending_.bits << (kWordBits - pending_.count));
    next_ += static_cast<unsigned>(pending_.count) / 8;
    pending_.count &= 7;
  }

  // Clause 2.2.4.
  [[gnu::always_inline]] void PutRunLength(int length, const g4::RunCodes& codes) {
    // 200 is coded as makeUp[2] for 192 and terminating[8]. A multiple of the step still gets the
    // terminating code for 0, which ends the run.
    for (; length >= g4::kLongestMakeUp; length -= g4::kLongestMakeUp) PutCode(codes.makeUp.back());
    if (length >= g4::kMakeUpStep) PutCode(codes.makeUp[length / g4::kMakeUpStep - 1]);
    PutCode(codes.terminating[length % g4::kMakeUpStep]);
  }

  size_t CompleteBytes() const { return static_cast<size_t>(next_ - start_); }
  G4Encoder::PendingBits Pending() const { return pending_; }

 private:
  char* start_;
  char* next_;
  G4Encoder::PendingBits pending_;
};

}  // namespace

G4Encoder::G4Encoder(int width)
    : width_(width),
      referenceLine_(WhiteLine(width)),
      codingLine_(referenceLine_),
      coded_(width * kMostBytesPerPixel + kSpareBytes, '\0') {}

// Clause 2.2.3 and the flow diagram of figure 7/T.6.
std::string_view G4Encoder::EncodeG4Line(std::span<const uint8_t> row) {
  LoadRowElements(row, width_, codingLine_);
  BitWriter out(coded_, pending_);
  const int width = width_;
  const int* const firstChange = &codingLine_[1];
  const int* a1 = firstChange;
  const int* b1 = &referenceLine_[1];
  for (int a0 = 0;; b1 = FindB1(b1, a0)) {
    // b1[1] is the b2 of the standard. The pass leaves a1 alone, as the run goes on below b2.
    if (b1[1] < *a1) {
      out.PutCode(g4::kPass);
      a0 = b1[1];
    } else if (const int offset = *a1 - *b1; std::abs(offset) <= g4::kMostVerticalOffset) {
      out.PutCode(g4::kVertical[offset + g4::kMostVerticalOffset]);
      a0 = *a1++;
      b1 = NeighbourOfB1(b1, a0);
    } else {
      // The first change ends a white run, so an even distance means that the run at a0 is white.
      const auto color = (a1 - firstChange) & 1;
      out.PutCode(g4::kHorizontal);
      out.PutRunLength(a1[0] - a0, kRunCodes[color]);
      out.PutRunLength(a1[1] - a1[0], kRunCodes[1 - color]);
      a0 = a1[1];
      a1 += 2;
    }
    if (a0 == width) break;
  }
  std::swap(referenceLine_, codingLine_);
  pending_ = out.Pending();
  return {coded_.data(), out.CompleteBytes()};
}

std::string_view G4Encoder::FlushCode() {
  BitWriter out(coded_, pending_);
  // The store has already put the code's last bits into the next byte, filled up with zeros, so
  // counting one byte more is enough.
  out.PutCode(g4::kEndOfBlock);
  return {coded_.data(), out.CompleteBytes() + 1};
}

}  // namespace vorn

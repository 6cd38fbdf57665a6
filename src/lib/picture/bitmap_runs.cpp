#include "lib/picture/bitmap_runs.h"

namespace vorn {
namespace {

// What follows a count of 0. Any higher value announces that many pixels as they are.
enum Escape : uint8_t { EndOfLine = 0, EndOfBitmap = 1, Move = 2 };

class RunExpander {
 public:
  RunExpander(std::string_view data, PackedDib& dib)
      : in_(data), dib_(dib), nibbles_(dib.header.bitsPerPixel == 4), y_(dib.Height() - 1) {}

  void Expand() {
    while (y_ >= 0 && in_.Remaining() >= 2) {
      const int count = in_.U8();
      const uint8_t value = in_.U8();
      if (count > 0) {
        Repeat(value, count);
      } else if (value == EndOfLine) {
        x_ = 0;
        --y_;
      } else if (value == EndOfBitmap) {
        return;
      } else if (value == Move) {
        x_ = std::min(x_ + in_.U8(), dib_.Width());
        y_ -= in_.U8();
      } else {
        CopyPixels(value);
      }
    }
  }

 private:
  void Repeat(uint8_t byte, int count) {
    if (nibbles_) {
      for (int i = 0; i < count; ++i) Put(byte, i);
      return;
    }
    count = std::min(count, dib_.Width() - x_);
    std::fill_n(dib_.Row(y_).begin() + x_, count, byte);
    x_ += count;
  }

  void CopyPixels(int count) {
    const int perByte = nibbles_ ? 2 : 1;
    uint8_t byte = 0;
    for (int i = 0; i < count; ++i) {
      if (i % perByte == 0) byte = in_.U8();
      Put(byte, i);
    }
    const int bytes = (count + perByte - 1) / perByte;
    in_.Skip(bytes % 2);  // Every code starts on a 16-bit boundary.
  }

  // With 4 bits per pixel a run takes the two halves of its byte in turn.
  void Put(uint8_t byte, int placeInRun) {
    if (x_ == dib_.Width()) return;
    if (nibbles_) {
      const int pixel = placeInRun % 2 == 0 ? byte >> 4 : byte & 0x0F;
      dib_.Row(y_)[x_ / 2] |= x_ % 2 == 0 ? pixel << 4 : pixel;
    } else {
      dib_.Row(y_)[x_] = byte;
    }
    ++x_;
  }

  ByteReader in_;
  PackedDib& dib_;
  bool nibbles_;
  int x_ = 0;
  int y_;  // From the top; the data starts with the bottom row.
};

}  // namespace

void ExpandBitmapRuns(std::string_view data, PackedDib& dib) { RunExpander(data, dib).Expand(); }

}  // namespace vorn

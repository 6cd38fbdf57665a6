// The code words of Group 4 coding (ITU-T T.6), shared by the decoder and the encoder.
#pragma once

#include <array>
#include <cstdint>

namespace vorn {

enum class G4Color : uint8_t { White = 0, Black = 1 };

struct G4Code {
  uint32_t bits = 0;
  int length = 0;

  constexpr G4Code() = default;
  // From the digits, as the recommendation prints them.
  constexpr G4Code(const char* digits) {
    for (; digits[length] != '\0'; ++length) bits = bits << 1 | (digits[length] == '1' ? 1 : 0);
  }
};

namespace g4 {

// Table 1/T.6. The vertical codes are those for a1 - b1 from -3 to 3.
constexpr int kMostVerticalOffset = 3;
constexpr G4Code kVertical[] = {"0000010", "000010", "010", "1", "011", "000011", "0000011"};
constexpr G4Code kPass = "0001";
constexpr G4Code kHorizontal = "001";
// Clause 2.4.1.1: two end-of-line codes.
constexpr G4Code kEndOfBlock = "000000000001000000000001";

// Table 2/T.6: the runs 0 to 63.
constexpr G4Code kWhiteTerminating[] = {
    "00110101", "000111",   "0111",     "1000",     "1011",     "1100",     "1110",     "1111",
    "10011",    "10100",    "00111",    "01000",    "001000",   "000011",   "110100",   "110101",
    "101010",   "101011",   "0100111",  "0001100",  "0001000",  "0010111",  "0000011",  "0000100",
    "0101000",  "0101011",  "0010011",  "0100100",  "0011000",  "00000010", "00000011", "00011010",
    "00011011", "00010010", "00010011", "00010100", "00010101", "00010110", "00010111", "00101000",
    "00101001", "00101010", "00101011", "00101100", "00101101", "00000100", "00000101", "00001010",
    "00001011", "01010010", "01010011", "01010100", "01010101", "00100100", "00100101", "01011000",
    "01011001", "01011010", "01011011", "01001010", "01001011", "00110010", "00110011", "00110100"};
constexpr G4Code kBlackTerminating[] = {
    "0000110111",   "010",          "11",           "10",           "011",          "0011",         "0010",
    "00011",        "000101",       "000100",       "0000100",      "0000101",      "0000111",      "00000100",
    "00000111",     "000011000",    "0000010111",   "0000011000",   "0000001000",   "00001100111",  "00001101000",
    "00001101100",  "00000110111",  "00000101000",  "00000010111",  "00000011000",  "000011001010", "000011001011",
    "000011001100", "000011001101", "000001101000", "000001101001", "000001101010", "000001101011", "000011010010",
    "000011010011", "000011010100", "000011010101", "000011010110", "000011010111", "000001101100", "000001101101",
    "000011011010", "000011011011", "000001010100", "000001010101", "000001010110", "000001010111", "000001100100",
    "000001100101", "000001010010", "000001010011", "000000100100", "000000110111", "000000111000", "000000100111",
    "000000101000", "000001011000", "000001011001", "000000101011", "000000101100", "000001011010", "000001100110",
    "000001100111"};

// Table 3/T.6: the runs 64, 128 and so on to 1728, and for both colours 1792 to 2560.
constexpr G4Code kWhiteMakeUp[] = {"11011",     "10010",     "010111",    "0110111",   "00110110",  "00110111",
                                   "01100100",  "01100101",  "01101000",  "01100111",  "011001100", "011001101",
                                   "011010010", "011010011", "011010100", "011010101", "011010110", "011010111",
                                   "011011000", "011011001", "011011010", "011011011", "010011000", "010011001",
                                   "010011010", "011000",    "010011011"};
constexpr G4Code kBlackMakeUp[] = {"0000001111",    "000011001000",  "000011001001",  "000001011011",  "000000110011",
                                   "000000110100",  "000000110101",  "0000001101100", "0000001101101", "0000001001010",
                                   "0000001001011", "0000001001100", "0000001001101", "0000001110010", "0000001110011",
                                   "0000001110100", "0000001110101", "0000001110110", "0000001110111", "0000001010010",
                                   "0000001010011", "0000001010100", "0000001010101", "0000001011010", "0000001011011",
                                   "0000001100100", "0000001100101"};
constexpr G4Code kExtendedMakeUp[] = {"00000001000",  "00000001100",  "00000001101",  "000000010010", "000000010011",
                                      "000000010100", "000000010101", "000000010110", "000000010111", "000000011100",
                                      "000000011101", "000000011110", "000000011111"};

constexpr int kMakeUpStep = 64;
constexpr int kLongestMakeUp = 2560;

struct RunCodes {
  std::array<G4Code, kMakeUpStep> terminating;
  std::array<G4Code, kLongestMakeUp / kMakeUpStep> makeUp;  // Entry n stands for (n + 1) x 64 pixels.
};

constexpr RunCodes RunCodesOf(G4Color color) {
  const bool white = color == G4Color::White;
  RunCodes codes{std::to_array(white ? kWhiteTerminating : kBlackTerminating), {}};
  size_t count = 0;
  for (const G4Code& code : white ? kWhiteMakeUp : kBlackMakeUp) codes.makeUp[count++] = code;
  for (const G4Code& code : kExtendedMakeUp) codes.makeUp[count++] = code;
  return codes;
}

// A line is held as its changing elements: -1, the columns at which the colour changes, then the width three times.
// Odd entries start black runs, even ones white runs.
constexpr int kLineEndEntries = 3;

// Moves an index that already has the right colour on to b1, the first such change to the right of a0.
inline const int* SkipToB1(const int* b, int a0) {
  while (*b <= a0) b += 2;
  return b;
}

// After vertical mode b1 is of the other colour: one of the old b1's neighbours, or a change beyond them.
inline const int* NeighbourOfB1(const int* b, int a0) { return b[-1] > a0 ? b - 1 : b + 1; }

}  // namespace g4
}  // namespace vorn

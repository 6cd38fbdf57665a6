// A coded message without an argument of its own carries a number that tells where in the program it was raised.
#pragma once

namespace vorn::reader {

constexpr int kStyleStackReport = 1;
constexpr int kHotSpotReport = 2;
constexpr int kInstructionReport = 3;
constexpr int kPictureReport = 4;
constexpr int kButtonReport = 5;
constexpr int kTextPrintingReport = 6;

}  // namespace vorn::reader

// Running the real converters in a scratch folder, from a file named "in" to one named "out".
#pragma once

#include <gmock/gmock.h>

#include "lib/format.h"
#include "platform/dos/bytes.h"
#include "tests/support/sample_pictures.h"

namespace vorn::test {

struct ConverterRun {
  int status;
  std::string output;
  std::string errors;
};

class ConverterTest : public testing::Test {
 protected:
  ConverterRun Run(const std::string& command) const {
    const CommandResult result = folder.Run(command + " </dev/null 2>errors");
    return {result.status, result.output, folder.Read("errors")};
  }

  ConverterRun Convert(const std::string& converter, std::string_view input, const std::string& options = "") const {
    folder.Write("in", input);
    return Run(converter + " in out " + options);
  }

  std::string Output() const { return folder.Read("out"); }

  // The output as a raster file, whose header must state its true data size.
  Bilevel OutputRaster() const {
    const std::string file = Output();
    EXPECT_EQ(file.substr(0, 32), kConverterBitmap);
    EXPECT_EQ(file.substr(64, 16), Format("datasize:%7d", file.size() - 96));
    return {{std::stoi(file.substr(52, 12)), std::stoi(file.substr(38, 10))}, file.substr(96)};
  }

  Scratch folder;
};

// The progress numbers from `first` to `last`.
inline std::string Progress(int first, int last) {
  std::string text = "Processing line:     ";
  for (int line = first; line <= last; ++line) text += Format("\b\b\b\b%4d", line);
  return text;
}

}  // namespace vorn::test

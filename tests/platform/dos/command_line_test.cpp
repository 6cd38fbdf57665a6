#include <gtest/gtest.h>

#include "platform/dos/program_start.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

class CommandLineTest : public testing::Test, protected test::TestHost {
 protected:
  // A program that passes its arguments through a pipe, which makes the test wait for it.
  void Install(const HostPath& name) {
    const std::string script = "#!/bin/sh\nprintf '[%s]' \"$@\" >" + (home.Path() / "seen").string() + "\n";
    std::filesystem::permissions(home.Write(name, script), std::filesystem::perms::owner_all);
  }
  std::string Launch(std::string_view commandLine) {
    home.Run("mkfifo seen 2>/dev/null");
    return realHost.LaunchProgram(commandLine) ? home.Run("timeout 60 cat seen").output : boxes.Take().at(0);
  }

  HostProgramStarter starter{files, home.Path() / "bin"};
  Host realHost{files, boxes, starter, "C:/VORN"};
};

TEST_F(CommandLineTest, ReachesNoShellAndIsTriedAgainUnderTheInstallation) {
  Install("drive_c/VORN/programs/Tool");
  EXPECT_EQ(Launch("tool.EXE a;b $(touch${IFS}x) \"c  d\" 'e' *"), "[a;b][$(touch${IFS}x)][c  d]['e'][*]");
  EXPECT_EQ(Launch("no-such-tool x"), "Could not execute:\nno-such-tool x\n\nReason: File not found");
}

TEST_F(CommandLineTest, APifFileNamesTheHostCommandWhichGetsHostPaths) {
  Install("editor");
  home.Write("write.pif", "[Program]\nCommand=" + (home.Path() / "editor").string() + " --new\n");
  const HostPath document = home.Write("drive_c/My Docs/A.kdx", "");
  EXPECT_EQ(Launch("write.exe " + QuoteArgument("c:\\my docs\\a.kdx")), "[--new][" + document.string() + "]");
}

TEST_F(CommandLineTest, TheSuitesProgramsGetTheirLineAsWritten) {
  Install("bin/foliolite");
  EXPECT_EQ(Launch("C:/VORN\\programs\\foliolite.exe -userid1 !C:/a.kdx!Two  \"words\""),
            "[-userid1 !C:/a.kdx!Two  \"words\"]");
}

}  // namespace
}  // namespace vorn

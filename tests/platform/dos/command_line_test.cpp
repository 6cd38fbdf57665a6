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

TEST_F(CommandLineTest, AHostProgramRunsByItsOwnNameWithOrWithoutAnExtension) {
  Install("drive_c/My Tools/my rec.exe");
  Install("drive_c/My Tools/rec");
  const struct {
    std::string commandLine;
    std::string seen;
  } cases[] = {
      {QuoteArgument("/my tools/my rec.exe") + " a", "[a]"},
      {QuoteArgument("c:/My Tools/rec") + " b", "[b]"},
      {"\"/my tools/rec.exe\"", "[]"},
      {"c:\\my\" \"tools\\my\" \"rec.EXE", "[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(Launch(c.commandLine), c.seen) << c.commandLine;
  EXPECT_EQ(starter.Start("\"/my tools/none.exe\""), StartResult::FileNotFound);
}

TEST_F(CommandLineTest, TheSuitesProgramsGetTheirLineAsWritten) {
  Install("bin/foliolite");
  EXPECT_EQ(Launch("C:/VORN\\programs\\foliolite.exe -userid1 !C:/a.kdx!Two  \"words\""),
            "[-userid1 !C:/a.kdx!Two  \"words\"]");
}

}  // namespace
}  // namespace vorn

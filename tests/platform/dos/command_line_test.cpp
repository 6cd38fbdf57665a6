/*
 * Sends command lines as DOS programs write them through the splitter, the quoting and the program
 * starter, and checks which arguments come out at the far end. The launch tests put a shell script
 * in place of a program, start it through a real Host and read its arguments back, in brackets,
 * from a named pipe. Where the launch fails, the text of the message box is compared instead. The
 * remaining tests need no child process: they check quoting on strings alone, the EDITOR variable
 * and the caller's current directory.
 */
#include <gmock/gmock.h>

#include "platform/dos/program_start.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

class CommandLineTest : public testing::Test, protected test::TestHost {
 protected:
  // A program that passes its arguments through a pipe, which makes the test wait for it.
  void Install(const HostPath& name) {
    // printf repeats its format for each argument, so two arguments a and b give [a][b], while no
    // argument at all still gives a single [].
    const std::string script = "#!/bin/sh\nprintf '[%s]' \"$@\" >" + (home.Path() / "seen").string() + "\n";
    std::filesystem::permissions(home.Write(name, script), std::filesystem::perms::owner_all);
  }
  // Gives what the script wrote to the pipe, or the first message box where the program could not
  // be started, so one comparison covers both outcomes.
  std::string Launch(std::string_view commandLine) {
    // The second launch of a test finds the pipe already there, which is why the error of mkfifo
    // is dropped.
    home.Run("mkfifo seen 2>/dev/null");
    // The script blocks on opening the pipe until cat opens the other end. The timeout bounds the
    // wait for a program that never writes.
    return realHost.LaunchProgram(commandLine) ? home.Run("timeout 60 cat seen").output : boxes.Take().at(0);
  }

  // Declared before realHost, which is constructed with it: members are initialised in the order
  // of their declaration.
  HostProgramStarter starter{files, home.Path() / "bin"};
  Host realHost{files, boxes, starter, "C:/VORN"};
};

// Every shape of name, alone, beside others and written into a longer word.
TEST(QuotingTest, EveryNameComesBackWholeFromTheOneSplitter) {
  const std::string names[] = {
      "plain.kdx",
      "C:\\VORN\\Help\\Reader.KDX",
      "my sheet.cal",
      "a\" \"+:call system('touch X')\" \"b.kdx",
      "we\"ird.pic",
      "\"",
      "\"\"",
      "ends in \\",
      "C:\\dir\\",
      "-p",
      "-userid1 !x",
      "",
      "\ttab\r\n",
      "caf\xE9 \x80uro",
      "  two  blanks  ",
      "'single' $(x) *;|",
  };
  for (const std::string& name : names) {
    EXPECT_THAT(SplitCommandLine(QuoteArgument(name)), testing::ElementsAre(name)) << name;
    // Neighbours on both sides show a name that swallows the next word or falls apart, which a
    // name standing alone could hide.
    EXPECT_THAT(SplitCommandLine("tool " + QuoteArgument(name) + " " + QuoteArgument(name) + " last"),
                testing::ElementsAre("tool", name, name, "last"))
        << name;
  }
  // Quotes in the middle of a word join its parts, as command lines written by hand have them.
  EXPECT_THAT(SplitCommandLine("c:\\my\" \"tools\\rec \"a\"b  \"\""),
              testing::ElementsAre("c:\\my tools\\rec", "ab", ""));
}

TEST_F(CommandLineTest, ReachesNoShellAndIsTriedAgainUnderTheInstallation) {
  Install("drive_c/VORN/programs/Tool");
  // The extension and the case of the name are disregarded to find Tool. A shell would have
  // expanded $(...) and the star, and removed the single quotes; here just the double quotes act,
  // keeping both blanks of "c  d".
  EXPECT_EQ(Launch("tool.EXE a;b $(touch${IFS}x) \"c  d\" 'e' *"), "[a;b][$(touch${IFS}x)][c  d]['e'][*]");
  EXPECT_EQ(Launch("no-such-tool x"), "Could not execute:\nno-such-tool x\n\nReason: File not found");
}

TEST_F(CommandLineTest, APifFileNamesTheHostCommandWhichGetsHostPaths) {
  Install("editor");
  // The command carries an argument of its own, which must come before those of the caller.
  home.Write("write.pif", "[Program]\nCommand=" + (home.Path() / "editor").string() + " --new\n");
  const HostPath document = home.Write("drive_c/My Docs/A.kdx", "");
  EXPECT_EQ(Launch("write.exe " + QuoteArgument("c:\\my docs\\a.kdx")), "[--new][" + document.string() + "]");
}

// The parser's error file, say: a file that the suite makes before the program writes it, which no link may lead
// elsewhere.
TEST_F(CommandLineTest, AnOutputThatAPifFileNamesRefusesALink) {
  Install("parser");
  home.Write("drive_c/VORN/parse.pif",
             "[Program]\nCommand=" + (home.Path() / "parser").string() + "\n[Outputs]\n-f=\n");
  // The word after -f becomes a host path although no such file exists yet, while doc, which has
  // no separator or drive, stays as it is.
  EXPECT_EQ(Launch("C:/VORN/parse.pif -f C:/VORN/sgmls.out doc"),
            "[-f][" + (home.Path() / "drive_c/VORN/sgmls.out").string() + "][doc]");
  EXPECT_EQ(Read("C:/VORN/sgmls.out"), "");
  const test::PlantedLink link = PlantLink("C:/VORN/sgmls.out");
  // Asks the starter itself, since the result code is wanted here and not the text of a box.
  EXPECT_EQ(starter.Start("C:/VORN/parse.pif -f C:/VORN/sgmls.out doc"), StartResult::AccessDenied);
  EXPECT_EQ(link.Changes(), "");
}

TEST_F(CommandLineTest, AHostProgramRunsByItsOwnNameWithOrWithoutAnExtension) {
  Install("drive_c/My Tools/my rec.exe");
  Install("drive_c/My Tools/rec");
  // The third line names rec.exe where the folder holds just rec, and the fourth has its quotes
  // inside the word and another case in the extension.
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

// The host resolves a bare word in our current directory as we would, so only a word written as a path is turned.
TEST_F(CommandLineTest, OnlyAWordWrittenAsAPathBecomesAHostPath) {
  Install("bin/partlister");
  // Files with the names of the switch and the page range exist on purpose: a rule that turned
  // every word naming a file would change -p and 40-100 too.
  for (const char* name : {"-p", "40-100", "parts.lst", "sub/part.lst"}) Write(std::string("C:/") + name, "");
  const std::string drive = (home.Path() / "drive_c").string();
  EXPECT_EQ(Launch("partlister parts.lst -p 40-100 Default"), "[parts.lst][-p][40-100][Default]");
  // A separator or a drive letter makes a word a path; quotes do not, so "-p" arrives unchanged
  // although C:/-p exists.
  EXPECT_EQ(Launch("partlister sub\\part.lst c:parts.lst C:\\-p \"-p\""),
            "[" + drive + "/sub/part.lst][" + drive + "/parts.lst][" + drive + "/-p][-p]");
}

TEST_F(CommandLineTest, AQuotedDocumentReachesTheEditorAsOneArgument) {
  Install("bin/editor");
  const std::string name = "a\" \"+:call system('touch X')\" \"b.kdx";
  const HostPath document = home.Write("drive_c/" + name, "");
  EXPECT_EQ(Launch("editor " + QuoteArgument("C:\\" + name)), "[" + document.string() + "]");
  EXPECT_EQ(Launch("editor " + QuoteArgument("-p")), "[-p]");
}

// A character changed into '?' would name another program or folder, so such names are refused with the reason.
TEST_F(CommandLineTest, WhatTheCodePageCannotSpellIsRefusedNotChanged) {
  const char* const before = std::getenv("EDITOR");
  // Copied at once, because the setenv calls below may invalidate the pointer that getenv gave.
  const std::string kept = before ? before : "";
  ASSERT_EQ(setenv("EDITOR", "/opt/\xE6\x97\xA5/ed", 1), 0);
  const Result<std::string> refused = SystemEditor();
  ASSERT_FALSE(refused);
  EXPECT_THAT(refused.Failure().message, testing::HasSubstr("lacks.\nEDITOR=/opt/?/ed"));
  // The two UTF-8 bytes C3 A9 become the single byte E9 of the code page, and the argument after
  // the command is kept.
  ASSERT_EQ(setenv("EDITOR", "caf\xC3\xA9 -w", 1), 0);
  EXPECT_EQ(SystemEditor().ValueOr(""), "caf\xE9 -w");
  // An empty variable counts as none, so the default editor is used.
  ASSERT_EQ(setenv("EDITOR", "", 1), 0);
  EXPECT_EQ(SystemEditor().ValueOr(""), "write.exe");
  if (before) {
    setenv("EDITOR", kept.c_str(), 1);
  } else {
    unsetenv("EDITOR");
  }

  std::error_code ignored;
  const HostPath start = std::filesystem::current_path();
  // The first folder has a character outside the code page; the second has a backslash in its
  // name, which a DOS path would read as a separator.
  for (const char* folder : {"drive_c/\xE6\x97\xA5", "drive_c/back\\slash"}) {
    std::filesystem::create_directories(home.Path() / folder);
    std::filesystem::current_path(home.Path() / folder);
    const Status entered = EnterCallersDirectory(files);
    // Goes back before the assertions, since a failing ASSERT leaves the test at once and later
    // tests would run in the wrong folder.
    std::filesystem::current_path(start, ignored);
    ASSERT_FALSE(entered) << folder;
    EXPECT_THAT(entered.Failure().message, testing::HasSubstr("has no name on a drive")) << folder;
  }
  std::filesystem::current_path(home.Path() / "drive_c");
  EXPECT_TRUE(EnterCallersDirectory(files));
  std::filesystem::current_path(start, ignored);
}

TEST_F(CommandLineTest, TheSuitesProgramsGetTheirLineAsWritten) {
  Install("bin/foliolite");
  // Here the rest of the line arrives as one argument, with its quotes and both blanks, instead of
  // being split into words.
  EXPECT_EQ(Launch("C:/VORN\\programs\\foliolite.exe -userid1 !C:/a.kdx!Two  \"words\""),
            "[-userid1 !C:/a.kdx!Two  \"words\"]");
}

}  // namespace
}  // namespace vorn

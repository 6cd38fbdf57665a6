/*
 * Checks the services that the programs get from their host: coded messages, the install directory
 * from Win.INI, starting programs, copying compressed files and splitting paths. The fixture works
 * on scratch files, reached through home by their host names or through Read and Write by the
 * programs' own names. Message boxes and program starts are recorded instead of carried out, so
 * the tests can compare them.
 */
#include <gmock/gmock.h>

#include <set>

#include "lib/install_directory.h"
#include "lib/paths.h"
#include "lib/text.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

constexpr std::string_view kMessages = "C:/VORN/programs/messages.err";

class HostTest : public testing::Test, protected test::TestHost {};

TEST_F(HostTest, ACodedMessageComesFromItsLineOrSaysWhatIsMissing) {
  const auto shown = [&](std::string_view code, const auto&... arguments) {
    host.ShowCodedMessage(code, arguments...);
    return boxes.shown.back().text;
  };
  // The first line begins with F0001 although its code is longer, so it hides the second. The
  // third holds escaped quotes, an escaped line break, three placeholders and a lone backslash at
  // the end.
  Write(kMessages, "F00012 first\nF0001 other\r\nF0004 \\\"%ls\\\"\\nnext %d %ls\\");
  EXPECT_EQ(shown("F0001"), "F00012 first") << "only the code's length is compared";
  const std::string name(1000, 'x');
  // Placeholders are filled in order, whatever their letter: %d takes the text. The third has no
  // argument left and stays as written, like the last backslash.
  EXPECT_EQ(shown("F0004", name, "text"), "F0004 \"" + name + "\"\nnext text %ls\\");
  EXPECT_EQ(shown("Z0001"), "Error Code Z0001 not found in error message file");
  ASSERT_TRUE(files.Remove(kMessages));
  EXPECT_EQ(shown("F0004"), "Unable to open error message file, C:/VORN/programs/messages.err\nError Code is: F0004");
}

TEST_F(HostTest, EveryCodeThatIsRaisedHasExactlyOneLineWhichIsReadWhole) {
  const std::string file = Read(kMessages);
  std::set<std::string> listed;
  for (std::string_view rest = file; !rest.empty();) {
    const std::string_view line = TakeUntil(rest, '\n');
    EXPECT_LE(line.size(), 127U) << line;
    // The insertion fails for a code that is already in the set, which is how a second line for
    // the same code shows.
    EXPECT_TRUE(listed.emplace(line.substr(0, 5)).second) << line;
  }
  const std::string raised =
      home.Run("grep -rhoE '\"[A-Z][0-9]{4}\"' '" + (test::SourceFolder() / "src").string() + "'").output;
  // Without this check a search that finds nothing would skip the loop below and pass.
  ASSERT_FALSE(raised.empty());
  for (std::string_view rest = raised; !rest.empty();) {
    // Each match is printed with its quotes, so the five characters of the code begin at position
    // 1.
    const std::string code(TakeUntil(rest, '\n').substr(1, 5));
    EXPECT_TRUE(listed.contains(code)) << code;
  }
}

TEST_F(HostTest, TheLegacySectionIsMovedOnce) {
  home.Write("win.ini", "[VORN]\n[HALDREN]\nApplDir=D:/VORN\nOther=1\n[Rest]\nx=y\n");
  EXPECT_EQ(ReadInstallDirectory(files.WinIni(), boxes), "D:/VORN");
  // The entries now stand under the VORN heading, the other heading is gone and the last section
  // is untouched.
  EXPECT_EQ(home.Read("win.ini"), "[VORN]\nApplDir=D:/VORN\nOther=1\n[Rest]\nx=y\n");
  // A section without ApplDir falls back to C:/VORN silently. Only the missing section further
  // down gives no directory and the one message.
  home.Write("win.ini", "[VORN]\nOther=1\n");
  EXPECT_EQ(ReadInstallDirectory(files.WinIni(), boxes), "C:/VORN");
  home.Write("win.ini", "");
  EXPECT_FALSE(ReadInstallDirectory(files.WinIni(), boxes));
  EXPECT_THAT(boxes.Take(), testing::ElementsAre("VORN section in Win.INI does not exist!"));
}

// A shortened directory would name other files, so a longer one stops the program with a message.
TEST_F(HostTest, AnInstallDirectoryTooLongForItsFieldIsRefused) {
  home.Write("win.ini", "[VORN]\nApplDir=D:/A/VERY/LONG/DIRECTORY\n");
  EXPECT_FALSE(ReadInstallDirectory(files.WinIni(), boxes));
  EXPECT_THAT(boxes.Take(), testing::ElementsAre(testing::HasSubstr("D:/A/VERY/LONG/DIRECTORY in Win.INI is longer")));
  // This directory has 19 characters and is accepted; the one refused above has 24.
  home.Write("win.ini", "[VORN]\nApplDir=D:/NINETEEN/LETTERS\n");
  EXPECT_EQ(ReadInstallDirectory(files.WinIni(), boxes), "D:/NINETEEN/LETTERS");
}

TEST_F(HostTest, AnInstallDirectoryWithABlankStaysOneWordOfTheCommandLine) {
  // The start is made to fail, yet the command line is recorded. Splitting it into two words
  // proves that the directory was quoted.
  starts.result = StartResult::FileNotFound;
  EXPECT_FALSE(Host(files, boxes, starts, "C:/MY VORN").LaunchProgram("tool x"));
  EXPECT_THAT(SplitCommandLine(starts.commandLines.back()), testing::ElementsAre("C:/MY VORN\\programs\\tool", "x"));
}

TEST_F(HostTest, CopyExpandsWhatMscompressWroteAndRefusesACutFile) {
  std::string text = "        leading blanks match the empty window";
  // The numbers give repeatable text of at least 24,000 characters, well beyond the 4,096 bytes of
  // the window that matches refer to.
  for (int i = 0; i < 3000; ++i) text += Format("line %d, ", i * i % 977);
  Write("plain", text);
  ASSERT_EQ(home.Run("cd drive_c && mscompress plain").status, 0);
  for (const char* source : {"plain_", "plain"}) {
    ASSERT_TRUE(CopyFileLz(files, source, "d:copy"));
    EXPECT_EQ(Read("d:copy"), text);
  }
  Write("cut", Read("plain_").substr(0, 500));
  EXPECT_FALSE(CopyFileLz(files, "cut", "d:copy"));
  // The failed copy leaves the earlier target whole.
  EXPECT_EQ(Read("d:copy"), text);
}

TEST(Paths, AnExtensionIsThatOfTheNameOnly) {
  EXPECT_EQ(ReplaceExtension("c:/a.b/doc.kdx", "FRM"), "c:/a.b/doc.FRM");
  EXPECT_EQ(ReplaceExtension("a.b\\doc", "FRM"), "a.b\\doc.FRM");
  // The split falls at the backslash, and the slash after it stays in the name.
  EXPECT_EQ(SplitPath("c:\\a/b").name, "a/b");
}

}  // namespace
}  // namespace vorn

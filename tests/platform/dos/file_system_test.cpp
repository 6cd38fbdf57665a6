#include "platform/dos/file_system.h"

#include <gmock/gmock.h>

#include <functional>

#include "platform/dos/code_page.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public testing::Test, protected test::TestHost {};

TEST_F(FileSystemTest, FindsAFileInAnyCaseAndWithEitherSeparator) {
  home.Write("drive_c/Docs/Café.KDX", "mixed");
  home.Write("drive_c/Docs/twin", "lower");
  home.Write("drive_c/Docs/TWIN", "upper");
  ASSERT_TRUE(files.ChangeDirectory("c:\\DOCS"));
  for (const char* path : {"caf\xE9.kdx", "C:\\docs/CAF\xE9.kdx", "/../../docs/./caf\xE9.kdx", "c:caf\xE9.kdx"}) {
    EXPECT_EQ(files.Read(path).ValueOr(""), "mixed") << path;
  }
  EXPECT_EQ(Read("twin"), "lower");
  EXPECT_EQ(Read("TWIN"), "upper");
  EXPECT_FALSE(files.Exists("../../win.ini")) << "a path must not leave its drive";
  EXPECT_FALSE(files.Read(std::string_view("twin\0x", 6)));
}

TEST_F(FileSystemTest, APathIsSpelledAsTheHostSpellsItAndAnOwnFileOnlyByItsExactName) {
  home.Write("drive_c/Docs/Manual.kdx", "manual");
  home.Write("drive_c/Docs/manual.FRM", "index of another document");
  ASSERT_TRUE(files.ChangeDirectory("c:\\DOCS"));
  EXPECT_EQ(files.CurrentDirectory(), "C:/Docs");
  EXPECT_EQ(files.SpelledPath("MANUAL.KDX"), "C:/Docs/Manual.kdx");
  EXPECT_EQ(files.SpelledPath("new/Name.kdx"), "C:/Docs/new/Name.kdx");
  EXPECT_EQ(files.SpelledPath("Manual.FRM", Naming::Exact), "C:/Docs/Manual.FRM");

  EXPECT_TRUE(files.Exists("Manual.FRM"));
  EXPECT_FALSE(files.Exists("Manual.FRM", Naming::Exact));
  EXPECT_FALSE(files.Read("Manual.FRM", Naming::Exact));
  ASSERT_TRUE(files.Replace("Manual.FRM", "own index", std::nullopt, Links::Follow, Naming::Exact));
  ASSERT_TRUE(files.Remove("MANUAL.frm", Naming::Exact)) << "nothing of that name";
  EXPECT_EQ(home.Read("drive_c/Docs/Manual.FRM"), "own index");
  EXPECT_EQ(home.Read("drive_c/Docs/manual.FRM"), "index of another document");
  ASSERT_TRUE(files.Remove("Manual.FRM", Naming::Exact));
  EXPECT_EQ(home.Run("ls drive_c/Docs").output, "Manual.kdx\nmanual.FRM\n");
}

TEST_F(FileSystemTest, EachDriveKeepsItsDirectory) {
  Write("d:/sub/x", "on d");
  ASSERT_TRUE(files.ChangeDirectory("d:sub"));
  EXPECT_EQ(files.CurrentDirectory(), "C:/");
  EXPECT_EQ(Read("d:x"), "on d");
  EXPECT_FALSE(files.ChangeDrive('q'));
  EXPECT_FALSE(files.EnterDirectory("d:/missing"));
  EXPECT_EQ(files.CurrentDrive(), 'C');
}

TEST_F(FileSystemTest, AHostPathLiesOnTheDriveThatGivesTheShortestPath) {
  ASSERT_TRUE(files.WinIni().Set("Drives", "Z", "/"));
  const FileSystem withRoot(home.Path());
  const HostPath file = home.Write("drive_d/sub/x", "");
  EXPECT_EQ(withRoot.FromArgument(file.string()), "D:/sub/x");
  EXPECT_EQ(withRoot.FromHost(file, 'Z'), "Z:" + fs::canonical(file).string());
  EXPECT_FALSE(withRoot.FromHost(home.Path() / "漢"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  Write("d:/doc", "old text");
  {
    const test::FullDisk full(4);
    const Status written = files.Replace("d:/doc", "the new text");
    ASSERT_FALSE(written);
    EXPECT_THAT(written.Failure().message, testing::HasSubstr("too large")) << "the caller is told why";
  }
  MakeReadOnly("d:/doc");
  EXPECT_EQ(files.Replace("d:/doc", "new").Failure().message, "The file is read-only");
  EXPECT_FALSE(files.Remove("d:/doc"));
  EXPECT_EQ(Read("d:/doc"), "old text");
  EXPECT_EQ(home.Run("ls -A drive_d").output, "doc\n");
}

TEST_F(FileSystemTest, ReplacingKeepsTheModeAndFollowsALink) {
  fs::permissions(home.Write("drive_d/real", "old"), fs::perms(0640));
  fs::create_symlink("../drive_d/real", home.Path() / "drive_c/link");
  ASSERT_TRUE(files.Replace("LINK", "new"));
  EXPECT_EQ(Read("d:real"), "new");
  EXPECT_EQ(fs::status(home.Path() / "drive_d/real").permissions(), fs::perms(0640));
}

TEST_F(FileSystemTest, AFileOfTheSuitesOwnRefusesALinkAndLeavesItsTarget) {
  const std::function<Status(std::string_view)> writes[] = {
      [&](std::string_view path) { return files.Replace(path, "ours", std::nullopt, Links::Refuse); },
      [&](std::string_view path) {
        return files.Update(
            path, [](std::string& content) { return content += "ours", Status(); }, std::nullopt, Links::Refuse);
      },
      [&](std::string_view path) { return files.Append(path, "ours", Links::Refuse); },
      [&](std::string_view path) { return files.OpenProfile(path).Set("Section", "key", "ours"); },
  };
  for (size_t write = 0; write < std::size(writes); ++write) {
    for (const std::optional<std::string>& theirs :
         {std::optional<std::string>("theirs"), std::optional<std::string>()}) {
      const test::PlantedLink link = PlantLink("c:/etc/own", theirs);
      const Status written = writes[write]("c:/etc/own");
      ASSERT_FALSE(written) << write;
      EXPECT_EQ(written.Failure().message, "A symbolic link stands in the file's place") << write;
      EXPECT_EQ(link.Changes(), "") << write << (theirs ? " to a file" : " to nothing");
    }
  }
  EXPECT_EQ(home.Run("ls -A drive_c/etc").output, "own\n") << "no temporary file stays behind";
}

TEST_F(FileSystemTest, ALinkPutInTheFilesPlaceWhileItIsWrittenIsRefusedToo) {
  Result<FileReplacement> replacement = FileReplacement::Begin(*files.ToHost("c:/own"), Links::Refuse);
  ASSERT_TRUE(replacement && replacement->Write("ours"));
  const test::PlantedLink link = PlantLink("c:/own");
  EXPECT_FALSE(replacement->Commit());
  EXPECT_EQ(link.Changes(), "");
}

TEST_F(FileSystemTest, AnAppendKeepsTheFileAndAddsAllOrNothing) {
  Write("c:/reports/log", "earlier\n");
  const FileInfo before = *files.Info("c:/reports/log");
  ASSERT_TRUE(files.Append("c:/reports/log", "one\n", Links::Refuse));
  {
    const test::FullDisk full(14);
    EXPECT_THAT(files.Append("c:/reports/log", "two, which finds no room\n", Links::Refuse).Failure().message,
                testing::HasSubstr("too large"));
  }
  // A reader who may write the log but not its folder.
  fs::permissions(*files.ToHost("c:/reports/log"), fs::perms(0666));
  fs::permissions(*files.ToHost("c:/reports"), fs::perms(0555));
  test::OpenTheWayTo(*files.ToHost("c:/reports/log"));
  EXPECT_TRUE(test::AsAnotherReader(
      [&] { return static_cast<bool>(files.Append("c:/reports/log", "three\n", Links::Refuse)); }));
  fs::permissions(*files.ToHost("c:/reports"), fs::perms(0755));

  EXPECT_EQ(Read("c:/reports/log"), "earlier\none\nthree\n");
  const FileInfo after = *files.Info("c:/reports/log");
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(fs::status(*files.ToHost("c:/reports/log")).permissions(), fs::perms(0666));
  EXPECT_FALSE(files.Append("c:/reports", "x", Links::Refuse)) << "a folder is no log";
}

TEST_F(FileSystemTest, APipeIsRefusedInsteadOfAwaited) {
  ASSERT_EQ(home.Run("mkfifo drive_c/pipe").status, 0);
  EXPECT_FALSE(files.Read("pipe"));
  EXPECT_FALSE(files.Replace("pipe", "x"));
  EXPECT_FALSE(files.Append("pipe", "x", Links::Refuse));
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8("\x80\x97"), "€—");
  for (const char* foreign : {"漢", "\xC3", "\xC0\xAF", "\xE9"}) EXPECT_FALSE(FromUtf8(foreign));
}

}  // namespace
}  // namespace vorn

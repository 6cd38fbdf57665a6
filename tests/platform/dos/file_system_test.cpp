/*
 * Checks how DOS paths are turned into host files, and that reading, replacing, updating and
 * appending keep the right bytes, owner and mode when something goes wrong. Most tests prepare the
 * disk through host calls, act through `files` with DOS paths and then compare content, inode,
 * mode or a directory listing. A replacement runs through Begin, Write and Commit, and several
 * tests stop between these steps to exchange the file or to end the process. Tests of signals fork
 * a child and judge it by the signal that ended it. Some tests of ownership need root and are
 * skipped otherwise.
 */
#include "platform/dos/file_system.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>
#include <tuple>

#include "platform/dos/code_page.h"
#include "platform/dos/profile.h"
#include "tests/support/test_host.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;

class FileSystemTest : public testing::Test, protected test::TestHost {};

// A group that no user of the tests belongs to, which only root can give a file.
constexpr gid_t kSpareGroup = 65533;

TEST_F(FileSystemTest, FindsAFileInAnyCaseAndWithEitherSeparator) {
  // The host name is UTF-8, while the paths below spell the same letter with the code page byte
  // E9, so a match needs conversion as well as case folding.
  home.Write("drive_c/Docs/Café.KDX", "mixed");
  home.Write("drive_c/Docs/twin", "lower");
  // With both spellings in one folder, a name that matches exactly must win over one that matches
  // in another case.
  home.Write("drive_c/Docs/TWIN", "upper");
  ASSERT_TRUE(files.ChangeDirectory("c:\\DOCS"));
  // The relative forms depend on the ChangeDirectory above. In the third path the leading .. parts
  // stop at the root of the drive, so it ends at /docs/caf\xE9.kdx.
  for (const char* path : {"caf\xE9.kdx", "C:\\docs/CAF\xE9.kdx", "/../../docs/./caf\xE9.kdx", "c:caf\xE9.kdx"}) {
    EXPECT_EQ(files.Read(path).ValueOr(""), "mixed") << path;
  }
  EXPECT_EQ(Read("twin"), "lower");
  EXPECT_EQ(Read("TWIN"), "upper");
  EXPECT_FALSE(files.Exists("../../win.ini")) << "a path must not leave its drive";
  // The length of 6 takes in the zero byte. A host call that stops at that byte would open twin,
  // so such a path has to be refused.
  EXPECT_FALSE(files.Read(std::string_view("twin\0x", 6)));
}

TEST_F(FileSystemTest, APathIsSpelledAsTheHostSpellsItAndAnOwnFileOnlyByItsExactName) {
  home.Write("drive_c/Docs/Manual.kdx", "manual");
  home.Write("drive_c/Docs/manual.FRM", "index of another document");
  ASSERT_TRUE(files.ChangeDirectory("c:\\DOCS"));
  EXPECT_EQ(files.CurrentDirectory(), "C:/Docs");
  // An existing file is given in the spelling of the disk; the next line shows that a missing part
  // keeps the spelling of the caller.
  EXPECT_EQ(files.SpelledPath("MANUAL.KDX"), "C:/Docs/Manual.kdx");
  EXPECT_EQ(files.SpelledPath("new/Name.kdx"), "C:/Docs/new/Name.kdx");
  // Exact naming still corrects the folder but leaves the last name alone; loose naming would have
  // found manual.FRM, which belongs to another document.
  EXPECT_EQ(files.SpelledPath("Manual.FRM", Naming::Exact), "C:/Docs/Manual.FRM");

  EXPECT_TRUE(files.Exists("Manual.FRM"));
  EXPECT_FALSE(files.Exists("Manual.FRM", Naming::Exact));
  EXPECT_FALSE(files.Read("Manual.FRM", Naming::Exact));
  ASSERT_TRUE(files.Replace("Manual.FRM", "own index", std::nullopt, Links::Follow, Naming::Exact));
  // Removing a name that does not exist succeeds, and must not fall back to one of the two files
  // that differ from it in case.
  ASSERT_TRUE(files.Remove("MANUAL.frm", Naming::Exact)) << "nothing of that name";
  EXPECT_EQ(home.Read("drive_c/Docs/Manual.FRM"), "own index");
  EXPECT_EQ(home.Read("drive_c/Docs/manual.FRM"), "index of another document");
  ASSERT_TRUE(files.Remove("Manual.FRM", Naming::Exact));
  EXPECT_EQ(home.Run("ls drive_c/Docs").output, "Manual.kdx\nmanual.FRM\n");
}

TEST_F(FileSystemTest, EachDriveKeepsItsDirectory) {
  Write("d:/sub/x", "on d");
  // Changes the directory remembered for D without making D the current drive, so d:x then means
  // D:/sub/x while C stays current.
  ASSERT_TRUE(files.ChangeDirectory("d:sub"));
  EXPECT_EQ(files.CurrentDirectory(), "C:/");
  EXPECT_EQ(Read("d:x"), "on d");
  EXPECT_FALSE(files.ChangeDrive('q'));
  // A failed change must not leave the drive half changed: C is still current afterwards.
  EXPECT_FALSE(files.EnterDirectory("d:/missing"));
  EXPECT_EQ(files.CurrentDrive(), 'C');
}

TEST_F(FileSystemTest, AHostPathLiesOnTheDriveThatGivesTheShortestPath) {
  // With Z standing for the host's root, the file can be reached through both D and Z, so a choice
  // has to be made.
  ASSERT_TRUE(files.WinIni().Set("Drives", "Z", "/"));
  const FileSystem withRoot(home.Path());
  const HostPath file = home.Write("drive_d/sub/x", "");
  EXPECT_EQ(withRoot.FromArgument(file.string()), "D:/sub/x");
  // A drive given by the caller overrides the choice of the shortest path.
  EXPECT_EQ(withRoot.FromHost(file, 'Z'), "Z:" + fs::canonical(file).string());
  // Z covers this path, but the character has no byte in the code page, so there is no DOS name to
  // give.
  EXPECT_FALSE(withRoot.FromHost(home.Path() / "漢"));
}

TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileAndNothingElse) {
  Write("d:/doc", "old text");
  {
    // The 12 bytes of new text do not fit the limit of 4. The block ends the limit before the next
    // writes.
    const test::FullDisk full(4);
    const Status written = files.Replace("d:/doc", "the new text");
    ASSERT_FALSE(written);
    EXPECT_THAT(written.Failure().message, testing::HasSubstr("too large")) << "the caller is told why";
  }
  MakeReadOnly("d:/doc");
  EXPECT_EQ(files.Replace("d:/doc", "new").Failure().message, "The file is read-only");
  EXPECT_FALSE(files.Remove("d:/doc"));
  EXPECT_EQ(Read("d:/doc"), "old text");
  // With -A the listing shows names that begin with a dot as well, so a temporary file left behind
  // would appear.
  EXPECT_EQ(home.Run("ls -A drive_d").output, "doc\n");
}

TEST_F(FileSystemTest, ReplacingKeepsTheModeAndFollowsALink) {
  fs::permissions(home.Write("drive_d/real", "old"), fs::perms(0640));
  // The target is relative to the folder of the link, not to the current directory. The file
  // behind the link must change, not the link itself.
  fs::create_symlink("../drive_d/real", home.Path() / "drive_c/link");
  ASSERT_TRUE(files.Replace("LINK", "new"));
  EXPECT_EQ(Read("d:real"), "new");
  // A newly made file would have its mode from the umask, so 0640 shows that the old mode was
  // carried over.
  EXPECT_EQ(fs::status(home.Path() / "drive_d/real").permissions(), fs::perms(0640));
}

TEST_F(FileSystemTest, ANewContentHasNoNameUntilItTakesTheFilesPlace) {
  Write("d:/doc", "old");
  Result<FileReplacement> replacement = FileReplacement::Begin(*files.ToHost("d:/doc"));
  ASSERT_TRUE(replacement && replacement->Write("new"));
  // Taken between Write and Commit: the new content is already on disk, yet the folder lists just
  // the old document.
  EXPECT_EQ(home.Run("ls -A drive_d").output, "doc\n");
  ASSERT_TRUE(replacement->Commit());
  EXPECT_EQ(home.Run("ls -A drive_d").output, "doc\n");
  EXPECT_EQ(Read("d:/doc"), "new");
}

// The content of a document that the user names reaches every name of the file, and a folder that takes no new file
// still lets the user write a file that they may write; where that fails, the old bytes stay.
TEST_F(FileSystemTest, AFileWithASecondNameOrInAClosedFolderIsWrittenInPlace) {
  const std::string old(5000, 'o');
  const fs::path folder = home.Path() / "drive_d";
  // Builds a document with a second name, writable by all, in a folder that takes no new file. The
  // chmod comes first because a closed folder left by the previous round could not be emptied by
  // an ordinary user.
  const auto reset = [&] {
    home.Run("chmod -R u+w drive_d; rm -rf drive_d");
    Write("d:/closed/doc", old);
    ASSERT_EQ(home.Run("cd drive_d && ln closed/doc twin && chmod 0666 closed/doc && chmod 0555 closed").status, 0);
  };
  test::OpenTheWayTo(folder / "closed/doc");
  reset();
  const FileInfo before = *files.Info("d:/closed/doc");
  // The second half proves that the folder really is closed to this user; otherwise the first half
  // could have succeeded through a new file and a rename.
  EXPECT_TRUE(test::AsAnotherReader([&] {
    return static_cast<bool>(files.Replace("d:/closed/doc", "new text")) &&
           !files.Replace("d:/closed/other", "a new file in a closed folder");
  }));
  EXPECT_EQ(Read("d:/closed/doc"), "new text");
  EXPECT_EQ(Read("d:/twin"), "new text");
  // The same inode shows that the bytes went into the existing file. A rename would have brought a
  // new inode and left twin with the old text.
  EXPECT_EQ(files.Info("d:/closed/doc")->inode, before.inode);
  EXPECT_EQ(home.Run("ls -A drive_d/closed").output, "doc\n");

  // Where the folder is sticky, only the file's owner may rename another file over it.
  Write("d:/sticky/doc", "old");
  ASSERT_EQ(home.Run("chmod 0666 drive_d/sticky/doc && chmod 1777 drive_d/sticky").status, 0);
  const FileInfo sticky = *files.Info("d:/sticky/doc");
  EXPECT_TRUE(test::AsAnotherReader([&] { return static_cast<bool>(files.Replace("d:/sticky/doc", "new text")); }));
  EXPECT_EQ(Read("d:/sticky/doc"), "new text");
  EXPECT_EQ(files.Info("d:/sticky/doc")->inode, sticky.inode);

  // Runs once as the user of the tests and once as another user, whose rights over the closed
  // folder differ.
  for (const bool asReader : {false, true}) {
    reset();
    const auto tooLarge = [&] {
      // The 8000 new bytes exceed the limit of 4096, so the write must fail, and both names must
      // still show the 5000 old bytes.
      const test::FullDisk full(4096);
      return !files.Replace("d:/closed/doc", std::string(8000, 'n'));
    };
    EXPECT_TRUE(asReader ? test::AsAnotherReader(tooLarge) : tooLarge());
    EXPECT_EQ(Read("d:/closed/doc"), old) << asReader;
    EXPECT_EQ(Read("d:/twin"), old) << asReader;
  }
  EXPECT_EQ(home.Run("ls -A drive_d/closed").output, "doc\n");
  // Gives the write bit back, without which an ordinary user could not remove the content of the
  // closed folder.
  home.Run("chmod -R u+w drive_d");

  Write("d:/open", "old");
  ASSERT_EQ(home.Run("ln drive_d/open drive_d/second").status, 0);
  ASSERT_TRUE(files.Replace("d:/open", "new"));
  EXPECT_EQ(Read("d:/second"), "new") << "in an open folder too";
  const Result<FileIdentity> loaded = files.Identify("d:/open");
  ASSERT_TRUE(loaded);
  // Gives the identity to expect at the next write. Since the file has two names it is written in
  // place, so that identity equals the one loaded.
  Result<FileIdentity> written = files.Replace("d:/open", *loaded, "newer");
  EXPECT_EQ(Read("d:/second"), "newer") << "a document rewritten as the file that was loaded";
  EXPECT_EQ(std::move(written).ValueOr({}), *loaded) << "it is still that file";
  // From here on links are refused, which marks a file of the suite's own. A second name must then
  // not receive the new bytes, the reverse of the rule for documents above.
  ASSERT_TRUE(files.Replace("d:/own", "x", std::nullopt, Links::Refuse));
  ASSERT_EQ(home.Run("ln drive_d/own drive_d/planted").status, 0);
  ASSERT_TRUE(files.Replace("d:/own", "ours", std::nullopt, Links::Refuse));
  EXPECT_EQ(Read("d:/planted"), "x") << "a file of the suite's own is renamed: a second name keeps the old bytes";
}

// Follows a link, so for a link this is the mode of its target.
fs::perms Mode(const HostPath& path) { return fs::status(path).permissions(); }

// Follows a link like Mode. Where stat fails, the zeroed structure is returned.
struct stat Owner(const HostPath& path) {
  struct stat status {};
  stat(path.c_str(), &status);
  return status;
}

// Under the usual umask, which would take a shared file's group write bit.
TEST_F(FileSystemTest, APrivateFileIsTheUsersAloneAndASharedOneWritableForWhoMayWriteItsFolder) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another group";
  // Takes write permission from group and others, so 0664 and 0666 below can arise only if the
  // mode is set explicitly after creation.
  const mode_t umaskBefore = umask(022);
  const fs::path folder = home.Path() / "drive_d";
  // A shared file follows the write bits of its folder: 0755 gives 0644, 0775 gives 0664 and 01777
  // gives 0666. A private file is 0600 even in a folder open to all, and the last rule names its
  // mode itself.
  const struct {
    const char* what;
    fs::perms folder;
    FileRules rules;
    fs::perms created;
  } cases[] = {
      {"private", fs::perms(0777), kPrivateFile, fs::perms(0600)},
      {"shared in a folder of the owner", fs::perms(0755), kSharedFile, fs::perms(0644)},
      {"shared in a folder of a group", fs::perms(0775), kSharedFile, fs::perms(0664)},
      {"shared in a folder of all", fs::perms(01777), kSharedFile, fs::perms(0666)},
      {"a copy of a private file", fs::perms(0777), FileRules(Links::Refuse, Access::Kept, 0600), fs::perms(0600)},
  };
  for (const auto& c : cases) {
    // The folder is made anew for each case, so that the three files are created and no mode of an
    // older file is carried over.
    home.Run("rm -rf drive_d");
    fs::create_directories(folder);
    fs::permissions(folder, c.folder);
    // The group differs from that of the process, so a file bears it only if it was taken from the
    // folder.
    ASSERT_EQ(chown(folder.c_str(), 0, kSpareGroup), 0);
    ASSERT_TRUE(files.Replace("d:/created", "1", std::nullopt, c.rules)) << c.what;
    // The callback changes the content in place; its comma expression then returns an empty
    // Status, which stands for success.
    ASSERT_TRUE(files.Update(
        "d:/updated", [](std::string& content) { return content = "1", Status(); }, std::nullopt, c.rules))
        << c.what;
    ASSERT_TRUE(files.Append("d:/appended", "1", c.rules)) << c.what;
    for (const char* name : {"created", "updated", "appended"}) {
      EXPECT_EQ(Mode(folder / name), c.created) << c.what << " " << name;
      // Files need the group of the folder where that group may write in it. With 0755 the group
      // has no such right, so it is not compared.
      if (c.rules.access == Access::Shared && (c.folder & fs::perms::group_write) != fs::perms::none) {
        EXPECT_EQ(Owner(folder / name).st_gid, kSpareGroup) << c.what << " " << name;
      }
    }
  }
  umask(umaskBefore);
}

TEST_F(FileSystemTest, AReplacementKeepsAModeOnlyWhereTheRulesSaySo) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const fs::path file = home.Path() / "drive_d/file";
  const struct {
    const char* what;
    FileRules rules;
    fs::perms after;
  } cases[] = {
      {"shared", kSharedFile, fs::perms(0664)},
      {"kept", Links::Follow, fs::perms(0664)},
      {"private, where another user planted one", kPrivateFile, fs::perms(0600)},
      {"a copy of a private file", FileRules(Links::Refuse, Access::Kept, 0640), fs::perms(0640)},
  };
  for (const auto& c : cases) {
    Write("d:/file", "planted");
    // Makes the old file another user's and another group's, so the checks below can tell whether
    // owner and group were kept or replaced.
    ASSERT_EQ(chown(file.c_str(), test::kAnotherReader, kSpareGroup), 0);
    // For the private rule the planted file has the widest mode, with the set-user and set-group
    // bits: none of it may pass to the new file. The other rules start from 0664, and the last
    // case still ends at 0640, since a mode named in the rules outranks that of the file.
    fs::permissions(file, c.rules.access == Access::Private ? fs::perms(06777) : fs::perms(0664));
    ASSERT_TRUE(files.Replace("d:/file", "ours", std::nullopt, c.rules)) << c.what;
    EXPECT_EQ(Mode(file), c.after) << c.what;
    // A private file must belong to whoever writes it, since an owner who planted it could
    // otherwise still open it. The other rules leave owner and group as they were.
    const bool kept = c.rules.access != Access::Private;
    EXPECT_EQ(Owner(file).st_uid, kept ? test::kAnotherReader : geteuid()) << c.what;
    EXPECT_EQ(Owner(file).st_gid, kept ? kSpareGroup : getegid()) << c.what;
  }

  // A file of root's that the reader may not even read.
  fs::remove(file);
  Write("d:/file", "planted");
  fs::permissions(file, fs::perms(0600));
  // Open to all and not sticky, so the reader may rename a file over one that they cannot open.
  // The replacement must therefore not depend on reading the old file.
  fs::permissions(file.parent_path(), fs::perms(0777));
  test::OpenTheWayTo(file);
  EXPECT_TRUE(test::AsAnotherReader(
      [&] { return files.Replace("d:/file", "ours", std::nullopt, kPrivateFile) && Owner(file).st_uid == getuid(); }));
  EXPECT_EQ(Read("d:/file"), "ours");
  EXPECT_EQ(Mode(file), fs::perms(0600));
}

// No rename may replace another user's file in a sticky folder, so a shared file is written in place.
TEST_F(FileSystemTest, ASharedFileInAStickyFolderIsWrittenInPlaceWithItsOldBytesPutBackOnFailure) {
  const fs::path folder = home.Path() / "drive_d";
  Write("d:/shared", "first");
  fs::permissions(folder, fs::perms(01777));
  fs::permissions(folder / "shared", fs::perms(0666));
  test::OpenTheWayTo(folder / "shared");
  // Remembered to show later that no other file was renamed into this place.
  const ino_t inode = Owner(folder / "shared").st_ino;
  // As notes are written: with the document's time, which only the owner may give the file.
  const auto add = [&](std::string_view text) {
    return static_cast<bool>(files.Update(
        "d:/shared", [&](std::string& content) { return content += text, Status(); }, FileTime{1000000000, 0},
        kSharedFile));
  };
  EXPECT_TRUE(test::AsAnotherReader([&] { return add(", second"); }));
  EXPECT_TRUE(test::AsAnotherReader([&] {
    // The file holds 13 bytes by now and the limit is 20, so the longer text cannot be written
    // whole. The old 13 bytes must be there afterwards.
    const test::FullDisk full(20);
    return !add(", and a third that finds no room");
  }));
  EXPECT_EQ(Read("d:/shared"), "first, second");
  EXPECT_EQ(Owner(folder / "shared").st_ino, inode);
  EXPECT_EQ(Owner(folder / "shared").st_uid, geteuid());
  EXPECT_EQ(Mode(folder / "shared"), fs::perms(0666));
  EXPECT_EQ(home.Run("ls -A drive_d").output, "shared\n");
}

// Another user exchanges the shared file with a link to a secret file of ours, over and over, while we update it.
TEST_F(FileSystemTest, ALinkExchangedForTheFileWhileItIsUpdatedIsNeverReadOrWritten) {
  const std::string secret = "my PIN is 4711\n";
  const HostPath secretFile = home.Write("private/secret", secret);
  fs::permissions(secretFile, fs::perms(0640));
  Write("c:/etc/Public.udn", "[S]\r\n");
  const HostPath shared = *files.ToHost("c:/etc/Public.udn");
  // Lies in the same folder as the shared file and leads to the secret, ready to be exchanged with
  // it.
  const HostPath decoy = shared.parent_path() / "decoy";
  fs::create_symlink(secretFile, decoy);
  const pid_t exchanger = fork();
  if (exchanger == 0) {
    // The count is bounded, so the child ends by itself even if the parent never comes to kill it.
    for (int round = 0; round < 2000000; ++round) {
      // Exchanges both names in one step: neither is ever missing, and the shared name is in turn
      // the real file and the link. A check by name followed by an open by name could thus meet
      // two different files.
      renameat2(AT_FDCWD, shared.c_str(), AT_FDCWD, decoy.c_str(), RENAME_EXCHANGE);
    }
    // Leaves without the exit handlers and destructors that belong to the parent's test run.
    _exit(0);
  }
  const Profile profile(shared, kSharedFile);
  int written = 0;
  for (int round = 0; round < 300; ++round) {
    // A round may succeed or be refused, depending on what stands at the name at that moment; both
    // are right. The profile is a second way of writing and is tried in the same round.
    written += files.Update(
                   "c:/etc/Public.udn", [&](std::string& content) { return content += "x", Status(); }, std::nullopt,
                   kSharedFile)
                   ? 1
                   : 0;
    written += profile.Set("S", "k" + std::to_string(round), "v") ? 1 : 0;
  }
  // The exchanges must have stopped before the checks, or the names would still be changing while
  // they are read.
  kill(exchanger, SIGKILL);
  waitpid(exchanger, nullptr, 0);
  // If all writes had been refused, the checks below would hold without having tested anything.
  EXPECT_GT(written, 0);
  EXPECT_EQ(ReadHostFile(secretFile).ValueOr(""), secret);
  EXPECT_EQ(Mode(secretFile), fs::perms(0640));
  // The last exchange may have left the file under either name, so both are read. For the link the
  // refused read gives an empty text, and the file must not contain a copy of the secret.
  for (const HostPath& name : {shared, decoy}) {
    EXPECT_EQ(ReadHostFile(name, Links::Refuse).ValueOr("").find("4711"), std::string::npos) << name;
  }
}

TEST_F(FileSystemTest, AFileOfTheSuitesOwnRefusesALinkAndLeavesItsTarget) {
  // Four ways to write a file of the suite's own. The first three name the rule for links, while
  // OpenProfile is given none and must refuse them as well.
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
    // Without a value the link leads to nothing. Following it would create a file at a place that
    // somebody else chose, so this case is refused like the first.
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
  // Begin found nothing at this name, so a check made there cannot notice the link: Commit has to
  // look again.
  const test::PlantedLink link = PlantLink("c:/own");
  EXPECT_FALSE(replacement->Commit());
  EXPECT_EQ(link.Changes(), "");
}

// Another reader who may write the folder puts something in the place of a file that was loaded.
TEST_F(FileSystemTest, OnlyTheFileThatWasLoadedIsReadOrReplacedByItsIdentity) {
  const std::string kAnother = "Another file has taken the place of the file that was loaded";
  const std::string kNewLink = "A symbolic link has taken the place of the file that was loaded";
  const std::string kMoved = "The symbolic link leads to another file than when the file was loaded";
  const std::string kGone = "The file that was loaded is no longer there";
  const fs::path folder = home.Path() / "drive_d";
  // The assertion makes a swap that fails stop its own helper with a failure, instead of passing
  // for a disk that did not change.
  const auto shell = [&](const std::string& command) { ASSERT_EQ(home.Run("cd drive_d && " + command).status, 0); };
  struct Case {
    const char* what;
    bool throughLink;  // At load.
    const char* swap;  // Run in the folder after the load; the file loaded is real, or doc where no link leads.
    std::string failure;
  };
  // What counts is the file, not its bytes: a rewrite in place is accepted, a rename over the name
  // is not. A link must still lead to the same name, so turning it from real to twin is refused
  // although both are one inode.
  const Case cases[] = {
      {"nothing changed", false, "true", ""},
      {"rewritten in place by another program", false, "echo outside > doc", ""},
      {"another file renamed over it", false, "echo theirs > new && mv new doc", kAnother},
      {"a link to a file of theirs", false, "ln -sf ../elsewhere/theirs doc", kNewLink},
      {"a link to the very file, moved aside", false, "mv doc aside && ln -s aside doc", kNewLink},
      {"removed", false, "rm doc", kGone},
      {"a link that stayed", true, "true", ""},
      {"a link turned to a file of theirs", true, "ln -sfn ../elsewhere/theirs doc", kMoved},
      {"a link turned to a hard link of the same file", true, "ln real twin && ln -sfn twin doc", kMoved},
      {"a link replaced by a file", true, "rm doc && echo theirs > doc", kAnother},
      {"the file behind a link replaced", true, "echo theirs > new && mv new real", kAnother},
  };
  for (const Case& test : cases) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove_all(home.Path() / "elsewhere", ignored);
    home.Write("elsewhere/theirs", "their secret\n");
    if (test.throughLink) {
      home.Write("drive_d/real", "loaded\n");
      fs::create_symlink("real", folder / "doc");
    } else {
      home.Write("drive_d/doc", "loaded\n");
    }
    // Taken before the swap, as a program does when it loads a document.
    const Result<FileIdentity> loaded = files.Identify("d:/doc");
    ASSERT_TRUE(loaded) << test.what;
    EXPECT_EQ(loaded->linkTarget.has_value(), test.throughLink) << test.what;
    shell(test.swap);
    // Lists inodes, modes, owners and link targets of both folders and adds the contents. The time
    // style leaves out the times, so that two listings can be compared as text.
    const std::string before = home.Run("cd drive_d && ls -li --time-style=+ . ../elsewhere && cat * 2>&1").output;

    // The check, the read and the write are asked about the same state and must give the same
    // reason. The write comes last, because where it succeeds the file may get a new identity.
    const Status checked = files.CheckIdentity("d:/doc", *loaded);
    const Result<std::string> read = files.Read("d:/doc", *loaded);
    const Result<FileIdentity> written = files.Replace("d:/doc", *loaded, "the author's text\n");
    if (test.failure.empty()) {
      ASSERT_TRUE(checked && read && written) << test.what;
      EXPECT_EQ(Read(test.throughLink ? "d:/real" : "d:/doc"), "the author's text\n") << test.what;
      EXPECT_EQ(fs::is_symlink(folder / "doc"), test.throughLink) << test.what;
      // A rename gives the file a new inode, so the caller has to go on with the identity returned
      // by Replace instead of the one loaded.
      EXPECT_EQ(files.Identify("d:/doc").ValueOr({}), *written) << test.what << ": the next write expects it";
      continue;
    }
    for (const Error& failure : {checked.Failure(), read.Failure(), written.Failure()}) {
      EXPECT_EQ(failure.message, test.failure) << test.what;
    }
    EXPECT_EQ(home.Run("cd drive_d && ls -li --time-style=+ . ../elsewhere && cat * 2>&1").output, before)
        << test.what << ": nothing is written, made or left behind";
  }
}

TEST_F(FileSystemTest, AFileSwappedWhileItIsReplacedIsRefusedAtCommit) {
  Write("d:/doc", "loaded");
  const Result<FileIdentity> loaded = files.Identify("d:/doc");
  ASSERT_TRUE(loaded);
  // The replacement carries the loaded identity with it. At this point it still matches, so Begin
  // succeeds and the refusal is left to Commit.
  Result<FileReplacement> replacement = FileReplacement::Begin(*files.ToHost("d:/doc"), Links::Follow, *loaded);
  ASSERT_TRUE(replacement && replacement->Write("ours"));
  const test::PlantedLink link = PlantLink("d:/doc");
  EXPECT_EQ(replacement->Commit().Failure().message, "A symbolic link has taken the place of the file that was loaded");
  EXPECT_EQ(link.Changes(), "");
}

TEST_F(FileSystemTest, AnAppendKeepsTheFileAndAddsAllOrNothing) {
  Write("c:/reports/log", "earlier\n");
  const FileInfo before = *files.Info("c:/reports/log");
  ASSERT_TRUE(files.Append("c:/reports/log", "one\n", Links::Refuse));
  {
    // The log holds 12 bytes, so just 2 more would fit. Those 2 must not remain when the append
    // fails, as the content checked below shows.
    const test::FullDisk full(14);
    EXPECT_THAT(files.Append("c:/reports/log", "two, which finds no room\n", Links::Refuse).Failure().message,
                testing::HasSubstr("too large"));
  }
  // A reader who may write the log but not its folder.
  fs::permissions(*files.ToHost("c:/reports/log"), fs::perms(0666));
  // In a closed folder no new file can be made and renamed over the log, so the line has to be
  // added to the file itself.
  fs::permissions(*files.ToHost("c:/reports"), fs::perms(0555));
  test::OpenTheWayTo(*files.ToHost("c:/reports/log"));
  EXPECT_TRUE(test::AsAnotherReader(
      [&] { return static_cast<bool>(files.Append("c:/reports/log", "three\n", Links::Refuse)); }));
  // Opens the folder again, so that it can be emptied when the test is over.
  fs::permissions(*files.ToHost("c:/reports"), fs::perms(0755));

  EXPECT_EQ(Read("c:/reports/log"), "earlier\none\nthree\n");
  const FileInfo after = *files.Info("c:/reports/log");
  // The same inode after all appends: a program that keeps the log open still sees the new lines.
  EXPECT_EQ(after.inode, before.inode);
  EXPECT_EQ(fs::status(*files.ToHost("c:/reports/log")).permissions(), fs::perms(0666));
  EXPECT_FALSE(files.Append("c:/reports", "x", Links::Refuse)) << "a folder is no log";
}

TEST_F(FileSystemTest, APipeIsRefusedInsteadOfAwaited) {
  // Opening a pipe normally blocks until the other end is opened. Nobody opens it here, so a plain
  // open would hang the test.
  ASSERT_EQ(home.Run("mkfifo drive_c/pipe").status, 0);
  EXPECT_FALSE(files.Read("pipe"));
  EXPECT_FALSE(files.Replace("pipe", "x"));
  EXPECT_FALSE(files.Append("pipe", "x", Links::Refuse));
}

// Runs `work` in a child process that ends by a signal; gives that signal, or 0.
int SignalThatEnded(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    // Some of the signals dump core by default; the limit of 0 keeps such files out of the test's
    // folder.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    work();
    // Reached where no signal came. It skips the parent's exit handlers, and the caller sees 0,
    // which matches no expected signal.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

TEST_F(FileSystemTest, EverySignalThatEndsAProgramRemovesItsTemporaryFiles) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGUSR1, SIGALRM, SIGPIPE, SIGXCPU, SIGRTMIN}) {
    // Written anew in each round, since the round before has removed it.
    const HostPath temporary = home.Write("drive_d/.vorn-1.tmp", "half");
    EXPECT_EQ(SignalThatEnded([&] {
                // An ignored signal stays ignored across a fork, so the default action is set
                // first, before the handlers are installed. The child must then end by the very
                // signal raised, not by an ordinary exit.
                std::signal(signal, SIG_DFL);
                RemoveTemporaryFilesWhenInterrupted();
                // Names the file to be removed. It is still in scope at the raise, so its
                // destructor has not run by then.
                const TemporaryFileRegistration registration(temporary);
                raise(signal);
              }),
              signal);
    EXPECT_FALSE(fs::exists(temporary)) << strsignal(signal);
  }
}

TEST_F(FileSystemTest, EvenAKilledProgramLeavesNoTemporaryFile) {
  Write("d:/doc", "old");
  EXPECT_EQ(SignalThatEnded([&] {
              Result<FileReplacement> replacement = FileReplacement::Begin(*files.ToHost("d:/doc"));
              // SIGKILL cannot be handled, so no code of the program can tidy up. The 10 MiB
              // already written must vanish by themselves, which works because they have no name
              // yet.
              if (replacement && replacement->Write(std::string(10 << 20, 'n'))) raise(SIGKILL);
            }),
            SIGKILL);
  EXPECT_EQ(home.Run("ls -A drive_d").output, "doc\n");
  EXPECT_EQ(Read("d:/doc"), "old");
}

// A file written in place has no other copy of its old bytes: a signal that comes once the writing has begun waits
// until the file is whole again, so that the program ends with either the old content or the new one.
TEST_F(FileSystemTest, ASignalDuringAWriteInPlaceEndsTheProgramOnlyOnceTheFileIsWhole) {
  // 32 MiB make the write last long enough for a signal to arrive in the middle of it.
  constexpr size_t kSize = size_t{32} << 20;
  for (const int signal : {SIGINT, SIGTERM, SIGQUIT}) {
    SCOPED_TRACE(strsignal(signal));
    Write("d:/doc", std::string(kSize, 'o'));
    // The second name forces the write in place; with a single name the new content could be
    // renamed into position and there would be nothing to interrupt.
    ASSERT_EQ(home.Run("rm -f drive_d/twin && ln drive_d/doc drive_d/twin").status, 0);
    const HostPath doc = *files.ToHost("d:/doc");
    EXPECT_EQ(SignalThatEnded([&] {
                std::signal(signal, SIG_DFL);
                RemoveTemporaryFilesWhenInterrupted();
                Result<FileReplacement> replacement = FileReplacement::Begin(doc);
                // A failure here ends the child with 0, which the comparison with the signal
                // reports.
                if (!replacement || !replacement->Write(std::string(kSize, 'n'))) return;
                // The signal comes as soon as the first new bytes are in the file.
                std::thread watcher([&] {
                  const FileDescriptor file(open(doc.c_str(), O_RDONLY | O_CLOEXEC));
                  // Watches the first byte turn from o to n. A read that fails or finds the file
                  // empty ends the loop as well, and the signal is sent all the same.
                  for (char first = 'o'; first == 'o';) {
                    if (pread(file.Get(), &first, 1, 0) != 1) break;
                  }
                  kill(getpid(), signal);
                });
                // The child ends by the signal while the thread may still be running; destroying a
                // joinable thread would end the program in another way.
                watcher.detach();
                // Should Commit finish before the signal takes effect, the child waits for it. A
                // failed Commit returns instead and shows as 0.
                if (replacement->Commit()) pause();
              }),
              signal);
    const std::string after = Read("d:/doc");
    EXPECT_EQ(after.size(), kSize);
    // Either content is right, as the signal may come before or after the point of no return; a
    // mixture or a short file is not.
    EXPECT_TRUE(after == std::string(kSize, 'n') || after == std::string(kSize, 'o'))
        << "not a mix of the two; the last byte is " << after.back();
    EXPECT_TRUE(Read("d:/twin") == after);
  }
}

TEST_F(FileSystemTest, ASignalThatWaitsInterruptsNothingElse) {
  std::array<int, 2> pipe{};
  ASSERT_EQ(::pipe(pipe.data()), 0);
  EXPECT_EQ(SignalThatEnded([&] {
              RemoveTemporaryFilesWhenInterrupted();
              // Kept in an optional so that the hold can be ended at a chosen point, by the reset
              // below.
              std::optional<EndingSignalsHeld> held(std::in_place);
              // Another thread waits in a call that the signal, once handled, must not cut short.
              std::thread reader([&] {
                char byte = 0;
                if (read(pipe[0], &byte, 1) != 1) _exit(1);
              });
              // Blocked after the thread has started: a new thread inherits the mask of its
              // creator, and the signal would then find no thread to go to.
              sigset_t term{};
              sigemptyset(&term);
              sigaddset(&term, SIGTERM);
              pthread_sigmask(SIG_BLOCK, &term, nullptr);  // So that it goes to the waiting thread.
              // Gives the thread time to reach its read; the second pause below gives the signal
              // time to arrive there before the byte is written.
              usleep(100'000);
              kill(getpid(), SIGTERM);
              usleep(100'000);
              std::ignore = write(pipe[1], "x", 1);
              reader.join();
              // Unblocked before the hold ends, so that nothing but the hold itself keeps the
              // signal back.
              pthread_sigmask(SIG_UNBLOCK, &term, nullptr);
              // The signal that has waited must end the program now; pause keeps the child from
              // leaving normally before it does.
              held.reset();
              pause();
            }),
            SIGTERM);
  close(pipe[0]);
  close(pipe[1]);
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  // All 256 values are tried, so a byte without a character of its own must also come back
  // unchanged.
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8("\x80\x97"), "€—");
  // In turn: a character outside the code page, a sequence cut short, an overlong form of the
  // slash, and a code page byte that is no complete UTF-8. Accepting the overlong form would let a
  // separator into a name unseen.
  for (const char* foreign : {"漢", "\xC3", "\xC0\xAF", "\xE9"}) EXPECT_FALSE(FromUtf8(foreign));
}

}  // namespace
}  // namespace vorn

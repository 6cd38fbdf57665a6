/*
 * Drives Profile through real files and compares their bytes: edits keep the surrounding lines,
 * malformed input changes nothing, and two processes writing at once lose no keys.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/dos/profile.h"
#include "tests/support/scratch.h"

namespace vorn {
namespace {

TEST(SharedProfile, ChangesOnlyTheLineItIsAbout) {
  const test::Scratch folder;
  const Profile profile(folder.Write("x.ini", "; note\r\n[One]\r\n Key = 'old' \r\n\r\n; about two\r\n[Two]\r\nb=1"));
  EXPECT_EQ(profile.Get("one", "KEY"), "old");
  // Names match without regard to case, but the line keeps its spelling Key. The outer blanks of
  // the value call for quotes, without which Get would lose them.
  ASSERT_TRUE(profile.Set("ONE", "key", " padded "));
  ASSERT_TRUE(profile.Set("One", "more", "2"));
  ASSERT_TRUE(profile.Set("Three", "c", ""));
  EXPECT_EQ(folder.Read("x.ini"),
            "; note\r\n[One]\r\nKey=\" padded \"\r\nmore=2\r\n\r\n; about two\r\n[Two]\r\nb=1\r\n[Three]\r\nc=\r\n");
  EXPECT_EQ(profile.Get("One", "key"), " padded ");
  EXPECT_EQ(profile.Get("Three", "c", "fallback"), "");
}

TEST(SharedProfile, NoKeyOrValueAddsALineOrASection) {
  const test::Scratch folder;
  const Profile profile(folder.Write("x.ini", "[S]\n"));
  EXPECT_FALSE(profile.Set("S", "k", "v\n[Drives]"));
  for (const char* key : {"a\rb", "[T]", "a=b", ";a", " "}) EXPECT_FALSE(profile.Set("S", key, "v")) << key;
  EXPECT_EQ(folder.Read("x.ini"), "[S]\n");
}

TEST(SharedProfile, TwoProcessesKeepEachOthersKeys) {
  constexpr size_t kEach = 25;
  const test::Scratch folder;
  const Profile profile(folder.Path() / "x.ini");
  const pid_t child = fork();
  bool written = true;
  for (size_t i = 0; i < kEach; ++i)
    written = profile.Set("S", (child ? "a" : "b") + std::to_string(i), "v") && written;
  // _exit runs no destructors, so the folder is left to the parent. A write that failed in the
  // child shows as a missing key in the count of 50.
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(written);
  EXPECT_EQ(profile.Keys("S").size(), 2 * kEach);
}

}  // namespace
}  // namespace vorn

/*
 * Runs PrepareHome and InstanceLock on scratch folders. One test ships two builds in a row and
 * compares the resulting home as one sorted listing; the other takes and drops locks so that a
 * later instance outlives the first.
 */
#include "platform/dos/home.h"

#include <gtest/gtest.h>

#include "tests/support/scratch.h"

namespace vorn {
namespace {

TEST(Home, ANewerBuildRefreshesOnlyWhatTheUserLeftAlone) {
  const test::Scratch folder;
  const auto ship = [&](const std::string& content, std::initializer_list<const char*> names) {
    for (const char* name : names) folder.Write(HostPath("shipped") / name, content);
    ASSERT_TRUE(PrepareHome(folder.Path() / "home", folder.Path() / "shipped"));
  };
  ship("first", {"win.ini", "sub/plain", "edited", "removed", "linked"});
  folder.Write("home/edited", "mine");
  folder.Write("home/clash", "mine");
  std::filesystem::remove(folder.Path() / "home/removed");
  // Leading to a file of the same content, which would pass for untouched.
  const test::PlantedLink link(folder.Path() / "home/linked", folder.Path() / "elsewhere", "first");
  // win.ini is not written again, so its shipped copy still says "first"; removed stays away
  // although its shipped content has changed.
  ship("second", {"sub/plain", "edited", "removed", "added", "clash", "linked"});

  EXPECT_EQ(folder.Run("cd home; grep -r . * | sort").output,
            "added:second\nclash:mine\nedited:mine\nlinked:first\nsub/plain:second\nwin.ini:first\n");
  EXPECT_EQ(link.Changes(), "");
}

TEST(Home, AnInstanceIsFirstOnlyWhileNoOtherRuns) {
  const test::Scratch home;
  std::optional<InstanceLock> first(std::in_place, home.Path(), "folio");
  std::optional<InstanceLock> second(std::in_place, home.Path(), "folio");
  EXPECT_TRUE(first->IsFirst());
  EXPECT_FALSE(second->IsFirst());
  first.reset();
  // The temporary lock goes at the end of its statement, so it cannot spoil the check after the
  // next reset.
  EXPECT_FALSE(InstanceLock(home.Path(), "folio").IsFirst());
  second.reset();
  EXPECT_TRUE(InstanceLock(home.Path(), "folio").IsFirst());
}

}  // namespace
}  // namespace vorn

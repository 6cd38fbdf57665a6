#include "platform/dos/lock_wait.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>

#include "platform/dos/home.h"
#include "tests/support/other_user.h"
#include "tests/support/scratch.h"

namespace {

// While set, the record locks of this process fail as on a file system that has none.
std::atomic<bool> noRecordLocks{false};  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

}  // namespace

// Takes the place of the C library's for the whole test program, and passes every other call on to the system.
extern "C" int fcntl(int descriptor, int command, ...) {  // NOLINT(cert-dcl50-cpp)
  va_list arguments;
  va_start(arguments, command);
  void* argument = va_arg(arguments, void*);  // NOLINT(cppcoreguidelines-pro-type-vararg)
  va_end(arguments);
  const bool isRecordLock = command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK ||
                            command == F_SETLK || command == F_SETLKW || command == F_GETLK;
  if (noRecordLocks && isRecordLock) {
    errno = ENOLCK;
    return -1;
  }
  return static_cast<int>(
      syscall(SYS_fcntl, descriptor, command, argument));  // NOLINT(cppcoreguidelines-pro-type-vararg)
}

namespace vorn {
namespace {

namespace fs = std::filesystem;
using Kind = test::LockOfAnotherUser::Kind;
using Clock = std::chrono::steady_clock;

// Beyond the longest wait, for the step's own work.
constexpr auto kWithinSeconds = kLongestLockWait + std::chrono::milliseconds(1500);

// A folder that both users may use.
struct SharedFolder : test::Scratch {
  SharedFolder() {
    fs::permissions(Path(), fs::perms::all);
    test::OpenTheWayTo(Path() / "x");
  }
  HostPath Shared(const HostPath& name, std::string_view bytes) const {
    const HostPath file = Write(name, bytes);
    fs::permissions(file, fs::perms(0666));
    return file;
  }
};

bool InUse(const Status& status) { return !status && status.Failure().code == vorn::InUse().code; }

TEST(LockWait, AFileThatAnotherUserKeepsLockedFailsItsStepWithinSecondsAndKeepsItsBytes) {
  const SharedFolder folder;
  const HostPath profile = folder.Shared("etc/vorn.ini", "[S]\n");
  fs::permissions(profile.parent_path(), fs::perms::all);
  const HostPath log = folder.Shared("PROBLOG.RPT", "earlier\r\n");
  const auto update = [&] {
    return UpdateHostFile(profile, [](std::string& text) {
      text += "k=v\n";
      return Status();
    });
  };
  const auto append = [&] { return AppendHostFile(log, "entry\r\n", kSharedFile); };
  const struct {
    HostPath locked;
    Kind kind;
    std::function<Status()> step;
  } cases[] = {
      {profile.parent_path(), Kind::Exclusive, update}, {log, Kind::Shared, append}, {log, Kind::Exclusive, append}};
  for (const auto& [locked, kind, step] : cases) {
    SCOPED_TRACE(locked.string());
    {
      const test::LockOfAnotherUser other(locked, kind);
      if (!other.Unavailable().empty()) GTEST_SKIP() << other.Unavailable();
      EXPECT_TRUE(test::AsAnotherReader([&] {
        alarm(10);  // A step that hangs fails.
        const auto start = Clock::now();
        const bool refused = InUse(step());
        return refused && Clock::now() - start < kWithinSeconds;
      }));
      EXPECT_EQ(folder.Read(profile), "[S]\n");
      EXPECT_EQ(folder.Read(log), "earlier\r\n");
    }
    EXPECT_TRUE(test::AsAnotherReader([&] { return static_cast<bool>(step()); }));
    std::ignore = folder.Shared("etc/vorn.ini", "[S]\n");
    std::ignore = folder.Shared("PROBLOG.RPT", "earlier\r\n");
  }
}

// Gives up at the second call, as the user would with Cancel.
struct GivingUp : LockWaiting {
  bool GoesOn(const fs::path& file) override {
    waitedFor = file;
    return ++calls < 2;
  }
  void Ended() override { ++ends; }
  int calls = 0;
  int ends = 0;
  fs::path waitedFor;
};

TEST(LockWait, TheProgramThatWaitsMayGiveUpAndHearsOfTheEnd) {
  const SharedFolder folder;
  const HostPath log = folder.Shared("PROBLOG.RPT", "");
  const test::LockOfAnotherUser other(log, Kind::Shared);
  if (!other.Unavailable().empty()) GTEST_SKIP() << other.Unavailable();
  GivingUp waiting;
  {
    const LockWaitingScope scope(waiting);
    const auto start = Clock::now();
    EXPECT_TRUE(InUse(AppendHostFile(log, "entry", kSharedFile)));
    EXPECT_LT(Clock::now() - start, kLongestLockWait / 2);
  }
  EXPECT_EQ(waiting.calls, 2);
  EXPECT_EQ(waiting.ends, 1);
  EXPECT_EQ(waiting.waitedFor, log);
  EXPECT_TRUE(InUse(AppendHostFile(log, "entry", kSharedFile)));
  EXPECT_EQ(waiting.calls, 2);
  EXPECT_EQ(folder.Read(log), "");
}

// The instance lock of the user that AsAnotherReader runs as.
HostPath InstanceLockOfAnotherReader(const HostPath& home) {
  return home / (".folio." + std::to_string(geteuid() == 0 ? test::kAnotherReader : geteuid()) + ".lock");
}

// Runs the start of an instance as another reader, which must take itself for the first within a second.
bool StartsAsTheFirstInstance(const HostPath& home) {
  return test::AsAnotherReader([&] {
    alarm(10);  // A start that hangs fails.
    const auto start = Clock::now();
    const InstanceLock instance(home, "folio");
    return instance.IsFirst() && Clock::now() - start < std::chrono::seconds(1);
  });
}

TEST(LockWait, ALockOnTheHomeFailsItsSetUpWithinSecondsAndTheProgramStillStarts) {
  const SharedFolder folder;
  const HostPath home = folder.Path() / "home";
  const HostPath shipped = folder.Path() / "shipped";
  folder.Shared(shipped / "win.ini", "[Drives]\n");
  fs::create_directory(home);
  fs::permissions(home, fs::perms::all);
  const test::LockOfAnotherUser other(home, Kind::Exclusive);
  if (!other.Unavailable().empty()) GTEST_SKIP() << other.Unavailable();
  EXPECT_TRUE(test::AsAnotherReader([&] {
    alarm(10);
    const auto start = Clock::now();
    return InUse(PrepareHome(home, shipped)) && Clock::now() - start < kWithinSeconds;
  }));
  EXPECT_FALSE(fs::exists(home / "win.ini"));
  EXPECT_TRUE(StartsAsTheFirstInstance(home));
}

TEST(LockWait, WhatAnotherUserPutsInThePlaceOfTheInstanceLockNeitherHangsItNorCounts) {
  const SharedFolder folder;
  const HostPath home = folder.Path() / "home";
  fs::create_directory(home);
  fs::permissions(home, fs::perms::all);
  const HostPath own = InstanceLockOfAnotherReader(home);
  const HostPath victims = folder.Path() / "victim";
  fs::create_directory(victims);
  fs::permissions(victims, fs::perms(0700));
  if (geteuid() == 0) std::ignore = chown(victims.c_str(), test::kAnotherReader, test::kAnotherReader);

  // Where several programs share a home, each of its names is someone's.
  for (const HostPath& place : {home / ".folio.lock", own}) {
    SCOPED_TRACE(place.string());
    fs::remove(place);  // The lock of an earlier start.
    ASSERT_EQ(mkfifo(place.c_str(), 0666), 0);
    EXPECT_TRUE(StartsAsTheFirstInstance(home));
    fs::remove(place);

    fs::create_symlink(victims / "planted", place);
    EXPECT_TRUE(StartsAsTheFirstInstance(home));
    EXPECT_FALSE(fs::exists(victims / "planted"));
    fs::remove(place);

    folder.Shared(place, "");
    if (geteuid() == 0) std::ignore = chown(place.c_str(), test::kLockingUser, test::kLockingUser);
    const test::LockOfAnotherUser other(place, Kind::Shared);
    if (!other.Unavailable().empty()) GTEST_SKIP() << other.Unavailable();
    EXPECT_TRUE(StartsAsTheFirstInstance(home));
    fs::remove(place);
  }
}

TEST(LockWait, AHomeWithoutRecordLocksStartsEachInstanceAsTheFirstAtOnce) {
  const test::Scratch home;
  noRecordLocks = true;
  const auto start = Clock::now();
  const InstanceLock instance(home.Path(), "folio");
  const auto took = Clock::now() - start;
  noRecordLocks = false;
  // Nothing tells of another instance, so the exit question is asked; and the start does not wait for a lock.
  EXPECT_TRUE(instance.IsFirst());
  EXPECT_LT(took, std::chrono::milliseconds(500));
}

}  // namespace
}  // namespace vorn

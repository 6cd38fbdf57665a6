/*
 * Writes small password files into a test host and checks what a login, or the start option that
 * stands in for one, makes of them. CheckLogin reads the file at the time of the call and yields a
 * verdict and an identity, and BuildUserFileNames turns that identity into the names of the user's
 * files. The tests share no state.
 */
#include "reader/user/password_file.h"

#include <gtest/gtest.h>

#include "lib/text.h"
#include "reader/user/user_files.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

TEST(PasswordFile, OnlyTheExactNameWithItsPasswordGetsIn) {
  using enum Login::Verdict;
  test::TestHost test;
  // The start of this line takes 10 + 109 = 119 characters, so a reader that cut lines there would
  // take extra for a user of its own. The table below expects NoSuchUser for it.
  const std::string longLine = "long::1:0:" + std::string(109, 'x') + "extra::9:0:::\r\n";
  // The profile path holds a colon itself, so the last field must run to the end of its line. The
  // final record has no line break and still counts.
  test.Write(PasswordFilePath(test.host), "ann:QxrR/b4ov3z:5:2:x:y:c:/ann.ini\r\n" + longLine + "open::1:0:::");
  const struct {
    const char* name;
    const char* password;
    Login::Verdict verdict;
  } cases[] = {{"ann", "secret", Accepted}, {"ann", "Secret", WrongPassword}, {"ann", "\xE9\xFF", WrongPassword},
               {"ann", "", PasswordNeeded}, {"Ann", "secret", NoSuchUser},    {"extra", "", NoSuchUser},
               {"open", "any", Accepted}};
  for (const auto& c : cases) EXPECT_EQ(CheckLogin(test.host, c.name, c.password).verdict, c.verdict) << c.name;

  const Identity ann = CheckLogin(test.host, "ann", "secret").identity;
  EXPECT_EQ(Format("%ls %d %d %ls", ann.userId, ann.userLevel, ann.expertLevel, ann.userProfileIni),
            "ANN 5 2 c:/ann.ini");
  ASSERT_TRUE(test.files.Remove(PasswordFilePath(test.host)));
  EXPECT_EQ(CheckLogin(test.host, "open", "").verdict, NoPasswordFile);
}

// bob and Bob each have files of their own; a lone login keeps the files that an older installation spelled otherwise.
TEST(PasswordFile, ALoginsFilesAreItsOwn) {
  test::TestHost test;
  test.Write(PasswordFilePath(test.host), "bob::1:0:::\nBob::1:0:::\nann::1:0:::\npublic::1:0:::\nDEFAULT::1:0:::\n");
  for (const char* file : {"Bob.udn", "ANN.UDN", "ANN.hst", "Public.udn"}) {
    test.Write(std::string("C:/VORN/etc/") + file, "", Naming::Exact);
  }
  const auto names = [&](std::string_view login) {
    const Login checked = CheckLogin(test.host, login, "");
    EXPECT_EQ(checked.verdict, Login::Verdict::Accepted) << login;
    const UserFileNames named = BuildUserFileNames(test.host, checked.identity);
    return named.privateNotes + " " + named.history + " " + named.bookmarks;
  };
  EXPECT_EQ(names("bob"), "C:/VORN/etc/bob.udn C:/VORN/etc/bob.hst C:/VORN\\bookmark\\bob.bmk");
  EXPECT_EQ(names("Bob"), "C:/VORN/etc/Bob.udn C:/VORN/etc/Bob.hst C:/VORN\\bookmark\\Bob.bmk");
  EXPECT_EQ(names("ann"), "C:/VORN/etc/ANN.UDN C:/VORN/etc/ANN.hst C:/VORN/bookmark/ann.bmk");
  // Both names have lines in the password file yet are refused, since Public.udn and Default.udn
  // belong to no single login.
  for (const char* shared : {"public", "DEFAULT"}) {
    EXPECT_EQ(CheckLogin(test.host, shared, "").verdict, Login::Verdict::SharedName) << shared;
  }
  const UserFileNames skipped = BuildUserFileNames(test.host, Identity::WithoutLogin(test.host, 1));
  EXPECT_EQ(skipped.privateNotes + " " + skipped.publicNotes, "C:/VORN/etc/Default.udn C:/VORN/etc/Public.udn");
}

TEST(UserIdOption, CountsOnlyAtTheStartAndInLowerCase) {
  EXPECT_EQ(ParseUserIdOption("-userid7   !a.kdx!Two words").startReference, "!a.kdx!Two words");
  // The level must follow the option without a blank, so the 5 is not taken and the level is 0.
  EXPECT_EQ(ParseUserIdOption("-userid 5").userLevel, 0);
  EXPECT_FALSE(ParseUserIdOption("-USERID7 !a.kdx").userLevel);
  // 4 + 60 + 7 + 64 = 135 characters, which must come through uncut.
  const std::string longReference = "!c:/" + std::string(60, 'd') + "/a.kdx!" + std::string(64, 'L');
  EXPECT_EQ(ParseUserIdOption("-userid1 " + longReference).startReference, longReference);
}

}  // namespace
}  // namespace vorn::reader

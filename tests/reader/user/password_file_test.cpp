#include "reader/user/password_file.h"

#include <gtest/gtest.h>

#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

TEST(PasswordFile, OnlyTheExactNameWithItsPasswordGetsIn) {
  using enum Login::Verdict;
  test::TestHost test;
  const std::string longLine = "long::1:0:" + std::string(109, 'x') + "extra::9:0:::\r\n";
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

TEST(UserIdOption, CountsOnlyAtTheStartAndInLowerCase) {
  EXPECT_EQ(ParseUserIdOption("-userid7   !a.kdx!Two words").startReference, "!a.kdx!Two words");
  EXPECT_EQ(ParseUserIdOption("-userid 5").userLevel, 0);
  EXPECT_FALSE(ParseUserIdOption("-USERID7 !a.kdx").userLevel);
}

}  // namespace
}  // namespace vorn::reader

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "reader/search/search_hit_file.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

// It tells what the reader searched for, so it is theirs alone, whatever stood in its place.
TEST(HitFileMode, TheHitFileIsTheReadersAlone) {
  test::TestHost test;
  const mode_t before = umask(022);
  for (const bool planted : {false, true}) {
    if (planted) {
      test.Write("c:/vorn/TEMP.SRH", "");
      std::filesystem::permissions(*test.files.ToHost("c:/vorn/TEMP.SRH"), std::filesystem::perms(0666));
    }
    SearchHitFile hits(test.host);
    hits.Store({SearchHit{}});
    EXPECT_EQ(std::filesystem::status(*test.files.ToHost("c:/vorn/TEMP.SRH")).permissions(),
              std::filesystem::perms(0600))
        << planted;
  }
  umask(before);
  EXPECT_THAT(test.boxes.Take(), testing::IsEmpty());
}

}  // namespace
}  // namespace vorn::reader

// Searching a document of 32,000 frames and 30 MB for keys that it does not hold, against grep on its file.
#include <stdexcept>

#include "bench/ratio.h"
#include "reader/search/document_search.h"
#include "tests/support/test_host.h"

int main() {
  using namespace vorn;
  using namespace vorn::reader;
  test::TestHost test;
  test.Write("large.kdx", bench::LargeDocument(kMostFrames));
  const auto read = [&] { return ReadDocument(test.host, "large.kdx").document; };
  const std::shared_ptr<const Document> open = read();

  const auto compare = [&](const char* what, const char* key, const auto& document) {
    const auto search = [&] {
      if (!SearchDocumentFrames(*document(), {.primaryKey = key}).empty()) throw std::runtime_error("the key occurs");
    };
    const auto grep = [&] { test.home.Run(Format("LC_ALL=C grep -ic %s drive_c/large.kdx", key)); };
    bench::ReportRatio(Format("%s \"%s\" / grep -ic", what, key), search, grep, 3);
  };
  // The second key begins with the commonest word.
  for (const char* key : {"xylophone", "thermostat"}) {
    compare("Search 32,000 frames for", key, [&] { return open; });
    compare("Read and search 32,000 frames for", key, read);
  }
}

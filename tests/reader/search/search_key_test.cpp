#include "reader/search/search_key.h"

#include <gmock/gmock.h>

namespace vorn::reader {
namespace {

constexpr MatchRules kLoose{};
constexpr MatchRules kWithBlanks{.ignoreWhiteSpace = false};
constexpr MatchRules kWithCase{.caseSensitive = true};

struct Case {
  std::string text;
  std::string key;
  MatchRules rules;
  std::vector<size_t> offsets;
};

// The scan takes sixteen characters at a time and the last few singly, so each case runs at every alignment.
TEST(SearchKeyTest, FindsKeysInCharacterDataOnly) {
  const Case cases[] = {
      {"Oil, soil", "oIL", kLoose, {0, 6}},
      {"Oil, soil", "Oil", kWithCase, {0}},
      {"aaaa", "aa", kLoose, {0, 1, 2}},
      {"a1 A", "a", kLoose, {0, 3}},
      {"\xC4l \xE4l", "\xE4L", kLoose, {3}},
      {"[x {x", "{x", kLoose, {3}},
      {"drain\r\n\tplug drainplug", "drain plug", kLoose, {0, 13}},
      {"drain\r\nplug drainplug drain\nplug", "drain plug", kWithBlanks, {0}},
      {"a\nb a\rb", "ab", kWithBlanks, {0}},
      {"soil, an oil", " oil", kLoose, {8}},
      {"a  <B> soil <B> oil", " oil", kLoose, {11, 15}},
      {" <?set markupst='['> x [B>oil", " oil", kLoose, {22}},
      {"o<B>i</B>l", "oil", kLoose, {0}},
      {"<P N='oil'><!-- oil --><?oil>", "oil", kLoose, {}},
      {"a<b a<b>", "a<b", kLoose, {}},
      {"oi<l", "oil", kLoose, {}},
      {"&amp;", "amp", kLoose, {1}},
      {"oil", "", kLoose, {}},
      {"<?SET MarkupSt='['><oil>[oil>o[B>il", "oil", kLoose, {20, 29}},
      {"o<?set markupst=\"[\">i[B>l", "oil", kLoose, {0}},
      // A comparison that runs ahead over the instruction must not turn the instruction into text.
      {"s<?set markupst='['>x", "set", kLoose, {}},
  };
  for (const Case& test : cases) {
    for (size_t before = 0; before <= 16; ++before) {
      for (const size_t after : {0, 40}) {
        std::vector<size_t> offsets =
            SearchKey(test.key, test.rules).FindIn(std::string(before, '.') + test.text + std::string(after, '.'), 9);
        for (size_t& offset : offsets) offset -= before;
        ASSERT_EQ(offsets, test.offsets) << test.text << " behind " << before;
      }
    }
  }
}

// Trying each blank anew would take hours.
TEST(SearchKeyTest, PassesALongRunOfBlanksOnce) {
  const std::string text = std::string(4'000'000, ' ') + "soil oil";
  EXPECT_THAT(SearchKey(" oil", kLoose).FindIn(text, 9), testing::ElementsAre(text.size() - 4));
}

}  // namespace
}  // namespace vorn::reader

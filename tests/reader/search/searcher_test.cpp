/*
 * Searches one frame, a whole document or the documents of a domain list, and checks the hits, the
 * messages and the stored bytes. The fixture opens a document of four frames with the key set to
 * oil; a test then changes the settings, searches and reads the hits back from the result. Hits
 * live both in memory and in a file at a fixed path, which several tests change behind the
 * searcher's back.
 */
#include "reader/search/searcher.h"

#include <gmock/gmock.h>

#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kHitFile[] = "c:/vorn/temp.srh";

class SearcherTest : public testing::Test, protected test::TestHost, protected DocumentClient {
 protected:
  // Labels run d, c, b, a against the order of the frames, so a list in label order differs from
  // one in frame order. The oil in the third frame's TITLE and the word split between the last two
  // frames must give no hit.
  SearcherTest() {
    Open(
        "<FILE DOMAIN=all.lst><FRAME LABEL=d TITLE=Both>oil seal oil</FRAME><FRAME LABEL=c>oil</FRAME>"
        "<FRAME LABEL=b TITLE=oil>seal, o</FRAME><FRAME LABEL=a>il</FRAME></FILE>");
    searcher->Settings().primaryKey = "oil";
  }

  void FrameShown() override {}
  bool SettleChanges() override { return true; }
  void DocumentUnreachable(const std::string& /*path*/) override {}

  // Without the index of the text before, which may bear the same time.
  void Open(const std::string& text) {
    ASSERT_TRUE(files.Remove("c:/docs/a.frm"));
    Write("c:/docs/a.kdx", text);
    ASSERT_EQ(viewing.OpenDocument("c:/docs/a.kdx", "", 0, 0), Outcome::Done);
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> texts;
    EXPECT_TRUE(searcher->Result().OpenSearchHitFile());
    for (const SearchHit& hit : searcher->Result().Hits()) texts.push_back(hit.text);
    return texts;
  }
  std::vector<std::string> DocumentsFoundInDomain() {
    std::vector<std::string> paths;
    const std::unique_ptr<DomainSearch> search = searcher->BeginDomainSearch();
    while (search && !search->AtEnd()) {
      for (const SearchHit& hit : search->SearchNextDocument({}, {})) paths.push_back(hit.documentPath);
    }
    return paths;
  }

  Viewing viewing{host, *this};
  Navigator navigator{host, viewing};
  // Optional, so that a test can end the searcher early; declared last, as it is built from the
  // members above.
  std::optional<Searcher> searcher{std::in_place, host, viewing, navigator};
};

// Needs a text no longer than width, since the unsigned difference would wrap. "c  [2 of 4]" has
// 11 characters, so width 129 adds 118 zero bytes.
std::string Padded(std::string text, size_t width) { return text.append(width - text.size(), '\0'); }

TEST_F(SearcherTest, CombinesTheKeysAndListsInLabelOrder) {
  // Frames 1 and 2 hold oil, frames 1 and 3 seal. Nor lists what has the first key without the
  // second: the last frame has neither and is not listed.
  const std::tuple<SearchOperator, const char*, std::vector<std::string>> cases[] = {
      {SearchOperator::And, "seal", {"Both  [1 of 4]"}},
      {SearchOperator::Or, "seal", {"oil  [3 of 4]", "c  [2 of 4]", "Both  [1 of 4]"}},
      {SearchOperator::Xor, "seal", {"oil  [3 of 4]", "c  [2 of 4]"}},
      {SearchOperator::Nor, "seal", {"c  [2 of 4]"}},
      {SearchOperator::And, "", {"c  [2 of 4]", "Both  [1 of 4]"}},
  };
  for (const auto& [combination, secondary, expected] : cases) {
    searcher->Settings().combination = combination;
    searcher->Settings().secondaryKey = secondary;
    searcher->SearchFile();
    EXPECT_EQ(Listed(), expected);
  }
  EXPECT_EQ(navigator.Ring().Count(), 0);
}

TEST_F(SearcherTest, WritesTheHitFileAndRemovesItAtTheEnd) {
  searcher->SearchFile();
  ASSERT_TRUE(searcher->GoToHit(0));
  // A record takes 129 + 2 + 68 + 2 = 201 bytes: text, frame number from 0, path and visited mark,
  // low byte first. The s suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(Read(kHitFile), Padded("c  [2 of 4]", 129) + "\1\0"s + Padded("c:/docs/a.kdx", 68) + "\1\0"s +
                                Padded("Both  [1 of 4]", 129) + "\0\0"s + Padded("c:/docs/a.kdx", 68) + "\0\0"s);
  searcher.reset();
  EXPECT_FALSE(files.Exists(kHitFile));
}

TEST_F(SearcherTest, AHitLeadsBackToTheDocumentAsTheHostSpellsIt) {
  Write("c:/docs/A.kdx", "<FILE><FRAME>oil</FRAME></FILE>", Naming::Exact);
  ASSERT_EQ(viewing.OpenDocument("c:/docs/A.kdx", "", 0, 0), Outcome::Done);
  searcher->SearchFile();
  EXPECT_EQ(Read(kHitFile), Padded("  [1 of 1]", 129) + "\0\0"s + Padded("c:/docs/A.kdx", 68) + "\0\0"s);
  ASSERT_EQ(viewing.OpenDocument("c:/docs/a.kdx", "", 0, 0), Outcome::Done);
  ASSERT_TRUE(searcher->GoToHit(0));
  EXPECT_EQ(viewing.DocumentPath(), "c:/docs/A.kdx");
}

TEST_F(SearcherTest, GoesToStoredHitsAndStaysWhenOneLeadsNowhere) {
  EXPECT_FALSE(searcher->Result().OpenSearchHitFile());
  Write("d:/b.kdx", "<FILE><FRAME></FRAME><FRAME>an oil</FRAME></FILE>");
  // The 129 x leave no room for a closing zero, so the text is read as 128. The piece at the end
  // is shorter than a record and gives no hit.
  Write(kHitFile, Padded("Gone", 129) + "\0\0"s + Padded("d:/gone.kdx", 68) + "\0\0"s + std::string(129, 'x') +
                      "\1\0"s + Padded("D:\\B.KDX", 68) + "\0\0"s + "cut short");
  EXPECT_THAT(Listed(), ElementsAre("Gone", std::string(128, 'x')));

  EXPECT_FALSE(searcher->GoToHit(0));
  EXPECT_THAT(boxes.Take(), ElementsAre("F0004"));
  EXPECT_FALSE(searcher->Result().Hits()[0].visited);
  EXPECT_TRUE(searcher->GoToHit(1));
  EXPECT_EQ(viewing.DocumentPath(), "d:/b.kdx");
  // A record stores no offset, so the frame is searched again: its opening tag takes 7 characters
  // and "an " 3, which makes 10.
  EXPECT_THAT(viewing.SearchHits(), ElementsAre(10));
  EXPECT_EQ(navigator.Ring().Count(), 1);
}

TEST_F(SearcherTest, KeepsItsResultWhateverHappensToTheSharedFile) {
  searcher->SearchFile();
  {
    Searcher otherInstance(host, viewing, navigator);
    otherInstance.SearchFile();
    EXPECT_THAT(Listed(), testing::SizeIs(2));
  }
  // Lasts to the end of the test, so the visited mark and the new search both meet a full disk;
  // one message is expected for the two.
  const test::FullDisk full;
  EXPECT_TRUE(searcher->GoToHit(0));
  searcher->SearchFile();
  EXPECT_THAT(Listed(), testing::SizeIs(2));
  EXPECT_THAT(boxes.Take(), ElementsAre("P0020"));
}

TEST_F(SearcherTest, AHitFileThatIsALinkStaysAndTheResultIsKeptInMemory) {
  const test::PlantedLink link = PlantLink(kHitFile);
  searcher->SearchFile();
  EXPECT_THAT(searcher->Result().Hits(), testing::SizeIs(2));
  EXPECT_THAT(boxes.Take(), ElementsAre("P0020"));
  EXPECT_EQ(link.Changes(), "");
}

TEST_F(SearcherTest, MarksAtMost128HitsAndOnlyOnTheDocumentsFrame) {
  searcher->Settings().primaryKey = "x";
  EXPECT_FALSE(searcher->SearchFrame());
  for (const size_t count : {128, 129}) {
    Open("<FILE><FRAME TITLE=" + std::string(200, 't') + ">" + std::string(count, 'x') + "</FRAME></FILE>");
    viewing.ShowForeignText("x");
    EXPECT_TRUE(searcher->SearchFrame());
    EXPECT_EQ(viewing.SearchHits().size(), 128);
    EXPECT_EQ(viewing.Shown().text->substr(viewing.Shown().start + viewing.SearchHits().at(0) - 1, 2), ">x");
    EXPECT_EQ(boxes.Take().size(), count - 128);
  }
  // The title gives way to the position: 118 + 10 characters fill the 128 that fit before the
  // closing zero.
  EXPECT_THAT(Listed(), ElementsAre(std::string(118, 't') + "  [1 of 1]"));
  EXPECT_TRUE(searcher->Result().Hits()[0].visited);
}

TEST_F(SearcherTest, SearchesTheDomainInListOrderAndPassesWhatItCannotRead) {
  for (const char* path : {"c:/docs/sub/b.kdx", "d:/set/c.kdx", "d:/set/d.kdx"}) {
    Write(path, "<FILE><FRAME>oil</FRAME></FILE>");
  }
  Write("c:/docs/sub/bad.kdx", "<FILE><FRAME>oil<B");
  ASSERT_TRUE(files.WinIni().Set("VORN", "Set", "D:\\SET"));
  // A relative name goes by the folder of the document before it: Bad.KDX is sought in
  // c:/docs/sub, c.kdx in d:/set. The last line is cut after 67 characters and its rest read as
  // another name, which finds c.kdx a second time.
  Write("c:/docs/all.lst",
        "SUB\\B.KDX\r\nBad.KDX\r\n\r\n$(none)/x.kdx\n$(set)/d.kdx\nc.kdx\n" + std::string(67, 'x') + "c.kdx");
  EXPECT_THAT(DocumentsFoundInDomain(),
              ElementsAre("c:/docs/sub/b.kdx", "d:/set/d.kdx", "d:/set/c.kdx", "d:/set/c.kdx"));
  EXPECT_THAT(boxes.Take(),
              ElementsAre("W0008", "File <Bad.KDX> not searched.", "F0004", "File <> not searched.",
                          "Shell variable, none, not defined", "I0002", "File <$(none)/x.kdx> not searched.", "F0004",
                          "File <" + std::string(67, 'x') + "> not searched."));
  EXPECT_EQ(FullDocumentPath(files, "a.kdx"), viewing.DocumentPath());
}

TEST_F(SearcherTest, FallsBackOnTheInstallationsDomainList) {
  EXPECT_EQ(searcher->BeginDomainSearch(), nullptr);
  EXPECT_THAT(boxes.Take(), ElementsAre("P0009"));

  Open("<FILE DOMAIN='$(Set)/all.lst'><FRAME>oil</FRAME></FILE>");
  Write("c:/vorn/domain.lst", "a.kdx\n");
  EXPECT_THAT(DocumentsFoundInDomain(), ElementsAre("c:/docs/a.kdx"));
  EXPECT_THAT(boxes.Take(), ElementsAre("Shell variable, Set, not defined", "Domain variable not defined"));

  Write("d:/all.lst", "");
  ASSERT_TRUE(files.WinIni().Set("VORN", "Set", "d:"));
  // An empty list still counts as a list: nothing is found, although domain.lst still names a.kdx.
  EXPECT_THAT(DocumentsFoundInDomain(), IsEmpty());
  EXPECT_THAT(boxes.Take(), IsEmpty());
  ASSERT_TRUE(files.WinIni().Set("VORN", "Set", "d:" + std::string(20, '/')));
  DocumentsFoundInDomain();
  EXPECT_THAT(boxes.Take(), ElementsAre("P0021", "Domain variable not defined"));
}

}  // namespace
}  // namespace vorn::reader

/*
 * Proofreads each .kdx document under the test host's drive C and expects no fault, then feeds the
 * proofreader small broken documents to show that it does report them.
 */
#include <gmock/gmock.h>

#include "tests/resources/proofreader.h"
#include "tests/support/test_host.h"

namespace vorn::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ShippedDocuments, HaveNoFault) {
  TestHost system;
  std::vector<std::string> documents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(system.home.Path() / "drive_c")) {
    if (entry.path().extension() == ".kdx") documents.push_back(system.files.FromHost(entry.path(), 'C').value());
  }
  // Guards against a search that finds no document, with which the loop below would pass without
  // checking a thing.
  ASSERT_THAT(documents, Contains("C:/VORN/help/reader.kdx"));

  for (const std::string& document : documents) {
    EXPECT_THAT(Proofread(system.host, document), IsEmpty()) << document;
  }
  EXPECT_THAT(system.boxes.Take(), IsEmpty());
}

// Without this, a proofreader that overlooks everything would pass.
TEST(ShippedDocuments, EachKindOfFaultIsFound) {
  // Each fragment goes into a frame labelled One. That is why the link to Two is dead, why #2 lies
  // beyond the only frame, and why ONE, which differs just in case, is taken.
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"<P ALIGN>text</P>", "malformed markup"},
      {"<P><B>text</P>", "stray end tag of P"},
      {"<BLINK>text</BLINK>", "no style for BLINK"},
      {"&nosuch;", "unknown entity"},
      {"<?SHOW TEXT=One>", "unknown instruction"},
      {"<HOTSPOT>Two</HOTSPOT>", "dead link Two"},
      {"<HOTSPOT><ACTION><?DISPLAY TEXT=\"#2\"></ACTION>One</HOTSPOT>", "dead link #2"},
      {"<?DISPLAY TEXT=\"!help/reader.kdx!Nowhere\">", "dead link"},
      {"<GRAPHIC BOARDNO=none.bmp>", "no file none.bmp"},
      {"<GRAPHIC BOARDNO=\"etc/passwd\">", "damaged picture"},
      {"<P>one\r\n<B>two</B></P>", "joins two words"},
      {"<P>one\ntwo</P>", "joins two words"},
      {"</FRAME><FRAME LABEL=ONE>", "the label is taken"},
  };
  TestHost system;
  for (const auto& [markup, fault] : kCases) {
    system.Write("C:/VORN/bad.kdx", "<FILE><FRAME LABEL=One>" + std::string(markup) + "</FRAME></FILE>");
    // A fragment may cause further faults: an unclosed B, for example, also makes the end tags of
    // FRAME and FILE stray.
    EXPECT_THAT(Proofread(system.host, "C:/VORN/bad.kdx"), Contains(HasSubstr(fault))) << markup;
  }
}

}  // namespace
}  // namespace vorn::test

/*
 * Checks how the parser and the label lister are started and what they write. Tests with the plain
 * host compare recorded command lines, so nothing runs there; tests with realHost start the
 * programs from the build folder and poll their output files. The last test runs the lister from a
 * shell to limit its file size and to see its exit status.
 */
#include "authoring/parser/parser_run.h"

#include <gmock/gmock.h>

#include <thread>

#include "authoring/parser/label_list.h"
#include "tests/support/test_host.h"

namespace vorn::authoring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// realHost shares files and boxes with the recording host, so a test prepares files and reads
// messages the same way for both. Those members come from a base class and thus exist before
// starter and realHost, which take them.
class ParserRun : public testing::Test, public test::TestHost {
 protected:
  // The programs are not waited for, so this waits for what they write.
  std::string Await(std::string_view path, std::string_view text) const {
    // 6000 tries of 10 ms make about a minute. After that the last content is returned, and the
    // caller's check fails and shows it.
    std::string content;
    for (int tries = 0; tries < 6000 && content.find(text) == std::string::npos; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      content = files.Read(path).ValueOr("");
    }
    return content;
  }

  HostProgramStarter starter{files, test::BuildFolder() / "bin"};
  Host realHost{files, boxes, starter, host.ApplDir()};
};

TEST_F(ParserRun, CommandLines) {
  // The fields are document, document type file, option, error file and capacity file. An output
  // file brings in parsopts, nullopt means that none is wanted, and a blank or "" name falls back
  // to a file in the program's folder.
  const std::pair<ParserSettings, std::string> cases[] = {
      {{"D", "", "gs", "E"}, "parsopts.pif -gs -f E D"},
      {{"D", "T"}, "parsplan.pif T D"},
      {{"D", "T", "du"}, "parsplan.pif -du T D"},
      {{"D", "", "", std::nullopt, "C"}, "parsopts.pif -c C D"},
      {{"my doc", "T", "e", "E", "C"}, "parsopts.pif -e -f E -c C T \"my doc\""},
      // The document must not slip into the place of an output file.
      {{"D", "", "", " ", "\"\""}, "parsopts.pif -f C:/VORN\\sgmls.out -c C:/VORN\\sgmls.cap D"},
  };
  for (const auto& [settings, line] : cases) {
    EXPECT_TRUE(RunParser(host, settings));
    EXPECT_THAT(std::exchange(starts.commandLines, {}), ElementsAre("C:/VORN\\sgmls\\" + line));
  }
}

TEST_F(ParserRun, RefusalsAndFailures) {
  Write("c:/a.kdx", "text");
  EXPECT_FALSE(RunParser(host, {"", "T"}));
  RunParser(host, {"a.kdx", "", "", "C:\\A.KDX"});
  RunParser(host, {"b.kdx", "a.kdx", "", std::nullopt, "a.kdx"});
  ListLabels(host, {"a.kdx", "", "", "/a.kdx"});
  // Without an output file the list is not started, and no box appears.
  ListLabels(host, {"a.kdx"});
  EXPECT_THAT(starts.commandLines, ElementsAre());
  const auto overwrites = HasSubstr("is a file to be parsed");
  EXPECT_THAT(boxes.Take(), ElementsAre("No KDX specified", overwrites, overwrites, overwrites));

  RunParser(realHost, {"a.kdx", "", "", "c:/missing/errors"});
  EXPECT_THAT(boxes.Take(), ElementsAre(HasSubstr("WinExec failed; error code = 3;")));
}

TEST_F(ParserRun, TheShippedFilesRunTheParser) {
  Write("c:/my docs/a.dtd", "<!DOCTYPE FILE [<!ELEMENT FILE - - (FRAME+)><!ELEMENT FRAME - - (#PCDATA)>]>\n");
  // The space, the $(a) and the semicolon must reach the parser as plain characters of the name.
  Write("c:/my docs/$(a);.kdx", "<FILE><FRAME><ODD></ODD></FRAME></FILE>\n");
  Write("c:/vorn/sgmls.out", "an earlier run");
  RunParser(realHost, {"c:/my docs/$(a);.kdx", "c:/my docs/a.dtd", "gs", "", ""});

  const std::string errors = Await("c:/vorn/sgmls.out", "open elements");
  EXPECT_THAT(errors, HasSubstr("\"ODD\""));
  EXPECT_THAT(errors, testing::Not(testing::AnyOf(HasSubstr("earlier"), HasSubstr("sgmls.cap"))));
  EXPECT_THAT(Read("c:/vorn/sgmls.cap"), HasSubstr("no capacity report"));
}

TEST_F(ParserRun, TheShippedFilesListTheLabels) {
  // The commented-out frame gets no number, while the frame without a label does, with an empty
  // entry.
  Write("c:/docs/a.kdx", "<FILE><!-- <FRAME LABEL=no> --><frame\r\n label='Pump 1'><FRAME><FRAME LABEL=b></FILE>");
  ListLabels(realHost, {"docs/a.kdx", "", "", "docs\\labels.txt"});
  EXPECT_EQ(Await("c:/docs/labels.txt", "#3"), "#1\tPump 1\r\n#2\t\r\n#3\tb\r\n");
  EXPECT_EQ(ListFrameLabels("<FRAME LABEL=a>\n<P x>"),
            "#1\ta\r\nThe list ends here: the markup in line 2 is malformed (W0006).\r\n");
}

// The list is the parser's error file, a file of the suite's own.
TEST_F(ParserRun, TheLabelListKeepsItsOldBytesWhenItCannotBeWrittenAndRefusesALink) {
  std::string frames;
  // The 500 entries come to 7282 bytes, so the limit of 4096 below cuts the writing short.
  for (int frame = 0; frame < 500; ++frame) frames += "<FRAME LABEL=frame" + std::to_string(frame) + ">";
  Write("c:/docs/a.kdx", "<FILE>" + frames + "</FILE>");
  Write("c:/docs/labels.txt", "the old list");
  const test::CommandResult cut = home.Run("cd drive_c/docs && prlimit --fsize=4096 parsfram a.kdx labels.txt 2>&1");
  EXPECT_EQ(cut.status, 1);
  EXPECT_THAT(cut.output, HasSubstr("labels.txt: File too large"));
  EXPECT_EQ(Read("c:/docs/labels.txt"), "the old list");
  const test::PlantedLink link = PlantLink("c:/docs/labels.txt");
  EXPECT_EQ(home.Run("cd drive_c/docs && parsfram a.kdx labels.txt 2>&1").output,
            "labels.txt: A symbolic link stands in the file's place\n");
  EXPECT_EQ(link.Changes(), "");
  // No half-written file may stay in the folder after either run.
  EXPECT_EQ(home.Run("ls -A drive_c/docs").output, "a.kdx\nlabels.txt\n");
}

}  // namespace
}  // namespace vorn::authoring

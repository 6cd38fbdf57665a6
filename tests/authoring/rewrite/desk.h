// An author's desk without the main window: an open document and the tools that change it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "authoring/rewrite/document_commands.h"
#include "platform/dos/ascii.h"
#include "tests/support/test_host.h"

namespace vorn::authoring {

// Odd in every way that a careless rewrite would tidy up.
inline const std::string kHead = "<!-- a comment first -->\n<file TITLE=\"Pump\">\r\n";
inline const std::string kOne = "<FRAME LABEL='one'>\r\n<P>a\ttab, \xAC and \xE9</P>\n</FRAME>\r\n\r\n";
inline const std::string kTwo = "<frame label=two>second\r</frame>";
inline const std::string kThree = "<FRAME LABEL='three'>\r\nthird\r\n</FRAME>\n";
inline const std::string kTail = "</FILE>\r\n\x1A";
inline const std::string kManual = kHead + kOne + kTwo + kThree + kTail;

class Desk : public testing::Test, public test::TestHost, private reader::DocumentClient {
 protected:
  static constexpr char kPath[] = "c:/docs/pump.kdx";
  static constexpr char kBackup[] = "c:/docs/pump.BKP";

  Desk() { Open(kManual); }

  void Open(std::string_view text, int frame = 0, std::string_view path = kPath) {
    Write(path, text);
    ASSERT_EQ(viewing.OpenDocument(path, "", frame, 0), Outcome::Done);
  }
  // Puts the text in front of the current frame's end tag.
  bool Append(std::string_view text) {
    const size_t position = viewing.CurrentFrame().start + viewing.CurrentFrameText().rfind('<');
    return rewrite.Splice(position, position, text);
  }
  bool Settle(Answer answer) {
    boxes.answers.push_front(answer);
    return commands.PromptSaveChanges();
  }
  // As another program writes it: in place, from a process of its own.
  void WriteFromOutside(std::string_view path, std::string_view bytes) const {
    FILE* writer = popen(("cat >'" + files.ToHost(path)->string() + "'").c_str(), "w");
    ASSERT_NE(writer, nullptr);
    ASSERT_EQ(fwrite(bytes.data(), 1, bytes.size(), writer), bytes.size());
    ASSERT_EQ(pclose(writer), 0);
  }
  std::vector<std::string> FilesInFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(*files.ToHost("c:/docs"))) {
      if (entry.path().extension() != ".FRM") names.push_back(LowerCase(entry.path().filename().string()));
    }
    std::ranges::sort(names);
    return names;
  }

  reader::Viewing viewing{host, *this};
  reader::Navigator navigator{host, viewing};
  DocumentRewrite rewrite{host, viewing};
  std::optional<ChosenFile> chosenFile;
  DocumentCommands commands{host, viewing, navigator, rewrite, [this](const FileRequest&) { return chosenFile; }};

 private:
  void FrameShown() override {}
  bool SettleChanges() override { return commands.PromptSaveChanges(); }
  void DocumentUnreachable(const std::string& /*path*/) override {}
};

}  // namespace vorn::authoring

/*
 * Pokes items into a DdeServer that drives a real MainWindow, with faked clients in place of a
 * transport. A poke takes its text from the clipboard; the server checks conversation, item and
 * format and passes the item to the window, and the answer may carry a sequel. The fixture looks
 * at the answer first and runs the sequel after it, as boxes may appear only once the client has
 * its answer. Data for linked clients ends up in peers.sent.
 */
#include <gmock/gmock.h>

#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "lib/text.h"
#include "platform/gui/clipboard.h"
#include "reader/window/dde_items.h"
#include "reader/window/dde_server.h"
#include "reader/window/main_window.h"
#include "tests/support/gui_test.h"
#include "tests/support/test_host.h"

namespace vorn::reader {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A client is present until a test puts its name into gone. Data is recorded without its receiver,
// so tests tell links apart by conversation.
struct FakePeers : DdePeers {
  bool IsPresent(const std::string& peer) override { return !gone.contains(peer); }
  void Send(const std::optional<std::string>& /*peer*/, const DdeData& data) override { sent.push_back(data); }

  std::set<std::string> gone;
  std::vector<DdeData> sent;
};

// Tools that are always in revisable mode.
struct FakeTagEditor : AuthoringTools {
  explicit FakeTagEditor(int& count) : reloads(count) {}
  bool RunCommand(Command /*command*/) override { return false; }
  void StyleSheetReloaded() override { ++reloads; }
  bool SettleChanges() override { return true; }
  bool RevisableMode() const override { return true; }
  void LayoutWindows(QSize /*client*/) override {}
  void TypeCharacter(char /*typed*/) override {}

  int& reloads;
};

class DdeTest : public testing::Test, protected test::TestHost {
 protected:
  DdeTest() {
    Write("a.kdx", "<FILE><FRAME>first</FRAME></FILE>");
    Write("b.kdx", "<FILE><FRAME></FRAME><FRAME LABEL=second></FRAME></FILE>");
    Write("c:/vorn/styles/temp03z9.sty", Read("c:/vorn/styles/default.sty"));
    window.emplace(host);
    window->StartupMessage("-userid3 !a.kdx", true);
  }

  DdeCall Begin(const std::string& peer = "client") { return {peer, server.AcceptDdeInitiate(peer, "HALDREN", "")}; }
  // What the transport does with an answer.
  bool Finish(const DdeAnswer& answer) {
    // This also catches a box left over from an earlier step, so a test takes the boxes it expects
    // before the next call.
    EXPECT_THAT(boxes.shown, IsEmpty()) << "a box held up the answer";
    if (answer.sequel) answer.sequel();
    return answer.positive;
  }
  bool Poke(std::string_view item, std::string_view clipboard = "") {
    SetClipboardText(clipboard);
    const DdeAnswer answer = server.Poke(call, item, kDdeTextFormat);
    // Replaced before the sequel runs, so a sequel that read the clipboard again would act on the
    // wrong text.
    SetClipboardText("changed once the client had its answer");
    return Finish(answer);
  }
  Viewing& Shown() { return window->State().viewing; }

  // Filled in the constructor's body and replaced by some tests; the server's callback looks it up
  // at each poke and so reaches the current window.
  std::optional<MainWindow> window;
  FakePeers peers;
  DdeServer server{host, peers, [this](DdeItemCode item) { return PokeItem(*window, item); }};
  // Must come after server, which Begin uses. It takes the first of the ten conversations in every
  // test of this fixture.
  DdeCall call = Begin();
};

TEST_F(DdeTest, AcceptsTenConversationsWithItsNameAndNoTopic) {
  for (const char* name : {"haldren", "", "HALDRENS"}) EXPECT_NE(server.AcceptDdeInitiate("p", name, ""), 0) << name;
  EXPECT_EQ(server.AcceptDdeInitiate("p", "HALDRE", ""), 0);
  EXPECT_EQ(server.AcceptDdeInitiate("p", "HALDREN", "System"), 0);
  // One from the fixture and three from the names make four, so six more fill the ten; the next
  // gets 0 until Terminate frees a place.
  for (int open = 4; open < 10; ++open) EXPECT_NE(Begin().conversation, 0);
  EXPECT_EQ(Begin().conversation, 0);
  EXPECT_TRUE(Finish(server.Terminate(call)));
  EXPECT_FALSE(Poke("USERRESPONSE"));
  EXPECT_NE(Begin().conversation, 0);
}

TEST(DdeConversationsTest, BelongToTheirPeerUnlessItWasAOneShotClient) {
  FakePeers peers;
  DdeConversations conversations(peers, std::chrono::seconds(0));
  const uint32_t lasting = conversations.Begin("lasting");
  const uint32_t oneShot = conversations.Begin("one shot");
  EXPECT_TRUE(conversations.Admit({"lasting", lasting}));
  EXPECT_FALSE(conversations.Admit({"stranger", lasting}));
  EXPECT_FALSE(conversations.Admit({"stranger", oneShot}));

  // The client "lasting" has made a call itself, so its conversation stays its own even when it is
  // gone. "one shot" left without making one, so others may carry its conversation on, one after
  // another.
  peers.gone = {"lasting", "one shot", "second shot"};
  EXPECT_TRUE(conversations.Admit({"second shot", oneShot}));
  EXPECT_TRUE(conversations.Admit({"third shot", oneShot}));
  EXPECT_FALSE(conversations.Admit({"stranger", lasting}));

  // The two earlier conversations give up their places to ten new ones, after which oneShot no
  // longer admits a caller.
  for (int open = 0; open < 10; ++open) EXPECT_NE(conversations.Begin("busy"), 0);
  EXPECT_FALSE(conversations.Admit({"too late", oneShot}));
  EXPECT_EQ(conversations.Begin("busy"), 0);
}

TEST_F(DdeTest, PokedItemsDriveTheWindow) {
  EXPECT_FALSE(Poke("NOSUCHITEM"));
  EXPECT_FALSE(Finish(server.Poke(call, "OPENDOC", 2)));
  // An empty text is accepted and leaves the shown frame alone.
  for (const char* item : {"LOADFRAME", "OPENDOC", "LOADPICTURE"}) EXPECT_TRUE(Poke(item, ""));
  EXPECT_EQ(Shown().Showing(), 1);

  // The item's case and the trailing line break do not matter, and #2 counts frames from 1.
  EXPECT_TRUE(Poke("OpenDoc", "b.kdx!#2\r\n"));
  EXPECT_EQ(Shown().CurrentFrame().Title(), "second");
  EXPECT_TRUE(Poke("LOADFRAME", "<P>From outside"));
  EXPECT_EQ(*Shown().Shown().text, "  <P>From outside");
  // Only leaving a.kdx was recorded; the poked frame adds no entry.
  EXPECT_EQ(window->State().navigator.Ring().Count(), 1);

  // The reload stays at the second frame, whose label now gives the title.
  Write("b.kdx", "<FILE TITLE=New><FRAME></FRAME><FRAME LABEL=changed></FRAME></FILE>");
  EXPECT_TRUE(Poke("RELOADDOC"));
  EXPECT_EQ(Shown().CurrentFrame().Title(), "changed");
  const auto sheet = Shown().Styles();
  EXPECT_TRUE(Poke("RELOADSTYLE"));
  EXPECT_NE(Shown().Styles(), sheet);
  EXPECT_TRUE(Poke("LOADPICTURE", "pump.pic"));
  EXPECT_THAT(starts.commandLines, ElementsAre("plateshow   pump.pic"));

  EXPECT_TRUE(Poke("LOADFRAME", "<P>From outside"));
  window->RunCommand(Command::FirstFrame);
  EXPECT_EQ(*Shown().Shown().text, Read("b.kdx")) << "Home went back to the document";
  EXPECT_EQ(Shown().CurrentFrame().number, 0);
}

TEST_F(DdeTest, ATextThatCannotBeAReferenceIsRefusedWithoutABox) {
  // With /b.kdx the path has 3 + 58 + 6 = 67 characters and is still taken; /bb.kdx below makes 68
  // and is refused.
  const std::string folder = "c:/" + std::string(58, 'f');
  Write(folder + "/b.kdx", Read("b.kdx"));
  EXPECT_TRUE(Poke("OPENDOC", folder + "/b.kdx!second")) << "a path of 67 characters";
  EXPECT_EQ(Shown().CurrentFrame().Title(), "second");
  for (const std::string& text :
       {std::string(68, 'x'), std::string(2'000'000, 'x') + "!#2", "  " + folder + "/bb.kdx"}) {
    EXPECT_FALSE(Poke("OPENDOC", text)) << text.substr(0, 80);
  }
  EXPECT_EQ(Shown().CurrentFrame().Title(), "second");
  EXPECT_EQ(window->State().navigator.Ring().Count(), 1);
}

// With the characters turned into '?', the name would be another file's.
TEST_F(DdeTest, ANameThatTheCodePageCannotSpellIsRefusedWithAMessage) {
  Write("c:/??.kdx", Read("b.kdx"));
  const std::string before = Shown().DocumentPath();
  for (const char* item : {"OPENDOC", "LOADPICTURE"}) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u65E5\u672C.kdx"));
    const DdeAnswer answer = server.Poke(call, item, kDdeTextFormat);
    EXPECT_FALSE(Finish(answer)) << item;
    EXPECT_THAT(boxes.Take(), ElementsAre(testing::HasSubstr("lacks"))) << item;
  }
  EXPECT_EQ(Shown().DocumentPath(), before);
  EXPECT_THAT(starts.commandLines, IsEmpty());
}

TEST_F(DdeTest, NoPokedFrameEndsTheProgram) {
  const auto repeated = [](std::string_view text, int count) { return ReplaceAll(std::string(count, '#'), "#", text); };
  window->resize(800, 600);
  window->show();
  // These faults are found while the text is checked, so the poke itself is refused.
  for (const std::string& faulty : {std::string("<P ALIGN>"), std::string("<?display text=>"), repeated("<B>", 17)}) {
    EXPECT_FALSE(Poke("LOADFRAME", faulty)) << faulty;
  }
  EXPECT_EQ(Shown().Showing(), 1);

  // These pass the first check, for instance because the fault sits behind a condition or an
  // action that changes the markup signs. It comes up only when the frame is shown or activated,
  // and must end in a message. Seventeen nested B tags are refused above but accepted here behind
  // the condition.
  const std::pair<std::string, const char*> seenOnlyInUse[] = {
      {"<?if exist='@c:/a.kdx'>" + repeated("<B>", 17), "P0007"},
      {"<HOTSPOT>a<ACTION><?display message=hi></ACTION></HOTSPOT>" + repeated("<HOTSPOT>a</HOTSPOT>", 95), "H0001"},
      {"<ACTION><?set markupst='['></ACTION><P ALIGN>", "W0006"},
      {"<ACTION><?set markupst='{'></ACTION><HOTSPOT>a<ACTION><?set markupst='['>[?display text=></ACTION></HOTSPOT>",
       "H0003"},
  };
  for (const auto& [text, code] : seenOnlyInUse) {
    EXPECT_TRUE(Poke("LOADFRAME", text)) << text;
    test::Settle();
    window->RunCommand(Command::Activate);
    EXPECT_THAT(boxes.Take(), Contains(code)) << text;
  }
}

TEST_F(DdeTest, RefusesPokesBeforeTheLoginAndUnderADialogExceptForTheTagEditor) {
  const auto accepted = [this] {
    std::vector<std::string> items;
    for (const char* item : {"LOADFRAME", "OPENDOC", "RELOADDOC", "USERRESPONSE", "LOADPICTURE", "RELOADSTYLE"}) {
      if (Poke(item, "b.kdx")) items.emplace_back(item);
    }
    return items;
  };
  // Registered before the command, since the pokes must happen while the dialog is open.
  test::WhenDialogOpens([&](QWidget& /*dialog*/) { EXPECT_THAT(accepted(), IsEmpty()); });
  window->RunCommand(Command::About);

  // No start option and no login this time, so none of the six items is accepted.
  window.emplace(host);
  window->StartupMessage("", true);
  EXPECT_THAT(accepted(), IsEmpty());

  int reloads = 0;
  window.emplace(host, [&](MainWindow& /*window*/) { return std::make_unique<FakeTagEditor>(reloads); });
  window->StartupMessage("-userid3 !c:/a.kdx", true);
  test::WhenDialogOpens([&](QWidget& /*dialog*/) { EXPECT_THAT(accepted(), ElementsAre("RELOADSTYLE")); });
  window->RunCommand(Command::About);
  EXPECT_EQ(reloads, 1);
}

TEST_F(DdeTest, KeepsThirtyLinksAndSendsOnThoseOfThePokedItem) {
  const DdeCall deferred = Begin();
  EXPECT_FALSE(Finish(server.Advise(call, "NOSUCHITEM", {})));
  EXPECT_TRUE(Finish(server.Advise(call, "USERRESPONSE", {})));
  EXPECT_TRUE(Finish(server.Advise(deferred, "USERRESPONSE", {true, true})));
  EXPECT_FALSE(Finish(server.Advise(call, "userresponse", {})));
  EXPECT_THAT(boxes.Take(), ElementsAre("Advisory (paste link) already established"));
  // Two links exist already and seven clients with four items add 28, which makes thirty. The
  // clients fit as well: with call and deferred they hold nine of the ten conversations.
  for (int client = 0; client < 7; ++client) {
    const DdeCall other = Begin();
    for (const char* item : {"LOADFRAME", "OPENDOC", "RELOADDOC", "LOADPICTURE"}) {
      EXPECT_TRUE(Finish(server.Advise(other, item, {})));
    }
  }
  EXPECT_FALSE(Finish(server.Advise(call, "OPENDOC", {})));
  EXPECT_THAT(boxes.Take(), ElementsAre("Maximum advisories exceeded"));

  Poke("USERRESPONSE");
  // The plain link gets the data, the deferred one only a notice without it. The exchange empties
  // the list for the last check.
  EXPECT_THAT(std::exchange(peers.sent, {}),
              ElementsAre(DdeData{call.conversation, "Item3", " \r\n"}, DdeData{deferred.conversation, "Item3"}));
  EXPECT_FALSE(Finish(server.Unadvise(call, "OPENDOC")));
  EXPECT_TRUE(Finish(server.Unadvise(call, "USERRESPONSE")));
  // An empty item ends the conversation's link without naming it.
  EXPECT_TRUE(Finish(server.Unadvise(deferred, "")));
  Poke("USERRESPONSE");
  EXPECT_THAT(peers.sent, IsEmpty());
}

TEST_F(DdeTest, ReportsDataThatIsRefusedOrNeverAcknowledged) {
  // With no time to wait, a missing acknowledgement is noticed as soon as events are handled.
  home.Write("server.ini", "[Server]\nDdeTimeOut=0\n");
  Finish(server.Advise(call, "USERRESPONSE", {.acknowledgementWanted = true}));
  Poke("USERRESPONSE");
  EXPECT_TRUE(peers.sent.at(0).acknowledgementWanted);
  // Acknowledged in time, so no box may appear; the next Poke would find it.
  EXPECT_TRUE(Finish(server.Acknowledge(call, true)));
  test::Settle();

  Poke("USERRESPONSE");
  Finish(server.Acknowledge(call, false));
  test::Settle();
  EXPECT_THAT(boxes.Take(), ElementsAre("DDE send data failed"));
  Poke("USERRESPONSE");
  test::Settle();
  EXPECT_THAT(boxes.Take(), ElementsAre("DDE send data failed"));

  Poke("USERRESPONSE");
  peers.gone = {"client"};
  test::Settle();
  EXPECT_THAT(boxes.Take(), IsEmpty()) << "the conversation went with its client";
}

TEST_F(DdeTest, RequestAndExecuteHaveFixedReplies) {
  EXPECT_TRUE(Finish(server.Request(call)));
  EXPECT_THAT(peers.sent, ElementsAre(DdeData{call.conversation, "UserResponse", "Hello there.\r\n"}));
  EXPECT_THAT(boxes.Take(), ElementsAre("Got WM_DDE_REQUEST message"));
  // Of 101 characters the box shows 100.
  EXPECT_TRUE(Finish(server.Execute(call, std::string(101, 'x'))));
  EXPECT_THAT(boxes.Take(), ElementsAre(std::string(100, 'x')));
}

}  // namespace
}  // namespace vorn::reader

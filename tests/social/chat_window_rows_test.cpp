// The sample's chat window, its template and its row scripts, on a conversation tab: a player's words stand under his
// name, and a notice of the system, such as the team's, under none.
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "lua_host/lua_manager.h"
#include "social/chat_fixture.h"
#include "social/chat_local_data_manager.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "ui/view/chat_window_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"

namespace kage {
namespace {

// Both row paths are relative to kRoot. Part and Rows put kRoot in front of them before they look
// a part up.
constexpr std::string_view kTeamRows = "ChatMainContainer/ChatMainViewport/ChatMainContent/TeamContent";
constexpr std::string_view kWorldRows = "ChatMainContainer/ChatMainViewport/ChatMainContent/WorldContent";
constexpr int kTeam = 4;
constexpr int kWorld = 11;
constexpr int kPrivate = 3;
// Goes first in Message, with the channel second, so a line of kind 22 addressed to channel 4
// lands among the team's rows.
constexpr int kSystemKind = 22;

// Lines are put into the chat data first and the window is created after them. The tests then
// drive it by taps alone and read the result back from the scene objects through the helpers
// below.
class ChatWindowRows : public WithChatWindow<ChatTest> {
protected:
    // The notice is sent as the key team_join and looked for as the sentence set here, so the
    // entry has to exist before the line is stored.
    ChatWindowRows() {
        TextData::mTextDic.Set("system", "System");
        TextData::mTextDic.Set("team_join", "You join Taro's team.");
    }
    // The manager is one instance for the whole process. Lines kept under Taro would otherwise
    // turn up in the next test, which compares the private text exactly.
    ~ChatWindowRows() override { ChatLocalDataManager::Instance()->Clear(); }

    // The part of the window at `path` under kRoot, and a tap in its middle.
    Ref<RectTransform> Part(std::string_view path) const {
        return Window()->GetChildRectTransform(std::string(kRoot) + std::string(path));
    }
    using WithChatWindow<ChatTest>::TapOn;
    // An overload declared here hides those of the base class, so the using line above is what
    // keeps TapOn("Team") working. A part that is null or has no RectTransform fails the test and
    // ends this helper only; the calling test runs on.
    void TapOn(const Ref<SceneTransform>& part) {
        const Ref<RectTransform> box = part ? part->Object()->GetComponent<RectTransform>() : nullptr;
        ASSERT_TRUE(box);
        const std::array<Vector3, 4> corners = box->WorldCorners();
        // Corners 0 and 2 lie on a diagonal, so half their sum is the centre wherever the pivot
        // is.
        const Vector3 middle = (corners[0] + corners[2]) / 2.f;
        Tap({middle.x, middle.y});
    }
    // A part or label that is not there reads as "(none)", which keeps a wrong path apart from a
    // label that is there and empty.
    std::string TextOf(std::string_view path) const {
        const Ref<RectTransform> part = Part(path);
        const Ref<TextLabel> label = part ? part->Object()->GetComponent<TextLabel>() : nullptr;
        return label ? label->Text() : "(none)";
    }
    // Asks for the state in the hierarchy, so a part under a hidden parent counts as hidden even
    // if it is switched on itself. A part that is not found counts as hidden too.
    bool Shows(std::string_view path) const {
        const Ref<RectTransform> part = Part(path);
        return part && part->Object()->ActiveInHierarchy();
    }

    struct Row {
        std::string name;
        std::string text;
        Color ground;
    };

    // The rows that the tab's list shows, in their order.
    List<Row> Rows() const {
        // Reads the team tab's list only. A window without that list gives no rows, and the count
        // check in the test then fails instead of a null being followed.
        List<Row> rows;
        const Ref<RectTransform> list = Window()->GetChildRectTransform(std::string(kRoot) + std::string(kTeamRows));
        if (!list) return rows;
        for (int i = 0; i < list->ChildCount(); ++i) {
            const Ref<SceneTransform> row = list->GetChild(i);
            // Rows that are switched off may still hold old text, so they are left out. ActiveSelf
            // looks at the row's own switch and not at its parents'.
            if (!row->Object()->ActiveSelf()) continue;
            const Ref<SceneTransform> name = row->Find("Name");
            const Ref<SceneTransform> text = row->Find("Bg/Text");
            const Ref<SceneTransform> ground = row->Find("Bg");
            // Children that are not built like a chat row are passed over, because the next step
            // follows all three parts without a check.
            if (!name || !text || !ground) continue;
            rows.Add({name->Object()->GetComponent<TextLabel>()->Text(),
                      text->Object()->GetComponent<TextLabel>()->Text(),
                      ground->Object()->GetComponent<Image>()->Color()});
        }
        return rows;
    }
};

TEST_F(ChatWindowRows, ATeamNoticeNamesNoSenderAndAMatesWordsStandUnderHisName) {
    LogCapture log;
    // The notice takes both steps by hand: the first call makes the item from the message and the
    // second stores it, with no frame in between. Its sender is "system", which must not show up
    // as a name.
    ChatDataprovider::OnCustomChatMsg(
        ChatDataprovider::OnCustomChatMsgCash(Message(kSystemKind, kTeam, "system", "", "team_join")));
    Say(kTeam, "Taro", "001hello");
    mGui->CreateView("ChatMainPanel");
    ASSERT_TRUE(mGui->HasView("ChatMainPanel")) << testing::PrintToString(log.Lines());
    // Frames pass before the tap and again before the rows are read, so that the window has had
    // its updates by then.
    Step(10);
    TapOn("Team");
    Step(4);

    const List<Row> rows = Rows();
    ASSERT_EQ(rows.Count(), 2) << testing::PrintToString(log.Lines());
    // The two lines are found by their text, so the test does not depend on which of them the list
    // puts first.
    const auto notice =
        std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.text == "You join Taro's team."; });
    const auto words = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.text == "hello"; });
    // Both searches must have found something before the iterators are followed below.
    ASSERT_TRUE(notice != rows.end() && words != rows.end());
    EXPECT_EQ(notice->name, "");
    EXPECT_EQ(words->name, "Taro");
    EXPECT_NE(notice->ground, words->ground) << "the notice reads as a mate's words";
    // The capture began before the window was created, so an error logged while it was built or
    // tapped fails the test as well.
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

// A tap on a writer's name over his words opens the private tab addressed to him: the line goes to him alone, and the
// tab shows the conversation that the device keeps, a line that comes on it included.
TEST_F(ChatWindowRows, ATapOnAWritersNameOpensThePrivateTabThatWritesToHimAlone) {
    LogCapture log;
    // Takes the place of the Lua function that sends, and keeps its arguments in the global
    // ChatSent. In Lua, joining nil to a string is an error, hence the empty string when no
    // addressee is given.
    mLua->ExcuteLua(
        "ChatSend = function(channel, text, to) ChatSent = channel .. '|' .. text .. '|' .. (to or '') end");
    Say(kWorld, "Taro", "001hello");
    // This line is kept on the device before the window exists, so the private tab can only get it
    // from the local manager.
    ChatItemContent earlier;
    earlier.sender = "Taro", earlier.content = "psst";
    ChatLocalDataManager::Instance()->AddChatDataByPlayer("Taro", earlier);
    mGui->CreateView("ChatMainPanel");
    ASSERT_TRUE(mGui->HasView("ChatMainPanel")) << testing::PrintToString(log.Lines());
    Step(10);
    TapOn("World");
    Step(4);
    ASSERT_EQ(ChatDataprovider::currentChannel, kWorld);

    const Ref<RectTransform> rows = Part(kWorldRows);
    ASSERT_TRUE(rows);
    Ref<SceneTransform> name;
    // Stops at the first active row whose name is Taro. Inactive rows give a null label and are
    // skipped.
    for (int i = 0; i < rows->ChildCount() && !name; ++i) {
        const Ref<SceneTransform> row = rows->GetChild(i);
        const Ref<SceneTransform> label = row->Object()->ActiveSelf() ? row->Find("Name") : nullptr;
        if (label && label->Object()->GetComponent<TextLabel>()->Text() == "Taro") name = label;
    }
    ASSERT_TRUE(name) << "no row under Taro's name";
    TapOn(name);
    Step(2);
    EXPECT_EQ(ChatDataprovider::currentChannel, kPrivate);
    // The switch shows in three places: the lit mark moves from World to Private, the world rows
    // disappear, and the input line names the addressee.
    EXPECT_TRUE(Shows("Private/On"));
    EXPECT_FALSE(Shows("World/On"));
    EXPECT_FALSE(Shows(kWorldRows));
    EXPECT_EQ(TextOf("Send/Line/Placeholder"), "To Taro");
    EXPECT_EQ(TextOf("ChatMainContainer/ChatMainViewport/PrivateLines"), "Taro: psst");

    Window()->GetChild<InputField>(std::string(kRoot) + "Send/Line")->SetText("hi Taro");
    TapOn(Part("Send/SendBtn")->Transform());
    Step();
    // Channel 3 is kPrivate, and the third piece proves that the name tapped above went along as
    // the addressee.
    EXPECT_EQ(mLua->GetGlobalLuaValue<std::string>("ChatSent"), "3|hi Taro|Taro");

    ChatItemContent answer;
    answer.sender = "Taro", answer.content = "see you";
    // Keeping the line comes first, because ChatShowPrivate fills the label from what is kept.
    // Both lines then stand in one label, parted by a line break.
    ChatLocalDataManager::Instance()->AddChatDataByPlayer("Taro", answer);
    // As the box's script does once it has kept the line.
    mLua->ExcuteLua("ChatShowPrivate()");
    EXPECT_EQ(TextOf("ChatMainContainer/ChatMainViewport/PrivateLines"), "Taro: psst\nTaro: see you");

    // Another tab leaves the private lines.
    TapOn(Part("World")->Transform());
    Step(2);
    EXPECT_EQ(ChatDataprovider::currentChannel, kWorld);
    EXPECT_FALSE(Shows("ChatMainContainer/ChatMainViewport/PrivateLines"));
    // The placeholder no longer names Taro, so the addressee does not linger on a public tab.
    EXPECT_EQ(TextOf("Send/Line/Placeholder"), "Say something");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage

// The sample's chat window, its template and its row scripts, on a conversation tab: a player's words stand under his
// name, and a notice of the system, such as the team's, under none.
#include <gmock/gmock.h>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "social/chat_fixture.h"
#include "support/base/log_capture.h"
#include "support/engine/canvas_fixture.h"
#include "ui/view/chat_window_fixture.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"

namespace kage {
namespace {

constexpr std::string_view kTeamRows = "ChatMainContainer/ChatMainViewport/ChatMainContent/TeamContent";
constexpr int kTeam = 4;
constexpr int kSystemKind = 22;

class ChatWindowRows : public WithChatWindow<ChatTest> {
protected:
    ChatWindowRows() {
        TextData::mTextDic.Set("system", "System");
        TextData::mTextDic.Set("team_join", "You join Taro's team.");
    }

    struct Row {
        std::string name;
        std::string text;
        Color ground;
    };

    // The rows that the tab's list shows, in their order.
    List<Row> Rows() const {
        List<Row> rows;
        const Ref<RectTransform> list = Window()->GetChildRectTransform(std::string(kRoot) + std::string(kTeamRows));
        if (!list) return rows;
        for (int i = 0; i < list->ChildCount(); ++i) {
            const Ref<SceneTransform> row = list->GetChild(i);
            if (!row->Object()->ActiveSelf()) continue;
            const Ref<SceneTransform> name = row->Find("Name");
            const Ref<SceneTransform> text = row->Find("Bg/Text");
            const Ref<SceneTransform> ground = row->Find("Bg");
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
    ChatDataprovider::OnCustomChatMsg(
        ChatDataprovider::OnCustomChatMsgCash(Message(kSystemKind, kTeam, "system", "", "team_join")));
    Say(kTeam, "Taro", "001hello");
    mGui->CreateView("ChatMainPanel");
    ASSERT_TRUE(mGui->HasView("ChatMainPanel")) << testing::PrintToString(log.Lines());
    Step(10);
    TapOn("Team");
    Step(4);

    const List<Row> rows = Rows();
    ASSERT_EQ(rows.Count(), 2) << testing::PrintToString(log.Lines());
    const auto notice =
        std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.text == "You join Taro's team."; });
    const auto words = std::find_if(rows.begin(), rows.end(), [](const Row& row) { return row.text == "hello"; });
    ASSERT_TRUE(notice != rows.end() && words != rows.end());
    EXPECT_EQ(notice->name, "");
    EXPECT_EQ(words->name, "Taro");
    EXPECT_NE(notice->ground, words->ground) << "the notice reads as a mate's words";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace kage

#include <gtest/gtest.h>

#include "base/text.h"
#include "common/client_event_define.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/time.h"
#include "net/model/custom_system.h"
#include "social/chat_fixture.h"
#include "social/chat_main_in_item.h"
#include "social/chat_main_panel.h"
#include "social/chat_panel.h"
#include "support/engine/canvas_fixture.h"
#include "support/engine/object_path.h"
#include "ui/view_manager_stage.h"
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {
namespace {

// The panels without their templates: the lists, the queue and the counts work all the same.
class ChatPanelsTest : public ChatTest {
protected:
    ChatPanelsTest() {
        mBox = SceneObject::Create("ChatPanel")->AddComponent<ChatPanel>();
        mBox->OnPreView();
        mBox->OnStart({});
        mBox->OnShow();
    }

    void Frame() {
        Step();
        mBox->OnUpdate();
    }

    static void Send(int channel, const std::string& name, const std::string& content) {
        CustomSystem::on_custom(Message(channel, name, "", content, int64_t{0}, "", 0));
    }

    List<std::string> BoxLines() const {
        List<std::string> lines;
        for (const Shared<ChatMainInItem>& cell : mBox->ChatItems) lines.Add(cell->textitem->text);
        return lines;
    }

    Ref<ChatPanel> mBox;
};

TEST_F(ChatPanelsTest, ABurstShowsOneLineEveryFifthFrameAndPrivateChatAtOnce) {
    const auto read = RecordEvents(ClientEventDefine::ReadPrivateChatMessage);
    for (int i = 0; i < 10; ++i) Send(11, "Aiko", "001w" + std::to_string(i));
    Send(3, "Aiko", "001secret");
    ASSERT_EQ(read->Count(), 1);
    EXPECT_EQ(ChatDataprovider::ChannelList(3)->Count(), 1);
    EXPECT_TRUE(mBox->ChatItems.IsEmpty());
    int frames = 0;
    while (mBox->ChatItems.Count() < 10 && frames < 100) {
        const int before = mBox->ChatItems.Count();
        Frame();
        ++frames;
        EXPECT_LE(mBox->ChatItems.Count() - before, 1);
        if (mBox->ChatItems.Count() > before) {
            EXPECT_EQ(Time::FrameCount() % ChatPanel::kStoreFrames, 0);
        }
    }
    EXPECT_LE(frames, 50);
    EXPECT_EQ(BoxLines()[0], "w0");
    EXPECT_EQ(BoxLines()[9], "w9");
    // The box never shows private chat.
    for (const std::string& line : BoxLines()) EXPECT_NE(line, "secret");
}

TEST_F(ChatPanelsTest, AThousandMessagesInOneFrameAreStoredWithinABoundedTime) {
    for (int i = 0; i < 1000; ++i) Send(11, "Aiko", "001n" + std::to_string(i));
    int frames = 0;
    while (!mBox->mCashChatMsg.IsEmpty() && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(mBox->mCashChatMsg.IsEmpty());
    EXPECT_LE(frames, (ChatPanel::kQueueKeep + 1) * ChatPanel::kStoreFrames);
    EXPECT_EQ(mBox->ChatItems.Count(), 81);
    EXPECT_EQ(BoxLines().Last(), "n999");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 81);
}

// Ten thousand system lines in one frame, with a world line among them: no more of them wait than the box could
// show, the queue drains as a burst of a thousand does, and the world line still reaches its channel.
TEST_F(ChatPanelsTest, AFloodOfOneChannelWaitsNoLongerThanTheBoxCouldShowIt) {
    for (int i = 0; i < 10000; ++i) {
        CustomSystem::on_custom(Message(22, 22, "system", "", "flood " + std::to_string(i)));
        if (i == 5000) Send(11, "Aiko", "001amid the flood");
    }
    EXPECT_EQ(mBox->mCashChatMsg.Count(), ChatPanel::kMostWaitingOfAChannel + 1);
    int frames = 0;
    while (!mBox->mCashChatMsg.IsEmpty() && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_LE(frames, (ChatPanel::kMostWaitingOfAChannel + 1) * ChatPanel::kStoreFrames);
    EXPECT_EQ(BoxLines().Last(), "flood 9999");
    EXPECT_EQ(ChatDataprovider::ChannelList(11)->Count(), 1);
    EXPECT_EQ(ChatDataprovider::ChannelList(22)->Count(), 81);
}

TEST_F(ChatPanelsTest, AnItemThatFailsToStoreLeavesTheQueueMoving) {
    TextData::mTextDic.Set("guild_bad", "{0} {1} {2}");
    Send(6, "Aiko", "005guild_bad");  // Fills three places from one info: it cannot store.
    Send(11, "Aiko", "001after");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_TRUE(mBox->mCashChatMsg.IsEmpty());
    EXPECT_EQ(BoxLines(), (List<std::string>{"after"}));
}

TEST_F(ChatPanelsTest, TheWindowBuildsTheChannelItShowsAndCountsLinesWhileLocked) {
    const Ref<ChatMainPanel> window = SceneObject::Create("ChatMainPanel")->AddComponent<ChatMainPanel>();
    window->OnPreView();
    window->OnStart({});
    window->OnShow();
    // Without its template the window has no grids: events for its channels are ignored.
    ChatDataprovider::currentChannel = 22;
    mEvents->DispatchEvent(ClientEventDefine::ChatMainPanelChannelCha, Any(int64_t{22}));
    EXPECT_FALSE(window->chatContains.Contains(22));
    EXPECT_EQ(ChatMainPanel::CurrentChannelType(), 2);
    ChatDataprovider::currentChannel = 6;
    EXPECT_EQ(ChatMainPanel::CurrentChannelType(), 3);
    ChatDataprovider::currentChannel = 23;
    EXPECT_EQ(ChatMainPanel::CurrentChannelType(), 1);
    window->onClickLockChat();
    EXPECT_TRUE(window->isLockScreen);
}

// Each step of the path made, anchored at the top left.
Ref<RectTransform> PathOf(Ref<SceneObject> root, std::string_view path) {
    return RectTransform::Of(At(root, path, MadeAnchors::TopLeft)->Transform());
}

TEST_F(ChatPanelsTest, AnOpenWindowKeepsEightyOneLinesOfItsChannel) {
    constexpr std::string_view kViewport = "content/LC/ChatMainLeftPanel/ChatMainContainer/ChatMainViewport";
    SceneObject::Create("Canvas")->AddComponent<Canvas>();
    const Ref<SceneObject> root = SceneObject::Create("ChatMainPanel");
    const Ref<RectTransform> container = PathOf(root, "content/LC/ChatMainLeftPanel/ChatMainContainer");
    container->SetSizeDelta({600, 640});
    container->SetPivot({0.5f, 0.5f});
    const auto view = container->Object()->AddComponent<ScrollView>();
    view->content = PathOf(root, std::string(kViewport) + "/ChatMainContent");
    PathOf(root, std::string(kViewport) + "/ChatSimpleText")->Object()->AddComponent<InlineText>();
    const Ref<RectTransform> world = PathOf(root, std::string(kViewport) + "/ChatMainContent/WorldContent");
    const Ref<SceneObject> row = SceneObject::CreateDormant("Row");
    row->AddComponent<RectTransform>();
    row->AddComponent<CustomGridItem>()->mUseLua = false;
    world->Object()->AddComponent<CustomGrid>()->cellTemplate = row;
    world->Object()->AddComponent<SmartCustomGrid>()->arrangeType = ArrangeType::Vertical;
    const Ref<ChatMainPanel> window = root->AddComponent<ChatMainPanel>();
    window->ViewObject = root;
    window->ViewTransform = root->Transform();
    window->OnPreView();
    window->OnStart({});
    window->OnShow();
    for (int i = 0; i < 5; ++i) Say(11, "Aiko", "001old" + std::to_string(i));
    ChatDataprovider::currentChannel = 11;
    ChatDataprovider::mScrollHight = 640;
    mEvents->DispatchEvent(ClientEventDefine::ChatMainPanelChannelCha, Any(int64_t{11}));
    ASSERT_TRUE(window->chatContains.Contains(11));
    EXPECT_EQ(window->chatContains.Get(11)->Count(), 5);
    Step(2);
    // Lines on another channel, or on this one while the view is locked, add to it; the window never outgrows the hub.
    window->onClickLockChat();
    for (int i = 0; i < 100; ++i) Say(11, "Aiko", "001new" + std::to_string(i));
    Say(4, "Aiko", "001team");
    EXPECT_EQ(window->chatContains.Get(11)->Count(), 81);
    EXPECT_GT(window->unReadTextNum, 0);
    // The rows that the list builds are its own fifteen, however many lines it shows.
    EXPECT_EQ(world->Transform()->ChildCount(), 15);
}

// The box beside a chat window that the view manager opens, hides and shows as the game does.
class ChatWindowStage : public WithCanvas<ChatPanelsTest> {
protected:
    ChatWindowStage() { mRoot->AddComponent<RectTransform>(); }
    Ref<SceneObject> mRoot = SceneObject::Create("ChatMainPanel", mCanvas->Transform());
};

class ChatBoxOpensTheWindow : public WithViewManager<ChatWindowStage> {
protected:
    ChatBoxOpensTheWindow() { StagePanel("ChatMainPanel"); }

    bool WindowShows() const { return mGui->InShow("ChatMainPanel"); }
};

// A tap on a line opens the window however it was closed before: hidden by its close button, or parked.
TEST_F(ChatBoxOpensTheWindow, ATapOnALineOpensTheWindowAgainAfterItWasClosed) {
    Say(11, "Aiko", "001hello");
    ASSERT_EQ(mBox->ChatItems.Count(), 1);
    const Shared<ChatMainInItem> cell = mBox->ChatItems[0];
    cell->onClickBlankText(0, 0, 0);
    ASSERT_TRUE(WindowShows());
    const Ref<IView> window = mGui->GetView("ChatMainPanel");

    mGui->HideView("ChatMainPanel");
    ASSERT_FALSE(WindowShows());
    cell->onClickBlankText(0, 0, 0);
    EXPECT_TRUE(WindowShows());
    EXPECT_EQ(mGui->GetView("ChatMainPanel"), window);

    mGui->HideViewPosition("ChatMainPanel");
    ASSERT_FALSE(WindowShows());
    cell->onClickBlankText(0, 0, 0);
    EXPECT_TRUE(WindowShows());
    // A tap while it shows changes nothing: the window is on the list of shown panels once.
    cell->onClickBlankText(0, 0, 0);
    EXPECT_EQ(mGui->ShowingView().Count(), 1);
}

}  // namespace
}  // namespace kage

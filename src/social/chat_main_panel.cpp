/*
 * Fills and scrolls the per-channel lists of the chat window. OnPreView finds the widgets, OnStart
 * puts the grids into maps keyed by channel and builds their rows, and OnInitGridPanel rebuilds a
 * channel's cells from the messages in ChatDataprovider. New messages for the current channel are
 * appended by OnEventChatMsg. The grids call onInitItem and onResetItem with an index into that
 * channel's cell list, so cells and grid items must be added and removed in step. isLockScreen
 * decides whether a new line moves the view to the end or stays in the unread count.
 */
#include "social/chat_main_panel.h"

#include <array>

#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_label.h"
#include "social/chat_common_in_item.h"
#include "social/chat_dataprovider.h"
#include "social/chat_simple_in_item.h"
#include "social/internal/chat_text.h"
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/gui_tweens.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {
namespace {

constexpr std::string_view kContents =
    "content/LC/ChatMainLeftPanel/ChatMainContainer/ChatMainViewport/ChatMainContent/";
constexpr std::string_view kViewport = "content/LC/ChatMainLeftPanel/ChatMainContainer/ChatMainViewport/";

// Ties a channel to its grid object and to the two panel members that hold its widgets, as member
// pointers so that OnPreView and OnStart can loop over the channels.
struct ChannelGrid {
    int channel;
    std::string_view path;
    int rows;
    Ref<SmartCustomGrid> ChatMainPanel::*smart;
    Ref<CustomGrid> ChatMainPanel::*custom;
};

// The array size must equal the number of entries: a larger one would add an entry with null
// member pointers, which OnPreView would use. The two channels for which CurrentChannelType gives
// 2 get 35 rows, the others 15.
constexpr std::array<ChannelGrid, 9> kGrids{{
    {ChannelEnum::HORNTYPE_MSG, "HornContent", 15, &ChatMainPanel::mHornSmartGrid, &ChatMainPanel::mHornCustomGrid},
    {ChannelEnum::CHATTYPE_WORLD, "WorldContent", 15, &ChatMainPanel::mWorldSmartGrid,
     &ChatMainPanel::mWorldCustomGrid},
    {ChannelEnum::CHATTYPE_GUILD, "GangContent", 15, &ChatMainPanel::mGangSmartGrid, &ChatMainPanel::mGangCustomGrid},
    {ChannelEnum::CHATTYPE_TEAM, "TeamContent", 15, &ChatMainPanel::mTeamSmartGrid, &ChatMainPanel::mTeamCustomGrid},
    {ChannelEnum::CHATTYPE_TEAM_MSG, "GroupContent", 15, &ChatMainPanel::mGroupSmartGrid,
     &ChatMainPanel::mGroupCustomGrid},
    {ChannelEnum::CHATTYPE_VISUALRANGE, "CurrentContent", 15, &ChatMainPanel::mCurrentSmartGrid,
     &ChatMainPanel::mCurrentCustomGrid},
    {ChannelEnum::CHATTYPE_BATTLE, "FightContent", 35, &ChatMainPanel::mFightSmartGrid,
     &ChatMainPanel::mFightCustomGrid},
    {ChannelEnum::CHATTYPE_SYSTEM, "SystemContent", 35, &ChatMainPanel::mSystemSmartGrid,
     &ChatMainPanel::mSystemCustomGrid},
    {ChannelEnum::CHATTYPE_VIDEO, "ViedoContent", 15, &ChatMainPanel::mViedoSmartGrid,
     &ChatMainPanel::mViedoCustomGrid},
}};

std::string Join(std::string_view a, std::string_view b) { return std::string(a) + std::string(b); }

// A cell holds one of two item types, so both are tried; an empty or unknown cell counts as height
// 0.
float HeightOf(const Any& cell) {
    if (const auto common = cell.TryAs<Shared<ChatCommonInItem>>(); common && *common)
        return (*common)->GetItemRealHight();
    if (const auto simple = cell.TryAs<Shared<ChatSimpleInItem>>(); simple && *simple)
        return (*simple)->GetItemRealHight();
    return 0;
}

}  // namespace

void ChatMainPanel::OnPreView() {
    IView::OnPreView();
    for (const ChannelGrid& grid : kGrids) {
        this->*grid.smart = GetChildSmartCustomGrid(Join(kContents, grid.path));
        this->*grid.custom = GetChildCustomGrid(Join(kContents, grid.path));
    }
    mQuestionPanel = GetChildGameObject("content/LC/ChatMainLeftPanel/ChatMainContainer/QuestionPanel");
    mChatSimpleTextInl = GetChildInlineText(Join(kViewport, "ChatSimpleText"));
    mChatMainContent = GetChildTransform(Join(kViewport, "ChatMainContent"));
    mChatMainContentRect = GetChildRectTransform(Join(kViewport, "ChatMainContent"));
    if (mChatMainContent) mChatMainContentTween = mChatMainContent->Object()->GetComponent<GUITweenPosition>();
    mChatInfoHintIma = GetChildImage(Join(kViewport, "ChatInfoHint"));
    mChatInfoHintTex = GetChildText(Join(kViewport, "ChatInfoHint/ChatInfoHintText"));
    mScreenLockOnIma = GetChildImage("content/LC/ChatMainLeftPanel/LockBtn/ScreenLockOn");
    mChatMainContainerScr = GetChildScrollRect("content/LC/ChatMainLeftPanel/ChatMainContainer");
}

void ChatMainPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    for (const ChannelGrid& grid : kGrids) {
        // BuildRows looks up the grids and the row count in these maps, so they are set before it
        // is called.
        smartGrids.Set(grid.channel, this->*grid.smart);
        customGrids.Set(grid.channel, this->*grid.custom);
        channelItems.Set(grid.channel, grid.rows);
        // Built now rather than at the channel's first showing: a list takes its row objects once, at its first
        // scroll event, which the window's first layout already raises.
        BuildRows(grid.channel);
    }
}

void ChatMainPanel::BuildRows(int channel) {
    const Ref<SmartCustomGrid> smart = smartGrids.Get(channel);
    const Ref<CustomGrid> custom = customGrids.Get(channel);
    // A grid that already has rows is left alone, so the later call from OnInitGridPanel adds no
    // second set.
    if (!smart || !custom || custom->Count() != 0) return;
    smart->onInitItem = {this, &ChatMainPanel::onInitItem};
    smart->onResetItem = {this, &ChatMainPanel::onResetItem};
    const auto empty = MakeShared<CustomGridData>();
    for (int row = 0; row < channelItems.Get(channel); ++row) custom->AddGridItem(empty);
    custom->GenerateGridView();
}

void ChatMainPanel::OnShow() {
    IView::OnShow();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::MSG_SERVER_CHAT, {this, &ChatMainPanel::OnEventChatMsg});
        events->AddEventListener(ClientEventDefine::ChatMainPanelChannelCha, {this, &ChatMainPanel::OnInitGridPanel});
    }
    // The Contains test keeps a second showing from adding the handler twice; two onClickLockChat
    // calls per click would cancel each other out.
    if (const Ref<Button> lock = GetChild<Button>("content/LC/ChatMainLeftPanel/LockBtn"))
        if (!lock->onClick.Contains({this, &ChatMainPanel::onClickLockChat}))
            lock->onClick.Add({this, &ChatMainPanel::onClickLockChat});
    if (mChatMainContainerScr &&
        !mChatMainContainerScr->onValueChanged.Contains({this, &ChatMainPanel::ScrollonValueChanged}))
        mChatMainContainerScr->onValueChanged.Add({this, &ChatMainPanel::ScrollonValueChanged});
}

// While hidden, the window gets no chat events; lines stored meanwhile turn up when
// OnInitGridPanel rebuilds the channel.
void ChatMainPanel::OnHide() {
    IView::OnHide();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::MSG_SERVER_CHAT, {this, &ChatMainPanel::OnEventChatMsg});
        events->RemoveEventListener(ClientEventDefine::ChatMainPanelChannelCha,
                                    {this, &ChatMainPanel::OnInitGridPanel});
    }
    if (const Ref<Button> lock = GetChild<Button>("content/LC/ChatMainLeftPanel/LockBtn"))
        lock->onClick.Remove({this, &ChatMainPanel::onClickLockChat});
    if (mChatMainContainerScr)
        mChatMainContainerScr->onValueChanged.Remove({this, &ChatMainPanel::ScrollonValueChanged});
}

int ChatMainPanel::CurrentChannelType() {
    switch (ChatDataprovider::currentChannel) {
        case ChannelEnum::CHATTYPE_BATTLE:
        case ChannelEnum::CHATTYPE_SYSTEM:
            return 2;
        case ChannelEnum::CHATTYPE_GUILD:
            return 3;
        default:
            return 1;
    }
}

// The cell type follows the current channel, not item->channel, so currentChannel must already
// name the channel being filled.
Any ChatMainPanel::MakeCell(const Shared<ChatBaseItemInfo>& item) const {
    if (CurrentChannelType() == 2) return Any(MakeShared<ChatSimpleInItem>(item, mChatSimpleTextInl));
    return Any(MakeShared<ChatCommonInItem>(item, mChatSimpleTextInl));
}

void ChatMainPanel::OnInitGridPanel(const Any& argument) {
    // A value that is neither integer type becomes channel 0.
    const int channel = static_cast<int>(argument.TryAs<int64_t>().value_or(argument.TryAs<int>().value_or(0)));
    const Ref<SmartCustomGrid> smart = smartGrids.Get(channel);
    const Ref<CustomGrid> custom = customGrids.Get(channel);
    if (!smart || !custom) return;
    smart->ReCheckRect();
    BuildRows(channel);
    const auto cells = MakeShared<List<Any>>();
    // The new list replaces the old one before the grid is refilled, because onInitItem reads its
    // cells from chatContains.
    chatContains.Set(channel, cells);
    smart->ClearSmartCustomGridItem();
    // A list that the chat hub dropped counts as empty.
    const Shared<ChatItemList>* items = ChatDataprovider::mChatContains.Find(channel);
    if (items && *items) {
        // The window keeps as many lines as the hub.
        const int first = std::max(0, (*items)->Count() - kCellKeep - 1);
        for (int index = first; index < (*items)->Count(); ++index) {
            const Any cell = MakeCell((**items)[index]);
            cells->Add(cell);
            smart->AddSmartCustomGridItem({0, HeightOf(cell), 0}, true);
        }
    }
    onCustomGradPanel(channel, true);
    smart->WrapContent();
}

// Sets the content height to the total of the cells and, with toLast, moves the view to the last
// line. Three cells of 30 with a delat_y of 5 give 105.
void ChatMainPanel::onCustomGradPanel(int channel, bool toLast) {
    const Shared<List<Any>> cells = chatContains.Get(channel);
    const Ref<SmartCustomGrid> smart = smartGrids.Get(channel);
    if (!cells || !smart) return;
    float sum = 0;
    for (const Any& cell : *cells) sum += HeightOf(cell) + smart->delat_y;
    ChatDataprovider::ChangeTranRectY(mChatMainContentRect, sum);
    if (!toLast || !mChatMainContent) return;
    // With a mScrollHight of 400, a sum of 1000 puts the content at y 600, so that its last 400
    // show; a sum of 105 fits and goes back to the origin.
    if (sum > ChatDataprovider::mScrollHight) {
        const Vector3 at = mChatMainContent->LocalPosition();
        mChatMainContent->SetLocalPosition({at.x, sum - ChatDataprovider::mScrollHight, at.z});
    } else {
        mChatMainContent->SetLocalPosition({0, 0, 0});
    }
    if (unReadTextNum > 0) {
        unReadTextNum = 0;
        UpdateUnShowTextItem();
    }
}

void ChatMainPanel::OnEventChatMsg(const Any& argument) {
    const Shared<ChatBaseItemInfo> item = argument.TryAs<Shared<ChatBaseItemInfo>>().value_or(nullptr);
    // A line for another channel is skipped here; that channel's cells are rebuilt from
    // ChatDataprovider by OnInitGridPanel.
    if (!item || item->channel != ChatDataprovider::currentChannel) return;
    const Shared<List<Any>> cells = chatContains.Get(item->channel);
    const Ref<SmartCustomGrid> smart = smartGrids.Get(item->channel);
    if (!cells || !smart) return;
    // Counted before the layout, because onCustomGradPanel resets the count when the view follows.
    // With the view locked the line stays counted until onInitItem shows it.
    ++unReadTextNum;
    // Trimmed as the hub trims, so that an open window does not grow without end.
    if (cells->Count() > kCellKeep) {
        // OnInitGridPanel fills in at most 81 cells, so one cell goes here, matching the single
        // grid item removed below. 81 cells become 80, and the new one makes 81 again.
        cells->RemoveRange(0, cells->Count() - kCellKeep);
        smart->RemoveSmartCustomGridItemAtFirst();
    }
    const Any cell = MakeCell(item);
    // The cell goes in first, so that its index is valid if the grid asks for the row while adding
    // the item.
    cells->Add(cell);
    smart->AddSmartCustomGridItem({0, HeightOf(cell), 0}, true);
    onCustomGradPanel(item->channel, !isLockScreen);
    UpdateUnShowTextItem();
}

void ChatMainPanel::onInitItem(Ref<SceneObject> rowObject, int wrapIndex, int realIndex) {
    const int channel = ChatDataprovider::currentChannel;
    const Shared<List<Any>> cells = chatContains.Get(channel);
    const Ref<CustomGrid> custom = customGrids.Get(channel);
    if (!cells || !cells->HasIndex(realIndex) || !custom) return;
    const Any& cell = (*cells)[realIndex];
    auto row = MakeShared<CustomGridData>();
    row->Name = std::to_string(realIndex);
    row->AppendData = cell;
    // One less than the box gives; the row templates rely on it.
    custom->UpdataGridItem(wrapIndex, realIndex - 1, row);
    const Vector3 at = rowObject ? rowObject->Transform()->LocalPosition() : Vector3();
    if (const auto common = cell.TryAs<Shared<ChatCommonInItem>>(); common && *common) {
        (*common)->showOn();
        (*common)->setPos(at.x, at.y, at.z);
        // A bubble is taken off the count the first time it shows. Older lines can show for the
        // first time after the count was reset, so the test below keeps it from dropping under 0.
        // Simple cells do not lower it.
        if (!(*common)->read) {
            (*common)->read = true;
            if (unReadTextNum > 0) --unReadTextNum;
            UpdateUnShowTextItem();
        }
    } else if (const auto simple = cell.TryAs<Shared<ChatSimpleInItem>>(); simple && *simple) {
        (*simple)->showOn();
        (*simple)->setPos(at.x, at.y, at.z);
    }
}

void ChatMainPanel::onResetItem(Ref<SceneObject>, int, int realIndex) {
    const Shared<List<Any>> cells = chatContains.Get(ChatDataprovider::currentChannel);
    if (!cells || !cells->HasIndex(realIndex)) return;
    const Any& cell = (*cells)[realIndex];
    if (const auto common = cell.TryAs<Shared<ChatCommonInItem>>(); common && *common) (*common)->showOff();
    if (const auto simple = cell.TryAs<Shared<ChatSimpleInItem>>(); simple && *simple) (*simple)->showOff();
}

void ChatMainPanel::UpdateUnShowTextItem() {
    if (!mChatInfoHintIma) return;
    const Ref<SceneObject> hint = mChatInfoHintIma->Object();
    if (unReadTextNum > 0) {
        if (!hint->ActiveSelf()) hint->SetActive(true);
        if (mChatInfoHintTex)
            mChatInfoHintTex->SetText(chat_text::Fill(TextData::GetText("LT_036"), {std::to_string(unReadTextNum)}));
    } else if (hint->ActiveSelf()) {
        hint->SetActive(false);
    }
}

bool ChatMainPanel::GetScreenEnough() const {
    return mChatMainContentRect && mChatMainContentRect->Size().y > ChatDataprovider::mScrollHight;
}

void ChatMainPanel::ScrollonValueChanged(Vector2) {
    // A list that fits the view cannot be scrolled away from its end, so the lock is left as it
    // is.
    if (!mChatMainContainerScr || !GetScreenEnough()) return;
    if (mQuestionPanel && mQuestionPanel->Transform()->LocalScale() == Vector3::One()) return;
    const float value = mChatMainContainerScr->VerticalNormalizedPosition();
    // An unlocked view at 0.10 locks, and a locked one at 0.02 unlocks. After the toggle neither
    // test holds for the same value, so further events at 0.10 change nothing.
    if ((!isLockScreen && value >= kLockAt) || (isLockScreen && value < kLockAt)) onClickLockChat();
}

// Shared by the button and the scroll handler. Unlocking does not move the view; the next line for
// the channel does.
void ChatMainPanel::onClickLockChat() {
    isLockScreen = !isLockScreen;
    if (mScreenLockOnIma) mScreenLockOnIma->Object()->SetActive(isLockScreen);
}

}  // namespace kage

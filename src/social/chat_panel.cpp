/*
 * Runs the chat box of the main screen: takes messages in, stores them at a limited pace and shows
 * them as a scrolling list. Messages from the server callback and the ChatShowObtain event wait in
 * mCashChatMsg until OnUpdate hands them to ChatDataprovider, while whispers skip the queue. Cells
 * are made separately, when MSG_SERVER_MAIN_CHAT reaches OnEventChatMsg. The grid callbacks index
 * ChatItems, so that list and the grid's items are changed together.
 */
#include "social/chat_panel.h"

#include <cmath>

#include "common/callback_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "net/model/custom_system.h"
#include "net/transport/var_list.h"
#include "social/chat_dataprovider.h"
#include "social/chat_main_in_item.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/custom_grid.h"
#include "ui/widgets/inline_text.h"
#include "ui/widgets/smart_custom_grid.h"

namespace kage {
namespace {

constexpr std::string_view kGridPath = "content/CB/ChatContent/ChatContainer/ScrollView/Viewport/Content/ChatContent";
constexpr std::string_view kMeasurePath = "content/CB/ChatContent/ChatContainer/ScrollView/Viewport/SimpleText";
constexpr std::string_view kScrollPath = "content/CB/ChatContent/ChatContainer/ScrollView";
constexpr std::string_view kContainerPath = "content/CB/ChatContent/ChatContainer";
constexpr std::string_view kContentPath = "content/CB/ChatContent/ChatContainer/ScrollView/Viewport/Content";
constexpr float kContainerAllowance = 52;
constexpr float kNewestLineMargin = 3;
constexpr std::string_view kWindow = "ChatMainPanel";

}  // namespace

void ChatPanel::OnPreView() {
    IView::OnPreView();
    mSmartcustomgrid = GetChildSmartCustomGrid(kGridPath);
    mCustomgrid = GetChildCustomGrid(kGridPath);
    mSimpleTextInl = GetChildInlineText(kMeasurePath);
    mChatContainerIma = GetChildImage(kScrollPath);
    chatcontainrect = GetChildRectTransform(kContainerPath);
    mContentTran = GetChildTransform(kContentPath);
}

void ChatPanel::OnStart(const List<Any>& args) {
    IView::OnStart(args);
    ChatDataprovider::InitChatContain();
    if (!mSmartcustomgrid) return;
    // A template without row objects gets as many as the box can show at once.
    if (mCustomgrid && mCustomgrid->Count() == 0) {
        const auto empty = MakeShared<CustomGridData>();
        for (int row = 0; row < kRowObjects; ++row) mCustomgrid->AddGridItem(empty);
        mCustomgrid->GenerateGridView();
    }
    mSmartcustomgrid->ReCheckRect();
    mSmartcustomgrid->onInitItem = {this, &ChatPanel::onInitItem};
    mSmartcustomgrid->onResetItem = {this, &ChatPanel::onResetItem};
}

void ChatPanel::OnShow() {
    IView::OnShow();
    CustomSystem::RegistCustomCallback(CallbackDefine::MSG_SERVER_CUSTOMMSG_CHAT, {this, &ChatPanel::Receive});
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->AddEventListener(ClientEventDefine::MSG_SERVER_MAIN_CHAT, {this, &ChatPanel::OnEventChatMsg});
        events->AddEventListener(ClientEventDefine::ChatShowObtain, {this, &ChatPanel::InsertToChat});
    }
}

// Undoes the registrations made in OnShow, so the box takes in no messages while hidden.
void ChatPanel::OnHide() {
    IView::OnHide();
    CustomSystem::UnRegistCustomCallback(CallbackDefine::MSG_SERVER_CUSTOMMSG_CHAT, {this, &ChatPanel::Receive});
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->RemoveEventListener(ClientEventDefine::MSG_SERVER_MAIN_CHAT, {this, &ChatPanel::OnEventChatMsg});
        events->RemoveEventListener(ClientEventDefine::ChatShowObtain, {this, &ChatPanel::InsertToChat});
    }
}

void ChatPanel::OnDestroy() {
    IView::OnDestroy();
    ChatDataprovider::AllDataClear();
}

void ChatPanel::OnUpdate() {
    if (Time::FrameCount() % kStoreFrames == 0 && !mCashChatMsg.IsEmpty()) {
        // One message per pass as a rule, more when the queue is over kQueueKeep. If that were 10,
        // then 13 waiting would give 3 and leave 10, while 4 waiting would give 1.
        const int count = std::max(1, mCashChatMsg.Count() - kQueueKeep);
        // The queue is tested again on each turn, because storing an item runs outside code that
        // could change it.
        for (int stored = 0; stored < count && !mCashChatMsg.IsEmpty(); ++stored) {
            // Off the queue first, so that an item that fails to store never holds the others back.
            const Shared<ChatBaseItemInfo> item = mCashChatMsg.RemoveAt(0);
            // A failure caught here costs its own message alone; the loop goes on with the next.
            try {
                ChatDataprovider::OnCustomChatMsg(item);
            } catch (const std::exception& error) {
                LogManager::LogError("ChatPanel could not store a chat item: ", error.what());
            }
        }
    }
    IView::OnUpdate();
}

void ChatPanel::Receive(const VarList& list) { OnCustomChatMyMsg(list); }

void ChatPanel::OnCustomChatMyMsg(const VarList& list) {
    const Shared<ChatBaseItemInfo> item = ChatDataprovider::OnCustomChatMsgCash(list);
    if (!item) return;
    // Whispers are stored at once and announced with their own event; they do not count towards a
    // channel's queue limit.
    if (item->channel == ChannelEnum::CHATTYPE_WHISPER) {
        ChatDataprovider::OnCustomChatMsg(item);
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::ReadPrivateChatMessage, Any(item));
        return;
    }
    int waiting = 0, oldest = -1;
    // Walks from newest to oldest, so oldest ends as the lowest index. With channels 1, 2, 1
    // waiting and a new item for 1, waiting is 2 and oldest is 0.
    for (int index = mCashChatMsg.Count() - 1; index >= 0; --index) {
        if (mCashChatMsg[index]->channel != item->channel) continue;
        ++waiting;
        oldest = index;
    }
    // The limit is per channel and the dropped item is of the same channel, so a busy channel does
    // not push out the others.
    if (waiting >= kMostWaitingOfAChannel) mCashChatMsg.RemoveAt(oldest);
    mCashChatMsg.Add(item);
}

void ChatPanel::InsertToChat(const Any& argument) {
    // The event argument may hold another type or a null list; both are ignored.
    const std::optional<Shared<VarList>> list = argument.TryAs<Shared<VarList>>();
    if (list && *list) OnCustomChatMyMsg(**list);
}

void ChatPanel::OnEventChatMsg(const Any& argument) {
    const Shared<ChatBaseItemInfo> item = argument.TryAs<Shared<ChatBaseItemInfo>>().value_or(nullptr);
    if (!item) return;
    ChatDataprovider::onCheckHistoryItem(item);
    // Whispers go through the history check above but get no line in this box.
    if (item->channel == ChannelEnum::CHATTYPE_WHISPER) return;
    // Runs before the add, so the list holds at most kCellKeep + 1 cells. One over the limit drops
    // one cell and one grid item, which keeps the indexes matched.
    if (ChatItems.Count() > kCellKeep) {
        ChatItems.RemoveRange(0, ChatItems.Count() - kCellKeep);
        if (mSmartcustomgrid) mSmartcustomgrid->RemoveSmartCustomGridItemAtFirst();
    }
    const auto cell = MakeShared<ChatMainInItem>(item, mSimpleTextInl);
    cell->onClickTextCallBack = {this, &ChatPanel::OpenWindow};
    // Added first so that onInitItem finds the cell if the grid asks for it during the next call.
    ChatItems.Add(cell);
    if (mSmartcustomgrid) mSmartcustomgrid->AddSmartCustomGridItem({0, cell->GetItemRealHight(), 0}, true);
    onCustomGradPanel();
}

// A window closed before is only hidden, and making it again would leave it so: it is shown instead. One that was
// never made, or is parked, is opened.
void ChatPanel::OpenWindow(float, float, float) {
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui) return;
    if (const Ref<IView> window = gui->GetView(kWindow); window && !gui->ShowingView().Contains(window)) {
        gui->ShowView(kWindow);
    } else {
        gui->CreateView(kWindow);
    }
}

void ChatPanel::onCustomGradPanel() {
    if (!mSmartcustomgrid || !chatcontainrect || !mContentTran) return;
    float sum = 0;
    for (const Shared<ChatMainInItem>& cell : ChatItems) sum += cell->GetItemRealHight() + mSmartcustomgrid->delat_y;
    // With an OffsetMax y of 100.2 this is 101 + 52 = 153. Cells totalling 200 then put the
    // content at y 50, while a total of 120 gives a height of 153 and leaves the position alone.
    const float allowance = std::ceil(chatcontainrect->OffsetMax().y) + kContainerAllowance;
    ChatDataprovider::ChangeTranRectY(RectTransform::Of(mContentTran), std::max(sum, allowance));
    // A locked list keeps its place, though the height set above still grows.
    if (sum > allowance && !isLockScreen) mContentTran->SetLocalPosition({0, sum - allowance + kNewestLineMargin, 0});
}

void ChatPanel::onInitItem(Ref<SceneObject> rowObject, int wrapIndex, int realIndex) {
    if (!ChatItems.HasIndex(realIndex)) return;
    const Shared<ChatMainInItem>& cell = ChatItems[realIndex];
    auto row = MakeShared<CustomGridData>();
    row->Name = std::to_string(realIndex);
    row->AppendData = Any(cell);
    cell->showOn();
    if (mCustomgrid) mCustomgrid->UpdataGridItem(wrapIndex, realIndex, row);
    if (rowObject) {
        const Vector3 at = rowObject->Transform()->LocalPosition();
        cell->setPos(at.x, at.y, at.z);
    }
}

void ChatPanel::onResetItem(Ref<SceneObject>, int, int realIndex) {
    // The cell stays in ChatItems, so scrolling back shows it again through onInitItem.
    if (ChatItems.HasIndex(realIndex)) ChatItems[realIndex]->showOff();
}

}  // namespace kage

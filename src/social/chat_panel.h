// The main screen's chat box, the client's receiver of chat: it decodes each chat message at once, feeds the items
// to the chat hub at its own pace, and shows the hub's main list as a column of short lines. A click on a line opens
// the chat window.
#pragma once

#include "base/list.h"
#include "base/shared.h"
#include "ui/view/i_view.h"

namespace kage {

class ChatMainInItem;
class VarList;
struct ChatBaseItemInfo;

class ChatPanel : public IView {
public:
    // The queue stores one item every this many frames...
    static constexpr int kStoreFrames = 5;
    // ...and, above this many waiting, all but this many at once, so that a burst is stored within a bounded time.
    static constexpr int kQueueKeep = 80;
    // A channel's item with this many of its own channel waiting behind it would be pushed out of the box and of
    // its channel's list as soon as they are stored: it is dropped instead, which bounds the queue in a flood.
    static constexpr int kMostWaitingOfAChannel = 81;
    static constexpr int kCellKeep = 80;
    static constexpr int kRowObjects = 10;

    void OnPreView() override;
    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;

    void OnCustomChatMyMsg(const VarList& list);
    // The argument of event 332: a chat message list built by the scripts.
    void InsertToChat(const Any& argument);
    void OnEventChatMsg(const Any& argument);
    void onCustomGradPanel();
    void onInitItem(Ref<SceneObject> row, int wrapIndex, int realIndex);
    void onResetItem(Ref<SceneObject> row, int wrapIndex, int realIndex);

    Ref<SmartCustomGrid> mSmartcustomgrid;
    Ref<CustomGrid> mCustomgrid;
    Ref<InlineText> mSimpleTextInl;
    Ref<Image> mChatContainerIma;
    Ref<SceneTransform> mContentTran;
    List<Shared<ChatMainInItem>> ChatItems;
    List<Shared<ChatBaseItemInfo>> mCashChatMsg;
    Ref<RectTransform> chatcontainrect;
    bool isLockScreen = false;

private:
    void Receive(const VarList& list);
    void OpenWindow(float x, float y, float z);
};

}  // namespace kage

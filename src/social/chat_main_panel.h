// The channel lists of the chat window: one pre-built scrolling grid per channel, of which the one that the window's
// script chose shows, kept at the newest line unless the player scrolled up, with a count of the lines that arrived
// meanwhile.
#pragma once

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "ui/view/i_view.h"

namespace kage {

class ChatCommonInItem;
class ChatSimpleInItem;
class TextLabel;
class GUITweenPosition;
struct ChatBaseItemInfo;

class ChatMainPanel : public IView {
public:
    // Scrolled this far from the newest line, the view stops following it.
    static constexpr float kLockAt = 0.06f;
    // A channel keeps at most one more line than this, as the chat hub does.
    static constexpr int kCellKeep = 80;

    void OnPreView() override;
    void OnStart(const List<Any>& args) override;
    void OnShow() override;
    void OnHide() override;

    // 2: single lines (battle, system); 1 and 3: bubbles.
    static int CurrentChannelType();
    void OnEventChatMsg(const Any& argument);
    // The argument is the channel, a boxed 64-bit integer.
    void OnInitGridPanel(const Any& argument);
    void onCustomGradPanel(int channel, bool toLast);
    void onInitItem(Ref<SceneObject> row, int wrapIndex, int realIndex);
    void onResetItem(Ref<SceneObject> row, int wrapIndex, int realIndex);
    void UpdateUnShowTextItem();
    void ScrollonValueChanged(Vector2 position);
    bool GetScreenEnough() const;
    void onClickLockChat();

    Map<int, Ref<SmartCustomGrid>> smartGrids;
    Map<int, Ref<CustomGrid>> customGrids;
    // Each entry is a ChatCommonInItem or a ChatSimpleInItem.
    Map<int, Shared<List<Any>>> chatContains;
    Map<int, int> channelItems;
    int unReadTextNum = 0;
    bool isLockScreen = false;

    Ref<SmartCustomGrid> mHornSmartGrid, mWorldSmartGrid, mGangSmartGrid, mTeamSmartGrid, mGroupSmartGrid,
        mCurrentSmartGrid, mFightSmartGrid, mSystemSmartGrid, mViedoSmartGrid;
    Ref<CustomGrid> mHornCustomGrid, mWorldCustomGrid, mGangCustomGrid, mTeamCustomGrid, mGroupCustomGrid,
        mCurrentCustomGrid, mFightCustomGrid, mSystemCustomGrid, mViedoCustomGrid;
    Ref<SceneObject> mQuestionPanel;
    Ref<InlineText> mChatSimpleTextInl;
    Ref<SceneTransform> mChatMainContent;
    Ref<RectTransform> mChatMainContentRect;
    Ref<GUITweenPosition> mChatMainContentTween;
    Ref<Image> mChatInfoHintIma;
    Ref<TextLabel> mChatInfoHintTex;
    Ref<Image> mScreenLockOnIma;
    Ref<ScrollView> mChatMainContainerScr;

private:
    Any MakeCell(const Shared<ChatBaseItemInfo>& item) const;
    // The channel's pre-built row objects, once.
    void BuildRows(int channel);
};

}  // namespace kage

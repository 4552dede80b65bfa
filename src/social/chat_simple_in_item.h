// One line of the chat window's battle and system channels, composed and measured once when it is built.
#pragma once

#include <string>

#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class InlineText;
struct ChatBaseItemInfo;

class ChatSimpleInItem {
public:
    using FrushFunc = Delegate<void()>;
    using ResetFunc = Delegate<void()>;
    using OnClickTextCallBack = Delegate<void(float, float, float)>;
    using OnClickLinkCallBack = Delegate<void(std::string, std::string, std::string)>;

    ChatSimpleInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> inl);

    void setPos(float x, float y, float z) { pos = {x, y, z}; }
    void showOn() { isShow = true; }
    void showOff();
    int GetTextIndentValue() const;
    std::string GetTextContentValue() const { return content; }
    float GetItemRealHight() const;
    void onClickLink(std::string type, std::string content, std::string param);
    void onClickBlankText(float x, float y, float z);
    void destroy() {}

    // The floor that GetItemRealHight applies at each call, so a change takes effect without
    // measuring again.
    int ChatItemMinHeight = 30;
    Shared<ChatBaseItemInfo> textitem;
    Ref<InlineText> inl;
    // Changed by showOn, which calls nothing, and by showOff, which also fires resetFunc.
    bool isShow = false;
    Vector3 pos;
    FrushFunc frushFunc;
    // Good for one hiding: showOff empties it before calling it, so it has to be assigned anew for
    // the next showing.
    ResetFunc resetFunc;
    bool changed = true;
    OnClickTextCallBack onClickTextCallBack;
    // Built from the item's channel and text in the constructor; a later change to the item
    // reaches neither this nor textbgheight.
    std::string content;
    // The scaled and padded height before the minimum is applied.
    float textbgheight = 0;
    OnClickLinkCallBack onClickLinkCallBack;
};

}  // namespace kage

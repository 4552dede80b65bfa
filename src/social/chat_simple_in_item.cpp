/*
 * Composes a chat line and measures its height once, in the constructor, so that later reads of
 * the text and height need no layout. Whoever shows the line assigns the delegates: clicks enter
 * here and leave through them, and a link click is also raised as a client event. Hiding the line
 * uses up its reset delegate.
 */
#include "social/chat_simple_in_item.h"

#include <algorithm>
#include <utility>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "social/chat_dataprovider.h"
#include "social/internal/chat_text.h"
#include "ui/widgets/inline_text.h"

namespace kage {
namespace {

constexpr float kMeasureWidth = 414;
constexpr float kMeasureHeight = 400;
constexpr float kLineScale = 1.05f;
constexpr float kLinePadding = 10;

}  // namespace

ChatSimpleInItem::ChatSimpleInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> measure)
    : textitem(std::move(item)), inl(measure) {
    // The parameter has been moved from by now, so the member is tested. Without an item the
    // content stays empty and the height 0.
    if (!textitem) return;
    content = chat_text::SystemLine(textitem->channel, textitem->text);
    const float height = inl ? inl->TextPreferreHeighSuit(0, kMeasureWidth, kMeasureHeight, content) : 0;
    // A measured height of 40 gives 52. Without a widget only the padding of 10 remains, which
    // GetItemRealHight raises to 30.
    textbgheight = kLineScale * height + kLinePadding;
}

void ChatSimpleInItem::showOff() {
    isShow = false;
    // Emptied before the call, so that a delegate assigned during the reset is kept and the old
    // one cannot run twice.
    const ResetFunc reset = std::exchange(resetFunc, nullptr);
    reset();
}

int ChatSimpleInItem::GetTextIndentValue() const { return textitem ? textitem->textIndent : 0; }

float ChatSimpleInItem::GetItemRealHight() const { return std::max(textbgheight, float(ChatItemMinHeight)); }

void ChatSimpleInItem::onClickLink(std::string type, std::string linkContent, std::string param) {
    // A local copy, since the callback may replace the delegate or release the item; after it only
    // locals are used.
    const OnClickLinkCallBack callback = onClickLinkCallBack;
    callback(type, linkContent, param);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::MSG_TextHrefClick, Any(type + "&" + linkContent + "&" + param));
}

void ChatSimpleInItem::onClickBlankText(float x, float y, float z) {
    const OnClickTextCallBack callback = onClickTextCallBack;
    callback(x, y, z);
}

}  // namespace kage

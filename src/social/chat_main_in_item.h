// One line of the main screen's chat box, composed and measured once when it is built. It answers link clicks, and
// plays a voice message when its voice link is clicked.
#pragma once

#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"

namespace kage {

class InlineText;
struct ChatBaseItemInfo;

class ChatMainInItem : public std::enable_shared_from_this<ChatMainInItem> {
public:
    using FrushFunc = Delegate<void()>;
    using ResetFunc = Delegate<void()>;
    using DownloadCB = Delegate<void()>;
    using VoiceplayCB = Delegate<void()>;
    using OnClickTextCallBack = Delegate<void(float, float, float)>;
    using OnClickLinkCallBack = Delegate<void(std::string, std::string, std::string)>;

    ChatMainInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> inl);

    void setPos(float x, float y, float z) { pos = {x, y, z}; }
    void showOn() { isShow = true; }
    // Calls the reset callback each time, which the row script relies on.
    void showOff();
    int GetTextIndentValue() const { return 0; }
    std::string GetTextContentValue() const { return content; }
    // The composed line with each channel badge that has no sprite as its word, which the row writes and the row's
    // height is measured by.
    std::string GetShownText() const;
    float GetItemRealHight() const;
    void onClickLink(std::string type, std::string linkContent, std::string param);
    void onClickBlankText(float x, float y, float z);
    void destroy() {}
    int onPlayVoice();
    void onStopPlayVoice();
    void OnDownloadFileComplete(std::string completion);
    // The partner's name from the local player's couple record; empty without one.
    static std::string GetLoverName();

    int ChatItemMaxHeight = 30;
    Ref<InlineText> inl;
    Shared<ChatBaseItemInfo> textitem;
    bool isShow = false;
    Vector3 pos;
    FrushFunc frushFunc;
    ResetFunc resetFunc;
    bool changed = true;
    std::string content;
    bool isPlayVoice = false;
    OnClickTextCallBack onClickTextCallBack;
    OnClickLinkCallBack onClickLinkCallBack;
    DownloadCB downloadCB;
    VoiceplayCB voiceplayCB;
    bool isGuildManger = false;
    float textbgwidth = 0;
    float textbgheight = 0;
    bool isMine = false;
    bool isVoicing = false;

private:
    void Compose();
    void DownloadDone(std::string_view completion);
    void PlayDone(std::string_view completion);
    void NothingStarted();
};

}  // namespace kage

// One conversation bubble of the chat window: composed and measured once when it is built, so that the list knows
// its height before any row shows it; it then carries the row's position and visibility, answers link clicks and
// plays the item's voice message. The row script reads its fields.
#pragma once

#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/list.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared.h"
#include "ui/widgets/rich_text_data.h"

namespace kage {

class InlineText;
struct ChatBaseItemInfo;

class ChatCommonInItem : public std::enable_shared_from_this<ChatCommonInItem> {
public:
    using FrushFunc = Delegate<void()>;
    using ResetFunc = Delegate<void()>;
    using DownloadCB = Delegate<void()>;
    using VoiceplayCB = Delegate<void()>;
    using VoicetotextCB = Delegate<void()>;
    using OnSpeechToTextD = Delegate<void(int, std::string, std::string)>;
    using OnClickTextCallBack = Delegate<void(float, float, float)>;
    using OnClickLinkCallBack = Delegate<void(std::string, std::string, std::string)>;

    // The voice service's code of a finished recognition.
    static constexpr int kSpeechToTextDone = 15;

    ChatCommonInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> inl);

    void setPos(float x, float y, float z) { pos = {x, y, z}; }
    void showOn() { isShow = true; }
    void showOff();
    int GetTextIndentValue() const;
    std::string GetTextContentValue() const;
    float GetItemRealHight() const;
    void onClickLink(std::string type, std::string content, std::string param);
    void onClickBlankText(float x, float y, float z);
    void destroy() { textitem = nullptr; }
    int onPlayVoice();
    void onStopPlayVoice();
    void OnDownloadFileComplete(std::string completion);

    float ChatBgMaxWidth = 315;
    float ChatTextMaxWidth = 255;
    float ChatBgMinHeight = 55;
    float ChatItemMaxHeight = 80;
    float ChatVoiceLineMinWidth = 65;
    float ChatVoiceLineWidth = 215;
    float ChatVoiceTextMinWidth = 60;
    int state = -1;
    bool isShow = false;
    Vector3 pos;
    float textbg = 0;
    FrushFunc frushFunc;
    ResetFunc resetFunc;
    // Set by the window when the cell first comes into view.
    bool read = false;
    Shared<ChatBaseItemInfo> textitem;
    Ref<InlineText> inl;
    bool changed = true;
    DownloadCB downloadCB;
    VoiceplayCB voiceplayCB;
    VoicetotextCB voicetotextCB;
    OnSpeechToTextD OnSpeechToText;
    // A playback was started and has not completed.
    bool isPlayVoice = false;
    // The voice file is playing.
    bool isVoicing = false;
    bool isMine = false;
    OnClickTextCallBack onClickTextCallBack;
    OnClickLinkCallBack onClickLinkCallBack;
    bool isGuildManger = false;
    List<HrefInfo> linkdata;
    float textwidth = 0;
    float textheight = 0;
    float textbgwidth = 0;
    float textbgheight = 0;
    float voicelinewidth = 0;
    float dotpos = 0;

private:
    void Compose();
    void SpeechToText(int code, std::string fileId, std::string result);
    void DownloadDone(std::string_view completion);
    void PlayDone(std::string_view completion);
    // Gives the voice locks back when nothing started.
    void NothingStarted();

    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

}  // namespace kage

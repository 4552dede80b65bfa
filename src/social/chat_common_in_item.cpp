/*
 * Composes a chat item's text, measures its bubble and runs the playback of its voice message.
 * Construction does all the measuring, and GetItemRealHight later derives the row height from the
 * stored background height. Playback goes from onPlayVoice through the download and play callbacks
 * to onStopPlayVoice. Two flags guard it: isPlayVoice for this cell, and
 * ChatDataprovider::isVoicing, which all cells share so that one voice message runs at a time.
 */
#include "social/chat_common_in_item.h"

#include <algorithm>

#include "audio/voice_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "net/model/game_scene_obj.h"
#include "social/chat_dataprovider.h"
#include "social/internal/chat_text.h"
#include "social/internal/chat_voice.h"
#include "ui/widgets/inline_text.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr float kMeasureHeight = 400;
constexpr float kTextPadding = 56;
constexpr float kVoicePadding = 55;
constexpr float kTextBgPaddingY = 25;
constexpr float kVoiceBgPaddingY = 70;
constexpr float kVoiceBarBase = 75;
constexpr float kDotSpan = 220;
constexpr float kDotStart = -40;
constexpr float kTextRowPadding = 45;
constexpr float kVoiceRowPadding = 40;
constexpr float kGuildRowHeight = 60;
constexpr std::string_view kLoading = " zaijiazhong...";
constexpr std::string_view kApprentice = "sys_apprentice_platform_003";

std::string LocalName() {
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->DataObject ? role->DataObject->QueryPropString("Name") : "";
}

}  // namespace

ChatCommonInItem::ChatCommonInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> measure)
    : textitem(std::move(item)), inl(measure) {
    // Built before any shared owner exists, so it tests a token of the cell's life instead.
    OnSpeechToText = [this, alive = std::weak_ptr<bool>(mAlive)](int code, std::string fileId, std::string result) {
        // The handler holds a plain `this`; once the cell is gone the token has expired and a late
        // recognition result is dropped.
        if (alive.lock()) SpeechToText(code, std::move(fileId), std::move(result));
    };
    // Must come last, since it reads both the item and the measuring widget set above.
    Compose();
}

void ChatCommonInItem::Compose() {
    if (!textitem) return;
    ChatBaseItemInfo& item = *textitem;
    // Only a text of the table is a template; a player's text is never read as one.
    if (!item.SceneName.empty() && item.SceneName != "0") {
        if (chat_text::IsSystemTableText(item.text))
            item.text = chat_text::Fill(TextData::GetSystemText(item.text), {item.name, item.SceneName});
    } else if (Contains(item.text, kApprentice)) {
        const std::string part = chat_text::PieceAfter(item.text, '-');
        item.text = chat_text::Fill(
            TextData::GetSystemText(kApprentice),
            {TextData::GetSystemText("sys_apprentice_platform_004"), std::string(ChatHrefEnum::BaiShiType), part});
    }
    isMine = item.name == LocalName();
    isGuildManger = false;
    const auto width = [&](std::string_view text) {
        // Without a measuring widget each size counts as 0, so a text bubble falls back to 56 wide
        // (padding alone) and 55 high (the minimum).
        return inl ? inl->TextPreferreWidthSuit(0, ChatTextMaxWidth, kMeasureHeight, text) : 0.f;
    };
    const auto height = [&](std::string_view text) {
        return inl ? inl->TextPreferreHeighSuit(0, ChatTextMaxWidth, kMeasureHeight, text) : 0.f;
    };
    if (item.type == ChatEnum::ChatText || item.type == ChatEnum::ChatSystem) {
        if (inl) linkdata = inl->GetTextLinkData(item.text);
        // With the default limits, a text 300 wide is cut to 255 and its background is 255 + 56 =
        // 311. A height of 40 gives a background of 65, while 20 gives 45, which is raised to 55.
        textwidth = std::min(width(item.text), ChatTextMaxWidth);
        textheight = height(item.text);
        textbgwidth = std::min(textwidth + kTextPadding, ChatBgMaxWidth);
        textbgheight = std::max(textheight + kTextBgPaddingY, ChatBgMinHeight);
    } else if (item.type == ChatEnum::ChatVoice && item.showText) {
        // The placeholder goes in before measuring, so the bubble has a size while no recognised
        // text is there.
        if (item.result.empty()) item.result = kLoading;
        textwidth = std::max(std::min(width(item.result), ChatTextMaxWidth), ChatVoiceTextMinWidth);
        textheight = height(item.result);
        textbgwidth = std::min(textwidth + kVoicePadding, ChatBgMaxWidth);
        textbgheight = textheight + kVoiceBgPaddingY;
        // The width was clamped to 60..255, so r runs from 0 to 1. A width of 157.5 gives r = 0.5,
        // a voice line of 65 + 215 * 0.5 = 172.5 and a dot at 220 * 0.5 - 40 = 70. The two limits
        // must differ, or this divides by zero.
        const float r = (textwidth - ChatVoiceTextMinWidth) / (ChatTextMaxWidth - ChatVoiceTextMinWidth);
        voicelinewidth = ChatVoiceLineMinWidth + ChatVoiceLineWidth * r;
        dotpos = kDotSpan * r + kDotStart;
    } else if (item.type == ChatEnum::ChatVoice) {
        const float seconds = FloatOr(item.voicelenth, 0);
        // The bar grows up to a length of 10: 4 gives 0.4 * 215 + 75 = 161, and 10 or more gives
        // 290.
        textbgwidth = std::min(0.1f * seconds, 1.f) * ChatVoiceLineWidth + kVoiceBarBase;
        textbgheight = ChatBgMinHeight;
        dotpos = kDotStart;
    } else if (item.type == ChatEnum::ChatGuildSystem) {
        // No sizes are set here; the row height of this type is a constant in GetItemRealHight.
        isGuildManger = true;
    }
}

void ChatCommonInItem::showOff() {
    isShow = false;
    // Taken out of the field before the call, so one assigned handler runs once, even if it calls
    // showOff again or sets a new handler.
    const ResetFunc reset = std::exchange(resetFunc, nullptr);
    reset();
}

int ChatCommonInItem::GetTextIndentValue() const { return textitem ? textitem->textIndent : 0; }

std::string ChatCommonInItem::GetTextContentValue() const { return textitem ? textitem->text : ""; }

// ChatItemMaxHeight works as a lower bound here. A text background of 65 gives 65 + 45 = 110, and
// one of 30 would give 80. Other types, and a cell whose item was dropped by destroy, get 80 as
// well.
float ChatCommonInItem::GetItemRealHight() const {
    const std::string type = textitem ? textitem->type : "";
    if (type == ChatEnum::ChatText || type == ChatEnum::ChatSystem)
        return std::max(ChatItemMaxHeight, textbgheight + kTextRowPadding);
    if (type == ChatEnum::ChatVoice) return std::max(ChatItemMaxHeight, textbgheight + kVoiceRowPadding);
    if (type == ChatEnum::ChatGuildSystem) return kGuildRowHeight;
    return ChatItemMaxHeight;
}

void ChatCommonInItem::onClickLink(std::string type, std::string content, std::string param) {
    // Called through a copy, so the handler may replace the field while it runs. The cell's own
    // handler comes before the global event, whose argument joins the three parts with "&".
    const OnClickLinkCallBack callback = onClickLinkCallBack;
    callback(type, content, param);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::MSG_TextHrefClick, Any(type + "&" + content + "&" + param));
}

void ChatCommonInItem::onClickBlankText(float x, float y, float z) {
    const OnClickTextCallBack callback = onClickTextCallBack;
    callback(x, y, z);
}

int ChatCommonInItem::onPlayVoice() {
    constexpr int kResult = -1;
    if (chat_voice::Muted() || ChatDataprovider::isVoicing) return kResult;
    ChatDataprovider::isVoicing = true;
    if (isPlayVoice) return kResult;
    isPlayVoice = true;
    if (const Ref<VoiceManager> voice = VoiceManager::Instance()) {
        // The voice manager can outlast the cell, so its callbacks hold only a weak reference. The
        // cell must be owned by a shared_ptr; otherwise the reference is empty and completions do
        // nothing. Both callbacks are in place before the download is requested.
        const std::weak_ptr<ChatCommonInItem> self = weak_from_this();
        voice->mPlayCompleteCallback = [self](std::string_view completion) {
            if (const auto cell = self.lock()) cell->PlayDone(completion);
        };
        voice->mDownloadFileComplete = [self](std::string_view completion) {
            if (const auto cell = self.lock()) cell->DownloadDone(completion);
        };
    }
    chat_voice::PauseMusic();
    if (!textitem) return kResult;
    textitem->readed = true;
    const bool isText = textitem->type == ChatEnum::ChatText || textitem->type == ChatEnum::ChatSystem;
    // A playback that cannot start would otherwise hold every voice message back.
    if (isText || textitem->download_filepath.empty() || !chat_voice::Download(*textitem)) NothingStarted();
    return kResult;
}

void ChatCommonInItem::NothingStarted() {
    // Cleared before the stop handler runs, so the handler already sees this cell as idle.
    isPlayVoice = false;
    onStopPlayVoice();
}

void ChatCommonInItem::onStopPlayVoice() {
    isVoicing = false;
    // The handler runs while the shared flag is still set, so onPlayVoice called from inside it is
    // refused. The flag is released last, after the music resumes. isPlayVoice isn't touched here;
    // PlayDone and NothingStarted clear it first.
    const VoiceplayCB callback = voiceplayCB;
    callback();
    chat_voice::ResumeMusic();
    ChatDataprovider::isVoicing = false;
}

void ChatCommonInItem::DownloadDone(std::string_view completion) {
    // A completion that arrives when this cell isn't waiting for playback starts nothing.
    if (!isPlayVoice) return;
    if (!chat_voice::PlayDownloaded(completion)) return NothingStarted();
    isVoicing = true;
    const DownloadCB callback = downloadCB;
    callback();
}

void ChatCommonInItem::OnDownloadFileComplete(std::string completion) {
    DownloadDone(completion);
    // Kept even when nothing was played. The item is tested after DownloadDone, because a handler
    // called there may have dropped it through destroy.
    if (textitem) chat_voice::KeepDownloaded(*textitem, completion);
}

void ChatCommonInItem::PlayDone(std::string_view) {
    isPlayVoice = false;
    onStopPlayVoice();
}

void ChatCommonInItem::SpeechToText(int code, std::string, std::string result) {
    if (code != kSpeechToTextDone || !textitem) return;
    // Goes to voice_text, not to the `result` that Compose measured, and the bubble isn't measured
    // again.
    textitem->voice_text = std::move(result);
    const VoicetotextCB callback = voicetotextCB;
    callback();
}

}  // namespace kage

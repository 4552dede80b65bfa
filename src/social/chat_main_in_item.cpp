/*
 * Turns one chat message into the tagged line that the chat box shows, sizes it for its row, and
 * handles clicks and voice playback. Compose picks the line format from the sender and the message
 * type, and GetShownText gives the form that is measured. Playback runs from onPlayVoice through
 * DownloadDone to PlayDone, with NothingStarted as the way out when it cannot begin. The flag
 * ChatDataprovider::isVoicing is shared between cells, so a second voice message is refused while
 * it is set.
 */
#include "social/chat_main_in_item.h"

#include <algorithm>

#include "audio/voice_manager.h"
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

constexpr float kMeasureWidth = 327;
constexpr float kMeasureHeight = 300;
constexpr float kWidthPadding = 30;
constexpr float kHeightPadding = 10;
constexpr std::string_view kCoupleRecord = "CoupleRec";
constexpr int kCoupleNameColumn = 1;
// The atlas of the channel badges "[2#channelN]".
constexpr int kBadgeAtlas = 2;

std::string Colour(int channel, std::string_view text) {
    return ChatDataprovider::GetTextColorByChannel(channel, text);
}

}  // namespace

ChatMainInItem::ChatMainInItem(Shared<ChatBaseItemInfo> item, Ref<InlineText> measure)
    : inl(measure), textitem(std::move(item)) {
    Compose();
}

std::string ChatMainInItem::GetLoverName() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject || !role->DataObject->FindRecord(kCoupleRecord)) return "";
    const int rows = role->DataObject->GetRecordRows(kCoupleRecord);
    if (rows <= 0) return "";
    // The last row is read: with 3 rows, that is row 2.
    return role->DataObject->QueryRecordString(kCoupleRecord, rows - 1, kCoupleNameColumn);
}

// The first matching branch wins: the system name, then the partner, then the message type. A type
// that matches none leaves content empty. Without a message the sizes stay 0 and GetItemRealHight
// falls back to ChatItemMaxHeight.
void ChatMainInItem::Compose() {
    if (!textitem) return;
    const ChatBaseItemInfo& item = *textitem;
    isMine = item.name == ChatDataprovider::mRoleName;
    isGuildManger = false;
    // Empty stands for no partner, which is tested below so that a nameless message does not
    // match.
    const std::string lover = GetLoverName();
    const std::string channel = std::to_string(item.channel);
    // "_" separates a link's parts, so the name shows two blanks in its place; the shared item keeps the real name.
    const std::string linkName = Replace(item.name, "_", "  ");
    using chat_text::FillLine;
    if (item.name == TextData::GetTextByLua("system")) {
        content = Colour(item.channel, chat_text::SystemLine(item.channel, item.text));
    } else if (!lover.empty() && item.name == lover) {
        // The partner formats take no channel, so their arguments start with the name. A voice
        // line colours just item.result, while a text line is coloured whole.
        content = item.type == ChatEnum::ChatVoice
                      ? FillLine(ChatFormat::Channel_Parner_Voice,
                                 {linkName, "0", item.download_fileid, Colour(item.channel, item.result)})
                      : Colour(item.channel, FillLine(ChatFormat::Channel_Parner_Text, {linkName, "0", item.text}));
    } else if (item.type == ChatEnum::ChatGuildSystem) {
        isGuildManger = true;
        content = Colour(item.channel, item.text);
    } else if (item.type == ChatEnum::ChatVoice) {
        content = FillLine(isMine ? ChatFormat::Channel_MyName_Voice : ChatFormat::Channel_OtherName_Voice,
                           {channel, linkName, "0", item.download_fileid, Colour(item.channel, item.result)});
    } else if (item.type == ChatEnum::ChatText || item.type == ChatEnum::ChatSystem) {
        content =
            Colour(item.channel, FillLine(isMine ? ChatFormat::Channel_MyName_Text : ChatFormat::Channel_OtherName_Text,
                                          {channel, linkName, "0", item.text}));
    }
    if (!inl) return;
    // Measured as the row writes it, with the words of the badges that have no sprite: such a badge tag's own text,
    // which no row shows, would take a second row's room on a line that fills most of one.
    const std::string shown = GetShownText();
    // A text 200 wide gives 230; one 310 wide would give 340 and is cut to 327.
    textbgwidth =
        std::min(kMeasureWidth, inl->TextPreferreWidthSuit(0, kMeasureWidth, kMeasureHeight, shown) + kWidthPadding);
    // A text 15 high gives 25, which GetItemRealHight raises to 30; one 25 high gives 35 and keeps
    // it.
    textbgheight = inl->TextPreferreHeighSuit(0, kMeasureWidth, kMeasureHeight, shown) + kHeightPadding;
}

std::string ChatMainInItem::GetShownText() const {
    // Without a text widget the test fails for each tag, so the badges turn into words.
    return chat_text::WordBadges(content,
                                 [this](std::string_view tag) { return inl && inl->ShowsSprite(kBadgeAtlas, tag); });
}

void ChatMainInItem::showOff() {
    isShow = false;
    const ResetFunc reset = resetFunc;
    reset();
}

float ChatMainInItem::GetItemRealHight() const { return std::max(textbgheight, float(ChatItemMaxHeight)); }

void ChatMainInItem::onClickLink(std::string type, std::string linkContent, std::string param) {
    const OnClickLinkCallBack callback = onClickLinkCallBack;
    callback(type, linkContent, param);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::MSG_TextHrefClick, Any(type + "&" + linkContent + "&" + param));
    if (type == ChatHrefEnum::Voice_Type1 && !isPlayVoice) onPlayVoice();
}

void ChatMainInItem::onClickBlankText(float x, float y, float z) {
    const OnClickTextCallBack callback = onClickTextCallBack;
    callback(x, y, z);
}

int ChatMainInItem::onPlayVoice() {
    if (chat_voice::Muted() || ChatDataprovider::isVoicing) return 0;
    ChatDataprovider::isVoicing = true;
    if (isPlayVoice) return 0;
    isPlayVoice = true;
    if (const Ref<VoiceManager> voice = VoiceManager::Instance()) {
        // The voice manager keeps these callbacks, so they hold the cell weakly; a completion that
        // comes after the cell is gone does nothing. They are set before Download so that an early
        // completion finds them.
        const std::weak_ptr<ChatMainInItem> self = weak_from_this();
        voice->mMainPlayCompleteCallback = [self](std::string_view completion) {
            if (const auto cell = self.lock()) cell->PlayDone(completion);
        };
        voice->mMainDownloadFileComplete = [self](std::string_view completion) {
            if (const auto cell = self.lock()) cell->DownloadDone(completion);
        };
    }
    chat_voice::PauseMusic();
    if (!textitem) return 1;
    textitem->readed = true;
    // A playback that cannot start would otherwise hold every voice message back.
    if (textitem->download_filepath.empty() || !chat_voice::Download(*textitem)) NothingStarted();
    return 1;
}

void ChatMainInItem::NothingStarted() {
    // onStopPlayVoice returns at once unless isVoicing is set, so it is set here to get the music
    // resumed, the callback run and the shared flag cleared.
    isVoicing = true;
    onStopPlayVoice();
    isPlayVoice = false;
}

void ChatMainInItem::onStopPlayVoice() {
    if (!isVoicing) return;
    // Cleared before the callback, so a nested call to this method returns at once.
    isVoicing = false;
    chat_voice::ResumeMusic();
    const VoiceplayCB callback = voiceplayCB;
    callback();
    // Cleared after the callback, so a voice message started from inside it is refused.
    ChatDataprovider::isVoicing = false;
}

void ChatMainInItem::DownloadDone(std::string_view completion) {
    if (!isPlayVoice) return;
    if (!chat_voice::PlayDownloaded(completion)) return NothingStarted();
    isVoicing = true;
    const DownloadCB callback = downloadCB;
    callback();
}

void ChatMainInItem::OnDownloadFileComplete(std::string completion) {
    DownloadDone(completion);
    if (textitem) chat_voice::KeepDownloaded(*textitem, completion);
}

void ChatMainInItem::PlayDone(std::string_view) {
    // If playback was stopped earlier this call does nothing, but isPlayVoice is still reset
    // below, which lets the link start playback again.
    onStopPlayVoice();
    isPlayVoice = false;
}

}  // namespace kage

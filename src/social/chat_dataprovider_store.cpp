// Storing chat items per channel and in the chat box's list, the chat box filter, and the own-message history.
#include "base/numbers.h"
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/text_data.h"
#include "config/social/relationship_data.h"
#include "net/model/game_scene_obj.h"
#include "social/chat_dataprovider.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// InitChatContain fills this range of channels and AllDataClear empties it, both ends included.
// ChannelList can still make a list for a channel outside it.
constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 30;
constexpr float kBubbleSeconds = 3;

void Raise(uint16_t id, const Shared<ChatBaseItemInfo>& item) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, Any(item));
}

// Trims to the keep count, appends, and says how many old items went.
int Append(ChatItemList& list, Shared<ChatBaseItemInfo> item) {
    // Trimming comes before adding, so a list settles at one more than kListKeep: a list of
    // kListKeep + 1 items loses its oldest one and grows back to the same length. The count
    // returned covers only the items cut from the front.
    int removed = 0;
    if (list.Count() > ChatDataprovider::kListKeep) {
        removed = list.Count() - ChatDataprovider::kListKeep;
        list.RemoveRange(0, removed);
    }
    list.Add(std::move(item));
    return removed;
}

// The key under which the channel's switch is kept; none for a channel without a switch.
const std::string* SettingKey(const ChatTypeTable& keys, int channel) {
    switch (channel) {
        case ChannelEnum::CHATTYPE_WORLD:
            return &keys.World;
        case ChannelEnum::HORNTYPE_MSG:
            return &keys.Horn;
        case ChannelEnum::CHATTYPE_GUILD:
            return &keys.Guild;
        case ChannelEnum::CHATTYPE_TEAM:
            return &keys.Team;
        case ChannelEnum::CHATTYPE_TEAM_MSG:
            return &keys.GoTeam;
        case ChannelEnum::CHATTYPE_VISUALRANGE:
            return &keys.Current;
        case ChannelEnum::CHATTYPE_SYSTEM:
            return &keys.System;
        // LimitTextShowChatPanel takes this as a channel that cannot be switched off.
        default:
            return nullptr;
    }
}

// Zero stands for a player that is not there yet; LimitTextShowChatPanel builds no keys from it.
int64_t RoleId() {
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->DataObject ? role->DataObject->QueryPropInt64(ClientConstDefine::RGuid) : 0;
}

}  // namespace

// The reference points into the map, so a list made here is also stored there. Callers get the
// live list and not a copy, which is what lets SetInChatContain append through the result.
Shared<ChatItemList> ChatDataprovider::ChannelList(int channel) {
    Shared<ChatItemList>& list = mChatContains[channel];
    if (!list) list = MakeShared<ChatItemList>();
    return list;
}

// Stores the item in its channel's list, shows a bubble or raises the whisper tip, announces the
// item, and then does the same for the chat box if the filter lets it through. An item that the
// filter holds back is still kept in its channel.
void ChatDataprovider::SetInChatContain(Shared<ChatBaseItemInfo> item) {
    if (!item) return;
    const int removed = Append(*ChannelList(item->channel), item);
    if (item->channel == ChannelEnum::CHATTYPE_VISUALRANGE) {
        // The bubble needs the speaker's unit, which is looked up by name; when it is not found,
        // the message is stored and announced without a bubble.
        const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
        const Ref<IUnitObject> speaker = units ? units->FindUnitObjectByName(item->name) : nullptr;
        if (speaker && item->type == ChatEnum::ChatText) speaker->CurrentSpeakUI(item->text);
        if (speaker && item->type == ChatEnum::ChatVoice) speaker->ShowSpeakUI(true, item->result, kBubbleSeconds);
    } else if (item->channel == ChannelEnum::CHATTYPE_WHISPER) {
        Raise(ClientEventDefine::PrivateInfoTip, item);
    }
    // Both lists hold the same item, and removeCount serves both events in turn: first the number
    // cut from the channel's list, then the number cut from the chat box's list. Each value has to
    // be set just before its own event.
    item->removeCount = removed;
    Raise(ClientEventDefine::MSG_SERVER_CHAT, item);
    if (!LimitTextShowChatPanel(item->channel, item)) return;
    item->removeCount = Append(mChatMainContains, item);
    Raise(ClientEventDefine::MSG_SERVER_MAIN_CHAT, item);
}

// True means that the chat box shows the item. The setting keys are built on first use and kept
// until AllDataClear.
bool ChatDataprovider::LimitTextShowChatPanel(int channel, Shared<ChatBaseItemInfo> item) {
    if (!mChatTypeTable) {
        const int64_t role = RoleId();
        // Without a role id nothing is cached, so the keys are tried again at the next call; until
        // then everything is shown.
        if (role == 0) return true;
        // The role id in front keeps the switches of several roles on one device apart: role 42
        // and channel 5 give "42_5".
        const std::string prefix = std::to_string(role) + "_";
        auto keys = MakeShared<ChatTypeTable>();
        keys->World = prefix + std::to_string(ChannelEnum::CHATTYPE_WORLD);
        keys->Horn = prefix + std::to_string(ChannelEnum::HORNTYPE_MSG);
        keys->Guild = prefix + std::to_string(ChannelEnum::CHATTYPE_GUILD);
        keys->Team = prefix + std::to_string(ChannelEnum::CHATTYPE_TEAM);
        keys->GoTeam = prefix + std::to_string(ChannelEnum::CHATTYPE_TEAM_MSG);
        keys->Current = prefix + std::to_string(ChannelEnum::CHATTYPE_VISUALRANGE);
        keys->System = prefix + std::to_string(ChannelEnum::CHATTYPE_SYSTEM);
        mChatTypeTable = keys;
    }
    // A ShowType of 2, which chat_decode sets on hidden messages, counts only in these two
    // channels and wins over the player's switch.
    if ((channel == ChannelEnum::CHATTYPE_SYSTEM || channel == ChannelEnum::CHATTYPE_GUILD) && item &&
        item->ShowType == 2)
        return false;
    const std::string* key = SettingKey(*mChatTypeTable, channel);
    if (!key) return true;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    // A stored 0 means that the channel is shown and any other value hides it. Without the
    // preferences manager it is shown.
    return !prefs || prefs->GetChatSettingType(*key) == 0;
}

// Keeps the player's own sent texts. Voice messages, team notices, other speakers and messages
// that chat_decode marked with historyType 1 are left out.
void ChatDataprovider::onCheckHistoryItem(Shared<ChatBaseItemInfo> item) {
    if (!item || item->type == ChatEnum::ChatVoice || item->channel == ChannelEnum::CHATTYPE_TEAM_MSG) return;
    if (item->name == TextData::GetText("system") || item->name != mRoleName || item->historyType == 1) return;
    // Only the newest entry is compared, so sending a, a, b, a keeps a, b, a.
    if (!hiscontain.IsEmpty() && hiscontain[hiscontain.Count() - 1]->text == item->text) return;
    hiscontain.Add(std::move(item));
    // Trimming after the add keeps the history at kHistoryLimit entries at most, unlike the
    // channel lists, which trim first.
    if (hiscontain.Count() > kHistoryLimit) hiscontain.RemoveAt(0);
}

// The limits are loaded even without a player. The name and the lists need one, and until
// mRoleName is set here onCheckHistoryItem has no own name to compare with.
void ChatDataprovider::InitChatContain() {
    channelLimit = {};
    for (const Shared<ChatLimitDataItem>& row : ChatLimitData::mDic.Values()) {
        if (row) channelLimit[IntOr(row->ID, 0)] = row->CountLimit;
    }
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject) return;
    mRoleName = role->DataObject->QueryPropString("Name");
    // New lists replace the old ones, so items stored in these channels before this call are no
    // longer reached through the map.
    for (int channel = kFirstChannel; channel <= kLastChannel; ++channel)
        mChatContains[channel] = MakeShared<ChatItemList>();
}

// The setting keys carry the role id, so they must go too, or the next role would read this one's
// switches. The chat box's list and the own-message history are not touched here.
void ChatDataprovider::AllDataClear() {
    for (int channel = kFirstChannel; channel <= kLastChannel; ++channel) mChatContains.Remove(channel);
    mChatTypeTable = nullptr;
}

}  // namespace kage

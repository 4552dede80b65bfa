// The chat message's kinds: social-action bubbles and the bell log act at once; system texts and player messages
// become items.
#include <array>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/text_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/map_data.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var_list.h"
#include "social/chat_dataprovider.h"
#include "social/internal/chat_decode.h"
#include "social/internal/chat_text.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using chat_decode::kFirstAt;

constexpr float kBubbleSeconds = 3;
constexpr std::string_view kGuildText = "system_93000001";
// BellLog compares these with the entry's id, not with its finished text.
constexpr std::array<std::string_view, 7> kSmallFightTexts{
    "sys_small_fight_006", "sys_small_fight_007", "sys_small_fight_008", "sys_small_fight_009",
    "sys_small_fight_010", "sys_small_fight_011", "sys_small_fight_012"};

// The game's tables and the local player.
class GameLookups final : public ChatLookups {
public:
    std::optional<std::string> TableText(std::string_view id) const override {
        // None tells the decoder that the string is no table id, as opposed to an id whose text is
        // empty.
        if (!chat_text::IsTableText(id)) return std::nullopt;
        return TextData::GetText(id);
    }
    std::optional<std::string> SystemText(std::string_view id) const override {
        if (!chat_text::IsSystemTableText(id)) return std::nullopt;
        return TextData::GetSysTextUseColor(id);
    }
    std::string Label(std::string_view id) const override { return TextData::GetText(id); }
    std::string Character(std::string_view id) const override { return TextData::GetCharacterByLua(id); }
    std::optional<std::string> SceneName(std::string_view sceneId) const override {
        const Shared<SceneIdComparision> scene = MapData::GetSceneNpcData(sceneId);
        // An unknown scene id gives none, not an empty name.
        if (!scene) return std::nullopt;
        return TextData::GetCharacterByLua(scene->SceneName);
    }
    bool Blocked(std::string_view name) const override { return ChatDataprovider::InBlackList(name); }
    bool HiddenContent(std::string_view content) const override { return ChatDataprovider::NoSpecificContent(content); }
    bool GuildTextHidden() const override { return ChatDataprovider::LimitUIStringShow(kGuildText); }
    // A reference to the shared role name, so a later change of it shows through.
    const std::string& OwnName() const override { return ChatDataprovider::mRoleName; }
};

void Raise(uint16_t id, const Any& argument) {
    // Without an event manager the event is dropped, not queued.
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

std::string UnitName(const IUnitObject& unit) {
    // The "Name" property wins whenever the unit has a data object, even if it is empty; the
    // unit's own field serves only units without one.
    return unit.DataObject ? unit.DataObject->QueryPropString("Name") : unit.Name;
}

void SocialBubble(const VarList& list) {
    // The message carries the actor at kFirstAt, the target one place later and the action's id
    // two places later. An unknown action or one without bubble text shows nothing.
    const Shared<SocialActionViewData> row = SocialactionsData::GetActionDataById(list.GetInt(kFirstAt + 2));
    if (!row || row->BubbleText.empty()) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    const Ref<IUnitObject> actor = units->FindUnitObject(list.GetObject(kFirstAt));
    const Ref<IUnitObject> target = units->FindUnitObject(list.GetObject(kFirstAt + 1));
    // Both units are needed, since the text is filled with the actor's name first and the target's
    // second.
    if (!actor || !target) return;
    actor->ShowSpeakUI(true, chat_text::Fill(TextData::GetText(row->BubbleText), {UnitName(*actor), UnitName(*target)}),
                       kBubbleSeconds);
}

void BellLog(const VarList& list) {
    const chat_decode::BellEntry entry = chat_decode::Bell(list, GameLookups());
    // Stored before the event is raised, so listeners find the new entry in the table they are
    // handed. That table is the whole log, not just this entry.
    ChatDataprovider::BellRecordTable->Add(entry.item);
    Raise(ClientEventDefine::BellRecrodDataListEvent, Any(ChatDataprovider::BellRecordTable));
    for (const std::string_view small : kSmallFightTexts) {
        // The ids in the array differ, so an entry raises at most one tip, in addition to its
        // place in the log.
        if (entry.id == small) Raise(ClientEventDefine::TipsPanel_ShowTip, Any(entry.item->text));
    }
}

}  // namespace

Shared<ChatBaseItemInfo> ChatDataprovider::OnCustomChatMsgCash(const VarList& list) {
    // The kind decides everything: bubbles and bell entries are finished here and give null,
    // system texts have their own decoder, and every other number is treated as a player's message
    // on that channel.
    const int kind = list.GetInt(chat_decode::kKindAt);
    switch (kind) {
        case ChannelEnum::CHATTYPE_BUBBLE:
            SocialBubble(list);
            return nullptr;
        case ChannelEnum::CHATTYPE_BELL_MSG:
            BellLog(list);
            return nullptr;
        case ChannelEnum::CHATTYPE_SYSTEM:
            return chat_decode::SystemText(list, GameLookups());
        default:
            break;
    }
    const Shared<ChatBaseItemInfo> item = chat_decode::PlayerMessage(list, kind, GameLookups());
    // Only the local player's own lines on the world and visual-range channels are announced. This
    // happens here, before the item passes through OnCustomChatMsg, so it doesn't depend on the
    // item being stored.
    if (item && item->name == mRoleName &&
        (kind == ChannelEnum::CHATTYPE_WORLD || kind == ChannelEnum::CHATTYPE_VISUALRANGE))
        Raise(ClientEventDefine::DetectionRoleChat, Any(item->content));
    return item;
}

void ChatDataprovider::OnCustomChatMsg(Shared<ChatBaseItemInfo> item) {
    // Accepts the null that OnCustomChatMsgCash gives for messages already dealt with, so its
    // result can be passed straight on.
    if (!item) return;
    // A player's item has no type until its content is decoded, so anything not marked as a system
    // text takes the player path.
    if (item->type == ChatEnum::ChatSystem) {
        GetSystemMsg(std::move(item));
    } else {
        GetPlayerMsg(std::move(item));
    }
}

// Stored without the content decoding that GetPlayerMsg does.
void ChatDataprovider::GetSystemMsg(Shared<ChatBaseItemInfo> item) { SetInChatContain(std::move(item)); }

void ChatDataprovider::GetPlayerMsg(Shared<ChatBaseItemInfo> item) {
    // Decoding works on the item in place and must succeed before it is stored; an item whose
    // content is refused reaches no list from here.
    if (item && chat_decode::PlayerContent(*item, GameLookups())) SetInChatContain(std::move(item));
}

}  // namespace kage

// Decoding of the server's chat message into a chat item, and of a player's content by its type.
#include <array>

#include "app/core/client_event_define.h"
#include "app/core/client_event_manager.h"
#include "base/text.h"
#include "config/core/text_data.h"
#include "config/social/socialactions_data.h"
#include "config/world/map_data.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "net/transport/var_list.h"
#include "social/chat_dataprovider.h"
#include "social/internal/chat_text.h"
#include "ui/widgets/link_label.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using namespace chat_text;

// Positions in the message: the kind first, then the kind's own items.
constexpr int kKindAt = 2;
constexpr int kFirstAt = 3;

constexpr float kBubbleSeconds = 3;
constexpr int kGuildInfosFilled = 3;
constexpr std::string_view kGuildText = "system_93000001";
constexpr std::string_view kSceneNamePrefix = "UISceneIdComparision";
constexpr std::string_view kHistoryMark = "-1@";
constexpr std::string_view kHiddenMark = "-9_";
constexpr std::string_view kLinkMark = "-1#";
constexpr std::string_view kPieceMark = "-8@";
constexpr std::array<std::string_view, 7> kSmallFightTexts{
    "sys_small_fight_006", "sys_small_fight_007", "sys_small_fight_008", "sys_small_fight_009",
    "sys_small_fight_010", "sys_small_fight_011", "sys_small_fight_012"};

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

std::string UnitName(const IUnitObject& unit) {
    return unit.DataObject ? unit.DataObject->QueryPropString("Name") : unit.Name;
}

Shared<List<std::string>> Infos(const std::string& text) {
    if (text.empty()) return nullptr;
    return MakeShared<List<std::string>>(Split(text, ','));
}

void SocialBubble(const VarList& list) {
    const Shared<SocialActionViewData> row = SocialactionsData::GetActionDataById(list.GetInt(kFirstAt + 2));
    if (!row || row->BubbleText.empty()) return;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    const Ref<IUnitObject> actor = units->FindUnitObject(list.GetObject(kFirstAt));
    const Ref<IUnitObject> target = units->FindUnitObject(list.GetObject(kFirstAt + 1));
    if (!actor || !target) return;
    actor->ShowSpeakUI(true, Fill(TextData::GetText(row->BubbleText), {UnitName(*actor), UnitName(*target)}),
                       kBubbleSeconds);
}

// A value of the bell log's arguments as text, or nothing for a kind that does not count.
std::optional<std::string> BellArgument(const VarList& list, int index) {
    switch (list.GetType(index)) {
        case VarType::Byte:
            return std::to_string(list.GetByte(index));
        case VarType::Word:
            return std::to_string(list.GetWord(index));
        case VarType::Int:
            return std::to_string(list.GetInt(index));
        case VarType::Int64:
            return std::to_string(list.GetInt64(index));
        case VarType::Float:
            return Any(list.GetFloat(index)).ToString();
        case VarType::Double:
            return Any(list.GetDouble(index)).ToString();
        case VarType::String:
            return Wire(list, index);
        default:
            return std::nullopt;
    }
}

void BellLog(const VarList& list) {
    const std::string id = Wire(list, kFirstAt);
    List<std::string> arguments;
    for (int index = kFirstAt + 1; index < list.GetCount(); ++index) {
        if (std::optional<std::string> argument = BellArgument(list, index)) arguments.Add(std::move(*argument));
    }
    auto item = MakeShared<ChatBaseItemInfo>();
    // An id that the table lacks is shown as it came, never filled.
    item->text = IsSystemTableText(id) ? Fill(TextData::GetSysTextUseColor(id), arguments) : id;
    ChatDataprovider::BellRecordTable->Add(item);
    Raise(ClientEventDefine::BellRecrodDataListEvent, Any(ChatDataprovider::BellRecordTable));
    for (const std::string_view small : kSmallFightTexts) {
        if (id == small) Raise(ClientEventDefine::TipsPanel_ShowTip, Any(item->text));
    }
}

Shared<ChatBaseItemInfo> SystemText(const VarList& list) {
    auto item = MakeShared<ChatBaseItemInfo>();
    item->type = ChatEnum::ChatSystem;
    item->channel = list.GetInt(kFirstAt);
    item->name = TextData::GetText(Wire(list, kFirstAt + 1));
    item->infos = Infos(Wire(list, kFirstAt + 2));
    constexpr int kIdAt = kFirstAt + 3;
    const std::string id = Wire(list, kIdAt);
    if (id.empty()) return nullptr;
    // The server's own text is shown as it came: a brace in it is no placeholder.
    if (Contains(id, kLinkMark) && Split(id, '_').Count() >= 3) {
        item->text = id;
    } else if (Contains(id, kPieceMark)) {
        const std::string piece = PieceAfter(id, '@');
        item->text = piece;
        if (Contains(piece, kHiddenMark)) {
            item->text = PieceAfter(piece, '_');
            item->ShowType = 2;
        }
    } else if (Contains(id, kHiddenMark)) {
        item->text = PieceAfter(id, '_');
        item->ShowType = 2;
    } else if (!IsTableText(id)) {
        item->text = id;
    } else {
        const std::string whole = TextData::GetText(id);
        const List<std::string> parts = Split(whole, ',');
        if (list.Text(kIdAt + 1).empty()) {
            item->text = whole;
        } else {
            List<std::string> arguments;
            for (int k = 1; k < parts.Count(); ++k) arguments.Add(TextData::GetText(Wire(list, kIdAt + k)));
            item->text = Fill(parts[0], arguments);
        }
    }
    return item;
}

Shared<ChatBaseItemInfo> PlayerText(const VarList& list, int channel) {
    auto item = MakeShared<ChatBaseItemInfo>();
    item->channel = channel;
    item->name = Wire(list, kFirstAt);
    if (ChatDataprovider::InBlackList(item->name)) return nullptr;
    item->infos = Infos(Wire(list, kFirstAt + 1));
    item->content = Wire(list, kFirstAt + 2);
    const bool mine = item->name == ChatDataprovider::mRoleName;
    if (Contains(item->content, kHistoryMark)) {
        item->content = Replace(item->content, kHistoryMark, "");
        if (mine) item->historyType = 1;
    }
    if (mine && (channel == ChannelEnum::CHATTYPE_WORLD || channel == ChannelEnum::CHATTYPE_VISUALRANGE))
        Raise(ClientEventDefine::DetectionRoleChat, Any(item->content));
    item->time = list.GetInt64(kFirstAt + 3);
    item->recName = Wire(list, kFirstAt + 4);
    item->SceneName = std::to_string(list.GetInt(kFirstAt + 5));
    if (const Shared<SceneIdComparision> scene = MapData::GetSceneNpcData(item->SceneName))
        item->SceneName = TextData::GetCharacterByLua(scene->SceneName);
    if (Contains(item->content, kHiddenMark)) {
        item->content = Replace(item->content, kHiddenMark, "");
        item->ShowType = 2;
    } else if (Contains(item->content, kGuildText)) {
        if (ChatDataprovider::LimitUIStringShow(kGuildText)) item->ShowType = 2;
    } else if (ChatDataprovider::NoSpecificContent(item->content)) {
        item->ShowType = 2;
    }
    return item;
}

// An info of a guild text: "#id" names a scene.
std::string GuildInfo(const std::string& info) {
    if (!Contains(info, '#')) return TextData::GetText(info);
    return TextData::GetText(TextData::GetCharacterByLua(std::string(kSceneNamePrefix) + PieceAfter(info, '#')));
}

}  // namespace

Shared<ChatBaseItemInfo> ChatDataprovider::OnCustomChatMsgCash(const VarList& list) {
    const int kind = list.GetInt(kKindAt);
    switch (kind) {
        case ChannelEnum::CHATTYPE_BUBBLE:
            SocialBubble(list);
            return nullptr;
        case ChannelEnum::CHATTYPE_BELL_MSG:
            BellLog(list);
            return nullptr;
        case ChannelEnum::CHATTYPE_SYSTEM:
            return SystemText(list);
        default:
            return PlayerText(list, kind);
    }
}

void ChatDataprovider::OnCustomChatMsg(Shared<ChatBaseItemInfo> item) {
    if (!item) return;
    if (item->type == ChatEnum::ChatSystem) {
        GetSystemMsg(std::move(item));
    } else {
        GetPlayerMsg(std::move(item));
    }
}

void ChatDataprovider::GetSystemMsg(Shared<ChatBaseItemInfo> item) { SetInChatContain(std::move(item)); }

void ChatDataprovider::GetPlayerMsg(Shared<ChatBaseItemInfo> item) {
    if (!item) return;
    const std::string content = LinkLabel::ClearLinkFormat(item->content);
    // Shorter than a type: nothing to show.
    if (content.size() < 3) return;
    const std::string type = content.substr(0, 3);
    const std::string body = content.substr(3);
    item->type = type;
    if (body == kGuildText) item->addGuildText = true;
    if (type == ChatEnum::ChatText) {
        item->text = body;
    } else if (type == ChatEnum::ChatVoice) {
        const List<std::string> parts = Split(body, ',');
        item->showText = true;
        const std::string& file = parts[0];
        const size_t amp = file.find('&');
        item->download_fileid = file.substr(0, amp);
        item->download_filepath = amp == file.npos ? "" : PieceAfter(file, '&');
        item->voicelenth = parts.Get(1);
        item->result = parts.Get(2);
    } else if (type == ChatEnum::ChatGuildSystem) {
        if (item->name == mRoleName || !item->infos || item->infos->IsEmpty()) return;
        std::string text;
        if (!IsTableText(body)) {
            text = body;
        } else if (item->infos->Count() <= kGuildInfosFilled) {
            List<std::string> arguments;
            for (const std::string& info : *item->infos) arguments.Add(GuildInfo(info));
            // A template that names an argument that is not there drops the message, as it always has.
            text = chat_text::Fill(TextData::GetText(body), arguments);
        } else {
            text = TextData::GetText(body);
        }
        item->text = chat_text::SystemLine(item->channel, IsTableText(text) ? TextData::GetText(text) : text);
    } else {
        return;
    }
    SetInChatContain(std::move(item));
}

}  // namespace kage

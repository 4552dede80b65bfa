/*
 * Sends the player's small fight requests and takes in the server's answers. OnSmallFightData
 * picks a handler by the message's kind; the handler stores what must outlast the message in the
 * shared cache and raises client events. Several events go out only while the bell panel is
 * loaded, so the cache carries the state until then. The member list is the base of the rest: it
 * sets the player's own camp, answers isMyCamp and is written out as text for the ready panel.
 */
#include "social/lingdang_data_provider.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/client_event_manager.h"
#include "config/core/create_role_data.h"
#include "net/model/custom_header.h"
#include "net/model/game_client.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "net/session/sync_records.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "net/transport/var_list.h"
#include "scene/scene_mode.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

using Cache = LingdangCacheData;
using Mode = SmallFightMode;

constexpr std::string_view kBellPanel = "LingdangPanel";
constexpr std::string_view kReadyPanel = "TeamPVPReadyPanel";
// After the count and the message id.
constexpr int kModeItem = 2;
// Where the kind's own items begin; the handlers count their positions from here.
constexpr int kFirstItem = 3;
// The length of one member's block in the member list message; reading and bounds check both rest
// on it.
constexpr int kMemberItems = 10;

void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

bool BellPanelLoaded() {
    const Ref<GUIManager> views = GUIManager::Instance();
    return views && views->HasView(kBellPanel);
}

// The current scene's type, or 0 while there is no connection, client or scene.
int CurrentSceneType() {
    const Ref<NetManager> net = NetManager::Instance();
    const Shared<GameScene> scene = net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
    return scene ? scene->QueryPropInt("SceneType") : 0;
}

void OnMembers(const VarList& args) {
    // Never more blocks than the message holds, whatever count it claims.
    const int held = std::max(0, (args.GetCount() - (kFirstItem + 1)) / kMemberItems);
    // With 24 items, (24 - 4) / 10 leaves room for 2 blocks, so a claimed 5 becomes 2 and a
    // claimed -1 becomes 0.
    const int count = std::clamp(args.GetInt(kFirstItem), 0, held);
    const Ref<RoleObject> role = LocalPlayer();
    auto members = MakeShared<List<Shared<LingdangTeamData>>>();
    for (int k = 0; k < count; ++k) {
        // The first block starts at item 4, after the count, and the second at 14.
        const int at = kFirstItem + 1 + kMemberItems * k;
        const int job = args.GetInt(at + 4);
        const int sex = args.GetInt(at + 5);
        auto member =
            MakeShared<LingdangTeamData>(args.GetInt64(at), args.Text(at + 1), args.GetInt(at + 2), args.GetInt(at + 3),
                                         job, sex, args.GetInt(at + 6), args.GetInt(at + 7), args.GetInt(at + 8),
                                         args.GetInt(at + 9), CreateRoleData::GetPlayerHeadIcon(job, sex));
        // The player's own camp is learnt from the entry that bears the player's name; isMyCamp
        // compares against it.
        if (role && member->memName == role->Name) Cache::myCamp = member->camp;
        members->Add(std::move(member));
    }
    // A new list replaces the old one whole, so a holder of the old list does not see it change.
    Cache::initData = members;
    // Updates queued for an older list would be replayed over this one.
    Cache::updateData->Clear();
    if (BellPanelLoaded()) Raise(ClientEventDefine::InitLingdangMemberData, members);
}

// Serves both score and player state messages, which have the same shape: a 64-bit id, then a
// number.
void OnUpdate(const VarList& args) {
    auto update = MakeShared<UpdateLingdangData>(args.GetInt64(kFirstItem), args.GetInt(kFirstItem + 1));
    if (BellPanelLoaded()) {
        Raise(ClientEventDefine::UpdateLingdangMember, update);
    } else {
        // Queued in order of arrival, as each update changes one member and a later one does not
        // replace it.
        Cache::updateData->Add(std::move(update));
    }
}

// Announces the end time in any case, then opens the ready panel only if the server's clock is
// still before pTime and the scene is the real small battle. With pTime 1000 the panel opens at
// 999 but not at 1000.
void OnTimeEnd(const VarList& args) {
    Cache::pTime = args.GetInt64(kFirstItem + 1);
    Raise(ClientEventDefine::ShowLingdangeEndTime,
          Any::Of(SendTimeInfo{.eTime = args.GetInt64(kFirstItem), .pTime = Cache::pTime}));
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    if (!clock || clock->ServerNowSecond() >= Cache::pTime) return;
    if (CurrentSceneType() != static_cast<int>(SceneMode::SmallBattReal)) return;
    const List<Shared<LingdangTeamData>> none;
    // The data is set before the view is created, so that it is there when the panel starts.
    // Without a member list the text is just "#".
    IView::SetUIData(kReadyPanel, LingdangDataProvider::GetStringData(Cache::initData ? *Cache::initData : none));
    if (const Ref<GUIManager> views = GUIManager::Instance()) views->CreateView(kReadyPanel, true);
}

// Kept even while the panel is closed; a newer message overwrites both values, so no queue is
// needed.
void OnWaitInfo(const VarList& args) {
    Cache::sTime = args.GetInt64(kFirstItem);
    Cache::aTime = args.GetInt(kFirstItem + 1);
    if (BellPanelLoaded())
        Raise(ClientEventDefine::ShowLingdangMatchTime,
              Any::Of(SendTimeInfo{.aTime = Cache::aTime, .sTime = Cache::sTime}));
}

}  // namespace

void LingdangDataProvider::SignUp() {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SMALL_FIGHT, C2S_SMALL_FIGHT_APPLY_FIGHT);
}

void LingdangDataProvider::ExitScene() {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SMALL_FIGHT, C2S_SMALL_FIGHT_EXIT);
}

void LingdangDataProvider::UseSkillInLingdang(int slot) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SMALL_FIGHT, C2S_SMALL_FIGHT_USE_SKILL, slot);
}

// Goes out under a message id of its own, with the flag directly after it, unlike the small fight
// requests, which share one id and name their action first.
void LingdangDataProvider::Ready(int flag) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_PREPARE_PANEL, flag);
}

// False before a member list has arrived, and for an id that is not in it.
bool LingdangDataProvider::isMyCamp(int64_t rguid) {
    if (!Cache::initData) return false;
    for (const Shared<LingdangTeamData>& member : *Cache::initData) {
        if (member->rguid == rguid && member->camp == Cache::myCamp) return true;
    }
    return false;
}

bool LingdangDataProvider::isRole(std::string_view name) {
    const Ref<RoleObject> role = LocalPlayer();
    return role && role->Name == name;
}

void LingdangDataProvider::OnSmallFightData(const VarList& args) {
    // A kind that matches no case is ignored, just as the finish message is.
    switch (static_cast<Mode>(args.GetInt(kModeItem))) {
        case Mode::S2C_SMALL_FIGHT_BATTLE_INFO:
            return OnMembers(args);
        case Mode::S2C_SMALL_FIGHT_UPDATE_SCORE:
        case Mode::S2C_SMALL_FIGHT_PLAYER_STATE:
            return OnUpdate(args);
        case Mode::S2C_SMALL_FIGHT_TIME_END:
            return OnTimeEnd(args);
        case Mode::S2C_SMALL_FIGHT_DEL_MEMBER:
            return Raise(ClientEventDefine::DeleteLingdangMember, args.GetInt64(kFirstItem));
        case Mode::S2C_SMALL_FIGHT_WAIT_INFO:
            return OnWaitInfo(args);
        case Mode::S2C_SMALL_FIGHT_FINISH:
            return;
    }
}

// The left camp's members, "#", then the right camp's. The "#" is written even when a side is
// empty, so the sides can be told apart; a member of neither camp is left out.
std::string LingdangDataProvider::GetStringData(const List<Shared<LingdangTeamData>>& members) {
    const auto inCamp = [&](int camp) {
        return members.Where([camp](const Shared<LingdangTeamData>& member) { return member && member->camp == camp; });
    };
    return ParseString(inCamp(LingdangTeamData::SMALL_CAMP_LEFT)) + "#" +
           ParseString(inCamp(LingdangTeamData::SMALL_CAMP_RIGHT));
}

std::string LingdangDataProvider::ParseString(const List<Shared<LingdangTeamData>>& members) {
    std::string text;
    for (const Shared<LingdangTeamData>& member : members) {
        if (!member) continue;
        // Sex comes before job here, the reverse of the server's message. The comma follows the
        // last member too: id 7, name Ann, sex 0, job 1, level 50, fight value 900 and genre 2
        // give "7:Ann:0:1:50:900:2,".
        fmt::format_to(std::back_inserter(text), "{}:{}:{}:{}:{}:{}:{},", member->rguid, member->memName, member->sex,
                       member->job, member->level, member->fightVal, member->skillGenre);
    }
    return text;
}

}  // namespace kage

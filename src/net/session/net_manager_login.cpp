// What follows a successful login: the temporary roles of the guided openings, and the way to the choice of roles.
#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_audio_event_manager.h"
#include "common/interfaces/i_chat_local_data_manager.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_gui_manager.h"
#include "common/interfaces/i_loading_manager.h"
#include "common/interfaces/i_login_scene_manager.h"
#include "common/interfaces/i_quest_manager.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/interfaces/i_view_port_manager.h"
#include "common/player_prefs_manager.h"
#include "engine/core/installed.h"
#include "net/model/custom_header.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/session/internal/session.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "net/transport/game_sender.h"
#include "platform/channel_mgr.h"

namespace kage {
namespace {

using namespace session;
using Type = LoginSucceedType;

constexpr int kFloatPosition = 3;
constexpr int kTrackType = 1;
constexpr int kRequestGuildData = 10;

void CloseLoginPanels() {
    Close(kLoginPanel);
    Close("ServerListPanel");
}

void StopSounds() { Installed<IAudioEventManager>::Get().SwitchSceneStopAll(); }

void LeaveWorld() {
    Installed<IGUIManager>::Get().DestroyAllOpenView();
    Installed<IUnitObjectManager>::Get().ClearAllUnit();
}

}  // namespace

// Decides what follows a login by loginType, which an earlier step has left behind. Temporary
// guide roles are dealt with first, then the guided opening, and only then does ActOnLoginType
// choose the screen.
void NetManager::on_login_succeed(const VarList&) {
    mReLogining = false;
    List<std::string> roles;
    for (int position = 0; position < GameRecv->GetRoleCount(); ++position) roles.Add(GameRecv->GetRoleName(position));
    Installed<IChatLocalDataManager>::Get().OnRoleList(roles);
    StopTimer(kLoginAnswerTimer);
    // Tries counted here mean that the first login came through RetryFirstLogin. A reconnect in
    // game has none, and its series ends later, when NoticeSceneEntry sees a new scene.
    if (std::exchange(mFirstLoginTries, 0) > 0) StopRetrying();
    Installed<IViewPortManager>::Get().ClearData();
    ChannelMgr::Instance()->ShowFloat(false, kFloatPosition);

    // True means that a guide role was found, so no panel of roles is opened on a list that may be
    // about to change.
    if (GuideTempRoleHandle()) {
        loginType = Type::loginNormal;
        return;
    }
    if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance(); !prefs->GuideFight()) {
        // For an account without roles a temporary one is requested, and the mark for the guided
        // fight stays unset. Otherwise the mark is set, and later logins skip this block.
        if (GlobalData::CreateGuide && GameRecv->GetRoleCount() <= 0) {
            CreateGuideRole(0);
            loginType = Type::tempRole;
            return;
        }
        prefs->SetGuideFight(true);
    }

    Installed<IGameSceneManager>::Get().SetSceneId(0);
    // SendGameHeartBeat swaps this for the real period and restarts the reply time, so that time
    // spent before it does not count as silence.
    BeatDuration = kBeatToBeArmed;
    // With the switch off the type becomes a plain change of role, so this method reaches the
    // LoginFromGuide case of ActOnLoginType only with the switch on.
    if (loginType == Type::LoginFromGuide && !GlobalData::mQueltoQOESwitch) {
        Close("MainFightPanel");
        Close("JoyStickOtherPanel");
        loginType = Type::loginChange;
        Installed<IGUIManager>::Get().SetUIData("LoginRolePanel2", true);
    }
    if (ActOnLoginType()) {
        loginType = Type::loginNormal;
        Installed<IQuestManager>::Get().ResetFlow();
    }
}

// True ends the step: the caller sets loginType back to loginNormal and resets the quest flow.
// False keeps loginType as it stands for the next successful login.
bool NetManager::ActOnLoginType() {
    switch (loginType) {
        case Type::loginNormal:
            if (QueltoTempRoleHandle()) return false;
            CloseLoginPanels();
            LoadLoginLevel(LoginScreen::Roles);
            Raise(ClientEventDefine::LoginCreateRolePanel);
            return true;
        case Type::loginChange:
            StopSounds();
            LeaveWorld();
            LoadLoginLevel(LoginScreen::Roles);
            return true;
        case Type::loginLogin:
            StopSounds();
            Installed<IGUIManager>::Get().DestroyAllOpenView();
            SelfBreakNet();
            Installed<IUnitObjectManager>::Get().ClearAllUnit();
            Installed<ILoginSceneManager>::Get().SetOpenRoleLogin(false);
            Installed<ILoadingManager>::Get().LoadLevel("Start");
            return true;
        case Type::loginCreate:
            Raise(ClientEventDefine::CreatePanelUpdata);
            ChannelMgr::Instance()->LogEvent("Role Creation", {}, kTrackType);
            return true;
        case Type::loginDelete:
            Raise(ClientEventDefine::ChoosePanelUpdata);
            return true;
        case Type::LoginFromGuide:
            StopSounds();
            Installed<IGUIManager>::Get().SetUIData(kLoadingPanel, true);
            if (QueltoTempRoleHandle()) return true;
            // Keeping the type brings the next successful login back to this case, where
            // QueltoTempRoleHandle can choose the role once it is in the list.
            Raise(ClientEventDefine::CreateQueltoRole);
            return false;
        case Type::LoginFromQuelto:
            StopSounds();
            Installed<ILoginSceneManager>::Get().SetOpenRoleLogin(true);
            Installed<IGUIManager>::Get().SetUIData(kRolePanel, true);
            LeaveWorld();
            LoadLoginLevel(LoginScreen::Roles);
            return true;
        case Type::DeleteQuelto:
            // The type moves on here and false keeps it from being reset, so the next successful
            // login can raise CreatePanelUpdata.
            loginType = Type::loginCreate;
            Raise(ClientEventDefine::CreateRoleByQuelto);
            return false;
        default:
            return true;
    }
}

// A role's parameters read "key,value;key,value".
bool NetManager::CheckIsTemp(int index, RoleTempType type) const {
    // With "Level,3;PlayerTemp,1" the second parameter splits into two parts, names PlayerTemp and
    // reads 1, so the role is a GuideTemp; for the other type the value has to be 2.
    const int mark = type == RoleTempType::GuideTemp ? 1 : 2;
    return std::ranges::any_of(Split(GameRecv->GetRolePara(index), ';'), [&](const std::string& parameter) {
        const List<std::string> parts = Split(parameter, ',');
        return parts.Count() == 2 && parts[0] == "PlayerTemp" && TryParseInt(parts[1]) == mark;
    });
}

bool NetManager::GuideTempRoleHandle() {
    for (int position = 0; position < GameRecv->GetRoleCount(); ++position) {
        if (!CheckIsTemp(position, RoleTempType::GuideTemp)) continue;
        const std::string name = GameRecv->GetRoleName(position);
        if (name.empty()) return true;
        // CreateGuideRole sets the mark, so a role that this client has just asked for is entered,
        // once. One found without the mark is deleted.
        if (std::exchange(mIsTempCreate, false)) {
            CloseLoginPanels();
            Installed<IGUIManager>::Get().CreateView(kLoadingPanel, true);
            GameSender->ChooseRole(name);
        } else {
            GameSender->DeleteRole(name);
        }
        return true;
    }
    return false;
}

bool NetManager::QueltoTempRoleHandle() {
    // Searched from the end, so of several such roles the one listed last is chosen.
    for (int position = GameRecv->GetRoleCount() - 1; position >= 0; --position) {
        const std::string name = GameRecv->GetRoleName(position);
        if (name.empty() || !CheckIsTemp(position, RoleTempType::QueltpTemp)) continue;
        PlayerPrefsManager::Instance()->SetRoleIndex(GameRecv->GetRoleIndex(position));
        GameSender->ChooseRole(name);
        return true;
    }
    return false;
}

void NetManager::CreateGuideRole(int index) {
    // The server names the role, and only it knows what the four numbers mean.
    GameSender->CreateTempRole(VarList::Of(index, "", 0, 1, 1, 99), 1);
    mIsTempCreate = true;
}

// A missing role panel is asked for, a visible one is refreshed, and one that exists but is hidden
// is left as it is.
void NetManager::change_2_create_role() {
    IGUIManager& panels = Installed<IGUIManager>::Get();
    panels.HideView(kLoginPanel);
    if (!panels.HasView(kRolePanel)) {
        Raise(ClientEventDefine::LoginCreateRolePanel);
    } else if (panels.ViewInShow(kRolePanel)) {
        Raise(ClientEventDefine::ChoosePanelUpdata);
    }
}

void NetManager::on_server_ready(const VarList&) {
    // The first call uses up the mark even if there is no player yet, and later calls do nothing
    // until it is set again.
    if (!std::exchange(mFirstReady, false)) return;
    if (const Shared<GameSceneObj> player = Installed<IUnitObjectManager>::Get().PlayerData()) GetGuildData(*player);
}

void NetManager::GetGuildData(const GameSceneObj& roleObj) {
    if (const int64_t guild = roleObj.QueryPropInt64("GuildGuid"); guild != 0) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GUILD, kRequestGuildData, guild);
    }
}

}  // namespace kage

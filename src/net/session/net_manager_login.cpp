// What follows a successful login: the temporary roles of the guided openings, and the way to the choice of roles.
#include <algorithm>
#include <utility>

#include "app/core/client_event_manager.h"
#include "app/core/global_data.h"
#include "app/core/player_prefs_manager.h"
#include "audio/audio_event_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "net/model/custom_header.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene_obj.h"
#include "net/session/internal/session.h"
#include "net/session/net_manager.h"
#include "net/transport/game_command.h"
#include "net/transport/game_sender.h"
#include "platform/channel_mgr.h"
#include "quest/quest_flow_npc_manager.h"
#include "quest/quest_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/loading_manager.h"
#include "scene/login_scene_manager.h"
#include "social/chat_local_data_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/view/view_port_manager.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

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

void StopSounds() { AudioEventManager::Instance()->SwitchSceneStopAll(); }

void LeaveWorld() {
    GUIManager::Instance()->DestroyAllOpenView();
    UnitObjectManager::Instance()->ClearAllUnit();
}

void ResetQuestFlow() {
    QuestFlowNpcManager::mRecovered = false;
    QuestFlowNpcManager::mQuestFlowNpcList.Clear();
    QuestFlowNpcManager::mQuestFlowOtherSceneDic.Clear();
    QuestManager::mAlreadyGuideToDoTask = false;
}

}  // namespace

void NetManager::on_login_succeed(const VarList&) {
    mReLogining = false;
    List<std::string> roles;
    for (int position = 0; position < GameRecv->GetRoleCount(); ++position) roles.Add(GameRecv->GetRoleName(position));
    ChatLocalDataManager::Instance()->OnRoleList(roles);
    StopTimer(kLoginAnswerTimer);
    if (std::exchange(mFirstLoginTries, 0) > 0) StopRetrying();
    ViewPortManager::Instance()->ClearData();
    ChannelMgr::Instance()->ShowFloat(false, kFloatPosition);

    if (GuideTempRoleHandle()) {
        loginType = Type::loginNormal;
        return;
    }
    if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance(); !prefs->GuideFight()) {
        if (GlobalData::CreateGuide && GameRecv->GetRoleCount() <= 0) {
            CreateGuideRole(0);
            loginType = Type::tempRole;
            return;
        }
        prefs->SetGuideFight(true);
    }

    GameSceneManager::Instance()->SceneId = 0;
    BeatDuration = kBeatToBeArmed;
    if (loginType == Type::LoginFromGuide && !GlobalData::mQueltoQOESwitch) {
        Close("MainFightPanel");
        Close("JoyStickOtherPanel");
        loginType = Type::loginChange;
        IView::SetUIData("LoginRolePanel2", true);
    }
    if (ActOnLoginType()) {
        loginType = Type::loginNormal;
        ResetQuestFlow();
    }
}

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
            GUIManager::Instance()->DestroyAllOpenView();
            SelfBreakNet();
            UnitObjectManager::Instance()->ClearAllUnit();
            LoginSceneManager::openRoleLogin = false;
            LoadingManager::Instance()->LoadLevel("Start");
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
            IView::SetUIData(kLoadingPanel, true);
            if (QueltoTempRoleHandle()) return true;
            Raise(ClientEventDefine::CreateQueltoRole);
            return false;
        case Type::LoginFromQuelto:
            StopSounds();
            LoginSceneManager::openRoleLogin = true;
            IView::SetUIData(kRolePanel, true);
            LeaveWorld();
            LoadLoginLevel(LoginScreen::Roles);
            return true;
        case Type::DeleteQuelto:
            loginType = Type::loginCreate;
            Raise(ClientEventDefine::CreateRoleByQuelto);
            return false;
        default:
            return true;
    }
}

// A role's parameters read "key,value;key,value".
bool NetManager::CheckIsTemp(int index, RoleTempType type) const {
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
        if (std::exchange(mIsTempCreate, false)) {
            CloseLoginPanels();
            GUIManager::Instance()->CreateView(kLoadingPanel, true);
            GameSender->ChooseRole(name);
        } else {
            GameSender->DeleteRole(name);
        }
        return true;
    }
    return false;
}

bool NetManager::QueltoTempRoleHandle() {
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

void NetManager::change_2_create_role() {
    const Ref<GUIManager> gui = GUIManager::Instance();
    gui->HideView(kLoginPanel);
    if (const Ref<IView> roles = gui->GetView(kRolePanel); !roles) {
        Raise(ClientEventDefine::LoginCreateRolePanel);
    } else if (roles->InShow()) {
        Raise(ClientEventDefine::ChoosePanelUpdata);
    }
}

void NetManager::on_server_ready(const VarList&) {
    if (!std::exchange(mFirstReady, false)) return;
    const Ref<RoleObject> player = UnitObjectManager::Instance()->mRoleObject;
    if (player && player->DataObject) GetGuildData(*player->DataObject);
}

void NetManager::GetGuildData(const GameSceneObj& roleObj) {
    if (const int64_t guild = roleObj.QueryPropInt64("GuildGuid"); guild != 0) {
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_GUILD, kRequestGuildData, guild);
    }
}

}  // namespace kage

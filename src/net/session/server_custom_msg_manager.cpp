/*
 * Binds the ids of the server's custom messages to handlers that unpack a message and pass its
 * arguments on to a manager or to the listeners of a client event. CustomSystem holds the bindings
 * between Init and Uninit and calls a handler with the whole message, so the handlers read their
 * arguments from kFirst on. They keep no state of their own.
 */
#include "net/session/server_custom_msg_manager.h"

#include "common/callback_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_guild_hostile_data_manager.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/player_prefs_manager.h"
#include "config/core/setting_data.h"
#include "engine/core/installed.h"
#include "net/model/custom_system.h"
#include "net/model/data_back_manager.h"

namespace kage {
namespace {

using Id = CallbackDefine;

// The count and the id come before a message's own arguments.
constexpr int kFirst = 2;
constexpr int kHostileGuilds = 75;
constexpr int kGuildsToKill = 84;

void OnSystemInfo(const VarList&) {}

void OnDataBack(const VarList& args) { DataBackManager::Instance()->OnCustomMsg(args); }

// Listeners get a single value, so the arguments at 2, 3 and 4 travel as one list in that order:
// two integers, then an object.
void OnMutiSkillCallback(const VarList& args) {
    const List<Any> values = {args.GetInt64(kFirst), args.GetInt64(kFirst + 1), Any::Of(args.GetObject(kFirst + 2))};
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::Role_Muti_Skill, Any::Of(values));
}

// Only the second of the message's own arguments, at index 3, is passed on.
void OnSkillConsume(const VarList& args) {
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::Role_SkillCharge, args.GetInt64(kFirst + 1));
}

// The topic at index 2 decides which list the text at index 3 replaces or updates; a topic other
// than 75 and 84 is ignored.
void OnGuildHistileCallBack(const VarList& args) {
    const int topic = args.GetInt(kFirst);
    if (topic == kGuildsToKill) Installed<IGuildHostileDataManager>::Get().UpdateToKill(args.Text(kFirst + 1));
    if (topic == kHostileGuilds) Installed<IGuildHostileDataManager>::Get().UpdateHostile(args.Text(kFirst + 1));
}

// The player's own setting caps the server's number. With a setting of 30, an offer of 50 is
// answered with 30 and stored as 30, while an offer of 20 is stored as it is.
void OnGetScreenNum(const VarList& args) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const int offered = args.GetInt(kFirst);
    const int most = prefs->GetSettingConf()->ScreenPlayer;
    // Storing the number reports it as well, so the server hears of a correction twice, as it expects.
    if (offered > most) prefs->synchScreenPlayerNum(most);
    prefs->SetScreenPlayer(std::min(offered, most));
}

// Init and Uninit both walk this table, so a handler added here is bound and released with the
// same id and function.
constexpr std::pair<int, void (*)(const VarList&)> kHandlers[] = {
    {Id::SERVER_CUSTOMMSG_MULTI_SKILL, OnMutiSkillCallback}, {Id::SERVER_CUSTOMMSG_GUILD, OnGuildHistileCallBack},
    {Id::SERVER_CUSTOMMSG_OPTION_MODULE, OnGetScreenNum},    {Id::SERVER_CUSTOM_DATA_BACK, OnDataBack},
    {Id::SERVER_CUSTOMMSG_SKILL_CONSUME, OnSkillConsume},
};

}  // namespace

void ServerCustomMsgManager::Init() {
    CustomSystem::RegistCustomCallback(Id::SERVER_CUSTOMMSG_SYSINFO, &OnSystemInfo);
    for (const auto& [id, handler] : kHandlers) CustomSystem::RegistCustomCallback(id, handler);
}

void ServerCustomMsgManager::OnUnitObjectSituDead(const VarList& args) {
    Installed<IUnitObjectManager>::Get().OnUnitObjectSituDead(args);
}

void ServerCustomMsgManager::OnUnitSituDead(const VarList& args) {
    Installed<IUnitObjectManager>::Get().OnUnitObjectSituDead(args);
}

void ServerCustomMsgManager::Uninit() {
    for (const auto& [id, handler] : kHandlers) CustomSystem::UnRegistCustomCallback(id, handler);
}

}  // namespace kage

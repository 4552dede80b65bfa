#include "common/player_prefs_manager.h"

#include "base/files.h"
#include "common/camera_mode.h"
#include "common/client_event_manager.h"
#include "common/global_data.h"
#include "common/interfaces/i_camera_manager.h"
#include "common/interfaces/i_unit_object_manager.h"
#include "common/log_manager.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/installed.h"

namespace kage {
namespace {

constexpr float kQuietestMusic = 0.03f;
constexpr std::string_view kGuideMarker = "GuideFight_";
constexpr std::string_view kQueltoMarker = "QueltoFight";

// A channel chooses the login id, and must not choose the folder with it.
std::string AsFileName(std::string_view id) {
    std::string name;
    for (const char c : id) {
        const bool isSafe = c != '/' && c != '\\' && static_cast<uint8_t>(c) >= ' ';
        name += isSafe ? std::string{c} : fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return name;
}

void Mark(const std::string& path) {
    if (!FileExists(path)) WriteTextFile(path, "1\n");
}

void Announce(uint16_t event) { ClientEventManager::Instance()->DispatchEvent(event); }

}  // namespace

void PlayerPrefsManager::SetAccount(std::string_view value) {
    Preferences::SetString("Account", value);
    GlobalData::UserAccount = value;
}

PlayerPrefsManager::ServerInfo PlayerPrefsManager::Server() const {
    return {Preferences::GetString("Server_Name"), Preferences::GetString("Server_Ip"),
            Preferences::GetInt("Server_Port"), Preferences::GetInt("Server_Id"), Preferences::GetInt("District_Id")};
}

void PlayerPrefsManager::SetServer(const ServerInfo& server) {
    GlobalData::ServerId = std::to_string(server.server_id);
    GlobalData::ServerName = server.server_name;
    Preferences::SetString("Server_Name", server.server_name);
    Preferences::SetString("Server_Ip", server.server_ip);
    Preferences::SetInt("Server_Port", server.server_port);
    Preferences::SetInt("Server_Id", server.server_id);
    Preferences::SetInt("District_Id", server.district_id);
}

PlayerPrefsManager::ServerInfo PlayerPrefsManager::FightServer() const {
    return {Preferences::GetString("FightServer_Name"), Preferences::GetString("FightServer_Ip"),
            Preferences::GetInt("FightServer_Port")};
}

void PlayerPrefsManager::SetFightServer(const ServerInfo& server) {
    Preferences::SetString("FightServer_Name", server.server_name);
    Preferences::SetString("FightServer_Ip", server.server_ip);
    Preferences::SetInt("FightServer_Port", server.server_port);
}

bool PlayerPrefsManager::GuideFight() const { return FileExists(MarkerPath(kGuideMarker)); }
void PlayerPrefsManager::SetGuideFight(bool) { Mark(MarkerPath(kGuideMarker)); }
bool PlayerPrefsManager::QueltoFight() const { return FileExists(MarkerPath(kQueltoMarker)); }
void PlayerPrefsManager::SetQueltoFight(bool) { Mark(MarkerPath(kQueltoMarker)); }

std::string PlayerPrefsManager::MarkerPath(std::string_view prefix) const {
    const std::string id = TempUID().empty() ? TempAccount() : TempUID();
    return fmt::format("{}/{}{}_{}.txt", Folders::Data(), prefix, Server().server_id, AsFileName(id));
}

void PlayerPrefsManager::SetMusicVolume(float value) { SetVolume("MusicVolume", value < kQuietestMusic ? 0 : value); }

void PlayerPrefsManager::SetTargetFrameRate(int value) {
    Engine::SetTargetFrameRate(value);
    Preferences::SetInt("TargetFrameRate", value);
}

void PlayerPrefsManager::SetUserBangs(bool value) {
    SetSwitch("UserBangs", value);
    Announce(ClientEventDefine::SuitBangs);
}

int PlayerPrefsManager::ViewAngle() const {
    int64_t& earlierRole = GlobalData::PassCameraSettingToNewRGuid;
    if (earlierRole > 0 && earlierRole != getRoleRGuid()) {
        const std::string earlierKey = JoinedText("ViewAngle", std::exchange(earlierRole, 0));
        Preferences::SetInt(RoleKey("ViewAngle"), Preferences::GetInt(earlierKey, CameraMode_3D));
    }
    return Preferences::GetInt(RoleKey("ViewAngle"), CameraMode_3D);
}

void PlayerPrefsManager::SetViewAngle(int mode) { Preferences::SetInt(RoleKey("ViewAngle"), mode); }

void PlayerPrefsManager::SetViewAngle() {
    const int mode = ViewAngle();
    if (mode < CameraMode_25DLock || mode > CameraMode_3D) return;
    Installed<ICameraManager>::Get().ChangeCameraMode(static_cast<CameraMode>(mode), true);
}

void PlayerPrefsManager::SetRedMed(int value) {
    LogManager::Log("RedMed:", value);
    Preferences::SetInt("RedMed", value);
}

void PlayerPrefsManager::SetBlueMed(int value) {
    LogManager::Log("BlueMed:", value);
    Preferences::SetInt("BlueMed", value);
}

void PlayerPrefsManager::SetRedSort(std::string_view value) {
    Preferences::SetString(RoleKey("RedSort_"), value);
    Announce(ClientEventDefine::SetRedMedicine);
}

void PlayerPrefsManager::SetBlueSort(std::string_view value) {
    Preferences::SetString(RoleKey("BlueSort_"), value);
    Announce(ClientEventDefine::SetBlueMedicine);
}

int64_t PlayerPrefsManager::getRoleRGuid() const {
    return Installed<IUnitObjectManager>::IsInstalled() ? Installed<IUnitObjectManager>::Get().PlayerDataRGuid() : 0;
}

std::string PlayerPrefsManager::RoleKey(std::string_view prefix) const { return JoinedText(prefix, getRoleRGuid()); }

void PlayerPrefsManager::SetFirstPlayIntroMovie(bool played) {
    if (played) SetSwitch("FirstPlayIntroMovie", true);
}

void PlayerPrefsManager::DeletePrefsKey(std::string_view keyName) {
    Preferences::DeleteKey(keyName);
    ProtectedStore::DeleteKey(keyName);
}

}  // namespace kage

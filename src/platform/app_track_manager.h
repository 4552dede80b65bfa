// Posts the analytics records. No answer to them is read, but the first failure is logged.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/map.h"
#include "engine/core/manager.h"
#include "engine/core/routine.h"

namespace kage {

struct AppTrackDefine {
    static constexpr std::string_view AppTrackDataType_DeviceActive = "10001";
    static constexpr std::string_view AppTrackDataType_Login = "10002";
    static constexpr std::string_view AppTrackDataType_Logout = "10003";
    static constexpr std::string_view AppTrackDataType_Register = "10004";
    static constexpr std::string_view AppTrackDataType_LevelUp = "10005";
};

class AppTrackManager : public Manager<AppTrackManager> {
public:
    void AppTraceStart() {}
    void RegisterAllEvent();
    void AppStartCollectData();
    void SendAppTrackInfo(std::string_view json);

    void OnAppTrackDeviceActive(const Any& unused);
    void AppLoginCollectData(const Any& unused);
    void AppCollectPingData(const Any& unused);
    void OnAppTrackLevelUp(const Any& level);

    // A list of the account and the mail address.
    void OnAppTrackRegister(const Any& texts);
    // A list of account, server id, server name, role name, role id, career, sex, level and scene.
    void OnAppTrackLogin(const Any& texts);
    void OnAppTrackLogout(const Any& texts);
    void OnAppTrackCharge(const Any&) {}

private:
    Routine LookUpAddress();
    Routine Post(std::string kind, std::string url, std::string verifyText, Map<std::string, std::string> form);
    void SendPing();

    int pingCount = 0;
    std::string ipAddress;
    // Ties a logout record to its login.
    std::string mGUID;
    bool mReportFailed = false;
};

}  // namespace kage

#include "net/session/time_sync_manager.h"

#include "base/numbers.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_game_scene_manager.h"
#include "common/interfaces/i_loading_manager.h"
#include "engine/core/installed.h"
#include "engine/core/time.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/session/ping_samples.h"
#include "net/transport/game_command.h"

namespace kage {
namespace {

// Shown while loading makes a measurement worthless.
constexpr int kNominalPing = 32;

int64_t UptimeMilliseconds() { return Truncate<int64_t>(Time::RealNow() * 1000); }

}  // namespace

void TimeSyncManager::Init() {
    CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_SERVER_TIME,
                                       {this, &TimeSyncManager::OnSyncServerTime});
    SendSysnHeart = true;
    SendSyncTime();
    Local_TimeZone = static_cast<float>(WallClock::UtcOffset().Hours() - (WallClock::IsDaylightSaving() ? 1 : 0));
}

void TimeSyncManager::UnInit() {
    SynTimer = false;
    CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_SERVER_TIME,
                                         {this, &TimeSyncManager::OnSyncServerTime});
}

void TimeSyncManager::OnUpdate() {
    if (!SendSysnHeart ||
        !(Installed<IGameSceneManager>::IsInstalled() && Installed<IGameSceneManager>::Get().SceneReady() &&
          Installed<ILoadingManager>::IsInstalled() && !Installed<ILoadingManager>::Get().GetIsLoading()))
        return;
    if (Time::RealNow() - mPeriodStart < SynDelay) return;
    mPeriodStart = Time::RealNow();
    SendSyncTime();
}

void TimeSyncManager::SendSyncTime() {
    // The server expects the id once more as the argument.
    constexpr int kRequest = CustomHeader::CLIENT_CUSTOMMSG_GET_SERVERTIME;
    GameCommand::SendCustom(kRequest, kRequest);
    mSendTime = Time::RealNow();
}

void TimeSyncManager::ResetSyncTime() {
    mPeriodStart = mSendTime = Time::RealNow();
    AddPingSample(kNominalPing);
}

void TimeSyncManager::OnSyncServerTime(const VarList& args) {
    enum { kSeconds = 2, kMilliseconds, kZone, kDaylightSaving };
    Server_TimeZone = static_cast<float>(args.GetInt(kZone));
    Server_Isdst = args.GetInt(kDaylightSaving);
    CorrectLocalTime(args.GetInt64(kSeconds), args.GetInt64(kMilliseconds), Server_Isdst);

    AddPingSample(FloorToInt((Time::RealNow() - mSendTime) * 1000));
    if (!SendSysnHeart) AddPingSample(kNominalPing);
    if (!mHasReply) ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::FreshMainPanelEvent);
    mHasReply = true;
}

void TimeSyncManager::CorrectLocalTime(int64_t timer, int64_t pServerTicks, int isDst) {
    const DateTime there =
        DateTime_1970.AddSeconds(static_cast<double>(timer)).AddHours(Server_TimeZone + (isDst >= 1 ? 1 : 0));
    mAheadOfDevice = there - DateTime::Now();
    mAheadOfUptime = pServerTicks - UptimeMilliseconds();
    SynTimer = true;
}

int64_t TimeSyncManager::ServerNowTicks() const { return mAheadOfUptime + UptimeMilliseconds(); }

double TimeSyncManager::GetNowServerDoubleTime() const {
    return (GetServerDataTime() - DateTime(1899, 12, 30)).TotalDays();
}

int64_t TimeSyncManager::GetTotleSeconds() const {
    return (GetServerDataTime() - DateTime_1970).Ticks() / TimeSpan::TicksPerSecond;
}

int TimeSyncManager::GetServerTotleMilliSecond() const {
    return static_cast<int>(GetServerDataTime().TimeOfDay().Ticks() / TimeSpan::TicksPerMillisecond);
}

int TimeSyncManager::GetCurrentMonthHaveDay() const {
    const DateTime now = GetServerDataTime();
    return DateTime::DaysInMonth(now.Year(), now.Month());
}

}  // namespace kage

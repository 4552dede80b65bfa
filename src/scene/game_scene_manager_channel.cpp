// What the channel's SDK is told when the player enters a scene.
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "common/web_documents.h"
#include "config/items/shop_define.h"
#include "net/model/game_scene_obj.h"
#include "net/model/role_prop_query_mgr.h"
#include "net/session/time_sync_manager.h"
#include "platform/channel_mgr.h"
#include "platform/crash_report_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/internal/neighbours.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

constexpr int kProductsPerBatch = 20;
constexpr int kLastJob = 8;
constexpr int kRetentionTrack = 1;

}  // namespace

// The test on index + 1 opens a new batch before the 20th name is added, which is why the first
// holds 19. For 45 names the batches take indices 0 to 18, 19 to 38 and 39 to 44, so 19, 20 and 6
// names. The ";" goes on before the next batch is opened and so ends the earlier one. No names
// give a single empty batch.
List<std::string> ProductBatches(const List<std::string>& names) {
    List<std::string> batches{""};
    for (int index = 0; index < names.Count(); ++index) {
        if ((index + 1) % kProductsPerBatch == 0) batches.Add("");
        batches.Last() += names[index];
        if (index + 1 < names.Count()) batches.Last() += ';';
    }
    return batches;
}

void GameSceneManager::ReportToChannel() {
    const Ref<ChannelMgr> channel = ChannelMgr::Instance();
    // The flag stays true while the role cannot be reported yet, so a later scene entry tries
    // again and repeats the inventory query with it. The product batches below are sent on every
    // call.
    if (FirstEnterScene) {
        FirstEnterScene = GatherRoleEnterData();
        channel->KotrelSetAny("queryInventoryAsync", "");
    }
    List<std::string> names;
    for (const auto& product : ShopDefine::mRmbList) names.Add(product->Name);
    for (const std::string& batch : ProductBatches(names)) channel->KotrelSetAny("getProductsDesc", batch);
}

bool GameSceneManager::GatherRoleEnterData() {
    const Ref<RoleObject> player = LocalPlayer();
    // Returns before the event is raised or the SDK is told anything, so a later retry does not
    // repeat half of the report.
    if (!player || player->Job > kLastJob) return true;
    RaiseEvent(ClientEventDefine::AppTrack_CollectPing);
    const int vipLevel = player->DataObject ? player->DataObject->QueryPropInt("VipLevel") : 0;
    ChannelMgr::Instance()->SetUserInfo(player->Level, std::to_string(player->RGuid), player->Name,
                                        GlobalData::ServerId, GlobalData::ServerName, "all", vipLevel);
    CrashReportManager::Instance()->SetUserId(GlobalData::UserAccount + "|" + GlobalData::RoleName);
    return false;
}

void GameSceneManager::LoginRoleDot() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const int created = clock->ConvertSecsToDateTime(Int64Or(RolePropQueryMgr::RoleCreateTime()) / 1000).DayOfYear();
    int today = clock->GetServerDataTime().DayOfYear();
    if (std::to_string(today) == prefs->LocalFriendCache()) return;

    // Handles a new year between the two dates: created on day 364 and now on day 1, today becomes
    // 366 and the role is on day 3.
    if (today < created) today += 365;
    // The day of creation counts as day 1: created on day 100, the role reaches day 7 on day 106.
    const int day = today - created + 1;
    if (day != 2 && day != 3 && day != 7) return;
    ChannelMgr::Instance()->LogEvent(fmt::format("Day{} Retention", day), nullptr, kRetentionTrack);
    prefs->SetLocalFriendCache(std::to_string(today));
}

}  // namespace kage

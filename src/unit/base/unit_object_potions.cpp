// The local player's automatic potions, asked of the server when "HpRatio" or "MpRatio" falls below the player's
// threshold, and the events that tell the main screen and the party panels of a player's HP and MP.
#include <cmath>

#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/items/item_data.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "ui/view/view_item.h"
#include "ui/view/view_port_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_kinds.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

// One of the two automatic potions: what triggers it, what it uses and how long its wait timer runs.
struct Potion {
    std::string_view ratioProperty;
    int (PlayerPrefsManager::*enabled)() const;
    float (PlayerPrefsManager::*threshold)() const;
    int64_t itemId;
    bool IUnitObject::*waitFlag;
    std::string_view waitTimer;
    float waitSeconds;
    void (IUnitObject::*waitCallback)(const List<Any>&);
};

const Potion kRedPotion{"HpRatio", &PlayerPrefsManager::RedMed,     &PlayerPrefsManager::RedMedUseValue,
                        30310001,  &IUnitObject::waitRedCDCallback, "waitRedCDCallback",
                        2.0f,      &IUnitObject::WaitRedCallback};
const Potion kBluePotion{"MpRatio", &PlayerPrefsManager::BlueMed,     &PlayerPrefsManager::BlueMedUseValue,
                         30320001,  &IUnitObject::waitBlueCDCallback, "waitBlueCDCallback",
                         4.0f,      &IUnitObject::WaitBlueCallback};

constexpr std::string_view kCoolDownRecord = "cool_down_rec";
constexpr std::string_view kBagView = "2";
// Jobs above this one never drink automatically.
constexpr int kLastPotionJob = 8;
// Margins, in server milliseconds, past the cooldown row's end and past its start plus the item's cooldown.
constexpr int64_t kAfterEndMs = 1000;
constexpr int64_t kAfterStartMs = 1400;

// The setting as a percentage, kept to thousandths so that the float 0.6 means exactly 60.
double ThresholdPercent(float fraction) { return std::round(static_cast<double>(fraction) * 100000.0) / 1000.0; }

// The times of the first cooldown row of the type, or zeros.
std::pair<int64_t, int64_t> CoolDownTimes(const GameObj& player, int64_t coolDownType) {
    const int rows = player.GetRecordRows(kCoolDownRecord);
    for (int row = 0; row < rows; ++row) {
        if (player.QueryRecordInt64(kCoolDownRecord, row, 0) != coolDownType) continue;
        return {player.QueryRecordInt64(kCoolDownRecord, row, 1), player.QueryRecordInt64(kCoolDownRecord, row, 2)};
    }
    return {0, 0};
}

void UseAutoPotion(IUnitObject& unit, const Potion& potion) {
    const Ref<NetManager> net = NetManager::Instance();
    if (!UnitKinds::IsRole(unit) || (net && net->mbFightServer) || !unit.DataObject) return;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (!prefs) return;
    const int ratio = unit.DataObject->QueryPropInt(potion.ratioProperty);
    const double threshold = ThresholdPercent(((*prefs).*potion.threshold)());
    if (ratio < 1 || ratio >= threshold) return;
    if (unit.Job > kLastPotionJob) return;
    const Shared<ItemDataItem> item = ItemData::GetItem(potion.itemId);
    if (!item) return;
    const auto [start, end] = CoolDownTimes(*unit.DataObject, item->CoolDownType);
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    const int64_t now = clock ? clock->GetNowUTCMTime() : 0;
    if (((*prefs).*potion.enabled)() != 1) return;
    if (now - end <= kAfterEndMs || now - start < item->CoolDownTime + kAfterStartMs) return;
    const Ref<ViewPortManager> views = ViewPortManager::Instance();
    if (const Shared<ViewItem> stack = views ? views->GetItemByLeastPriorityBind(kBagView, potion.itemId) : nullptr) {
        unit.*potion.waitFlag = false;
        GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_USEMED, 0, IntOr(stack->viewid), stack->itemId,
                                stack->uniqueId, 1);
    }
    if (const Ref<TimerManager> timers = TimerManager::Instance()) {
        timers->AddOnceTimer(potion.waitTimer, potion.waitSeconds, TimerCallback{&unit, potion.waitCallback}, {});
    }
}

}  // namespace

void IUnitObject::OnPlayerHpRatioChanged(Shared<GameSceneObj>) { SetAutoRedDrug(); }

void IUnitObject::OnPlayerMpRatioChanged(Shared<GameSceneObj>) { SetAutoBlueDrug(); }

void IUnitObject::OnPlayerHPChanged(Shared<GameSceneObj>) {
    if (!DataObject) return;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::MainPanel_OhterPlayerInfoMsg, Any::Of(Ident));
}

void IUnitObject::OnPlayerMPChanged(Shared<GameSceneObj>) {
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    if (!events) return;
    events->DispatchEvent(ClientEventDefine::MainPanel_OhterPlayerInfoMsg, Any::Of(Ident));
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->DataObject || role->DataObject->QueryPropInt("TeamID") < 1 || !DataObject) return;
    events->DispatchEvent(ClientEventDefine::UpdatePlayerMP, Any(DataObject->QueryPropInt64("RGuid")));
}

void IUnitObject::SetAutoRedDrug() { UseAutoPotion(*this, kRedPotion); }

void IUnitObject::SetAutoBlueDrug() { UseAutoPotion(*this, kBluePotion); }

void IUnitObject::WaitRedCallback(const List<Any>&) { waitRedCDCallback = true; }

void IUnitObject::WaitBlueCallback(const List<Any>&) {
    LogManager::LogError("waitBlueCDCallback");
    waitBlueCDCallback = true;
}

}  // namespace kage

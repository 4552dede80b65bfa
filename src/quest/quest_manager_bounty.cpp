/*
 * Keeps the latest bounty record from the server and tells listeners when it changes. Each message
 * is checked for length, read into a fresh record and compared with the stored one, which is
 * replaced before the event goes out, so a listener that reads it sees the new values.
 */
#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "net/transport/var_list.h"
#include "quest/quest_manager.h"

namespace kage {
namespace {

// Positions in the server's bounty state.
constexpr int kGuidAt = 3;
constexpr int kNameAt = 4;
constexpr int kPowerAt = 5;
constexpr int kSceneAt = 6;
constexpr int kFollowAt = 7;
constexpr int kTimeAt = 8;

bool SameProgress(const HiredKillerDataInfo& a, const HiredKillerDataInfo& b) {
    return a.AcceptTime == b.AcceptTime && a.TargetPower == b.TargetPower && a.TargetScene == b.TargetScene &&
           a.CanFollow == b.CanFollow;
}

}  // namespace

void QuestManager::OnHiredKillerSyncInfo(const Any& state) {
    const auto list = state.TryAs<Shared<VarList>>();
    if (!list || !*list) return;
    const VarList& args = **list;
    // The highest position read is 8, so a list needs at least 9 items.
    if (args.GetCount() <= kTimeAt) {
        Log::Warning("HiredKillerSyncInfo: {} items", args.GetCount());
        return;
    }
    const int64_t guid = args.GetInt64(kGuidAt);
    if (guid <= 0 && !mHiredKiller) return;
    auto info = MakeShared<HiredKillerDataInfo>();
    info->TargetRguid = guid;
    info->TargetName = args.GetString(kNameAt).value_or("");
    info->TargetPower = args.GetInt(kPowerAt);
    info->TargetScene = args.GetInt(kSceneAt);
    info->CanFollow = args.GetInt(kFollowAt);
    info->AcceptTime = args.GetInt(kTimeAt);
    const Ref<ClientEventManager> events = ClientEventManager::Instance();
    // The event carries true for the first record and when CanFollow turns to 1. Going from 0 to 1
    // sends true, while 1 to 0 falls through to the comparison and sends false.
    if (!mHiredKiller || (info->CanFollow == 1 && info->CanFollow != mHiredKiller->CanFollow)) {
        mHiredKiller = info;
        events->DispatchEvent(ClientEventDefine::HiredKillerRefreshTask, true);
        return;
    }
    // A change of target guid or name alone keeps what is known.
    if (!SameProgress(*mHiredKiller, *info)) {
        mHiredKiller = info;
        events->DispatchEvent(ClientEventDefine::HiredKillerRefreshTask, false);
    }
}

}  // namespace kage

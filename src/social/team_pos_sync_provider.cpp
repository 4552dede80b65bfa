/*
 * Keeps one entry per member guid, filled from position messages and removed singly or all
 * together by the cancel messages. Each of the three handlers first checks the marker type, so
 * other markers leave the map alone.
 */
#include "social/team_pos_sync_provider.h"

#include "net/transport/var_list.h"

namespace kage {
namespace {

// After the count and the message id.
constexpr int kMarkerItem = 3;
constexpr int kGuidItem = 4;
constexpr int kNameItem = 5;
// The first of three consecutive floats: x, y and z are items 6, 7 and 8.
constexpr int kPositionItem = 6;

bool IsTeammate(const VarList& args) { return args.GetInt(kMarkerItem) == TeamPosSyncProvider::kTeammateMarker; }

}  // namespace

void TeamPosSyncProvider::SyncPosition(const VarList& args) {
    if (!IsTeammate(args)) return;
    const int64_t guid = args.GetInt64(kGuidItem);
    Shared<MemberPos>* known = mMembersDic.Find(guid);
    // A known member's entry is reused, so holders of it see the new position; a new one enters
    // the map only once filled.
    Shared<MemberPos> entry = known ? *known : MakeShared<MemberPos>();
    entry->guid = guid;
    entry->name = args.Text(kNameItem);
    entry->x = args.GetFloat(kPositionItem);
    entry->y = args.GetFloat(kPositionItem + 1);
    entry->z = args.GetFloat(kPositionItem + 2);
    entry->type = kTeammateMarker;
    if (!known) mMembersDic.Set(guid, std::move(entry));
}

void TeamPosSyncProvider::CancelSyncPosition(const VarList& args) {
    if (IsTeammate(args)) mMembersDic.Remove(args.GetInt64(kGuidItem));
}

void TeamPosSyncProvider::CancelAllSysncPosition(const VarList& args) {
    if (IsTeammate(args)) mMembersDic.Clear();
}

Shared<MemberPos> TeamPosSyncProvider::GetMemberPosition(int64_t guid) const { return mMembersDic.Get(guid); }

}  // namespace kage

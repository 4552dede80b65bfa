// The last positions that the server reported of the local player's team members, so that following the captain
// can aim at a captain whose unit is out of view.
#pragma once

#include <cstdint>
#include <string>

#include "base/annotations.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

class VarList;

struct MemberPos {
    int64_t guid = 0;
    std::string name;
    // World position.
    float x = 0;
    float y = 0;
    float z = 0;
    // The marker type; always a teammate here.
    int type = 0;
};

// Fed with the member-position message, by its action: 1 sets, 2 removes one member, 3 removes all. Messages of
// another marker type are the mini map's and change nothing here.
class TeamPosSyncProvider {
public:
    static constexpr int kTeammateMarker = 1;

    void SyncPosition(const VarList& args);
    void CancelSyncPosition(const VarList& args);
    void CancelAllSysncPosition(const VarList& args);
    // The stored entry itself, which later reports for the guid change in place; none for a guid not reported.
    Shared<MemberPos> GetMemberPosition(int64_t guid) const;
    void Clear() { mMembersDic.Clear(); }

    PROPERTY const Map<int64_t, Shared<MemberPos>>& MembersDic() const { return mMembersDic; }

private:
    Map<int64_t, Shared<MemberPos>> mMembersDic;
};

}  // namespace kage

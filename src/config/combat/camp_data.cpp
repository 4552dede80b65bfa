/*
 * Loads the camp and force relations into two maps keyed by id, from which the getters answer.
 * Both files go through the same column declaration.
 */
#include "config/combat/camp_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<CampData> kStaged;

namespace {

// Side needs the members mId, mHostile, mFriendly and mNeutral. A Hostile cell of "2,3" makes the
// ids 2 and 3 hostile to the row's own.
template <class Side>
TableFile<Side> Relations(std::string_view name, RowMap<int, Side>& sides) {
    return TableFile<Side>(name)
        .At("Object/Property")
        .Column(&Side::mId, "ID")
        .Column(&Side::mHostile, "Hostile", ListOf<int>(','))
        .Column(&Side::mFriendly, "Friendly", ListOf<int>(','))
        .Column(&Side::mNeutral, "Neutral", ListOf<int>(','))
        .Into(sides, &Side::mId, OnRepeat::Reject);
}

}  // namespace

void CampData::Declare(Table& table) const {
    table.Add(Relations("camp", mCampDataDic));
    table.Add(Relations("force", mForceDataDic));
}

Shared<GameDefine::Camp> CampData::GetCampData(int campId) { return mCampDataDic.Get(campId); }
Shared<GameDefine::Force> CampData::GetForceData(int forceId) { return mForceDataDic.Get(forceId); }

}  // namespace kage

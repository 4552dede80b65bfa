// The role and garb rows that the portrait tests read: job 10's head, and garbs 101 (Leaf) and 102 (Dusk) with heads of
// their own and 103 with none.
#pragma once

#include <utility>

#include "config/core/create_role_data.h"
#include "config/items/fashion_data.h"

namespace kage {

inline void StockPortraitTables() {
    auto job = MakeShared<CreateRoleItem>();
    job->HeadIcon = "Textures/Role/JobHead";
    CreateRoleData::mConfigDic.Set(10, job);
    for (const auto& [id, icon] :
         {std::pair{101, "Textures/Role/LeafHead"}, std::pair{102, "Textures/Role/DuskHead"}, std::pair{103, ""}}) {
        auto garb = MakeShared<FashionItem>();
        garb->ID = id;
        garb->HeadIcon = icon;
        FashionData::mFashionDic.Set(id, garb);
    }
}

}  // namespace kage

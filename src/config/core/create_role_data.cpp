/*
 * Loads the rows into one dictionary keyed by create_role and answers lookups from it, by the key
 * itself or by job and sex.
 */
#include "config/core/create_role_data.h"

#include "base/numbers.h"
#include "config/core/table.h"

namespace kage {

void CreateRoleData::Init() {
    // The flag that Marks is given doubles as the guard here, so calls made once it is set return
    // at once.
    if (createRoleDataLoaded) return;
    TableFile<CreateRoleItem>("create_role")
        .Marks(createRoleDataLoaded)
        .Column(&CreateRoleItem::create_role, "create_role")
        .Column(&CreateRoleItem::Resource, "Resource")
        .Column(&CreateRoleItem::Name, "Name")
        .Column(&CreateRoleItem::Model, "Model")
        .Column(&CreateRoleItem::HeadIcon, "HeadIcon")
        .Column(&CreateRoleItem::CreateLabel, "CreateLabel")
        .Column(&CreateRoleItem::Photo, "Photo")
        .Column(&CreateRoleItem::Text1, "Text1")
        .Column(&CreateRoleItem::Text2, "Text2")
        .Column(&CreateRoleItem::Video1, "Video1")
        .Column(&CreateRoleItem::Video2, "Video2")
        .Column(&CreateRoleItem::Difficulty1, "Difficulty1")
        .Column(&CreateRoleItem::Difficulty2, "Difficulty2")
        .Column(&CreateRoleItem::Bias1, "Bias1")
        .Column(&CreateRoleItem::Bias2, "Bias2")
        .Column(&CreateRoleItem::Substitute, "Substitute")
        .Into(mConfigDic, &CreateRoleItem::create_role, OnRepeat::Replace)
        .Load();
}

Shared<CreateRoleItem> CreateRoleData::GetItemByID(int key) { return mConfigDic.Get(key); }

// Joins the decimal digits and parses them back: job 3 and sex 1 give "31", the key 31. A pair
// with no row gives an empty text.
std::string CreateRoleData::GetPlayerHeadIcon(int job, int sex) {
    return FieldOf(GetItemByID(IntOr(std::to_string(job) + std::to_string(sex))), &CreateRoleItem::HeadIcon);
}

}  // namespace kage

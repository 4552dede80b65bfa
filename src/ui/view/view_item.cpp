/*
 * Copies the properties of a server object into the typed record for its slot, one FillKind
 * override for each kind of record. The bag kinds first run the BagItemInfo version for the fields
 * they share and then read their own. Partners and skills are not bag items and read only their
 * own. The fields common to all records are not set here, so the caller fills those itself.
 */
#include "ui/view/view_item.h"

#include "net/model/game_obj.h"

namespace kage {

void BagItemInfo::FillKind(const GameObj& object) {
    tabType = object.QueryPropInt("TabType");
    sortPriority = object.QueryPropInt("SortPriority");
    colorLevel = object.QueryPropInt("ColorLevel");
}

// The base call is needed: an override replaces BagItemInfo's version, and without the call the
// tab, sort priority and colour would keep their defaults.
void ItemInfo::FillKind(const GameObj& object) {
    BagItemInfo::FillKind(object);
    validTime = object.QueryPropInt("ValidTime");
    overTime = object.QueryPropInt64("OverTime");
}

void MagatanaItemInfo::FillKind(const GameObj& object) {
    BagItemInfo::FillKind(object);
    overTime = object.QueryPropInt64("OverTime");
}

void HatchItemInfo::FillKind(const GameObj& object) {
    BagItemInfo::FillKind(object);
    UnlockTime = object.QueryPropInt64("UnlockTime");
}

void EquipmentInfo::FillKind(const GameObj& object) {
    BagItemInfo::FillKind(object);
    equipStar = object.QueryPropInt("EquipStar");
    equipPower = object.QueryPropInt("EquipPower");
}

void PartnerInfo::FillKind(const GameObj& object) {
    constexpr int kLevelsPerStar = 11;
    level = object.QueryPropInt("PartnerLevel");
    power = object.QueryPropInt("FightingPower");
    starLevel = object.QueryPropInt("Star");
    // Integer division puts 11 consecutive values of starLevel in one star, counted from 1: 0 to
    // 10 give 1, 11 gives 2, and 25 gives 25 / 11 + 1 = 3.
    star = starLevel / kLevelsPerStar + 1;
    exp = object.QueryPropInt64("Exp");
    upExp = object.QueryPropInt64("UpgradeExp");
}

void SkillItemInfo::FillKind(const GameObj& object) {
    skillId = object.QueryPropInt64("ConfigID");
    skillLevel = object.QueryPropInt("Level");
}

}  // namespace kage

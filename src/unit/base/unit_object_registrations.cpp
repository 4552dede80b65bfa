// The handlers and bindings that the unit base makes, as tables in the order in which they are made. Both channels run
// on every change of a property that has both, the unit's own handler first.
#include <string_view>

#include "common/game_define.h"
#include "net/model/game_scene_obj.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/internal/unit_registrations.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

// Which units a table row is made for. RoleOrPlayer and Dressed are answered by two separate
// flags, and Dressed is the wider one: IsDressed accepts each role or player and also the NPCs
// with one of two scripts.
enum class Units { All, RoleOrPlayer, Dressed };

// A row for RegistPropChange. The handler takes a string instead of the data object, so it reads
// the new value from the unit's own DataObject. The immediate flag asks for a first call at
// registration, and units limits the row to some kinds of unit.
struct OwnHandler {
    std::string_view property;
    void (IUnitObject::*handler)(const std::string&);
    bool immediate;
    Units units;
};

// A row for BindProp, the second channel. It differs from OwnHandler in the handler's argument,
// which is the scene object, so a handler of one channel does not fit a row of the other.
struct Binding {
    std::string_view property;
    void (IUnitObject::*handler)(Shared<GameSceneObj>);
    bool immediate;
    Units units;
};

// A row without the immediate flag and the unit filter, because MakeInstantiationBindings
// registers these for whatever unit it is given and passes false for the first call.
struct OwnAtInstantiation {
    std::string_view property;
    void (IUnitObject::*handler)(const std::string&);
};

using U = IUnitObject;
using enum Units;

// Overloads of the same name take the property's name or the data object.
constexpr void (U::*kPKModelByName)(const std::string&) = &U::OnPKModelChange;
constexpr void (U::*kPKStatusByName)(const std::string&) = &U::OnPKStatusChange;
constexpr void (U::*kPKModelByObject)(Shared<GameSceneObj>) = &U::OnPKModelChange;
constexpr void (U::*kPKStatusByObject)(Shared<GameSceneObj>) = &U::OnPKStatusChange;

// Rows marked true have their handlers run in this order, so moving a row changes what the later
// handlers find already stored on the unit. A Dressed row has no effect here, since
// RegisterCreationHandlers passes false for that flag.
constexpr OwnHandler kCreation[] = {
    {"GroupPKCamp", &U::OnGroupPKCampChange, true, All},
    {"TeamPKCamp", &U::OnTeamPKCampChange, true, All},
    {"PKModel", kPKModelByName, true, All},
    {"PKOpponent", &U::OnPKOpponentChange, true, All},
    {"RGuid", &U::OnRGuidChange, true, All},
    {"Force", &U::OnForceChange, true, All},
    {"TeamProtect", &U::OnTeamProtectChange, true, All},
    {"TeamID", &U::OnTeamIDChange, true, All},
    {"GuildProtect", &U::OnGuildProtectChange, true, All},
    {"GuildGuid", &U::OnGuildGuidChange, true, All},
    {"PKStatus", kPKStatusByName, true, All},
    {"SFCamp", &U::OnChangeSFCamp, true, All},
    {"Name", &U::OnNameChange, true, RoleOrPlayer},
    {"StudentName", &U::OnStudentNameChange, false, RoleOrPlayer},
    {"MarriagePalyerName", &U::OnMarryNameChange, false, RoleOrPlayer},
    {"ComradeTeamGuid", &U::OnComradeTeamGuidChange, false, RoleOrPlayer},
    {"ForceState", &U::OnForceStateChange, false, RoleOrPlayer},
    {"IsLinked", &U::OnLinkStateChange, false, RoleOrPlayer},
    {"ChaseTargetRGuid", &U::OnInChaseChange, false, RoleOrPlayer},
    {"BeChaseKillerRGuid", &U::OnInChaseChange, false, RoleOrPlayer},
    {"IsInChaseMode", &U::OnInChaseChange, false, RoleOrPlayer},
    {"Banner", &U::OnBannerChange, false, RoleOrPlayer},
};

// "Dead" comes first, bound without a first call because the handler has just been called directly.
constexpr Binding kPlayerBindings[] = {
    {"Dead", &U::OnDeadChange, false, All},
    {"HpRatio", &U::OnPlayerHpRatioChanged, true, RoleOrPlayer},
    {"MpRatio", &U::OnPlayerMpRatioChanged, true, RoleOrPlayer},
    {"Hp", &U::OnPlayerHPChanged, true, RoleOrPlayer},
    {"MaxHp", &U::OnOtherPlayerInfoChange, false, RoleOrPlayer},
    {"MaxHpAdd", &U::OnOtherPlayerInfoChange, false, RoleOrPlayer},
    {"Mp", &U::OnPlayerMPChanged, true, RoleOrPlayer},
    {"MaxMp", &U::OnOtherPlayerInfoChange, false, RoleOrPlayer},
    {"Level", &U::OnOtherPlayerLevelChange, true, RoleOrPlayer},
    {"Name", &U::OnOtherPlayerInfoChange, true, RoleOrPlayer},
    {"GuildName", &U::OnChangeGuildName, true, RoleOrPlayer},
    {"GuildPosition", &U::OnChangeGuildPosition, true, RoleOrPlayer},
    {"PKOpponent", &U::OnPkOpponent, true, RoleOrPlayer},
    {"LeaderID", &U::OnLeaderChanged, true, RoleOrPlayer},
    {"PKModel", kPKModelByObject, true, RoleOrPlayer},
    {"DisplayRoleTitle", &U::OnRoleTitleChange, true, RoleOrPlayer},
    {"ComradeTeamMemberCount", &U::OnRoleTitleChange, false, RoleOrPlayer},
    {"ComradeTitle", &U::OnRoleTitleChange, false, RoleOrPlayer},
    {"ComradeTitleColor", &U::OnRoleTitleChange, false, RoleOrPlayer},
    {"IsMarriageMarch", &U::OnIsMarriageMarch, true, RoleOrPlayer},
    {"CarryObject", &U::OnCarryObjChange, true, RoleOrPlayer},
    {"TeamID", kPKStatusByObject, false, RoleOrPlayer},
    {"GuildGuid", kPKStatusByObject, false, RoleOrPlayer},
    {"PKStatus", kPKStatusByObject, false, RoleOrPlayer},
    {"TeamProtect", kPKStatusByObject, false, RoleOrPlayer},
    {"GuildProtect", kPKStatusByObject, true, RoleOrPlayer},
    {"EvilValue", &U::OnEvilValueChange, true, RoleOrPlayer},
    {"AdventureBookDivision", &U::OnAdventureBookChange, true, RoleOrPlayer},
    {"WorldWarSquadType", &U::WorldWarSquadTypeChange, true, RoleOrPlayer},
    {"WorldWarSealTarget", &U::WorldWarSealTargetChange, true, RoleOrPlayer},
    {"WorldWarChargeTarget", &U::WorldWarChargeTargetChange, true, RoleOrPlayer},
    {"WorldWarMedicineCount", &U::WorldWarMedicneCountChange, true, RoleOrPlayer},
    {"WorldWarWoodCount", &U::WorldWarMedicneCountChange, true, RoleOrPlayer},
    {"WorldWarPKFlag", &U::WorldFlagPkFlagChange, true, RoleOrPlayer},
    {"JumpStep1Speed", &U::OnJumpStep1Speed, true, RoleOrPlayer},
    {"JumpStep1SpeedAdd", &U::OnJumpStep1SpeedAdd, true, RoleOrPlayer},
    {"JumpStep2Speed", &U::OnJumpStep2Speed, true, RoleOrPlayer},
    {"JumpStep2SpeedAdd", &U::OnJumpStep2SpeedAdd, true, RoleOrPlayer},
    {"JumpSpeed", &U::OnJumpSpeed, true, RoleOrPlayer},
    {"JumpSpeedAdd", &U::OnJumpSpeedAdd, true, RoleOrPlayer},
    {"RMForce", &U::OnRMForceChange, true, RoleOrPlayer},
    {"SnsActivity", &U::OnSocialActionChange, true, RoleOrPlayer},
    {"SnsActStep", &U::OnSocialActionChange, true, RoleOrPlayer},
    {"SnsActObj", &U::OnSocialActionObjChange, true, RoleOrPlayer},
    {"RealSex", &U::OnRealSexChange, true, RoleOrPlayer},
    {"MoveType", &U::OnChangeMoveType, true, RoleOrPlayer},
};

// None of these asks for a first call. The first look comes from the single UpdateFashionParts
// call that MakeInstantiationBindings makes after binding them.
constexpr Binding kAppearanceBindings[] = {
    {"clothing", &U::OnPutOnClothes, false, Dressed},
    {"jewelry", &U::OnJewelry, false, Dressed},
    {"tailor", &U::OnCutClothes, false, Dressed},
    {"WeaponClothing", &U::OnWeaponClothing, false, Dressed},
};

// Only "Will" and "WorldWarCamp" ask for a first call. The four movement properties wait for their
// next change.
constexpr Binding kEveryUnitBindings[] = {
    {"CantMove", &U::OnCantMove, false, All},   {"CantMoveAdd", &U::OnCantMoveAdd, false, All},
    {"CanBeMove", &U::OnCanBeMove, false, All}, {"CanBeMoveAdd", &U::OnCanBeMoveAdd, false, All},
    {"Will", &U::OnNpcWillChange, true, All},   {"WorldWarCamp", &U::OnWorldWarCampChange, true, All},
};

// Three properties share OnWeaponChange, so a change of the weapon, its star or its enchant level
// runs the same handler.
constexpr OwnAtInstantiation kModelHandlers[] = {
    {"TransfigurationModel", &U::OnModelChange},
    {"WeaponID", &U::OnWeaponChange},
    {"WeaponStar", &U::OnWeaponChange},
    {"EnchantLevel", &U::OnWeaponChange},
};

// NPCs that wear a player's costume.
bool IsDressed(IUnitObject& unit, bool roleOrPlayer) {
    // A role or player counts as dressed whatever its script, so the script is read only for other
    // units.
    if (roleOrPlayer) return true;
    const std::string script = unit.Script();
    return script == "NinjaArenaNpc" || script == "StatueNpc";
}

// Both flags are worked out by the caller once per unit. For a "StatueNpc", roleOrPlayer is false
// and dressed is true, so it gets the All and Dressed rows and none of the RoleOrPlayer rows.
bool Applies(Units units, bool roleOrPlayer, bool dressed) {
    switch (units) {
        case All:
            return true;
        case RoleOrPlayer:
            return roleOrPlayer;
        case Dressed:
            return dressed;
    }
    // Reached only with a value outside the enumerators, and the row is then skipped.
    return false;
}

// The table is taken by reference to an array, so N is deduced and a table can grow without a
// length to keep in step.
template <size_t N>
void Bind(IUnitObject& unit, const Binding (&table)[N], bool roleOrPlayer, bool dressed) {
    for (const Binding& binding : table) {
        if (!Applies(binding.units, roleOrPlayer, dressed)) continue;
        // A property may also have a row in kCreation. On a player, "PKStatus" has kPKStatusByName
        // there and kPKStatusByObject here, and both must stay for both handlers to run.
        unit.BindProp(std::string(binding.property), {&unit, binding.handler}, binding.immediate);
    }
}

}  // namespace

// Makes the unit's own-channel handlers from kCreation. The caller decides roleOrPlayer; with
// false, just the twelve All rows are registered, from "GroupPKCamp" to "SFCamp".
void RegisterCreationHandlers(IUnitObject& unit, bool roleOrPlayer) {
    for (const OwnHandler& entry : kCreation) {
        if (!Applies(entry.units, roleOrPlayer, false)) continue;
        unit.RegistPropChange(std::string(entry.property), {&unit, entry.handler}, entry.immediate);
    }
}

// Binds in a fixed order: player rows, appearance rows, the first costume, the rows for every
// unit, then the model handlers. "Dead" relies on the caller having run its handler directly
// beforehand.
void MakeInstantiationBindings(IUnitObject& unit, bool roleOrPlayer) {
    const bool dressed = IsDressed(unit, roleOrPlayer);
    // Called for NPCs too, because "Dead" is marked All. It is the one row of this table that an
    // NPC gets.
    Bind(unit, kPlayerBindings, roleOrPlayer, dressed);
    Bind(unit, kAppearanceBindings, roleOrPlayer, dressed);
    // Builds the first costume only for a dressed unit that is not transfigured and whose job is
    // not above TempRoleJob. DataObject is tested before it is queried, so a unit without data
    // skips this step and still gets the remaining bindings.
    if (dressed && unit.DataObject && unit.DataObject->QueryPropInt64("TransfigurationModel") == 0 &&
        unit.Job <= GameDefine::TempRoleJob) {
        unit.UpdateFashionParts();
    }
    // Comes after the costume step, so the first calls for "Will" and "WorldWarCamp" run once the
    // fashion parts have been updated.
    Bind(unit, kEveryUnitBindings, roleOrPlayer, dressed);
    for (const OwnAtInstantiation& entry : kModelHandlers) {
        // Passing false means that the model and weapon handlers answer later changes and do not
        // run during instantiation.
        unit.RegistPropChange(std::string(entry.property), {&unit, entry.handler}, false);
    }
}

// Tests for START alone; each other link state gives false. The manager is taken by reference, so
// the caller must have checked that there is one.
bool LinkStarted(const LinkNpcManager& link) { return link.linkState == LinkNpcManager::LinkState::START; }

}  // namespace kage

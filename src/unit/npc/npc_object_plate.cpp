/*
 * Gives an NPC its name and the plate over its head, and binds the server properties that matter
 * to its kind. Combat setup adds the unit's components, builds the name and lets NpcRules choose a
 * plate, while service setup works from the script name alone. Either way the plate comes from
 * TakePlate, is filled by InitHUD, is registered with the HUD manager and is kept in HudComponent.
 * That field is null when no plate could be had, so the later update methods test it first.
 */
#include "common/client_const_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_pool.h"
#include "unit/npc/internal/client_events.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/npc_rules.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using H = HUDManager;

// A unit wears one plate: one that is held goes back before another is taken, or it would stay registered and on
// screen over the unit, as the treasure dog's monster plate stood over its own.
Ref<HUD> TakePlate(NpcObject& unit, H::HUDType kind) {
    // FreeHUD leaves HudComponent null and callers store this result there, so a failed take
    // leaves the unit without a plate.
    unit.FreeHUD();
    const Ref<HUDManager> manager = HUDManager::Instance();
    return manager ? manager->GetHUD()->GetCacheHUD(kind) : nullptr;
}

// Makers call this after InitHUD, so the manager receives a plate that is already filled.
void Register(Ref<HUD> plate) {
    if (const Ref<HUDManager> manager = HUDManager::Instance()) manager->AddHud(plate);
}

std::string ConfigText(int64_t configId) { return TextData::GetCharacterText(std::to_string(configId)); }

}  // namespace

// Takes the server's NpcName first, then the config text, then the bare config ID: a unit 4012
// with neither text is called "4012". With translateMercenary set, a CondottiereNpc's NpcName is
// treated as a text ID and looked up. Listed config IDs finally get the local player's name worked
// in by MirrorName.
std::string NpcObject::BuildName(bool translateMercenary) const {
    std::string n = DataObject ? DataObject->QueryPropString("NpcName") : "";
    if (n.empty()) {
        n = ConfigText(ConfigId());
    } else if (translateMercenary && Script() == "CondottiereNpc") {
        n = TextData::GetCharacterText(n);
    }
    std::string name = n.empty() ? std::to_string(ConfigId()) : n;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (GameData::HasModifyNameByID(ConfigId()) && units && units->mRoleObject)
        name = NpcRules::MirrorName(name, units->mRoleObject->Name);
    return name;
}

// Name and NpcType must be set before the plate is chosen, because ChoosePlate and the makers
// below read them.
void NpcObject::SetUpCombat() {
    mIsNormalNpc = true;
    AddSkillBase();
    AddFightBase();
    AddScriptAnimBase();
    AddMoveBase();
    AddFSMBase();
    AddWeaponBase();
    IsTrajactoryNpcObject = IsRole = IsPlayer = false;
    IsNpc = true;
    // HpRatio is passed on with a maximum of 100, so 45 stands for 45 of 100.
    const int hp = DataObject ? DataObject->QueryPropInt("HpRatio") : 0;
    Name = BuildName(true);
    NpcType = DataObject ? DataObject->QueryPropInt("NpcType") : 0;

    const std::string script = Script();
    const Shared<NpcItem> row = npcConfigData();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    // Without a local player the unit counts as being on another side.
    const bool sameSide = units && units->mRoleObject && UnitObjectManager::IsTeam(units->mRoleObject, this);
    const NpcRules::Plate plate =
        NpcRules::ChoosePlate(script, NpcType, sameSide, row ? row->GuideNpcType : 0, row && row->BossHUD);
    if (plate.namedByConfig) Name = ConfigText(ConfigId());
    // Zero means the rules have no opinion, and the present EnemyType stays.
    if (plate.enemyType) EnemyType = plate.enemyType;
    // Blanks the plate's text while Name itself keeps its value for other uses.
    const std::string shown = plate.emptyName ? "" : Name;
    switch (plate.maker) {
        case NpcRules::Maker::Default:
            // Type 8 passes its ratio out of 100, other types 0 of 0. AddHud uses these figures
            // for BrisolaTrialNpc and drops them for other scripts.
            AddHud(shown, NpcType == 8 ? hp : 0, NpcType == 8 ? 100 : 0);
            break;
        case NpcRules::Maker::Npc:
            AddNpcHud(shown, plate.quality);
            break;
        case NpcRules::Maker::Normal:
            AddNormalHud(shown, hp, 100, plate.kind);
            break;
        case NpcRules::Maker::Player:
            AddPlayerHud(shown, hp, 100, plate.kind);
            break;
        case NpcRules::Maker::None:
            break;
    }
    if (plate.hpBindings) {
        BindProp(std::string(ClientConstDefine::Hp), {this, &NpcObject::OnNpcHpChange}, false);
        BindProp("MaxHp", {this, &NpcObject::OnNpcHpChange}, false);
        BindProp("MaxHpAdd", {this, &NpcObject::OnNpcHpChange}, true);
        BindProp("RoleHide", {this, &NpcObject::OnNpcHideChange}, true);
    }

    if (ModelObject) {
        // Models without this child are left alone; on the rest the ring shows for strong NPC
        // types.
        if (const Ref<SceneTransform> ring = ModelObject->Transform()->Find("boss_quan"))
            ring->Object()->SetActive(NpcRules::IsStrong(NpcType));
    }
    // Runs after the switch, so its name and plate replace what the rules chose; TakePlate gives
    // the earlier plate back.
    if (script == "MapNpc") {
        Name = ConfigText(ConfigId());
        AddHud(Name, 0, 0);
    }
    if (script != "TrapNpc") SetTargetEffect();
    // The test on the stored effect keeps a repeated setup from starting a second one.
    if (script == "ConvoyNpc" && !ConvoyLordFastRunEffect) PlayConvoyFastRunEffect();
    if (NpcRules::IsWorldWar(script)) {
        BindProp("WorldWarSealPoints", {this, &NpcObject::OnNpcSealPointsChange}, true);
        BindProp("WorldWarChargePoints", {this, &NpcObject::OnChargePointChange}, true);
        BindProp("WorldWarChargeStatus", {this, &NpcObject::WorldChargeStatus}, true);
        ListenToWorldWarRecords(true);
    }
}

void NpcObject::SetUpService() {
    const std::string script = Script();
    if (NpcRules::IsService(script)) {
        Name = ConfigText(ConfigId());
        AddHud(Name, 0, 0);
    }
    if (script == "BrisolaTrialNpc") BindProp("NpcState", {this, &NpcObject::OnNpcStateChange}, true);
    if (script == "GeneralNpc") BindProp("SummonState", {this, &NpcObject::OnSummonStateChanged}, true);
    // The plate is filled straight from the properties, so a statue without a DataObject gets
    // neither plate nor bindings.
    if (script == "StatueNpc" && DataObject) {
        AddGuildWorldWarNpcHud(DataObject->QueryPropString("GuildName"), DataObject->QueryPropInt64("DisplayRoleTitle"),
                               DataObject->QueryPropString("NpcName"));
        BindProp("Resource", {this, &NpcObject::OnGuildWorldWarModelChange}, false);
        // The three texts the plate was just filled from share one handler.
        for (const char* prop : {"NpcName", "DisplayRoleTitle", "GuildName"})
            BindProp(prop, {this, &NpcObject::OnGuildWorldWarPropChange}, false);
    }
    if (script == "WorldWarFlag") BindProp("CampValue", {this, &NpcObject::OnWarCampValueChange}, true);
}

void NpcObject::AddHud(const std::string& name, int hp, int maxHp) {
    if (Script() == "BrisolaTrialNpc") {
        HudComponent = TakePlate(*this, H::KILLSTARNPC);
        if (HudComponent) {
            HudComponent->InitHUD(Transform(), name, hp, maxHp, H::KILLSTARNPC);
            // Callers may have passed 0 of 0, so the bar is set again from the current HpRatio.
            HudComponent->UpdateHp(DataObject ? DataObject->QueryPropInt("HpRatio") : 0);
            Register(HudComponent);
        }
    } else {
        AddNpcHud(name, 1);
    }
    // Applies to both branches: the plate's child status parts start hidden.
    if (HudComponent) HudComponent->ShowChildrenStatus(false);
}

void NpcObject::AddNpcHud(const std::string& npcName, int quality) {
    HudComponent = TakePlate(*this, H::NPC);
    if (!HudComponent) return;
    HudComponent->InitHUD(Transform(), npcName, quality, H::NPC);
    Register(HudComponent);
}

void NpcObject::AddNormalHud(const std::string& name, int hp, int maxHp, HUDManager::HUDType type) {
    HudComponent = TakePlate(*this, type);
    if (!HudComponent) return;
    HudComponent->InitHUD(Transform(), name, hp, maxHp, type);
    // The ratio is read again here and takes effect after the hp given to InitHUD; without a
    // DataObject it is 0.
    HudComponent->UpdateHp(DataObject ? DataObject->QueryPropInt("HpRatio") : 0);
    HudComponent->ShowChildrenStatus(false);
    Register(HudComponent);
}

// Differs from a normal plate in nothing but the HUD type the caller passes.
void NpcObject::AddPlayerHud(const std::string& name, int hp, int maxHp, HUDManager::HUDType type) {
    AddNormalHud(name, hp, maxHp, type);
}

void NpcObject::AddGuildWorldWarNpcHud(const std::string& guildName, int64_t title, const std::string& name) {
    HudComponent = TakePlate(*this, H::GUILDWORLDNPC);
    if (!HudComponent) return;
    HudComponent->InitHUD(Transform(), guildName, title, name, H::GUILDWORLDNPC);
    Register(HudComponent);
}

// May be called repeatedly, as a second call finds no plate. The reference is dropped even when
// the manager is already gone.
void NpcObject::FreeHUD() {
    if (!HudComponent) return;
    if (const Ref<HUDManager> manager = HUDManager::Instance()) manager->GetHUD()->FreeHud(HudComponent);
    HudComponent = nullptr;
}

void NpcObject::UpdateTaskInfo(const std::string& taskFlag) {
    if (HudComponent && DataObject) HudComponent->UpdateHudTaskFlag(Transform(), taskFlag);
}

// Name stays free of the ownership suffix; the suffix goes into the line shown on the plate.
void NpcObject::UpdateName() {
    if (!HudComponent || !DataObject) return;
    Name = BuildName(false);
    const std::string exclusive = DataObject->QueryPropString("ExclusiveName");
    std::string line = Name;
    const auto owned = [&](std::string_view textId) {
        line += NpcRules::MirrorName(TextData::GetCharacterTextUseColor(textId), exclusive);
    };
    // A team claim wins over a player claim: with both IDs set, just the team text is added.
    if (DataObject->QueryPropInt("ExclusiveTeamID") != 0) {
        owned("name_exclusive_team");
    } else if (DataObject->QueryPropInt64("ExclusiveGUID") != 0) {
        owned("name_exclusive_player");
    }
    HudComponent->UpdateHudName(Transform(), line);
}

void NpcObject::OnHpColorChange(const std::string&) {
    if (HudComponent) HudComponent->ChangeNameColorByProperty();
}

// Updates the field alone; the plate and ring picked in SetUpCombat stay as they are.
void NpcObject::OnNpcTypeChange(const std::string& propName) {
    if (DataObject) NpcType = DataObject->QueryPropInt(propName);
}

void NpcObject::OnExclusiveNameChange(const std::string&) {
    if (HudComponent) UpdateName();
}

// The event carries the unit's ID and no hp figure, so a listener has to look the values up.
void NpcObject::OnNpcHpChange(Shared<GameSceneObj>) {
    RaiseClientEvent(ClientEventDefine::MainPanel_NpcHpMsg, Any::Of(Ident));
}

}  // namespace kage

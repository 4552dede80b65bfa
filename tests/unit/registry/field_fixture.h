// The local player at the origin facing +z, in a force that the monsters' force is hostile to, over a registry of
// real units.
#pragma once

#include "config/combat/camp_data.h"
#include "unit/registry/registry_fixture.h"

namespace kage {

class FieldTest : public RegistryTest {
protected:
    static constexpr int kOwnForce = 1;
    static constexpr int kMonsterForce = 2;

    FieldTest() {
        const auto own = MakeShared<GameDefine::Force>();
        own->mHostile = {kMonsterForce};
        CampData::mForceDataDic.Set(kOwnForce, own);
        CampData::mForceDataDic.Set(kMonsterForce, MakeShared<GameDefine::Force>());
        ArriveOwn();
        mRole = mUnits->mRoleObject;
        mRole->SetPosition({});
        mRole->SetRotation(Quaternion::Identity());
        mRole->Force = kOwnForce;
        mRole->IsRole = true;
    }

    // An NPC of the monsters' force at `at`.
    Ref<IUnitObject> Npc(uint32_t n, Vector3 at, std::string_view script = "NormalNpc", int64_t config = 0,
                         int npcType = 1) {
        const Shared<GameSceneObj> object = Object(Id(n), UnitObjectManager::UnitObjectType_Npc, script, config);
        Set(*object, "CurState", Var(VarType::Int, 1));
        Arrive(Id(n));
        // Ordinary NPCs wait in the creation queue.
        if (!mUnits->FindUnitObject(Id(n))) mUnits->AddObj(Id(n));
        const Ref<IUnitObject> unit = mUnits->FindUnitObject(Id(n));
        unit->SetPosition(at);
        unit->Force = kMonsterForce;
        unit->NpcType = npcType;
        // As a unit whose model has loaded.
        unit->IsNpc = true;
        return unit;
    }
    Ref<IUnitObject> Monster(uint32_t n, Vector3 at, int64_t config = 0) { return Npc(n, at, "NormalNpc", config); }

    Ref<RoleObject> mRole;
};

}  // namespace kage

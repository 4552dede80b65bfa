// Units that the server links to one another, with models that the test delivers and NPC rows for what is carried.
#pragma once

#include "config/world/npc_data.h"
#include "support/engine/flat_nav_mesh.h"
#include "unit/move/move_component.h"
#include "unit/registry/link_npc_manager.h"
#include "unit/registry/model_fixture.h"

namespace kage {

using State = LinkNpcManager::LinkState;

using Units = UnitObjectManager;

constexpr int64_t kCrate = 501;
constexpr int64_t kJar = 502;
constexpr int64_t kHidden = 503;

class Links : public HeldModelTest {
protected:
    Links() {
        // A hand that carries and lifts.
        const Ref<SceneObject> model = mModels->model;
        const Ref<SceneObject> hand = SceneObject::Create("Bip001 R Hand", model->Transform());
        hand->Transform()->SetLocalPosition({0.3f, 1.2f, 0.4f});
        SceneObject::Create("CarryPoint", hand->Transform())->Transform()->SetLocalPosition({0, 0, 0.5f});
        SceneObject::Create("LiftPoint", hand->Transform())->Transform()->SetLocalPosition({0, 0.8f, 0});
        for (const auto& [config, carry] : {std::pair{kCrate, 0}, std::pair{kJar, 1}, std::pair{kHidden, 3}}) {
            auto row = MakeShared<NpcItem>();
            row->ID = config;
            row->ScaleMode = 100;
            row->CarryType = static_cast<uint8_t>(carry);
            NpcData::mNpcDic.Set(config, row);
        }
        ArriveOwn();
        mModels->DeliverAll();
    }
    ~Links() override { NpcData::mNpcDic.Clear(); }

    // On a flat mesh, another player standing at `at` and a walker for the local player's unit.
    struct WalkerBesideMate {
        Ref<IUnitObject> mate, own;
        Ref<MoveComponent> mover;
    };
    WalkerBesideMate WalkerAndMateAt(const Vector3& at) {
        SpawnFlatNavMesh(40);
        WalkerBesideMate pair{Player(3), nullptr, nullptr};
        mModels->DeliverAll();
        pair.own = mUnits->mRoleObject;
        if (pair.mate && pair.mate->ModelObject) pair.mate->SetPosition(at);
        pair.mover = SceneObject::Create("Walker")->AddComponent<MoveComponent>();
        pair.mover->UnitObject = pair.own;
        return pair;
    }

    Ref<IUnitObject> Player(uint32_t n) { return Bring(Id(n), Units::UnitObjectType_Player, ""); }
    Ref<IUnitObject> Crate(uint32_t n, int64_t config = kCrate) {
        return Bring(Id(n), Units::UnitObjectType_Npc, "EventNpc", config);
    }
    void LinkEvent(ObjID linked, ObjID target) { mUnits->on_link_to(VarList::Of(linked, target, 0.f, 0.f, 0.f, 0.f)); }
    // The player carries it as a box: the property that the server sets with the link.
    void Carrying(ObjID carrier, ObjID carried) {
        Var value;
        value.SetObject(carried);
        Set(*mClient->GetCurrentScene()->GetSceneObj(carrier), "CarryObject", value);
        mReceiver->Raise(SocketEvent::E_ON_OBJECT_PROPERTY_CHANGE, carrier, std::string("CarryObject"));
    }
};

}  // namespace kage

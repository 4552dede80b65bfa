#include "unit/npc/local_unit_object.h"

#include "common/log_manager.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/registry/client_create_npc_behaviour.h"

namespace kage {

LocalUnitObject::LocalUnitObject() { DataObject = MakeShared<GameSceneObj>(); }

// Creation and the model-ready step each take a plate, in either order as the model is pooled or loaded; taking one
// gives back the one held. The model-ready step names the plate; a model that was ready at once took that step
// before this plate existed, so the plate is named here as a later model would have named it, and a unit wears its
// name however its model came.
void LocalUnitObject::CreateObject() {
    NpcObject::CreateObject();
    AddHud("", 0, 0);
    if (ModelObject) UpdateName();
    AddMoveBase();
}

void LocalUnitObject::FreeHUD() { NpcObject::FreeHUD(); }

void LocalUnitObject::DestroyObject() {
    if (Object()) SceneObject::Destroy(Object()->GetComponent<ClientAroundNpcBehaviour>());
    NpcObject::DestroyObject();
}

void LocalUnitObject::MoveState(bool move) {
    if (IsDead() || !AnimatorComponent) return;
    const Ref<kage::AnimatorComponent> driver = AnimatorComponent;
    if (move) {
        driver->ForcePlayAction("Run", false);
        return;
    }
    if (FSMComponent && FSMComponent->InState(FSMDefine::FSMSTATE_HURT)) return;
    if (IsTransfer()) return;
    if (driver->isRun() || driver->isIdle() || driver->isFightIdle() || driver->isPatrol() || driver->isBorn() ||
        driver->isLeftWalk() || driver->isRightWalk()) {
        driver->ForcePlayAction("Idle", false);
    }
}

void LocalUnitObject::SetCanMove() {
    if (DataObject) DataObject->UpdateProperty("CantMove", Var(VarType::Int, 1));
}

void LocalUnitObject::SetMoveSpeed(float moveSpeed) {
    LogManager::Log("SetMoveSpeed ", moveSpeed);
    if (DataObject) DataObject->UpdateProperty("MoveSpeed", Var(VarType::Float, moveSpeed));
}

}  // namespace kage

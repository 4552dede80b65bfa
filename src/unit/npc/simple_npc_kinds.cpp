/*
 * Adds event and door handling around the base NPC's life calls. The gathering point raises one
 * client event after its model is ready and another before it is torn down, while the trigger only
 * forwards to the base. The door binds its state property once the model is ready, poses itself at
 * once from the current value, and from then on only sets animator bools when the binding calls.
 * Its binding is removed before the base teardown.
 */
#include "unit/npc/simple_npc_kinds.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/animation/animator.h"
#include "net/model/game_scene_obj.h"
#include "unit/anim/animator_component.h"
#include "unit/registry/bind_prop_manager.h"

namespace kage {
namespace {

constexpr int kClosed = 0;
constexpr int kOpen = 1;
constexpr int kOpenToo = 2;
constexpr std::string_view kOpenState = "10400010_1";
constexpr std::string_view kClosedState = "10400010_2";

// With no event manager the event is dropped, not queued.
void Raise(uint16_t id, const Any& argument) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(id, argument);
}

}  // namespace

// ---- Food gathering point

void GatherNpcObject::CreateObject() { NpcObject::CreateObject(); }

void GatherNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    Raise(ClientEventDefine::Gather_Creat_Item, Any(Ref<IUnitObject>(this)));
}

void GatherNpcObject::DestroyObject() {
    // Raised before the base teardown, so listeners receive the unit while it is still whole.
    Raise(ClientEventDefine::Gather_Destory_Item, Any(Ref<IUnitObject>(this)));
    NpcObject::DestroyObject();
}

// ---- Trigger

void TriggerNpcObject::CreateObject() { NpcObject::CreateObject(); }
void TriggerNpcObject::InstantiateComplete(Ref<SceneObject> go) { NpcObject::InstantiateComplete(go); }
void TriggerNpcObject::DestroyObject() { NpcObject::DestroyObject(); }

// ---- Obstruction door

void ObstructNpc::CreateObject() { NpcObject::CreateObject(); }

void ObstructNpc::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    // Binding comes after the base call, which receives the model. The direct call that follows
    // passes null on purpose, to choose the snapping path.
    BindProp("ControllerState", {this, &ObstructNpc::OnControllerState}, false);
    OnControllerState(nullptr);
}

void ObstructNpc::DestroyObject() {
    // Names the same object, property and method as the binding did, so the two must be changed
    // together.
    BindPropManager::UnBindProp(Ref<IUnitObject>(this), "ControllerState",
                                IUnitObject::BindCallBack{this, &ObstructNpc::OnControllerState}, false);
    NpcObject::DestroyObject();
}

void ObstructNpc::OnControllerState(Shared<GameSceneObj> sceneObj) {
    // Read before the animator is tested, so the field follows the server even on a model without
    // one.
    controllerState = DataObject ? DataObject->QueryPropInt("ControllerState") : 0;
    if (sceneObj) {
        ControllerState(controllerState);
        return;
    }
    if (!AnimatorComponent || !AnimatorComponent->mAnimator) return;
    const Ref<Animator> animator = AnimatorComponent->mAnimator;
    if (controllerState == kClosed) {
        // Both bools are set along with the played state, so that the animator's conditions agree
        // with the pose it is put in. A value such as 3 matches neither branch and leaves bools
        // and state as they were.
        animator->SetBool("Closed", true);
        animator->SetBool("Opened", false);
        animator->Play(kClosedState, Animator::kAnyLayer, 1.f);
    } else if (controllerState == kOpen || controllerState == kOpenToo) {
        animator->SetBool("Closed", false);
        animator->SetBool("Opened", true);
        animator->Play(kOpenState, Animator::kAnyLayer, 1.f);
    }
    // A step of zero time applies the new pose now instead of at the animator's next update.
    animator->Update(0);
}

void ObstructNpc::ControllerState(int state) {
    if (!AnimatorComponent || !AnimatorComponent->mAnimator) return;
    const Ref<Animator> animator = AnimatorComponent->mAnimator;
    if (state == kClosed) {
        animator->SetBool("Closed", true);
        animator->SetBool("Opened", false);
    } else if (state == kOpen || state == kOpenToo) {
        animator->SetBool("Closed", false);
        animator->SetBool("Opened", true);
    }
}

}  // namespace kage

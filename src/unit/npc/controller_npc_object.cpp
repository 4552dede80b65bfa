/*
 * Drives a mechanism's animation from a server property and opens or closes the operation panel as
 * the local player comes and goes. Property callbacks refresh controllerState, and the update
 * reads it together with the player's distance. showFlag records that this unit opened the panel,
 * so each crossing of the border creates or destroys the view once.
 */
#include "unit/npc/controller_npc_object.h"

#include "common/client_event_define.h"
#include "engine/animation/animator.h"
#include "engine/core/scene_transform.h"
#include "net/model/game_scene_obj.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/animator_component.h"
#include "unit/npc/internal/client_events.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

constexpr std::string_view kIdleState = "SceneModel_10620003_diaoqiaojiguan_2";
constexpr std::string_view kWorkingState = "SceneModel_10620003_diaoqiaojiguan_1";
constexpr float kPanelTime = 2;

}  // namespace

void ControllerNpcObject::InstantiateComplete(Ref<SceneObject> go) {
    NpcObject::InstantiateComplete(go);
    // The reach is 0 until the model is in, so before this the panel could open only for a player
    // at exactly the unit's position.
    triggerDistance = kTriggerDistance;
    BindProp("ControlNumNow", {this, &ControllerNpcObject::OnControllerNumChanged}, false);
    BindProp("ControllerState", {this, &ControllerNpcObject::OnControllerState}, false);
    // Called once by hand, so that the state already on the data object shows on the new model
    // without waiting for a change.
    OnControllerState(DataObject.As<GameSceneObj>());
}

void ControllerNpcObject::OnControllerState(Shared<GameSceneObj>) {
    if (!DataObject) return;
    controllerState = DataObject->QueryPropInt("ControllerState");
    ControllerState(controllerState);
}

void ControllerNpcObject::ControllerState(int state) {
    // Without an animator the state is still kept in controllerState, and the panel check goes by
    // it.
    const Ref<Animator> animator = AnimatorComponent ? AnimatorComponent->mAnimator : nullptr;
    if (!animator) return;
    // Any state other than 0, 1 and 2 leaves the current animation as it is.
    if (state == 0) {
        animator->Play(kIdleState);
    } else if (state == 1 || state == 2) {
        animator->Play(kWorkingState);
    }
}

void ControllerNpcObject::OnControllerNumChanged(Shared<GameSceneObj>) {
    if (DataObject)
        RaiseClientEvent(ClientEventDefine::UpdateControllerPlayers, Any(DataObject->QueryPropInt("ControlNumNow")));
}

void ControllerNpcObject::OnUpdate() {
    NpcObject::OnUpdate();
    // The base update may have destroyed the unit, and a panel opened after DestroyObject would
    // have nothing left to close it.
    if (!IsDestroyed) CheckTrigger();
}

void ControllerNpcObject::CheckTrigger() {
    const Ref<RoleObject> role = LocalPlayer();
    if (!role || !role->Transform() || !Transform()) return;
    // The border counts as within reach: in state 0 the panel is open at 4 metres and closed at
    // 4.1. A change to state 1 closes it even if the player has not moved.
    const bool inReach = Vector3::Distance(role->Transform()->Position(), Transform()->Position()) <= triggerDistance &&
                         controllerState == 0;
    if (inReach && !showFlag) {
        showFlag = true;
        OperateData data{.type = 1, .objID = Ident, .uObj = this, .time = kPanelTime};
        if (DataObject) {
            data.value = static_cast<float>(DataObject->QueryPropInt("ControlNumNow"));
            data.count = static_cast<float>(DataObject->QueryPropInt("NeedControlNum"));
            data.triggerObjID = DataObject->QueryPropInt("TriggerObjID");
        }
        // The data goes in before CreateView, so it is in place when the panel opens.
        IView::SetUIData(kPanel, Any::Of(data));
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView(kPanel, true);
    } else if (!inReach && showFlag) {
        ClosePanel();
    }
}

void ControllerNpcObject::ClosePanel() {
    showFlag = false;
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->DestroyView(kPanel);
}

void ControllerNpcObject::DestroyObject() {
    // The panel would stay open on a unit that is gone.
    if (showFlag) ClosePanel();
    UnBindProp();
    NpcObject::DestroyObject();
}

}  // namespace kage

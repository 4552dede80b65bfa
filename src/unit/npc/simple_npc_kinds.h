// Server NPC kinds that each add one small behaviour to the NPC unit: the food gathering point, the trigger and the
// obstruction door.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

// A food gathering point: the interface hears of it once its model is ready (client event 106) and before it goes
// (107). An ordinary "GatherNpc" is a plain NPC and raises neither.
class GatherNpcObject : public NpcObject {
public:
    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void DestroyObject() override;
};

// An area that the server fires as players enter it.
class TriggerNpcObject : public NpcObject {
public:
    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void DestroyObject() override;
};

// A door that the server opens and closes through "ControllerState": 0 closed, 1 or 2 open. Its model's animator has
// the bools "Closed" and "Opened" and the states "10400010_1" (open) and "10400010_2" (closed).
class ObstructNpc : public NpcObject {
public:
    // The last "ControllerState" read.
    int controllerState = 0;

    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void DestroyObject() override;

    // The binding's call (with the data object) lets the animator blend to the new state; the first call after the
    // model is ready (without one) snaps it there.
    void OnControllerState(Shared<GameSceneObj> sceneObj);
    void ControllerState(int state);
};

}  // namespace kage

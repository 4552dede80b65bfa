// A lever-like mechanism: its animation follows the server's "ControllerState", and it opens the operation panel while
// the local player stands within reach and the mechanism is idle.
#pragma once

#include <cstdint>

#include "unit/npc/npc_object.h"

namespace kage {

// What the operation panel opens with.
struct OperateData {
    int type = 0;
    ObjID objID;
    Ref<IUnitObject> uObj;
    float value = 0;
    float count = 0;
    float time = 0;
    int triggerObjID = 0;
};

class ControllerNpcObject : public NpcObject {
public:
    static constexpr std::string_view kPanel = "OperatorPanel";
    static constexpr float kTriggerDistance = 4;

    void CreateObject() override { NpcObject::CreateObject(); }
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override;
    void DestroyObject() override;

    void OnControllerState(Shared<GameSceneObj> sceneObj);
    void OnControllerNumChanged(Shared<GameSceneObj> sceneObj);
    void ControllerState(int state);
    void CheckTrigger();

    float triggerDistance = 0;
    // This controller opened the operation panel.
    bool showFlag = false;
    int controllerState = 0;

private:
    void ClosePanel();
};

}  // namespace kage

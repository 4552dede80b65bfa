// Obstacles made by the server: a passive one whose model follows the show-units switch and the server's scale, and an
// attackable one with a monster plate, its own model scale, an air wall and the fight components.
#pragma once

#include "unit/npc/npc_object.h"

namespace kage {

class OcclusionNpcObject : public NpcObject {
public:
    void CreateObject() override { NpcObject::CreateObject(); }
    void InstantiateComplete(Ref<SceneObject> go) override;
    void OnUpdate() override { NpcObject::OnUpdate(); }
    void DestroyObject() override { NpcObject::DestroyObject(); }
};

class OcclusionAttackingNpcObject : public NpcObject {
public:
    void CreateObject() override;
    void InstantiateComplete(Ref<SceneObject> go) override;
    void FreeHUD() override;
    void OnUpdate() override { NpcObject::OnUpdate(); }
    void DestroyObject() override { NpcObject::DestroyObject(); }
    using NpcObject::OnLocation;
    void OnLocation(Vector3 target, float orient) override { NpcObject::OnLocation(target, orient); }

    // Takes and shows a plate of that kind; `hp` and `maxHp` are not used.
    void AddNormalHud(const std::string& name, int hp, int maxHp, HUDManager::HUDType type);
    // True hides.
    void SetInvisible(bool visible) { ShowModel(!visible); }
    void OnNpcHideChange(Shared<GameSceneObj> sceneObj);
    // Plays the state on the model's own animator.
    void PlayAction(const std::string& animName);
    void ForcePlayAction(const std::string& animName);
};

}  // namespace kage

/*
 * Keeps at most one tool in a player's hand. Init finds the hand; OnCreateLiveTool takes the tool
 * from the pool or loads it, both ways ending in Hold; Clear gives it back. mGoLiveTool is the
 * sign that a tool is held, and makes repeated requests cheap.
 */
#include "unit/anim/live_component.h"

#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"

namespace kage {

// For a unit that is no player the hand stays empty, and Hold and the load's answer then both
// refuse a tool.
void LiveComponent::Init() {
    const Ref<SceneTransform> parent = Transform()->Parent();
    const bool player = parent && (parent->GetComponent<RoleObject>() || parent->GetComponent<PlayerObject>());
    mLiveToolTrans = nullptr;
    if (!player) return;
    // Only a direct child counts.
    for (int i = 0, count = Transform()->ChildCount(); i < count; ++i) {
        const Ref<SceneTransform> child = Transform()->GetChild(i);
        if (child && child->Object()->Name() == kHand) {
            mLiveToolTrans = child;
            return;
        }
    }
}

void LiveComponent::OnCreateLiveTool(std::string toolName) {
    if (toolName.empty() || toolName == kStopGather) {
        Clear();
        return;
    }
    if (mGoLiveTool) return;
    const std::string path = ResourcesDefine::mCharacterLiveToolPath + toolName;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        // The hand is tested before GetPool, so that no tool leaves the pool without a place to
        // go.
        if (mLiveToolTrans) Hold(pool->GetPool(path));
        return;
    }
    // Synchronous, so that the next frame's request finds the tool held.
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadAsset(path, {this, &LiveComponent::LoadLiveToolComplete}, Any(mLiveToolTrans),
                             IResExtend::Prefab, true, false);
}

void LiveComponent::LoadLiveToolComplete(const Any& o, const Any& obj) {
    const Ref<SceneObject> loaded = o.Is<Ref<SceneObject>>() ? o.As<Ref<SceneObject>>() : nullptr;
    const Ref<SceneTransform> hand = obj.Is<Ref<SceneTransform>>() ? obj.As<Ref<SceneTransform>>() : nullptr;
    // All the tests come before the copy is made, so a refused answer leaves no stray object
    // behind.
    if (!loaded || !hand || mGoLiveTool) return;
    const Ref<SceneObject> tool = SceneObject::Instantiate(loaded);
    tool->SetActive(true);
    // Has to precede Hold, which reads the hand from this member.
    mLiveToolTrans = hand;
    Hold(tool);
    if (!Graphics::Quality()->shadows) return;
    if (const Ref<SkinnedMeshRenderer> skin = tool->GetComponentInChildren<SkinnedMeshRenderer>(true))
        skin->castShadows = true;
}

void LiveComponent::Hold(Ref<SceneObject> tool) {
    if (!tool || !mLiveToolTrans) return;
    mGoLiveTool = tool;
    tool->Transform()->SetParent(mLiveToolTrans, false);
    tool->Transform()->SetLocalPosition({0, 0, 0});
    tool->Transform()->SetLocalEulerAngles({90, 0, 0});
}

void LiveComponent::Clear() {
    if (!mGoLiveTool) return;
    // Without a pool manager the tool is destroyed instead, so it does not stay in the hand either
    // way.
    if (const Ref<PoolManager> pool = PoolManager::Instance()) {
        pool->AddPool(mGoLiveTool, true);
    } else {
        SceneObject::Destroy(mGoLiveTool);
    }
    mGoLiveTool = nullptr;
}

}  // namespace kage

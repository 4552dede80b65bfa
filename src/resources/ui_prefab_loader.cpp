/*
 * Loads a template from the folder of the selected language and puts a copy under its own object.
 * Creation and first frame both call LoadAt, which goes on only for the step that mStep names;
 * Place then makes the copy.
 */
#include "resources/ui_prefab_loader.h"

#include "engine/core/scene_object.h"
#include "resources/res_manager.h"
#include "resources/reset_transform.h"
#include "resources/resources_define.h"

namespace kage {

void UIPrefabLoader::LoadAt(ExecuteStep step) {
    if (step != mStep || mPrefabPath.empty()) return;
    // The language is read only here, so a later change of language does not replace the copy.
    const std::string path = ResourcesDefine::InLanguageFolder(ResourcesDefine::mDynamicUIPrefab, mPrefabPath);
    IResManager::Instance()->LoadAsset(path, {this, &UIPrefabLoader::Place}, {}, IResExtend::Prefab, true, false);
}

void UIPrefabLoader::Place(const Any& asset, const Any&) {
    const auto original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    mInst = SceneObject::Instantiate(original, Transform());
    ResetLocalTransform(mInst->Transform());
}

// Only the copy is destroyed; the template it was made from is left alone.
void UIPrefabLoader::OnDestroyed() { SceneObject::Destroy(mInst); }

}  // namespace kage

#include "scene/scene_object_manager.h"

#include "common/log_manager.h"
#include "resources/scene_obj_res_manager.h"

namespace kage {

void SceneObjectStruct::SwapIn() {
    if (!isShowObj) objectSwap(true, shared_from_this());
    isShowObj = true;
}

void SceneObjectStruct::SwapOut() {
    objectSwap(false, shared_from_this());
    isShowObj = false;
}

Ref<SceneObjectManager> SceneObjectManager::Instance() {
    // Never freed: its callback may be a script's, and must not be released after the scripts are gone.
    static auto* const instance = new SceneObjectManager;
    return instance;
}

void SceneObjectManager::Init(const Any& scenData) {
    const auto scene = scenData.As<Shared<SceneObjectDataStruct>>();
    if (!scene) return;
    mCurSceneObjData = scene;
    mCurSceneObjRes = MakeShared<SceneObjResManager>();
    mQuadtree = MakeShared<UQuadtree>(scene->Bound);
    for (const SceneObjectData& data : scene->SceneAllObjData) {
        const auto object = mSceneObjList.Add(MakeShared<SceneObjectStruct>());
        object->objectData = MakeShared<SceneObjectData>(data);
        object->objectSwap = {this, &SceneObjectManager::SceneObjSwapInOrOut};
        mQuadtree->Receive(object);
    }
}

void SceneObjectManager::OnUpdate(Vector3 position) {
    // The copy keeps the tree alive if a callback ends the streaming.
    if (const Shared<UQuadtree> tree = mQuadtree) tree->Update(position.XZ());
}

void SceneObjectManager::SceneObjSwapInOrOut(bool isIn, Shared<SceneObjectStruct> sceneObj) {
    if (!sceneObj || !sceneObj->objectData || !mCurSceneObjRes) return;
    const Shared<SceneObjectData> data = sceneObj->objectData;
    if (!isIn) {
        // An object that lies in several cells is swapped out by each, but has only one reference to give back.
        if (sceneObj->isShowObj) mCurSceneObjRes->DestroySceneObj(data->resPath);
    } else if (const auto clone = mCurSceneObjRes->GetCloneObjRes(data->resPath); clone && clone->Index > 0) {
        ++clone->Index;
    } else if (ReqLoadAsset) {
        mCurSceneObjRes->AddSceneObj(data->resPath);
        ReqLoadAsset(data->resPath, {Any(sceneObj)});
    } else {
        LogManager::LogError("SceneObjectManager.SceneObjSwapInOrOut 请求加载资源回调为空");
    }
}

void SceneObjectManager::LoadSceneObjCompleted(const Any& obj, std::string_view objPath) {
    if (const auto clones = mCurSceneObjRes) clones->CloneSceneObj(objPath, obj);
}

void SceneObjectManager::Destroy() {
    for (const Shared<SceneObjectStruct>& object : std::exchange(mSceneObjList, {})) {
        object->SwapOut();
        object->objectSwap = nullptr;
        object->objectData = nullptr;
    }
    mQuadtree = nullptr;
    if (const auto clones = std::exchange(mCurSceneObjRes, nullptr)) clones->Destroy();
    mCurSceneObjData = nullptr;
}

}  // namespace kage

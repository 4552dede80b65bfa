// Streams a scene's decorations around the player. The scripts load the templates that it asks for.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "scene/quadtree.h"

namespace kage {

class SceneObjResManager;
class SceneObjectStruct;

struct SceneObjectData {
    // Of a template that carries its own place in the world.
    SAVED std::string resPath;
    SAVED Vector3 extents;
    SAVED Vector3 center;
};

// The asset that lists them.
struct SceneObjectDataStruct {
    SAVED Rect Bound;
    SAVED List<SceneObjectData> SceneAllObjData;
};

using ObjectSwapInOrOut = Delegate<void(bool isIn, Shared<SceneObjectStruct> sceneObj)>;
// `args` holds the SceneObjectStruct that is coming in.
using RequestLoadAsset = Delegate<void(const std::string& objPath, const List<Any>& args)>;

class SceneObjectStruct : public IQtUserData, public std::enable_shared_from_this<SceneObjectStruct> {
public:
    Vector3 GetCenter() override { return objectData->center; }
    Vector3 GetExtends() override { return objectData->extents; }
    void SwapIn() override;
    void SwapOut() override;
    bool IsSwapInCompleted() override { return isShowObj; }
    bool IsSwapOutCompleted() override { return !isShowObj; }

    // Called before isShowObj changes.
    ObjectSwapInOrOut objectSwap;
    Shared<SceneObjectData> objectData;
    bool isShowObj = false;
};

class SceneObjectManager : public Tracked {
public:
    static Ref<SceneObjectManager> Instance();

    // Ignores anything but a SceneObjectDataStruct. Destroy the last scene first.
    void Init(const Any& scenData);
    void OnUpdate(Vector3 position);
    void LoadSceneObjCompleted(const Any& obj, std::string_view objPath);
    void Destroy();

    PROPERTY Shared<SceneObjectDataStruct> CurSceneObjData() const { return mCurSceneObjData; }
    PROPERTY Shared<UQuadtree> Quadtree() const { return mQuadtree; }

    RequestLoadAsset ReqLoadAsset;

private:
    void SceneObjSwapInOrOut(bool isIn, Shared<SceneObjectStruct> sceneObj);

    Shared<SceneObjectDataStruct> mCurSceneObjData;
    Shared<UQuadtree> mQuadtree;
    Shared<SceneObjResManager> mCurSceneObjRes;
    List<Shared<SceneObjectStruct>> mSceneObjList;
};

}  // namespace kage

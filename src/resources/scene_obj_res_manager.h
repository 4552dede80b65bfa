// The clones of a streamed scene: one for each template path, shared by the scene objects that use the path.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"

namespace kage {

class SceneObject;

struct CloneObjRes {
    // How many scene objects share the clone. The caller raises it for each one after the first.
    int Index = 0;
    Ref<SceneObject> CloneObj;
};

class SceneObjResManager {
public:
    Shared<CloneObjRes> GetCloneObjRes(std::string_view path) const { return mCurSceneAllCloneObjRes.Get(path); }
    // For a path whose template has just been asked for: one user, and no clone yet.
    void AddSceneObj(std::string_view path);
    // The template has arrived. No clone is made if its users have all gone meanwhile.
    void CloneSceneObj(std::string_view path, const Any& obj);
    // Takes off a user. The last takes the clone along.
    void DestroySceneObj(std::string_view path);
    void Destroy();

private:
    Map<std::string, Shared<CloneObjRes>> mCurSceneAllCloneObjRes;
};

}  // namespace kage

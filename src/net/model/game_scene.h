// The scene that the player stands in, with the objects that the server shows in it.
#pragma once

#include "net/model/game_object_set.h"
#include "net/model/game_scene_obj.h"

namespace kage {

class GameScene : public GameObj {
public:
    // A new object in any case, so that its message can be read to the end; the null id, or one that is taken, leaves
    // it unregistered.
    Shared<GameSceneObj> AddSceneObj(ObjID id) {
        const Shared<GameSceneObj> object = MakeShared<GameSceneObj>();
        m_Objects.Add(id, object);
        return object;
    }
    bool RemoveSceneObj(ObjID id) { return m_Objects.Remove(id); }
    void Clear() { m_Objects.Clear(); }

    Shared<GameSceneObj> GetSceneObj(ObjID id) const { return m_Objects.GetObjectByIdent(id).As<GameSceneObj>(); }
    Shared<GameSceneObj> GetSceneObjByIdent(ObjID id) const { return GetSceneObj(id); }
    int GetSceneObjCount() const { return m_Objects.GetSceneObjectCount(); }
    void GetSceneObjList(const VarList& /*args*/, Shared<VarList> result) const {
        m_Objects.GetSceneObjectList(result);
    }

private:
    GameObjectSet m_Objects;
};

using IGameScene = GameScene;

}  // namespace kage

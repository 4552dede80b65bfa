// The root of one connection's copy of the server's world: the player's id, the current scene and the views.
#pragma once

#include <string_view>

#include "net/model/game_scene.h"
#include "net/model/game_view.h"

namespace kage {

// A lookup of anything that is missing gives nothing, silently.
class GameClient {
public:
    ObjID GetPlayerIdent() const { return mStrPlayerIdent; }
    void SetPlayerIdent(ObjID id) { mStrPlayerIdent = id; }
    bool IsPlayer(ObjID id) const { return mScene && id == mStrPlayerIdent; }
    Shared<GameSceneObj> GetCurrentPlayer() const { return GetSceneObj(mStrPlayerIdent); }

    // Releases the objects of the scene before it.
    Shared<GameScene> CreateScene();
    bool DeleteScene();
    Shared<GameScene> GetCurrentScene() const { return mScene; }
    Shared<GameSceneObj> GetSceneObj(ObjID id) const;

    // Replaces a view of the same ident.
    Shared<GameView> CreateView(std::string_view ident, int capacity);
    bool DeleteView(std::string_view ident) { return mViews.Remove(ident); }
    Shared<GameView> GetView(std::string_view ident) const;
    Shared<GameView> GetViewByIdent(std::string_view ident) const { return GetView(ident); }
    Shared<GameViewObj> GetViewObj(std::string_view view, std::string_view item) const;
    int GetViewCount() const { return mViews.GetObjectCount(); }
    void GetViewList(const VarList& /*args*/, Shared<VarList> result) const { mViews.GetObjectList(result); }

    // Only the views; the scene and the player's id stay.
    bool ClearAll();

private:
    Shared<GameScene> mScene;
    GameObjectSet mViews;
    ObjID mStrPlayerIdent;
};

using IGameClient = GameClient;

}  // namespace kage

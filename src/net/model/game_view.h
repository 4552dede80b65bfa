// A server container that the client may see, such as the bag, and the items in its slots.
#pragma once

#include <string_view>

#include "net/model/game_object_set.h"

namespace kage {

class GameViewObj : public GameObj {};

// An item's ident is its slot number in decimal.
class GameView : public GameObj {
public:
    // It only informs; nothing here limits the number of items.
    int GetCapacity() const { return m_nCapacity; }
    void SetCapaticty(int capacity) { m_nCapacity = capacity; }

    // Replaces what the slot held.
    Shared<GameViewObj> AddViewObj(std::string_view item) {
        const Shared<GameViewObj> object = MakeShared<GameViewObj>();
        m_Objects.Add(item, object);
        return object;
    }
    bool RemoveViewObj(std::string_view item) { return m_Objects.Remove(item); }
    bool ChangeViewObj(std::string_view oldItem, std::string_view newItem) {
        return m_Objects.Change(oldItem, newItem);
    }

    Shared<GameViewObj> GetViewObjByIdent(std::string_view item) const {
        return m_Objects.GetObjectByIdent(item).As<GameViewObj>();
    }
    ObjID GetViewObj(std::string_view item) const { return m_Objects.GetObjectID(item); }
    int GetViewObjCount() const { return m_Objects.GetObjectCount(); }
    void GetViewObjList(const VarList& /*args*/, Shared<VarList> result) const { m_Objects.GetObjectList(result); }

private:
    int m_nCapacity = 0;
    GameObjectSet m_Objects;
};

using IGameView = GameView;
using IGameViewObj = GameViewObj;

}  // namespace kage

// Holds replicated objects: views and their items by text ident, scene objects by object id.
#pragma once

#include <string>
#include <string_view>

#include "net/model/game_obj.h"

namespace kage {

class GameObjectSet {
public:
    // Each gives the object its ident. The first replaces an object of that ident; the second refuses a second one.
    bool Add(std::string_view ident, Shared<GameObj> object);
    bool Add(ObjID id, Shared<GameObj> object);
    // An object that leaves releases the rows of its tables.
    bool Remove(std::string_view ident);
    bool Remove(ObjID id);
    void Clear();
    // The two objects trade places; both must be there.
    bool Change(std::string_view oldIdent, std::string_view newIdent);

    bool Find(std::string_view ident) const { return mObjects.Contains(ident); }
    Shared<GameObj> GetObjectByIdent(std::string_view ident) const { return mObjects.Get(ident); }
    Shared<GameObj> GetObjectByIdent(ObjID id) const { return mSceneObjects.Get(id); }
    ObjID GetObjectID(std::string_view ident) const;

    int GetObjectCount() const { return mObjects.Count(); }
    void GetObjectList(Shared<VarList> result) const;
    int GetSceneObjectCount() const { return mSceneObjects.Count(); }
    void GetSceneObjectList(Shared<VarList> result) const;

private:
    Map<std::string, Shared<GameObj>> mObjects;
    Map<ObjID, Shared<GameObj>> mSceneObjects;
};

}  // namespace kage

#include "net/model/game_object_set.h"

#include "net/transport/tools.h"

namespace kage {
namespace {

void Name(GameObj& object, std::string_view ident) {
    object.SetHash(Tools::GetHashValueCase(ident));
    object.SetIdent(ident);
}

template <class Objects, class Key>
bool Release(Objects& objects, const Key& key) {
    const Shared<GameObj> object = objects.Get(key);
    if (object) object->onRemoveObject();
    return objects.Remove(key);
}

}  // namespace

bool GameObjectSet::Add(std::string_view ident, Shared<GameObj> object) {
    if (ident.empty() || !object) return false;
    Name(*object, ident);
    mObjects.Set(object->Ident(), object);
    return true;
}

bool GameObjectSet::Add(ObjID id, Shared<GameObj> object) {
    if (id.IsNull() || !object) return false;
    Name(*object, id.ToString());
    object->SetObjId(id);
    return mSceneObjects.TryAdd(id, object);
}

bool GameObjectSet::Remove(std::string_view ident) { return Release(mObjects, ident); }

bool GameObjectSet::Remove(ObjID id) { return Release(mSceneObjects, id); }

void GameObjectSet::Clear() {
    for (const auto& [ident, object] : mObjects) object->onRemoveObject();
    for (const auto& [id, object] : mSceneObjects) object->onRemoveObject();
    mObjects.Clear();
    mSceneObjects.Clear();
}

bool GameObjectSet::Change(std::string_view oldIdent, std::string_view newIdent) {
    const Shared<GameObj> first = GetObjectByIdent(oldIdent);
    const Shared<GameObj> second = GetObjectByIdent(newIdent);
    // The arguments may be the objects' own idents, which are about to change.
    const std::string firstPlace(oldIdent);
    return first && second && Add(newIdent, first) && Add(firstPlace, second);
}

ObjID GameObjectSet::GetObjectID(std::string_view ident) const {
    const Shared<GameObj> object = GetObjectByIdent(ident);
    return object ? object->GetObjId() : ObjID::zero;
}

void GameObjectSet::GetObjectList(Shared<VarList> result) const {
    if (!result) return;
    for (const auto& [ident, object] : mObjects) result->AddString(ident);
}

void GameObjectSet::GetSceneObjectList(Shared<VarList> result) const {
    if (!result) return;
    for (const auto& [id, object] : mSceneObjects) result->AddObject(id);
}

}  // namespace kage

// The NPCs that the client makes itself, registered beside the server's units.
#include "config/world/npc_data.h"
#include "engine/core/scene_object.h"
#include "net/model/game_scene_obj.h"
#include "net/transport/var.h"
#include "unit/base/i_unit_object.h"
#include "unit/base/visual_object_manager.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/npc/local_unit_object.h"
#include "unit/npc/map_item_npc_object.h"
#include "unit/npc/patrol_npc_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Client-local units carry this ident; their serials keep them apart.
constexpr uint32_t kLocalIdent = 1;
constexpr float kGroundProbeRise = 0.5f;

// The unit is a component of the holder, so the holder must exist first. A script other than the
// two named here gets a plain LocalUnitObject, so an unknown script is not an error.
Ref<IUnitObject> AddKind(SceneObject& holder, const std::string& script) {
    if (script == "MapNpc") return holder.AddComponent<MapItemNpcObject>();
    if (script == "PatrolNpc") return holder.AddComponent<PatrolNpcObject>();
    return holder.AddComponent<LocalUnitObject>();
}

// The model, config id and speed of the unit, from the function-NPC row for the scripts that have one and the NPC
// row otherwise; false without the row it needs.
bool FillData(IUnitObject& unit, GameSceneObj& data, int64_t configId, const std::string& script) {
    // Each value goes in with an explicit type tag, and the value should agree with its tag. That
    // is why the patrol speed below is cast to float.
    const auto write = [&](std::string_view name, int type, const Any& value) {
        data.UpdateProperty(name, Var(type, value));
    };
    // These two scripts look in the function-NPC table first and fall back to the NPC table under
    // the same config id. The fallback takes RunSpeed as the move speed. Each row is checked
    // before the first write, so a false return leaves the properties as they were.
    if (script == "QuestFlowNpc" || script == "FunctionNpc") {
        if (const Shared<FunctionNpcItem> row = FuncNpcData::GetFunctionNpcItem(configId)) {
            write("Resource", VarType::String, row->Resource);
            write("ConfigID", VarType::Int64, configId);
            write("MoveSpeed", VarType::Float, row->MoveSpeed);
            return true;
        }
        const Shared<NpcItem> row = NpcData::GetNpcItem(configId);
        if (!row) return false;
        write("Resource", VarType::String, row->Resource);
        write("ConfigID", VarType::Int64, configId);
        write("MoveSpeed", VarType::Float, row->RunSpeed);
        return true;
    }
    const Shared<NpcItem> row = NpcData::GetNpcItem(configId);
    if (!row) return false;
    write("Resource", VarType::String, row->Resource);
    write("ConfigID", VarType::Int64, configId);
    // Only the patrol script gets a move speed and a collision size on this path. For a "MapNpc",
    // for example, just the resource and the config id are written.
    if (script == "PatrolNpc") {
        write("MoveSpeed", VarType::Float, static_cast<float>(row->PatrolSpeed));
        unit.mCollisionSize = row->CollideRadius;
    }
    return true;
}

}  // namespace

// Builds a holder, adds the unit to it, fills in its data and registers it last. Null means that
// the unit, its data object or its table row was missing, and nothing stays registered then.
Ref<IUnitObject> UnitObjectManager::CreateLocalNpcUnit(uint32_t startSerial, int64_t configId, std::string script,
                                                       float x, float y, float z) {
    // The start serial is a wish, not a promise: it is raised until the ident is free. With 100
    // and 101 taken, a start of 100 gives 102, so callers should read Ident from the returned
    // unit.
    ObjID id{kLocalIdent, startSerial};
    while (UnitObjectDic.Contains(id)) id.m_nSerial += 1;

    const Ref<VisualObjectManager> holders = VisualObjectManager::Instance();
    // The counter goes up before it is used and is not taken back on failure, so an index spent on
    // a failed unit is not given to a later one.
    ++mClientCreatObjIndex;
    auto holder = MakeShared<VisualObject>();
    holder->mVisualObject = SceneObject::Create(std::to_string(mClientCreatObjIndex), Transform());
    holder->mIndex = mClientCreatObjIndex;
    holder->SetmActive(true);
    if (holders) holders->mClictCreatVisualObjects.Add(holder);

    const Ref<IUnitObject> unit = AddKind(*holder->mVisualObject, script);
    // FillData writes into the unit's data object, so that object must already be there once the
    // component has been added.
    if (!unit || !unit->DataObject || !FillData(*unit, *unit->DataObject, configId, script)) {
        // Nothing else would ever take the holder back.
        if (holders) holders->mClictCreatVisualObjects.Remove(holder);
        SceneObject::Destroy(holder->mVisualObject);
        return nullptr;
    }
    unit->Index = holder->mIndex;
    unit->SetTransform(holder->mVisualObject->Transform());
    unit->Ident = id;
    Vector3 position(x, y, z);
    // The given height is only a starting point when the nav mesh manager exists, as the ground
    // height replaces it. Without the manager, y is used as passed in.
    if (const Ref<NavMeshDataManager> navigation = NavMeshDataManager::Instance()) {
        position.y = navigation->GetGroundHeight(position, kGroundProbeRise);
    }
    unit->SetPosition(position);
    unit->SetConfigId(configId);
    unit->SetScript(script);
    // The data, transform, ident, position, config id and script are in place before this call, so
    // whatever it builds can read them. Keep new setup that it depends on above this line.
    unit->CreateObject();
    unit->IsNpc = true;
    unit->ShowModel(true);
    // Registration comes last, so a lookup in the registry cannot return a half-built unit.
    UnitObjectDic.Set(id, unit);
    return unit;
}

bool UnitObjectManager::DestroyNpcUnit(Ref<IUnitObject> unit) {
    if (!unit || !UnitObjectDic.Contains(unit->Ident)) return false;
    // The ident is copied before the unit is destroyed, so the removal does not depend on what the
    // unit still holds afterwards. A unit whose ident is not registered is left alone and gives
    // false.
    const ObjID id = unit->Ident;
    unit->DestroyObject();
    UnitObjectDic.Remove(id);
    return true;
}

// Takes the entry out of the registry and does not call DestroyObject. DestroyNpcUnit does both.
void UnitObjectManager::RemoveAUnitByIdent(ObjID id) { UnitObjectDic.Remove(id); }

}  // namespace kage

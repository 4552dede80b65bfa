/*
 * Turns the server's drop message into items on the ground and keeps their objects for reuse. A
 * message passes through GetItemData, which makes a PickUpData for each item or money piece; these
 * get landing points and go to AddItemPickUP, which takes an idle object of the same path or loads
 * the model. Both ways end in Prepare, which readies ItemPickUp and DropJumpOut on the object.
 * mItemObjects holds the idle objects by path, StaticList the items that were set up, and
 * mSceneGeneration tells loads of an earlier scene from current ones.
 */
#include "unit/registry/item_pick_up_manager.h"

#include <algorithm>
#include <cmath>

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/log_manager.h"
#include "engine/core/pooled_use.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "lua_host/lua_manager.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/transport/var_list.h"
#include "resources/res_manager.h"
#include "scene/game_scene_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/drop_jump_out.h"
#include "unit/registry/item_pick_up.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

// Positions in the drop message's argument list, whose index 0 is the count and 1 the message id.
enum : int { kDropper = 2, kPieces = 3, kEntries = 4, kFirstEntry = 5, kEntryWidth = 3 };
// The text of a money piece's ident numbers its entry by where the entry's amount would stand, as the scripts do.
constexpr int kMoneyIdentBase = 8;
// The server's piece count makes objects, so a wild one must not make millions.
constexpr int kMostMoneyPieces = 50;

constexpr float kBoxMinDistance = 2;
constexpr float kBoxMaxDistance = 8;
constexpr float kMinDistance = 1;
constexpr float kMaxDistance = 4;
constexpr float kRaise = 0.3f;
constexpr float kGroundProbe = 0.5f;
constexpr float kMoneyPickRange = 5;
constexpr float kItemPickRange = 10;
// Counted from the start of the jump, which takes 0.4 s, so a landed item rests about 2.6 s before
// it can fly.
constexpr float kFlyDelay = 3;

// Both ranges include their ends: 39999920 is money, 39999921 is not.
bool IsMoney(int64_t id) { return (id >= 39999911 && id <= 39999920) || (id >= 39999951 && id <= 39999959); }

// What a template load carries: the drop, and the scene generation that asked for it.
struct DropLoad {
    Shared<PickUpData> data;
    int generation = 0;
};

}  // namespace

void ItemPickUpManager::Init() {
    if (mInited) return;
    mInited = true;
    CustomSystem::RegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_ITEM_DROP,
                                       {this, &ItemPickUpManager::OnDropItemMsg});
}

void ItemPickUpManager::UnInit() {
    mInited = false;
    // Loads under way now carry an old number, so they are dropped even if Init runs again before
    // they arrive.
    ++mSceneGeneration;
    CustomSystem::UnRegistCustomCallback(CustomHeader::SERVER_CUSTOMMSG_ITEM_DROP,
                                         {this, &ItemPickUpManager::OnDropItemMsg});
}

void ItemPickUpManager::OnDestroyed() { DestroyAll(); }

void ItemPickUpManager::OnDropItemMsg(const VarList& args) {
    if (const Ref<LuaManager> lua = LuaManager::Instance(); lua && lua->Lua()) {
        if (const LuaTable obtain = lua->GetGlobalLuaValue<LuaTable>("ObtainData")) obtain.Set("is_show_effect", false);
    }
    AddItemInfo(args);
}

void ItemPickUpManager::AddItemInfo(const VarList& args) {
    List<Shared<PickUpData>> list;
    bool isBox = false;
    bool isBoss = false;
    if (!GetItemData(args, list, isBox, isBoss)) return;
    isBoss ? AddItemBoxPickUP(list) : AdditemPickUP(list);
}

// Fills the list from triples of id, amount and bind state that start at index 5. With GetCount()
// at 11 there is room for (11 - 5) / 3 = 2 entries, so a claimed 4 is cut to 2. False means no
// usable dropper; a message without entries returns true with an empty list.
bool ItemPickUpManager::GetItemData(const VarList& args, List<Shared<PickUpData>>& list, bool& isBox, bool& isBoss) {
    isBox = false;
    isBoss = false;
    const ObjID dropper = args.GetObject(kDropper);
    if (dropper.IsNull()) return false;
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const Ref<IUnitObject> unit = units ? units->FindUnitObjectByIdent(dropper) : nullptr;
    // Position and boss flag come from the unit, so a dropper that is not found ends the whole
    // message.
    if (!unit) {
        LogManager::LogWarning("the object ident:", dropper.ToString(), "is invalidate");
        return false;
    }
    isBoss = unit->IsBoss;
    list.Clear();
    const int pieces = std::min(args.GetInt(kPieces), kMostMoneyPieces);
    // The count comes from the server; the entries that were sent bound it.
    const int n = std::min(args.GetInt(kEntries), std::max(0, (args.GetCount() - kFirstEntry) / kEntryWidth));
    if (n <= 0) return true;
    LuaTable shown;
    int key = 1;
    if (NeedShowBossDropItems()) {
        if (const Ref<LuaManager> lua = LuaManager::Instance(); lua && lua->Lua()) shown = lua->Lua()->NewTable();
    }
    const Vector3 at = unit->Position();
    for (int k = 0; k < n; ++k) {
        const int base = kFirstEntry + kEntryWidth * k;
        const int64_t id = args.GetInt64(base);
        const int64_t amount = args.GetInt64(base + 1);
        const int bind = args.GetInt(base + 2);
        if (IsMoney(id)) {
            const Shared<ItemDataItem> row = ItemData::GetItem(id);
            for (int j = 0; j < pieces; ++j) {
                const Shared<PickUpData> piece = MakeShared<PickUpData>();
                piece->bMoney = true;
                piece->ItemId = id;
                piece->iInfo = row;
                piece->ColorLevel = row ? row->ColorLevel : 0;
                piece->bindStates = bind;
                piece->npcPos = at;
                // The last piece takes the remainder: 100 in 3 pieces gives 33, 33 and 34. The
                // loop body runs just for a piece count of 1 or more, so the division has no zero
                // to meet.
                piece->amount = amount / pieces + (j == pieces - 1 ? amount % pieces : 0);
                // The last number tells the pieces of one entry apart: for id 39999911 with k = 1
                // and j = 2 the text is "39999911_11_2", as 8 + 3 * 1 = 11.
                piece->strPickupIdent =
                    std::to_string(id) + "_" + std::to_string(kMoneyIdentBase + 3 * k) + "_" + std::to_string(j);
                list.Add(piece);
            }
            continue;
        }
        const Shared<PickUpData> drop = MakeShared<PickUpData>();
        if (const Shared<ItemDataItem> item = ItemData::GetItem(id)) {
            drop->iInfo = item;
            drop->ColorLevel = item->ColorLevel;
        } else if (const Shared<EquipDataItem> equip = ItemData::GetEquip(id)) {
            drop->eInfo = equip;
            drop->ColorLevel = GetEquipColor(equip->ColorLevel);
        } else {
            continue;
        }
        drop->ItemId = id;
        drop->strPickupIdent = std::to_string(id);
        drop->amount = amount;
        drop->bindStates = bind;
        drop->npcPos = at;
        list.Add(drop);
        // eInfo is tested first because equipment has no iInfo to read a Script from. Money does
        // not get here, as its branch continues above.
        if (shown && (drop->eInfo || (drop->iInfo->Script != "PlayerExpItem" && drop->iInfo->Script != "CapitalItem")))
            shown.Set(key++, drop);
    }
    // key starts at 1, as Lua arrays do, so a value above 1 means that something was put in.
    if (shown && key > 1) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::ShowBossDropItems, Any::Of(shown));
    }
    return true;
}

void ItemPickUpManager::AddItemBoxPickUP(const List<Shared<PickUpData>>& list) {
    for (const Shared<PickUpData>& data : list) {
        // Has to be set before AddItemPickUP, whose Prepare hands it to the jump at once when an
        // object is cached.
        data->dropItemEndPos = GetRandomPosAndCanStand(data->npcPos, kBoxMinDistance, kBoxMaxDistance);
        AddItemPickUP(data);
    }
}

void ItemPickUpManager::AdditemPickUP(const List<Shared<PickUpData>>& list) {
    for (const Shared<PickUpData>& data : list) {
        data->dropItemEndPos = GetRandomPosAndCanStand(data->npcPos, kMinDistance, kMaxDistance);
        AddItemPickUP(data);
    }
}

void ItemPickUpManager::AddItemPickUP(Shared<PickUpData> pickupData) {
    if (!pickupData || !pickupData->HasRow()) return;
    pickupData->path = pickupData->iInfo ? pickupData->iInfo->Resource : pickupData->eInfo->Resource;
    if (const Ref<SceneObject> cached = GetFromCache(pickupData->path)) {
        Prepare(cached, pickupData);
        return;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    resources->LoadAsset(pickupData->path, {this, &ItemPickUpManager::OnLoadDropEffectComplete},
                         Any::Of(DropLoad{pickupData, mSceneGeneration}), IResExtend::Prefab, true, true);
}

void ItemPickUpManager::OnLoadDropEffectComplete(const Any& asset, const Any& load) {
    const Shared<DropLoad> request = load.Is<Shared<DropLoad>>() ? load.As<Shared<DropLoad>>() : nullptr;
    if (!request) return;
    const Ref<SceneObject> loaded = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    if (!loaded) {
        LogManager::LogWarning("AssembleWeapon LoadAsset", request->data->path, "is null");
        return;
    }
    // A load that outlived its scene would make an item, and later a pick-up report, for a drop that is gone.
    if (!mInited || request->generation != mSceneGeneration) return;
    const Ref<SceneObject> go = SceneObject::Instantiate(loaded, Vector3{0, 0, 0}, Quaternion::Identity());
    go->SetActive(true);
    Prepare(go, request->data);
}

// Takes a new object or a cached one: missing components are added, present ones restarted. The
// data must be in the item before it starts up, because StartUp destroys an item without any.
void ItemPickUpManager::Prepare(Ref<SceneObject> go, Shared<PickUpData> data) {
    if (!go || !data) return;
    if (data->strPickupIdent.empty()) {
        SceneObject::Destroy(go);
        return;
    }
    go->SetName(std::to_string(data->RowId()) + ":" + data->strPickupIdent);
    if (data->bMoney) go->Transform()->SetEulerAngles({0, static_cast<float>(Random::Range(0, 360)), 0});
    Ref<ItemPickUp> item = go->GetComponent<ItemPickUp>();
    // The jump starts from wherever the object is, so it is put at the dropper first.
    go->Transform()->SetPosition(data->npcPos);
    if (!item) {
        item = go->AddComponent<ItemPickUp>();
        if (data->bMoney) item->SetUseRecycle(true);
        // Set once: a cached object comes back from the list of this same path.
        item->mItemPath = data->path;
    } else {
        item->ReStart();
    }
    item->mPickUpData = data;
    Ref<DropJumpOut> jump = go->GetComponent<DropJumpOut>();
    if (!jump) {
        jump = go->AddComponent<DropJumpOut>();
        jump->SetUseRecycle(true);
    } else {
        jump->ReStart();
    }
    jump->SetData(data, data->bMoney ? kMoneyPickRange : kItemPickRange, kFlyDelay, true);
    // ReStart made the plate from the previous drop's data. Disabling frees it and the timer, and
    // Reset builds both for the new drop. On a new item Reset does nothing and the first frame
    // does the work.
    item->SetEnabled(false);
    item->Reset();
    item->SetEnabled(true);
    AddObj(item);
}

Ref<SceneObject> ItemPickUpManager::GetFromCache(std::string_view path) {
    List<Ref<SceneObject>>* idle = mItemObjects.Find(path);
    while (idle && !idle->IsEmpty()) {
        const Ref<SceneObject> go = (*idle)[0];
        idle->RemoveAt(0);
        // An object destroyed while idle leaves an empty reference, which is passed over.
        if (!go) continue;
        BeginPooledUse(go.Get());
        go->SetActive(true);
        return go;
    }
    return nullptr;
}

void ItemPickUpManager::CollectObject(std::string_view path, Ref<SceneObject> go) {
    if (!go) return;
    // Read before the object is switched off: a second call finds it inactive and does not end the
    // use twice.
    const bool wasActive = go->ActiveSelf();
    go->SetActive(false);
    List<Ref<SceneObject>>* idle = mItemObjects.Find(path);
    if (!idle) {
        mItemObjects.Set(std::string(path), {});
        idle = mItemObjects.Find(path);
    }
    // A double entry would give one object to two drops.
    if (idle->Contains(go)) return;
    if (wasActive) EndPooledUse(go.Get());
    idle->Add(go);
}

bool ItemPickUpManager::AddObj(Ref<ItemPickUp> pickUp) {
    if (!pickUp) return false;
    StaticList.AddUnique(pickUp);
    return true;
}

bool ItemPickUpManager::DestroyObj(Ref<ItemPickUp> pickUp) {
    if (!pickUp) return false;
    const bool listed = StaticList.Remove(pickUp);
    if (listed && pickUp->mPickUpData) {
        pickUp->mPickUpData->iInfo = nullptr;
        pickUp->mPickUpData->eInfo = nullptr;
    }
    SceneObject::Destroy(pickUp->Object());
    return listed;
}

void ItemPickUpManager::DestroyAll() {
    ++mSceneGeneration;
    const List<Ref<ItemPickUp>> items = StaticList;
    StaticList.Clear();
    for (const Ref<ItemPickUp>& item : items) {
        if (item) SceneObject::Destroy(item->Object());
    }
    // Collected items stay in StaticList, so objects destroyed by the loop above can turn up here
    // again, hence the null test.
    for (const auto& [path, idle] : mItemObjects) {
        for (const Ref<SceneObject>& go : idle) {
            if (go) SceneObject::Destroy(go);
        }
    }
    mItemObjects.Clear();
}

bool ItemPickUpManager::NeedShowBossDropItems() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (!scenes) return false;
    const SceneMode mode = scenes->SceneModel();
    return mode == SceneMode::LoveScene || mode == SceneMode::MultiScene || mode == SceneMode::TowerScene;
}

// Stars 1 to 3 give 2, 4 and 5 give 3, 6 to 8 give 4, 9 and up give 5; anything below 1 gives 1.
int ItemPickUpManager::GetEquipColor(int equipStar) {
    if (equipStar < 1) return 1;
    if (equipStar < 4) return 2;
    if (equipStar < 6) return 3;
    if (equipStar < 9) return 4;
    return 5;
}

Vector3 ItemPickUpManager::GetRandomPos(Vector3 pos, float minDis, float maxDis) {
    const float distance = Random::Range(minDis, maxDis);
    // 0 degrees points along z and 90 along x: at 90 with a distance of 3, x grows by 3 and z
    // stays.
    const float radians = static_cast<float>(Random::Range(0, 359)) * Math::kDegToRad;
    return {pos.x + std::sin(radians) * distance, pos.y + kRaise, pos.z + std::cos(radians) * distance};
}

Vector3 ItemPickUpManager::GetRandomPosAndCanStand(Vector3 pos, float minDis, float maxDis) {
    Vector3 at = GetRandomPos(pos, minDis, maxDis);
    // The ground height replaces the raised y; without a nav manager the point keeps its raise of
    // 0.3.
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        at.y = nav->GetGroundHeight(at, kGroundProbe);
    return at;
}

// z comes before x in the parameters. The offset turns with qua; unrotated, z 2 and x 1 give pos +
// (1, 0, 2). The raise is added after the ground height, so the point ends 0.3 above it.
Vector3 ItemPickUpManager::GetBoxObjectPos(Vector3 pos, Quaternion qua, float z, float x) {
    Vector3 at = pos + qua * Vector3{x, 0, z};
    if (const Ref<NavMeshDataManager> nav = NavMeshDataManager::Instance())
        at.y = nav->GetGroundHeight(at, kGroundProbe);
    at.y += kRaise;
    return at;
}

}  // namespace kage

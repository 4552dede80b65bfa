// Turns the server's drop messages into items on the ground around the dropping unit, keeps the items of the scene,
// and keeps idle item objects by model path for the next drop of the same model. Active while a game scene is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/any.h"
#include "base/list.h"
#include "base/map.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "unit/registry/pick_up_data.h"

namespace kage {

class ItemPickUp;
class SceneObject;
class VarList;

class ItemPickUpManager : public Manager<ItemPickUpManager> {
public:
    static constexpr int BDalayTip = 150;

    void Init();
    void UnInit();
    void DestroyAll();

    void OnDropItemMsg(const VarList& args);
    void AddItemInfo(const VarList& args);
    // False when the dropping unit is unknown. `isBox` is always false.
    bool GetItemData(const VarList& args, List<Shared<PickUpData>>& list, bool& isBox, bool& isBoss);
    // Lays the drops out 2 to 8 m (a boss's) or 1 to 4 m around where they start, and makes their objects.
    void AddItemBoxPickUP(const List<Shared<PickUpData>>& list);
    void AdditemPickUP(const List<Shared<PickUpData>>& list);
    void AddItemPickUP(Shared<PickUpData> pickupData);
    void OnLoadDropEffectComplete(const Any& asset, const Any& load);

    Ref<SceneObject> GetFromCache(std::string_view path);
    void CollectObject(std::string_view path, Ref<SceneObject> go);
    bool AddObj(Ref<ItemPickUp> pickUp);
    bool DestroyObj(Ref<ItemPickUp> pickUp);

    static bool NeedShowBossDropItems();
    static int GetEquipColor(int equipStar);
    static Vector3 GetRandomPos(Vector3 pos, float minDis, float maxDis);
    static Vector3 GetRandomPosAndCanStand(Vector3 pos, float minDis, float maxDis);
    static Vector3 GetBoxObjectPos(Vector3 pos, Quaternion qua, float z, float x);

    List<Ref<ItemPickUp>> StaticList;
    Map<std::string, List<Ref<SceneObject>>> mItemObjects;
    bool mInited = false;
    int uniqueness = 1;
    int iItemPickupDistance = 0;

private:
    void OnDestroyed() override;
    void Prepare(Ref<SceneObject> go, Shared<PickUpData> data);

    // Grows with every DestroyAll and UnInit, so that a load that arrives afterwards is dropped.
    int mSceneGeneration = 0;
};

}  // namespace kage

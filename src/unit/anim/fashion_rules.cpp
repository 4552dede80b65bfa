#include "unit/anim/fashion_rules.h"

#include <charconv>

#include "base/any.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game_tools/game_tools.h"
#include "resources/pool_manager.h"
#include "resources/res_manager.h"

namespace kage::fashion {

List<int> SplitIds(std::string_view text) {
    List<int> ids;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        int id = 0;
        if (std::from_chars(entry.data(), entry.data() + entry.size(), id).ec != std::errc()) id = 0;
        ids.Add(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

void ShowUnderSuit(const Ref<SceneObject>& model) {
    if (!model) return;
    const Ref<SceneTransform> suit = model->Transform()->Find(kUnderSuit);
    const Ref<SceneTransform> cover = model->Transform()->Find(kUnderSuitCover);
    if (!suit || !cover) return;
    const bool show = !cover->Object()->ActiveSelf();
    if (suit->Object()->ActiveSelf() != show) suit->Object()->SetActive(show);
}

void WalkPartChain(const FashionPartItem& start, const std::function<void(const FashionPartItem&)>& visit) {
    List<const FashionPartItem*> seen{&start};
    const FashionPartItem* at = &start;
    while (at->child != 0) {
        const Shared<FashionPartItem> next = FashionPartData::GetPartItemByID(at->child);
        if (!next || next->subId == start.subId || seen.Contains(next.Get())) return;
        seen.Add(next.Get());
        visit(*next);
        at = next.Get();
    }
}

void ForEachColorPoint(int fashionId, int job, const std::function<void(const std::string&)>& visit) {
    const Shared<List<int>> colorParts = FashionData::GetColorPartsByID(fashionId);
    if (!colorParts) return;
    for (const int part : List<int>(*colorParts)) {
        const Shared<RowList<FashionPartItem>> rows = FashionPartData::GetSubPartsByJobAndPart(job, part);
        if (!rows || rows->IsEmpty()) return;
        for (const Shared<FashionPartItem>& row : RowList<FashionPartItem>(*rows)) {
            if (!row) continue;
            visit(row->path);
            WalkPartChain(*row, [&](const FashionPartItem& link) { visit(link.path); });
        }
    }
}

JewelryChange DiffJewelry(std::string_view parts, Shared<List<int>>& worn) {
    if (parts.empty()) return {nullptr, std::exchange(worn, nullptr)};
    const Shared<List<int>> fresh = MakeShared<List<int>>(SplitIds(parts));
    if (!worn) {
        worn = fresh;
        return {fresh, nullptr};
    }
    List<int> kept;
    for (int i = worn->Count() - 1; i >= 0; --i) {
        const int id = (*worn)[i];
        const int at = fresh->IndexOf(id);
        if (at < 0) continue;
        worn->RemoveAt(i);
        fresh->RemoveAt(at);
        kept.Add(id);
    }
    const Shared<List<int>> off = worn;
    for (const int id : *fresh) kept.Add(id);
    worn = MakeShared<List<int>>(std::move(kept));
    return {fresh, off};
}

void SetPointMaterial(const Ref<SceneObject>& model, std::string_view path, Shared<Material> material) {
    if (!model || path.empty()) return;
    const Ref<SceneTransform> point = model->Transform()->Find(path);
    if (!point) return;
    if (const Ref<SkinnedMeshRenderer> renderer = point->Object()->GetComponent<SkinnedMeshRenderer>())
        renderer->SetSharedMaterial(std::move(material));
}

Ref<SceneTransform> FindJewelryPoint(const Ref<SceneObject>& model, int job, int part) {
    if (!model) return nullptr;
    const Shared<FashionJewelryPartItem> row =
        FashionJewelryPartData::GetItemByID(static_cast<uint8_t>(job), static_cast<uint8_t>(part));
    if (!row || row->path.empty()) return nullptr;
    return model->Transform()->Find(row->path);
}

void HangJewelry(const Ref<SceneObject>& go, const Ref<SceneTransform>& point, const FashionJewelrysItem& item, int job,
                 int layer) {
    const Ref<SceneTransform> t = go->Transform();
    t->SetParent(point);
    t->SetLocalScale(Vector3::One());
    t->SetLocalPosition(item.localPos.Get(job - 1));
    t->SetLocalRotation(Quaternion::Euler(item.localRot.Get(job - 1)));
    GameTools::SetLayer(t, layer);
}

void CompleteJewelryLoad(const Any& asset, const Any& user,
                         const std::function<void(Ref<SceneObject>, Shared<FashionJewelrysItem>)>& putOn) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    const std::optional<List<Any>> parts = user.TryAs<List<Any>>();
    if (!original || !parts || parts->Count() < 2) return;
    const Ref<SceneObject> instance = SceneObject::Instantiate(original);
    instance->SetName((*parts)[0].As<std::string>());
    putOn(instance, (*parts)[1].As<Shared<FashionJewelrysItem>>());
}

Ref<SceneObject> TakeOrLoad(const std::string& path) {
    if (path.empty()) return nullptr;
    const Ref<PoolManager> pool = PoolManager::Instance();
    if (pool && pool->InPool(path)) {
        if (const Ref<SceneObject> pooled = pool->GetPool(path)) return pooled;
    }
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return nullptr;
    Ref<SceneObject> made;
    resources->LoadAsset(
        path,
        [&made, &path](const Any& asset, const Any&) {
            if (const Ref<SceneObject> original = asset.As<Ref<SceneObject>>()) {
                made = SceneObject::Instantiate(original);
                made->SetName(path);
            }
        },
        {}, IResExtend::Prefab, true, false);
    return made;
}

void GiveBack(const Ref<SceneObject>& go) {
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
}

void GiveBackFirstChild(const Ref<SceneTransform>& point) {
    if (point && point->ChildCount() > 0) GiveBack(point->GetChild(0)->Object());
}

}  // namespace kage::fashion

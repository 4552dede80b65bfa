// The model path, the colour material and the cut parts of a costume.
#include "unit/anim/fashion_avatar_util.h"

#include "base/any.h"
#include "config/items/fashion_data.h"
#include "config/items/fashion_part_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/render/material.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/view/model_cutter.h"
#include "unit/anim/fashion_rules.h"

namespace kage {
namespace {

// The costume's own model id when it has one, else `modelId`.
std::string ModelIdFor(std::string_view modelId, int fashionId) {
    // Ids below 1 mean no costume, and an id without a row falls back to the model id as well.
    if (fashionId >= 1) {
        if (const Shared<FashionItem> row = FashionData::GetFashionItem(fashionId)) return row->ModelID;
    }
    return std::string(modelId);
}

}  // namespace

void FashionAvatarUtil::SetModel(Ref<SceneObject> model) {
    mModel = model;
    // The waiting id is taken out before the call, and mModel is set before both. If 12 waits and
    // the new model is null, the exchange leaves -1, PutOnSingleWeapon finds no model and stores
    // 12 again, so the request is not lost.
    if (WaitingWeapon >= 0) {
        const int waiting = std::exchange(WaitingWeapon, -1);
        PutOnSingleWeapon(waiting);
    }
}

void FashionAvatarUtil::SetCutter(Ref<ModelCutter> cutter) { mCutter = cutter; }

void FashionAvatarUtil::PreloadData(std::string_view modelID, int fashionID, std::string_view fashionParts,
                                    std::string_view jewelryParts, int job, std::string_view) {
    // Only stores the request; LoadFashion applies it later. The job is narrowed to 8 bits, so it
    // has to lie between 0 and 255.
    mPreModelID = std::string(modelID);
    mPreFashionID = fashionID;
    mPreFashionParts = std::string(fashionParts);
    mPreJewelryParts = std::string(jewelryParts);
    mJob = static_cast<uint8_t>(job);
}

void FashionAvatarUtil::PreviewLoadData(int fashionID, std::string_view fashionParts, std::string_view) {
    // Replaces the costume and its cut parts only; the model id, job and jewelry from PreloadData
    // stay in force.
    mPreFashionParts = std::string(fashionParts);
    mPreFashionID = fashionID;
}

std::string FashionAvatarUtil::GetModelLoadPath() const {
    return ResourcesDefine::GetCharacterRolePath() + ModelIdFor(mPreModelID, mPreFashionID);
}

std::string FashionAvatarUtil::GetCreateModelLoadPath() const {
    return ResourcesDefine::mCreateRolePath + ModelIdFor(mPreModelID, mPreFashionID);
}

std::string FashionAvatarUtil::GetModelLoadPath(std::string_view modleId, int fashionID) const {
    return ResourcesDefine::GetCharacterRolePath() + ModelIdFor(modleId, fashionID);
}

void FashionAvatarUtil::LoadFashion() {
    // Without a costume the colour and cut parts are left as they are, but the jewelry is still
    // brought up to date. The model id serves as the colour name when the costume has no row.
    if (mPreFashionID > 0) LoadFashionColor(mPreFashionID, mPreFashionParts, mPreModelID);
    LoadJewelry(mPreJewelryParts);
}

bool FashionAvatarUtil::UpdateFashionID(int fashionID) {
    if (fashionID == mFashionID) return false;
    mFashionID = fashionID;
    return true;
}

std::string FashionAvatarUtil::UpdateFashionColor(int fashionID, std::string_view defaultPath) {
    // The id is recorded even when it has no row, since the colour points and the sub-parts are
    // looked up by mFashionID.
    UpdateFashionID(fashionID);
    const Shared<FashionItem> row = FashionData::GetFashionItem(fashionID);
    return row ? row->ColorPath : std::string(defaultPath);
}

void FashionAvatarUtil::LoadFashionColor(int fashionID, std::string_view parts, std::string_view modelID) {
    const std::string color = UpdateFashionColor(fashionID, modelID);
    if (color == mOldColor) return;
    // Remembered before loading, so asking for the same colour again does not load it again,
    // whatever became of the first load. ClearFashion empties it, which lets the same colour be
    // applied to a new model.
    mOldColor = color;
    // Needs the new mFashionID, which UpdateFashionColor has just stored. It stands before the
    // empty check so that a costume without a colour still gets its cut parts.
    UpdateFashionParts(parts);
    if (color.empty()) return;
    const Ref<IResManager> resources = IResManager::Instance();
    if (!resources) return;
    // Synchronous: the answer comes inside the call, while this object is certainly there.
    resources->LoadAsset(
        ResourcesDefine::GetFashionColorPath() + color,
        [this](const Any& asset, const Any& user) { OnLoadFashionColor(asset, user); },
        Any(static_cast<int64_t>(fashionID)), IResExtend::Mat, true, false);
}

void FashionAvatarUtil::OnLoadFashionColor(const Any& asset, const Any& fashionID) {
    const Shared<Material> material = asset.As<Shared<Material>>();
    if (!material || !mModel) return;
    // The copy owned from before is only released: renderers that still draw it keep it alive.
    matFashionColor = nullptr;
    if (mCutter) {
        // The points must have their own copies before the cutter is told of the change. In this
        // branch matFashionColor stays null, because no single material covers the model.
        ChangeFashionColorEachMaterial(material);
        // The costume id travels with the load as a 64-bit integer; mFashionID stands in when the
        // value holds something else.
        const std::optional<int64_t> id = fashionID.TryAs<int64_t>();
        mCutter->ChangeMaterial(id ? static_cast<int>(*id) : mFashionID);
        mCutter->ResetMaterials();
        return;
    }
    // Without a cutter one clone serves all points, and it is kept here so that later changes can
    // reach them together.
    matFashionColor = material->Clone();
    ChangeFashionColor(matFashionColor);
}

void FashionAvatarUtil::ChangeFashionColor(Shared<Material> newMat) {
    fashion::ForEachColorPoint(mFashionID, mJob, [&](const std::string& path) { SetNewMaterial(path, newMat); });
}

void FashionAvatarUtil::ChangeFashionColorEachMaterial(Shared<Material> newMat) {
    if (!newMat) return;
    fashion::ForEachColorPoint(mFashionID, mJob,
                               [&](const std::string& path) { SetNewMaterial(path, newMat->Clone()); });
}

void FashionAvatarUtil::SetNewMaterial(std::string_view path, Shared<Material> newMat) {
    fashion::SetPointMaterial(mModel, path, std::move(newMat));
}

void FashionAvatarUtil::UpdateFashionParts(std::string_view parts) {
    if (parts.empty()) return SetFashionCutParts(nullptr);
    SetFashionCutParts(MakeShared<List<int>>(fashion::SplitIds(parts)));
}

void FashionAvatarUtil::SetFashionCutParts(Shared<List<int>> parts) {
    const Shared<List<Shared<List<int>>>> subParts = FashionData::GetAllSubParts(mFashionID);
    // A costume without sub-parts changes nothing here, even when a list of parts was given.
    if (!subParts) return;
    if (!parts) {
        for (const Shared<List<int>>& group : List<Shared<List<int>>>(*subParts)) {
            if (!group) continue;
            for (const int id : List<int>(*group)) {
                if (const Shared<FashionPartItem> row = FashionPartData::GetPartItemByID(id))
                    SetFashionPartsVisible(row->path, true);
            }
        }
        return;
    }
    for (const int id : List<int>(*parts)) {
        const Shared<FashionPartItem> row = FashionPartData::GetPartItemByID(id);
        if (!row) continue;
        // A named part shows only when its subId is 0, and then the links of its chain are hidden.
        // A row with subId 0 is thus shown while its links disappear; a row with subId 2 is hidden
        // along with them. Hiding comes second, so it wins where a link has the same path.
        SetFashionPartsVisible(row->path, row->subId == 0);
        fashion::WalkPartChain(*row, [&](const FashionPartItem& link) { SetFashionPartsVisible(link.path, false); });
    }
}

void FashionAvatarUtil::SetFashionPartsVisible(std::string_view fashionPath, bool val) {
    if (!mModel || fashionPath.empty()) return;
    const Ref<SceneTransform> point = mModel->Transform()->Find(fashionPath);
    // A part already in the wanted state is left alone, which also spares the under-suit update
    // below.
    if (!point || point->Object()->ActiveSelf() == val) return;
    point->Object()->SetActive(val);
    fashion::ShowUnderSuit(mModel);
}

void FashionAvatarUtil::ClearFashion() {
    // The worn lists and mFashionID are not reset here, only the preloaded request, the job and
    // the last colour.
    if (mModel) SceneObject::Destroy(mModel);
    mOldColor.clear();
    mPreFashionID = 0;
    mPreModelID.clear();
    mPreFashionParts.clear();
    mPreJewelryParts.clear();
    mJob = 0;
}

void FashionAvatarUtil::Destroy() {
    // Both clearing calls find the pieces below mModel and by mJob, and do nothing without a
    // model, so they must come before the reference is dropped. The model itself is not destroyed
    // here, unlike in ClearFashion.
    ClearJewelry();
    ClearWeapon();
    mCutter = nullptr;
    mModel = nullptr;
    matFashionColor = nullptr;
    mJewelryParts = nullptr;
}

}  // namespace kage

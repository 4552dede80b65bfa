/*
 * Answers which type of ground lies at a world position. Volumes add themselves to the manager as
 * they are created, and Init supplies the scene's grid. Since Init starts by dropping both volume
 * lists, only volumes created after it count.
 */
#include "scene/dec_data_manager.h"

#include "base/numbers.h"
#include "common/log_manager.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "scene/loading_manager.h"
#include "scene/scene_define.h"

namespace kage {
namespace {

template <class Volume>
Ref<Volume> VolumeAt(const List<Ref<Volume>>& volumes, Vector3 position) {
    // Where volumes overlap, the one added first wins. Empty references are skipped, because a
    // volume does not take itself off the list when it goes.
    return volumes.FirstWhere([&](Ref<Volume> volume) {
        return volume && volume->GetCollider() && volume->GetCollider()->WorldBounds().Contains(position);
    });
}

}  // namespace

void DecDataNone::OnCreated() {
    mCollider = GetComponent<BoxCollider>();
    DecDataManager::Instance()->AddDecDataNone(this);
}

void DecDataGrid::OnCreated() {
    mCollider = GetComponent<BoxCollider>();
    DecDataManager::Instance()->AddDecDataGrid(this);
}

Ref<DecDataManager> DecDataManager::Instance() {
    // Made on first use and never deleted, so references to it stay valid until the program ends.
    static auto* const instance = new DecDataManager;
    return instance;
}

void DecDataManager::Init(const Any& decData) {
    Destroy();
    if (decData.IsNull()) return LogManager::LogError("DecDataManager.ResolveDecData 场景Dec对象为空！");
    const auto scene = decData.As<Shared<SceneDecData>>();
    if (!scene) return LogManager::LogError("DecDataManager.ResolveDecData 场景Dec加载失败！");
    mGridSize = scene->GridSize;
    // Written this way round, the test refuses NaN as well as zero and negative sizes. DecMarker
    // is still empty then, so GetGridDec never divides by such a size.
    if (!(mGridSize > 0)) return;

    const int width = Truncate<uint16_t>(scene->SceneWidth / mGridSize);
    const int height = Truncate<uint16_t>(scene->SceneHeight / mGridSize);
    mHalfDataWidth = width / 2;
    mHalfDataHeight = height / 2;
    if (scene->DecDataList.IsEmpty()) return;
    for (int row = 0; row < width; ++row) DecMarker.Add(scene->DecDataList.Get(row).DecLineList).Resize(height);
}

void DecDataManager::Destroy() {
    DecMarker = {};
    mDecDataNoneList.Clear();
    mDecDataGridList.Clear();
}

int DecDataManager::GetGridDec(Vector3 worldPosition) const {
    if (VolumeAt(mDecDataNoneList, worldPosition)) return GroundType::Nothing;
    if (const Ref<DecDataGrid> volume = VolumeAt(mDecDataGridList, worldPosition)) return volume->mGridType;
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    if (loading && loading->CurrentSceneName == SceneDefine::Scene_Sea) return GroundType::Water;
    if (DecMarker.IsEmpty()) return GroundType::Plain;

    // Cells count from the origin, and the half sizes turn them into list indices. With a width of
    // 100 and cells of 0.5 there are 200 columns and a half of 100, so x = -3.2 gives floor(-6.4)
    // = -7 and index 93.
    const int64_t i = FloorToInt(worldPosition.x / mGridSize);
    const int64_t j = FloorToInt(worldPosition.z / mGridSize);
    if (std::abs(i) > mHalfDataWidth || std::abs(j) > mHalfDataHeight) return GroundType::Plain;
    // The test above lets i equal the half width: with 200 columns, 100 + 100 = 200 is one past
    // the last and counts as plain ground.
    return DecMarker.HasIndex(i + mHalfDataWidth) ? DecMarker[i + mHalfDataWidth].Get(j + mHalfDataHeight)
                                                  : GroundType::Plain;
}

}  // namespace kage

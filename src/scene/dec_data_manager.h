// What the ground is made of, by which footsteps choose their sound and dust.
#pragma once

#include "base/any.h"
#include "base/list.h"
#include "base/math.h"
#include "engine/core/component.h"

namespace kage {

class BoxCollider;

// Any other code is plain ground too.
struct GroundType {
    static constexpr int Nothing = -1;
    static constexpr int Plain = 0;
    static constexpr int Water = 2;
    static constexpr int Sand = 4;
    static constexpr int Grass = 6;
    static constexpr int Hard = 8;
};

// The cells of one x, along z.
struct DecData {
    void ClearData() { DecLineList = {}; }

    SAVED List<uint8_t> DecLineList;
};

// A scene's grid, which is centred on the origin.
struct SceneDecData {
    SAVED uint16_t SceneWidth = 0;
    SAVED uint16_t SceneHeight = 0;
    SAVED float GridSize = 0;
    SAVED uint8_t MaxFloor = 0;
    SAVED List<DecData> DecDataList;
};

// Within the box collider of its object there are no footsteps.
class DecDataNone : public Component {
public:
    Ref<BoxCollider> GetCollider() const { return mCollider; }

private:
    void OnCreated() override;
    Ref<BoxCollider> mCollider;
};

// Within the box collider of its object the ground is of one type.
class DecDataGrid : public Component {
public:
    Ref<BoxCollider> GetCollider() const { return mCollider; }

    SAVED int mGridType = GroundType::Water;

private:
    void OnCreated() override;
    Ref<BoxCollider> mCollider;
};

class DecDataManager : public Tracked {
public:
    static Ref<DecDataManager> Instance();

    void Init(const Any& decData);
    // Drops the grid and forgets the volumes.
    void Destroy();
    int GetGridDec(Vector3 worldPosition) const;
    void AddDecDataNone(Ref<DecDataNone> data) { mDecDataNoneList.AddUnique(data); }
    void AddDecDataGrid(Ref<DecDataGrid> data) { mDecDataGridList.AddUnique(data); }

    // By x, then z. Empty if there is no grid.
    List<List<uint8_t>> DecMarker;

private:
    float mGridSize = 0;
    int mHalfDataWidth = 0;
    int mHalfDataHeight = 0;
    List<Ref<DecDataNone>> mDecDataNoneList;
    List<Ref<DecDataGrid>> mDecDataGridList;
};

}  // namespace kage

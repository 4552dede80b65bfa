// The jewelry of costumes, and where each piece sits on each job's model. Read once, at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/rows.h"

namespace kage {

struct FashionJewelrysItem {
    int ID = 0;
    List<int> Jobs;
    int64_t ItemID = 0;
    int Part = 0;
    std::string ModelID;
    uint8_t IsWay = 0;
    // One for each job, from job 1 on.
    List<Vector3> localPos;
    List<Vector3> localRot;
};

class FashionJewelrysData {
public:
    static void Init();
    static bool DataLoaded() { return fashionJewelryDataLoaded; }

    static Shared<FashionJewelrysItem> GetJewelryItemByID(int jewelryID);
    static bool CanUse(int jID, int job);
    // Zero for an unknown piece or job.
    static Vector3 GetLocalPosition(int jID, int job);
    static Vector3 GetLocalRotation(int jID, int job);
    static RowList<FashionJewelrysItem>& GetAllFashionJewelrysItems() { return mAllFashionItem; }

    static inline RowMap<int, FashionJewelrysItem> mFashionDic;
    static inline RowList<FashionJewelrysItem> mAllFashionItem;
    static inline bool fashionJewelryDataLoaded = false;
};

}  // namespace kage

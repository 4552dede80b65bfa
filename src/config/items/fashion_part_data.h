// The model pieces that costumes are made of, each with a collider box. Read once, at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/rows.h"

namespace kage {

struct FashionPartItem {
    int subId = 0;
    uint8_t job = 0;
    uint8_t part = 0;
    std::string path;
    uint8_t child = 0;
    Vector3 colliderOff;
    Vector3 colliderSize;
    Vector3 colliderRot;
};

class FashionPartData {
public:
    static void Init();
    static bool DataLoaded() { return fashionJewelryDataLoaded; }

    static Shared<FashionPartItem> GetPartItemByID(int partID);
    static Shared<RowList<FashionPartItem>> GetSubPartsByJobAndPart(int job, int part);
    static bool CanUse(uint8_t jID, int job);

    static inline RowMap<int, FashionPartItem> mFashionDic;
    // By job, then by body part.
    static inline Map<int, Shared<RowGroups<int, FashionPartItem>>> mFashionSubPartsDic;
    static inline bool fashionJewelryDataLoaded = false;
};

}  // namespace kage

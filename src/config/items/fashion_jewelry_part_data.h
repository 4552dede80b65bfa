// The points of each job's model that jewelry attaches to. Read once, at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/rows.h"

namespace kage {

struct FashionJewelryPartItem {
    int ID = 0;
    uint8_t job = 0;
    uint8_t part = 0;
    std::string path;
};

class FashionJewelryPartData {
public:
    static void Init();
    static bool DataLoaded() { return fashionJewelryDataLoaded; }

    static Shared<FashionJewelryPartItem> GetItemByID(uint8_t job, uint8_t part);
    static Shared<RowList<FashionJewelryPartItem>> GetJewelryPartsByJob(uint8_t job);

    // By job, then by part.
    static inline NestedRowMap<uint8_t, uint8_t, FashionJewelryPartItem> mFashionJewelryPartDic;
    static inline RowGroups<uint8_t, FashionJewelryPartItem> mFashionJewelryPartsDic;
    static inline bool fashionJewelryDataLoaded = false;
};

}  // namespace kage

// The skins of weapons. Read at start-up; reading it again updates the rows in place.
#pragma once

#include <cstdint>
#include <string>

#include "config/core/rows.h"

namespace kage {

struct FashionWeaponItem {
    int ID = 0;
    int Weapon = 0;
    List<int64_t> ItemID;
    uint8_t Job = 0;
    int64_t Package = 0;
    Shared<List<std::string>> mModels;
    std::string ModelID;
    bool bModelIDParse = false;
    std::string path;
    std::string EnchantModelID;
    Shared<List<std::string>> mPaths;
    bool bPathParse = false;

    // The pieces of ModelID and of path, cut at the first call. Nothing for an empty text.
    Shared<List<std::string>> GetModelIDs();
    Shared<List<std::string>> GetPaths();
};

class WeaponFashionData {
public:
    static void Init();
    static void Clear();
    static bool DataLoaded() { return WeaponFashionDataLoaded; }

    static Shared<FashionWeaponItem> GetItemById(int id);
    static Shared<RowList<FashionWeaponItem>> GetAllWeaponByJob(uint8_t job);

    static inline RowMap<int, FashionWeaponItem> mWeaponFashionDic;
    // A weapon stays with the job of its first row.
    static inline RowGroups<uint8_t, FashionWeaponItem> mJobWeaponFashionDic;
    static inline bool WeaponFashionDataLoaded = false;
};

}  // namespace kage

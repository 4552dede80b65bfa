// The costumes, with a row for each of a costume's colours. Read once, at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/rows.h"

namespace kage {

struct FashionItem {
    int ID = 0;
    // The costume, which its colours share.
    int Fashion = 0;
    int Color = 0;
    int Job = 0;
    std::string ColorItem;
    std::string ColorMoney;
    std::string ResetItem;
    int64_t ItemID = 0;
    std::string ModelID;
    Shared<List<int>> parts;
    // Groups of pieces that can be cut away.
    Shared<List<Shared<List<int>>>> subParts;
    std::string ColorPath;
    uint8_t IsWay = 0;
    Shared<List<int>> colorParts;
    float FrontV = 0;
    float RimPower = 0;
    float RimIntensity = 0;
    float flash = 0;
    float FrontVMin = 0;
    // Three or four.
    List<kage::Color> JumpColors;
    // The head icon of a player in this costume, for his own status; empty: his job's.
    std::string HeadIcon;
};

class FashionData {
public:
    static void Init();
    static bool DataLoaded() { return fashionDataLoaded; }

    // These take the ID of a row.
    static Shared<FashionItem> GetFashionItem(int fashionID);
    static Shared<List<int>> GetParts(int fashionID);
    static Shared<List<int>> GetSubPartsByIndex(int fashionID, int index);
    static Shared<List<Shared<List<int>>>> GetAllSubParts(int fashionID);
    static Shared<List<int>> GetColorPartsByID(int fashionID);

    // These take a costume.
    static Shared<FashionItem> GetFashionItemByIDAndColor(int64_t itemID, int color);
    static RowList<FashionItem> GetFashionAllColors(int fashionID);

    static RowList<FashionItem>& GetAllFashionItems() { return mAllFashionItem; }

    static inline RowMap<int, FashionItem> mFashionDic;
    static inline RowList<FashionItem> mFashionList;
    // The first row of each costume.
    static inline RowList<FashionItem> mAllFashionItem;
    static inline bool fashionDataLoaded = false;
};

}  // namespace kage

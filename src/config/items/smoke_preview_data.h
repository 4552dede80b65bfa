// The prize draw: the prizes that its preview shows, the odds that rise with the draws made, and its tickets.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct SmokeItemData {
    int64_t ID = 0;
    std::string Name;
    std::string TabStr;
    Shared<List<int>> mTab;
    int Itemtype = 0;
    int Send = 0;
    int SendLevel = 0;
    int ItemNum = 0;
    // The types of draw that show it, separated by colons.
    std::string DynamicPreView;

    // TabStr, parsed at the first call.
    PROPERTY Shared<List<int>> Tab();
};

struct draw_prize_probability {
    int ID = 0;
    int CumulativeNumberOfDrawPrize = 0;
    std::string Name;
    // No column fills these three.
    int EnhanceID = 0;
    int reduceID = 0;
    int ChangeValue = 0;
};

struct Lucky_ticket {
    int64_t ID = 0;
    std::string Name;
    Shared<List<int>> Price;
};

struct Draw_prize_string {
    int ID = 0;
    std::string Describe;
    int Time = 0;
};

struct Draw_prize_free {
    int ID = 0;
    int FreeTime = 0;
    int Time = 0;
};

class SmokePreviewData : public IConfigData {
public:
    static RowMap<int64_t, SmokeItemData>& GetSmokeItemDic() { return mSmokeItemDic; }
    static RowList<SmokeItemData>& GetSmokeItemList() { return mSmokeItemList; }
    // A prize is listed as often as it names the type.
    static RowList<SmokeItemData> GetSmokeitemByType(int type);
    static Shared<SmokeItemData> GetSmokePreviewItem(int64_t id);

    static RowMap<int, draw_prize_probability>& GetDraw_prize_probabilityDic() { return mdraw_prize_probabilityDic; }
    static RowList<draw_prize_probability>& GetDraw_prize_probabilityList() { return mdraw_prize_probabilityList; }
    // The last threshold in the file that so many draws reach, and 50 at most.
    static int GetRamenCheckNum(int draws);

    // The ticket's prices.
    static Shared<List<int>> GetLuck_ticket(int64_t id);
    static RowList<Lucky_ticket>& GetLucky_ticketList() { return mlucky_ticketList; }

    static Shared<Draw_prize_string> GetDraw_stringItem(int id);
    static RowMap<int, Draw_prize_string>& GetDraw_prize_stringDic() { return mDraw_prize_stringDic; }
    static Shared<Draw_prize_free> GetDraw_prize_freeItem(int id);
    // In UTF-16 units.
    static int GetStringLeng(std::optional<std::string_view> text);

    static inline RowMap<int64_t, SmokeItemData> mSmokeItemDic;
    static inline RowList<SmokeItemData> mSmokeItemList;
    static inline RowMap<int, draw_prize_probability> mdraw_prize_probabilityDic;
    static inline RowList<draw_prize_probability> mdraw_prize_probabilityList;
    static inline RowMap<int64_t, Lucky_ticket> mlucky_ticketDic;
    static inline RowList<Lucky_ticket> mlucky_ticketList;
    static inline RowMap<int, Draw_prize_string> mDraw_prize_stringDic;
    static inline RowMap<int, Draw_prize_free> mDraw_prize_freeDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage

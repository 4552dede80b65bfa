// The links by which the interface sends the player somewhere, and the comment streams shown over cut scenes.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct LinkItem {
    int ID = 0;
    std::string UIPanel;
    int Organize = 0;
    List<int64_t> Params;
    std::string Des1;
    std::string Des2;
    std::string StrongDes;
    int OpenLevel = 0;
    std::string Pic;
    std::string NamePic;
    int GoType = 0;
    int NpcId = 0;
    int SceneId = 0;
    Vector3 Pos;
    std::string CustomType;
    int NinjaDelegaId = 0;
    std::string NoActivetyDec;
};

struct BarrageItem {
    // The plot id of the cut scene.
    int ID = 0;
    int CgBarrageInterval = 0;
    int CgBarrageMaxNum = 0;
};

class LinkData : public IConfigData {
public:
    static Shared<LinkItem> GetItem(int id);
    static Shared<BarrageItem> GetBarrageItem(int id);

    static inline RowMap<int, LinkItem> mLinkDataDic;
    static inline RowMap<int, BarrageItem> mBarrgeDataDic;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage

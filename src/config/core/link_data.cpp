/*
 * Declares how the link and barrage files map to rows, and looks the rows up by ID. Declare ties
 * attributes to members and names the static maps that receive the rows; GetItem and
 * GetBarrageItem read those same maps, so they need no LinkData object.
 */
#include "config/core/link_data.h"

#include "config/core/table.h"

namespace kage {

using namespace cells;

const StagedTable<LinkData> kStaged;

// The quoted names belong to the file and stay as they are when a member is renamed. No row path
// is given, so the rows are looked for under \"links/link\".
void LinkData::Declare(Table& table) const {
    table.File<LinkItem>("link")
        .Column(&LinkItem::ID, "ID")
        .Column(&LinkItem::UIPanel, "UIPanel")
        .Column(&LinkItem::Organize, "Organize")
        .Column(&LinkItem::Params, "Params", ListOf<int64_t>(','))
        .Column(&LinkItem::Des1, "Des1")
        .Column(&LinkItem::Des2, "Des2")
        .Column(&LinkItem::StrongDes, "StrongDes")
        .Column(&LinkItem::OpenLevel, "OpenLevel")
        .Column(&LinkItem::Pic, "Pic")
        .Column(&LinkItem::NamePic, "NamePic")
        .Column(&LinkItem::GoType, "GoType")
        .Column(&LinkItem::NpcId, "NpcId")
        .Column(&LinkItem::SceneId, "SceneId")
        .Column(&LinkItem::Pos, "Pos", Vector3Of())
        .Column(&LinkItem::CustomType, "CustomType")
        .Column(&LinkItem::NinjaDelegaId, "NinjaDelegaId")
        .Column(&LinkItem::NoActivetyDec, "NoActivetyDec")
        .Into(mLinkDataDic, &LinkItem::ID, OnRepeat::Replace);

    // With Replace, the last of several rows that share an ID is the one kept.
    table.File<BarrageItem>("cg_barrage_config")
        .Column(&BarrageItem::ID, "ID")
        .Column(&BarrageItem::CgBarrageInterval, "CgBarrageInterval")
        .Column(&BarrageItem::CgBarrageMaxNum, "CgBarrageMaxNum")
        .Into(mBarrgeDataDic, &BarrageItem::ID, OnRepeat::Replace);
}

Shared<LinkItem> LinkData::GetItem(int id) { return mLinkDataDic.Get(id); }
Shared<BarrageItem> LinkData::GetBarrageItem(int id) { return mBarrgeDataDic.Get(id); }

}  // namespace kage

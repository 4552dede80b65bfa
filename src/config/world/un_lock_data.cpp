/*
 * Answers which features are open, from two independent sources: tables of features by level,
 * which are only read after loading, and switches whose state changes at run time. A switch's
 * state is held twice, in its own row and per panel name in mUIPanelLockDic, so that it can be
 * asked for by id or by panel. SetFuncSwitch writes both copies and must be the way to change
 * either. It closes nothing; CheckCloseWindow does that and is a separate call.
 */
#include "config/world/un_lock_data.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/interfaces/i_gui_manager.h"
#include "config/core/table.h"
#include "config/core/text_data.h"
#include "engine/core/installed.h"

namespace kage {

using namespace cells;

namespace {

const StagedTable<UnLockData> kStaged;

// Lets callers loop without null checks: an unknown switch, or one with an empty cell, gives an
// empty list. Blank names, as from a stray comma, are dropped.
List<std::string> NamedPanelsOf(const Shared<FuncSwitchData>& featureSwitch) {
    if (!featureSwitch || !featureSwitch->panels) return {};
    return featureSwitch->panels->Where([](const std::string& name) { return !name.empty(); });
}

}  // namespace

void UnLockData::Declare(Table& table) const {
    // isPopShow is the reverse of its column: 0 in the file means true. The rows are indexed
    // twice, by id and by level, so a level can bring up several features.
    table.File<UnLockItemData>("Function_UnLock")
        .At("Object/Property")
        .Column(&UnLockItemData::id, "ID")
        .Column(&UnLockItemData::name, "Name")
        .Column(&UnLockItemData::iconName, "IconName")
        .Column(&UnLockItemData::functionName, "FunctionName")
        .Column(&UnLockItemData::lockType, "LockType")
        .Column(&UnLockItemData::level, "Level")
        .Column(&UnLockItemData::des, "Des")
        .Column(&UnLockItemData::isPopShow, "IsPopShow", As<int>().Then([](int hidden) { return hidden == 0; }))
        .Column(&UnLockItemData::btnDirection, "BtnDirection")
        .Column(&UnLockItemData::functionSwitchId, "FunctionSwitchId")
        .Into(mUnLockDataDic, &UnLockItemData::id, OnRepeat::Replace)
        .IntoGroups(mUnLockLevelDic, &UnLockItemData::level);
    table.File<SoonLockItemData>("Soon_UnLock")
        .At("Object/Property")
        .Column(&SoonLockItemData::id, "ID")
        .Column(&SoonLockItemData::level, "Level")
        .Column(&SoonLockItemData::name, "Name")
        .Column(&SoonLockItemData::iconName, "IconName")
        .Column(&SoonLockItemData::functionName, "FunctionName")
        .Column(&SoonLockItemData::des, "Des")
        .Column(&SoonLockItemData::detailDes, "DetailDes")
        .Column(&SoonLockItemData::imagePath, "ImagePath")
        .Into(mSoonLockDataDic, &SoonLockItemData::id, OnRepeat::Replace);
    // Each only ever adds panel names, so Empties ties the clearing of mUIPanelLockDic to this
    // table.
    table.File<FuncSwitchData>("function_switch")
        .Column(&FuncSwitchData::ID, "ID")
        .Column(&FuncSwitchData::panels, "PanelName", ListOf<std::string>(',').UnlessEmpty())
        .Into(mFunctionStwitchDic, &FuncSwitchData::ID, OnRepeat::Replace)
        .Each([](const Shared<FuncSwitchData>& featureSwitch) {
            if (!featureSwitch->panels) return;
            // A panel named by several switches gets a single entry, since TryAdd leaves an
            // existing one alone.
            for (const std::string& panel : *featureSwitch->panels) mUIPanelLockDic.TryAdd(panel, FuncSwitchData::kOn);
        })
        .Empties(mUIPanelLockDic);
}

Shared<UnLockItemData> UnLockData::GetUnLockItemDataByUnLockId(int id) { return mUnLockDataDic.Get(id); }

int UnLockData::GetSwitchIdByUnLockId(int id) {
    // The -1 tells an unlisted id apart from a listed feature whose functionSwitchId is 0.
    return FieldOf(mUnLockDataDic.Get(id), &UnLockItemData::functionSwitchId, -1);
}

Shared<RowList<UnLockItemData>> UnLockData::GetUnLockItemByLevel(int level) { return mUnLockLevelDic.Get(level); }

Shared<SoonLockItemData> UnLockData::GetSoonLocktemDataByUnLockLevel(int level) {
    // The comparison is strict and the scan stops at the first hit. With rows at levels 10, 20 and
    // 30, level 10 gives the row for 20; were 30 listed before 20, it would give 30. The table
    // therefore has to be sorted by level for this to be the next feature.
    return FirstRow(mSoonLockDataDic, [=](const SoonLockItemData& feature) { return feature.level > level; });
}

Shared<SoonLockItemData> UnLockData::GetSoonLocktemDataByUnLockId(int id) { return mSoonLockDataDic.Get(id); }

bool UnLockData::GetFunctionSwitch(std::string_view uiName) {
    return mUIPanelLockDic.Get(uiName, FuncSwitchData::kOn) == FuncSwitchData::kOn;
}

bool UnLockData::GetFuncSwitchByID(uint16_t id) {
    // A missing row yields the field type's 0, which isn't kOn, so the unlisted switch reads as
    // off.
    return FieldOf(mFunctionStwitchDic.Get(id), &FuncSwitchData::state) == FuncSwitchData::kOn;
}

void UnLockData::SetFuncSwitch(uint16_t id, uint8_t state) {
    const Shared<FuncSwitchData> featureSwitch = mFunctionStwitchDic.Get(id);
    // Written into the stored row, where GetFuncSwitchByID reads it.
    if (featureSwitch) featureSwitch->state = state;
    for (const std::string& panel : NamedPanelsOf(featureSwitch)) {
        // Where two switches name one panel, the last call wins: turning switch 1 off and then
        // switch 2 on leaves the panel on, though switch 1 itself still reads as off.
        if (uint8_t* panelState = mUIPanelLockDic.Find(panel)) *panelState = state;
    }
}

void UnLockData::CheckCloseWindow(uint8_t switchID) {
    // The switch's state isn't looked at, so the caller decides when closing is due.
    const List<std::string> panels = NamedPanelsOf(mFunctionStwitchDic.Get(switchID));
    // none_of is true for an empty list, so a switch without panels returns here and shows no tip.
    if (std::ranges::none_of(panels,
                             [](const std::string& panel) { return Installed<IGUIManager>::Get().HasView(panel); }))
        return;
    // Sent once, before the loop, however many panels are open.
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip,
                                                  TextData::GetText("UI_FunctionSwitch_02"));
    // Runs over all the switch's panels, including those that HasView didn't report.
    for (const std::string& panel : panels) Installed<IGUIManager>::Get().DestroyView(panel);
}

}  // namespace kage

/*
 * Fills two static maps from table files: panel rows by name, where a repeated name replaces the
 * earlier row, and daily amounts by ID, where a repeat is rejected.
 */
#include "ui/view/ui_capital_data.h"

#include "config/core/table.h"

namespace kage {

void UICapitalData::Init() {
    // Once a load has set the flag, later calls return here.
    if (uiDatarLoaded) return;
    TableFile<CapitalData>("uicapital")
        .At("UICapital/UI")
        .Column(&CapitalData::open, "Open", cells::Boolean(false))
        .Column(&CapitalData::type, "Type")
        .Column(&CapitalData::OtherCapitalType, "OtherCapitalType")
        .Column(&CapitalData::UIStringPanelName, "panelNameOfUIString")
        .Column(&CapitalData::panelHelpInfoOfUiString, "panelHelpInfoOfUiString")
        .Column(&CapitalData::FunctionalSpecifications, "FunctionalSpecifications")
        .Into(mUICapitalDic, "Name", OnRepeat::Replace)
        .Marks(uiDatarLoaded)
        .Load();
    TableFile<NoRow>("capital").Into(mDayGetCapital, "ID", "DailyGet", OnRepeat::Reject).Marks(uiDatarLoaded).Load();
}

}  // namespace kage

/*
 * Loads the panel registry from the "uipanel" table into static state shared by the whole program.
 * One table description maps the columns to fields and fills two maps: whole rows by panel name,
 * and names by panel id. Init has that description load the table, while LoadUIPanelComplete has
 * it read an asset that is already at hand. The loaded flag ties them together: Init does nothing
 * while it is set, and Clear resets it along with the maps.
 */
#include "ui/view/ui_panel_data.h"

#include "config/core/table.h"

namespace kage {

namespace {

using namespace cells;

// Built afresh on each call and holds no rows itself: the targets are UIPanelData's static
// members, so both ways of reading fill the same maps. For a repeated name or id the later row
// wins.
TableFile<PanelData> RegistryFile() {
    return TableFile<PanelData>("uipanel")
        .At("UIPanel/UI")
        .Column(&PanelData::layer, "Layer")
        .Column(&PanelData::ID, "ID")
        .Column(&PanelData::order, "SortingOrder")
        .Column(&PanelData::index, "DepthIndex")
        .Column(&PanelData::useLua, "UseLua")
        .Column(&PanelData::unique, "Unique", Flag())
        .Column(&PanelData::ShowClear, "ShowClear")
        .Column(&PanelData::HideRestore, "HideRestore")
        .Column(&PanelData::popType, "PopType")
        .Column(&PanelData::Fixed, "Fixed")
        .Column(&PanelData::closeWhenSwitchScene, "CloseWhenSwitchScene", Flag(true))
        .Column(&PanelData::suitpx, "suitpx", Flag())
        .Column(&PanelData::suitipad, "suitipad", Flag())
        .Column(&PanelData::ScreeningDestruction, "ScreeningDestruction")
        .Column(&PanelData::limitLevel, "limitLevel")
        .Column(&PanelData::cgClose, "CGClose", Flag(true))
        .Column(&PanelData::DisConnectClose, "DisConnectClose", Flag(true))
        .Column(&PanelData::Cache, "Cache", Boolean(true))
        .Column(&PanelData::EscClose, "EscClose")
        .Column(&PanelData::AsyncLoad, "AsyncLoad")
        .Column(&PanelData::IsLan, "IsLan", Flag())
        .Into(UIPanelData::mUIPanelDic, "Name", OnRepeat::Replace)
        .Into(UIPanelData::mIDNameDic, &PanelData::ID, "Name", OnRepeat::Replace)
        .Marks(UIPanelData::uiDatarLoaded);
}

}  // namespace

// Cheap to call again: with the flag set, the table is not touched.
void UIPanelData::Init() {
    if (!uiDatarLoaded) RegistryFile().Load();
}

// The flag must fall together with the maps. If it stayed set, Init would skip the load and
// look-ups would go on finding nothing.
void UIPanelData::Clear() {
    mUIPanelDic.Clear();
    mIDNameDic.Clear();
    uiDatarLoaded = false;
}

// Does not look at the loaded flag, so an asset passed here is read even after an earlier load.
void UIPanelData::LoadUIPanelComplete(const Any& asset, const Any&) { RegistryFile().Read(asset); }

}  // namespace kage

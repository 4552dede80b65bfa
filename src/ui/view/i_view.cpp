/*
 * Carries a panel through its life, from configuration and script loading to show, hide and
 * destruction, and passes the steps on to script functions. SetPanelConfig must come before
 * OnPreView, because it decides whether there is a script at all. OnPreView runs the chunk and
 * fills mHooks; until then Run finds empty functions and does nothing. The callbacks for server
 * views, records and tables go straight through Run. Opening data lives apart from the panels in
 * one map keyed by name, so it can be set before a panel exists and outlasts it.
 */
#include "ui/view/i_view.h"

#include "base/log.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "engine/canvas/canvas.h"
#include "lua_host/lua_manager.h"
#include "net/transport/var_list.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "ui/widgets/gui_play_bgm.h"

namespace kage {

namespace {

// In the order of IView::Hook.
constexpr std::array kHookNames{"start",
                                "startint",
                                "update",
                                "ondestroy",
                                "onshow",
                                "onhide",
                                "onresume",
                                "sortorder",
                                "viewcreate",
                                "viewdelete",
                                "viewadd",
                                "viewremove",
                                "viewprop",
                                "viewobjectprop",
                                "viewobjectpropchange",
                                "recordtable",
                                "recordaddrow",
                                "recordremoverow",
                                "recordbeforeremoverow",
                                "recordgrid",
                                "recordsinglegrid",
                                "recordclear",
                                "tableaddrow",
                                "tablesinglechange",
                                "tablechange",
                                "tabledeleterow",
                                "tableclear",
                                "posshow",
                                "poshide"};

Map<std::string, Any>& OpeningData() {
    // Never destroyed: it may hold values of a script environment, which is gone by then.
    static auto& data = *new Map<std::string, Any>;
    return data;
}

// Only LuaError is stopped here. Any other exception passes through to whoever drives the panel.
void Contained(const IView& panel, std::string_view step, const auto& script) {
    try {
        script();
    } catch (const LuaError& error) {
        Log::Error("{}, {}: {}", panel.ViewName, step, error.what());
    }
}

void ReportActivity(const std::string& activity) {
    ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::StorageCurrActivity, activity);
}

}  // namespace

// An empty slot makes this a no-op, whether the chunk lacks the function or the panel has no
// script. The hook indexes both mHooks and kHookNames, so the enum and the names must stay in the
// same order.
template <class... Args>
void IView::Run(Hook hook, const Args&... args) {
    // A copy, which keeps the function and its table alive if it destroys the panel.
    const LuaFunction function = mHooks[hook];
    if (function) Contained(*this, kHookNames[hook], [&] { function.Call<void, const Args&...>(args...); });
}

// Data for an empty name is dropped. A later value for the same name takes the place of the
// earlier one.
void IView::SetUIData(std::string_view uiName, const Any& data) {
    if (!uiName.empty()) OpeningData().Set(uiName, data);
}

void IView::SetUIData(uint16_t uiID, const Any& data) { SetUIData(UIPanelData::GetUIPanelName(uiID), data); }
Any IView::GetUIData(std::string_view uiName) { return OpeningData().Get(uiName); }
Any IView::GetUIData(uint16_t uiID) { return GetUIData(UIPanelData::GetUIPanelName(uiID)); }
void IView::ClearUIData(std::string_view uiName) { OpeningData().Remove(uiName); }
void IView::ClearUIData(uint16_t uiID) { ClearUIData(UIPanelData::GetUIPanelName(uiID)); }

// A null row clears mUIConf but leaves the other fields as they were. The casts rely on the enums
// keeping the order of the table's numbers: layer 1 becomes GLD_POPUP, popType 2 becomes Enum_L2R.
// The script can only be turned on here, never off.
void IView::SetPanelConfig(Shared<PanelData> row) {
    mUIConf = row;
    if (!row) return;
    ViewPopEnum = static_cast<GUIPopEnum>(row->popType);
    Unique = row->unique;
    ViewDepth = static_cast<GUILayerDepth>(row->layer);
    ViewIndex = row->index;
    ViewOrder = row->order;
    ShowClear = row->ShowClear;
    HideRestore = row->HideRestore;
    ClosePanelWhenCG = row->cgClose;
    EscClose = row->EscClose == 1;
    Fixed = row->Fixed;
    if (row->useLua != 0) mUseLua = true;
}

// Without a canvas the order is just remembered, and OnSortOrder isn't called.
void IView::SetSortOrder(int order) {
    mSortOrder = order;
    if (!SelfCanvas) return;
    SelfCanvas->SetSortingOrder(order);
    OnSortOrder();
}

void IView::OnPreView() {
    // This catches a missing or surplus name, but not two names in the wrong order.
    static_assert(kHookNames.size() == kHookCount);
    if (!mUseLua) return;
    const Ref<LuaManager> host = LuaManager::Instance();
    // The local copy keeps the table alive if the chunk closes its own panel, since OnDestroy
    // empties mScript. "self" is set before the chunk runs, so that its top-level code can already
    // use it.
    const LuaTable script = mScript = host->Lua()->NewScope();
    script.Set("self", Ref<IView>(this));

    // An object named TitlePanel runs the chunk TitlePanelCtrl. The object's name counts here, not
    // ViewName.
    const std::string chunk = Object()->Name() + std::string(LuaManager::kControllerSuffix);
    Contained(*this, chunk, [&] {
        if (!host->RunChunk(chunk, script)) Log::Error("{}: there is no script {}", ViewName, chunk);
    });
    if (!mScript) return;  // The chunk closed its own panel.
    // Each lookup is contained by itself, so an error over one function still lets the others
    // load.
    for (int hook = 0; hook < kHookCount; ++hook) {
        Contained(*this, kHookNames[hook],
                  [&] { mHooks[hook] = script.Get<LuaFunction>(std::string(kHookNames[hook])); });
    }
}

// "startint" runs only if the second argument is an int. GUIManager's ShowUIView passes a single
// argument, so an opening from there runs "start" alone.
void IView::OnStart(const List<Any>& args) {
    Run(kStart);
    if (args.Get(1).GetKind() == Any::Kind::Int32) Run(kStartInt, args[1].As<int>());
}

// The report, the backdrop and the music are handled on each call, but "onshow" runs only on the
// change from hidden to shown.
void IView::OnShow() {
    ReportActivity(ViewName + ":Show");
    HideLoadingBackdrop();
    if (const Ref<GUIPlayBGM> music = GetComponent<GUIPlayBGM>()) music->PlayBGM();
    if (std::exchange(mInShow, true)) return;
    // Set before the call, so updates begin even if "onshow" fails with an error. A script without
    // "onshow" never gets "update".
    if (mHooks[kShow]) mOnceShow = false;
    Run(kShow);
}

// Hiding doesn't stop updates here: mOnceShow isn't set again, so once "onshow" has run, each call
// reaches the script.
void IView::OnUpdate() {
    if (!mOnceShow) Run(kUpdate);
}

void IView::OnSortOrder() { Run(kSortOrder); }
void IView::OnPosShow() { Run(kPosShow); }
void IView::OnPosHide() { Run(kPosHide); }
void IView::OnResume() { Run(kResume); }

void IView::OnHide() {
    HideLoadingBackdrop();
    if (const Ref<GUIPlayBGM> music = GetComponent<GUIPlayBGM>()) music->StopBGM();
    ReportActivity(ViewName + ":Destroy");  // The statistics count a hide as the end of a visit.
    // Cleared before the hook, so if "onhide" shows the panel again, OnShow sees a real change and
    // runs "onshow".
    mInShow = false;
    Run(kHide);
}

// The script's "ondestroy" comes first, while its table and functions still exist. The handles are
// dropped next, and only then can the collection free what they held. The host is checked because
// it may already be gone.
void IView::OnDestroy() {
    if (const Ref<GUIPlayBGM> music = GetComponent<GUIPlayBGM>()) music->StopBGM();
    Run(kDestroy);
    mHooks = {};
    mScript = nullptr;
    if (const Ref<LuaManager> host = LuaManager::Instance(); host && host->Lua()) host->Lua()->CollectGarbage();
}

// If A is shown while B is the panel being loaded, the names differ and the backdrop stays up for
// B.
void IView::HideLoadingBackdrop() const {
    const Ref<GUIManager> manager = GUIManager::Instance();
    if (manager && manager->CurrLoadUIName == ViewName) manager->SetUIBGVisible(false);
}

// From here on the arguments reach the script unchanged and in the order of the parameters. An
// error in the script is logged by Run and doesn't reach the caller.
void IView::on_create_view(const std::string& view, int capacity) { Run(kViewCreate, view, capacity); }
void IView::on_delete_view(const std::string& view) { Run(kViewDelete, view); }
void IView::on_view_property(const std::string& view, int count) { Run(kViewProperty, view, count); }
void IView::on_view_add(const std::string& view, const std::string& slot) { Run(kViewAdd, view, slot); }
void IView::on_view_remove(const std::string& view, const std::string& slot) { Run(kViewRemove, view, slot); }
void IView::on_view_object_property(const std::string& view, const std::string& slot, int count) {
    Run(kViewObjectProperty, view, slot, count);
}
void IView::on_view_object_property_change(const std::string& view, const std::string& slot, const std::string& name) {
    Run(kViewObjectPropertyChange, view, slot, name);
}

void IView::on_record_table(int count) { Run(kRecordTable, count); }
void IView::on_record_add_row(const std::string& record, int row, int rows) { Run(kRecordAddRow, record, row, rows); }
void IView::on_record_remove_row(const std::string& record, int row) { Run(kRecordRemoveRow, record, row); }
void IView::on_record_remove_row_before(const std::string& record, int row) {
    Run(kRecordBeforeRemoveRow, record, row);
}
void IView::on_record_grid(const std::string& record, int count) { Run(kRecordGrid, record, count); }
void IView::on_record_single_grid(const std::string& record, int row, int column) {
    Run(kRecordSingleGrid, record, row, column);
}
void IView::on_record_clear(const std::string& record) { Run(kRecordClear, record); }

void IView::on_table_add(const std::string& table, const VarList& args, int rows, int columns, int start) {
    Run(kTableAddRow, table, args, rows, columns, start);
}
// The cell comes before the size: the script gets row, column, rows, columns, start.
// on_table_change has no column, so its rows follow directly on row.
void IView::on_table_change_single(const std::string& table, const VarList& args, int row, int column, int rows,
                                   int columns, int start) {
    Run(kTableSingleChange, table, args, row, column, rows, columns, start);
}
void IView::on_table_change(const std::string& table, const VarList& args, int row, int rows, int columns, int start) {
    Run(kTableChange, table, args, row, rows, columns, start);
}
void IView::on_table_delete(const std::string& table, const VarList& args, int row, int rows, int columns, int start) {
    Run(kTableDeleteRow, table, args, row, rows, columns, start);
}
void IView::on_table_clear(const std::string& table, const VarList& args, int start) {
    Run(kTableClear, table, args, start);
}

}  // namespace kage

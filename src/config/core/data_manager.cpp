/*
 * Steps two independent stages at each frame, taking one table from the base list and up to three
 * from the extend list. Handles are added first, then Start sets the stage running. Step calls
 * Init on them in list order until it marks the stage complete.
 */
#include "config/core/data_manager.h"

#include "base/log.h"
#include "common/interfaces/i_loading_manager.h"
#include "config/core/table_stages.h"
#include "engine/core/installed.h"

namespace kage {
namespace {

// The share of the loading screen's bar that a stage fills.
constexpr float kLoadingConfigProcessTotal = 0.9f;
constexpr int kBaseTablesPerFrame = 1;
constexpr int kExtendTablesPerFrame = 3;

}  // namespace

void DataManager::AddBaseTables() { mBase.AddClasses(BaseStageTables()); }
void DataManager::AddExtendTables() { mExtend.AddClasses(ExtendStageTables()); }

void DataManager::Clear() {
    for (Stage* stage : {&mBase, &mExtend}) {
        // The stage is reset before its tables are emptied, and the handles live in the exchanged
        // copy until the loop ends.
        for (const Shared<IConfigData>& handle : std::exchange(*stage, {}).handles) handle->Clear();
    }
}

void DataManager::OnFrame() {
    mBase.Step(kBaseTablesPerFrame);
    mExtend.Step(kExtendTablesPerFrame);
}

void DataManager::Stage::Add(Shared<IConfigData> handle) {
    if (handle) handles.AddUnique(std::move(handle));
}

void DataManager::Stage::AddClasses(std::span<const std::string_view> names) {
    // A scene switch that is redirected may ask again while they load.
    if (running) return;
    for (const std::string_view name : names) {
        const Shared<IConfigData> handle = IConfigData::Create(name);
        if (!handle) Log::Error("there is no table class {}", name);
        Add(handle);
    }
}

void DataManager::Stage::Start() { running = !handles.IsEmpty(); }

void DataManager::Stage::Step(int tablesPerFrame) {
    for (int step = 0; step < tablesPerFrame && running; ++step) {
        if (const Shared<IConfigData> handle = handles.Get(next++)) {
            IConfigData& table = *handle;
            if (Guarded(typeid(table), "Init", [&table] { table.Init(); })) table.mLoaded = true;
        }
    }
    // An Init may have called Clear, which leaves no handles to divide by.
    if (!running) return;

    if (Installed<ILoadingManager>::IsInstalled()) {
        ILoadingManager& loading = Installed<ILoadingManager>::Get();
        float progress = loading.GetProgress();
        // With 30 tables at 3 a frame the bar moves by 0.9 * 3 / 30 = 0.09 each frame.
        progress += kLoadingConfigProcessTotal * tablesPerFrame / handles.Count();
        loading.SetProgress(progress);
    }
    // The index also counts steps past the end: 4 tables at 3 a frame take it to 3 and then to 6.
    if (next >= handles.Count()) {
        complete = true;
        running = false;
    }
}

}  // namespace kage

// Loads the table classes in two stages spread over frames, moving the loading screen's bar as it goes: the base stage
// while the login scene loads, and the extend stage while the first game scene does.
#pragma once

#include <span>
#include <string_view>

#include "base/list.h"
#include "config/core/config_data.h"
#include "engine/core/manager.h"

namespace kage {

class DataManager : public Manager<DataManager> {
public:
    // Nothing, or a handle that the stage already has, is ignored.
    void AddBaseConfig(Shared<IConfigData> handle) { mBase.Add(std::move(handle)); }
    void AddExtendConfig(Shared<IConfigData> handle) { mExtend.Add(std::move(handle)); }
    // These add a new handle of each of the client's own tables of that stage.
    NO_SCRIPT void AddBaseTables();
    NO_SCRIPT void AddExtendTables();

    // The stage begins at the next frame, unless it is empty.
    void LoadBaseConfig() { mBase.Start(); }
    void LoadExtendConfig() { mExtend.Start(); }
    bool CheckBaseLoadComplete() const { return mBase.complete; }
    bool CheckExtendLoadComplete() const { return mExtend.complete; }

    // Empties every table and forgets both stages, so that they run again.
    void Clear();

private:
    struct Stage {
        void Add(Shared<IConfigData> handle);
        void AddClasses(std::span<const std::string_view> names);
        void Start();
        void Step(int tablesPerFrame);

        List<Shared<IConfigData>> handles;
        int next = 0;
        bool running = false;
        bool complete = false;
    };

    void OnFrame() override;

    Stage mBase;
    Stage mExtend;
};

}  // namespace kage

// Loads the remote configuration and the documents that follow it: quality, shop, and then notices and preloads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "engine/core/manager.h"
#include "net/session/server_status_manager.h"

namespace kage {

using LoadAllWebConfigComplete = Action;
// One of the codes of WebStreamManager, or an HTTP status that is neither 200 nor an error.
using LoadAllWebConfigError = Delegate<void(int64_t code)>;
using LoadWebConfigComplete = Delegate<void(const std::string& text)>;

class WebStreamManager : public Manager<WebStreamManager> {
public:
    static constexpr int64_t kNoPath = 0;
    // No reply or an error status, of any document; or the quality document, however it failed.
    static constexpr int64_t kFailed = 100;
    // A whole reply of 200 whose document cannot be used: it does not read, or lacks what start-up needs. No status
    // given to the error callback can be 200, so the number is the loader's own.
    static constexpr int64_t kUnusable = 200;

    // Calls just one of the two. After a failure of Config.json itself, the next call asks the next server.
    void LoadAllWebConfig(LoadAllWebConfigComplete complete, LoadAllWebConfigError error);
    void ResetLoadMainConfig();

    // The address of Config.json. It also tells the QualityManager where its document is.
    std::string GetPlatformPath() const;
    std::string GetShopPath() const { return PathOf("/Shop.json"); }
    std::string GetPreloadPath() const { return PathOf("/preload_res.xml"); }

    // The downloads. A failure of any but the "other" kind fails the whole load.
    void LoadWebConfig(std::string path, LoadWebConfigComplete cb);
    void LoadShopWebConfig(std::string path, LoadWebConfigComplete cb);
    void LoadOtherWebConfig(std::string path, LoadWebConfigComplete cb);
    void LoadPreloadConfig(std::string path, LoadWebConfigComplete cb);

    // Each applies a document and takes the next step.
    void LoadBaseConfigComplete(const std::string& json);
    void LoadQualityConfigCallback();
    void LoadQualityConfigError() { mLoadAllWebConfigError(kFailed); }
    void LoadShopComplete(const std::string& json);
    void LoadNoticeComplete(const std::string& json);
    void LoadPreloadComplete(const std::string& txt);
    void LoadActivityComplete(const std::string& json);

    // Takes the list, or failing that the packaged one, and completes the load.
    void LoadServerStatusComplete(Shared<ServerStatusManager::ServerList> list);
    void LoadLocalServerList();
    void LoadLocalServerListComplete(const Any& asset, const Any& arg);

private:
    // Empty if there is no server.
    std::string PathOf(std::string_view file) const;
    void FailMainConfig(int64_t code);

    Routine WebStreamLoader(std::string path, LoadWebConfigComplete cb);
    Routine WebShopStreamLoader(std::string path, LoadWebConfigComplete cb);
    Routine WebOtherStreamLoader(std::string path, LoadWebConfigComplete cb);
    Routine WebPreloadStreamLoader(std::string path, LoadWebConfigComplete cb);

    LoadAllWebConfigComplete mLoadAllWebConfigComplete;
    LoadAllWebConfigError mLoadAllWebConfigError;
    // The server in use.
    int mLoadConfigIndex = 0;
};

}  // namespace kage

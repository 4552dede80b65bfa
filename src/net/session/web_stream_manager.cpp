#include "net/session/web_stream_manager.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/xml.h"
#include "common/global_data.h"
#include "common/interfaces/i_quality_manager.h"
#include "common/log_manager.h"
#include "common/player_prefs_manager.h"
#include "common/remote_config.h"
#include "config/core/text_data.h"
#include "config/items/shop_define.h"
#include "engine/assets/text_asset.h"
#include "engine/core/installed.h"
#include "lua_host/hotfix_manager.h"
#include "net/session/internal/documents.h"
#include "platform/channel_mgr.h"
#include "platform/plugins_manager.h"
#include "resources/res_manager.h"

namespace kage {
namespace {

constexpr float kTimeoutSeconds = 15;
constexpr int kChannelLanguage = 13;

List<std::string> Roots() { return PluginsManager::Instance()->GetResourceServerMain(); }

int64_t FailureCode(const WebRequest& request) {
    return HasFailed(request) ? WebStreamManager::kFailed : request.Status();
}

void InitChannelSdk(bool sandbox) { ChannelMgr::Instance()->Init(sandbox, kChannelLanguage); }

void StartScriptPush(const std::string& address, int port) {
    HotfixManager::Instance()->StartConnectSocketServer(address, port);
}

List<Shared<RmbItem>> ReadProducts(const Json& items) {
    if (!items.IsArray()) throw FormatError("RmbItem is no array");
    List<Shared<RmbItem>> products;
    for (const Json& item : items.Items()) {
        if (!item["Name"].HasValue()) throw FormatError("A product has no Name");
        RmbItem& product = *products.Add(MakeShared<RmbItem>());
        product.Name = item["Name"].AsText();
        if (item["Price"].HasValue()) product.Price = item["Price"].AsText();
    }
    return products;
}

Shared<NoticePanelItem> ReadNotice(const Json& entry) {
    const std::string usesTextIds = entry["useCustomSysInfo"].AsText();
    const auto textOf = [&](const Json& value) {
        return usesTextIds == "1" && value.HasValue() ? TextData::GetText(value.AsText()) : value.AsText();
    };
    return MakeShared<NoticePanelItem>(textOf(entry["title"]), textOf(entry["content"]), usesTextIds);
}

// The one member that an optional document consists of. Its lack is logged, unless the document is empty.
Json SectionOf(std::string_view document, std::string_view name) {
    if (document.empty()) return {};
    Json section = Json::Parse(document).value_or(Json())[name];
    if (section.IsAbsent()) Log::Error("Activity error:{}", name);
    return section;
}

void AddPreload(const XmlElement& entry) {
    const auto preload = MakeShared<PreLoadResData>();
    preload->resPath = entry.GetAttribute("Res");
    if (const std::string* scenes = entry.FindAttribute("SceneId")) {
        if (scenes->empty()) return;
        for (const std::string& scene : Split(*scenes, ',')) preload->sceneId.Add(IntOr(scene));
    }
    GlobalData::AddPreLoadRes(preload);
}

}  // namespace

void WebStreamManager::LoadAllWebConfig(LoadAllWebConfigComplete complete, LoadAllWebConfigError error) {
    mLoadAllWebConfigComplete = std::move(complete);
    mLoadAllWebConfigError = std::move(error);
    LoadWebConfig(GetPlatformPath(), {this, &WebStreamManager::LoadBaseConfigComplete});
}

void WebStreamManager::ResetLoadMainConfig() {
    if (++mLoadConfigIndex >= Roots().Count()) mLoadConfigIndex = 0;
}

void WebStreamManager::FailMainConfig(int64_t code) {
    ResetLoadMainConfig();
    mLoadAllWebConfigError(code);
}

std::string WebStreamManager::PathOf(std::string_view file) const {
    const List<std::string> roots = Roots();
    if (!roots.HasIndex(mLoadConfigIndex)) return {};
    return fmt::format("{}{}/{}{}", roots[mLoadConfigIndex], GlobalData::AppVersion(),
                       PluginsManager::Instance()->GetBuildVersion(), file);
}

std::string WebStreamManager::GetPlatformPath() const {
    Installed<IQualityManager>::Get().SetQualityConfigPath(PathOf("/Quality.json"));
    return PathOf("/Config.json");
}

void WebStreamManager::LoadWebConfig(std::string path, LoadWebConfigComplete cb) {
    if (path.empty()) {
        LogManager::LogError("LoadWebConfig() path is null or empty, path is ", path);
        return mLoadAllWebConfigError(kNoPath);
    }
    WebStreamLoader(std::move(path), std::move(cb));
}

void WebStreamManager::LoadShopWebConfig(std::string path, LoadWebConfigComplete cb) {
    WebShopStreamLoader(std::move(path), std::move(cb));
}

void WebStreamManager::LoadOtherWebConfig(std::string path, LoadWebConfigComplete cb) {
    WebOtherStreamLoader(std::move(path), std::move(cb));
}

void WebStreamManager::LoadPreloadConfig(std::string path, LoadWebConfigComplete cb) {
    WebPreloadStreamLoader(std::move(path), std::move(cb));
}

Routine WebStreamManager::WebStreamLoader(std::string path, LoadWebConfigComplete cb) {
    const Shared<WebRequest> request = FetchDocument(path, kTimeoutSeconds);
    co_await request;
    if (request->IsOk()) co_return cb(request->Text());
    Log::Error("WebStreamLoader error {}:{}", HasFailed(*request) ? 1 : 2, path);
    FailMainConfig(FailureCode(*request));
}

Routine WebStreamManager::WebShopStreamLoader(std::string path, LoadWebConfigComplete cb) {
    const Shared<WebRequest> request = FetchDocument(path, kTimeoutSeconds);
    co_await request;
    if (request->IsOk()) co_return cb(request->Text());
    LogFailedFetch("WebShopStreamLoader", *request, path);
    mLoadAllWebConfigError(FailureCode(*request));
}

Routine WebStreamManager::WebOtherStreamLoader(std::string path, LoadWebConfigComplete cb) {
    const Shared<WebRequest> request = FetchDocument(path, kTimeoutSeconds);
    co_await request;
    if (request->IsOk()) co_return cb(request->Text());
    LogFailedFetch("WebOtherStreamLoader", *request, path);
}

Routine WebStreamManager::WebPreloadStreamLoader(std::string path, LoadWebConfigComplete cb) {
    const Shared<WebRequest> request = FetchDocument(path, kTimeoutSeconds);
    co_await request;
    if (request->IsOk()) co_return cb(request->Text());
    LogFailedFetch("WebPreloadStreamLoader", *request, path);
    mLoadAllWebConfigError(kFailed);
}

void WebStreamManager::LoadBaseConfigComplete(const std::string& json) {
    try {
        ApplyRemoteConfig(ParseObject(json), {&InitChannelSdk, &StartScriptPush});
    } catch (const Error& failure) {
        Log::Error("config json error->{}", failure.what());
        return FailMainConfig(kUnusable);
    }
    Installed<IQualityManager>::Get().LoadConfigFromWeb({this, &WebStreamManager::LoadQualityConfigCallback},
                                                        {this, &WebStreamManager::LoadQualityConfigError});
}

void WebStreamManager::LoadQualityConfigCallback() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    IQualityManager& quality = Installed<IQualityManager>::Get();
    if (prefs->GameOptions_DefaultQuality().empty()) quality.TestDeviceQuality();
    quality.InitDeviceBangs();
    quality.InitDeviceSuit();
    if (prefs->GameOptions_Quality().empty()) {
        const std::string tested = prefs->GameOptions_DefaultQuality();
        prefs->SetGameOptions_Quality(tested.empty() ? "Mid" : tested);
    }
    LoadShopWebConfig(GetShopPath(), {this, &WebStreamManager::LoadShopComplete});
}

void WebStreamManager::LoadShopComplete(const std::string& json) {
    try {
        if (const Json shop = ParseObject(json); shop.Contains("RmbItem")) {
            ShopDefine::mRmbList = ReadProducts(shop["RmbItem"]);
        } else {
            Log::Error("shop error:RmbItem");
        }
    } catch (const FormatError& failure) {
        Log::Error("shop error:{}", failure.what());
        return mLoadAllWebConfigError(kUnusable);
    }
    // The scripts name the notice document, and at start-up they have not run yet.
    if (!GlobalData::NoticePath.empty()) {
        LoadOtherWebConfig(GlobalData::NoticePath, {this, &WebStreamManager::LoadNoticeComplete});
    }
    LoadPreloadConfig(GetPreloadPath(), {this, &WebStreamManager::LoadPreloadComplete});
}

void WebStreamManager::LoadNoticeComplete(const std::string& json) {
    const Json entries = SectionOf(json, "Notice")["NoticeNumber"];
    if (!entries.IsArray()) return;
    const auto notices = MakeShared<List<Shared<NoticePanelItem>>>();
    for (const Json& entry : entries.Items()) notices->Add(ReadNotice(entry));
    GlobalData::NoticeList = notices;
}

void WebStreamManager::LoadPreloadComplete(const std::string& txt) {
    std::string reason;
    const std::optional<XmlElement> root = XmlElement::Parse(txt, &reason);
    // A page served in the list's place (an error page, a portal's sign-in) is no list, even when it reads as XML.
    if (!root || root->name != "preload_ress") {
        Log::Error("preload error:{}", root ? "the document is <" + root->name + ">, not the preload list" : reason);
        return mLoadAllWebConfigError(kUnusable);
    }
    for (const XmlElement* entry : root->Children("preload_res")) AddPreload(*entry);
    mLoadAllWebConfigComplete();
}

void WebStreamManager::LoadActivityComplete(const std::string& json) {
    StoreActivities(SectionOf(json, "ActivityAnnouncement"));
}

void WebStreamManager::LoadServerStatusComplete(Shared<ServerStatusManager::ServerList> list) {
    if (list && list->Err.empty()) {
        GlobalData::ServerList = list;
        return mLoadAllWebConfigComplete();
    }
    if (list) LogManager::LogError("Load ServerStatus Failed Err:", list->Err);
    LoadLocalServerList();
}

void WebStreamManager::LoadLocalServerList() {
    IResManager::Instance()->LoadAsset("Local/ServerList", {this, &WebStreamManager::LoadLocalServerListComplete}, {},
                                       IResExtend::Json, true, false);
}

void WebStreamManager::LoadLocalServerListComplete(const Any& asset, const Any&) {
    const auto file = asset.As<Shared<TextAsset>>();
    const std::string text = file ? file->Text() : "";
    if (text.empty()) return mLoadAllWebConfigError(kFailed);
    try {
        GlobalData::ServerList = ServerStatusManager::ServerList::FromJson(text);
    } catch (const FormatError& failure) {
        Log::Error("{}", failure.what());
    }
    mLoadAllWebConfigComplete();
}

}  // namespace kage

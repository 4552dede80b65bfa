// Patches 500 bundles of 100 KB from a loopback server, on an uncapped frame rate, against a plain libcurl loop that
// downloads, hashes and writes the same files. Both are timed by the wall clock, since both mostly wait. The patcher
// also opens each bundle before it stores it, as it does every bundle it fetches, and that is timed with it.
#include <fstream>

#include <curl/curl.h>
#include <httplib.h>

#include "base/files.h"
#include "base/hash.h"
#include "base/log.h"
#include "engine/core/engine.h"
#include "engine/core/folders.h"
#include "engine/core/scene_object.h"
#include "pack/zip_writer.h"
#include "patch/resources_updater.h"
#include "patch/store_layout.h"
#include "support/measure.h"

namespace kage {
namespace {

constexpr int kFileCount = 500;
constexpr int kFileKilobytes = 100;
constexpr int kRounds = 5;

class ResourceServer {
public:
    ResourceServer() {
        for (int i = 0; i < kFileCount; ++i) {
            // Random bytes, which no compression shrinks.
            const Bytes content = pack::WriteZip({{"data.bin", SecureRandomBytes(kFileKilobytes * 1024)}});
            const VersionAssetData entry{fmt::format("bundles/{}", i), Md5Text(content), kFileKilobytes};
            list.entries.Set(entry.name, MakeShared<VersionAssetData>(entry));
            mFiles["/" + StorePathOf(entry)] = AsText(content);
        }
        mServer.set_tcp_nodelay(true);
        mServer.Get(".*", [this, listText = list.ToText(VersionList::Form::Plain)](const httplib::Request& request,
                                                                                   httplib::Response& response) {
            response.set_content(request.path.ends_with(".xml") ? listText : mFiles.at(request.path),
                                 "application/octet-stream");
        });
        root = fmt::format("http://127.0.0.1:{}", mServer.bind_to_any_port("127.0.0.1"));
        mThread = std::jthread([this] { mServer.listen_after_bind(); });
    }
    ~ResourceServer() { mServer.stop(); }

    VersionList list{.version = "2.0"};
    std::string root;

private:
    std::map<std::string, std::string> mFiles;
    httplib::Server mServer;
    std::jthread mThread;
};

size_t Append(const char* piece, size_t, size_t size, std::string* body) { return body->append(piece, size), size; }

void FetchPlainly(const ResourceServer& server, const std::filesystem::path& folder) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    CreateFolder(folder / "bundles");
    for (const auto& [name, entry] : server.list.entries) {
        std::string body;
        curl_easy_setopt(curl.get(), CURLOPT_URL, AddressOf(server.root, StorePathOf(*entry)).c_str());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
        if (curl_easy_perform(curl.get()) != CURLE_OK || Md5Text(AsBytes(body)) != entry->md5)
            throw Error("a download failed");
        std::ofstream(folder / StorePathOf(*entry), std::ios::binary) << body;
    }
}

void Patch(const ResourceServer& server, const std::filesystem::path& folder) {
    Folders::UseData(folder);
    Engine engine;
    Engine::SetTargetFrameRate(0);
    const Ref<ResourcesUpdater> patcher = SceneObject::Create("Patcher")->AddComponent<ResourcesUpdater>();
    patcher->UseServers({server.root}, "");
    patcher->CheckUpdateEvent = [patcher](bool needUpdate) { needUpdate ? patcher->StartUpdate() : Engine::Quit(); };
    patcher->OnConnectResServerErrorEvent = [](int64_t) { Engine::Quit(1); };
    patcher->CheckUpdater();
    if (engine.Run() != 0) throw Error("the patch failed");
}

double SecondsOf(void (*fetch)(const ResourceServer&, const std::filesystem::path&), const ResourceServer& server) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kage-patch-speed-{}", getpid());
    const auto start = std::chrono::steady_clock::now();
    fetch(server, folder);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    if (ListFiles(folder / "bundles").size() != kFileCount) throw Error("files are missing");
    RemoveFolder(folder);
    return taken.count();
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    Log::SetSink([](LogLevel, std::string_view) {});
    const ResourceServer server;
    double plain = std::numeric_limits<double>::infinity();
    double patch = plain;
    for (int round = 0; round < kRounds; ++round) {
        plain = std::min(plain, SecondsOf(FetchPlainly, server));
        patch = std::min(patch, SecondsOf(Patch, server));
    }
    fmt::print("plain loop {:.3f} s, patch {:.3f} s\n", plain, patch);
    ReportAtMost("patch_speed", patch / plain, 2);
    return BenchmarkStatus();
}

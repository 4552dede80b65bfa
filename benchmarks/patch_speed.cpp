// Patches 500 bundles of 100 KB from a loopback server against a plain libcurl loop that downloads, hashes and writes
// the same files. The patcher also opens each bundle before it stores it, as it does every bundle it fetches.
//
// Each is timed by the processor time of the whole process, the server's threads and the patcher's included: waiting
// for a processor adds nothing to it, where on a loaded machine the wall clock gave the patch, whose work passes
// through three threads, twice as long one run and half as long the next. So that this counts only work done, the
// frames are capped far above any screen's rate, where they cannot limit the patch, and the main thread sleeps between
// them as it does in play rather than spin. The wall-clock times are printed beside it for information.
#include <ctime>
#include <fstream>
#include <limits>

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
constexpr int kFrameRate = 240;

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
    Engine::SetTargetFrameRate(kFrameRate);
    const Ref<ResourcesUpdater> patcher = SceneObject::Create("Patcher")->AddComponent<ResourcesUpdater>();
    patcher->UseServers({server.root}, "");
    patcher->CheckUpdateEvent = [patcher](bool needUpdate) { needUpdate ? patcher->StartUpdate() : Engine::Quit(); };
    patcher->OnConnectResServerErrorEvent = [](int64_t) { Engine::Quit(1); };
    patcher->CheckUpdater();
    if (engine.Run() != 0) throw Error("the patch failed");
}

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Taken {
    double processor = std::numeric_limits<double>::infinity();
    double wall = std::numeric_limits<double>::infinity();
};

// The quickest of the rounds, each time apart, since load only ever adds to a round.
void Time(void (*fetch)(const ResourceServer&, const std::filesystem::path&), const ResourceServer& server,
          Taken& quickest) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("kage-patch-speed-{}", getpid());
    const double processorStart = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    fetch(server, folder);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double processor = ProcessSeconds() - processorStart;
    if (ListFiles(folder / "bundles").size() != kFileCount) throw Error("files are missing");
    RemoveFolder(folder);
    quickest.processor = std::min(quickest.processor, processor);
    quickest.wall = std::min(quickest.wall, wall.count());
}

}  // namespace
}  // namespace kage

int main() {
    using namespace kage;
    Log::SetSink([](LogLevel, std::string_view) {});
    const ResourceServer server;
    Taken plain, patch;
    for (int round = 0; round < kRounds; ++round) {
        Time(FetchPlainly, server, plain);
        Time(Patch, server, patch);
    }
    fmt::print(stderr,
               "patch_speed: the plain loop takes {:.3f} s of the processors, the patch {:.3f} s; {:.3f} s and {:.3f} "
               "s by the wall clock (ratio {:.2f}, for information)\n",
               plain.processor, patch.processor, plain.wall, patch.wall, patch.wall / plain.wall);
    ReportAtMost("patch_speed", patch.processor / plain.processor, 2);
    return BenchmarkStatus();
}

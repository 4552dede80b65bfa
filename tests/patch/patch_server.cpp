/*
 * Builds the lists, bundles and packs that a patcher downloads, and answers HTTP requests for them
 * from memory on a port of 127.0.0.1. Put, PutFiles and Publish fill a map from path to content,
 * Break ties a fault to a path, and Answer looks both up on the server's threads. One mutex guards
 * these maps, the request log and the observer, since a test changes them while the server runs. A
 * path must be put before a client asks for it, or the answer is 404.
 */
#include "patch/patch_server.h"

#include <httplib.h>

#include "base/files.h"
#include "base/text.h"
#include "common/global_data.h"
#include "engine/assets/asset_path.h"
#include "pack/zip_writer.h"
#include "patch/store_layout.h"
#include "patch/version_list.h"

namespace kage {

std::string Md5Of(std::string_view content) { return Md5Text(AsBytes(content)); }

namespace {

// Escapes "&" alone, so names must hold no quote and no "<".
std::string ListWithSizes(std::string_view version, const NamedFiles& files, bool isSized) {
    std::string list = fmt::format("<root version='{}'>", version);
    for (const auto& [name, content] : files) {
        // The sized form rounds up: 1024 bytes give 1, 1025 give 2, and empty content gives 0.
        list += fmt::format("<as n='{}' m='{}' s='{}' p='{}'/>", Replace(name, "&", "&amp;"), Md5Of(content),
                            isSized ? (content.size() + 1023) / 1024 : 1, Replace(FolderOf(name), "&", "&amp;"));
    }
    return list + "</root>";
}

}  // namespace

std::string ListOf(std::string_view version, const NamedFiles& files) { return ListWithSizes(version, files, false); }

std::string SizedListOf(std::string_view version, const NamedFiles& files) {
    return ListWithSizes(version, files, true);
}

std::string BundleOf(std::string_view text) {
    return std::string(AsText(pack::WriteZip({{"text.txt", ToBytes(text)}})));
}

std::string PackOf(const NamedFiles& records) {
    // Puts a 4-byte length, in the machine's byte order, before the bytes. A record nests such
    // fields: "ab" with "cde" gives 13, 2, "ab", 3, "cde", which is 17 bytes.
    const auto field = [](const std::string& bytes) {
        const auto length = std::bit_cast<std::array<char, 4>>(static_cast<uint32_t>(bytes.size()));
        return std::string(length.begin(), length.end()) + bytes;
    };
    std::string pack;
    for (const auto& [name, data] : records) pack += field(field(name) + field(data));
    return pack;
}

std::map<std::string, std::string> FilesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const std::filesystem::path& file : ListFiles(folder, FolderDepth::All)) {
        // A file that cannot be read still appears, with empty content.
        files[file.lexically_relative(folder)] = AsText(ReadFile(file).value_or(Bytes()));
    }
    return files;
}

struct PatchServer::State {
    std::mutex mutex;
    std::map<std::string, std::string> files;
    std::map<std::string, Fault> faults;
    std::vector<std::string> requests;
    std::function<void(const std::string&)> observer;
    // Atomic because a stalled answer reads it after letting go of the mutex.
    std::atomic<bool> isEnding = false;

    httplib::Server server;
    int port = server.bind_to_any_port("127.0.0.1");
    // Declared last, so it is joined first, while the server and the maps that its handlers use
    // still exist.
    std::jthread thread;

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::string path = Replace(request.path, "//", "/");
        std::unique_lock lock(mutex);
        requests.push_back(path);
        // Called with the mutex held: an observer that blocks holds back other requests too, and
        // one that calls Put or TakeRequests would deadlock.
        if (observer) observer(path);
        if (path.starts_with("/@")) path.erase(0, path.find('/', 1));
        if (!files.contains(path)) return void(response.status = 404);
        const std::string content = files[path];
        const Fault fault = faults[path];
        // Unlocked before the answer, so that a stalled one does not block Put or other requests.
        lock.unlock();

        if (fault == Fault::NoContent) return void(response.status = 204);
        if (fault == Fault::Unauthorized) return void(response.status = 401);
        if (fault == Fault::None || fault == Fault::WrongContent) {
            return response.set_content(fault == Fault::None ? content : content + "!", "application/octet-stream");
        }
        // Announces the full size, sends half, and drops the connection by returning false. The
        // content is captured by copy, as this runs after Answer has returned.
        response.set_content_provider(content.size(), "application/octet-stream",
                                      [=, this](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(content.data(), content.size() / 2);
                                          while (fault == Fault::Stall && !isEnding)
                                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          return false;
                                      });
    }
};

PatchServer::PatchServer() : mState(std::make_unique<State>()) {
    mState->server.set_tcp_nodelay(true);
    mState->server.Get(".*", std::bind_front(&State::Answer, mState.get()));
    mState->thread = std::jthread([this] { mState->server.listen_after_bind(); });
    while (!mState->server.is_running()) std::this_thread::yield();
}

PatchServer::~PatchServer() {
    // Releases the stalled answers, which would otherwise keep the thread from being joined when
    // the state is destroyed.
    mState->isEnding = true;
    mState->server.stop();
}

std::string PatchServer::Root() const { return fmt::format("http://127.0.0.1:{}", mState->port); }

void PatchServer::Put(const std::string& path, std::string content) {
    const std::scoped_lock lock(mState->mutex);
    mState->files[path] = std::move(content);
}

void PatchServer::PutFiles(const std::string& folder, const NamedFiles& files) {
    for (const auto& [name, content] : files) Put(folder + "/" + StorePathOf({name, Md5Of(content)}), content);
}

void PatchServer::Publish(const std::string& folder, std::string_view version, const NamedFiles& files) {
    // The files go in before the lists, so a client that reads a new list finds what it names.
    // Files of earlier versions stay on the server.
    PutFiles(folder, files);
    Put(fmt::format("{}/AppResVersion{}.xml", folder, GlobalData::AppVersion()), ListOf(version, {}));
    Put(fmt::format("{}/ResVersion{}.xml", folder, GlobalData::AppVersion()), ListOf(version, files));
}

// The fault outlasts later calls of Put and Publish for the path, until it is set to None.
void PatchServer::Break(const std::string& path, Fault fault) {
    const std::scoped_lock lock(mState->mutex);
    mState->faults[path] = fault;
}

void PatchServer::OnRequest(std::function<void(const std::string&)> observer) {
    const std::scoped_lock lock(mState->mutex);
    mState->observer = std::move(observer);
}

std::vector<std::string> PatchServer::TakeRequests() {
    const std::scoped_lock lock(mState->mutex);
    return std::exchange(mState->requests, {});
}

}  // namespace kage

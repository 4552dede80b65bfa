/*
 * Finds, imports and caches the assets of bundles, and works off queued requests frame by frame.
 * Load turns a name into a path with Find and passes it to LoadLogged, which logs whatever Require
 * and Import throw. Import runs the importer for the file's kind and keeps the result in mLoaded;
 * the importer may come back through HolderOf into this or another bundle. Publish lists a bundle
 * in Holders so that others can find its files, and Close takes it out again.
 */
#include "engine/assets/bundle_file.h"

#include <deque>
#include <functional>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/internal/archive.h"
#include "engine/assets/internal/images.h"
#include "engine/assets/location.h"
#include "engine/canvas/sprite.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace kage {
namespace {

// Counted in bytes rather than in time, so that a test knows in which frame a request ends.
constexpr size_t kRequestBytesPerFrame = 1 << 20;

// What Read has taken in since FinishRequests last began, whoever asked for it.
size_t gBytesRead = 0;
std::deque<std::function<void()>> gRequests;

// These two are never destroyed, since a bundle that a static holds may outlive them.
List<BundleFile*>& OpenBundles() {
    static auto& bundles = *new List<BundleFile*>;
    return bundles;
}

// The open bundles that hold each lower-case path, oldest first.
Map<std::string, List<BundleFile*>>& Holders() {
    static auto& holders = *new Map<std::string, List<BundleFile*>>;
    return holders;
}

void FinishRequests() {
    gBytesRead = 0;
    // The budget is checked between requests, so a large one is never cut short and at least one
    // is finished per frame. Of three that read 600,000 bytes each, two run now, as the first
    // leaves the count below 1,048,576, and the third waits.
    while (!gRequests.empty() && gBytesRead < kRequestBytesPerFrame) {
        const std::function<void()> finish = std::move(gRequests.front());
        gRequests.pop_front();
        finish();
    }
}

const FrameSystem kFinishRequests(FramePhase::Completions, &FinishRequests);
// Requests still waiting are dropped without being marked as done.
const FrameSystem kDropRequests(FramePhase::Shutdown, [] { gRequests.clear(); });

// Which of several files that differ only in their extension a bare name means: the lowest.
int RankOf(std::string_view path) {
    // Expects a lower-case path, as the keys of mPaths are.
    if (path.ends_with(".prefab")) return 0;
    return AssetKind::ImporterOf(path) ? 1 : 2;
}

// A tracked asset has no count to ask, so it is held for as long as it exists. For others the
// cache's own hold is 1, and more means that someone else has it.
bool IsHeldElsewhere(const Any& asset) {
    return asset.GetKind() == Any::Kind::Tracked ? !asset.IsNull() : asset.Box().use_count() > 1;
}

}  // namespace

BundleFile::BundleFile(std::string location, std::unique_ptr<detail::Archive> archive)
    : mLocation(std::move(location)), mArchive(std::move(archive)) {
    // Maps the lower-case path to the spelling that the archive knows.
    for (const std::string& path : mArchive->Paths()) mPaths.TryAdd(ToLower(path), path);

    List<std::string> keys = mPaths.Keys();
    keys.Sort([](const std::string& left, const std::string& right) { return RankOf(left) < RankOf(right); });
    // Paths without extension are all entered before bare file names, so a full path wins over a
    // file name deeper down. "ui/login.prefab" can be found as "ui/login", "login.prefab" or
    // "login", but a "login.png" at the top takes "login". Within each loop the sorting decides,
    // as the first entry stays.
    for (const std::string& key : keys) mNames.TryAdd(WithoutExtension(key), key);
    for (const std::string& key : keys) {
        mNames.TryAdd(FileNameOf(key), key);
        mNames.TryAdd(WithoutExtension(FileNameOf(key)), key);
    }
    OpenBundles().Add(this);
}

BundleFile::~BundleFile() {
    // Leaves the loaded scene objects alive, unlike Close(true).
    Close(false);
    OpenBundles().Remove(this);
}

Shared<BundleFile> BundleFile::Publish(Shared<BundleFile> bundle) {
    // Added at the end, so the bundle published last is the one that HolderOf picks. The lists
    // hold bare pointers, which Close must remove before the bundle dies.
    for (const auto& [key, path] : bundle->mPaths) Holders()[key].Add(bundle.Get());
    return bundle;
}

Shared<BundleFile> BundleFile::OpenUnpublished(std::string_view location) {
    const std::string path = PathOfLocation(location);
    try {
        return MakeShared<BundleFile>(path, detail::Archive::OpenZip(path));
    } catch (const Error& error) {
        Log::Error("cannot open the bundle {}: {}", path, error.what());
        return nullptr;
    }
}

Shared<BundleFile> BundleFile::Open(std::string_view location) {
    const Shared<BundleFile> bundle = OpenUnpublished(location);
    return bundle ? Publish(bundle) : nullptr;
}

std::string BundleFile::ProblemOf(ByteView content) { return detail::Archive::ZipProblem(content); }

Shared<BundleFile> BundleFile::FromFiles(std::string location, Map<std::string, Bytes> files) {
    return Publish(MakeShared<BundleFile>(std::move(location), detail::Archive::InMemory(std::move(files))));
}

Shared<BundleRequest> BundleFile::OpenAsync(std::string location) {
    const auto request = MakeShared<BundleRequest>();
    gRequests.push_back([request, location = std::move(location)] {
        request->mResult = Open(location);
        request->mDone = true;
    });
    return request;
}

Shared<AssetRequest> BundleFile::LoadAsync(Shared<BundleFile> bundle, std::string name, bool asSprite) {
    const auto request = MakeShared<AssetRequest>();
    // The closure keeps the bundle alive until the request has run. A null bundle still finishes
    // the request, with no result.
    gRequests.push_back([request, bundle, name = std::move(name), asSprite] {
        if (bundle) request->mResult = asSprite ? Any(bundle->LoadSprite(name)) : bundle->Load(name);
        request->mDone = true;
    });
    return request;
}

// Can be called again, as by the destructor: with mPaths empty, the second call finds nothing to
// do.
void BundleFile::Close(bool destroyTemplates) {
    for (const auto& [key, path] : mPaths) {
        List<BundleFile*>* holders = Holders().Find(key);
        // Empty lists are removed, since HolderOf takes the last element of whatever list it
        // finds. A bundle that was never published is in none.
        if (holders && holders->Remove(this) && holders->IsEmpty()) Holders().Remove(key);
    }
    if (destroyTemplates) {
        for (const auto& [key, loaded] : mLoaded) SceneObject::Destroy(loaded.asset.As<Ref<SceneObject>>());
    }
    mPaths.Clear();
    mNames.Clear();
    mLoaded.Clear();
    // No read reaches the missing archive, because Read throws first when mPaths has no entry.
    mArchive.reset();
}

List<std::string> BundleFile::Paths() const { return mPaths.Values(); }

bool BundleFile::HasFile(std::string_view path) const { return mPaths.Contains(ToLower(path)); }

std::string BundleFile::Find(std::string_view name) const {
    const std::string key = ToLower(name);
    // A full path with extension goes before the shorter names.
    return mPaths.Get(mPaths.Contains(key) ? key : mNames.Get(key));
}

BundleFile* BundleFile::HolderOf(std::string_view path) {
    // The bundle's own files come first, then the bundle published last, then the built-in one.
    if (HasFile(path)) return this;
    if (const List<BundleFile*>* holders = Holders().Find(ToLower(path))) return holders->Last();
    const Shared<BundleFile> builtIn = BuiltInAssets::File();
    // The bare pointer outlives this local because BuiltInAssets keeps its own hold on the bundle.
    return builtIn && builtIn->HasFile(path) ? builtIn.Get() : nullptr;
}

Bytes BundleFile::Read(std::string_view path) const {
    const std::string* spelt = mPaths.Find(ToLower(path));
    if (!spelt) throw Error(fmt::format("there is no file \"{}\"", path));
    Bytes content = mArchive->Read(*spelt);
    gBytesRead += content.size();
    return content;
}

Any BundleFile::Load(std::string_view name) {
    const std::string path = Find(name);
    return path.empty() ? Any() : LoadLogged(path);
}

Shared<Sprite> BundleFile::LoadSprite(std::string_view name) {
    const std::string path = Find(name);
    if (path.empty()) return nullptr;
    // A bare name may have led to a prefab beside the image of the same name, so an image at that
    // path is preferred and its sprite part taken. Only without one must the found asset itself be
    // a sprite.
    for (const std::string_view extension : detail::kImageExtensions) {
        const std::string image = std::string(WithoutExtension(path)).append(extension);
        if (HasFile(image)) return LoadLogged(fmt::format("{}#{}", image, detail::kSpritePart)).As<Shared<Sprite>>();
    }
    return LoadLogged(path).As<Shared<Sprite>>();
}

Any BundleFile::LoadLogged(const std::string& reference) {
    try {
        return Require(reference);
    } catch (const std::exception& error) {
        Log::Error("cannot load from the bundle {}: {}", mLocation, error.what());
        return {};
    }
}

Any BundleFile::Require(std::string_view reference) {
    const size_t hash = reference.find('#');
    const std::string_view path = reference.substr(0, hash);
    const Loaded& loaded = Import(path);
    if (hash == reference.npos) return loaded.asset;

    const std::string_view name = reference.substr(hash + 1);
    const Any* part = loaded.parts.Find(name);
    if (!part) throw Error(fmt::format("{} has no part \"{}\"", path, name));
    return *part;
}

BundleFile::Loaded& BundleFile::Import(std::string_view path) {
    const std::string key = ToLower(path);
    if (Loaded* known = mLoaded.Find(key)) {
        // An asset that is already set is handed out even while its import still runs, which lets
        // two files refer to each other. If it is not set yet, the circle cannot be resolved.
        if (!known->asset.IsNull()) return *known;
        if (known->importing) throw Error(fmt::format("{} depends on itself", path));
    }

    const std::string spelt = mPaths.Get(key, std::string(path));
    // Entered before the importer runs, so that a nested import of the same path meets it. Nested
    // imports add entries of their own while this reference is in use, so the map must keep its
    // values in place.
    Loaded& loaded = mLoaded[key] = {};
    try {
        const AssetKind::Importer importer = AssetKind::ImporterOf(key);
        if (!importer) throw Error("files of this kind are not assets");
        AssetImport import(*this, spelt, loaded);
        importer(import);
    } catch (const std::exception& error) {
        // Destroys a half-built object while `loaded` still exists, as Remove ends it. With the
        // entry gone, a later call tries afresh. Each level puts its path in front, so a nested
        // failure reads as a chain of files.
        SceneObject::DestroyImmediate(loaded.asset.As<Ref<SceneObject>>());
        mLoaded.Remove(key);
        throw Error(fmt::format("{}: {}", spelt, error.what()));
    }
    loaded.importing = false;
    return loaded;
}

// Empty as well for a file that is not loaded, or no longer.
List<std::string> BundleFile::FilesUsedBy(std::string_view path) const {
    const Loaded* loaded = mLoaded.Find(ToLower(path));
    return loaded ? loaded->used : List<std::string>();
}

void BundleFile::ReleaseUnused() {
    // Forgetting a material may leave its texture unused, in a bundle that has had its turn.
    for (bool released = true; released;) {
        released = false;
        // `|=` still calls the right side when `released` is already true, so each open bundle
        // gets its turn. Another pass follows only if something was removed, so the loop ends.
        for (BundleFile* bundle : OpenBundles()) released |= bundle->ReleaseUnusedHere();
    }
}

bool BundleFile::ReleaseUnusedHere() {
    const int before = mLoaded.Count();
    // An asset and its parts stay or go together: one part in use keeps them all. An image with a
    // sprite part may have a count of 2, the cache's hold and the sprite's, and still be released;
    // at 3 it stays.
    mLoaded.RemoveIf([](const std::string&, const Loaded& loaded) {
        for (const auto& [name, part] : loaded.parts) {
            if (IsHeldElsewhere(part)) return false;
        }
        // An image's own sprite holds it too.
        if (loaded.parts.Get(detail::kSpritePart).Is<Shared<Sprite>>()) return loaded.asset.Box().use_count() <= 2;
        return !IsHeldElsewhere(loaded.asset);
    });
    return mLoaded.Count() < before;
}

}  // namespace kage

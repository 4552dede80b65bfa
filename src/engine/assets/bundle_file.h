// An open bundle: a zip of asset files, each of which becomes an object when it is first asked for.
// docs/content.md describes the files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/annotations.h"
#include "base/any.h"
#include "base/bytes.h"
#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"
#include "engine/core/request.h"

namespace kage {

class BundleFile;
struct Sprite;

namespace detail {
class Archive;
}

class BundleRequest final : public Request {
public:
    bool IsDone() const override { return mDone; }
    // Nothing until it is done, and if the file could not be opened.
    PROPERTY Shared<BundleFile> Result() const { return mResult; }

private:
    friend class BundleFile;

    bool mDone = false;
    Shared<BundleFile> mResult;
};

class AssetRequest final : public Request {
public:
    bool IsDone() const override { return mDone; }
    PROPERTY Any Result() const { return mResult; }

private:
    friend class BundleFile;

    bool mDone = false;
    Any mResult;
};

// An asset is a Ref to the root of a dormant tree if it is a template, and otherwise a Shared object. One that refers
// to a file of another bundle loads only while that bundle is open.
//
// A `name` is a file's path or its last segment, with or without the extension, in any case. Where files differ only
// in their extension, a template comes first. A name that the bundle lacks gives nothing; a damaged file gives nothing
// after one error.
class BundleFile {
public:
    NO_SCRIPT BundleFile(std::string location, std::unique_ptr<detail::Archive> archive);
    BundleFile(const BundleFile&) = delete;
    ~BundleFile();

    // `location` is a path, or a "file://" or "jar:file://" address. Nothing, after one error, if it is no bundle.
    static Shared<BundleFile> Open(std::string_view location);
    // Why Open would refuse a file with that content; empty if it would open it. It reads only the zip's directory.
    NO_SCRIPT static std::string ProblemOf(ByteView content);
    // Requests end in order, from the next frame on, and a frame takes on only so many bytes of them.
    static Shared<BundleRequest> OpenAsync(std::string location);
    // A bundle of files that are already in memory, by path.
    NO_SCRIPT static Shared<BundleFile> FromFiles(std::string location, Map<std::string, Bytes> files);

    // Has every bundle forget the assets that nothing else holds. Templates stay: nothing counts who names one.
    static void ReleaseUnused();

    PROPERTY const std::string& Location() const { return mLocation; }
    List<std::string> Paths() const;
    bool Contains(std::string_view name) const { return !Find(name).empty(); }

    Any Load(std::string_view name);
    // The whole of an image, or a sprite file. Nothing for any other kind of asset.
    Shared<Sprite> LoadSprite(std::string_view name);
    static Shared<AssetRequest> LoadAsync(Shared<BundleFile> bundle, std::string name, bool asSprite = false);

    // Nothing more loads from it. What has been loaded stays usable, except its templates if `destroyTemplates`.
    void Close(bool destroyTemplates);

    // The path of the file that `name` means; empty if there is none.
    NO_SCRIPT std::string Find(std::string_view name) const;
    // Whether a file has just that path, in any case.
    NO_SCRIPT bool HasFile(std::string_view path) const;
    // These throw Error, naming the file and the place in it. A reference is a path, optionally followed by "#" and
    // the name of a part.
    NO_SCRIPT Bytes Read(std::string_view path) const;
    NO_SCRIPT Any Require(std::string_view reference);
    // The files that were needed to load that one, in the case in which it named them.
    NO_SCRIPT List<std::string> FilesUsedBy(std::string_view path) const;

private:
    friend class AssetImport;
    friend class BuiltInAssets;

    struct Loaded {
        Any asset;
        Map<std::string, Any> parts;
        List<std::string> used;
        bool importing = true;
    };

    static Shared<BundleFile> OpenUnpublished(std::string_view location);
    // Lets other bundles refer to its files.
    static Shared<BundleFile> Publish(Shared<BundleFile> bundle);
    // The open bundle that holds the file: this one, else another, else the application's own; or null.
    BundleFile* HolderOf(std::string_view path);
    Any LoadLogged(const std::string& reference);
    Loaded& Import(std::string_view path);
    bool ReleaseUnusedHere();

    std::string mLocation;
    std::unique_ptr<detail::Archive> mArchive;
    // Keys are in lower case. The first maps to the path as it is spelt, the second to a key of the first.
    Map<std::string, std::string> mPaths;
    Map<std::string, std::string> mNames;
    Map<std::string, Loaded> mLoaded;
};

}  // namespace kage

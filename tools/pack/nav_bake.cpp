/*
 * Turns each ".navmesh" recipe, in the assets and the built-in files alike, into a baked mesh that
 * takes its place. Bake loads the templates listed and gathers digests of all they depend on; the
 * cache folder then returns an earlier mesh for the same inputs or has a new one made.
 */
#include "pack/nav_bake.h"

#include "base/hash.h"
#include "base/json.h"
#include "base/reflection_values.h"
#include "engine/assets/bundle_file.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "pack/asset_check.h"

namespace kage::pack {
namespace {

// The digest of each file that `path` needs, and of its own.
void AddDigests(const OpenContent& open, const std::string& path, std::map<std::string, std::string>& digests) {
    const BundleFile& holder = open.HolderOf(path);
    // The map also marks what has been visited, so files that share a dependency, or use one
    // another in a cycle, do not cause endless recursion.
    if (!digests.emplace(path, Md5Hex(holder.Read(path))).second) return;
    for (const std::string& used : holder.FilesUsedBy(path)) AddDigests(open, used, digests);
}

NavBakeSettings ReadSettings(const Json& json) {
    NavBakeSettings settings;
    reflect::JsonReader reader;
    reader.strict = true;
    reader.FillSaved({&settings, &typeid(settings)}, json);
    if (!reader.problems.empty()) throw Error(reader.problems[0]);
    return settings;
}

Bytes Bake(const OpenContent& open, ByteView source, OutputFolder& cache) {
    Json recipe = Json::Parse(AsText(source)).value_or(Json());
    if (recipe["geometry"].Count() == 0) throw Error("it must be JSON that lists templates under \"geometry\"");

    List<Ref<SceneObject>> roots;
    std::map<std::string, std::string> digests;
    for (const Json& item : recipe["geometry"].Items()) {
        const std::string path = item.AsText();
        if (!roots.Add(open.HolderOf(path).Require(path).As<Ref<SceneObject>>())) throw Error(path + " is no template");
        AddDigests(open, path, digests);
    }
    std::string inputs(AsText(source));
    // The recipe and the digests form the cache key, so a change in any file used, however
    // indirectly, bakes anew. The map is sorted by path, which keeps the key the same from run to
    // run.
    for (const auto& [path, digest] : digests) inputs += digest;

    // The strict reader is to see only the settings.
    recipe.Remove("geometry");
    // Settings are read only when there is no cached mesh. If they are wrong, the exception comes
    // before anything is stored.
    return cache.Remember(AsBytes(inputs), [&] { return NavMeshSurface::Bake(roots, ReadSettings(recipe)); });
}

}  // namespace

void BakeNavMeshes(Content& content, OutputFolder& cache, Problems& problems) {
    const OpenContent open(content);
    for (Files* files : {&content.assets, &content.builtIn}) {
        for (auto& [path, file] : *files) {
            if (path.ends_with(".navmesh")) problems.Guard(path, [&] { file = Bake(open, file, cache); });
        }
    }
}

}  // namespace kage::pack

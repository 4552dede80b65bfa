#include "engine/navigation/nav_mesh_data.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/navigation/internal/nav_file.h"

namespace kage {
namespace {

// A search that opens more polygons than this gives a partial path.
constexpr int kMostSearchNodes = 16384;

// Each member points into the one before it.
struct LoadedMesh {
    NavFile file;
    dtNavMesh mesh;
    dtNavMeshQuery query;
};

}  // namespace

Shared<NavMeshData> NavMeshData::Load(ByteView file) {
    const auto loaded = std::make_shared<LoadedMesh>();
    loaded->file = NavFile::Read(file);
    const auto check = [](dtStatus status) {
        if (dtStatusFailed(status)) throw Error("the navigation mesh cannot be used");
    };
    check(loaded->mesh.init(&loaded->file.parameters));
    for (Bytes& tile : loaded->file.tiles) {
        check(loaded->mesh.addTile(tile.data(), static_cast<int>(tile.size()), 0, 0, nullptr));
    }
    check(loaded->query.init(&loaded->mesh, kMostSearchNodes));
    return std::shared_ptr<NavMeshData>(new NavMeshData({loaded, &loaded->query}));
}

}  // namespace kage

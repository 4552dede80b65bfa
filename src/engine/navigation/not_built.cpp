#include "base/not_built.h"

#include "engine/navigation/nav_mesh_surface.h"

namespace kage {

[[gnu::weak]] Shared<NavMeshData> NavMeshData::Load(ByteView) {
    NOT_BUILT();
    return nullptr;
}

[[gnu::weak]] Bytes NavMeshSurface::Bake(const List<Ref<SceneObject>>&, const NavBakeSettings&) {
    NOT_BUILT();
    return {};
}

[[gnu::weak]] void NavMeshSurface::OnEnabled() { NOT_BUILT(); }
[[gnu::weak]] void NavMeshSurface::OnDisabled() { NOT_BUILT(); }

}  // namespace kage

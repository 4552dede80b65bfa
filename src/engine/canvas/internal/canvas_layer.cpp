#include "engine/canvas/internal/canvas_layer.h"

#include "engine/canvas/canvas.h"

namespace kage::detail {

bool CanvasLayer::RefreshGeometry(float scaleFactor) {
    bool anyBuilt = false;
    for (const LayerItem& item : items) {
        if (Graphic* graphic = item.graphic.Get()) {
            Guarded(typeid(*graphic), "BuildGeometry", [&] { anyBuilt |= graphic->RefreshGeometry(scaleFactor); });
        }
    }
    return anyBuilt;
}

CanvasLayer::Appearance CanvasLayer::AppearanceOf(const LayerItem& item) {
    const Graphic& graphic = *item.graphic;
    Shared<Texture> texture = graphic.MainTexture();
    // A material may bring a picture of its own.
    if (!texture && !(graphic.material && graphic.material->MainTexture())) texture = Texture::White();
    return {item.graphic.Id(),
            graphic.GeometryVersion(),
            graphic.Transform()->Version(),
            graphic.tint.WithAlpha(graphic.tint.a * item.alpha),
            std::move(texture),
            item.stencil == StencilUse::Inside ? graphic.material : nullptr,
            item.stencil,
            item.stencilDepth,
            item.clip,
            item.window};
}

void CanvasLayer::RefreshBatches(const SceneTransform& canvas) {
    std::erase_if(items, [](const LayerItem& item) { return !item.graphic; });
    if (std::ranges::equal(items, mBatched, {}, &AppearanceOf)) return;

    ++Canvas::Statistics().layersBatched;
    mBatched.clear();
    group.batches.Clear();
    mMesh->Clear(mMesh->subMeshes.Count());
    const Matrix4x4 worldToLayer = canvas.WorldToLocal();
    for (const LayerItem& item : items) Add(*item.graphic, mBatched.emplace_back(AppearanceOf(item)), worldToLayer);
    mMesh->Apply();
}

void CanvasLayer::Add(const Graphic& graphic, const Appearance& look, const Matrix4x4& worldToLayer) {
    const CanvasGeometry& geometry = graphic.Geometry();
    const bool paints = look.stencil == StencilUse::Inside;
    if (geometry.indices.IsEmpty() || (paints && look.tint.a <= 0)) return;

    Mesh& mesh = *mMesh;
    const int first = mesh.vertices.Count();
    const Matrix4x4 toLayer = worldToLayer * graphic.Transform()->LocalToWorld();
    BoundingRect bounds;
    for (const CanvasVertex& vertex : geometry.vertices) {
        const Vector3 position = mesh.vertices.Add(toLayer.MultiplyPoint(vertex.position));
        bounds.Add(position.x, position.y);
    }
    if (paints && look.window && !look.window->Overlaps(bounds.Get())) return mesh.vertices.Resize(first);

    for (const CanvasVertex& vertex : geometry.vertices) {
        // A mask's shape is that of its picture, however faint its colour.
        mesh.colors.Add(paints ? vertex.color * look.tint : Color::White());
        mesh.uv.Add(vertex.uv);
    }
    const int batch = BatchFor(look, bounds.Get());
    List<uint32_t>& indices = mesh.subMeshes[batch].indices;
    for (const uint32_t index : geometry.indices) indices.Add(first + index);
}

// An item may be drawn earlier than its turn, with others like it, as long as it passes nothing that it overlaps.
int CanvasLayer::BatchFor(const Appearance& look, const Rect& bounds) {
    const auto overlaps = [&](const Rect& other) { return other.Overlaps(bounds); };
    for (int index = group.batches.Count() - 1; index >= 0 && look.stencil == StencilUse::Inside; --index) {
        const Batch& batch = group.batches[index];
        if (batch.stencil != StencilUse::Inside) break;
        Coverage& covered = mCoverage[index];
        if (batch.texture == look.texture && batch.material == look.material && batch.clip == look.clip &&
            batch.stencilDepth == look.stencilDepth) {
            BoundingRect all;
            all.Add(covered.all);
            all.Add(covered.parts.emplace_back(bounds));
            covered.all = all.Get();
            return index;
        }
        if (overlaps(covered.all) && std::ranges::any_of(covered.parts, overlaps)) break;
    }

    const int index = group.batches.Count();
    group.batches.Add({mMesh, index, look.material, look.texture, look.clip, look.stencil, look.stencilDepth});
    if (!mMesh->subMeshes.HasIndex(index)) mMesh->subMeshes.Add({});
    if (std::ssize(mCoverage) == index) mCoverage.emplace_back();
    mCoverage[index].all = bounds;
    mCoverage[index].parts.assign(1, bounds);
    return index;
}

}  // namespace kage::detail

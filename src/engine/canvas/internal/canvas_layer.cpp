#include "engine/canvas/internal/canvas_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/internal/canvas_parts.h"

namespace kage::detail {

bool CanvasLayer::RefreshGeometry(float scaleFactor) {
    mScaleFactor = scaleFactor;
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
    const Shared<Material> material = graphic.Material();
    if (!texture && !(material && material->MainTexture())) texture = Texture::White();
    return {item.graphic.Id(),
            graphic.GeometryVersion(),
            graphic.Transform()->Version(),
            graphic.Tint().WithAlpha(graphic.Tint().a * item.alpha),
            std::move(texture),
            item.stencil == StencilUse::Inside ? material : nullptr,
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
    mPlaced.clear();
    mItemOf.clear();
    mItemOfFiled = false;
    group.batches.Clear();
    mCoverage.Clear();
    mLastMaskBatch = -1;
    mMesh->Clear(mMesh->subMeshes.Count());
    // Room for every item's vertices at once, trimmed to those drawn at the end: a layer of hundreds of items would
    // otherwise grow its lists once for each of them.
    int room = 0;
    for (const LayerItem& item : items) room += item.graphic->Geometry().vertices.Count();
    ResizeVertices(room);
    mVertexCount = 0;
    mWorldToLayer = canvas.WorldToLocal();
    for (const LayerItem& item : items) {
        mPlaced.push_back(Add(*item.graphic, mBatched.emplace_back(AppearanceOf(item))));
    }
    ResizeVertices(mVertexCount);
    mMesh->Apply();
}

void CanvasLayer::ResizeVertices(int count) {
    mMesh->vertices.Resize(count);
    mMesh->colors.Resize(count);
    mMesh->uv.Resize(count);
}

// Filed on the first question after a joining, so that a frame in which things only move, and so are joined anew,
// does not sort its items for nothing.
void CanvasLayer::FileItems() {
    if (std::exchange(mItemOfFiled, true)) return;
    mItemOf.reserve(mBatched.size());
    for (size_t index = 0; index < mBatched.size(); ++index) {
        const Appearance& look = mBatched[index];
        // A graphic drawn more than once, as a mask is, is found as no single item.
        mItemOf.emplace_back(look.graphic.Bits(), look.stencil == StencilUse::Inside ? static_cast<int>(index) : -1);
    }
    std::ranges::sort(mItemOf);
}

CanvasLayer::Drawing CanvasLayer::DrawingOf(const Graphic& graphic, int& item) {
    FileItems();
    const uint64_t id = graphic.TrackingId().Bits();
    const auto [first, last] = std::ranges::equal_range(mItemOf, id, {}, &std::pair<uint64_t, int>::first);
    if (first == last) return Drawing::None;
    item = first->second;
    const bool alone = last - first == 1 && item >= 0;
    // The batches of a layer out of sight are not joined again as its items change.
    if (!alone || !group.visible || mBatched.size() != items.size()) return Drawing::Other;
    return Drawing::Item;
}

Rect CanvasLayer::WriteVertices(const Graphic& graphic, const Appearance& look, int first) {
    Mesh& mesh = *mMesh;
    const Matrix4x4 toLayer = mWorldToLayer * graphic.Transform()->LocalToWorld();
    const bool paints = look.stencil == StencilUse::Inside;
    BoundingRect bounds;
    int index = first;
    for (const CanvasVertex& vertex : graphic.Geometry().vertices) {
        const Vector3 position = toLayer.MultiplyPoint(vertex.position);
        bounds.Add(position.x, position.y);
        mesh.vertices[index] = position;
        // A mask's shape is that of its picture, however faint its colour.
        mesh.colors[index] = paints ? vertex.color * look.tint : Color::White();
        mesh.uv[index] = vertex.uv;
        ++index;
    }
    return bounds.Get();
}

CanvasLayer::Placed CanvasLayer::Add(const Graphic& graphic, const Appearance& look) {
    const CanvasGeometry& geometry = graphic.Geometry();
    const bool paints = look.stencil == StencilUse::Inside;
    if (geometry.indices.IsEmpty() || (paints && look.tint.a <= 0)) return {};
    // The interface's shader weighs a pixel by its alpha, so a graphic clear at every corner (a pad that only takes
    // presses) leaves each pixel as it was, to the bit, and is not drawn.
    const auto clear = [](const CanvasVertex& vertex) { return vertex.color.a == 0; };
    if (paints && !look.material && std::ranges::all_of(geometry.vertices, clear)) return {};

    const int first = mVertexCount;
    const int count = geometry.vertices.Count();
    const Rect bounds = WriteVertices(graphic, look, first);
    // Those of an item out of the window are written over by the next.
    if (paints && look.window && !look.window->Overlaps(bounds)) return {};
    mVertexCount += count;

    const int batch = BatchFor(look, bounds);
    List<uint32_t>& indices = mMesh->subMeshes[batch].indices;
    const Placed placed{batch, first, count, indices.Count(), geometry.indices.Count(), bounds};
    for (const uint32_t index : geometry.indices) indices.Add(first + index);
    return placed;
}

bool CanvasLayer::RedrawInPlace(int index) {
    const LayerItem& item = items[index];
    Graphic& graphic = *item.graphic;
    Guarded(typeid(graphic), "BuildGeometry", [&] { graphic.RefreshGeometry(mScaleFactor); });
    const Appearance look = AppearanceOf(item);
    const Appearance& was = mBatched[index];
    const Placed& placed = mPlaced[index];
    if (placed.batch < 0 || look.tint.a <= 0 || look.texture != was.texture || look.material != was.material ||
        look.poseVersion != was.poseVersion) {
        return false;
    }

    const CanvasGeometry& geometry = graphic.Geometry();
    const List<uint32_t>& indices = mMesh->subMeshes[placed.batch].indices;
    bool same = geometry.vertices.Count() == placed.vertexCount && geometry.indices.Count() == placed.indexCount;
    for (int k = 0; same && k < placed.indexCount; ++k) {
        same = indices[placed.firstIndex + k] == static_cast<uint32_t>(placed.firstVertex) + geometry.indices[k];
    }
    if (!same) return false;

    const Rect bounds = WriteVertices(graphic, look, placed.firstVertex);
    // Within the old bounds it overlaps nothing that it did not, so the batches would be joined as they are.
    const bool within = bounds.x >= placed.bounds.x && bounds.y >= placed.bounds.y &&
                        bounds.XMax() <= placed.bounds.XMax() && bounds.YMax() <= placed.bounds.YMax();
    if (!within || (look.window && !look.window->Overlaps(bounds))) return false;
    mBatched[index] = look;
    mRedrawn = true;
    return true;
}

void CanvasLayer::FinishRedrawing() {
    if (std::exchange(mRedrawn, false)) mMesh->Apply();
}

// An item may be drawn earlier than its turn, with others like it, as long as it passes nothing that it overlaps: it
// joins the last batch like it above the last of masks, unless it overlaps a batch above that one.
int CanvasLayer::BatchFor(const Appearance& look, const Rect& bounds) {
    const int count = group.batches.Count();
    if (look.stencil == StencilUse::Inside) {
        for (int index = count - 1; index > mLastMaskBatch; --index) {
            const Batch& batch = group.batches[index];
            if (batch.texture != look.texture || batch.material != look.material || batch.clip != look.clip ||
                batch.stencilDepth != look.stencilDepth) {
                continue;
            }
            // Only the batches above the one it would join are asked, so that items that all share the newest batch
            // search nothing.
            if (mCoverage.LastOverlapped(bounds, index) > index) break;
            mCoverage.Add(index, bounds);
            return index;
        }
    }

    group.batches.Add({mMesh, count, look.material, look.texture, look.clip, look.stencil, look.stencilDepth});
    if (!mMesh->subMeshes.HasIndex(count)) mMesh->subMeshes.Add({});
    if (look.stencil == StencilUse::Inside) {
        mCoverage.Add(count, bounds);
    } else {
        mLastMaskBatch = count;
    }
    return count;
}

void CanvasLayer::Coverage::Clear() {
    mAll.clear();
    for (const int bucket : mUsedBuckets) mBuckets[bucket].clear();
    mUsedBuckets.clear();
    mWide.clear();
    mEvery.clear();
}

std::optional<CanvasLayer::Coverage::Cells> CanvasLayer::Coverage::CellsOf(const Rect& bounds) {
    const float left = std::floor(bounds.x / kCellSize);
    const float bottom = std::floor(bounds.y / kCellSize);
    const float right = std::floor(bounds.XMax() / kCellSize);
    const float top = std::floor(bounds.YMax() / kCellSize);
    // Also false for what is not finite.
    constexpr float kFarthest = 1e6f;
    if (!(left >= -kFarthest && bottom >= -kFarthest && right <= kFarthest && top <= kFarthest &&
          right - left < kMostCells && top - bottom < kMostCells)) {
        return std::nullopt;
    }
    return Cells{static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right), static_cast<int>(top)};
}

int CanvasLayer::Coverage::BucketOf(int x, int y) {
    return static_cast<int>((static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u) % kBuckets);
}

void CanvasLayer::Coverage::Add(int batch, const Rect& bounds) {
    if (std::ssize(mAll) <= batch) {
        mAll.resize(batch + 1, bounds);
    } else {
        BoundingRect all;
        all.Add(mAll[batch]);
        all.Add(bounds);
        mAll[batch] = all.Get();
    }
    const Part part{bounds, batch};
    mEvery.push_back(part);
    const std::optional<Cells> cells = CellsOf(bounds);
    if (!cells) return mWide.push_back(part);
    for (int y = cells->bottom; y <= cells->top; ++y) {
        for (int x = cells->left; x <= cells->right; ++x) {
            std::vector<Part>& bucket = mBuckets[BucketOf(x, y)];
            if (bucket.empty()) mUsedBuckets.push_back(BucketOf(x, y));
            // A part over several cells of one bucket is filed there once.
            if (bucket.empty() || !Identical(bucket.back().bounds, bounds) || bucket.back().batch != batch) {
                bucket.push_back(part);
            }
        }
    }
}

int CanvasLayer::Coverage::LastIn(const std::vector<Part>& parts, const Rect& bounds, int after) const {
    // No batch comes after the newest, so a crowded bucket need not be read to its end once that one is found.
    const int newest = static_cast<int>(mAll.size()) - 1;
    int last = after;
    for (const Part& part : parts) {
        if (last >= newest) break;
        if (part.batch > last && part.bounds.Overlaps(bounds) && mAll[part.batch].Overlaps(bounds)) last = part.batch;
    }
    return last;
}

int CanvasLayer::Coverage::LastOverlapped(const Rect& bounds, int after) const {
    if (after >= static_cast<int>(mAll.size()) - 1) return after;
    const std::optional<Cells> cells = CellsOf(bounds);
    if (!cells) return LastIn(mEvery, bounds, after);
    int last = LastIn(mWide, bounds, after);
    for (int y = cells->bottom; y <= cells->top; ++y) {
        for (int x = cells->left; x <= cells->right; ++x) last = LastIn(mBuckets[BucketOf(x, y)], bounds, last);
    }
    return last;
}

}  // namespace kage::detail

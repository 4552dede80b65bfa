/*
 * Tracks the enabled renderers and gives a renderer its own copies of materials on request. While
 * a renderer is enabled, mSlot must equal its index in gEnabled, which lets OnDisabled remove it
 * without a search.
 */
#include "engine/render/renderer.h"

#include "engine/core/time.h"

namespace kage {
namespace {
List<Renderer*> gEnabled;
}  // namespace

const List<Renderer*>& Renderer::AllEnabled() { return gEnabled; }

void Renderer::OnEnabled() {
    mSlot = gEnabled.Count();
    gEnabled.Add(this);
}

void Renderer::OnDisabled() {
    // The last renderer fills the gap: disabling B in A, B, C, D leaves A, D, C. mSlot is reset
    // only afterwards, since this may itself be the last.
    gEnabled.Last()->mSlot = mSlot;
    gEnabled[mSlot] = gEnabled.Last();
    gEnabled.RemoveLast();
    mSlot = -1;
    mFrameLastSeen.reset();
}

// Last seen in frame 10, it is visible in frames 10 and 11 but not in 12.
bool Renderer::IsVisible() const { return mFrameLastSeen && Time::FrameCount() - *mFrameLastSeen <= 1; }

void Renderer::SetSharedMaterial(Shared<Material> material) {
    if (mMaterials.IsEmpty()) mMaterials.Add(nullptr);
    mMaterials[0] = std::move(material);
}

// Weak pointers remember the clones without keeping them alive. `material` is a reference so that
// the clone replaces the entry in mMaterials, where the next call recognises it.
void Renderer::MakeOwn(Shared<Material>& material) {
    mOwnMaterials.RemoveIf([](const std::weak_ptr<Material>& own) { return own.expired(); });
    const auto isIt = [&](const std::weak_ptr<Material>& own) { return own.lock() == material.Pointer(); };
    if (!material || mOwnMaterials.FindIndex(isIt) >= 0) return;
    material = material->Clone();
    mOwnMaterials.Add(material.Pointer());
}

List<Shared<Material>> Renderer::OwnMaterials() {
    for (Shared<Material>& material : mMaterials) MakeOwn(material);
    return mMaterials;
}

Shared<Material> Renderer::OwnMaterial() {
    if (!mMaterials.IsEmpty()) MakeOwn(mMaterials[0]);
    return SharedMaterial();
}

}  // namespace kage

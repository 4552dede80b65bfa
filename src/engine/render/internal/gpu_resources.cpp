// Meshes, textures and render targets, as the GPU holds them.
#include <span>
#include <vector>

#include <GLES3/gl3.h>

#include "base/log.h"
#include "engine/render/internal/gpu.h"

namespace kage {
namespace {

using Kind = GpuObject::Kind;

// The locations of the vertex inputs in prelude.glsl.
enum Attribute : GLuint { kPosition, kNormal, kTangent, kColor, kUv, kUv2, kUv3, kUv4, kBones, kWeights };

// Calls `visit(attribute, list)` for each list of vertex data.
template <class Visit>
void ForEachStream(const Mesh& mesh, Visit visit) {
    // This order is also the layout of the vertex buffer, where each stream follows the one before
    // it whole. The bone weights are visited once but feed two attributes, kBones and kWeights.
    visit(kPosition, mesh.vertices);
    visit(kNormal, mesh.normals);
    visit(kTangent, mesh.tangents);
    visit(kColor, mesh.colors);
    visit(kUv, mesh.uv);
    visit(kUv2, mesh.uv2);
    visit(kUv3, mesh.uv3);
    visit(kUv4, mesh.uv4);
    visit(kBones, mesh.boneWeights);
}

// With a buffer bound, GL takes the pointer argument as an offset into it.
const void* AtOffset(size_t offset) { return reinterpret_cast<const void*>(offset); }

// The GPU's order of a mesh's vertices: each sub-mesh's own vertices together, in the order in which its triangles
// first use them, those of no triangle last. The driver shades the span of vertices between the lowest and the
// highest index that a draw reads, so sub-meshes whose vertices lie mixed through the mesh would each shade nearly all
// of them. Empty when the mesh's order is already that one.
std::vector<uint32_t> GpuOrder(const Mesh& mesh) {
    // `place` maps a mesh's vertex to its new position, and `order` a position to its vertex. Four
    // vertices and the triangle 2, 1, 3 give the order 2, 1, 3, 0.
    constexpr uint32_t kUnplaced = UINT32_MAX;
    std::vector<uint32_t> place(mesh.vertices.size(), kUnplaced);
    std::vector<uint32_t> order;
    order.reserve(place.size());
    for (const auto& [indices] : mesh.subMeshes) {
        for (const uint32_t index : indices) {
            // A vertex that several sub-meshes share stays with the first. An index past the end
            // is passed over here; Prepare reports it.
            if (index >= place.size() || place[index] != kUnplaced) continue;
            place[index] = static_cast<uint32_t>(order.size());
            order.push_back(index);
        }
    }
    // With the unused vertices added, `order` holds each vertex exactly once, which Prepare needs
    // to invert it.
    for (uint32_t index = 0; index < place.size(); ++index) {
        if (place[index] == kUnplaced) order.push_back(index);
    }
    bool same = true;
    for (uint32_t index = 0; same && index < order.size(); ++index) same = order[index] == index;
    if (same) order.clear();
    return order;
}

// `order` lists the mesh's vertices in the GPU's order, or is empty for the mesh's own.
void UploadVertices(const Mesh& mesh, std::span<const uint32_t> order) {
    // Counts lists of the wrong length too, though they are not uploaded, so the buffer is at
    // least large enough for what follows.
    size_t total = 0;
    ForEachStream(mesh, [&]<class T>(Attribute, const List<T>& list) { total += list.size() * sizeof(T); });
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total), nullptr, GL_STATIC_DRAW);

    size_t offset = 0;
    ForEachStream(mesh, [&]<class T>(Attribute attribute, const List<T>& list) {
        // A list that does not have one entry for each vertex counts as absent. Its attribute is
        // switched off, and the shader reads the constant set for it in Prepare, or GL's own
        // default.
        const bool present = list.Count() == mesh.vertices.Count();
        const auto enable = present ? &glEnableVertexAttribArray : &glDisableVertexAttribArray;
        enable(attribute);
        if (attribute == kBones) enable(kWeights);
        if (!present) return;

        const size_t size = list.size() * sizeof(T);
        const T* data = list.data();
        std::vector<T> reordered;
        if (!order.empty()) {
            reordered.reserve(order.size());
            for (const uint32_t index : order) reordered.push_back(list[static_cast<int>(index)]);
            data = reordered.data();
        }
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(size), data);
        // One entry holds the four integer indices at its start and the weights after them, so
        // both attributes step by the whole entry. The indices are not normalised and reach the
        // shader as floats: 3 arrives as 3.0.
        if constexpr (std::is_same_v<T, BoneWeight>) {
            glVertexAttribPointer(kBones, 4, GL_INT, GL_FALSE, sizeof(T), AtOffset(offset));
            glVertexAttribPointer(kWeights, 4, GL_FLOAT, GL_FALSE, sizeof(T), AtOffset(offset + offsetof(T, weights)));
        } else {
            // The component count comes from the type, so a type of three floats gives 3. A stride
            // of 0 means tightly packed.
            glVertexAttribPointer(attribute, sizeof(T) / sizeof(float), GL_FLOAT, GL_FALSE, 0, AtOffset(offset));
        }
        offset += size;
    });
}

GLenum TargetOf(const Texture& texture) { return texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }

// Acts on the texture bound to `target` on the active unit. The filter's number picks the entry
// for mipmaps, kept within 0 to 2. Without mipmaps the plain filter is required: a mipmap filter
// would make a texture with only one level incomplete, and it would read as black.
void SetSampling(GLenum target, TextureFilter filter, TextureWrap wrap, bool mipmaps) {
    constexpr GLint kMipmapFilters[] = {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR};
    const GLint plain = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat  ? GL_REPEAT
                       : wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE
                                                    : GL_MIRRORED_REPEAT;
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? kMipmapFilters[std::clamp(static_cast<int>(filter), 0, 2)] : plain);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, edge);
}

// Storage made this way cannot be made again for the same texture, so this runs only while Create
// builds a target. It attaches to the bound framebuffer and leaves the texture bound for the
// sampling calls that follow.
void AttachTexture(GpuObject& texture, GLenum attachment, GLenum format, const Texture& size) {
    texture.Ensure(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.Width(), size.Height());
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

// A renderbuffer cannot be read by a shader; its colour has to pass through Resolve first.
void AttachSamples(GpuObject& buffer, GLenum attachment, GLenum format, const Texture& size, int samples) {
    buffer.Ensure(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width(), size.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

// The vertex array remembers the attributes and the index buffer, so an unchanged mesh needs only
// to be bound.
void Gpu::Prepare(Mesh& mesh) {
    const bool fresh = mesh.mVertexArray.Ensure(Kind::VertexArray);
    glBindVertexArray(mesh.mVertexArray.Name());
    // What a mesh without colours or normals reads. GL forgets these whenever an array has taken their place.
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
    glVertexAttrib3f(kNormal, 0, 1, 0);
    // The exchange stands first so that it runs, and clears the flag, even when the array is
    // fresh.
    if (!std::exchange(mesh.mChanged, false) && !fresh) return;

    // Cleared before the early return, so that a mesh that has lost its vertices keeps no old
    // ranges.
    mesh.mUploadedRanges.Clear();
    if (mesh.vertices.IsEmpty()) return;
    mesh.mVertexBuffer.Ensure(Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.mVertexBuffer.Name());
    const std::vector<uint32_t> order = GpuOrder(mesh);
    UploadVertices(mesh, order);
    // The inverse of `order`: for 2, 0, 1 it is 1, 2, 0, so index 2 becomes 0. Both are empty when
    // the mesh keeps its own order.
    std::vector<uint32_t> place(order.size());
    for (uint32_t index = 0; index < order.size(); ++index) place[order[index]] = index;

    size_t total = 0;
    for (const auto& [indices] : mesh.subMeshes) total += indices.size();
    mesh.mIndexBuffer.Ensure(Kind::Buffer);
    // This binding belongs to the bound vertex array, so the array has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.mIndexBuffer.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(uint32_t)), nullptr, GL_STATIC_DRAW);

    constexpr GLintptr kIndexSize = sizeof(uint32_t);
    int first = 0;
    for (const auto& [indices] : mesh.subMeshes) {
        // One bad index drops the whole sub-mesh. It still gets a range, of no indices, so that
        // ranges and sub-meshes keep the same numbering. The check also comes before `place` is
        // indexed below.
        const bool sound = std::ranges::all_of(indices, [&](uint32_t index) { return mesh.vertices.HasIndex(index); });
        if (!sound) Log::Error("Mesh '{}' has a triangle with a vertex that it lacks", mesh.name);
        const int count = sound ? indices.Count() : 0;
        const uint32_t* data = indices.data();
        std::vector<uint32_t> moved;
        if (count > 0 && !place.empty()) {
            moved.reserve(indices.size());
            for (const uint32_t index : indices) moved.push_back(place[index]);
            data = moved.data();
        }
        if (count > 0) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, first * kIndexSize, count * kIndexSize, data);
        // Counted in indices, not bytes: sub-meshes of 6 and 3 indices give {0, 6} and {6, 3}.
        mesh.mUploadedRanges.Add({first, count});
        first += count;
    }
}

void Gpu::Upload(Texture& texture) {
    const bool alpha = texture.Format() == PixelFormat::Alpha8;
    const int faces = texture.IsCube() ? 6 : 1;
    const GLenum firstFace = texture.IsCube() ? GL_TEXTURE_CUBE_MAP_POSITIVE_X : GL_TEXTURE_2D;
    // GL numbers the six faces consecutively, and the pixels hold them one after another in that
    // order, each a sixth of the whole.
    for (int face = 0; face < faces; ++face) {
        glTexImage2D(firstFace + face, 0, alpha ? GL_R8 : GL_RGBA8, texture.Width(), texture.Height(), 0,
                     alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.mPixels.data() + texture.mPixels.size() / faces * face);
    }
    // The single channel is stored as red, and these settings make it read as white with that
    // alpha: a byte of 255 reads as (1, 1, 1, 1), and 0 as (1, 1, 1, 0).
    if (!alpha) return;
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

// Called in the middle of setting up a draw, so whatever it does to the framebuffers has to be
// undone before it returns.
void Gpu::Prepare(Texture& texture) {
    if (auto* const depth = dynamic_cast<DepthTexture*>(&texture)) return BindDepth(*depth);
    auto* const drawn = dynamic_cast<RenderTexture*>(&texture);
    // A target that has never been created has no image yet, and one with samples has its latest
    // drawing only in the sampled buffer. Resolve sees to both but leaves other framebuffers
    // bound, hence the rebinding.
    if (drawn && (drawn->mUnresolved || !drawn->IsCreated())) {
        Resolve(*drawn);
        BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    }
    const bool fresh = texture.mImage.Ensure(Kind::Texture);
    glBindTexture(TargetOf(texture), texture.mImage.Name());
    if (!drawn && (std::exchange(texture.mChanged, false) || fresh)) {
        Upload(texture);
        // New pixels leave the old mipmaps out of date. Forgetting the sampling gets past the
        // comparison below, which is what makes them again.
        texture.mSampling.reset();
    }

    // A render texture has storage for one level only, so its wish for mipmaps is ignored.
    const Texture::Sampling wanted{texture.filter, texture.wrap, texture.mipmaps && !drawn};
    if (texture.mSampling == wanted) return;
    texture.mSampling = wanted;
    SetSampling(TargetOf(texture), wanted.filter, wanted.wrap, wanted.mipmaps);
    if (wanted.mipmaps) glGenerateMipmap(TargetOf(texture));
}

// Binds the map's depth, not its colour. The map must already be created, with depth and without
// samples, since only then is mDepth a texture.
void Gpu::BindShadowMap(RenderTexture& map) {
    glBindTexture(GL_TEXTURE_2D, map.mDepth.Name());
    // The same depth may have been sampled plainly as a camera's depth texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Gpu::BindDepth(DepthTexture& depth) {
    RenderTexture* owner = depth.Owner().Get();
    // With the owner gone, sampled or without depth there is no depth texture to read. White reads
    // as 1, the far end of the depth range.
    if (!owner || owner->Samples() > 1 || owner->DepthBits() <= 0) {
        Prepare(*Texture::White());
        return;
    }
    if (!owner->IsCreated()) {
        Create(*owner);
        BindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, owner->mDepth.Name());
    // A plain sampler needs the depth itself, not the result of a comparison. GL ES also treats a
    // depth texture read this way as incomplete unless its filter is nearest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    SetSampling(GL_TEXTURE_2D, TextureFilter::Point, TextureWrap::Clamp, false);
}

// Does nothing for a target that has its framebuffer. Otherwise it leaves one of the target's
// framebuffers bound, and callers that are in the middle of a draw bind their own again.
void Gpu::Create(RenderTexture& target) {
    if (!target.mFramebuffer.Ensure(Kind::Framebuffer)) return;
    // New storage, as after a lost context, holds none of what was recorded of the old.
    target.Changed();
    target.mCleared.reset();
    target.mSampling.reset();
    target.mUnresolved = false;
    BindFramebuffer(GL_FRAMEBUFFER, target.mFramebuffer.Name());
    const RenderTextureFormat format = target.mColorFormat;
    const GLenum color = format == RenderTextureFormat::R8                              ? GL_R8
                         : format == RenderTextureFormat::ARGBHalf && mHalfFloatTargets ? GL_RGBA16F
                                                                                        : GL_RGBA8;
    AttachTexture(target.mImage, GL_COLOR_ATTACHMENT0, color, target);

    GLint mostSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // A request for 8 samples on a GPU that allows 4 gets 4; where only 1 is allowed, the target
    // is built as a plain one.
    if (const int samples = std::min(target.Samples(), mostSamples); samples > 1) {
        target.mSampledFramebuffer.Ensure(Kind::Framebuffer);
        BindFramebuffer(GL_FRAMEBUFFER, target.mSampledFramebuffer.Name());
        // The same format as the image, as GL ES requires for copying samples into it.
        AttachSamples(target.mSampledColor, GL_COLOR_ATTACHMENT0, color, target, samples);
        if (target.DepthBits() > 0) {
            AttachSamples(target.mDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, target, samples);
        }
        // The clear below reaches only the sampled buffer, so the image holds nothing until
        // Resolve copies it.
        target.mUnresolved = true;
    } else if (target.DepthBits() > 0) {
        // A texture, so that any target can serve as a shadow map.
        AttachTexture(target.mDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, target);
        SetSampling(GL_TEXTURE_2D, TextureFilter::Bilinear, TextureWrap::Clamp, false);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }

    // New storage has undefined contents, and Clear keeps within the viewport and the box. Both
    // belong to the target being drawn, so they are set aside to clear all of this one and then
    // put back.
    const Rect viewport = std::exchange(mViewport, {0, 0, Texture::kLargestSide, Texture::kLargestSide});
    const std::optional<Rect> box = std::exchange(mBox, std::nullopt);
    Clear(Color{0, 0, 0, 0}, true);
    mViewport = viewport;
    mBox = box;
}

// Leaves the sampled framebuffer bound for reading and the plain one for drawing. A target without
// samples is only created, if need be.
void Gpu::Resolve(RenderTexture& target) {
    Create(target);
    if (!std::exchange(target.mUnresolved, false)) return;
    // The scissor clips a blit too, so one left from the last draw would let only part of the
    // picture through.
    SetWholeScissor(std::nullopt);
    BindFramebuffer(GL_READ_FRAMEBUFFER, target.mSampledFramebuffer.Name());
    BindFramebuffer(GL_DRAW_FRAMEBUFFER, target.mFramebuffer.Name());
    const int width = target.Width(), height = target.Height();
    // Copying from samples requires equal rectangles. Only the colour is copied; the depth stays
    // in its renderbuffer.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace kage

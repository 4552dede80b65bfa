// Ownership of one object inside the GL context.
#pragma once

#include <cstdint>

#include "base/annotations.h"

namespace kage {

// It is empty until it is first needed, and again once its context has gone, so whatever holds one can be made, copied
// and dropped with no context at all. A copy is empty.
class NO_SCRIPT GpuObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuObject() = default;
    GpuObject(const GpuObject&) {}
    GpuObject& operator=(const GpuObject&) { return Reset(), *this; }
    ~GpuObject() { Reset(); }

    // Makes the object unless it exists; says whether it had to.
    bool Ensure(Kind kind);
    void Reset();
    // 0 when empty.
    uint32_t Name() const;

private:
    Kind mKind = Kind::Texture;
    uint32_t mName = 0;
    uint32_t mContext = 0;
};

}  // namespace kage

// A parsed glTF file whose data is read with checks, and in the engine's space.
#pragma once

#include <vector>

#include <tiny_gltf.h>

#include "base/errors.h"
#include "base/list.h"
#include "base/math.h"

namespace kage {
class AssetImport;
}

namespace kage::detail {

// glTF is right-handed; mirroring x makes it ours and leaves a model facing +z.
inline Vector3 Mirrored(Vector3 v) { return {-v.x, v.y, v.z}; }
inline Quaternion Mirrored(Quaternion q) { return {q.x, -q.y, -q.z, q.w}; }
Matrix4x4 Mirrored(const Matrix4x4& matrix);

// The item that an index of the file names; throws OutOfRange if there is none.
template <class T>
const T& ItemAt(const std::vector<T>& items, int index) {
    if (index < 0 || index >= std::ssize(items)) ThrowBadIndex(index, std::ssize(items));
    return items[index];
}

class GltfFile {
public:
    // Images are left as the bytes of their files.
    explicit GltfFile(AssetImport& import);

    const tinygltf::Model& Model() const { return mModel; }

    // Every component of every element, in order.
    List<double> Numbers(int accessor) const;
    // The components that an element lacks come from `rest`.
    List<Vector4> Vectors(int accessor, Vector4 rest = {}) const;

private:
    tinygltf::Model mModel;
};

}  // namespace kage::detail

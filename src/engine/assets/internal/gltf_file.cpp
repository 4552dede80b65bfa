/*
 * Parses a glTF or GLB file with tinygltf and gives out the numbers of its accessors as plain
 * lists. The constructor routes tinygltf's file access through the AssetImport, so that buffers
 * and images beside the model are found as bundle files, and it keeps images undecoded. After that
 * the model does not change: Numbers checks an accessor against its buffer and converts its
 * components to double, and Vectors groups what Numbers returns.
 */
#include "engine/assets/internal/gltf_file.h"

#include <cstring>
#include <limits>

#include "base/text.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/asset_path.h"

namespace kage::detail {
namespace {

// Takes the place of tinygltf's own decoder, so `image->image` holds the bytes of a PNG or JPEG
// file and not pixels. ModelBuilder::TextureAt relies on this when it passes them to
// Texture::Decode.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

// Buffers and images beside the model come from bundles, never from the disk.
tinygltf::FsCallbacks BundleFileSystem(AssetImport& import) {
    // The callbacks are plain function pointers and can capture nothing, so the import travels as
    // `user_data`. FileExists agrees to any path, which leaves it to UseFile to deal with a
    // missing one. Paths are normalised because bundles know files by plain paths:
    // "models/../textures/a.png" becomes "textures/a.png".
    return {
        .FileExists = [](const std::string&, void*) { return true; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile =
            [](Bytes* content, std::string*, const std::string& path, void* reader) {
                *content =
                    static_cast<AssetImport*>(reader)->UseFile(std::filesystem::path(path).lexically_normal().string());
                return true;
            },
        .WriteWholeFile = nullptr,
        .user_data = &import,
    };
}

template <class T>
double ReadComponent(const uint8_t* at, bool normalized) {
    T value;
    // Copied byte by byte, since an offset from the file need not be aligned for T.
    std::memcpy(&value, at, sizeof value);
    if (!std::is_integral_v<T> || !normalized) return value;
    // Signed types reach one step further below zero than above: as int8_t, 127 gives 1, but -128
    // gives about -1.008 and is raised to -1. An unsigned 51 of 255 gives 0.2.
    return std::max(static_cast<double>(value) / std::numeric_limits<T>::max(), -1.0);
}

auto ComponentReader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            return &ReadComponent<int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return &ReadComponent<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return &ReadComponent<int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return &ReadComponent<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return &ReadComponent<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return &ReadComponent<float>;
        default:
            throw Error("an accessor has an unknown component type");
    }
}

}  // namespace

Matrix4x4 Mirrored(const Matrix4x4& matrix) {
    const Matrix4x4 mirror = Matrix4x4::Scale({-1, 1, 1});
    // The mirror is its own inverse, so the result does to mirrored points what `matrix` does to
    // the original ones. A translation of (2, 3, 4) becomes (-2, 3, 4), while a scale stays as it
    // is.
    return mirror * matrix * mirror;
}

GltfFile::GltfFile(AssetImport& import) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(&KeepImageFile, nullptr);
    parser.SetFsCallbacks(BundleFileSystem(import));

    const Bytes file = import.Read();
    const std::string folder(FolderOf(import.Path()));
    std::string error;
    std::string warning;
    // A binary file starts with the letters "glTF"; anything else is parsed as JSON. The folder is
    // what relative paths in the model are resolved against.
    const bool parsed =
        AsText(file).starts_with("glTF")
            ? parser.LoadBinaryFromMemory(&mModel, &error, &warning, file.data(), file.size(), folder)
            : parser.LoadASCIIFromString(&mModel, &error, &warning, AsText(file).data(), file.size(), folder);
    if (!parsed) throw Error(Trim(error));
}

List<double> GltfFile::Numbers(int accessorIndex) const {
    const tinygltf::Accessor& accessor = ItemAt(mModel.accessors, accessorIndex);
    if (accessor.sparse.isSparse) throw Error("sparse accessors are not supported");
    const tinygltf::BufferView& view = ItemAt(mModel.bufferViews, accessor.bufferView);
    const Bytes& buffer = ItemAt(mModel.buffers, view.buffer).data;

    // Comes before the sizes are computed, as it throws for an unknown component type, for which
    // tinygltf has no valid size.
    const auto read = ComponentReader(accessor.componentType);
    const size_t componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const size_t width = tinygltf::GetNumComponentsInType(accessor.type);
    // A stride of 0 means that elements are packed: three floats are then 12 bytes apart.
    const size_t stride = view.byteStride ? view.byteStride : width * componentSize;
    // Has to precede the range check, where `count - 1` would wrap around for 0.
    if (accessor.count == 0) return {};

    // Each term is tested alone first, so that the sum cannot wrap.
    if (std::max({view.byteOffset, accessor.byteOffset, accessor.count}) > buffer.size() ||
        view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + width * componentSize > buffer.size()) {
        // The last element counts with its own size, not with a whole stride: three elements of 12
        // bytes at a stride of 32 end at 2 * 32 + 12 = 76, so a buffer of 76 bytes is enough.
        throw Error(fmt::format("accessor {} reaches beyond its buffer", accessorIndex));
    }

    List<double> numbers;
    numbers.Reserve(accessor.count * width);
    for (size_t element = 0; element < accessor.count; ++element) {
        const uint8_t* start = buffer.data() + view.byteOffset + accessor.byteOffset + element * stride;
        for (size_t i = 0; i < width; ++i) numbers.Add(read(start + i * componentSize, accessor.normalized));
    }
    return numbers;
}

List<Vector4> GltfFile::Vectors(int accessor, Vector4 rest) const {
    const List<double> numbers = Numbers(accessor);
    // The index needs no check here, because Numbers has already thrown for a bad one. With a
    // `rest` of (0, 0, 0, 1), an element of three components 1, 2, 3 becomes (1, 2, 3, 1).
    const int width = std::min(tinygltf::GetNumComponentsInType(mModel.accessors[accessor].type), 4);
    List<Vector4> vectors = List<Vector4>::Filled(numbers.Count() / width, rest);
    for (int i = 0; i < numbers.Count(); ++i) vectors[i / width][i % width] = static_cast<float>(numbers[i]);
    return vectors;
}

}  // namespace kage::detail

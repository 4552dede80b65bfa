/*
 * Stores values in two parallel lists, ids and variants, searched by id from the front. IdOf turns
 * names into ids that hold across all instances, reads go through Find and writes through Set, and
 * a texture's scale and offset are packed into one vector.
 */
#include "engine/render/shader_values.h"

#include "base/map.h"

namespace kage {
namespace {

std::string TilingName(std::string_view texture) { return std::string(texture) + "_ST"; }

template <class T>
T ValueOr(const ShaderValues::Value* value, T fallback) {
    // get_if gives null both for a null pointer and for a value of another kind, so either yields
    // the fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

}  // namespace

int ShaderValues::IdOf(std::string_view name) {
    static Map<std::string, int> ids;
    if (const int* id = ids.Find(name)) return *id;
    // Ids count up from 1 and are never given back; keywords draw from the same numbers.
    const int id = ids.Count() + 1;
    ids.Set(std::string(name), id);
    return id;
}

// The pointer holds only until the next Set or Clear, since push_back may move the values.
const ShaderValues::Value* ShaderValues::Find(int id) const {
    const int index = mIds.IndexOf(id);
    return index >= 0 ? &mValues[index] : nullptr;
}

void ShaderValues::Set(int id, Value value) {
    if (const int index = mIds.IndexOf(id); index >= 0) {
        mValues[index] = std::move(value);
    } else {
        mIds.Add(id);
        mValues.push_back(std::move(value));
    }
}

void ShaderValues::AddMissing(const ShaderValues& other) {
    for (int index = 0; index < other.mIds.Count(); ++index) {
        // A null texture that was set counts as present and stays. Keywords are not taken over.
        if (!HasProperty(other.mIds[index])) Set(other.mIds[index], other.mValues[index]);
    }
}

void ShaderValues::Clear() {
    mIds.Clear();
    mValues.clear();
    mKeywords.Clear();
}

Vector4 ShaderValues::GetVector(int id) const { return ValueOr(Find(id), Vector4{}); }
Matrix4x4 ShaderValues::GetMatrix(int id) const { return ValueOr(Find(id), Matrix4x4{}); }
Shared<Texture> ShaderValues::GetTexture(int id) const { return ValueOr(Find(id), Shared<Texture>()); }

Color ShaderValues::GetColor(int id) const {
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Vector4 ShaderValues::Tiling(std::string_view name) const {
    // Unset means scale 1 and no offset, whereas GetVector on the same name would read zero.
    return ValueOr(Find(IdOf(TilingName(name))), Vector4{1, 1, 0, 0});
}

Vector2 ShaderValues::GetTextureScale(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.x, tiling.y};
}

Vector2 ShaderValues::GetTextureOffset(std::string_view name) const {
    const Vector4 tiling = Tiling(name);
    return {tiling.z, tiling.w};
}

void ShaderValues::SetTextureScale(std::string_view name, Vector2 scale) {
    // Both halves share one vector, so the other is read first: scale (2, 2) over offset (0.5, 0)
    // stores (2, 2, 0.5, 0).
    const Vector2 offset = GetTextureOffset(name);
    SetVector(TilingName(name), {scale.x, scale.y, offset.x, offset.y});
}

void ShaderValues::SetTextureOffset(std::string_view name, Vector2 offset) {
    const Vector2 scale = GetTextureScale(name);
    SetVector(TilingName(name), {scale.x, scale.y, offset.x, offset.y});
}

}  // namespace kage

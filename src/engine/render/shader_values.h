// Named values for a shader's uniforms.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "base/annotations.h"
#include "base/list.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/render/texture.h"

namespace kage {

// A material is one of these, and so are a renderer's property block and the global values. A uniform takes its value
// from the block, else the material, else the globals. Floats, colours and vectors are one kind, and what is not set
// reads as zero. The forms that take an id (see IdOf) save looking the name up.
class ShaderValues {
public:
    using Value = std::variant<Vector4, Matrix4x4, Shared<Texture>, List<Vector4>>;

    ShaderValues() = default;

    static int IdOf(std::string_view name);

    bool HasProperty(int id) const { return Find(id) != nullptr; }
    bool HasProperty(std::string_view name) const { return HasProperty(IdOf(name)); }

    float GetFloat(int id) const { return GetVector(id).x; }
    float GetFloat(std::string_view name) const { return GetFloat(IdOf(name)); }
    void SetFloat(int id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetFloat(std::string_view name, float value) { SetFloat(IdOf(name), value); }

    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(IdOf(name)); }
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetColor(std::string_view name, Color value) { SetColor(IdOf(name), value); }

    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(IdOf(name)); }
    void SetVector(int id, Vector4 value) { Set(id, value); }
    void SetVector(std::string_view name, Vector4 value) { Set(IdOf(name), value); }
    void SetVectorArray(int id, List<Vector4> values) { Set(id, std::move(values)); }
    void SetVectorArray(std::string_view name, List<Vector4> values) { Set(IdOf(name), std::move(values)); }

    Matrix4x4 GetMatrix(int id) const;
    Matrix4x4 GetMatrix(std::string_view name) const { return GetMatrix(IdOf(name)); }
    void SetMatrix(int id, const Matrix4x4& value) { Set(id, value); }
    void SetMatrix(std::string_view name, const Matrix4x4& value) { Set(IdOf(name), value); }

    Shared<Texture> GetTexture(int id) const;
    Shared<Texture> GetTexture(std::string_view name) const { return GetTexture(IdOf(name)); }
    void SetTexture(int id, Shared<Texture> texture) { Set(id, std::move(texture)); }
    void SetTexture(std::string_view name, Shared<Texture> texture) { Set(IdOf(name), std::move(texture)); }

    // Shaders read these from the vector <name>_ST, the scale first.
    Vector2 GetTextureScale(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vector2 scale);
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);

    // A keyword is on if it is on in any of the three.
    void EnableKeyword(std::string_view keyword) { mKeywords.AddUnique(IdOf(keyword)); }
    void DisableKeyword(std::string_view keyword) { mKeywords.Remove(IdOf(keyword)); }
    bool IsKeywordEnabled(int id) const { return mKeywords.Contains(id); }
    bool IsKeywordEnabled(std::string_view keyword) const { return IsKeywordEnabled(IdOf(keyword)); }
    void ClearKeywords() { mKeywords.Clear(); }

    void Clear();

    NO_SCRIPT const Value* Find(int id) const;
    NO_SCRIPT void Set(int id, Value value);
    // Takes the values of `other` that are not set here.
    NO_SCRIPT void AddMissing(const ShaderValues& other);

private:
    Vector4 Tiling(std::string_view name) const;

    List<int> mIds;
    std::vector<Value> mValues;
    List<int> mKeywords;
};

}  // namespace kage

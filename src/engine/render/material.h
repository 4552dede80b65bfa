// A shader together with the values that it draws with.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/shader_values.h"

namespace kage {

// It starts with the properties that its shader declares, at their defaults.
class Material : public ShaderValues {
public:
    explicit Material(Shared<Shader> shader);
    static Shared<Material> Create(std::string_view shaderName);
    Shared<Material> Clone() const { return MakeShared<Material>(*this); }

    // Never nothing: a missing shader is BuiltInShader::Broken.
    const Shared<Shader>& GetShader() const { return mShader; }
    // Values that are already set stay.
    void SetShader(Shared<Shader> shader);

    // "_Color" and "_MainTex".
    PROPERTY Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }
    PROPERTY Shared<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Shared<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // The shader's, unless one that is not negative has been set.
    PROPERTY int Queue() const { return mQueue >= 0 ? mQueue : mShader->Queue(); }
    void SetQueue(int queue) { mQueue = queue; }

    bool IsPassEnabled(std::string_view pass) const;
    void SetPassEnabled(std::string_view pass, bool enabled);

    std::string name;
    // Draws back faces too, whatever the shader culls.
    bool doubleSided = false;

private:
    Shared<Shader> mShader;
    int mQueue = -1;
    List<std::string> mDisabledPasses;
};

}  // namespace kage

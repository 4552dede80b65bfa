/*
 * Ties a set of values to a shader, filling in the shader's defaults whenever it is set, and
 * remembers by name which passes are turned off.
 */
#include "engine/render/material.h"

namespace kage {

Material::Material(Shared<Shader> shader) { SetShader(std::move(shader)); }

Shared<Material> Material::Create(std::string_view shaderName) {
    return MakeShared<Material>(Shader::Find(shaderName));
}

void Material::SetShader(Shared<Shader> shader) {
    mShader = shader ? std::move(shader) : Shader::Find(BuiltInShader::Broken);
    AddMissing(mShader->Defaults());
}

bool Material::IsPassEnabled(std::string_view pass) const {
    return std::ranges::find(mDisabledPasses, pass) == mDisabledPasses.end();
}

void Material::SetPassEnabled(std::string_view pass, bool enabled) {
    if (enabled) {
        mDisabledPasses.Remove(std::string(pass));
    } else {
        // Listed once however often it is disabled, so a single Remove enables it again.
        mDisabledPasses.AddUnique(std::string(pass));
    }
}

}  // namespace kage

// The shaders and textures of the camera's image effects. A shader that is missing or does not compile is told of once,
// by its name, and the effect that wanted it then passes the picture on unchanged.
#pragma once

#include <string_view>

#include "base/shared.h"

namespace kage {

class Material;
class Shader;
class Texture;

struct NO_SCRIPT ScreenEffectShader {
    // The shader, or none when it is missing or does not compile.
    static Shared<Shader> Find(std::string_view name);
    // A material of it, or none.
    static Shared<Material> MakeMaterial(std::string_view name);
    // A texture inside the application, or none; a missing or damaged one is told of once, and the effect that wanted
    // it then passes the picture on unchanged.
    static Shared<Texture> BuiltInTexture(std::string_view path);
};

}  // namespace kage

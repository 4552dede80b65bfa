// Fills objects from the JSON of an asset file, following the references in it.
#pragma once

#include <optional>
#include <string_view>

#include "base/any.h"
#include "base/json.h"
#include "base/reflection.h"
#include "engine/assets/asset_import.h"

namespace kage {
class Material;
class Mesh;
class SceneTransform;
struct Sprite;
}  // namespace kage

namespace kage::detail {

bool IsTemplatePath(std::string_view path);

// Throws Error unless `json` is an object whose members are all among `known`.
void RequireOnly(const Json& json, std::initializer_list<std::string_view> known);

// Whatever does not fit, or names something missing, throws Error.
class MemberReader {
public:
    // Paths to objects start at `here`, or with a leading "/" at `root`.
    explicit MemberReader(AssetImport& import, Ref<SceneTransform> root = nullptr, Ref<SceneTransform> here = nullptr)
        : mImport(import), mRoot(root), mHere(here) {}

    // Sets the members that `json` names, in any case. Its "class" is passed over.
    void Fill(reflect::Whole object, const Json& json);
    // A new object of the class that `json` names, or else of `fallbackClass`.
    Any MakeData(const Json& json, std::string_view fallbackClass = {});

    Shared<Material> MakeMaterial(const Json& json);
    Shared<Mesh> MakeMesh(const Json& json);
    Shared<Sprite> MakeSprite(const Json& json);

private:
    std::optional<Any> Resolve(const reflect::Type& type, const Json& json);
    std::optional<Any> ResolveShared(const reflect::Class& wanted, const Json& json);
    Any FindObject(const reflect::Class& wanted, const std::string& path);
    Any FindAsset(const reflect::Class& wanted, const std::string& reference);
    void SetProperty(Material& material, const std::string& name, const Json& value);

    template <class T>
    Shared<T> FindAsset(const std::string& reference) {
        return FindAsset(*reflect::FindClass(typeid(T)), reference).template As<Shared<T>>();
    }

    AssetImport& mImport;
    Ref<SceneTransform> mRoot;
    Ref<SceneTransform> mHere;
};

}  // namespace kage::detail

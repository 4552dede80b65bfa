// The kinds of file that need few words. Models are in gltf_model.cpp.

#include "base/text.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/asset_import.h"
#include "engine/assets/internal/images.h"
#include "engine/assets/internal/member_reader.h"
#include "engine/assets/internal/tree_reader.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/canvas/font.h"
#include "engine/canvas/sprite.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_player.h"

namespace kage::detail {
namespace {

// Turns the null of a failed decode or a failed cast into an Error, so that the caller can use the
// result at once.
template <class T>
Shared<T> Decoded(Shared<T> asset) {
    if (!asset) throw Error("the file is damaged");
    return asset;
}

// Moves the members of these names out of `json`, into an object of their own.
Json Extract(Json& json, std::initializer_list<std::string_view> names) {
    Json extracted = Json::Object();
    for (const std::string_view name : names) {
        // A name that `json` lacks is left out of the result, not set to null, so the result holds
        // just the settings that were given.
        if (json.Contains(name)) extracted.Set(name, json[name]);
        json.Remove(name);
    }
    return extracted;
}

// One file yields two objects: the texture is the asset, and a sprite that covers all of it is the
// part kSpritePart. Both have the file's name before any setting is applied.
void ImportImage(AssetImport& import) {
    const Shared<Texture> texture = Decoded(Texture::Decode(import.Read()));
    texture->name = import.Name();
    const Shared<Sprite> sprite = Sprite::OfWhole(texture);
    sprite->name = texture->name;

    Json settings = import.ReadSettings();
    // Extract has to run before the texture is filled, as it takes the sprite's members out of
    // `settings` and leaves the rest. With "pivot" and "mipmaps" in the settings, the sprite is
    // given "pivot" and the texture only "mipmaps".
    MemberReader(import).Fill({sprite.Get(), &typeid(Sprite)}, Extract(settings, {"border", "pivot", "pixelsPerUnit"}));
    MemberReader(import).Fill({texture.Get(), &typeid(Texture)}, settings);
    import.SetAsset(texture);
    import.AddPart(kSpritePart, sprite);
}

void ImportCubeMap(AssetImport& import) {
    const Json json = import.ReadJson();
    List<Shared<Texture>> faces;
    // Each item of the list is a reference to another asset. One that is no texture casts to null
    // and ends in Decoded's error, so Texture::Cube sees no null face; the number and shape of the
    // faces are left for it to judge.
    for (const Json& face : json.Items()) faces.Add(Decoded(import.Use(face.AsText()).As<Shared<Texture>>()));
    const Shared<Texture> cube = Texture::Cube(faces);
    if (!cube) throw Error("a cube map is a list of six equal squares");
    import.SetAsset(cube);
}

void ImportRenderTexture(AssetImport& import) {
    const Json json = import.ReadJson();
    // Comes before any member is read, so that a misspelt one is reported and not silently
    // replaced by its fallback. An empty object gives 256 by 256 with 24 depth bits and one
    // sample.
    RequireOnly(json, {"width", "height", "depthBits", "samples"});
    import.SetAsset(MakeShared<RenderTexture>(json["width"].AsInt(256), json["height"].AsInt(256),
                                              json["depthBits"].AsInt(24), json["samples"].AsInt(1)));
}

// An object of a class with a `name`, which is the file's unless it says otherwise.
template <class T>
Shared<T> ImportNamed(AssetImport& import) {
    const auto asset = MakeShared<T>();
    // Has to come before Fill: set afterwards, it would replace a name that the file gives.
    asset->name = import.Name();
    MemberReader(import).Fill({asset.Get(), &typeid(T)}, import.ReadJson());
    return asset;
}

void ImportClip(AssetImport& import) {
    const Shared<AnimationClip> clip = ImportNamed<AnimationClip>(import);
    for (const ClipTrack& track : clip->tracks) {
        // The tracks are checked before SetAsset, so a clip with a damaged track fails the import
        // here and not when it is played.
        if (!track.IsValid()) throw Error(fmt::format("the keys of the track for \"{}\" are damaged", track.path));
    }
    import.SetAsset(clip);
}

void ImportController(AssetImport& import) {
    const Shared<AnimatorController> controller = ImportNamed<AnimatorController>(import);
    // Reports all the problems in one error, separated by semicolons, so that an author can mend
    // them in one go.
    if (const List<std::string> problems = controller->Problems(); !problems.IsEmpty())
        throw Error(Join(problems, "; "));
    import.SetAsset(controller);
}

// For a kind whose asset is what one function returns.
template <auto Make>
void Import(AssetImport& import) {
    import.SetAsset(Make(import));
}
// The counterpart of Import for functions that are members of MemberReader and take the parsed
// JSON. The reader is made for this one import.
template <auto Make>
void ImportJson(AssetImport& import) {
    MemberReader reader(import);
    import.SetAsset((reader.*Make)(import.ReadJson()));
}

Any MakeText(AssetImport& import) { return MakeShared<TextAsset>(import.Read(), import.Name()); }
Any MakeData(AssetImport& import) { return MemberReader(import).MakeData(import.ReadJson()); }
Any MakeShader(AssetImport& import) {
    // The bytes from Read are a temporary that lasts until Parse has returned, which is long
    // enough for a view of them as text.
    const Shared<Shader> shader = Shader::Parse(AsText(import.Read()), import.Path());
    shader->RequireCompiles();
    return shader;
}
Any MakeFont(AssetImport& import) { return Decoded(Font::FromBytes(import.Read())); }
Any MakeSound(AssetImport& import) { return AudioClip::Decode(import.Read(), import.Name()); }
Any MakeFilm(AssetImport& import) { return MakeShared<VideoClip>(import.Name(), import.Read()); }
Any MakeNavMesh(AssetImport& import) { return NavMeshData::Load(import.Read()); }

// Ties file extensions to the function that imports them. Nothing here refers to the table by
// name, so it takes effect through the construction of its entries. Each function receives the
// AssetImport and leaves its result there; a new kind needs only a row.
const AssetKind kKinds[] = {
    {{".bytes", ".txt", ".json", ".xml", ".lua"}, &Import<&MakeText>},
    {{".prefab"}, &ReadTemplate},
    {{".asset"}, &Import<&MakeData>},
    {{".png", ".jpg"}, &ImportImage},
    {{".sprite"}, &ImportJson<&MemberReader::MakeSprite>},
    {{".cubemap"}, &ImportCubeMap},
    {{".rendertexture"}, &ImportRenderTexture},
    {{".shader"}, &Import<&MakeShader>},
    {{".mat"}, &ImportJson<&MemberReader::MakeMaterial>},
    {{".mesh"}, &ImportJson<&MemberReader::MakeMesh>},
    {{".anim"}, &ImportClip},
    {{".controller"}, &ImportController},
    {{".ttf", ".otf"}, &Import<&MakeFont>},
    {{".ogg", ".wav"}, &Import<&MakeSound>},
    {{".mp4"}, &Import<&MakeFilm>},
    {{".navmesh"}, &Import<&MakeNavMesh>},
};

}  // namespace
}  // namespace kage::detail

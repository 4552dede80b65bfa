/*
 * Turns JSON into engine objects by reflection, stepping in where a value needs more than a plain
 * read. Fill gives a JsonReader the members and a hook, Resolve, which either supplies a value or
 * returns nullopt to leave it to the reader. Text that stands for an object is followed through
 * the scene tree or a template, and text that stands for an asset goes to the built-in ones or the
 * import. An asset written inline is made on the spot, and since that can lead back to Fill, data
 * may nest.
 */
#include "engine/assets/internal/member_reader.h"

#include "base/hash.h"
#include "base/reflection_values.h"
#include "base/text.h"
#include "engine/assets/asset_path.h"
#include "engine/assets/built_in_assets.h"
#include "engine/assets/internal/images.h"
#include "engine/canvas/sprite.h"
#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kage::detail {
namespace {

// Lua cannot tell an empty object from an empty array.
void RequireObject(const Json& json) {
    if (!json.IsObject() && json != Json::Array())
        throw Error(fmt::format("expected an object, got {:.80}", json.Dump()));
}

// "#rrggbb" or "#rrggbbaa".
Color ParseColor(std::string_view text) {
    // Text without "#" and malformed hex both end as an empty list, so the size check below
    // refuses them too. "#ff8000" gives 255, 128, 0 and gains alpha 255, while "#ff800080" brings
    // its own alpha of 128.
    Bytes channels = text.starts_with('#') ? FromHex(text.substr(1)).value_or(Bytes()) : Bytes();
    if (channels.size() == 3) channels.push_back(255);
    if (channels.size() != 4) throw Error(fmt::format("\"{}\" is no colour", text));
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}

// The short forms of colours and rotations.
std::optional<Any> ResolveValue(const std::type_info& type, const Json& json) {
    if (type == typeid(Color) && json.IsText()) return Any::Of(ParseColor(json.AsText()));
    if (type == typeid(Color32) && json.IsText()) return Any::Of(Color32::From(ParseColor(json.AsText())));
    // Three numbers are taken as Euler angles. A list of four does not match and is left to the
    // reader as a plain quaternion.
    if (type == typeid(Quaternion) && json.Items().size() == 3 && std::ranges::all_of(json.Items(), &Json::IsNumber)) {
        return Any::Of(Quaternion::Euler(json[0].AsFloat(), json[1].AsFloat(), json[2].AsFloat()));
    }
    return std::nullopt;
}

Shared<Mesh> BuiltInMesh(std::string_view name) {
    if (name == "Cube") return Mesh::Cube();
    if (name == "Quad") return Mesh::Quad();
    return name == "Sphere" ? Mesh::Sphere() : nullptr;
}

void CheckMesh(const Mesh& mesh) {
    // An empty list means that the mesh goes without that attribute. With 24 vertices, 0 or 24
    // normals pass and 23 throw.
    for (const size_t count : {mesh.normals.size(), mesh.tangents.size(), mesh.colors.size(), mesh.uv.size(),
                               mesh.uv2.size(), mesh.uv3.size(), mesh.uv4.size(), mesh.boneWeights.size()}) {
        if (count != 0 && count != mesh.vertices.size())
            throw Error("a list of the mesh differs in length from its vertices");
    }
    for (const SubMesh& part : mesh.subMeshes) {
        const auto exists = [&](uint32_t index) { return mesh.vertices.HasIndex(index); };
        if (part.indices.Count() % 3 != 0 || !std::ranges::all_of(part.indices, exists)) {
            throw Error("a triangle names a missing vertex");
        }
    }
}

Ref<SceneTransform> Follow(Ref<SceneTransform> at, std::string_view path) {
    // Dropping empty pieces lets a leading "/" cost no step, and makes an empty path mean the
    // starting object itself. "../Arm" goes to the parent and then to its child Arm. Once a step
    // finds nothing, the rest are skipped and the result is null, which the caller has to check.
    for (const std::string& step : Split(path, '/', EmptyPieces::Drop)) {
        if (at && step != ".") at = step == ".." ? at->Parent() : at->Find(step);
    }
    return at;
}

}  // namespace

bool IsTemplatePath(std::string_view path) {
    return path.ends_with(".prefab") || path.ends_with(".gltf") || path.ends_with(".glb");
}

void RequireOnly(const Json& json, std::initializer_list<std::string_view> known) {
    RequireObject(json);
    for (const auto& [name, value] : json.Members()) {
        if (std::ranges::find(known, name) == known.end()) {
            throw Error(fmt::format("\"{}\" is none of {}", name, fmt::join(known, ", ")));
        }
    }
}

void MemberReader::Fill(reflect::Whole object, const Json& json) {
    RequireObject(json);

    // Whether a member is a field (color) or a property (Color) is nothing that an author should have to know.
    const std::vector<reflect::Member> members = reflect::StoredMembers(object);
    // The strict reader gets each name as the field spells it. A name that matches no member goes
    // through unchanged, so that the reader can report it instead of it vanishing here.
    Json respelt = Json::Object();
    for (const auto& [name, value] : json.Members()) {
        const auto named = [&](const reflect::Member& member) { return EqualsIgnoreCase(member.field->name, name); };
        const auto member = std::ranges::find_if(members, named);
        if (name != "class") respelt.Set(member == members.end() ? name.c_str() : member->field->name, value);
    }

    reflect::JsonReader reader;
    reader.strict = true;
    reader.resolve = [this](const reflect::Type& type, const Json& value) { return Resolve(type, value); };
    // The first member decides for all of them, so this relies on StoredMembers not mixing saved
    // fields with others in one list.
    if (members.empty() || members[0].field->Is(reflect::Field::Saved)) {
        reader.FillSaved(object, respelt);
    } else {
        reader.Read({reflect::FindClass(*object.type)->type, object.address}, respelt);
    }
    if (!reader.problems.empty()) throw Error(fmt::to_string(fmt::join(reader.problems, "; ")));
}

Any MemberReader::MakeData(const Json& json, std::string_view fallbackClass) {
    const std::string name = json.Contains("class") ? json["class"].AsText() : std::string(fallbackClass);
    const reflect::Class* listed = reflect::FindClass(name);
    // Components are refused because they live on a scene object, while what is made here is owned
    // by the returned box alone.
    if (!listed || !listed->lifetime.construct || reflect::DerivesFrom(*listed->id, *reflect::FindClass("Component"))) {
        throw Error(fmt::format("\"{}\" is no class of data", name));
    }
    const std::shared_ptr<void> object = reflect::NewDefault(*listed->type);
    Fill({object.get(), listed->id}, json);
    return Any::Boxed(object, *listed->id);
}

Shared<Material> MemberReader::MakeMaterial(const Json& json) {
    // A material is not filled by reflection, so no strict reader would notice a misspelt member;
    // this check does.
    RequireOnly(json, {"shader", "queue", "keywords", "properties"});
    const std::string shader = json.Contains("shader") ? json["shader"].AsText() : std::string(BuiltInShader::Lit);
    const auto material = MakeShared<Material>(FindAsset<Shader>(shader));
    material->name = mImport.Name();
    material->SetQueue(json["queue"].AsInt(-1));
    for (const Json& keyword : json["keywords"].Items()) material->EnableKeyword(keyword.AsText());
    for (const auto& [name, value] : json["properties"].Members()) SetProperty(*material, name, value);
    return material;
}

void MemberReader::SetProperty(Material& material, const std::string& name, const Json& value) {
    if (value.IsNumber()) {
        material.SetFloat(name, value.AsFloat());
    } else if (value.IsArray() && value.Count() <= 4 && std::ranges::all_of(value.Items(), &Json::IsNumber)) {
        // Up to four numbers make a vector, and a missing fourth becomes 1: [2, 3, 4] is set as
        // (2, 3, 4, 1). This branch must precede the text test, which rejects all that is not
        // text.
        material.SetVector(name, {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat(1)});
    } else if (!value.IsText()) {
        throw Error(fmt::format("the property {} is no number, vector, colour or texture", name));
    } else if (value.AsText().starts_with('#')) {
        material.SetColor(name, ParseColor(value.AsText()));
    } else {
        material.SetTexture(name, FindAsset<Texture>(value.AsText()));
    }
}

Shared<Mesh> MemberReader::MakeMesh(const Json& json) {
    const auto mesh = MakeShared<Mesh>();
    mesh->name = mImport.Name();
    // The order matters: the lists are checked before normals are computed from the triangles,
    // since a bad index would reach past the vertices. Normals given in the JSON are kept, and
    // Apply comes last so that it meets the finished lists.
    Fill({mesh.Get(), &typeid(Mesh)}, json);
    CheckMesh(*mesh);
    if (mesh->normals.IsEmpty()) mesh->RecalculateNormals();
    mesh->Apply();
    return mesh;
}

Shared<Sprite> MemberReader::MakeSprite(const Json& json) {
    // The sprite starts out covering the whole texture, and the JSON is then filled over it, so
    // members it leaves out keep those values.
    const Shared<Sprite> sprite = Sprite::OfWhole(FindAsset<Texture>(json["texture"].AsText()));
    Fill({sprite.Get(), &typeid(Sprite)}, json);
    return sprite;
}

std::optional<Any> MemberReader::Resolve(const reflect::Type& type, const Json& json) {
    // Plain values only have short forms to resolve. References are told apart by kind: a Ref
    // points to an object in a tree or template, a Shared to an asset or to data.
    if (type.kind == reflect::Kind::Object) return ResolveValue(type.Info(), json);

    const reflect::Class* wanted = type.element ? type.element->GetClass() : nullptr;
    if (wanted && type.kind == reflect::Kind::Ref && json.IsText()) return FindObject(*wanted, json.AsText());
    if (wanted && type.kind == reflect::Kind::Shared) return ResolveShared(*wanted, json);
    return std::nullopt;
}

std::optional<Any> MemberReader::ResolveShared(const reflect::Class& wanted, const Json& json) {
    if (json.IsText()) return FindAsset(wanted, json.AsText());
    // These classes need their own construction steps, so they are tested before the general case,
    // which would only default-construct and fill them.
    if (*wanted.id == typeid(Material)) return MakeMaterial(json);
    if (*wanted.id == typeid(Mesh)) return MakeMesh(json);
    if (*wanted.id == typeid(Sprite)) return MakeSprite(json);
    if (json.IsObject()) return MakeData(json, wanted.name);
    return std::nullopt;
}

Any MemberReader::FindObject(const reflect::Class& wanted, const std::string& path) {
    // A suffix picks the component: "Arm/Hand:BoxCollider" searches again for that class at
    // "Arm/Hand". It has to come off first, because a template path is recognised by its ending.
    // If the suffix names no class that fits, the colon stays part of the path.
    if (const size_t colon = path.rfind(':'); colon != path.npos) {
        const reflect::Class* named = reflect::FindClass(path.substr(colon + 1));
        if (named && reflect::DerivesFrom(*named->id, wanted)) return FindObject(*named, path.substr(0, colon));
    }

    const Ref<SceneTransform> found = IsTemplatePath(path) ? mImport.Use(path).As<Ref<SceneObject>>()->Transform()
                                                           : Follow(path.starts_with('/') ? mRoot : mHere, path);
    if (!found) throw Error(fmt::format("there is no object \"{}\"", path));

    const Ref<SceneObject> object = found->Object();
    if (*wanted.id == typeid(SceneObject)) return object;
    // The first component that fits wins, in the object's own order, so a base class may find any
    // class derived from it.
    for (int index = 0; index < object->ComponentCount(); ++index) {
        const Component& component = *object->ComponentAt(index);
        if (reflect::DerivesFrom(typeid(component), wanted)) return object->ComponentAt(index);
    }
    throw Error(fmt::format("\"{}\" has no {}", path, wanted.name));
}

Any MemberReader::FindAsset(const reflect::Class& wanted, const std::string& reference) {
    // Built-in names win over files: "Cube" never reaches the import when a mesh is wanted.
    // Likewise a shader goes to the import only if its reference ends with ".shader".
    if (*wanted.id == typeid(Mesh) && BuiltInMesh(reference)) return BuiltInMesh(reference);
    if (*wanted.id == typeid(Shader) && !reference.ends_with(".shader")) {
        // Opening the application's bundle is what makes its shaders known.
        BuiltInAssets::File();
        if (const Shared<Shader> shader = Shader::Find(reference)) return shader;
        throw Error(fmt::format("there is no shader \"{}\"", reference));
    }

    // The wanted class decides what an image yields: "hero.png" becomes "hero.png#sprite" for a
    // Sprite, and stays as it is for a Texture.
    const bool isImage = std::ranges::count(kImageExtensions, ExtensionOf(reference)) > 0;
    const bool asSprite = isImage && *wanted.id == typeid(Sprite);
    const Any asset = mImport.Use(asSprite ? fmt::format("{}#{}", reference, kSpritePart) : reference);
    // The import goes by the reference alone, so the type is checked here, before the typed
    // FindAsset or a member unpacks the box.
    if (!reflect::DerivesFrom(asset.BoxType(), wanted))
        throw Error(fmt::format("\"{}\" is no {}", reference, wanted.name));
    return asset;
}

}  // namespace kage::detail

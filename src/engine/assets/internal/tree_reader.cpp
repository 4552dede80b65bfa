/*
 * Builds scene object trees from JSON in two passes. Build creates the objects under a dormant
 * workshop object, setting names, layers and poses, and queues each listed component with its
 * JSON. Fill then works through that queue, when every object and component that a path could name
 * exists, and detaches the root. ReadTemplate and ReadScene both call Build before Fill; a scene's
 * root is only a holder, whose children are handed out before it is destroyed.
 */
#include "engine/assets/internal/tree_reader.h"

#include "base/reflection_values.h"
#include "engine/assets/internal/member_reader.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace kage::detail {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPoseMembers[] = {
    {"position", "LocalPosition"}, {"rotation", "LocalRotation"}, {"scale", "LocalScale"}};

int LayerOf(const Json& json) {
    // A value that is neither text nor a number turns into -1, so one range check covers bad
    // names, bad numbers and wrong types.
    const int layer = json.IsText() ? Layers::Find(json.AsText()) : json.AsInt(-1);
    if (!Layers::IsInMask(layer, Layers::kEverything)) throw Error(fmt::format("there is no layer {}", json.Dump()));
    return layer;
}

// An object on another layer than its parent has chosen that one, and keeps it.
void SetLayerOfTree(SceneObject& object, int layer) {
    // The children go first because they are compared with the object's old layer. Moving a tree
    // from 0 to 8 takes along a child on 0, but a child on 5 stays, together with all below it.
    for (const Ref<SceneTransform> child : object.Transform()->Children()) {
        if (child->Object()->Layer() == object.Layer()) SetLayerOfTree(*child->Object(), layer);
    }
    object.SetLayer(layer);
}

// Builds the whole tree before it fills any component, so that a reference may point anywhere in it.
class TreeReader {
public:
    explicit TreeReader(AssetImport& import) : mImport(import), mDocument(import.ReadJson()) {}
    // After a successful Fill the root has left the workshop, so only the empty workshop goes.
    // After an exception the unfinished tree is still below it and goes too.
    ~TreeReader() { SceneObject::DestroyImmediate(mWorkshop); }

    const Json& Document() const { return mDocument; }

    Ref<SceneObject> Build() {
        mRoot = AddObject(mDocument, mWorkshop->Transform(), mImport.Name());
        return mRoot;
    }

    // Afterwards the tree is the caller's.
    void Fill() {
        for (const auto& [component, json] : mFills) {
            At(component->Object(), [&] {
                MemberReader(mImport, mRoot->Transform(), component->Transform())
                    .Fill(reflect::WholeOf(*component), *json);
            });
        }
        // This comes last: until then At can climb to the workshop for its path, and a failure
        // still destroys the tree.
        mRoot->Transform()->SetParent(nullptr, false);
    }

private:
    // Runs `work`, and says in what it throws which object it was about.
    template <class Work>
    void At(Ref<SceneObject> object, Work work) const {
        try {
            work();
        } catch (const std::exception& error) {
            std::string path = object->Name();
            // The climb ends only at the workshop, so the object must lie below it. A fault in
            // Hand reads "Robot/Arm/Hand: ...".
            for (auto above = object->Transform()->Parent(); above->Object() != mWorkshop; above = above->Parent()) {
                path = above->Object()->Name() + "/" + path;
            }
            throw Error(fmt::format("{}: {}", path, error.what()));
        }
    }

    Ref<SceneObject> AddObject(const Json& json, Ref<SceneTransform> parent, std::string name) {
        Ref<SceneObject> object;
        if (const std::string base = json["template"].AsText(); base.empty()) {
            object = SceneObject::Create("Object", parent);
        } else {
            // Instantiate copies what the original holds at that moment, so its components must be
            // filled by now. ReadTemplate publishes its tree before that point.
            const auto original = mImport.UseFinished(base).As<Ref<SceneObject>>();
            if (!original) throw Error(fmt::format("\"{}\" is no template", base));
            object = SceneObject::Instantiate(original, parent);
            object->SetName(original->Name());
        }
        // An object on the default layer takes its parent's. This precedes Describe, so a "layer"
        // in the JSON has the last word, even when it names the default.
        if (object->Layer() == Layers::kDefault) SetLayerOfTree(*object, parent->Object()->Layer());
        // Only the root comes with a name, that of the import. A child keeps "Object" or its
        // template's name unless the JSON has a "name".
        if (!name.empty()) object->SetName(std::move(name));
        Describe(object, json);
        return object;
    }

    void Describe(Ref<SceneObject> object, const Json& json) {
        // The name is set outside At, so that errors already show it.
        if (json.Contains("name")) object->SetName(json["name"].AsText());
        At(object, [&] {
            RequireOnly(json, {"name", "template", "tag", "layer", "active", "position", "rotation", "scale",
                               "components", "edits", "children"});
            if (json.Contains("tag")) object->SetTag(json["tag"].AsText());
            if (json.Contains("layer")) SetLayerOfTree(*object, LayerOf(json["layer"]));
            if (json.Contains("active")) object->SetActive(json["active"].AsBool());
            AddComponents(*object, json["components"]);
            SetPose(*object->Transform(), json);
        });
        // Edits and children stay outside the At above, since each reports its own path and would
        // otherwise be prefixed twice. Edits come first, so they find what the template brought,
        // not the children listed beside them.
        for (const auto& [path, edit] : json["edits"].Members()) {
            const Ref<SceneTransform> target = object->Transform()->Find(path);
            if (!target) At(object, [&] { throw Error(fmt::format("there is no object \"{}\" to edit", path)); });
            Describe(target->Object(), edit);
        }
        for (const Json& child : json["children"].Items()) AddObject(child, object->Transform(), {});
    }

    // A class that the object already has, from its template, is filled again rather than added.
    void AddComponents(SceneObject& object, const Json& components) {
        // Each existing component can be claimed once. If the template has one AudioSource and the
        // JSON lists two, the first entry refills it and the second adds another.
        List<Ref<Component>> unclaimed = object.GetComponents<Component>();
        for (const Json& json : components.Items()) {
            const std::string name = json["class"].AsText();
            const reflect::Class* listed = reflect::FindClass(name);
            if (!listed || !listed->lifetime.construct || !reflect::DerivesFrom(*listed->id, mComponentClass)) {
                throw Error(fmt::format("\"{}\" is no class of component", name));
            }
            const int old =
                unclaimed.FindIndex([&](Ref<Component> own) { return reflect::DerivesFrom(typeid(*own), *listed); });
            mFills.Add({old >= 0 ? unclaimed.RemoveAt(old) : object.AddComponent(name), &json});
        }
    }

    void SetPose(SceneTransform& transform, const Json& json) const {
        Json pose = Json::Object();
        for (const auto& [key, member] : kPoseMembers) {
            if (json.Contains(key)) pose.Set(member, json[key]);
        }
        // Members that the JSON leaves out are not touched, so a template's pose survives in part
        // or whole.
        if (pose.Count() > 0) MemberReader(mImport).Fill(reflect::WholeOf(transform), pose);
    }

    AssetImport& mImport;
    const Json mDocument;
    const reflect::Class& mComponentClass = *reflect::FindClass(typeid(Component));
    // Holds the tree until it is whole: below it a copy stays dormant, and with it a failed tree is destroyed.
    const Ref<SceneObject> mWorkshop = SceneObject::CreateDormant("Workshop");
    Ref<SceneObject> mRoot;
    // The pointers lead into mDocument, which therefore has to stay unchanged until Fill is done.
    List<std::pair<Ref<Component>, const Json*>> mFills;
};

}  // namespace

void ReadTemplate(AssetImport& import) {
    TreeReader reader(import);
    import.SetAsset(reader.Build());
    // The import already has the tree here, so a component may refer back to its own template.
    reader.Fill();
}

List<Ref<SceneObject>> ReadScene(AssetImport& import) {
    TreeReader reader(import);
    // The holder is destroyed in the end, so a name, pose or component given to it would be lost
    // without a word; such members are refused instead.
    RequireOnly(reader.Document(), {"components", "children"});
    if (reader.Document()["components"].Count() > 0) throw Error("a scene has objects, but no components of its own");
    const Ref<SceneObject> holder = reader.Build();
    reader.Fill();

    List<Ref<SceneObject>> roots;
    for (const Ref<SceneTransform> root : holder->Transform()->Children()) {
        root->SetParent(nullptr, false);
        roots.Add(root->Object());
    }
    // The roots have to be detached by now, or they would be destroyed with the holder.
    SceneObject::DestroyImmediate(holder);
    return roots;
}

}  // namespace kage::detail

/*
 * Turns manifest XML into a map from bundle name to dependency names, and back. Both holders parse
 * through Read, which checks the whole document before its result reaches a map, so an Error
 * leaves existing data alone. They differ in the tag that Write gives the children, which Read
 * ignores, so either can read what the other wrote.
 */
#include "resources/ab_manifest.h"

#include "base/files.h"
#include "base/text.h"
#include "base/xml.h"

namespace kage {
namespace {

const std::string& NameOf(const XmlElement& element) {
    const std::string* name = element.FindAttribute("name");
    if (!name) throw Error(fmt::format("an element \"{}\" of the manifest has no name", element.name));
    return *name;
}

// Each bundle with its dependencies, in the order of the document.
List<std::pair<std::string, List<std::string>>> Read(std::string_view text) {
    std::string reason;
    const std::optional<XmlElement> root = XmlElement::Parse(text, &reason);
    if (!root) throw Error("the manifest is malformed: " + reason);

    List<std::pair<std::string, List<std::string>>> bundles;
    // A well-formed document with another root is no error: it yields no bundles, so LoadAddtive
    // adds nothing.
    if (root->name != "root") return bundles;
    for (const XmlElement* bundle : root->Children("assetbundle")) {
        if (!IsBlank(bundle->text)) throw Error(fmt::format("the manifest has stray text in {}", NameOf(*bundle)));
        // Holds only until bundles grows again, which happens no sooner than the next turn.
        List<std::string>& dependencies = bundles.Add({NameOf(*bundle), {}}).second;
        for (const XmlElement& child : bundle->children) dependencies.Add(NameOf(child));
    }
    return bundles;
}

DependencyMap ReadReplacing(std::string_view text) {
    DependencyMap map;
    for (auto& [name, dependencies] : Read(text)) map.Set(name, std::move(dependencies));
    return map;
}

std::string Escaped(std::string_view name) {
    // The ampersand goes first, or it would escape the other escapes: "<" would become "&lt;" and
    // then "&amp;lt;". The apostrophe matters because Write puts names in single quotes.
    return Replace(Replace(Replace(name, "&", "&amp;"), "<", "&lt;"), "'", "&apos;");
}

std::string Write(const DependencyMap& map, std::string_view childName) {
    std::string text = "<root >";
    for (const auto& [name, dependencies] : map) {
        text += fmt::format("<assetbundle name='{}'>", Escaped(name));
        for (const std::string& other : dependencies) text += fmt::format("<{} name='{}'/>", childName, Escaped(other));
        text += "</assetbundle>";
    }
    return text + "</root>";
}

}  // namespace

Shared<ABManifest> ABManifest::Load(std::string_view text) {
    return MakeShared<ABManifest>(ABManifest{ReadReplacing(text)});
}

void ABManifest::LoadAddtive(std::string_view text) {
    for (auto& [name, dependencies] : Read(text)) assetDataDic.TryAdd(name, std::move(dependencies));
}

std::string ABManifest::ToXMLString() const { return Write(assetDataDic, "dependency"); }

Shared<IAssetBundleManifest> IAssetBundleManifest::DeSerializate(std::string_view text) {
    return MakeShared<IAssetBundleManifest>(IAssetBundleManifest{ReadReplacing(text)});
}

void IAssetBundleManifest::Serializate(std::string_view path, std::string_view name) const {
    const XmlElement root = XmlElement::Parse(Write(assetDpNames, "dpbundle")).value();
    WriteTextFile(fmt::format("{}/{}.xml", path, name), root.ToDocument());
}

Shared<List<std::string>> IAssetBundleManifest::GetAllDependencies(std::string_view name) const {
    const List<std::string>* dependencies = assetDpNames.Find(name);
    return dependencies ? MakeShared<List<std::string>>(*dependencies) : nullptr;
}

}  // namespace kage

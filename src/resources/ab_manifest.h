// The bundle manifest: for each bundle, all the others that must be open before its asset can be used.
#pragma once

#include <string>
#include <string_view>

#include "base/list.h"
#include "base/map.h"
#include "base/shared.h"

namespace kage {

using DependencyMap = Map<std::string, List<std::string>>;

// Names are compared exactly. Reading text that is no manifest throws Error and changes nothing.
class ABManifest {
public:
    // Of two lists for one name the later counts.
    static Shared<ABManifest> Load(std::string_view text);
    // A name that is already here keeps its list.
    void LoadAddtive(std::string_view text);
    std::string ToXMLString() const;

    List<std::string> GetAllAssetBundles() const { return assetDataDic.Keys(); }
    List<std::string> GetAllDependencies(std::string_view name) const { return assetDataDic.Get(name); }
    void SetDependency(DependencyMap map) { assetDataDic = std::move(map); }

    DependencyMap assetDataDic;
};

// An older holder of the same, which only scripts use.
class IAssetBundleManifest {
public:
    static Shared<IAssetBundleManifest> DeSerializate(std::string_view text);
    // To the file <path>/<name>.xml.
    void Serializate(std::string_view path, std::string_view name) const;

    List<std::string> GetAllAssetBundles() const { return assetDpNames.Keys(); }
    // Nothing for a name that is not listed.
    Shared<List<std::string>> GetAllDependencies(std::string_view name) const;
    void SetAsstDpNames(DependencyMap map) { assetDpNames = std::move(map); }

    DependencyMap assetDpNames;
};

}  // namespace kage

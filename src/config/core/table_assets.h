// Where table files lie among the resources, and how they are asked for.
#pragma once

#include <string>
#include <string_view>

#include "base/shared.h"

namespace kage {

class BinXml;
class TextAsset;

// "lan/<language>/<name>", or just the name while no language is selected.
std::string LocalizedTableName(std::string_view name);

// The asset "Config/<name>", which the resource manager reads at once; null when the bundle lacks it. A table may
// lack files, and the loader says nothing of one that is not there.
Shared<TextAsset> FetchTable(std::string_view name);

// Throws Error if the file is damaged.
Shared<BinXml> OpenTable(const TextAsset& asset);

}  // namespace kage

/*
 * Builds a fresh Table for each operation, lets the subclass fill it through Declare, and then
 * loads, empties or reads what was declared.
 */
#include "config/core/config_data.h"

#include "config/core/table.h"

namespace kage {
namespace {

using Factory = Shared<IConfigData> (*)();

// Being local to the function, the map exists from its first use, so a class may register during
// static initialization.
Map<std::string, Factory>& Classes() {
    static Map<std::string, Factory> classes;
    return classes;
}

}  // namespace

void IConfigData::Init() {
    Table table;
    Declare(table);
    table.Load();
}

void IConfigData::Clear() {
    mLoaded = false;
    Table table;
    Declare(table);
    table.Clear();
}

void IConfigData::ReadFile(std::string_view name, const Any& asset) const {
    Table table;
    Declare(table);
    table.Read(name, asset);
}

Shared<IConfigData> IConfigData::Create(std::string_view className) {
    const Factory create = Classes().Get(className);
    return create ? create() : nullptr;
}

void IConfigData::RegisterClass(const std::type_info& type, Factory create) { Classes().Set(TypeName(type), create); }

}  // namespace kage

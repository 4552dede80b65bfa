// The base of the table classes that the loading stages drive. The rows are static members of each class; an instance
// is only a handle to call Init and Clear on.
#pragma once

#include <string_view>
#include <typeinfo>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class Any;
class Table;

class IConfigData {
public:
    virtual ~IConfigData() = default;

    // Reads the declared files. The rows are in place when it returns.
    virtual void Init();
    // Empties the declared containers.
    virtual void Clear();

    // A handle of the class of that name, or nothing unless its .cpp holds a StagedTable.
    NO_SCRIPT static Shared<IConfigData> Create(std::string_view className);
    NO_SCRIPT static void RegisterClass(const std::type_info& type, Shared<IConfigData> (*create)());

    // Set by the stage once Init has returned, whether or not the files were found.
    bool mLoaded = false;

protected:
    // Reads the declared file of that name from an asset that somebody else requested.
    void ReadFile(std::string_view name, const Any& asset) const;

private:
    // Runs anew for every Init and Clear, so it may look at the settings of the moment.
    virtual void Declare(Table&) const {}
};

}  // namespace kage

// The units, for the tiers below the unit registry's (unit/registry/unit_object_manager.h), which implements it
// (unit/registry/registry_units.h).
#pragma once

#include "base/annotations.h"

namespace kage {

class NO_SCRIPT UnitsService {
public:
    // Whether there is a unit registry.
    virtual bool Exists() const = 0;
    // UnitObjectManager's: shows or hides the other players by the count of shown players. Throws NullReference
    // without a registry.
    virtual void FreshUnitEmptyRes() = 0;

protected:
    ~UnitsService() = default;
};

}  // namespace kage

#include "unit/registry/registry_units.h"

#include "app/core/services/units.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

class UnitObjectManagerUnits final : public UnitsService {
public:
    bool Exists() const override { return static_cast<bool>(UnitObjectManager::Instance()); }
    void FreshUnitEmptyRes() override { UnitObjectManager::Instance()->FreshUnitEmptyRes(); }
};

}  // namespace

UnitsService& RegistryUnits() {
    static UnitObjectManagerUnits units;
    return units;
}

}  // namespace kage

// The way a lower tier calls upwards: through an interface of its own, which the tier above implements and the root
// installs as the program loads (app/launch/services.cpp). One header declares each interface, so that its callers
// name what they need of the tiers above and nothing more; nothing is looked up by name.
//
//     class UnitLookup { public: virtual bool IsLocalPlayer(ObjID id) = 0; ... };   // in the lower tier
//     Installed<UnitLookup>::Get().IsLocalPlayer(id);                               // its caller
//     Installed<UnitLookup>::Install(registryLookup);                               // the root, once
#pragma once

#include <typeinfo>

#include "base/annotations.h"
#include "base/errors.h"

namespace kage {

template <class Service>
class NO_SCRIPT Installed {
public:
    // Throws NullReference if the root installed none, as a call on a manager that is not there does.
    static Service& Get() {
        if (sService == nullptr) ThrowNullReference(typeid(Service));
        return *sService;
    }
    static void Install(Service& service) { sService = &service; }
    // False only in a program that leaves the root out, such as the fuzzers of the wire.
    static bool IsInstalled() { return sService != nullptr; }

private:
    static inline Service* sService = nullptr;
};

}  // namespace kage

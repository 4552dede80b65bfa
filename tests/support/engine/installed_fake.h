// A fake in place of what a lower tier calls upwards through (engine/core/installed.h), for one test.
#pragma once

#include "engine/core/installed.h"

namespace kage {

// Installs `fake` while it lives, and then what was installed for good before it: one installed with the life of a
// manager is not put back.
template <class Interface>
class InstalledFake {
public:
    explicit InstalledFake(Interface& fake)
        : mBefore(Installed<Interface>::IsInstalled() ? &Installed<Interface>::Get() : nullptr) {
        Installed<Interface>::InstallForGood(&fake);
    }
    ~InstalledFake() { Installed<Interface>::InstallForGood(mBefore); }
    InstalledFake(const InstalledFake&) = delete;
    InstalledFake& operator=(const InstalledFake&) = delete;

private:
    Interface* mBefore;
};

}  // namespace kage

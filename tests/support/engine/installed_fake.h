// A fake in place of what a lower tier calls upwards through (engine/core/installed.h), for one test.
#pragma once

#include "engine/core/installed.h"

namespace kage {

// Installs `fake` while it lives, and then puts back exactly what was installed before it: a provider installed for
// good comes back for good, and a manager's comes back tied to the manager's life, so that it is no longer installed
// once that manager is gone (or was gone already).
template <class Interface>
class InstalledFake {
public:
    explicit InstalledFake(Interface& fake) : mBefore(Installed<Interface>::Current()) {
        Installed<Interface>::InstallForGood(&fake);
    }
    ~InstalledFake() { Installed<Interface>::Restore(mBefore); }
    InstalledFake(const InstalledFake&) = delete;
    InstalledFake& operator=(const InstalledFake&) = delete;

private:
    typename Installed<Interface>::Installation mBefore;
};

}  // namespace kage

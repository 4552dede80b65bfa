// The way a lower tier of the game calls upwards: through an interface of its own, which the provider above implements
// and installs. A manager names its interface, and installs itself as it when it becomes the instance; it is no longer
// installed once it is destroyed, as its instance is then gone too:
//
//     class ICameraManager { public: virtual void ChangeCameraMode(CameraMode mode, bool restDirect) = 0; ... };
//     class CameraManager : public Manager<CameraManager>, public ICameraManager {
//     public:
//         using Interface = ICameraManager;
//         ...
//     };
//     Installed<ICameraManager>::Get().ChangeCameraMode(mode, true);   // its caller, in a lower tier
//
// A class that keeps its state in statics installs one of itself for good, as the program loads; a test may install
// its fake so:
//
//     const InstalledForGood<GuildHostileDataManager> gInstalled;   // in guild_hostile_data_manager.cpp
#pragma once

#include <concepts>
#include <typeinfo>

#include "base/annotations.h"
#include "base/errors.h"
#include "base/ref.h"

namespace kage {

template <class Interface>
class NO_SCRIPT Installed {
public:
    // Throws NullReference without a provider, as a call on a manager that is not there does.
    static Interface& Get() {
        if (!IsInstalled()) ThrowNullReference(*sProviderType);
        return *sProvider;
    }
    static bool IsInstalled() { return sProvider != nullptr && (!sOwner || sOwner.Resolve() != nullptr); }

    // Installed while `provider` lives.
    template <class Provider>
    requires std::derived_from<Provider, Interface> && std::derived_from<Provider, Tracked>
    static void Install(Provider& provider) {
        sProvider = &provider;
        sOwner = provider.TrackingId();
        sProviderType = &typeid(Provider);
    }
    // For good, or none with null.
    static void InstallForGood(Interface* provider) {
        sProvider = provider;
        sOwner = {};
    }

    // What is installed, with the owner whose life it is tied to, so that a stand-in can put it back as it was.
    struct Installation {
        Interface* provider;
        TrackedId owner;
        const std::type_info* providerType;
    };
    static Installation Current() { return {sProvider, sOwner, sProviderType}; }
    static void Restore(const Installation& installation) {
        sProvider = installation.provider;
        sOwner = installation.owner;
        sProviderType = installation.providerType;
    }

private:
    static inline Interface* sProvider = nullptr;
    // Of a provider that is installed while it lives.
    static inline TrackedId sOwner;
    // What a call without one misses: the last provider, or the interface before there was one.
    static inline const std::type_info* sProviderType = &typeid(Interface);
};

// Installs one Provider, made as the program loads, as its Interface for good.
template <class Provider>
struct NO_SCRIPT InstalledForGood {
    InstalledForGood() {
        static Provider provider;
        Installed<typename Provider::Interface>::InstallForGood(&provider);
    }
};

}  // namespace kage

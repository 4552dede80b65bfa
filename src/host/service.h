// The way to an outside service: the desktop's side of it, unless another has been put in its place.
#pragma once

#include <utility>

#include "base/shared.h"

namespace kage {

// T supplies `static Shared<T> MakeDesktop()`.
template <class T>
class Service {
public:
    virtual ~Service() = default;

    static T& Current() {
        if (!sCurrent) sCurrent = T::MakeDesktop();
        return *sCurrent;
    }
    // Nothing brings the desktop's back.
    static void Use(Shared<T> service) { sCurrent = std::move(service); }

private:
    static inline Shared<T> sCurrent;
};

}  // namespace kage

// The server through which a developer's tool looks into a running client. A desktop has none.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/list.h"
#include "base/shared.h"

namespace kage {

class NO_SCRIPT RemoteInspector {
public:
    virtual ~RemoteInspector() = default;

    static RemoteInspector& Current();
    // Nothing brings the desktop's back.
    static void Use(Shared<RemoteInspector> inspector);

    // `lastingObjects` names the scene objects that outlive scene loads.
    virtual void Start(const List<std::string>& lastingObjects) = 0;
};

}  // namespace kage

// What the game asks of the device besides its screen, input and sound. A desktop cannot vibrate, and opens addresses
// with xdg-open.
#pragma once

#include <string>

#include "base/annotations.h"
#include "base/shared.h"

namespace kage {

class NO_SCRIPT DeviceServices {
public:
    virtual ~DeviceServices() = default;

    static DeviceServices& Current();
    // Nothing brings the desktop's back.
    static void Use(Shared<DeviceServices> services);

    virtual void Vibrate() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace kage

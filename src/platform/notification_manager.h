// Schedules the device's local notifications.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class NotificationManager : public Manager<NotificationManager> {
public:
    void RegisterAllNotification();
};

}  // namespace kage

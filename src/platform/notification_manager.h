// Schedules the device's local notifications.
#pragma once

#include "engine/core/manager.h"

namespace kage {

class NotificationManager : public Manager<NotificationManager> {
public:
    // Replaces all that are scheduled with those due in the rest of the server's day.
    void RegisterAllNotification();

    // Scripts call these, but only the whole day is ever scheduled.
    void RegisterNotification(int /*id*/) {}
    void CancelNotification(int /*id*/) {}
    void CancelAllNotifications() {}

private:
    void OnCreated() override;
};

}  // namespace kage

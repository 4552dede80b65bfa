/*
 * Turns the rows of NotificationData into local notifications of the device. OnCreated sets up the
 * push service, and RegisterAllNotification clears the old schedule before it adds rows, so
 * running it again leaves no duplicates.
 */
#include "platform/notification_manager.h"

#include "base/date_time.h"
#include "common/log_manager.h"
#include "config/core/notification_data.h"
#include "config/core/text_data.h"
#include "host/sdk_services.h"
#include "net/session/time_sync_manager.h"

namespace kage {

void NotificationManager::OnCreated() { PushService::Current().Init("Launch"); }

void NotificationManager::RegisterAllNotification() {
    constexpr int kEveryDay = -1;
    PushService& push = PushService::Current();
    push.ClearLocal();
    for (const auto& [id, row] : NotificationData::GetNotificationInfo()) {
        const DateTime now = TimeSyncManager::Instance()->GetServerDataTime();
        if (row->mWeek != kEveryDay && row->mWeek != now.DayOfWeek()) continue;

        // A time that does not parse is logged and costs only its own row.
        const std::optional<DateTime> due = DateTime::TryParse(row->mTime);
        if (!due) LogManager::LogError("notification ", id, " has no valid time: ", row->mTime);
        // A row due at exactly this moment is kept, with a delay of 0.
        if (!due || *due < now) continue;
        // A row due half an hour from now gets a delay of 1800.
        push.AddLocal({.content = TextData::GetText(row->mContent),
                       .title = TextData::GetText(row->mTitle),
                       .id = row->mNotificationId,
                       .delaySeconds = (*due - now).Ticks() / TimeSpan::TicksPerSecond,
                       .extras = {}});
    }
}

}  // namespace kage

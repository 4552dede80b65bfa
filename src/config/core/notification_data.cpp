/*
 * Declares the localized reminder table, whose rows become shared objects in a static map keyed by
 * id, and looks them up there.
 */
#include "config/core/notification_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<NotificationData> kStaged;

void NotificationData::Declare(Table& table) const {
    // If two rows have the ID 7, the first stays and the log says "notification_data.xml has same
    // key:7".
    table.File<NotificationInfoData>("notification_data")
        .Localized()
        .Column(&NotificationInfoData::mNotificationId, "ID")
        .Column(&NotificationInfoData::mTitle, "Title")
        .Column(&NotificationInfoData::mSubTitle, "SubTitle")
        .Column(&NotificationInfoData::mContent, "Content")
        .Column(&NotificationInfoData::mWeek, "Week")
        .Column(&NotificationInfoData::mTime, "Time")
        .Into(mNotificationDatas, &NotificationInfoData::mNotificationId,
              OnRepeat::LogError("notification_data.xml has same key:{}"));
}

// An unknown id gives an empty pointer.
Shared<NotificationInfoData> NotificationData::GetNotificationInfoData(int id) { return mNotificationDatas.Get(id); }

}  // namespace kage

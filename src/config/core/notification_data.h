// The reminders that the client schedules on the device.
#pragma once

#include <string>

#include "config/core/config_data.h"
#include "config/core/rows.h"

namespace kage {

struct NotificationInfoData {
    int mNotificationId = 0;
    // The title and the content are ids of interface texts.
    std::string mTitle;
    std::string mSubTitle;
    std::string mContent;
    // 0 is Sunday, 6 is Saturday, and -1 is every day.
    int mWeek = 0;
    // The time of day.
    std::string mTime;
};

class NotificationData : public IConfigData {
public:
    static Shared<NotificationInfoData> GetNotificationInfoData(int id);
    static RowMap<int, NotificationInfoData>& GetNotificationInfo() { return mNotificationDatas; }

    static inline RowMap<int, NotificationInfoData> mNotificationDatas;

private:
    void Declare(Table& table) const override;
};

}  // namespace kage

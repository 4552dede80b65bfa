/*
 * Copies one row of the player's delegation record into an item and judges from that copy whether
 * the activity is open.
 */
#include "config/activity/ninja_delega_data_provider.h"

#include "net/model/player_record.h"

namespace kage {

Shared<NinjaDelegaDataItem> NinjaDelegaDataProvider::GetOneActivityData(int activityId) {
    const PlayerRecord record("ninja_delega_activity_rec");
    const int row = record.Find(activityId);
    if (row < 0) return nullptr;
    // Columns 0 to 7 follow the order of the fields; swapping two numbers would still compile.
    return MakeShared<NinjaDelegaDataItem>(record.Int(row, 0), record.Int(row, 1), record.Int(row, 2),
                                           record.Byte(row, 3), record.Int(row, 4), record.Int(row, 5),
                                           record.Text(row, 6), record.Int(row, 7));
}

bool NinjaDelegaDataProvider::IsActivityTime(int activityId) {
    constexpr int kNotOpen = 2;
    const Shared<NinjaDelegaDataItem> activity = GetOneActivityData(activityId);
    // The null check comes first: an activity without a row counts as not open.
    return activity && activity->state != kNotOpen && activity->nextTime.empty();
}

}  // namespace kage

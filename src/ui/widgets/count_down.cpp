/*
 * Turns the gap between the end time and the server's clock into the label's text, about once a
 * second. Both setters lead to formatTime, which also enables the component, so a new time in the
 * future restarts a countdown that had stopped.
 */
#include "ui/widgets/count_down.h"

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "config/core/text_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"
#include "net/session/time_sync_manager.h"

namespace kage {

void CountDown::setTime(int64_t end, std::string replacement) {
    endTime = end;
    oldStr = std::move(replacement);
    formatTime();
}

void CountDown::setTimeByStr(std::string_view clock, std::string replacement) {
    const List<std::string> parts = Split(clock, ':');
    if (parts.Count() < 2) return;
    // "18:30" gives 18 * 3600 + 30 * 60 = 66600 seconds after midnight, with the absent third part
    // counted as 0.
    const double seconds = IntOr(parts[0]) * 3600.0 + IntOr(parts[1]) * 60.0 + IntOr(parts.Get(2));
    const Ref<TimeSyncManager> server = TimeSyncManager::Instance();
    setTime(server->CorrectDataTimeToTimeStamp(server->GetServerDataTime().Date().AddSeconds(seconds)),
            std::move(replacement));
}

void CountDown::OnFrame() {
    if (!text) return;
    if (updateTime < 1) {
        updateTime += Time::Delta();
        return;
    }
    // The excess over a second is dropped, but no error builds up in the text, because formatTime
    // reads the server's clock afresh.
    updateTime = 0;
    formatTime();
}

void CountDown::formatTime() {
    const int64_t remaining = endTime - TimeSyncManager::Instance()->ServerNowSecond();
    // With disableWhenTimeOut off, a countdown that is over leaves the enabled state as it was.
    if (remaining > 0 || disableWhenTimeOut) SetEnabled(remaining > 0);
    // With a limit of 60, the replacement still shows at 60 seconds left and the time from 59 on.
    const bool shown = remaining > 0 && (startCountDownTime < 1 || remaining < startCountDownTime);
    if (text) text->SetText(shown ? Describe(remaining) : oldStr);
}

std::string CountDown::Describe(int64_t remaining) const {
    const auto twoDigits = [](int64_t number) { return Format("{0:00}", number); };
    // For 90061 seconds this is 25; with showDay it is split into 1 day and "01" hours.
    const int64_t hours = remaining / 3600;
    const std::string minutes = twoDigits(remaining / 60 % 60), seconds = twoDigits(remaining % 60);
    if (uiString.empty()) return minutes + ":" + seconds;

    const std::string format = TextData::GetText(uiString);
    if (showDay) return Format(format, hours / 24, twoDigits(hours % 24), minutes, seconds);
    if (showHour) return Format(format, twoDigits(hours), minutes, seconds);
    return showMinite ? Format(format, minutes, seconds) : Format(format, seconds);
}

}  // namespace kage

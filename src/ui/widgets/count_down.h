// Shows in a label how long it is until a moment of the server's time.
#pragma once

#include "engine/core/component.h"

namespace kage {

class TextLabel;

// It enables itself while the moment lies ahead.
class CountDown : public Component {
public:
    // In the server's seconds.
    SAVED int64_t endTime = 0;
    SAVED Ref<TextLabel> text;
    // Shown in place of the time.
    SAVED std::string oldStr;
    // The first of these that is set is the largest unit that the format is given.
    SAVED bool showDay = false;
    SAVED bool showHour = false;
    SAVED bool showMinite = true;
    // The id of the format's text; without one it shows minutes and seconds.
    SAVED std::string uiString;
    // If positive, the time shows only while fewer seconds than this are left.
    SAVED int startCountDownTime = -1;
    SAVED bool disableWhenTimeOut = true;
    // Seconds since the last refresh; one comes once it reaches 1.
    float updateTime = 0;

    void setTime(int64_t end, std::string replacement);
    // "18:30" or "18:30:05" of the server's present day. Anything without a colon is ignored.
    void setTimeByStr(std::string_view clock, std::string replacement);
    void formatTime();

private:
    void OnFrame() override;
    std::string Describe(int64_t remaining) const;
};

}  // namespace kage

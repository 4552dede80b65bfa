// The village's time of day: a day and then a night of equal length, over and over, which the game server tells its
// players of. Times are seconds of the steady clock.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "devserver/messages.h"

namespace devserver {

// The client's own numbers for the two.
enum class TimeOfDay { Day = 1, Night = 2 };

std::string NameOf(TimeOfDay time);
std::optional<TimeOfDay> TimeOfDayNamed(const std::string& name);

class DayNightClock {
public:
    // `dayLength` is the length of a day and its night in seconds; with 0 or less the time stays as it is set. The
    // first day begins at `now`.
    DayNightClock(double dayLength, double now);

    TimeOfDay At(double now) const;
    // The clock goes on from the start of `time`, which counts as told.
    void Set(TimeOfDay time, double now);
    // The time of day once it has turned since the last that was told, and then it is told.
    std::optional<TimeOfDay> Turned(double now);

private:
    double mLength;
    double mOrigin;
    TimeOfDay mHeld = TimeOfDay::Day;
    TimeOfDay mTold = TimeOfDay::Day;
};

// When the players are told in words that the day has turned: once their clients' cross-fade has gone halfway, where
// the picture has changed the most (a village at the middle of its dusk is nearly as dark as at night), so that the
// words do not come while the village still looks as it did. A turn shown at once is told at once, and a turn that
// comes before the last is told takes its place. Times are seconds of the steady clock.
class TurnNotice {
public:
    // `fadeSeconds` is the length of the clients' cross-fade.
    explicit TurnNotice(double fadeSeconds) : mFadeSeconds(fadeSeconds) {}

    void Turned(TimeOfDay time, bool fades, double now);
    // The turn to tell, once it is due; then it is told.
    std::optional<TimeOfDay> Due(double now);

private:
    double mFadeSeconds;
    std::optional<std::pair<double, TimeOfDay>> mPending;
};

// The custom message that sets the time of day: at once (for a player who has just come in), or as the cross-fade of
// a dusk or a dawn, whose length the client's tables give.
Bytes DayNightMessage(TimeOfDay time, bool fades, bool packed = false);

}  // namespace devserver

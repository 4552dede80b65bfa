/*
 * Derives day or night from the time passed since an origin, reports a change once to whoever
 * polls, and builds the message that shows it. DayNightClock finds the turn; TurnNotice holds it
 * back until a fade is half over.
 */
#include "devserver/day_night.h"

#include <cmath>

namespace devserver {
namespace {

// The day-night kind of the client's game-time message, and its two ways of showing the change.
constexpr int kDayNightKind = 2;
constexpr int kAtOnce = 0, kCrossFade = 1;

}  // namespace

std::string NameOf(TimeOfDay time) { return time == TimeOfDay::Night ? "night" : "day"; }

std::optional<TimeOfDay> TimeOfDayNamed(const std::string& name) {
    if (name == "day") return TimeOfDay::Day;
    if (name == "night") return TimeOfDay::Night;
    return std::nullopt;
}

DayNightClock::DayNightClock(double dayLength, double now) : mLength(dayLength), mOrigin(now) {}

TimeOfDay DayNightClock::At(double now) const {
    // Written so that a NaN length, like zero or a negative one, also stops the clock at the held
    // time.
    if (!(mLength > 0)) return mHeld;
    // fmod keeps the sign: with a length of 600, -100 becomes 500, which is night.
    const double into = std::fmod(now - mOrigin, mLength);
    return (into < 0 ? into + mLength : into) < mLength / 2 ? TimeOfDay::Day : TimeOfDay::Night;
}

void DayNightClock::Set(TimeOfDay time, double now) {
    // Setting mTold as well keeps Turned from reporting this change again.
    mHeld = mTold = time;
    mOrigin = time == TimeOfDay::Day ? now : now - mLength / 2;
}

std::optional<TimeOfDay> DayNightClock::Turned(double now) {
    const TimeOfDay time = At(now);
    if (time == mTold) return std::nullopt;
    return mTold = time;
}

void TurnNotice::Turned(TimeOfDay time, bool fades, double now) {
    mPending = {fades ? now + mFadeSeconds / 2 : now, time};
}

std::optional<TimeOfDay> TurnNotice::Due(double now) {
    if (!mPending || now < mPending->first) return std::nullopt;
    const TimeOfDay time = mPending->second;
    mPending.reset();
    return time;
}

Bytes DayNightMessage(TimeOfDay time, bool fades, bool packed) {
    return Custom({Arg::Int(custom::kGameTime), Arg::Int(kDayNightKind), Arg::Int(static_cast<int>(time)),
                   Arg::Int(fades ? kCrossFade : kAtOnce)},
                  packed);
}

}  // namespace devserver

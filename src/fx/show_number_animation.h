// Shows a number on an interface text like a slot machine: the digits roll into place one by one, ones first, each
// rolling 0 to 9 and stopping the second time it passes its value. Its owner calls Update once a frame.
#pragma once

#include <array>
#include <string>

#include "base/delegate.h"
#include "engine/core/component.h"

namespace kage {

class TextLabel;

class ShowNumberAnimation {
public:
    static constexpr int kMostDigits = 15;

    Ref<TextLabel> mTxt;
    // Ones first.
    std::array<int, kMostDigits> mBits{};
    bool mStart = false;
    // The digit rolling now; those below it are settled.
    int mBitIndex = 0;
    // How often the rolling value has met the current digit.
    int mCounter = 0;
    // The rolling value, 0 to 9.
    int mAdder = 0;
    int mOriginal = 0;
    int mValideBit = 0;
    std::string mSB;
    // When the roll ends; not for a number shown at once.
    Action onShowComplete;

    // Rolls a positive number; shows any other at once.
    void SetNumber(Ref<TextLabel> txt, int num);
    void Play() { mStart = true; }
    // Shows the whole number at once.
    void Stop();
    void Reset();
    void Update();
    PROPERTY bool IsPlaying() const { return mStart; }

private:
    void Show(const std::string& text) const;
};

}  // namespace kage

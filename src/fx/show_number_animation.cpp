/*
 * SetNumber splits the number into digits and starts the roll; each Update then shows one frame of
 * it and advances the rolling value or moves on to the next digit.
 */
#include "fx/show_number_animation.h"

#include "engine/canvas/text_label.h"

namespace kage {

void ShowNumberAnimation::SetNumber(Ref<TextLabel> txt, int num) {
    Reset();
    mOriginal = num;
    mTxt = txt;
    // 305 is stored as 5, 0, 3 with mValideBit 3. Zero and negative numbers store no digit.
    for (int rest = num; rest > 0 && mValideBit < kMostDigits; rest /= 10) mBits[mValideBit++] = rest % 10;
    if (mValideBit > 0) {
        Play();
    } else {
        Show(std::to_string(num));
    }
}

void ShowNumberAnimation::Stop() {
    mStart = false;
    Reset();
    Show(std::to_string(mOriginal));
}

void ShowNumberAnimation::Reset() { mValideBit = mBitIndex = mCounter = mAdder = 0; }

void ShowNumberAnimation::Update() {
    if (!mStart) return;
    if (mBitIndex >= mValideBit) {
        mStart = false;
        // Called from a copy after mStart is cleared, so the callback may set a new number or
        // replace onShowComplete.
        const Action complete = onShowComplete;
        complete();
        return;
    }
    mSB = std::to_string(mAdder);
    // With 305 and the tens rolling at 7, the text is 75.
    for (int settled = mBitIndex - 1; settled >= 0; --settled) mSB += static_cast<char>('0' + mBits[settled]);
    Show(mSB);
    // A digit 3 is met on its 4th frame and again on its 14th, where it settles.
    if (mAdder == mBits[mBitIndex] && ++mCounter == 2) {
        mCounter = mAdder = 0;
        ++mBitIndex;
        return;
    }
    mAdder = (mAdder + 1) % 10;
}

void ShowNumberAnimation::Show(const std::string& text) const {
    if (mTxt) mTxt->SetText(text);
}

}  // namespace kage

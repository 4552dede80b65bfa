/*
 * Runs two independent displays of one cooldown: a marker that climbs and an image that drains
 * under a countdown in seconds. SetSkillStarTime and SetSkillImaCD each work out a starting state
 * and a rate from the time passed and the time left, then raise their own flag. OnFrame advances
 * whichever flag is up, and Remove lowers both and lets go of the marker and the image.
 */
#include "screens/main/kill_star_cd.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/time.h"

namespace kage {

namespace {

// Where Remove parks the marker.
constexpr Vector3 kParked{0, -1.5f, 0};

void SetShown(const Ref<TextLabel>& text, bool shown) {
    if (text && text->Object()->ActiveSelf() != shown) text->Object()->SetActive(shown);
}

}  // namespace

void KillStarCD::OnCreated() { SetShown(mTex, false); }

void KillStarCD::PlaceMarker(float height) {
    if (mTran) mTran->SetLocalPosition({mTran->LocalPosition().x, height, 0});
}

void KillStarCD::ShowSeconds() {
    if (!mTex) return;
    SetShown(mTex, true);
    mTex->SetText(FloatText(std::floor(mTextCurrentTime)));
}

void KillStarCD::SetSkillStarTime(float start, float end, float outTime, float time) {
    skillStarGoHeight = 0;
    mIsKillStarCD = false;
    // Remove clears this reference, so each start looks it up again if needed.
    if (!mTran) mTran = Transform();
    // With no time left the climb would divide by nothing: the star stands at its end.
    if (!(time > 0) || !(outTime + time > 0)) {
        skillStarHeightStart = end;
        skillStarHeight = 0;
        skillStarCD = 0;
        PlaceMarker(end);
        return;
    }
    // The share of the track already climbed. From 0 to 100 with 3 seconds passed and 7 left,
    // covered is 100 * 3 / 10 = 30: the marker starts at 30 and has 70 to climb in 7 seconds.
    const float covered = (end - start) * outTime / (outTime + time);
    skillStarHeightStart = start + covered;
    PlaceMarker(skillStarHeightStart);
    skillStarHeight = end - start - covered;
    skillStarCD = time;
    mIsKillStarCD = true;
}

void KillStarCD::SetSkillImaCD(float outTime, float time) {
    mIndexTime = 0;
    mTextCurrentTime = 0;
    mIsStartImaCD = false;
    index = 0;
    if (!mIma) mIma = Object()->GetComponent<Image>();
    // Nothing left to drain: an empty fill and no countdown, and no division by nothing.
    if (!(time > 0)) {
        mNeedImaTime = mCurrentRota = 0;
        if (mIma) mIma->SetFillAmount(0);
        SetShown(mTex, false);
        return;
    }
    mNeedImaTime = time;
    mTextCurrentTime = time;
    // The fill is the share of the cooldown still left: with 3 seconds passed and 7 left it starts
    // at 0.7, and OnFrame takes off 0.7 / 7 = 0.1 a second.
    mCurrentRota = 1 - outTime / (outTime + time);
    if (mIma) mIma->SetFillAmount(mCurrentRota);
    ShowSeconds();
    mIsStartImaCD = true;
}

void KillStarCD::Remove() {
    if (mTran) {
        mTran->SetLocalPosition(kParked);
        mTran = nullptr;
    }
    skillStarHeightStart = skillStarHeight = skillStarCD = skillStarGoHeight = 0;
    mIsKillStarCD = false;
    if (mIma) {
        mIma->SetFillAmount(0);
        mIma = nullptr;
    }
    mIsStartImaCD = false;
    mNeedImaTime = mCurrentRota = 0;
}

void KillStarCD::OnFrame() {
    const float delta = Time::Delta();
    if (mIsKillStarCD) {
        // Height gained since the start, at an even rate; skillStarCD is above zero whenever
        // mIsKillStarCD is set, so the division holds.
        skillStarGoHeight += delta * skillStarHeight / skillStarCD;
        PlaceMarker(skillStarHeightStart + skillStarGoHeight);
        if (skillStarGoHeight >= skillStarHeight) {
            mIsKillStarCD = false;
            skillStarGoHeight = 0;
        }
    }
    if (!mIsStartImaCD) return;
    mIndexTime += delta * mCurrentRota / mNeedImaTime;
    if (mIma) mIma->SetFillAmount(mCurrentRota - mIndexTime);
    // Gathers frame times until a second is full, so the text is rewritten once a second and not
    // on each frame. A start of 7.4 reads 7, then 6 as 6.4 is rounded down.
    index += delta;
    if (index >= 1) {
        index = 0;
        mTextCurrentTime -= 1;
        if (mTex) mTex->SetText(FloatText(std::floor(mTextCurrentTime)));
    }
    // At zero or below the countdown is hidden rather than left showing 0 or a negative number.
    if (mTextCurrentTime <= 0) SetShown(mTex, false);
    if (mCurrentRota <= 0) {
        mIsStartImaCD = false;
        mCurrentRota = mIndexTime = mTextCurrentTime = 0;
    }
}

}  // namespace kage

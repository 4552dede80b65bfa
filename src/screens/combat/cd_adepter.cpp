/*
 * Shows skill cooldowns on the joystick panel, with two small timers beside them. SetCD starts a
 * count and picks the fill image for the skill's slot. OnUpdate then advances the time and drains
 * the image until EndCount tells OnCoolCDEnd and hands the adapter to the panel through Recovery.
 * CDFillAmount and CDEffectTimer do not depend on this: one fills an image and calls back, the
 * other switches its object off after a fixed time.
 */
#include "screens/combat/cd_adepter.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/widgets/custom_image_number.h"

namespace kage {
namespace {

// The fill image of each slot and the size it takes (0: the template's size).
struct SlotImage {
    bool second;
    float size;
};

// Slots outside 0 to 13, such as the -1 used when there is no panel, have no image of their own;
// ResetCDImage then keeps the one it had.
std::optional<SlotImage> ImageOfSlot(int slot) {
    if (slot >= 0 && slot <= 3) return SlotImage{false, 0};
    if (slot == 4 || slot == 5) return SlotImage{false, 78};
    if (slot == 6 || slot == 7) return SlotImage{false, 62};
    if (slot == 8 || slot == 9) return SlotImage{false, 69};
    if (slot == 10) return SlotImage{false, 85};
    // The artifact button is the larger one.
    if (slot == 11) return SlotImage{true, 100};
    if (slot == 12 || slot == 13) return SlotImage{false, 0};
    return std::nullopt;
}

void SetShown(const Ref<Image>& image, bool shown) {
    if (image) image->Object()->SetActive(shown);
}

void SetSize(const Ref<Image>& image, float size) {
    if (!image || size <= 0) return;
    if (const Ref<RectTransform> rect = image->Object()->GetComponent<RectTransform>())
        rect->SetSizeDelta({size, size});
}

}  // namespace

CDAdepter::CDAdepter(Ref<JoyStickPanel> joy, Ref<RectTransform> rect, int64_t skillId)
    : mJoy(joy), mRect(rect), mSkillId(skillId) {
    if (!mRect) return;
    // A child that is not found leaves its member null, which the later code tests for.
    const auto child = [&](std::string_view name) -> Ref<SceneObject> {
        const Ref<SceneTransform> found = mRect->Find(name);
        return found ? found->Object() : nullptr;
    };
    if (const Ref<SceneObject> image = child("CDImage1")) mCDImage1 = image->GetComponent<Image>();
    if (const Ref<SceneObject> image = child("CDImage2")) mCDImage2 = image->GetComponent<Image>();
    if (const Ref<SceneObject> digits = child("CDNum")) {
        mImageNum = digits->GetComponent<CustomImageNumber>();
        digits->SetActive(false);
    }
}

// `current` and `end` are points on one clock, and `full` only scales the image: 2, 10 and 10
// leave 8 seconds and a fill of 0.8.
void CDAdepter::SetCD(float current, float end, float full) {
    currentTime = current;
    endTime = end;
    cdAllTime = full;
    mInCD = true;
    ResetCDImage();
}

void CDAdepter::ResetCDImage() {
    mSkillIndex = mJoy ? mJoy->GetIndexBySkillId(mSkillId) : -1;
    if (const std::optional<SlotImage> slot = ImageOfSlot(mSkillIndex)) {
        mImageObj = slot->second ? mCDImage2 : mCDImage1;
        SetShown(slot->second ? mCDImage2 : mCDImage1, true);
        SetShown(slot->second ? mCDImage1 : mCDImage2, false);
        SetSize(mImageObj, slot->size);
    }
    // Stays hidden until UpdateCD has a fill for it, so the amount left from an earlier count does
    // not show.
    SetShown(mImageObj, false);
}

void CDAdepter::OnUpdate() {
    if (!mInCD) return;
    // The two medicines are exempt from the slot test.
    if (mJoy && mSkillId != JoyStickPanel::kRedMedicineId && mSkillId != JoyStickPanel::kBlueMedicineId &&
        !StillOnASlot())
        Recovery();
    UpdateCD();
}

bool CDAdepter::StillOnASlot() const {
    // Most frames find the skill where the count started; only a moved skill needs the slots searched.
    const int64_t* there = mJoy->mSkillIds.Find(mSkillIndex);
    return (there && *there == mSkillId) || mJoy->GetIndexBySkillId(mSkillId) >= 0;
}

void CDAdepter::UpdateCD() {
    if (!mImageObj) return;
    currentTime += Time::Delta();
    // At exactly endTime the count runs one more frame, with fill and number at 0.
    if (currentTime > endTime) {
        EndCount();
        return;
    }
    const float left = endTime - currentTime;
    if (!mImageObj->Object()->ActiveSelf()) mImageObj->Object()->SetActive(true);
    mInCD = true;
    // A cooldown of no length has nothing to drain.
    const float fill = cdAllTime > 0 ? left / cdAllTime : 0;
    mImageObj->SetFillAmount(fill);
    if (mImageNum) {
        if (!mImageNum->Object()->ActiveSelf()) mImageNum->Object()->SetActive(true);
        mImageNum->SetNumber(WholeSecondsLeft(left));
    }
}

// Rounds up: 2.1 seconds show as 3, and 0 appears only when nothing is left.
int CDAdepter::WholeSecondsLeft(float left) { return static_cast<int>(std::ceil(left)); }

void CDAdepter::EndCount() {
    mInCD = false;
    SetShown(mImageObj, false);
    if (mImageNum) mImageNum->Object()->SetActive(false);
    // The copy lets a handler replace OnCoolCDEnd while it runs. Handlers are called before
    // Recovery, so the panel has not yet taken the adapter back.
    const Delegate<void(int64_t)> ended = OnCoolCDEnd;
    ended(mSkillId);
    Recovery();
}

// Ends the count without telling OnCoolCDEnd, whereas ClearCD reports it as finished.
void CDAdepter::StopCD() { Recovery(); }

void CDAdepter::ClearCD() {
    currentTime = endTime = 0;
    EndCount();
}

void CDAdepter::Recovery() {
    mInCD = false;
    if (mJoy) mJoy->Recovery(*this);
}

void CDAdepter::SetParent(Ref<RectTransform> parent) {
    if (!mRect) return;
    mRect->SetParent(parent, false);
    // Position and scale are relative to the parent, so they are set after the move.
    mRect->SetAnchoredPosition({0, 0});
    mRect->SetLocalScale({1, 1, 1});
}

void CDFillAmount::Init(Ref<Image> image, Action callBack) {
    mImage = image;
    mCallBack = std::move(callBack);
}

void CDFillAmount::Play(float totalTime, float leftTime) {
    mTotalTime = totalTime;
    mLeftTime = leftTime;
    mPlaying = true;
}

void CDFillAmount::OnUpdate() {
    if (!mPlaying) return;
    // Unscaled time keeps this running at its own pace when the game is slowed or halted.
    mLeftTime -= Time::UnscaledDelta();
    if (mLeftTime <= 0) {
        const Action done = mCallBack;
        done();
        mPlaying = false;
    }
    // The image fills up as the time runs out: 4 of 10 seconds left give 0.6. A total of 0 shows
    // it full.
    if (mImage) mImage->SetFillAmount(mTotalTime > 0 ? 1 - mLeftTime / mTotalTime : 1);
}

// Set anew at each enabling, so the same object can be shown again for a full lifetime.
void CDEffectTimer::OnEnabled() { mEndTime = Time::RealNow() + kLifetime; }

void CDEffectTimer::OnFrame() {
    if (Time::RealNow() > mEndTime) Object()->SetActive(false);
}

}  // namespace kage

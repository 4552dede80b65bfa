/*
 * Runs each item's flight as a small state machine: a launch picks the corner, speeds and wait,
 * and OnFrame then moves the item through mStep until it arrives. Launches come from the first
 * frame or from a restart, and disabling the component stops the flight until the next launch. The
 * corner switch and the sound clock are static, so items launched together affect one another.
 */
#include "fx/fly_to_role.h"

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "fx/effect_manager.h"
#include "resources/resources_define.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/item_pick_up.h"

namespace kage {
namespace {

constexpr float kLeftCorner = 0.1f;
constexpr float kRightCorner = 0.9f;
constexpr float kCornerHeight = 0.9f;
// In front of the camera, in world units.
constexpr float kCornerDepth = 3;
constexpr float kArrivalDistance = 0.5f;
constexpr float kHomingSpeed = 3;
constexpr float kMostDrift = 0.1f;
constexpr float kMostWait = 1.5f;
constexpr std::string_view kPickUpEffect = "E_Common_shiqu";

}  // namespace

void FlyToRole::OnCreated() { mOwner = GetComponent<ItemPickUp>(); }

void FlyToRole::OnFirstFrame() {
    self = Transform();
    OnDelayCall({});
}

void FlyToRole::OnDisabled() {
    bRun = false;
    mCurrentTime = 0;
}

void FlyToRole::OnDelayCall(List<Any>) {
    // A restart can come before the first frame has set self.
    if (!self) self = Transform();
    randomV = {Random::Range(-kMostDrift, kMostDrift), 0, Random::Range(-kMostDrift, kMostDrift)};
    acceleration = Random::Range(7.0f, 10.0f);
    moveSpeed = Random::Range(6.5f, 9.1f);
    bRun = true;
    mArrivalShown = false;
    // The switch starts at 0, so the first item goes left, the second right, and so on.
    if (split != 0) {
        split = 0;
        direct = kRightCorner;
    } else {
        direct = kLeftCorner;
        split = 1;
    }
    if (const Ref<Camera> camera = GameCamera()) {
        mStep = 1;
        targetPos = camera->ViewportToWorldPoint({direct, kCornerHeight, kCornerDepth});
    } else if (bDestroyObject) {
        SceneObject::Destroy(Object());
    }
    // The wait counts from here: launched at 10 with a delay of 0.8, the item starts moving at
    // 10.8.
    mCurrentTime = Time::Now();
    delayTime = Random::Range(0.0f, kMostWait);
}

void FlyToRole::OnRelease(List<Any>) {
    if (bDestroyObject) SceneObject::Destroy(Object());
}

void FlyToRole::OnFrame() {
    if (!bRun || Time::Now() < mCurrentTime + delayTime) return;
    if (!mPlayedSound) {
        // Every item past its wait that has not sounded yet adds its frame time to the shared
        // clock, so five such items fill it in about 0.2 seconds. This spaces out the sounds of a
        // large drop; the clock starts full, so the first item sounds at once.
        if (time_sound >= 1) {
            const Vector3 at = self ? self->Position() : Transform()->Position();
            if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
                sounds->PlayAudio(kPickUpSound, at, false, nullptr);
            if (const Ref<AudioEventManager> audio = AudioEventManager::Instance())
                audio->PlayAudio(kPickUpSound, Transform(), false, nullptr);
            mPlayedSound = true;
            time_sound = 0;
        }
        time_sound += Time::Delta();
    }
    // Without a target, an item that is not to be ended just hangs where it is and flies on once
    // it has one.
    if (!target) {
        if (bDestroyObject) End();
        return;
    }
    switch (mStep) {
        case 1: {
            const Ref<Camera> camera = GameCamera();
            if (!camera) return;
            // Worked out anew each frame, so the corner stays in place on screen while the camera
            // moves.
            targetPos = camera->ViewportToWorldPoint({direct, kCornerHeight, kCornerDepth});
            if (MoveTowards(targetPos + mOffset)) {
                mStep = 2;
                // Drops the speed gained on the way to the corner; the acceleration goes on from
                // here.
                moveSpeed = kHomingSpeed;
            }
            return;
        }
        case 2:
            if (MoveTowards(target->Position() + mOffset)) mStep = 3;
            return;
        case 3:
            Arrive();
            return;
        default:
            return;
    }
}

// Speeds up first, then steps: speed 9, acceleration 10 and a frame of 0.1 give speed 10 and a
// step of 1. The drift is added only to a step that falls short, so a step that reaches the aim
// always reports arrival. That case also covers a distance of 0, which has no direction to
// normalize.
bool FlyToRole::MoveTowards(Vector3 aim) {
    const Ref<SceneTransform> moved = self ? self : Transform();
    moveSpeed += acceleration * Time::Delta();
    const Vector3 from = moved->Position();
    const float distance = Vector3::Distance(from, aim);
    const float step = moveSpeed * Time::Delta();
    // A step that reaches the aim stops on it, or a fast item would swing to and fro about it.
    const Vector3 next = step >= distance ? aim : from + (aim - from).Normalized() * step + randomV;
    moved->SetPosition(next);
    return Vector3::Distance(next, aim) < kArrivalDistance;
}

// A recycled item is only switched off, so that its object is still there to be restarted.
void FlyToRole::End() {
    if (mRecycle) {
        SetEnabled(false);
        Object()->SetActive(false);
    } else {
        SceneObject::Destroy(Object());
    }
}

// Called every frame while mStep is 3 and the item still runs, so whatever must happen once
// belongs below the mArrivalShown test.
void FlyToRole::Arrive() {
    moveSpeed = 0;
    if (bDestroyObject) {
        if (mRecycle) {
            SetEnabled(false);
            if (mOwner) mOwner->OnBattleOver({});
        } else {
            SceneObject::Destroy(Object());
        }
    }
    // An item that stays where it arrived keeps trying its sound, but shows the pick-up once.
    if (std::exchange(mArrivalShown, true)) return;
    // The effect plays on the target's unit, not on the item, which may have been ended just
    // above. A target without a unit gets none, and it is not tried again until the next launch.
    const Ref<IUnitObject> unit = target ? target->GetComponent<IUnitObject>() : nullptr;
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (unit && effects)
        effects->PlayCSEffect(unit, ResourcesDefine::GetCommonEffectPath() + std::string(kPickUpEffect));
}

}  // namespace kage

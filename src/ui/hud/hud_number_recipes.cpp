// The animations each kind of floating number is carried off by, with their fixed durations, delays and offsets.
#include <random>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_manager.h"

namespace kage {
namespace {

// Pixels between the start heights of successive enemy-damage numbers.
constexpr float kEnemyStepHeight = 15;
// The index runs from 5 down to 0, which makes six heights: 75, 60, 45, 30, 15 and 0 pixels.
constexpr int kEnemySteps = 5;

// Takes an animation from the manager's cache, or a new one when there is no manager. Anim must be
// the class that belongs to the kind asked for, as the result is cast to it.
template <class Anim>
Shared<Anim> Take(HUDAnimType type) {
    const Ref<HUDManager> manager = HUDManager::Instance();
    Shared<HUDAnimBase> anim = manager ? manager->GetCacheAnim(type) : HUDManager::MallocNewHudAnim(type);
    return anim.template As<Anim>();
}

// Enemy-damage jitter: numbers built in the same frame share it. It has a generator of its own, so that the draws of
// the rest of the frame do not become a function of the frame number.
struct Jitter {
    int j;
    float r;
};

// The frame number is the seed, so calls in one frame get equal values: a whole j from -20 to 19
// and an r from 50 up to 100. Numbers of one frame then differ in height by m_MoveIndex alone.
Jitter EnemyJitter() {
    std::minstd_rand generator(static_cast<uint32_t>(Time::FrameCount()));
    const int j = std::uniform_int_distribution<int>(-20, 19)(generator);
    const float r = std::uniform_real_distribution<float>(50, 100)(generator);
    return {j, r};
}

}  // namespace

// A null animation is ignored. The lambdas of SetAnimation fill in sizes, times and points before
// this runs Init, and set the delay after it.
void HUDImageNumber::AddAnim(Shared<HUDAnimBase> anim) {
    if (!anim) return;
    anim->Init(mRT, targetPos, mGroup, anim->Type(), this);
    anims.Add(std::move(anim));
}

void HUDImageNumber::SetAnimation() {
    // Taken once, so the moves of a recipe all aim from where the target is now.
    const Vector2 screen = ProjectTarget();
    const auto scale = [&](float from, float to, float seconds, float delay) {
        const Shared<ScaleAnim> anim = Take<ScaleAnim>(HUDAnimType::SCALE);
        anim->mStartSize = from;
        anim->mEndSize = to;
        anim->scaleTime = seconds;
        AddAnim(anim);
        anim->SetDelay(delay);
    };
    const auto alpha = [&](float from, float to, float seconds, float delay) {
        const Shared<AlphaAnim> anim = Take<AlphaAnim>(HUDAnimType::ALPHA);
        anim->startAlpha = from;
        anim->endAlpha = to;
        anim->alphaTime = seconds;
        AddAnim(anim);
        anim->SetDelay(delay);
    };
    const auto roleMove = [&](float seconds, float delay, Vector2 to) {
        const Shared<RoleInfoMoveAnim> anim = Take<RoleInfoMoveAnim>(HUDAnimType::ROLE_INFO_MOVE);
        anim->moveTime = seconds;
        anim->endTimeDelay = 5;
        // A reused animation may bring points from an earlier run, so the list is emptied first.
        anim->ptList.Clear();
        anim->ptList.Add(to);
        AddAnim(anim);
        anim->SetDelay(delay);
    };
    const auto move = [&](float seconds, float delay, Vector2 to) {
        const Shared<MoveAnim> anim = Take<MoveAnim>(HUDAnimType::MOVE);
        anim->moveTime = seconds;
        anim->ptList.Clear();
        anim->ptList.Add(to);
        AddAnim(anim);
        anim->SetDelay(delay);
        return anim;
    };

    switch (mAnimation) {
        case HUD_ANIMATION_TYPE::CRITICAL:
        case HUD_ANIMATION_TYPE::RECOVERY_CRITICAL: {
            // Shrinks from double size in 0.1 s, holds, then from 0.6 s grows again while fading,
            // and is gone at 0.8 s.
            scale(2, 1, 0.1f, 0);
            scale(1, 2, 0.1f, 0.6f);
            alpha(1, 0, 0.2f, 0.6f);
            const Shared<PinAnim> pin = Take<PinAnim>(HUDAnimType::PIN);
            // Pinned for as long as the number runs, whatever pin the cache hands out.
            pin->moveTime = 0;
            AddAnim(pin);
            break;
        }
        case HUD_ANIMATION_TYPE::PLAYER_HURT:
            alpha(1, 0, 0.2f, 0.6f);
            roleMove(0.3f, 0, screen + Vector2{-60, 0});
            // Set after the screen point was taken, so the move's target does not include it.
            mScreenOffset = {0, -120, 0};
            break;
        case HUD_ANIMATION_TYPE::ENEMY_HURT: {
            if (m_MoveIndex < 0) m_MoveIndex = kEnemySteps;
            const Jitter jitter = EnemyJitter();
            const Vector3 lift{static_cast<float>(jitter.j), kEnemyStepHeight * static_cast<float>(m_MoveIndex), 0};
            // The pin holds the number for 0.2 s, then the move takes over. Both carry the same
            // lift, for example {-7, 45} for j = -7 and index 3, so that the number does not jump
            // between them.
            const Shared<PinAnim> pin = Take<PinAnim>(HUDAnimType::PIN);
            pin->moveTime = 0.2f;
            AddAnim(pin);
            pin->screenoffset = lift;
            --m_MoveIndex;
            move(0.2f, 0.2f, screen + Vector2{jitter.r, 0})->userOffset = lift;
            alpha(1, 0, 0.2f, 0.2f);
            break;
        }
        case HUD_ANIMATION_TYPE::RECOVERY:
            alpha(1, 0, 0.2f, 0.3f);
            roleMove(0.2f, 0.1f, screen + Vector2{-50, 0});
            mScreenOffset = {100, -100, 0};
            break;
        case HUD_ANIMATION_TYPE::ENEMY_INFO:
        case HUD_ANIMATION_TYPE::PLAYER_INFO: {
            const auto a = static_cast<float>(Random::Range(0, 30));
            const auto b = static_cast<float>(Random::Range(50, 100));
            // With a = 10 and b = 60 the target lies {90, 140} from the screen point. The move
            // ends at 0.3 s, and the fade-out runs from 1.0 to 1.15 s.
            move(0.3f, 0, screen + Vector2{80 + a, 80 + b});
            alpha(0, 1, 0.1f, 0);
            alpha(1, 0, 0.15f, 1.0f);
            mScreenOffset = {0, -150, 0};
            break;
        }
    }
}

}  // namespace kage

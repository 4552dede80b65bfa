// The entry points of the floating combat numbers, their enemy-damage cap, the per-kind animation cache, and their
// steps clear of the panels.
#include <optional>
#include <span>
#include <utility>

#include "common/game_define.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "ui/hud/bubble_room.h"
#include "ui/hud/hud_anim_base.h"
#include "ui/hud/hud_image_number.h"
#include "ui/hud/hud_manager.h"

namespace kage {
namespace {

using NumType = HUDImageNumber::HUD_NUM_TYPE;
using AnimKind = HUDImageNumber::HUD_ANIMATION_TYPE;

// The local player's same effect word within this many seconds of game time shows once.
constexpr double kRepeatWordSeconds = 0.5;
constexpr int kCompactAnimQueue = 32;

struct NumberLook {
    int effect;
    NumType roleDigits;
    AnimKind roleAnim;
    NumType otherDigits;
    AnimKind otherAnim;
};

constexpr NumberLook kLooks[] = {
    {GameDefine::SkillStageEffectType_DecHP, NumType::PLAYER_HURT, AnimKind::PLAYER_HURT, NumType::ENEMY_HURT,
     AnimKind::ENEMY_HURT},
    {GameDefine::SkillStageEffectType_AppendDamage, NumType::PLAYER_HURT, AnimKind::PLAYER_HURT, NumType::ENEMY_HURT,
     AnimKind::ENEMY_HURT},
    {GameDefine::SkillStageEffectType_AddHP, NumType::RECOVERY, AnimKind::RECOVERY, NumType::RECOVERY,
     AnimKind::RECOVERY},
    {GameDefine::SkillStageEffectType_AddHPVA, NumType::RECOVERY_CRITICAL, AnimKind::RECOVERY_CRITICAL,
     NumType::RECOVERY, AnimKind::RECOVERY},
    {GameDefine::SkillStageEffectType_AddMP, NumType::PLAYER_MPRECOVERY, AnimKind::RECOVERY, NumType::PLAYER_MPRECOVERY,
     AnimKind::RECOVERY},
    {GameDefine::SkillStageEffectType_DecMP, NumType::PLAYER_MPHURT, AnimKind::RECOVERY, NumType::PLAYER_MPHURT,
     AnimKind::RECOVERY},
    {GameDefine::SkillStageEffectType_Parry, NumType::ENEMY_HURT, AnimKind::ENEMY_HURT, NumType::ENEMY_HURT,
     AnimKind::ENEMY_HURT},
    {GameDefine::SkillStageEffectType_VA, NumType::PLAYER_HURT, AnimKind::PLAYER_HURT, NumType::CRITICAL,
     AnimKind::CRITICAL},
};

// Plate-root units that a number's nearer side may stand beside the place its animation gives it, to keep clear of a
// panel: as far as a unit's name may stand beside his head (a bubble's reach), so that the word still reads as the
// blow on that unit and not on one beside it.
constexpr float kNumberReach = 100;
// Plate-root units left between a number that stepped aside and the panel it clears.
constexpr float kNumberGap = 6;

// A point of the number root in the plate root's units.
Vector2 OnPlates(const RectTransform& plates, const RectTransform& numbers, Vector2 point) {
    const Vector3 at = plates.InverseTransformPoint(numbers.TransformPoint({point.x, point.y, 0}));
    return {at.x, at.y};
}

// The number as drawn, its digit images scaled as they are, in the plate root's units, at the place its animation
// gives it; none while it shows no image. The images stand from the number's middle rightwards, not about it.
std::optional<Rect> PlacedBox(const HUDImageNumber& number, const RectTransform& plates, const RectTransform& numbers) {
    std::optional<Rect> box;
    for (int index = 0; index < number.ShownImageCount(); ++index) {
        const Ref<RectTransform> image = number.ImageAt(index).rect;
        if (!image) continue;
        const Rect own = image->LocalRect();
        const Vector3 low = plates.InverseTransformPoint(image->TransformPoint({own.x, own.y, 0}));
        const Vector3 high = plates.InverseTransformPoint(image->TransformPoint({own.XMax(), own.YMax(), 0}));
        Vector2 least = Vector2::Min({low.x, low.y}, {high.x, high.y});
        Vector2 most = Vector2::Max({low.x, low.y}, {high.x, high.y});
        if (most.x <= least.x || most.y <= least.y) continue;
        if (box) {
            least = Vector2::Min(least, box->Min());
            most = Vector2::Max(most, box->Max());
        }
        box = Rect::MinMax(least, most);
    }
    if (!box) return box;
    const Vector2 step = OnPlates(plates, numbers, number.PanelStep()) - OnPlates(plates, numbers, {});
    box->x -= step.x;
    box->y -= step.y;
    return box;
}

}  // namespace

void HUDManager::KeepNumbersClear() {
    const Ref<RectTransform> numbers = mHUDNumRoot;
    if (!numbers) return;
    const Ref<RectTransform> plates = PanelBlocks.IsEmpty() ? nullptr : HUDRoot();
    const std::span<const Rect> panels(PanelBlocks.begin(), PanelBlocks.end());
    for (int index = 0; index < numbers->ChildCount(); ++index) {
        const Ref<HUDImageNumber> number = numbers->GetChild(index)->Object()->GetComponent<HUDImageNumber>();
        if (!number || !number->InUse() || !number->GetRect()) continue;
        float shift = 0;
        bool cut = false;
        // Whatever its point: a number floats from a unit's hurt point or head point, or from a point over it, which
        // is no unit to be covered with.
        const std::optional<Rect> box = plates ? PlacedBox(*number, *plates, *numbers) : std::nullopt;
        if (box && UnderABlock(*box, panels)) {
            shift = BubbleShift(*box, box->Center().x, kNumberReach, plates->Size().x / 2, panels, kNumberGap);
            cut = shift == 0;
        }
        // The step in the number root's units.
        const Vector3 from = plates ? numbers->InverseTransformPoint(plates->TransformPoint({})) : Vector3{};
        const Vector3 to = plates ? numbers->InverseTransformPoint(plates->TransformPoint({shift, 0, 0})) : Vector3{};
        number->StepClear({to.x - from.x, to.y - from.y}, cut);
    }
}

void HUDManager::ShowBloodNumber(bool isRole, Ref<SceneTransform> pos, int64_t num, int type) {
    // The unit died or left before its number came.
    if (!pos) return;
    const Ref<HUDImageNumber> number = GetHudNumInst();
    if (!number) return;
    const NumberLook* look = nullptr;
    for (const NumberLook& candidate : kLooks) {
        if (candidate.effect == type) look = &candidate;
    }
    if (look) {
        number->SetAnimationType(isRole ? look->roleAnim : look->otherAnim);
        number->SetNumber(num < 0 ? -num : num, isRole ? look->roleDigits : look->otherDigits);
    } else {
        number->SetAnimationType(isRole ? AnimKind::PLAYER_INFO : AnimKind::ENEMY_INFO);
        number->SetTextImage(type, isRole);
    }
    number->SetPosition(pos);
}

void HUDManager::ShowHUDEffect(bool isRole, Ref<SceneTransform> pos, std::string effectType) {
    if (!pos) return;
    if (isRole) {
        const double now = Time::Now();
        if (effectType == mOldType && mOldTime > 0 && now - mOldTime <= kRepeatWordSeconds) return;
        const Ref<HUDImageNumber> number = GetHudNumInst();
        if (!number) return;
        if (effectType != mOldType) mOldType = effectType;
        mOldTime = now;
        number->SetAnimationType(AnimKind::PLAYER_INFO);
        number->SetTextImage(std::move(effectType), true);
        return number->SetPosition(pos);
    }
    const Ref<HUDImageNumber> number = GetHudNumInst();
    if (!number) return;
    number->SetAnimationType(AnimKind::ENEMY_INFO);
    number->SetTextImage(std::move(effectType), false);
    number->SetPosition(pos);
}

void HUDManager::CheckAddHurtAnim(Ref<HUDImageNumber> numberAnim) {
    if (!numberAnim) return;
    // A number destroyed by a full pool leaves a dead entry behind.
    mCheckEnemyHurtAnimCounts.RemoveIf([](const Ref<HUDImageNumber>& number) { return !number; });
    if (mCheckEnemyHurtAnimCounts.Count() >= MaxHurtAnimCount) {
        const Ref<HUDImageNumber> oldest = mCheckEnemyHurtAnimCounts.RemoveAt(0);
        if (oldest) oldest->Release();
    }
    mCheckEnemyHurtAnimCounts.Add(numberAnim);
}

void HUDManager::RemoveHurtAnim(Ref<HUDImageNumber> numberAnim) { mCheckEnemyHurtAnimCounts.Remove(numberAnim); }

void HUDManager::LeaveNumberGroups(Ref<HUDImageNumber> numberAnim) {
    RemoveHurtAnim(numberAnim);
    if (QueueMove) QueueMove->RemoveImageNumber(numberAnim);
    if (QueueAdder) QueueAdder->RemoveImageNumber(numberAnim);
}

Shared<HUDAnimBase> HUDManager::MallocNewHudAnim(HUDAnimType type) {
    switch (type) {
        case HUDAnimType::SCALE:
            return MakeShared<ScaleAnim>();
        case HUDAnimType::MOVE:
            return MakeShared<MoveAnim>();
        case HUDAnimType::ROLE_INFO_MOVE:
            return MakeShared<RoleInfoMoveAnim>();
        case HUDAnimType::ALPHA:
            return MakeShared<AlphaAnim>();
        case HUDAnimType::PIN:
            return MakeShared<PinAnim>();
        default:
            return nullptr;
    }
}

Shared<HUDAnimBase> HUDManager::GetCacheAnim(HUDAnimType type) {
    const int key = static_cast<int>(type);
    AnimQueue* queue = animCacheDic.Find(key);
    if (!queue || queue->head >= queue->items.Count()) return MallocNewHudAnim(type);
    Shared<HUDAnimBase> anim = std::exchange(queue->items[queue->head++], nullptr);
    if (queue->head == queue->items.Count()) {
        queue->items.Clear();
        queue->head = 0;
    }
    return anim;
}

void HUDManager::HUDAnimIntoCache(Shared<HUDAnimBase> anim) {
    if (!anim) return;
    const int key = static_cast<int>(anim->Type());
    AnimQueue& queue = animCacheDic[key];
    // Taken slots are given back now and then, in one move, so that a queue that never empties does not grow.
    if (queue.head >= kCompactAnimQueue && 2 * queue.head >= queue.items.Count()) {
        queue.items.RemoveRange(0, queue.head);
        queue.head = 0;
    }
    queue.items.Add(std::move(anim));
}

int HUDManager::CachedAnimCount() const {
    int count = 0;
    for (const auto& [kind, queue] : animCacheDic) count += queue.items.Count() - queue.head;
    return count;
}

}  // namespace kage

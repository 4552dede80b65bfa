// A flash that flies from the sender to the receiver, waits, and plays the hit effect on the receiver.
#include "engine/animation/animator.h"
#include "engine/core/scene_object.h"
#include "fx/effect_manager.h"
#include "fx/i_effect.h"
#include "game_tools/game_tools.h"
#include "resources/res_manager.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The flash covers its distance in this many steps of one frame each, 5% past the receiver over its twelve moves.
constexpr float kSpeedDivisor = 11.4f;
// mIndex counts from 0, so the flash moves on counts 0 to 11, twelve times. Over a distance of
// 11.4 each step is 1 and the flash covers 12, a little past the receiver.
constexpr int kLastMovingFrame = 11;
constexpr std::string_view kAnimatorChild = "t/ud";
constexpr std::string_view kFlashState = "E_10020001_Skill_4_2";

}  // namespace

void LineEffect2::OnInit() {
    IEffect::OnInit();
    // The units come first: PlayEffect draws nothing without both, and this call may already have
    // ended the effect.
    SetIUnit();
    PlayEffect();
}

void LineEffect2::SetIUnit() {
    Resolve(Sender, SenderIdent);
    Resolve(Receiver, ReceiverIdent);
    // The removal can end the effect within this call, so a caller that goes on afterwards has to
    // test IsEnded.
    if (!Sender || !Receiver) return RemoveSelf();
    mDistance = Vector3::Distance(Sender->Position(), Receiver->Position());
    // The step length is fixed from the distance at this moment, while OnUpdate takes the
    // direction anew for each move.
    mSpeed = mDistance / kSpeedDivisor;
}

void LineEffect2::PlayEffect() {
    if (!Sender || !Receiver || IsEnded()) return;
    const std::string path = TemplatePath();
    if (path.empty()) return;
    if (const Ref<SceneObject> pooled = TakePooled(path)) {
        SetIUnit();
        // The lookup just above can end the effect. The instance is not in mEffect1 yet, so
        // OnDestroy could not return it and it is given back here, through a copy because GiveBack
        // clears its argument.
        if (IsEnded()) {
            Ref<SceneObject> unused = pooled;
            return GiveBack(unused);
        }
        mEffect1 = pooled;
        mEffect1->Transform()->SetPosition(Sender->Position());
        // A pooled flash may have played before, so its effects are resumed and its animator is
        // set to the start of the state. The update of zero seconds applies that without advancing
        // time.
        GameTools::ResumeEffect(mEffect1->Transform());
        if (const Ref<SceneTransform> child = mEffect1->Transform()->Find(kAnimatorChild)) {
            if (const Ref<Animator> animator = child->Object()->GetComponent<Animator>()) {
                animator->Play(kFlashState, 0, 0.0f);
                animator->Update(0);
            }
        }
        return;
    }
    if (const Ref<IResManager> resources = IResManager::Instance()) {
        resources->LoadAsset(path, {this, &LineEffect2::LoadEffectComplete}, Any(path), IResExtend::Prefab, true,
                             false);
    }
}

void LineEffect2::LoadEffectComplete(const Any& asset, const Any& userObject) {
    const Ref<SceneObject> original = asset.As<Ref<SceneObject>>();
    if (!original) return;
    if (!Sender || !Receiver || IsEnded()) return;
    GiveBack(mEffect1);
    mEffect1 = SceneObject::Instantiate(original);
    mEffect1->SetName(userObject.As<std::string>());
    mEffect1->Transform()->SetPosition(Sender->Position());
}

void LineEffect2::OnUpdate() {
    IEffect::OnUpdate();
    // Frames are counted only once there is an instance, so a slow load does not shorten the
    // flight.
    if (!mEffect1) return;
    if (Sender && Receiver && mIndex <= kLastMovingFrame) {
        const Ref<SceneTransform> flash = mEffect1->Transform();
        const Vector3 direction = Receiver->Position() - Sender->Position();
        // Units on one spot give no direction: the flash then faces the world's forward.
        flash->SetRotation(direction.SqrMagnitude() > 0 ? Quaternion::LookRotation(direction) : Quaternion::Identity());
        // The rotation is set first because Forward is read from it and gives the direction of the
        // step.
        flash->SetPosition(flash->Position() + flash->Forward() * mSpeed);
    }
    // With mStayFrame at 18, the first 18 updates return here: twelve that move the flash and six
    // that wait. The 19th goes on to the hit effect.
    if (++mIndex <= mStayFrame) return;
    mIndex = 0;
    const int64_t hit = EffectID2;
    if (hit != 0 && Receiver && Receiver->Transform()) {
        if (const Ref<EffectManager> effects = EffectManager::Instance()) {
            effects->PlayEffect(Receiver, static_cast<int>(hit), 0.0f, nullptr, 0.0f);
        }
    }
    // Removal comes after the hit effect because the teardown clears Receiver.
    RemoveSelf();
}

void LineEffect2::OnDestroy() {
    if (IsEnded()) return;
    IEffect::OnDestroy();
    GiveBack(mEffect1);
    Sender = Receiver = nullptr;
}

}  // namespace kage

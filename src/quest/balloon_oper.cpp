/*
 * Switches a practice target between its looks and plays its hit effects. UpdateData gives it an
 * index and score and resets it; a tap only dispatches the index, and the hit shows when
 * SetHitStatus is called from outside. m_bHard, found by comparing the score with the threshold,
 * picks the effect and hides the normal look. Each effect is loaded on its first use, then kept
 * and restarted.
 */
#include "quest/balloon_oper.h"

#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/activity/activity_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "quest/balloon_main.h"
#include "resources/res_manager.h"
#include "resources/resources_define.h"
#include "ui/widgets/gui_event_listener.h"
#include "ui/widgets/gui_image_loader.h"

namespace kage {
namespace {

constexpr std::string_view kBreakLook = "Img_bazi_2_25";
constexpr std::string_view kNormalLook = "Img_bazi_1_24";
constexpr std::string_view kStarMark = "Img_zhuanpan_zhuangshi_23";
constexpr std::string_view kScoreText = "AddNum";
constexpr std::string_view kHardHit = "UI_feibiao_003";
constexpr std::string_view kNormalHit = "UI_feibiao_002";
constexpr int kPictures = 3;
constexpr int kEffectOrderAbove = 30;

void Show(const Ref<SceneTransform>& part, bool shown) {
    if (part) part->Object()->SetActive(shown);
}

// Hidden and shown again, which restarts its particles and its hiding timer.
void Restart(const Ref<SceneTransform>& effect) {
    Show(effect, false);
    Show(effect, true);
}

}  // namespace

void BalloonOper::OnCreated() {
    m_Break = Transform()->Find(kBreakLook);
    m_Normal = Transform()->Find(kNormalLook);
    m_Shuriken = Transform()->Find(kStarMark);
    if (const Ref<SceneTransform> text = Transform()->Find(kScoreText))
        m_AddNum = text->Object()->GetComponent<TextLabel>();
    if (m_Normal) {
        m_ImageLoader = m_Normal->Object()->GetComponent<GUIImageLoader>();
        GUIEventListener::Get(m_Normal->Object())->onClick = {this, &BalloonOper::OnNormalClick};
    }
    Show(m_Break, false);
    Show(m_Shuriken, false);
    Show(m_Normal, true);
}

void BalloonOper::OnDestroyed() {
    if (m_Normal) {
        // The listener sits on another object, so the handler bound to this component is taken off
        // before the component goes.
        if (const Ref<GUIEventListener> listener = m_Normal->Object()->GetComponent<GUIEventListener>())
            listener->onClick = nullptr;
    }
    m_GameMain = nullptr;
    m_ImageLoader = nullptr;
}

int BalloonOper::Threshold() { return ActivityScarecrowData::scarecrowNum; }

// The board is looked up on first use and kept. Without one the order counts as 0.
int BalloonOper::SortIndex() {
    if (!m_GameMain) m_GameMain = Object()->GetComponentInParent<BalloonMain>();
    return m_GameMain ? m_GameMain->m_SortIndex : 0;
}

void BalloonOper::OnNormalClick(Ref<SceneObject>) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(ClientEventDefine::ShurikenIndexSelected, int32_t{mIndex});
}

void BalloonOper::ChangeStatue() {
    Show(m_Break, false);
    Show(m_Normal, !m_bHard);
    Show(m_Shuriken, !m_bHard);
}

// With a threshold of 10 and get true, a score of 10 hides both the normal look and the star,
// while a score of 3 shows both. With get false only the normal look is shown, whatever the score.
void BalloonOper::UpdateData(int idx, int num, bool get) {
    mIndex = idx;
    mScore = num;
    // Must come before the lines below: it clears m_bHard and shows the normal look, which would
    // undo what they set.
    ResetTarget();
    Show(m_Break, false);
    m_bHard = get && mScore >= Threshold();
    Show(m_Normal, !m_bHard);
    Show(m_Shuriken, get && !m_bHard);
}

// Index and score are kept, and the score label is left as it is.
void BalloonOper::ResetTarget() {
    if (m_ImageLoader)
        m_ImageLoader->SetImagePath(ResourcesDefine::mShurikenPath + "bazi_" +
                                    std::to_string(Random::Range(1, kPictures + 1)));
    Show(m_Break, false);
    Show(m_Shuriken, false);
    Show(m_Normal, true);
    SetHitStatus(false);
}

// False clears the hit and hides both effects. True shows the score and plays one effect, loading
// it first if needed.
void BalloonOper::SetHitStatus(bool status) {
    if (!status) {
        m_bHard = false;
        Show(m_Normal, true);
        Show(m_NormalEffect, false);
        Show(m_HardEffect, false);
        return;
    }
    if (m_AddNum) {
        m_AddNum->Object()->SetActive(true);
        m_AddNum->SetText(std::to_string(mScore));
    }
    // Worked out again from the present score, as Setscore may have changed it since UpdateData.
    m_bHard = mScore >= Threshold();
    Show(m_Normal, !m_bHard);
    const Ref<SceneTransform>& effect = m_bHard ? m_HardEffect : m_NormalEffect;
    if (effect) {
        Restart(effect);
        return;
    }
    // Slot 1 is the hard effect and slot 0 the normal one, so loading one does not hold up the
    // other.
    bool& loading = mLoading[m_bHard ? 1 : 0];
    if (loading) return;
    // Set before the request, so that a load completing inside the call can clear it again.
    loading = true;
    // The hardness travels with the request because m_bHard may have changed by the time the asset
    // arrives.
    if (const Ref<IResManager> resources = IResManager::Instance())
        resources->LoadUIAsset(ResourcesDefine::mUIEffectPath + std::string(m_bHard ? kHardHit : kNormalHit),
                               {this, &BalloonOper::OnEffectLoaded}, Any(m_bHard), IResExtend::Prefab, true);
}

void BalloonOper::OnEffectLoaded(const Any& asset, const Any& hard) {
    const bool isHard = hard.Is<bool>() && hard.As<bool>();
    // Cleared ahead of the early returns, so after a failed load the next hit can try again.
    mLoading[isHard ? 1 : 0] = false;
    const Ref<SceneObject> original = asset.Is<Ref<SceneObject>>() ? asset.As<Ref<SceneObject>>() : nullptr;
    if (!original) return;
    const Ref<SceneObject> copy = SceneObject::Instantiate(original, Transform());
    if (!copy) return;
    copy->Transform()->SetLocalPosition({});
    copy->Transform()->SetLocalRotation(Quaternion::Identity());
    copy->Transform()->SetLocalScale({1, 1, 1});
    // A board order of 100 puts the effect at 130. The order is read once, when the copy is made;
    // a later SetSortIndex does not move it.
    GameTools::SetRendererOrder(copy, SortIndex() + kEffectOrderAbove);
    (isHard ? m_HardEffect : m_NormalEffect) = copy->Transform();
}

}  // namespace kage

/*
 * Chooses which combat buttons show and where they sit, depending on whether the player is in
 * normal shape, transformed or a carrier. CheckSkillLayout is the entry: it finds the form, lets
 * CheckSkillVisible apply the form's row, lets SetPosition place the buttons, and finishes with
 * HideGuideNoUsePanel. These steps write to the same active flags, so the later one wins and their
 * order matters. The two add buttons at the end open the partner panel.
 */
#include "base/numbers.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/combat/change_role_data.h"
#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "scene/loading_manager.h"
#include "scene/scene_mode.h"
#include "screens/combat/joy_stick_panel.h"
#include "ui/view/gui_manager.h"
#include "ui/view/ui_panel_data.h"
#include "ui/widgets/touch_button.h"
#include "unit/player/role_object.h"
#include "unit/registry/link_npc_manager.h"

namespace kage {
namespace {

// The job that fights with three skills only.
constexpr int kThreeSkillJob = 98;
constexpr std::string_view kGuideScene = "10610000";
// A temporary player of this kind also loses the lock images.
constexpr int kTempWithoutLocks = 2;
constexpr std::string_view kPartnerPanel = "PartnerPanel";
constexpr std::string_view kNoPartnerTip = "Partner_NoChoice";

// Anchored positions for the first three skill slots. The two-skill set leaves its third entry
// empty, and SetSkillPos does not apply it.
struct SkillPositions {
    Vector2 skill1, skill2, skill3;
};
constexpr SkillPositions kThreeSkills{{-283, 120}, {-259, 252}, {-136, 295}};
constexpr SkillPositions kTwoSkills{{-286, 174}, {-174, 284}, {}};
constexpr SkillPositions kQuitable{{-294, 158}, {-261, 262}, {-151, 294}};
constexpr Vector2 kQuitableResume{-53, 254};

void SetAnchored(const Ref<SceneTransform>& root, Vector2 position) {
    if (!root) return;
    if (const Ref<RectTransform> rect = root->Object()->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(position);
}

void SetShown(const Ref<SceneTransform>& root, bool shown) {
    if (root) root->Object()->SetActive(shown);
}

template <class T>
void SetShown(const Ref<T>& widget, bool shown) {
    if (widget) widget->Object()->SetActive(shown);
}

// Hides a widget by scale and leaves its active flag alone, so a later SetActive(true) does not
// bring it back into sight.
template <class T>
void ScaleToZero(const Ref<T>& widget) {
    if (widget) widget->Transform()->SetLocalScale({0, 0, 0});
}

// Returns null if the widget or its parent is missing, and SetShown then does nothing.
Ref<SceneTransform> Grandparent(const Ref<Component>& widget) {
    const Ref<SceneTransform> parent = widget ? widget->Transform()->Parent() : nullptr;
    return parent ? parent->Parent() : nullptr;
}

bool InGuideScene() {
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    return loading && loading->CurrentSceneName == kGuideScene;
}

}  // namespace

// Returns false in one case: a carrier whose link, or the link's own object, is not there yet.
// OnUpdate then keeps its request flag and asks again next frame. True means that there is nothing
// left to wait for.
bool JoyStickPanel::CheckSkillLayout() {
    const Ref<RoleObject> role = GetRole();
    if (!role) return true;
    const Shared<GameSceneObj> data = role->DataObject;
    // The job is tested before any form, so this layout applies even if the role also has a
    // transfiguration model.
    if (role->Job == kThreeSkillJob) {
        SetSkillPos(3);
        SetShown(SlotRootTransform(3), false);
        HideGuideNoUsePanel();
        return true;
    }
    std::string formId;
    const int64_t model = data ? data->QueryPropInt64("TransfigurationModel") : 0;
    // A transfiguration model of 1 or more takes precedence over the carrier's link. A role with
    // neither gets the normal layout.
    if (model >= 1) {
        formId = std::to_string(model);
    } else if (!role->mIsCarrier) {
        SetPosition(false, false, false, false, 0);
        HideGuideNoUsePanel();
        return true;
    } else {
        const Shared<LinkNpcManager> link = role->GetTargetLinkObj(role->Ident);
        if (!link || !link->self()) return false;
        formId = link->self()->ModelId;
    }
    // An id that is not a number is looked up as 0. If no row is found, the buttons keep their
    // layout and the method still reports that it is done.
    if (const Shared<ChangeRoleData> row = SkillData::GetChangeRoleInfo(TryParseInt64(formId).value_or(0))) {
        // Visibility comes first so that SetPosition can override it. For example, a partner row
        // may show both mTSkill7 and mTSkill8, and SetPosition then hides the selected one to make
        // room for the resume button.
        CheckSkillVisible(row);
        SetPosition(true, row->IsPartner, row->IsQuitCR, row->IsNature, row->ShowSkillCount);
    }
    // Runs last, because in the guide scene or for a temporary player it hides buttons that the
    // steps above may have shown.
    HideGuideNoUsePanel();
    return true;
}

// A player without an artifact skill has nothing to cast from its button: the slot rebuild hides it, and the layout
// must not bring it back as an empty circle.
bool JoyStickPanel::HasArtifact() const {
    const Ref<RoleObject> role = GetRole();
    return role && role->mArtifactId != 0;
}

// Switches the widgets that belong to the normal shape. Slot 0 is not among them, so the first
// skill keeps whatever state it had.
void JoyStickPanel::ShowNormalOnlySet(bool shown) {
    SetShown(mAngerImgBg, shown);
    SetShown(mAngerImg, shown);
    SetShown(mTrick, shown);
    SetShown(mTrickBG, shown);
    for (const int slot : {1, 2, 3}) SetShown(SlotRootTransform(slot), shown);
    // The stunt shows only in a small fight, which keeps it as it is.
    if (!IsSmallFight()) SetShown(SlotRootTransform(4), false);
    SetShown(SlotRootTransform(5), shown);
    SetShown(mSkillResume, shown);
    if (mSkill6NumTxt) SetShown(mSkill6NumTxt->Transform()->Parent(), shown);
    // The anger skill shows once its gauge is full.
    SetShown(SlotRootTransform(10), false);
    SetShown(SlotRootTransform(11), shown && HasArtifact());
    SetShown(Grandparent(mJump), shown);
    SetShown(mTSkill7, shown);
    SetShown(mTSkill8, shown);
}

// With change false the normal layout is restored and the other arguments are ignored. Otherwise
// isNature is tested first, then isPanter, then isQuitCR, so a form with several flags follows the
// first that is set.
void JoyStickPanel::SetPosition(bool change, bool isPanter, bool isQuitCR, bool isNature, uint8_t showSkillCount) {
    if (!change) {
        ShowNormalOnlySet(true);
        if (mResetCameraBtn) mResetCameraBtn->SetActive(true);
        // Returns the three skills to their stored places, which a form's layout may have
        // overwritten.
        SetAnchored(SlotRootTransform(0), mSkill1AnchoredPos);
        SetAnchored(SlotRootTransform(1), mSkill2AnchoredPos);
        SetAnchored(SlotRootTransform(2), mSkill3AnchoredPos);
        const Shared<GameSceneObj> data = PlayerData();
        if (data && data->QueryPropInt("PlayerTemp") == 0 && !InGuideScene()) SetPartnerBtnVisible();
        // Must come after ShowNormalOnlySet, which has just hidden slot 10; this call shows it
        // again if the gauge is full and anger is available.
        ChangeSkillAnger({});
        SetShown(SlotRootTransform(11), HasArtifact());
        CheckLockPartnerSKill();
        return;
    }
    if (isNature) {
        // A nature form loses the whole normal set and the camera button, and no slot is moved.
        ShowNormalOnlySet(false);
        if (mResetCameraBtn) mResetCameraBtn->SetActive(false);
        CheckLockPartnerSKill();
        return;
    }
    if (isPanter) {
        SetSkillPos(showSkillCount);
        const Ref<SceneTransform> resume = mSkillResume ? mSkillResume->Transform() : nullptr;
        // The resume button takes the place of the selected partner button, which is hidden while
        // the other one is shown. With a selection other than 7 or 8, the resume button and both
        // partner buttons stay as they are.
        if (mSelectSkill == 8) {
            SetAnchored(resume, mSkill8AnchoredPos);
            SetShown(mTSkill7, true);
            SetShown(mTSkill8, false);
        } else if (mSelectSkill == 7) {
            SetAnchored(resume, mSkill7AnchoredPos);
            SetShown(mTSkill7, false);
            SetShown(mTSkill8, true);
        }
    } else if (isQuitCR) {
        SetAnchored(SlotRootTransform(0), kQuitable.skill1);
        SetAnchored(SlotRootTransform(1), kQuitable.skill2);
        SetAnchored(SlotRootTransform(2), kQuitable.skill3);
        if (mSkillResume) SetAnchored(mSkillResume->Transform(), kQuitableResume);
    } else {
        SetSkillPos(showSkillCount);
        SetShown(mTSkill7, false);
        SetShown(mTSkill8, false);
    }
    SetShown(SlotRootTransform(10), false);
    SetShown(SlotRootTransform(11), false);
    CheckLockPartnerSKill();
}

// A count of 2 selects the two-skill places and leaves slot 2 where it is. Any other count, such
// as 0 or 4, uses the three-skill places.
void JoyStickPanel::SetSkillPos(uint8_t count) {
    const SkillPositions& at = count == 2 ? kTwoSkills : kThreeSkills;
    SetAnchored(SlotRootTransform(0), at.skill1);
    SetAnchored(SlotRootTransform(1), at.skill2);
    if (count != 2) SetAnchored(SlotRootTransform(2), at.skill3);
}

// Applies a form's row to the buttons: a skill id of 0 hides its slot, and the flags beginning
// with IsNo hide what they name. A null row changes nothing.
void JoyStickPanel::CheckSkillVisible(Shared<ChangeRoleData> row) {
    if (!row) return;
    GameTools::SafeActive(mSkillResume ? mSkillResume->Object() : nullptr, row->IsQuitCR);
    SetShown(SlotRootTransform(11), !row->IsNoGod);
    // Scaling is used because ChangeSkillAnger sets these images active again when the anger
    // changes; at zero scale they stay out of sight.
    if (row->IsNoAngry) {
        ScaleToZero(mAngerImg);
        ScaleToZero(mAngerImgBg);
    }
    SetShown(Grandparent(mJump), !row->IsNoJump);
    // Skill01 to Skill04 belong to slots 0 to 3, so a row with Skill03 at 0 hides slot 2.
    const int64_t skills[] = {row->Skill01, row->Skill02, row->Skill03, row->Skill04};
    for (int slot = 0; slot < 4; ++slot) SetShown(SlotRootTransform(slot), skills[slot] != 0);
    SetShown(SlotRootTransform(5), row->Roll != 0);
    if (mSkill6NumTxt) SetShown(mSkill6NumTxt->Transform()->Parent(), row->Roll != 0);
    // The form row names the attack skill; a form without one has no attack button.
    SetShown(mAttack, row->Attack01 != 0);
    if (row->Attack01 == 0) ScaleToZero(mAttackBg);
    SetShown(mTrick, false);
    SetShown(mTrickBG, false);
    SetShown(mTSkill7, !row->IsNoPartner);
    SetShown(mTSkill8, !row->IsNoPartner);
    SetShown(mTSkill9, !row->IsNoDrug);
    SetShown(mTSkill10, !row->IsNoDrug);
    SetShown(mAutoDrugBtn, !row->IsNoDrug);
    // Set here but not cleared, so a later form that has a roll does not reset it through this
    // method.
    if (row->Roll == 0) isNoRollBtn = true;
    // Comes after the loop above, because a partner form hides slot 3 even when its row names a
    // fourth skill.
    if (row->IsPartner) SetShown(SlotRootTransform(3), false);
    CheckLockPartnerSKill();
}

// Temporary players and the guide scene lose the partner, medicine, artifact, trick, anger, jump
// and camera controls. Without data the player counts as not temporary, so only the scene decides.
void JoyStickPanel::HideGuideNoUsePanel() {
    const Shared<GameSceneObj> data = PlayerData();
    const int temp = data ? data->QueryPropInt("PlayerTemp") : 0;
    if (temp != 0 || InGuideScene()) {
        SetShown(mTSkill7, false);
        SetShown(mTSkill8, false);
        for (const int slot : {8, 9, 10, 11}) SetShown(SlotRootTransform(slot), false);
        SetShown(mTrick, false);
        SetShown(mTrickBG, false);
        SetShown(mSkill7Add, false);
        SetShown(mSkill8Add, false);
        if (mResetCameraBtn) mResetCameraBtn->SetActive(false);
        SetShown(mAngerImg, false);
        SetShown(mAngerImgBg, false);
        SetShown(Grandparent(mJump), false);
        SetShown(mAutoDrugBtn, false);
        if (temp == kTempWithoutLocks) {
            for (int slot = 0; slot < 4; ++slot) SetShown(mLocks.Get(slot), false);
        }
    } else if (!mIsChangeRole) {
        // An ordinary player gets the trick images back. A changed role is excluded, because
        // CheckSkillVisible hides them for a form.
        SetShown(mTrick, true);
        SetShown(mTrickBG, true);
    }
}

// The checks run in order: on a fight server a tip is shown and nothing opens, then the panel must
// exist in the configuration, and only then is the view opened.
void JoyStickPanel::onClickSkill7Add(Ref<SceneObject>) {
    const Ref<NetManager> net = NetManager::Instance();
    if (net && net->mbFightServer) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText("Shinobido_Tips_22"));
        return;
    }
    // A world without a partner panel has no partner to choose, and says so rather than leave the tap unanswered.
    if (!UIPanelData::GetUIPanel(kPartnerPanel)) {
        if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
            events->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip, TextData::GetText(kNoPartnerTip));
        return;
    }
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui) return;
    // An existing view is shown again rather than created a second time.
    gui->HasView(kPartnerPanel) ? gui->ShowViewPosition(kPartnerPanel, true) : gui->CreateView(kPartnerPanel);
}

// Both add buttons open the same panel, so a change to the checks above applies to both.
void JoyStickPanel::onClickSkill8Add(Ref<SceneObject> element) { onClickSkill7Add(element); }

}  // namespace kage

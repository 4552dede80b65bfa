/*
 * Runs one buff from OnInit to OnDestroy: it copies the row's data, counts down the time, plays
 * the row's action and sound once a model exists, and shows looping effects. ShowEffect asks the
 * effect manager for instances, which arrive through a callback and are collected in BuffGo by
 * LoadBuffComplete. Since objects are reused, a callback must match both the current use and the
 * current show serial, or its instance goes straight back to the pool. DropEffects is the common
 * way out for shown effects and also returns the share of the global effect budget.
 */
#include "combat/buff.h"

#include <cmath>

#include "audio/audio_event_manager.h"
#include "audio/game_sound_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "combat/buff_component.h"
#include "combat/buff_text.h"
#include "common/game_define.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "config/combat/skill_data.h"
#include "config/core/text_data.h"
#include "config/world/npc_data.h"
#include "engine/core/installed.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "fx/effect_manager.h"
#include "fx/skill_effect.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "resources/pool_manager.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/fsm_define.h"
#include "unit/base/i_unit_object.h"
#include "unit/npc/npc_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

const InstalledForGood<IBuff> gInstalled;

// A buff's texts come from downloaded tables, so the placeholder is replaced as text, never read as a format.
constexpr std::string_view kValuePlaceholder = "{0}";
// Type 9 shows only the effect of its current layer.
constexpr BuffType kLayeredEffects = BuffType_9;
constexpr float kSecondsInShortForm = 60;

bool HasModel(const Ref<IUnitObject>& unit) { return unit && unit->ModelObject; }

// The layer is reset first because Show(false) or a hidden owner may have left the instance on the
// invisible layer, and the pool's next user would receive it that way.
void ReturnEffect(const Ref<SceneObject>& go) {
    if (!go) return;
    GameTools::SetLayer(go->Transform(), Layers::kEffect);
    if (const Ref<PoolManager> pool = PoolManager::Instance()) pool->AddPool(go, false);
}

}  // namespace

void ReturnBuffEffects(const List<Ref<SceneObject>>& effects) {
    // Walks a copy, so a change to the caller's list while effects are being returned cannot break
    // the loop.
    for (const Ref<SceneObject>& go : List<Ref<SceneObject>>(effects)) ReturnEffect(go);
}

bool IBuff::OwnerIsLocal() const {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return UnitObject && units && units->mRoleObject && units->mRoleObject == UnitObject;
}

bool IBuff::OwnerIsOther() const { return UnitObject && !UnitObject.As<RoleObject>(); }

void IBuff::OnInit(int64_t unitId, int64_t buffId, Ref<IUnitObject> owner) {
    mUnitId = unitId;
    mBuffId = buffId;
    UnitObject = owner;
    mBuffInfo = SkillData::GetBuffInfo(buffId);
    if (mBuffInfo) {
        mShowUI = mBuffInfo->mShowUI;
        mIcon = mBuffInfo->mIcon;
        mBuffType = mBuffInfo->mBuffType;
        mHead = mBuffInfo->mHeadBuff;
        BuffName = TextData::GetText(mBuffInfo->mName);
        // Descriptions carry their markup in square brackets: "[b]" is turned into "<b>".
        BuffDesc = Replace(Replace(TextData::GetText(mBuffInfo->mDesc), "[", "<"), "]", ">");
        ShowTime = mBuffInfo->mShowTime;
        ShowByUnitHide = mBuffInfo->mShowByUnitHide;
    }
    // DropEffects leaves BuffGo null, and ShowEffect does nothing without a list, so each use
    // needs a new one.
    BuffGo = MakeShared<List<Ref<SceneObject>>>();
    mCounted = false;
}

void IBuff::SetLay(int lay) {
    // Stored before ShowEffect, which picks a layered buff's effect by this number.
    mLay = lay;
    ShowEffect();
}

void IBuff::Show() { SetValue(BuffValue); }

void IBuff::SetValue(float value) {
    if (!Contains(BuffDesc, kValuePlaceholder)) return;
    BuffDesc = Replace(BuffDesc, kValuePlaceholder, FloatText(value));
}

void IBuff::Show(bool show) {
    if (!BuffGo) return;
    for (const Ref<SceneObject>& go : List<Ref<SceneObject>>(*BuffGo)) {
        if (go) GameTools::SetLayer(go->Transform(), show ? Layers::kEffect : Layers::kInvisible);
    }
}

void IBuff::ShowEffect() {
    if (mBuffId == 0 || !HasModel(UnitObject) || !mBuffInfo || mBuffInfo->mEffect.empty()) return;
    // Stopped by a heavier buff, or released: nothing would keep what plays now.
    if (!BuffGo) return;
    // Only other units' buffs whose row asks for it count against the budget. mCounted keeps a
    // refresh from taking a second unit; a buff turned away here stays uncounted and may try again
    // at its next ShowEffect.
    if (OwnerIsOther() && mBuffInfo->mShowEffectMax && !mCounted) {
        if (mCurrentBuffEffectIndex >= GlobalData::GetBuffEffectMax()) return;
        ++mCurrentBuffEffectIndex;
        mCounted = true;
    }
    if (UnitObject->BuffComponent) UnitObject->BuffComponent->StopOtherBuffEffect(mBuffInfo->mEffectWeight);
    // The call above runs code outside this object, so the list is tested again before it is
    // dereferenced.
    if (!BuffGo) return;

    // A refresh shows the effects anew rather than beside the ones already shown.
    ReturnBuffEffects(*BuffGo);
    BuffGo->Clear();
    // Loads still pending from an earlier show now carry an old serial, and their callbacks give
    // the instance back.
    ++mShowSerial;

    const List<int> ids = ParseEffectIds(mBuffInfo->mEffect);
    List<int> toPlay;
    if (mBuffType == kLayeredEffects) {
        // Layers count from 1: with ids 11, 12 and 13, layer 2 plays 12, while layer 4 plays
        // nothing.
        if (!ids.IsEmpty() && mLay >= 1 && mLay <= ids.Count()) toPlay.Add(ids[mLay - 1]);
    } else {
        toPlay = ids;
    }
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    const UseRef<IBuff> use(this);
    const uint32_t serial = mShowSerial;
    for (const int id : toPlay) {
        effects->PlayEffect(UnitObject, id, true, [use, serial](Ref<SceneObject> go) {
            IBuff* buff = use.Get();
            // The instance is kept only if the same use is running, no newer show has begun and
            // the list still exists; otherwise nobody would own it.
            if (!buff || buff->mShowSerial != serial || !buff->BuffGo) {
                ReturnEffect(go);
                return;
            }
            buff->LoadBuffComplete(go);
        });
    }
}

void IBuff::LoadBuffComplete(Ref<SceneObject> go) {
    if (!go) return;
    if (mBuffId == 0) {
        ReturnEffect(go);
        DropEffects();
        return;
    }
    // An effect that loads while its player is hidden must start hidden too, since BuffComponent
    // calls Show only when the hide value changes.
    if (UnitHideModel()) GameTools::SetLayer(go->Transform(), Layers::kInvisible);
    BuffGo->Add(go);
    if (const Ref<ISkillEffect> effect = go->GetComponent<ISkillEffect>(); effect && HasModel(UnitObject)) {
        effect->SetSender(UnitObject);
        if (UnitObject.As<NpcObject>()) {
            // ScaleEffect is a percentage, so 150 scales the effect by 1.5.
            if (const Shared<NpcItem> row = NpcData::GetNpcItem(UnitObject->ConfigId()))
                effect->SetScale(row->ScaleEffect / 100.0f);
        }
    }
    // If the model went away during the load, the new instance is returned along with the others.
    if (!HasModel(UnitObject)) DropEffects();
}

void IBuff::DropEffects() {
    if (BuffGo) {
        // BuffGo is emptied before the instances go back, so code reached from there already sees
        // a buff without effects. A second call finds nothing to return.
        const Shared<List<Ref<SceneObject>>> effects = std::exchange(BuffGo, nullptr);
        ReturnBuffEffects(*effects);
    }
    ReleaseBudget();
}

void IBuff::ReleaseBudget() {
    if (!mCounted) return;
    mCounted = false;
    // ResetLiveCount can zero the counter while buffs still hold a unit, so the decrement stops at
    // 0.
    mCurrentBuffEffectIndex = std::max(0, mCurrentBuffEffectIndex - 1);
}

bool IBuff::UnitHideModel() const {
    return UnitObject && UnitObject->UnitType() == 1 && UnitObject->ModelObject && UnitObject->DataObject &&
           UnitObject->DataObject->QueryPropInt("RoleHide") > 0;
}

void IBuff::DestroyBuffEffect(int weight) {
    // Only a strictly lighter row gives way: weight 3 yields to 5, but 5 stays beside 5.
    if (!BuffGo || !mBuffInfo || mBuffInfo->mEffectWeight >= weight) return;
    DropEffects();
}

void IBuff::OnUpdate() {
    // Unscaled time keeps the countdown independent of the game's time scale. Reaching 0 ends
    // nothing here.
    ExcuteTime = std::max(0.0f, ExcuteTime - Time::UnscaledDelta());
    CheckActionPlay();
    ShowAction();
}

void IBuff::CheckActionPlay() {
    // Retried each frame until the model exists; the flag then limits the sound to once per use.
    if (mActionPlayed || !HasModel(UnitObject)) return;
    mActionPlayed = true;
    ShowAction();
    PlaySound();
}

void IBuff::ShowAction() {
    if (!mBuffInfo || mBuffInfo->mAction.empty() || !UnitObject || !UnitObject->FSMComponent) return;
    // Called every frame, so the action is forced again whenever the unit is back in a
    // non-fighting state.
    if (!UnitObject->FSMComponent->InNotFightingState()) return;
    if (UnitObject->AnimatorComponent)
        UnitObject->AnimatorComponent->ForcePlayAction(mBuffInfo->mAction, true, false, 0);
    // Tells OnDestroy that there may be an action to end.
    PlayingAction = true;
}

void IBuff::PlaySound() {
    if (!mBuffInfo || mBuffInfo->mSound == 0) return;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (prefs && prefs->GameOptions_Quality() == GameDefine::GameQuality::Low) return;
    if (const Ref<GameSoundManager> sounds = GameSoundManager::Instance())
        sounds->PlayAudio(mBuffInfo->mSound, UnitObject, false, nullptr);
    if (const Ref<AudioEventManager> audio = AudioEventManager::Instance())
        audio->PlayAudio(mBuffInfo->mSound, UnitObject, false, nullptr);
}

void IBuff::PlayBuffEffectAdd() {
    if (mBuffInfo) PlayOneShot(mBuffInfo->mEffectAdd);
}

void IBuff::PlayOneShot(int effectId) {
    if (!UnitObject || effectId == 0) return;
    if (const Ref<EffectManager> effects = EffectManager::Instance())
        effects->PlayEffect(UnitObject, effectId, 0.0f, nullptr, 0.0f);
}

std::string IBuff::GetTimeStr() const {
    const std::string left = TextData::GetText("LeftTime");
    // Above a minute the time is rounded up to whole seconds: 75.3 is formatted as 76 seconds.
    // Exactly 60 still takes the short form, "60.0".
    if (ExcuteTime > kSecondsInShortForm)
        return left + GameTools::GetTimeFormatHMS(static_cast<int64_t>(std::floor(ExcuteTime)) + 1);
    return left + FormatNumber(ExcuteTime, "0.0") + TextData::GetText("Time_Second");
}

void IBuff::OnDestroy() {
    // Needs the row and the unit, so it must come before both are cleared below.
    if (mBuffInfo) PlayOneShot(mBuffInfo->mEffectDestroy);
    if (PlayingAction && UnitObject) {
        // Returns to idle only if the unit is alive and still in the buff state, so a newer action
        // is not cut off.
        if (!UnitObject->IsDead() && UnitObject->FSMComponent &&
            UnitObject->FSMComponent->InState(FSMDefine::FSMSTATE_BUFF) && UnitObject->AnimatorComponent) {
            UnitObject->AnimatorComponent->ForcePlayAction(std::string(ActionDefine::Idle), true);
        }
        PlayingAction = false;
    }
    DropEffects();
    // Makes callbacks of loads still under way give their instances back.
    ++mShowSerial;
    UnitObject = nullptr;
    // An id of 0 marks the object as released; ShowEffect and LoadBuffComplete both test for it.
    mBuffId = 0;
    mBuffInfo = nullptr;
    mActionPlayed = false;
}

}  // namespace kage

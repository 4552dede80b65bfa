/*
 * Runs a one-step skill from start to end and sets the rules for a second skill's sword chain. The
 * start loads the hit schedule, fixes the hit centre, forces the action with the caster's
 * navigation agent off and asks for an effect; updates then run the hits until the execute time.
 * The end switches the agent back on and destroys the effect.
 */
#include "combat/hero_steps.h"

#include "combat/step_helpers.h"
#include "config/combat/skill_data.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game_tools/game_tools.h"
#include "unit/anim/animator_component.h"
#include "unit/base/i_unit_object.h"

namespace kage {

void Pallumo_Skill1_Step_1::OnInit(Ref<IUnitObject> sender, int64_t skillId, int step) {
    ISkillStep::OnInit(sender, skillId, step);
    StartHits();
    if (Sender && Sender->Transform()) mPos = Sender->Position();
    PlayAction();
    PlayAudio();
    PlayEffect();
}

void Pallumo_Skill1_Step_1::SetAgentEnabled(bool enabled) {
    if (!Sender || !Sender->Object()) return;
    if (const Ref<NavMeshAgent> agent = Sender->Object()->GetComponent<NavMeshAgent>()) agent->SetEnabled(enabled);
}

void Pallumo_Skill1_Step_1::PlayAction() {
    if (mStepInfo && Sender && Sender->AnimatorComponent) {
        Sender->AnimatorComponent->ForcePlayAction(mStepInfo->mSkillAction, true, false, 0);
    }
    // The agent goes off even when there was no action to play; OnDestroy switches it on again.
    SetAgentEnabled(false);
}

void Pallumo_Skill1_Step_1::PlayEffect() {
    TakeOwnStepEffect(*this, false,
                      [this](Ref<SceneObject> instance, bool pooled) { LoadEffectComplete(instance, pooled); });
}

void Pallumo_Skill1_Step_1::LoadEffectComplete(Ref<SceneObject> o, bool) {
    if (!o || IsPooled) return;
    if (mEffect) SceneObject::Destroy(mEffect);
    mEffect = o;
    if (Sender && Sender->Transform()) {
        o->Transform()->SetPosition(Sender->Position());
        o->Transform()->SetRotation(GameTools::GetRotationY(Sender->Transform()->Rotation()));
    }
}

void Pallumo_Skill1_Step_1::OnUpdate() {
    ISkillStep::OnUpdate();
    if (IsPooled) return;
    // Tested ahead of the hits, so an entry that first comes due on the frame that reaches the
    // execute time is not run.
    if (!Sender || !Sender->AnimatorComponent || mTime >= mCompleteTime) return RemoveSelf();
    RunHits();
}

void Pallumo_Skill1_Step_1::OnDestroy() {
    if (IsPooled) return;
    // This works through Sender, so it goes ahead of the base class's teardown.
    SetAgentEnabled(true);
    ISkillStep::OnDestroy();
    EndHits();
    if (const Ref<SceneObject> effect = std::exchange(mEffect, nullptr)) SceneObject::Destroy(effect);
}

// ---- Skill two: the sword chain by the hero's rules.

namespace {
Shared<ISkillStep> NewImpact() { return MakeShared<Pallumo_Skill2_Step_3>(); }
}  // namespace

// The header's extern declaration gives this const external linkage, which the step classes need
// to take it as a template argument.
const SwordChainRules kSkillTwoRules{
    .endsWithoutAnimator = true,
    .takeFlight = &TakeChainStep<Pallumo_Skill2_Step_2>,
    .takeImpact = &TakeChainStep<Pallumo_Skill2_Step_3>,
    .impactAfterSecond = &NewImpact,
};

}  // namespace kage

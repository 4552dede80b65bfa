// The state queries. Each set of names is hashed at its first use; the array sets follow ActionDefine.
#include "config/social/socialactions_data.h"
#include "engine/core/time.h"
#include "unit/anim/action_define.h"
#include "unit/anim/animator_component.h"
#include "unit/anim/internal/state_names.h"
#include "unit/base/i_unit_object.h"

namespace kage {
namespace {

// The guard states that several queries share.
const StateNames& IdleOrNormalIdle() {
    // Used as a requirement rather than as an answer: a query that names this set says no on a
    // controller that has neither state.
    static const StateNames names{"Idle", "NormalIdle"};
    return names;
}
const StateNames& RunOrFightRun() {
    static const StateNames names{"Run", "FightRun"};
    return names;
}
const StateNames& CarryIdleOrNormalIdle() {
    static const StateNames names{"CarryIdle", "NormalIdle"};
    return names;
}
const StateNames& RollState() {
    // Required by the whole roll family, so even isRollBackSkill, which looks for BackSkill_31 and
    // BackSkill_32, answers no where the controller lacks "Roll".
    static const StateNames names{"Roll"};
    return names;
}

}  // namespace

// An animator without a controller, or one that is inactive or disabled, has no state worth asking
// for. Queries built on this answer no in that case instead of failing.
bool AnimatorComponent::IsReady() const {
    return mAnimator && mAnimator->Controller() && mAnimator->IsActiveAndEnabled();
}

// Looks at layer 0 only. The archer's attack states run on layer 1 and go through
// ArcherStateIsOneOf.
bool AnimatorComponent::CurrentIsOneOf(const StateNames& states) const {
    return mAnimator && states.Has(mAnimator->CurrentState(0).nameHash);
}

// The common path of the generated queries. The needs set, when given, is tested before the
// current state is read.
bool AnimatorComponent::Ask(const StateNames& states, const StateNames* needs) const {
    if (!IsReady()) return false;
    // One of the needed states is enough. isRun, for example, works on a controller that has
    // "QTEWalk" and none of the others, while isNormalIdle says no without "Idle", even if
    // "NormalIdle" is playing.
    if (needs && std::ranges::none_of(needs->hashes, [this](int hash) { return mAnimator->HasState(0, hash); })) {
        return false;
    }
    return CurrentIsOneOf(states);
}

// A bow unit whose ChangeResource is set counts as melee here, which moves its attack queries from
// layer 1 to layer 0 and sends its "Attack" requests to the melee combo.
bool AnimatorComponent::IsArcher() const { return UnitObject && UnitObject->mIsArrow && !UnitObject->ChangeResource; }

bool AnimatorComponent::IsSocialCurrent() const {
    // Reads mAnimator without a test, so callers ask IsReady first. The null test keeps an unset
    // social controller from matching an animator that has none.
    return mSRAnimatorController && mAnimator->Controller() == mSRAnimatorController;
}

bool AnimatorComponent::ArcherStateIsOneOf(const StateNames& states) {
    // Refreshes mStateInfo1 as a side effect, which is why the attack queries are not const.
    // ArrowUpdate reads the state's hash from that member after calling isAttack. The animator
    // must already have been tested.
    mStateInfo1 = mAnimator->CurrentState(1);
    return states.Has(mStateInfo1.nameHash);
}

// Defines one query with its own static name set. The parentheses around the braces keep the
// commas inside a single macro argument and then become the constructor call: isDash turns into
// kStates({"Dash"}) followed by Ask(kStates). An optional third argument names a function that
// returns a shared needs set; without it the presence of states is not checked.
#define KAGE_QUERY(Query, states, ...)                    \
    bool AnimatorComponent::Query() const {               \
        static const StateNames kStates states;           \
        return Ask(kStates __VA_OPT__(, &__VA_ARGS__())); \
    }
// The same with a needs set written in place, for queries whose requirement is not one of the
// shared sets.
#define KAGE_QUERY_NEEDS(Query, states, needs)                \
    bool AnimatorComponent::Query() const {                   \
        static const StateNames kStates states, kNeeds needs; \
        return Ask(kStates, &kNeeds);                         \
    }

// The sets overlap, so several queries can be true for one state: AtkRun_2 answers to isRunAttack,
// isRunAttackRight and isRunAttackLean. Near twins differ on purpose-built edges: isEmbraceAll
// includes EmbraceEnd and isEmbraceStatus does not, and isSASitGround includes SitGroundUp while
// isSASitGroundDown leaves it out. The names must match the controllers' states exactly; a
// misspelt one raises no error and simply never matches.
KAGE_QUERY(isIdle, ({"Idle", "NormalIdle", "PlotIdle"}), IdleOrNormalIdle)
KAGE_QUERY_NEEDS(isNormalIdle, ({"NormalIdle"}), ({"Idle"}))
KAGE_QUERY_NEEDS(isFightIdle, ({"FightIdle"}), ({"FightIdle"}))
KAGE_QUERY_NEEDS(isRun,
                 ({"Run", "FightRun", "RunStop", "FightRunStop", "Search", "QTEWalk", "QTELeftWalk", "QTERightWalk",
                   "Patrol"}),
                 ({"Run", "FightRun", "RunStop", "FightRunStop", "Patrol", "QTEWalk"}))
KAGE_QUERY(isOnlyRun, ({"Run", "FightRun"}), RunOrFightRun)
KAGE_QUERY(isRunOrFightRun, ({"Run", "FightRun"}), RunOrFightRun)
KAGE_QUERY_NEEDS(isFightRun, ({"FightRun"}), ({"FightRun"}))
KAGE_QUERY_NEEDS(isRunStop, ({"RunStop", "FightRunStop"}), ({"RunStop", "FightRunStop"}))
KAGE_QUERY_NEEDS(isPatrol, ({"Patrol"}), ({"Patrol"}))
KAGE_QUERY_NEEDS(isLeftWalk, ({"Lwalk"}), ({"Lwalk"}))
KAGE_QUERY_NEEDS(isRightWalk, ({"Rwalk"}), ({"Rwalk"}))
KAGE_QUERY_NEEDS(isAlert, ({"Alert"}), ({"Alert"}))
KAGE_QUERY(isJump, ({"JumpUp", "JumpDown", "JumpTwoUp", "JumpStart"}))
KAGE_QUERY(isJumpEnd, ({"JumpEnd"}))
KAGE_QUERY_NEEDS(isBorn, ({"Replace", "Born"}), ({"Born", "Replace"}))
KAGE_QUERY(isRunAttack,
           ({"AtkRun_1", "AtkRun_2", "AtkRun_3", "AtkRun_4", "AtkRun_5", "AtkRun_6", "AtkRun_7", "AtkRun_8"}))
KAGE_QUERY(isRunAttackForward, ({"AtkRun_1"}))
KAGE_QUERY(isRunAttackRight, ({"AtkRun_2", "AtkRun_3", "AtkRun_4"}))
KAGE_QUERY(isRunAttackBack, ({"AtkRun_5"}))
KAGE_QUERY(isRunAttackLeft, ({"AtkRun_6", "AtkRun_7", "AtkRun_8"}))
KAGE_QUERY(isRunAttackLean, ({"AtkRun_1", "AtkRun_2", "AtkRun_8"}))
KAGE_QUERY(isSkillWindTarget_Attack_Back, ({"BackSkill_8"}))
KAGE_QUERY(isRoll, ({"Roll", "RollBack", "RockRoll", "RockRollBack"}), RollState)
KAGE_QUERY(isRollAndNotRock, ({"Roll", "RollBack"}), RollState)
KAGE_QUERY(isRollAndRock, ({"RockRoll", "RockRollBack"}), RollState)
KAGE_QUERY(isRollBackSkill, ({"BackSkill_31", "BackSkill_32"}), RollState)
KAGE_QUERY(isDash, ({"Dash"}))
KAGE_QUERY(isCS, ({"CS_Loop", "CS"}))
KAGE_QUERY(isACT, ({"SendPower", "SendPowerLoop", "GetPower", "GetPowerLoop"}))
KAGE_QUERY(isHurt, ({"GetHitRight", "GetHitLeft", "GetHitForward", "GetHitGround", "GetHitGroundUp", "BreakWill",
                     "BreakWill_Loop", "GetAir", "GetAirHigh", "GetHitGroundLoop", "GetDownUp", "GetFly", "GetFlyHit",
                     "GetFlyKeep", "GetFlyDown"}))
KAGE_QUERY(isBreakWill, ({"BreakWill", "BreakWill_Loop"}))
KAGE_QUERY(isGetHitGround, ({"GetHitGround"}))
KAGE_QUERY(isGetHitGroundLay, ({"GetHitGroundLay"}))
KAGE_QUERY(isGetAir, ({"GetAir"}))
KAGE_QUERY(isGetAirHigh, ({"GetAirHigh"}))
KAGE_QUERY(isGetFly, ({"GetFly"}))
KAGE_QUERY(isGetFlyHit, ({"GetFlyHit"}))
KAGE_QUERY(isGetFlyKeep, ({"GetFlyKeep"}))
KAGE_QUERY(isGetFlyDown, ({"GetFlyDown"}))
KAGE_QUERY(isSitDown, ({"SitDown", "SitIdle", "StandUp"}), IdleOrNormalIdle)
KAGE_QUERY(isSitIdle, ({"SitIdle"}), IdleOrNormalIdle)
KAGE_QUERY(isGather,
           ({"CommonCollect", "CommonCollectLoop", "CommonCollectEnd", "fishing", "fishingLoop", "fishingEnd",
             "collect4"}),
           IdleOrNormalIdle)
KAGE_QUERY(isLiftState, ({"LiftIdle", "LiftWalk"}))
KAGE_QUERY(isLiftUp, ({"LiftUp"}))
KAGE_QUERY(isLiftWalk, ({"LiftWalk"}), CarryIdleOrNormalIdle)
KAGE_QUERY(isLiftIdle, ({"LiftIdle"}), CarryIdleOrNormalIdle)
KAGE_QUERY(isCarryIdle, ({"CarryIdle"}), CarryIdleOrNormalIdle)
KAGE_QUERY_NEEDS(isCarryWalk, ({"CarryWalk"}), ({"CarryWalk"}))
KAGE_QUERY_NEEDS(isCarryState, ({"PickUp", "CarryIdle", "CarryWalk", "PutDown"}), ({"CarryWalk"}))
KAGE_QUERY(isCarryUpAndDown, ({"PickUp", "PutDown"}))
KAGE_QUERY_NEEDS(isPickUp, ({"PickUp"}), ({"PickUp"}))
KAGE_QUERY_NEEDS(isPutDown, ({"PutDown"}), ({"PutDown"}))
KAGE_QUERY(isEmbraceStatus,
           ({"EmbraceMM", "EmbraceIdleMM", "EmbraceWalkMM", "EmbraceMW", "EmbraceIdleMW", "EmbraceWalkMW"}))
KAGE_QUERY(isEmbraceAll, ({"EmbraceIdleMM", "EmbraceWalkMM", "EmbraceMM", "EmbraceMW", "EmbraceEnd", "EmbraceIdleMW",
                           "EmbraceWalkMW"}))
KAGE_QUERY(isEmbraceMoveAIdle, ({"EmbraceIdleMM", "EmbraceWalkMM", "EmbraceIdleMW", "EmbraceWalkMW"}))
KAGE_QUERY(isEmbraceIdle, ({"EmbraceIdleMM", "EmbraceIdleMW"}))
KAGE_QUERY(isEmbraceWalk, ({"EmbraceWalkMM", "EmbraceWalkMW"}))
KAGE_QUERY(isBEmbraceAll, ({"BEmbraceMove", "BEmbrace", "BEmbraceIdle"}))
KAGE_QUERY(isBEmbrace, ({"BEmbrace", "BEmbraceIdle"}))
KAGE_QUERY(isBEmbraceWalk, ({"BEmbraceMove"}))
KAGE_QUERY(isGiveFlower, ({"GiveFlower", "GiveFlowerIdle", "GiveFlowerEnd"}))
KAGE_QUERY(isBFlower, ({"BFlower"}))
KAGE_QUERY(isSASitGround, ({"SitGround", "SitGroundIdle", "SitGroundUp"}))
KAGE_QUERY(isSASitGroundDown, ({"SitGround", "SitGroundIdle"}))
KAGE_QUERY(isSASitUp, ({"SitGroundUp"}))
KAGE_QUERY(isDancing, ({"Dancing"}))
KAGE_QUERY(isHeart, ({"Heart"}))
KAGE_QUERY_NEEDS(isHandstandTo, ({"HandstandTo"}), ({"HandstandTo"}))
KAGE_QUERY_NEEDS(isHandstand, ({"HandstandPatrol"}), ({"HandstandPatrol"}))
KAGE_QUERY_NEEDS(isHandstandWalk, ({"HandstandWalk"}), ({"HandstandWalk"}))

#undef KAGE_QUERY
#undef KAGE_QUERY_NEEDS

bool AnimatorComponent::isSkill() const {
    // The lambda joins the two lists once, at the first call, so names added to ActionDefine later
    // are not seen. Roll, RollBack and Dash count as skills here, which ForcePlayAction relies on
    // when it holds back other players' run attacks.
    static const StateNames kStates{[] {
                                        List<std::string> names = ActionDefine::Skills;
                                        names.AddRange(ActionDefine::skill_winds);
                                        return names;
                                    }(),
                                    {"Roll", "RollBack", "Dash"}};
    return Ask(kStates);
}

bool AnimatorComponent::isSkillWind() const {
    // The four loop states are named here in addition to the list. isSkill adds skill_winds but
    // not these loops, so the two queries are not interchangeable.
    static const StateNames kStates{ActionDefine::skill_winds,
                                    {"Skill_Wind_Loop", "Skill_Wind_Loop1", "Skill_Wind_Loop2", "Skill_Wind_Loop3"}};
    return Ask(kStates);
}

bool AnimatorComponent::isSkillWindTarget() const {
    // The three wind-target combo steps are also in isAttack's melee set, so both queries are true
    // during them. ArrowUpdate asks this one first and ignores the request while it holds.
    static const StateNames kStates{
        ActionDefine::skill_winds_target,
        {"Skill_Wind_Target_Loop", "Skill_Wind_Target_Loop1", "Skill_Wind_Target_Loop2", "Skill_Wind_Target_Loop3",
         "wind_target_normalAttack_Combo_1", "wind_target_normalAttack_Combo_2", "wind_target_normalAttack_Combo_3"}};
    return Ask(kStates);
}

bool AnimatorComponent::isBackSkill() const {
    // isSkill does not add this list, so code that means both kinds has to ask both queries.
    static const StateNames kStates{ActionDefine::BackSkills};
    return Ask(kStates);
}

// Covers layer 0 only; a blend in the archer's chain on layer 1 does not show here.
bool AnimatorComponent::isInTransition() const { return IsReady() && mAnimator->IsInTransition(0); }

// The social-action list is a table's, and grows as tables load, so it is not hashed ahead.
bool AnimatorComponent::isSealIng() const {
    static const StateNames kStates{"Seal_Loop", "Seal"};
    // A state named "Seal" counts only while the social controller is in use. IsReady must stay
    // first, because IsSocialCurrent reads the animator without a test.
    return IsReady() && IsSocialCurrent() && CurrentIsOneOf(kStates);
}

bool AnimatorComponent::isSocialActions() const {
    if (!IsReady() || !IsSocialCurrent()) return false;
    // The state is read once and compared with each name, so the whole scan judges the same
    // moment. The cost grows with the table, and the controller test above spares it for units
    // outside social actions.
    const AnimatorStateInfo state = mAnimator->CurrentState(0);
    return std::ranges::any_of(SocialactionsData::GetSocialActions(),
                               [&state](const std::string& name) { return state.IsName(name); });
}

// Tells the chains whether to continue: on a no, AttackUpdate and ArrowUpdate start over at step
// 1.
bool AnimatorComponent::isAttack() {
    if (!IsReady()) return false;
    // Tests mIsArrow rather than IsArcher, so a bow unit with ChangeResource set is covered too.
    // On a controller with "social" in its name such a unit is never attacking, whatever its
    // layers report.
    if (UnitObject && UnitObject->mIsArrow && mAnimator->Controller()->name.find("social") != std::string::npos) {
        return false;
    }
    if (IsArcher()) {
        // Includes the fourth step but not a fifth, and the leaning forms of steps 1 to 3.
        static const StateNames kArcher{"normalAttack_Combo_1",      "normalAttack_Combo_2",
                                        "normalAttack_Combo_3",      "normalAttack_Combo_4",
                                        "Lean_normalAttack_Combo_1", "Lean_normalAttack_Combo_2",
                                        "Lean_normalAttack_Combo_3"};
        return ArcherStateIsOneOf(kArcher);
    }
    static const StateNames kMelee{"normalAttack_Combo_1",
                                   "normalAttack_Combo_2",
                                   "normalAttack_Combo_3",
                                   "normalAttack_Combo_4",
                                   "normalAttack_Combo_5",
                                   "wind_target_normalAttack_Combo_1",
                                   "wind_target_normalAttack_Combo_2",
                                   "wind_target_normalAttack_Combo_3"};
    return CurrentIsOneOf(kMelee);
}

// Step n of the combo; steps 1 to 3 also have a wind-target form (melee) and a leaning form (archer).
bool AnimatorComponent::IsAttackStep(int step) {
    // The step must be from 1 to 5, since it indexes the tables below without a check. The five
    // wrappers after this method pass constants within that range. Unlike isAttack, this does not
    // rule out social controllers.
    if (!IsReady()) return false;
    static const std::vector<StateNames> kMelee{{"normalAttack_Combo_1", "wind_target_normalAttack_Combo_1"},
                                                {"normalAttack_Combo_2", "wind_target_normalAttack_Combo_2"},
                                                {"normalAttack_Combo_3", "wind_target_normalAttack_Combo_3"},
                                                {"normalAttack_Combo_4"},
                                                {"normalAttack_Combo_5"}};
    // Has five rows like the melee table, so one index range serves both kinds.
    static const std::vector<StateNames> kArcher{{"normalAttack_Combo_1", "Lean_normalAttack_Combo_1"},
                                                 {"normalAttack_Combo_2", "Lean_normalAttack_Combo_2"},
                                                 {"normalAttack_Combo_3", "Lean_normalAttack_Combo_3"},
                                                 {"normalAttack_Combo_4"},
                                                 {"normalAttack_Combo_5"}};
    const StateNames& states = (IsArcher() ? kArcher : kMelee)[step - 1];
    // Table and layer must follow the same IsArcher answer: the archer's rows are compared with
    // layer 1, the melee rows with layer 0.
    return IsArcher() ? ArcherStateIsOneOf(states) : CurrentIsOneOf(states);
}

bool AnimatorComponent::isAttack1() { return IsAttackStep(1); }
bool AnimatorComponent::isAttack2() { return IsAttackStep(2); }
bool AnimatorComponent::isAttack3() { return IsAttackStep(3); }
bool AnimatorComponent::isAttack4() { return IsAttackStep(4); }
bool AnimatorComponent::isAttack5() { return IsAttackStep(5); }

bool AnimatorComponent::isCarrierAttack() {
    if (!IsReady()) return false;
    // The melee side looks for "Attack_1", not for the first combo state, so isAttack1 and this
    // query differ for melee units. For archers only the upright first shot counts, not the
    // leaning one.
    static const StateNames kMelee{"Attack_1"}, kArcher{"normalAttack_Combo_1"};
    return IsArcher() ? ArcherStateIsOneOf(kArcher) : CurrentIsOneOf(kMelee);
}

bool AnimatorComponent::CheckActionStatus(std::string_view actionName) const {
    // Compares by name on each call, for names known only at run time. The sets above compare
    // hashes prepared once.
    return IsReady() && mAnimator->CurrentState(0).IsName(actionName);
}

// RealForcePlayAction uses this to tell a replay of the current action from a change to another.
bool AnimatorComponent::isAnimName(std::string_view actionName) const { return CheckActionStatus(actionName); }

bool AnimatorComponent::HasState(int layer, int stateHash) const {
    // Takes a hash as made by Animator::Hash and, unlike the queries, accepts a layer. It does not
    // ask for an active animator, so a disabled one can still be searched.
    return mAnimator && mAnimator->HasState(layer, stateHash);
}

bool AnimatorComponent::HasParam(int paramHash) const {
    if (!mAnimator) return false;
    // The parameter list is fetched and searched on each call, so callers that ask every frame do
    // better to keep the answer for as long as the controller stays the same.
    const List<AnimatorParameter> parameters = mAnimator->Parameters();
    return std::ranges::any_of(
        parameters, [paramHash](const AnimatorParameter& parameter) { return parameter.NameHash() == paramHash; });
}

bool AnimatorComponent::IsHaveParam(std::string_view paramName) const {
    // Compares plain names instead of hashes, and also says no when the animator has no
    // controller.
    if (!mAnimator || !mAnimator->Controller()) return false;
    const List<AnimatorParameter> parameters = mAnimator->Parameters();
    return std::ranges::any_of(parameters,
                               [paramName](const AnimatorParameter& parameter) { return parameter.name == paramName; });
}

bool AnimatorComponent::IsCurrentState(std::string_view name) const {
    // The same comparison as CheckActionStatus but without IsReady, so it can also answer yes on
    // an inactive animator.
    return mAnimator && mAnimator->CurrentState(0).IsName(name);
}

AnimatorStateInfo AnimatorComponent::GetStateInfo() {
    // Refreshes mStateInfo, the member that AttackUpdate also writes. Without an animator the last
    // stored value is returned, so the result can be stale.
    if (mAnimator) mStateInfo = mAnimator->CurrentState(0);
    return mStateInfo;
}

// The end of the window is included: with a last roll at 10.0 and a window of 0.5, the answer is
// yes at 10.5 and no at 10.6.
bool AnimatorComponent::IsRollBackTime() const { return Time::RealNow() - mLastRollBackTime <= mInRollBackTime; }

}  // namespace kage

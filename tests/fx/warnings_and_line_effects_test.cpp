// Skill warnings, the transfer slot and the server's line effects.
#include "effects_fixture.h"
#include "fx/authored_animations.h"
#include "fx/i_effect.h"
#include "script/lua_environment.h"

namespace kage {
namespace {

using testing::ElementsAre;

class WarningTest : public EffectTest {
protected:
    WarningTest() {
        // The nested animation is what the tests read to see whether a warning's time reached the
        // authored parts.
        Template("Prefab/Effect/Circle")->Transform()->Find("w1/p")->Object()->AddComponent<CurveAnimation>();
        Row(10, "Circle", true);
    }
    // Returns the object of the last effect the search lists, or null if there is none. The tests
    // count on the latest play being last and on pooled, inactive effects not being found.
    Ref<SceneObject> Newest() const {
        const List<Ref<ISkillEffect>> all = SceneObject::FindComponents<ISkillEffect>();
        return all.IsEmpty() ? nullptr : all[all.Count() - 1]->Object();
    }
};

TEST_F(WarningTest, StandsWhereItsFormSaysAndLastsItsTime) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", ObjID(1, 1), {0, 0, 0});
    // The caster's own turn must not matter for a path to a point, but it is added in the angle
    // form further down.
    npc->Transform()->SetEulerAngles({0, 30, 0});
    mEffects->PlayWarningEffect(npc, 10, 1.5f, Vector3{10, 2, 0}, true);
    const Ref<SceneObject> path = Newest();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Name(), "Prefab/Effect/Circle") << "no quality folder, whatever the row says";
    EXPECT_EQ(path->Transform()->Position(), (Vector3{10, 2, 0}));
    // The path is stretched to the flat distance: the point lies 10 away along x, and its height
    // of 2 does not lengthen it.
    EXPECT_EQ(path->Transform()->LocalScale(), (Vector3{1, 1, 10}));
    EXPECT_NEAR(path->Transform()->EulerAngles().y, 90, 1e-3) << "facing away from the caster";
    // The warning's 1.5 seconds replace the duration of the animation two levels down, so that the
    // picture fills up just as the warning ends.
    EXPECT_EQ(path->Transform()->Find("w1/p")->Object()->GetComponent<CurveAnimation>()->duration, 1.5f);
    const Ref<ISkillEffect> effect = EffectOf(path);
    EXPECT_TRUE(effect->Warning() && !effect->IsSkill());
    // A warning leaves the shared effect index at 0.
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 0);

    // On the caster's own spot the path has no direction and no length, and still no NaN.
    mEffects->PlayWarningEffect(npc, 10, 1, Vector3{0, 5, 0}, true);
    EXPECT_EQ(Newest()->Transform()->Rotation(), Quaternion::Identity());

    // The typed null picks the overload for a target unit. The warning then stands at the caster.
    mEffects->PlayWarningEffect(npc, 10, 1, Ref<IUnitObject>());
    EXPECT_EQ(Newest()->Transform()->Position(), npc->Position()) << "a target form without a target";
    // A float picks the angle form, counted from the caster's facing: 30 + 90 = 120.
    mEffects->PlayWarningEffect(npc, 10, 1, 90.0f);
    EXPECT_NEAR(Newest()->Transform()->EulerAngles().y, 120, 1e-3);

    // Long enough to outlast the longest of the four warnings played so far, 1.5 seconds, so the
    // search below finds no active effect.
    Tick(50);
    EXPECT_FALSE(path->ActiveSelf());
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
    const int loads = mShelf->loads;
    mEffects->PlayWarningEffect(npc, 10, 3);
    EXPECT_EQ(mShelf->loads, loads) << "from the pool, started again";
    const Ref<SceneObject> again = Newest();
    // The reused object was set up for a shorter warning. Both its life and its animation must
    // take the new 3 seconds, or it would vanish or fill up too early.
    EXPECT_EQ(EffectOf(again)->DestroyTime(), 3);
    EXPECT_EQ(again->Transform()->Find("w1/p")->Object()->GetComponent<CurveAnimation>()->duration, 3);
}

TEST_F(WarningTest, ALoadThatEndsAfterItsCasterLeftPlaysNothing) {
    // Holds the loads back until Deliver, which opens the gap in which a unit can leave.
    mShelf->later = true;
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc");
    const Ref<NpcObject> target = Unit<NpcObject>("Target");
    // Two cases in one: here the destroyed unit is the target, and in the next call it is the
    // caster. Either loss has to cancel the play.
    mEffects->PlayWarningEffect(npc, 10, 1, target);
    mEffects->PlayWarningEffect(target, 10, 1);
    SceneObject::Destroy(target->Object());
    // The unit is gone only once the frame ends, so this step must come before the delivery.
    Step();
    mShelf->Deliver();
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
    // Row 405 does not exist. Two plays of it leave one log line, unlike the line effects, which
    // report a missing row for each line.
    mEffects->PlayWarningEffect(npc, 405, 1);
    mEffects->PlayWarningEffect(npc, 405, 1);
    EXPECT_EQ(std::ranges::count_if(
                  mLog.Lines(),
                  [](const std::string& line) { return line.find("play effect null:405") != std::string::npos; }),
              1);
}

TEST_F(WarningTest, TheTransferSlotGivesBackOnlyTheUseItRemembers) {
    Template("Fx/Transfer");
    const Ref<RoleObject> player = Unit<RoleObject>("Player");
    // Stopping while the slot is still empty must be harmless.
    mEffects->StopCSEffect();
    mEffects->PlayCSEffect(player, "Fx/Transfer");
    const Ref<SceneObject> first = mEffects->CSEffect();
    ASSERT_TRUE(first);
    EXPECT_EQ(EffectOf(first)->DestroyTime(), EffectManager::kShortSeconds);
    mEffects->StopCSEffect();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(mEffects->CSEffect());

    // It returns by itself, and another play of the same path takes it; the stale slot leaves that one alone.
    mEffects->PlayCSEffect(player, "Fx/Transfer");
    // Outlasts kShortSeconds, so the effect goes back to the pool without StopCSEffect and the
    // slot is not told.
    Tick(100);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(mEffects->CSEffect(), first) << "the slot keeps naming it";
    // Takes the object that the slot still names. From here the object alone no longer tells whose
    // it is, only the use does.
    mEffects->PlayEffect(nullptr, nullptr, {}, false, false, "Fx/Transfer", false, Record(), 0, 5, 0, false, false);
    ASSERT_EQ(mPlayed[0], first);
    // The slot's use is over, so this must not switch off the object that now belongs to the other
    // play.
    mEffects->StopCSEffect();
    EXPECT_TRUE(first->ActiveSelf());

    // The same, returned and taken again within one frame.
    mPool->AddPool(first);
    mEffects->PlayCSEffect(player, "Fx/Transfer");
    ASSERT_EQ(mEffects->CSEffect(), first);
    mPool->AddPool(first);
    mEffects->PlayEffect(nullptr, nullptr, {}, false, false, "Fx/Transfer", false, Record(), 0, 5, 0, false, false);
    ASSERT_EQ(mPlayed[1], first);
    mEffects->StopCSEffect();
    EXPECT_TRUE(first->ActiveSelf()) << "a use taken within the frame of the return";
}

class LineEffectTest : public EffectTest {
protected:
    // Builds a beam with a "start" and an "end" child, a hit effect, and two units 6 apart along
    // x. Many expected positions below are read off these places.
    LineEffectTest() {
        mLine = Template("Prefab/Effect/Mid/Beam");
        SceneObject::Create("start", mLine->Transform());
        SceneObject::Create("end", mLine->Transform());
        Row(20, "Beam");
        Template("Prefab/Effect/Hit");
        Row(21, "Hit");
        mA = Unit<NpcObject>("A", ObjID(1, 1), {0, 0, 0});
        mB = Unit<NpcObject>("B", ObjID(2, 1), {6, 0, 0});
    }
    int Live() const { return mEffects->ServerEffects().Count(); }
    // As the server's command starts one, with the units already known instead of found in the registry.
    template <class T>
    Shared<T> Start(std::string_view type, ObjID from, ObjID to, int64_t hit = 0) {
        // The type name decides the class made, so T must match it for the cast at the end to give
        // something usable.
        const Shared<IEffect> effect = IEffect::CreateEffect(type, 20, hit);
        effect->SenderIdent = from;
        effect->ReceiverIdent = to;
        // An ident that is neither A's nor B's leaves the unit null, the same as a unit that
        // cannot be found.
        effect->Sender = from == mA->Ident ? mA : from == mB->Ident ? mB : nullptr;
        effect->Receiver = to == mA->Ident ? mA : to == mB->Ident ? mB : nullptr;
        // The units are set first because OnInit may already use them, and the effect joins the
        // list only afterwards.
        effect->OnInit();
        mEffects->AddSpecailEffect(effect);
        return effect.As<T>();
    }

    // The template itself, kept so that tests can copy it or hand it to a script as a loaded
    // asset.
    Ref<SceneObject> mLine;
    Ref<NpcObject> mA, mB;
};

// An effect that counts its updates and ends, and that can fail in its update, after it removed itself or not.
class FailingEffect : public IEffect {
public:
    void OnUpdate() override {
        // Counted before anything can throw, so a failed update counts too.
        ++updates;
        // Comes before the throw, so the list's error handling can meet an effect that has already
        // taken itself out.
        if (removesItself) RemoveSelf();
        if (fails) throw NullReference("a beam end that is gone");
    }
    void OnDestroy() override {
        // Asked before the base class runs. A repeated OnDestroy on an effect that has ended is
        // not counted, so ends tells how often it really ended.
        if (!IsEnded()) ++ends;
        IEffect::OnDestroy();
    }

    bool fails = false;
    bool removesItself = false;
    int updates = 0;
    int ends = 0;
};

TEST_F(LineEffectTest, AnEffectThatThrowsIsLoggedAndEndedOnceAndTheOthersRunOn) {
    for (const bool removesItself : {false, true}) {
        mLog.Clear();
        const auto before = MakeShared<FailingEffect>(), failing = MakeShared<FailingEffect>(),
                   after = MakeShared<FailingEffect>();
        for (const Shared<FailingEffect>& effect : {before, failing, after}) mEffects->AddSpecailEffect(effect);
        // Only the middle effect fails. The neighbours show what a failure does to those updated
        // before and after it.
        failing->fails = true;
        failing->removesItself = removesItself;
        EXPECT_NO_THROW(Tick()) << removesItself;
        EXPECT_TRUE(mLog.Contains("FailingEffect.OnUpdate: a beam end that is gone")) << removesItself;
        EXPECT_EQ(failing->ends, 1) << removesItself;
        ASSERT_THAT(mEffects->ServerEffects(), ElementsAre(before, after)) << removesItself;
        // The one after a failing effect that stayed in its place is still updated in that frame.
        EXPECT_EQ(after->updates, removesItself ? 0 : 1);
        // Two more frames: before gets 1 + 2 = 3 and after gets 0 + 2 or 1 + 2, while the failing
        // one stays at 1 because it is no longer listed.
        Tick(2);
        EXPECT_EQ(before->updates, 3) << removesItself;
        EXPECT_EQ(failing->updates, 1) << removesItself;
        EXPECT_EQ(after->updates, removesItself ? 2 : 3) << removesItself;
        // Empties the list, so the second round starts with its own three effects only.
        mEffects->UnLoad();
    }
}

TEST_F(LineEffectTest, TheServerNamesFiveKindsExactly) {
    struct Case {
        const char* type;
        const std::type_info* kind;
    };
    // LINE_EFFECT4 makes the same class as LINE_EFFECT1. Names must match in case, and the destroy
    // command is no kind of effect, so those give null.
    const Case cases[] = {{"LINE_EFFECT", &typeid(LineEffect)},
                          {"LINE_EFFECT1", &typeid(LineEffect1)},
                          {"LINE_EFFECT4", &typeid(LineEffect1)},
                          {"LINE_EFFECT2", &typeid(LineEffect2)},
                          {"LINE_EFFECT3", &typeid(LineEffect3)},
                          {"line_effect1", nullptr},
                          {"", nullptr},
                          {"DESTORY_LINE_EFFECT", nullptr}};
    for (const Case& c : cases) {
        const Shared<IEffect> effect = IEffect::CreateEffect(c.type, 7, 8);
        ASSERT_EQ(bool(effect), c.kind != nullptr) << c.type;
        if (!effect) continue;
        EXPECT_EQ(typeid(*effect), *c.kind) << c.type;
        // Made with 7 and 8, so the sum 15 shows that both numbers arrived.
        EXPECT_EQ(effect->EffectID + effect->EffectID2, 15);
    }
}

TEST_F(LineEffectTest, RemovalTakesTheLastMatchInEitherOrderAndEndsItOnce) {
    GiveModel(mA);
    GiveModel(mB);
    // Two beams of one kind between the same units, one in each direction, so a removal by idents
    // matches both.
    Start<LineEffect1>("LINE_EFFECT1", mA->Ident, mB->Ident);
    Start<LineEffect1>("LINE_EFFECT1", mB->Ident, mA->Ident);
    // An unknown type adds nothing to the list and must not throw.
    mEffects->PlayServerEffect("NO_SUCH", 20, mB->Ident, mA->Ident, 0);
    ASSERT_EQ(Live(), 2);
    const Shared<IEffect> first = mEffects->ServerEffects()[0];
    const Shared<IEffect> second = mEffects->ServerEffects()[1];
    Tick();
    const Ref<SceneObject> beam = second.As<LineEffect1>()->mEffect1;
    // The second beam runs from B to A, so its end is at A: the origin, raised by the spine's
    // height of 1.
    EXPECT_EQ(second.As<LineEffect1>()->mEnd1->Position(), (Vector3{0, 1, 0})) << "its end on A's spine";

    mEffects->RemoveServerEffect("LINE_EFFECT1", 20, mA->Ident, mB->Ident);
    EXPECT_EQ(Live(), 2) << "only a destroy command removes";
    // The idents are given as A to B, which fits the first beam exactly, yet the later B to A beam
    // goes, since order is ignored and the last match wins.
    mEffects->RemoveServerEffect("DESTORY_LINE_EFFECT", 20, mA->Ident, mB->Ident);
    ASSERT_THAT(mEffects->ServerEffects(), ElementsAre(first));
    EXPECT_FALSE(beam->ActiveSelf());

    // Ended twice, by a script or the server, it gives back nothing that another effect has taken since.
    Start<LineEffect1>("LINE_EFFECT1", mA->Ident, mB->Ident);
    // The new beam has taken the returned object from the pool. This sets up the risk tested next:
    // the ended effect once owned the same object.
    EXPECT_EQ(mEffects->ServerEffects()[1].As<LineEffect1>()->mEffect1, beam);
    // The ended effect is no longer in the list, and its own OnDestroy runs a second time. Neither
    // may switch off the beam now used by the new effect.
    mEffects->RemoveSpecailEffect(second);
    second->OnDestroy();
    EXPECT_TRUE(beam->ActiveSelf());

    mEffects->UnLoad();
    EXPECT_EQ(Live(), 0);
    EXPECT_FALSE(beam->ActiveSelf());
}

TEST_F(LineEffectTest, FourBeamsTakeWhatThePoolHoldsLoadTheRestAndFollowOnceEveryPointIsKnown) {
    for (int i = 0; i < 2; ++i) {
        const Ref<SceneObject> copy = SceneObject::Instantiate(mLine);
        // AddPool gets no path, so the copy must carry it as its name for the effect to find it.
        copy->SetName("Prefab/Effect/Mid/Beam");
        mPool->AddPool(copy);
    }
    const Shared<LineEffect3> line = Start<LineEffect3>("LINE_EFFECT3", mA->Ident, mB->Ident);
    EXPECT_EQ(mShelf->loads, 2) << "lines 1 and 2 from the pool, 3 and 4 loaded";
    Tick();
    // Without B's model there is no point to attach to, so the beams stay where they were placed
    // and the end's position can be noted.
    EXPECT_FALSE(line->mReceiverTransL1) << "B has no model yet";
    const Vector3 placed = line->mEnd1->Position();

    GiveModel(mA);
    GiveModel(mB);
    mB->ModelObject->Transform()->Find("Bip001 L UpperArm")->SetLocalPosition({0, 2, 0});
    Tick();
    // The lines begin to follow in the first update after both models exist, with no new start
    // needed.
    EXPECT_NE(line->mEnd1->Position(), placed);
    EXPECT_EQ(line->mEnd2->Position(), (Vector3{6, 2, 0}));
    EXPECT_EQ(line->mStart3->Position(), (Vector3{0, 1, 0}));
}

TEST_F(LineEffectTest, AScriptDrivesABeamAsTheEffectListDoes) {
    GiveModel(mA);
    GiveModel(mB);
    // The script does by hand what the manager does otherwise: it sets the units, looks up their
    // points, hands over the loaded template and ends the effect. The beam never enters the effect
    // list.
    LuaEnvironment lua;
    lua.Globals().Set("from", Ref<IUnitObject>(mA));
    lua.Globals().Set("to", Ref<IUnitObject>(mB));
    lua.Globals().Set("template", mLine);
    // The order matters: SetIUnit needs Sender and Receiver, and LoadEffectComplete places the
    // beam at the points found. The instance takes the given path as its name, and its end stands
    // at B's x of 6.
    lua.Run(R"(
        local beam = IEffect.CreateEffect('LINE_EFFECT1', 20, 0)
        beam.Sender = from
        beam.Receiver = to
        beam:SetIUnit()
        beam:LoadEffectComplete(template, 'Prefab/Effect/Mid/Beam')
        assert(beam.mEffect1 ~= nil and beam.mEffect1.Name == 'Prefab/Effect/Mid/Beam')
        assert(beam.mEnd1.Position.x == 6)
        beam:OnDestroy()
        assert(beam.mEffect1 == nil))",
            "beam");
}

TEST_F(LineEffectTest, AnEffectWithoutItsRowSaysSoForEachLineAndWaitsIdle) {
    const auto missing = [this] {
        return std::ranges::count_if(mLog.Errors(), [](const std::string& line) {
            return line.find("play effect null:404") != std::string::npos;
        });
    };
    // Two effects of four lines each, and the missing row is reported per line without merging: 2
    // * 4 = 8.
    for (int sent = 0; sent < 2; ++sent) {
        const Shared<IEffect> effect = IEffect::CreateEffect("LINE_EFFECT", 404, 0);
        effect->SenderIdent = mA->Ident;
        effect->ReceiverIdent = mB->Ident;
        // Only the idents are set here, not the units themselves, and a missing row still must not
        // break the start.
        effect->OnInit();
        mEffects->AddSpecailEffect(effect);
    }
    EXPECT_EQ(missing(), 8) << "four lines each";
    // Thirty updates with nothing to draw: the effects neither throw nor end, and nothing is
    // loaded for them. They stay listed until something removes them.
    Tick(30);
    EXPECT_EQ(Live(), 2);
    EXPECT_EQ(mShelf->loads, 0);
}

TEST_F(LineEffectTest, AChainFlashFliesWaitsHitsAndEndsByItself) {
    // The last argument names row 21, the effect played on the receiver when the flash ends.
    const Shared<LineEffect2> flash = Start<LineEffect2>("LINE_EFFECT2", mA->Ident, mB->Ident, 21);
    ASSERT_EQ(Live(), 1);
    // Kept apart, because the flash has ended by the time the test asks whether its object was
    // switched off.
    const Ref<SceneObject> instance = flash->mEffect1;
    Tick(12);
    // Each update moves the flash by 6 / 11.4. After twelve it is at about 6.32, beyond B at 6, so
    // the flight is not clamped to the target.
    EXPECT_NEAR(instance->Transform()->Position().x, 6 * 12 / 11.4f, 1e-3) << "a fixed step a frame, past B";
    // Eighteen updates in all. The flight is over but the wait is not, so the flash is still
    // listed and the hit effect has not been played.
    Tick(6);
    EXPECT_EQ(Live(), 1);
    EXPECT_TRUE(SceneObject::FindComponents<ISkillEffect>().IsEmpty());
    Tick();
    EXPECT_EQ(Live(), 0) << "it ends in its nineteenth update";
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 1) << "and plays the hit effect on B";

    // With one unit missing it removes itself in OnInit, and is neither listed nor ended twice.
    mEffects->PlayServerEffect("LINE_EFFECT2", 20, mA->Ident, ObjID(9, 9), 21);
    EXPECT_EQ(Live(), 0);
    // On one spot the flash stays put, without NaN.
    mB->Transform()->SetPosition({});
    Start<LineEffect2>("LINE_EFFECT2", mA->Ident, mB->Ident);
    Tick(5);
    EXPECT_EQ(mEffects->ServerEffects()[0].As<LineEffect2>()->mEffect1->Transform()->Position(), Vector3());
}

}  // namespace
}  // namespace kage

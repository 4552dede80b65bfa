// Playing effects by path and by row: reuse, placement, quality folders, the live-effect budget and bad input.
#include "effects_fixture.h"
#include "fx/effect_path.h"
#include "script/lua_environment.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Checks how an effect's path is chosen and what EffectManager then does with it: reuse a pooled
// instance or load a template, place it, bind it to a transform and pass it to the callback. The
// path rules are tested first as plain functions over a live count and a maximum. The other tests
// go through the manager, mainly by row id, where a skill row gets a quality folder and can fall
// back on the placeholder. Callbacks collect the instances in mPlayed, and Last() reads the
// newest. The results rest on the static live count and the process-wide row table, which the
// fixture resets around each test.
TEST(EffectPath, FollowsTheCausingUnitAndTheBudget) {
    using enum EffectCauser;
    // In the cases below ownQuality serves the local player, the boss and effects without a
    // causer, and otherQuality serves other players and npcs. An effect that is no skill sits
    // directly under the root.
    const EffectFolders folders{.root = "Fx/", .ownQuality = "Mid", .otherQuality = "Low", .emptyPath = "Fx/Empty"};
    struct Case {
        bool isSkill;
        EffectCauser causer;
        int live, most;
        const char* path;
    };
    // The budget is spent once the live count reaches the maximum: 4 of 5 still plays, 5 of 5
    // gives the placeholder. The local player and the boss are exempt, while None gets the
    // own-quality folder but is still held to the budget. A maximum of 0 is spent from the start,
    // since 0 live effects are not fewer than 0.
    const Case cases[] = {
        {false, OtherPlayer, 9, 0, "Fx/hit"},     // not a skill: never replaced, no folder
        {true, LocalPlayer, 9, 5, "Fx/Mid/hit"},  // the player's own, over the budget
        {true, Boss, 5, 5, "Fx/Mid/hit"},        {true, OtherPlayer, 4, 5, "Fx/Low/hit"},  // one below the maximum
        {true, OtherPlayer, 5, 5, "Fx/Empty"},                                             // at the maximum
        {true, OtherNpc, 0, 0, "Fx/Empty"},  // no scene row has set a maximum yet
        {true, OtherNpc, 1, 5, "Fx/Low/hit"},    {true, None, 2, 5, "Fx/Mid/hit"},
        {true, None, 5, 5, "Fx/Empty"},
    };
    for (const Case& c : cases) {
        EffectFolders now = folders;
        now.liveCount = c.live;
        now.effectMax = c.most;
        // Filled beforehand to show that ComposeEffectPath replaces what the string holds and does
        // not append to it.
        std::string path = "left from an earlier play";
        const bool placeholder = ComposeEffectPath(path, "hit", c.isSkill, c.causer, now);
        EXPECT_EQ(path, c.path) << static_cast<int>(c.causer) << " " << c.live << "/" << c.most;
        // The result is true exactly when the placeholder's path was chosen, so a caller need not
        // compare paths.
        EXPECT_EQ(placeholder, path == "Fx/Empty");
    }
    // The arguments are the row's camera flag, the causer and whether a camera animation runs.
    // With the flag set, another player is refused even during an animation, the local player
    // needs one, and another npc is let through without one.
    EXPECT_FALSE(CameraSkillAllows(true, OtherPlayer, true));
    EXPECT_FALSE(CameraSkillAllows(true, LocalPlayer, false));
    EXPECT_TRUE(CameraSkillAllows(true, LocalPlayer, true));
    EXPECT_TRUE(CameraSkillAllows(true, OtherNpc, false));
    EXPECT_TRUE(CameraSkillAllows(false, OtherPlayer, false));
}

class EffectManagerTest : public EffectTest {
protected:
    // Rows name an effect below Prefab/Effect/, while templates are registered by full path. Slash
    // needs a template in both quality folders because row 1 is a skill; Ring and the placeholder
    // lie directly under the root.
    EffectManagerTest() {
        Template("Prefab/Effect/Mid/Slash");
        Template("Prefab/Effect/Low/Slash");
        Template("Prefab/Effect/Ring");
        Template("Prefab/Effect/EmptyEffect");
        Row(1, "Slash", true);
        Row(2, "Ring");
    }
    // Null while nothing has played, where the index would otherwise be -1.
    Ref<SceneObject> Last() const { return mPlayed.IsEmpty() ? nullptr : mPlayed[mPlayed.Count() - 1]; }
};

TEST_F(EffectManagerTest, ReusesAReturnedInstanceAndLoadsWhileNoneIsPooled) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc");
    mEffects->PlayEffect(nullptr, {1, 0, 0}, 2, Record(), false);
    // The first instance is still out, so the pool has none to give and the shelf is asked a
    // second time.
    mEffects->PlayEffect(nullptr, {2, 0, 0}, 2, Record(), false);
    EXPECT_EQ(mShelf->loads, 2) << "two plays with nothing pooled load twice";
    ASSERT_EQ(mPlayed.Count(), 2);
    const Ref<SceneObject> first = mPlayed[0];
    EXPECT_EQ(first->Name(), "Prefab/Effect/Ring");
    EXPECT_EQ(first->Transform()->Position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(EffectOf(first)->DestroyTime(), 2);
    // Gives the instance an elapsed time above 0 before it goes back, so that the 0 expected after
    // the next play proves a restart.
    Tick(3);
    mPool->AddPool(first);

    mEffects->PlayEffect(npc, {5, 0, 0}, 2, Record(), false);
    EXPECT_EQ(mShelf->loads, 2);
    EXPECT_EQ(Last(), first) << "the returned instance, restarted";
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_FALSE(first->Transform()->Parent());
    EXPECT_EQ(EffectOf(first)->Elapsed(), 0);
    EXPECT_EQ(EffectOf(first)->Sender(), npc);
}

TEST_F(EffectManagerTest, StandsOnItsTransformTurnedByTheAngleOrAtThePointWithout) {
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    anchor->Transform()->SetPosition({4, 1, 0});
    anchor->Transform()->SetEulerAngles({30, 45, 0});
    for (const float angle : {0.0f, 90.0f}) {
        // The transform wins over the point {9, 9, 9}. The anchor's {4, 1, 0} raised by the height
        // 0.5 gives {4, 1.5, 0}. Its heading of 45 plus the angle gives 45 and then 135, while its
        // pitch of 30 is dropped.
        mEffects->PlayEffect(nullptr, anchor->Transform(), {9, 9, 9}, true, true, "Prefab/Effect/Ring", false, Record(),
                             angle, 1, 0.5f, false, false);
        EXPECT_EQ(Last()->Transform()->Position(), (Vector3{4, 1.5f, 0}));
        const Vector3 turn = Last()->Transform()->EulerAngles();
        EXPECT_NEAR(turn.x, 0, 1e-3) << "only the heading is taken";
        EXPECT_NEAR(turn.y, 45 + angle, 1e-3);
        EXPECT_EQ(EffectOf(Last())->BandTransform(), anchor->Transform());
    }
    // Without a transform the point is taken as it is: the height of 0.5 is not added, so y stays
    // 9. The loop flag replaces the lifetime of 1 s with kLoopSeconds.
    mEffects->PlayEffect(nullptr, nullptr, {9, 9, 9}, false, true, "Prefab/Effect/Ring", true, Record(), 0, 1, 0.5f,
                         false, false);
    EXPECT_EQ(Last()->Transform()->Position(), (Vector3{9, 9, 9}));
    EXPECT_EQ(EffectOf(Last())->DestroyTime(), EffectManager::kLoopSeconds);

    // A transform destroyed while the template loads leaves the point.
    mShelf->later = true;
    const Ref<SceneObject> doomed = SceneObject::Create("Doomed");
    // The three rings played above are still out, so this play has to load, and its load waits on
    // the shelf until Deliver().
    mEffects->PlayEffect(nullptr, doomed->Transform(), {7, 0, 0}, true, false, "Prefab/Effect/Ring", false, Record(), 0,
                         1, 0, false, false);
    SceneObject::Destroy(doomed);
    // Lets the destruction take effect before the template arrives, so that the manager finds the
    // transform gone when it places the instance.
    Step();
    mShelf->Deliver();
    EXPECT_EQ(Last()->Transform()->Position(), (Vector3{7, 0, 0}));
    EXPECT_FALSE(EffectOf(Last())->BandTransform());
}

TEST_F(EffectManagerTest, OverTheBudgetOthersPlayThePlaceholderAndTheLocalPlayerNever) {
    // With a maximum of 1, the first counted skill effect already spends the budget.
    mScenes->EffectMax = 1;
    const Ref<RoleObject> player = Unit<RoleObject>("Player");
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other");
    mEffects->PlayEffect(other, Vector3(), 1, Record(), false);
    EXPECT_EQ(Last()->Name(), "Prefab/Effect/Low/Slash");
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 1);
    // The live count of 1 has reached the maximum, so this play gets the placeholder, which is not
    // counted. The play without a causer below meets the same limit.
    mEffects->PlayEffect(other, Vector3(), 1, Record(), false);
    EXPECT_EQ(Last()->Name(), "Prefab/Effect/EmptyEffect");
    EXPECT_TRUE(EffectOf(Last())->IsEmptyEffect());
    mEffects->PlayEffect(nullptr, Vector3(), 1, Record(), false);
    EXPECT_EQ(Last()->Name(), "Prefab/Effect/EmptyEffect");
    // The local player's effect ignores the budget but still counts, which brings the live count
    // to 2 against a maximum of 1.
    mEffects->PlayEffect(player, Vector3(), 1, Record(), false);
    EXPECT_EQ(Last()->Name(), "Prefab/Effect/Mid/Slash");
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 2);

    // The fixture sets the effect quality to Mid, and this is a separate preference. The
    // device-quality form takes its folder from here and plays although the budget is overspent.
    mPrefs->SetGameOptions_DefaultQuality("Low");
    mEffects->PlayEffectDeviceQuality(Vector3(), 1, nullptr, false, Record());
    EXPECT_EQ(Last()->Name(), "Prefab/Effect/Low/Slash");
    EXPECT_EQ(ISkillEffect::CurrentEffectIndex, 2) << "the device-quality form is never counted";
}

TEST_F(EffectManagerTest, ACameraSkillPlaysForTheLocalPlayerOnlyDuringACameraAnimation) {
    // Replaces row 1 in the table. Row returns the stored row itself, so a flag set afterwards
    // reaches the manager.
    Row(1, "Slash", true)->mIsCameraSkill = true;
    const Ref<RoleObject> player = Unit<RoleObject>("Player");
    const Ref<PlayerObject> other = Unit<PlayerObject>("Other");
    // Each of the two refused plays lacks one condition: here the causer is the local player but
    // no camera animation runs, and next the animation runs but the causer is another player.
    mEffects->PlayEffect(player, Vector3(), 1, Record(), false);
    mCameras->SetIsCameraAnimation(true);
    mEffects->PlayEffect(other, Vector3(), 1, Record(), false);
    EXPECT_TRUE(mPlayed.IsEmpty());
    mEffects->PlayEffect(player, Vector3(), 1, Record(), false);
    EXPECT_EQ(mPlayed.Count(), 1);
}

TEST_F(EffectManagerTest, TheAngleFormWithoutAModelPlaysAtTheOriginWithoutASender) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", {}, {3, 0, 3});
    mEffects->PlayEffect(npc, 0, 90, Record(), 1);
    EXPECT_TRUE(mPlayed.IsEmpty()) << "effect id 0 plays nothing";
    // The npc stands at {3, 0, 3}, so a ring at the origin shows that the unit's own transform
    // does not stand in for the missing model.
    mEffects->PlayEffect(npc, 2, 90, Record(), 1);
    ASSERT_EQ(mPlayed.Count(), 1);
    EXPECT_EQ(Last()->Transform()->Position(), Vector3());
    EXPECT_FALSE(EffectOf(Last())->Sender());
    mEffects->PlayEffect(nullptr, 1, 90, Record(), 1);
    EXPECT_EQ(mPlayed.Count(), 1) << "a skill row with no receiver has no folder";

    GiveModel(npc);
    Row(3, "Ring")->mModelPoint = GameDefine::ModelPoint_Bip001_Head;
    // The head bone lies 1 above the npc's {3, 0, 3} and the last argument raises the effect by
    // another 1, which gives {3, 2, 3}. The form without a height, used below, stays on the bone
    // at {3, 1, 3}.
    mEffects->PlayEffect(npc, 3, 90, Record(), 1);
    EXPECT_EQ(Last()->Transform()->Position(), (Vector3{3, 2, 3}));
    EXPECT_EQ(EffectOf(Last())->Sender(), npc);
    mEffects->PlayEffect(npc, 3, false, Record());
    EXPECT_EQ(Last()->Transform()->Position(), (Vector3{3, 1, 3}));
}

// Each form plays where it still can, following nothing and with no sender; a warning needs its caster.
TEST_F(EffectManagerTest, AFormWithoutItsUnitModelOrPointPlaysWhereItCanAndFollowsNothing) {
    // The row asks to follow, so an empty BandTransform below comes from the missing target and
    // not from the row.
    Row(2, "Ring")->mBandPosition = true;
    const auto follows = [](const Ref<SceneObject>& instance) { return bool(EffectOf(instance)->BandTransform()); };
    mEffects->PlayEffect(Unit<NpcObject>("Npc", {}, {3, 0, 3}), 2, false, Record());
    ASSERT_EQ(mPlayed.Count(), 1) << "a receiver without a model";
    EXPECT_EQ(Last()->Transform()->Position(), Vector3());
    EXPECT_FALSE(EffectOf(Last())->Sender());

    mEffects->PlayEffect(Vector3{4, 0, 4}, 2, Ref<IUnitObject>(), true, true, Record());
    ASSERT_EQ(mPlayed.Count(), 2) << "no sender";
    EXPECT_EQ(Last()->Transform()->Position(), (Vector3{4, 0, 4}));
    EXPECT_FALSE(follows(Last()));

    Row(3, "Ring")->mModelPoint = GameDefine::ModelPoint_Bip001_Head;
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    holder->Transform()->SetPosition({5, 0, 5});
    // The holder has no child with the head bone's name, so the effect falls back on the holder's
    // own position and is not bound to it.
    mEffects->PlayEffect(3, holder->Transform(), false);
    const List<Ref<ISkillEffect>> all = SceneObject::FindComponents<ISkillEffect>();
    ASSERT_EQ(all.Count(), 3) << "a transform without the row's point";
    // This form takes no callback, so its instance is found as the one effect whose object is not
    // in mPlayed.
    const Ref<ISkillEffect> onHolder =
        all.FirstWhere([&](const Ref<ISkillEffect>& effect) { return !mPlayed.Contains(effect->Object()); });
    ASSERT_TRUE(onHolder);
    EXPECT_EQ(onHolder->Transform()->Position(), (Vector3{5, 0, 5}));
    EXPECT_FALSE(onHolder->BandTransform());

    // Puts a ring in the pool that the warning could take. Finding it there afterwards shows that
    // PlayWarningEffect gave up before asking for one.
    mPool->AddPool(mPlayed[1], false);
    mEffects->PlayWarningEffect(nullptr, 2, 1.0f);
    EXPECT_TRUE(mPool->InPool("Prefab/Effect/Ring")) << "a warning without its caster takes nothing from the pool";
}

// Three forms take five arguments and two take three: a script reaches each by the kinds of its arguments.
TEST_F(EffectManagerTest, ScriptsReachEachFormByItsArguments) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc", {}, {3, 0, 3});
    GiveModel(npc);
    const Ref<SceneObject> anchor = SceneObject::Create("Anchor");
    anchor->Transform()->SetPosition({1, 0, 1});
    LuaEnvironment lua;
    lua.Globals().Set("effects", mEffects);
    // Handed over as its base type IUnitObject, the type in which the forms take a sender or
    // receiver.
    lua.Globals().Set("npc", Ref<IUnitObject>(npc));
    lua.Globals().Set("anchor", anchor->Transform());
    // keep(name) makes a callback that stores where the instance stands when it is handed over.
    // Lua builds an assert's message even when the check passes, so show must accept nil, which is
    // what a callback that never ran leaves behind. The expected places tell the forms apart: the
    // sender form is given {8, 0, 0} but plays on the npc at {3, 0, 3}, and the angle form adds
    // its height of 1 to the npc's place.
    lua.Run(R"(
        local at = {}
        local function keep(name) return function(instance) at[name] = instance.Transform.Position end end
        local function show(v) return v and string.format("%g %g %g", v.x, v.y, v.z) or "nowhere" end
        effects:PlayEffect(Vector3(5, 0, 0), 2, anchor, false, keep("transform"))
        effects:PlayEffect(npc, 2, 90, keep("angle"), 1)
        effects:PlayEffect(npc, Vector3(7, 0, 0), 2, keep("point"), true)
        effects:PlayEffect(Vector3(8, 0, 0), 2, npc, false, false, keep("sender"))
        effects:LuaPlayEffect(npc, 2, false, keep("receiver"))
        effects:PlayEffect(Vector3(6, 0, 0), 2, npc)
        effects:PlayEffect(2, anchor, false)
        assert(at.transform == Vector3(1, 0, 1), "on the transform: " .. show(at.transform))
        assert(at.angle == Vector3(3, 1, 3), "on the receiver, raised: " .. show(at.angle))
        assert(at.point == Vector3(7, 0, 0), "at the point: " .. show(at.point))
        assert(at.sender == Vector3(3, 0, 3), "on the sender: " .. show(at.sender))
        assert(at.receiver == Vector3(3, 0, 3), "on the receiver: " .. show(at.receiver)))",
            "five arguments");
    // Five calls with a callback and two without give seven separate instances, as none has gone
    // back to the pool for another to reuse.
    EXPECT_EQ(SceneObject::FindComponents<ISkillEffect>().Count(), 7) << "the two forms without a callback played too";
    EXPECT_THAT(mLog.Errors(), IsEmpty());
}

TEST_F(EffectManagerTest, AMissingRowOrTemplateIsLoggedOnceAndPlaysNothing) {
    const Ref<NpcObject> npc = Unit<NpcObject>("Npc");
    // Three rounds of five failing plays make 15 failures but three log lines. The three forms
    // that ask for row 404 share one message, and each path that cannot be loaded is reported the
    // first time.
    for (int i = 0; i < 3; ++i) {
        mEffects->PlayEffect(npc, Vector3(), 404, Record(), false);
        mEffects->PlayEffect(npc, 404, 0, Record(), 0);
        mEffects->PlayEffect(Vector3(), 404);
        mEffects->PlayEffect(nullptr, nullptr, {}, false, false, "Prefab/Effect/Gone", false, Record(), 0, 1, 0, false,
                             false);
        mEffects->PlayEffect(nullptr, nullptr, {}, false, false, "", false, Record(), 0, 1, 0, false, false);
    }
    EXPECT_TRUE(mPlayed.IsEmpty());
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("play effect null:404"), HasSubstr("Prefab/Effect/Gone"),
                                           HasSubstr("effect template missing:")));

    // A callback that throws is logged, and the play goes on.
    mEffects->PlayEffect(
        nullptr, Vector3(), 2, [](Ref<SceneObject>) { throw Error("clumsy"); }, false);
    EXPECT_TRUE(mLog.Contains("clumsy"));
}

}  // namespace
}  // namespace kage

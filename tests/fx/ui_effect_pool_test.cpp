// The pool of interface effect objects and the panel's way to show one under an element.
#include "fx/ui_effect_pool.h"

#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "fx/ui_effect_manager.h"
#include "fx/ui_effect_use.h"
#include "lua_host/lua_manager.h"
#include "support/base/log_capture.h"
#include "ui/view/ui_depth.h"
#include "ui_effect_fixture.h"

namespace kage {
namespace {

// The key an effect requested as "Glow" is filed under, which is also the name its object carries.
// Requests pass the short name, while InPool wants this long one.
constexpr std::string_view kGlow = "Prefab/EffectUI/Glow";

// The tests drive the pool mostly through UIEffectManager, as panels do, and use the pool itself
// for what the manager does not tell: whether a path is held, and a direct take.
class UIEffectPoolTest : public UIEffectTest {
protected:
    UIEffectPoolTest() { AddTemplate("Glow"); }

    // Shows "Glow" under the slot, as a panel does; the object that arrived, if any.
    Ref<SceneObject> Show(bool isMask = false) {
        // Stays null unless the callback runs before GetUIEffect returns, so the helper suits only
        // requests that are served at once. The late-load test has to bind a receiver instead.
        Ref<SceneObject> arrived;
        UIEffectManager::GetUIEffect(
            "Glow", [&](Ref<SceneObject> effect) { arrived = effect; }, mSlot->Transform(), isMask, false);
        return arrived;
    }

    // The same instance that UIEffectManager gives back to, so InPool here sees what DestoryEffect
    // filed.
    Shared<UIEffectPool> mPool = UIEffectPool::Instance();
};

TEST_F(UIEffectPoolTest, AnEffectSitsAtItsElementJustAboveThePanelAndGoesBackOnceUnderItsPath) {
    const Ref<SceneObject> first = Show();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name(), kGlow);
    EXPECT_EQ(first->Transform()->Parent(), mSlot->Transform());
    EXPECT_EQ(first->Transform()->LocalPosition(), Vector3::Zero());
    // A frame runs before the order is read, so the test does not ask for the order to be set
    // within the request itself.
    Step();
    EXPECT_EQ(SparksOf(first)->sortingOrder, kPanelOrder + 1);

    // The second give-back of the same object must change nothing. Were it filed twice, the second
    // Show below would hand out first again while it is still in use.
    UIEffectManager::DestoryEffect(first);
    UIEffectManager::DestoryEffect(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Transform()->Parent(), mSlot->Transform()) << "the pool leaves it where it was";
    EXPECT_TRUE(mPool->InPool(kGlow));
    EXPECT_FALSE(mPool->InPool("Glow")) << "the map's keys hold the folder";

    // One pooled object: the first request gets it, the second a new one, and the object was filed only once.
    const int loads = mShelf->loads;
    EXPECT_EQ(Show(), first);
    EXPECT_TRUE(first->ActiveSelf());
    const Ref<SceneObject> second = Show();
    EXPECT_NE(second, first);
    EXPECT_EQ(mShelf->loads, loads + 1);
}

TEST_F(UIEffectPoolTest, APooledObjectComesBackAtFullSizeAndADeadFirstOneIsDroppedOnce) {
    // Both are shown before either is given back, so they are two objects. The one given back
    // first is the one the pool looks at first.
    const Ref<SceneObject> gone = Show();
    const Ref<SceneObject> kept = Show();
    // Shrunk before the give-back, so the full size seen at the end can only come from the pool's
    // own reset.
    kept->Transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    UIEffectManager::DestoryEffect(gone);
    UIEffectManager::DestoryEffect(kept);
    // Destroyed at once and behind the pool's back, so its list still holds a dead reference when
    // InPool is asked.
    SceneObject::DestroyImmediate(gone);
    // InPool is not a plain query here: this call answers for the dead front entry and removes it,
    // so the same question gets another answer on the next line.
    EXPECT_FALSE(mPool->InPool(kGlow)) << "its first object is dead";
    EXPECT_TRUE(mPool->InPool(kGlow)) << "and was dropped, so the live one is first now";

    Ref<SceneObject> taken;
    mPool->GetPool("Glow", false, [&](Ref<SceneObject> effect) { taken = effect; });
    EXPECT_EQ(taken, kept);
    EXPECT_EQ(taken->Transform()->LocalScale(), Vector3::One());
}

// The restart modes: 1 rewinds the authored animations and wakes the hierarchy, 2 only rewinds, 3 only wakes, any
// other value does neither. A part switched off since the last use shows whether the hierarchy was woken.
TEST_F(UIEffectPoolTest, EachRestartModeWakesTheHierarchyOrNot) {
    // One object serves the whole loop. The added child makes it differ from a fresh copy of the
    // template, which has no "Burst" from this test.
    const Ref<SceneObject> made = Show();
    SceneObject::Create("Burst", made->Transform());
    UIEffectManager::DestoryEffect(made);
    for (const auto& [mode, wakes] : {std::pair{1, true}, {2, false}, {3, true}, {0, false}, {4, false}}) {
        // Switched off again in each round, because modes 1 and 3 have just switched it on.
        // Without this, mode 2 after mode 1 would find it active and seem to wake it.
        made->Transform()->Find("Burst")->Object()->SetActive(false);
        Ref<SceneObject> arrived;
        UIEffectManager::GetUIEffect(
            "Glow", [&](Ref<SceneObject> effect) { arrived = effect; }, mSlot->Transform(), nullptr, 1, mode, false,
            false, false);
        // If a new object came instead, the Burst lookup below would search the wrong hierarchy,
        // so the test stops here.
        ASSERT_EQ(arrived, made) << mode;
        EXPECT_EQ(made->Transform()->Find("Burst")->Object()->ActiveSelf(), wakes) << mode;
        UIEffectManager::DestoryEffect(made);
    }
}

TEST_F(UIEffectPoolTest, ThePoolKeepsTwentyNineOfAPathAndTheSceneSwitchDestroysThem) {
    List<Ref<SceneObject>> shown;
    // None is given back while the loop runs, so no request can reuse another's object and
    // COUNT_MAX different ones exist.
    for (int i = 0; i < UIEffectPool::COUNT_MAX; ++i) shown.Add(Show());
    for (const Ref<SceneObject> effect : shown) UIEffectManager::DestoryEffect(effect);
    // Destroyed objects go at the end of a frame, so the references are tested only after one has
    // passed.
    Step();
    EXPECT_FALSE(shown[0]) << "the give-back that makes thirty destroys the oldest";
    EXPECT_TRUE(shown[1]);

    // Pooled under a parent that outlives the switch, they would stay hidden there for good. Scripts empty the pool
    // through its instance, as the scene switch does.
    Spawn<LuaManager>("Lua")->ExcuteLua("UIEffectPool.Instance:Clear()");
    Step();
    EXPECT_TRUE(std::ranges::none_of(shown, [](const Ref<SceneObject>& effect) { return bool(effect); }));
    EXPECT_FALSE(mPool->InPool(kGlow));
    const int loads = mShelf->loads;
    EXPECT_TRUE(Show());
    // Exactly one more load shows that the request after Clear really made a new object.
    EXPECT_EQ(mShelf->loads, loads + 1);
}

TEST_F(UIEffectPoolTest, AGivenImageChoosesTheCanvasAndAMaskingRequestAddsAComponentBesideThePlainOne) {
    const Ref<Canvas> other = SceneObject::Create("Other")->AddComponent<Canvas>();
    // An order far from the panel's own, so the result tells which canvas was used: 700 from the
    // badge's canvas plus the requested offset 3 gives 703.
    other->SetSortingOrder(700);
    const Ref<Image> badge = SceneObject::Create("Badge", other->Transform())->AddComponent<Image>();
    Ref<SceneObject> effect;
    UIEffectManager::GetUIEffect(
        "Glow", [&](Ref<SceneObject> arrived) { effect = arrived; }, mSlot->Transform(), badge, 3, false, false);
    Step();
    EXPECT_EQ(SparksOf(effect)->sortingOrder, 703);
    EXPECT_EQ(effect->GetComponents<UIDepthBaseOn>().Count(), 1);

    UIEffectManager::DestoryEffect(effect);
    // The reused object still has its plain component, and the masking request adds its own
    // instead of converting it, so the count goes from 1 to 2.
    ASSERT_EQ(Show(true), effect);
    EXPECT_EQ(effect->GetComponents<UIDepthBaseOn>().Count(), 2) << "one plain and one masking";
    // Gives back and asks again in one expression. A plain request finds a depth component already
    // there and adds no third.
    ASSERT_EQ((UIEffectManager::DestoryEffect(effect), Show(false)), effect);
    EXPECT_EQ(effect->GetComponents<UIDepthBaseOn>().Count(), 2) << "a masking one is a depth component too";
}

TEST_F(UIEffectPoolTest, AMissingTemplateIsLoggedOnceAndCallsNobody) {
    // Must exist before the first request, since only that one writes the error.
    const LogCapture log;
    int calls = 0;
    // Three equal requests give one log line and no callback. A caller must therefore not wait for
    // the callback to learn that a load failed.
    for (int i = 0; i < 3; ++i) {
        UIEffectManager::GetUIEffect(
            "Missing", [&](Ref<SceneObject>) { ++calls; }, mSlot->Transform(), false, false);
    }
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(
        std::ranges::count_if(log.Errors(),
                              [](const std::string& line) { return line.find("GetPool Asset Is Null") != line.npos; }),
        1);
}

// Takes the effect that a late load hands over.
class Receiver : public Component {
public:
    // Bound as object and method rather than as a lambda, so that the receiver's destruction can
    // be noticed before the call.
    void Take(Ref<SceneObject> effect) { taken = effect; }
    Ref<SceneObject> taken;
};

TEST_F(UIEffectPoolTest, ALateEffectWhosePanelAndCallerAreGoneGoesIntoThePool) {
    const Ref<Receiver> receiver = Spawn<Receiver>("Receiver");
    const Ref<Image> closing = Add(Rect{0, 0, 10, 10});
    // The last argument lets the load finish late: the shelf holds the result until DeliverHeld,
    // which leaves time to destroy both sides first.
    UIEffectManager::GetUIEffect("Glow", {receiver, &Receiver::Take}, closing->Transform(), false, true);
    SceneObject::Destroy(closing->Object());
    SceneObject::Destroy(receiver->Object());
    // Destroy takes effect at the end of the frame. Delivering before this step would still find
    // the panel and the receiver alive.
    Step();
    mShelf->DeliverHeld();
    EXPECT_TRUE(mPool->InPool(kGlow));
    const int loads = mShelf->loads;
    EXPECT_TRUE(Show());
    EXPECT_EQ(mShelf->loads, loads) << "the next request takes it from the pool";

    // A caller that is still there gets it, placed where it stands, as before.
    const Ref<Receiver> waiting = Spawn<Receiver>("Waiting");
    const Ref<Image> gone = Add(Rect{0, 0, 10, 10});
    // Only the parent dies this time. A living receiver is enough for the effect to be handed
    // over, active, and not be pooled.
    UIEffectManager::GetUIEffect("Glow", {waiting, &Receiver::Take}, gone->Transform(), false, true);
    SceneObject::Destroy(gone->Object());
    Step();
    mShelf->DeliverHeld();
    ASSERT_TRUE(waiting->taken);
    EXPECT_TRUE(waiting->taken->ActiveSelf());
}

TEST_F(UIEffectPoolTest, AnEffectGivenBackAndTakenAgainInOneFrameLeavesTheOldUseBehind) {
    const Ref<SceneObject> effect = Show();
    // Stands for this one use and not for the object, which is why it can turn false while the
    // object lives on and is active again.
    const UseRef<UIEffectUse> oldUse = UIEffectUse::Of(effect);
    // A one-second move that the next frame starts and that is far from done when the effect is
    // given back.
    Tweens::MoveLocally(effect->Transform(), {50, 0, 0}, 1);
    Step();

    // No frame runs between the give-back and the new request, so the old use must end within
    // DestoryEffect itself.
    UIEffectManager::DestoryEffect(effect);
    ASSERT_EQ(Show(), effect);
    const UseRef<UIEffectUse> newUse = UIEffectUse::Of(effect);
    EXPECT_FALSE(oldUse);
    EXPECT_TRUE(newUse);
    EXPECT_EQ(Tween::CountOn(effect->Transform()), 0) << "the last user's tween stopped at the give-back";
    // Ten frames give a surviving tween time to show itself: it would have pulled the new user's
    // effect away from zero towards x = 50.
    Step(10);
    EXPECT_EQ(effect->Transform()->LocalPosition(), Vector3::Zero());
}

TEST_F(UIEffectPoolTest, ScriptsTellAFlagFromTheirOwnObjectInRequestsOfOneLength) {
    // The script finds the element by this name, so it has to be set before the script runs.
    mSlot->Object()->SetName("Slot");
    const Ref<LuaManager> lua = Spawn<LuaManager>("Lua");
    // Both calls pass six arguments and differ only in the type of the fifth. A boolean is taken
    // as a flag, whereas the string is the caller's own object and comes back as the callback's
    // second argument.
    lua->ExcuteLua(R"(
        local slot = SceneObject.Find('Slot').Transform
        UIEffectManager.GetUIEffect('Glow', function(effect) once = effect.Name end, slot, false, true, false)
        UIEffectManager.GetUIEffect('Glow', function(effect, mine) got = mine end, slot, false, 'mine', false)
    )");
    EXPECT_EQ(lua->GetGlobalLuaValue<std::string>("once"), kGlow);
    EXPECT_EQ(lua->GetGlobalLuaValue<std::string>("got"), "mine");
    // Neither effect was given back, so the second request could not reuse the first one's object
    // and the slot has two children.
    EXPECT_EQ(mSlot->Transform()->ChildCount(), 2);
}

}  // namespace
}  // namespace kage

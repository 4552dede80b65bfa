/*
 * Checks how callbacks are bound to a property of a unit, called when it is dispatched, and let go
 * again. The bindings are static and keyed by the unit's id and the property's name, so they
 * outlive a test unless they are cleared. An Ear stands at the receiving end and writes down each
 * call, and its reaction lets a test change the bindings or throw in the middle of a dispatch. The
 * tests by id come first, and the last one goes through the overloads that take a unit.
 */
#include "unit/registry/bind_prop_manager.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "net/model/game_scene_obj.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ObjID kUnit{3, 9};

// Notes each call as the callback's letter with a plus if an object came along and a minus if it
// was null, so "a+" is A called with an object.
struct Ear : Tracked {
    std::vector<std::string> heard;
    std::function<void()> reaction;

    void Hear(std::string name, const Shared<GameSceneObj>& object) {
        heard.push_back(name + (object ? "+" : "-"));
        // Runs after the call is noted, so a reaction can count the calls so far, and a call that
        // throws is still on record.
        if (reaction) reaction();
    }
    void A(Shared<GameSceneObj> object) { Hear("a", object); }
    void B(Shared<GameSceneObj> object) { Hear("b", object); }
    void C(Shared<GameSceneObj> object) { Hear("c", object); }
};

class BindPropManagerTest : public EngineTest {
protected:
    // The bindings point at mEar. This body runs before the members are destroyed, so no binding
    // is left pointing at a dead ear.
    ~BindPropManagerTest() override { BindPropManager::Clear(); }

    // Builds a new delegate each time, so finding a binding again depends on comparing the target
    // and the method, not the delegate's identity.
    BindCallBackDelelage A() { return {&mEar, &Ear::A}; }
    BindCallBackDelelage B() { return {&mEar, &Ear::B}; }
    BindCallBackDelelage C() { return {&mEar, &Ear::C}; }

    Ear mEar;
    const Shared<GameSceneObj> mObject = MakeShared<GameSceneObj>();
};

TEST_F(BindPropManagerTest, KeepsEachCallbackOnceAndForgetsTheIdWithItsLastBinding) {
    BindPropManager::BindProp(kUnit, "Hp", A(), true, nullptr);
    // Binding the same callback again adds nothing, yet the true flag still calls it at once with
    // the object given. B is bound with false and stays silent.
    BindPropManager::BindProp(kUnit, "Hp", A(), true, mObject);
    BindPropManager::BindProp(kUnit, "Hp", B(), false, mObject);
    EXPECT_THAT(mEar.heard, ElementsAre("a-", "a+"));

    mEar.heard.clear();
    BindPropManager::CallBackProp(kUnit, "Hp", mObject);
    BindPropManager::CallBackProp(kUnit, "Mp", mObject);
    BindPropManager::CallBackProp(ObjID{4, 9}, "Hp", mObject);
    // A single "a+" shows that the double binding was kept once, and neither the other property
    // nor the other id reached anybody.
    EXPECT_THAT(mEar.heard, ElementsAre("a+", "b+"));

    EXPECT_TRUE(BindPropManager::UnBindProp(kUnit, "Hp", A(), true));
    EXPECT_FALSE(BindPropManager::UnBindProp(kUnit, "Hp", A(), true));
    EXPECT_FALSE(BindPropManager::UnBindProp(kUnit, "Mp", B(), true));
    // B is still bound, so the id is remembered until that one goes as well.
    EXPECT_TRUE(BindPropManager::IsHaveBind(kUnit));
    EXPECT_TRUE(BindPropManager::UnBindProp(kUnit, "Hp", B(), true));
    EXPECT_FALSE(BindPropManager::IsHaveBind(kUnit));
}

TEST_F(BindPropManagerTest, ADispatchCallsOnlyThoseBoundWhenItBeganAndStillBound) {
    BindPropManager::BindProp(kUnit, "Hp", A(), false, nullptr);
    BindPropManager::BindProp(kUnit, "Hp", B(), false, nullptr);
    mEar.reaction = [this] {
        // Only the very first call changes the bindings; without this, C's call in the second
        // dispatch would run the changes again.
        if (mEar.heard.size() != 1) return;
        BindPropManager::UnBindProp(kUnit, "Hp", A(), false);
        BindPropManager::UnBindProp(kUnit, "Hp", B(), false);
        BindPropManager::BindProp(kUnit, "Hp", C(), false, nullptr);
    };
    BindPropManager::CallBackProp(kUnit, "Hp", mObject);
    // B was bound at the start but is gone by its turn, and C came too late for this round. C is
    // first called by the next dispatch.
    EXPECT_THAT(mEar.heard, ElementsAre("a+"));
    BindPropManager::CallBackProp(kUnit, "Hp", mObject);
    EXPECT_THAT(mEar.heard, ElementsAre("a+", "c+"));
}

TEST_F(BindPropManagerTest, AFailingCallbackEndsTheDispatchAndReachesTheCaller) {
    BindPropManager::BindProp(kUnit, "Hp", A(), false, nullptr);
    BindPropManager::BindProp(kUnit, "Hp", B(), false, nullptr);
    mEar.reaction = [] { throw Error("boom"); };
    EXPECT_THROW(BindPropManager::CallBackProp(kUnit, "Hp", mObject), Error);
    // B is never reached, because the error leaves the dispatch at A.
    EXPECT_THAT(mEar.heard, ElementsAre("a+"));
}

TEST_F(BindPropManagerTest, AUnitBindsUnderItsIdentWithItsObjectAndBadArgumentsAreLogged) {
    LogCapture log;
    const Ref<RoleObject> unit = SceneObject::CreateDormant("Unit")->AddComponent<RoleObject>();
    unit->Ident = kUnit;
    unit->DataObject = mObject;
    EXPECT_TRUE(BindPropManager::BindProp(unit, "Hp", A(), true));
    EXPECT_FALSE(BindPropManager::BindProp(unit, "", B(), true));
    EXPECT_FALSE(BindPropManager::BindProp(unit, "Hp", nullptr, true));
    EXPECT_FALSE(BindPropManager::BindProp(nullptr, "Hp", B(), true));
    EXPECT_FALSE(BindPropManager::UnBindProp(Ref<IUnitObject>(), "Hp", A(), true));
    BindPropManager::CallBackProp(unit, "Hp");
    BindPropManager::CallBackProp(Ref<IUnitObject>(), "Hp");
    // One call comes from binding with the true flag and one from the dispatch, both with the
    // unit's own DataObject. The refused bindings and the null unit add none.
    EXPECT_THAT(mEar.heard, ElementsAre("a+", "a+"));
    // The text names the id and the property, and comes from the attempt to bind a null callback
    // to Hp.
    EXPECT_TRUE(log.Contains("error:3-9||Hp"));
    EXPECT_TRUE(log.Contains("CallBackProp: mObj is null"));

    BindPropManager::UnBindAllProp(kUnit);
    BindPropManager::CallBackProp(unit, "Hp");
    EXPECT_EQ(mEar.heard.size(), 2u);
    // The count covers all ids, so it also shows that the refused bindings left nothing behind.
    EXPECT_EQ(BindPropManager::BoundCount(), 0);
}

}  // namespace
}  // namespace kage

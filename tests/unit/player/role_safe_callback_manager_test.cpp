/*
 * Checks that property bindings and record listeners made for the local player wait until there is
 * one and follow when the player changes. Tests register entries with the manager, give the player
 * a unit and call SafeReset, which attaches what waits and moves what is already attached to the
 * current id. They then fire property changes and record rows and compare what the panels heard,
 * in order. Clearing or withdrawing an entry must hold both before and after it is attached.
 */
#include "unit/player/role_safe_callback_manager.h"

#include "net/model/record_system.h"
#include "unit/player/player_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ObjID kNewPlayer{9, 2};

// Logs each callback as text. The sign tells the two kinds of property call apart: a call made on
// binding passes no object and logs a minus, a real change passes one and logs a plus.
struct Panel : Tracked, IRecord {
    std::vector<std::string> heard;

    void OnLevel(Shared<GameSceneObj> object) { heard.push_back(object ? "level+" : "level-"); }
    void OnHp(Shared<GameSceneObj> object) { heard.push_back(object ? "hp+" : "hp-"); }
    void on_record_add_row(const std::string& name, int row, int) override {
        heard.push_back(name + " +" + std::to_string(row));
    }
};

class RoleSafeCallbackManagerTest : public LocalPlayerTest {
protected:
    // Routes received record messages into RecordSystem; without this AddRows would reach no
    // listener.
    RoleSafeCallbackManagerTest() { RecordSystem::RegistCallback(mReceiver, true); }
    // RecordSystem is static. This body runs while both panels still exist, before the members are
    // destroyed.
    ~RoleSafeCallbackManagerTest() override { RecordSystem::Clear(); }

    // Builds a new delegate at each call, so withdrawing a binding relies on delegates being equal
    // by target and method, not by identity.
    BindCallBackDelelage Level() { return {&mPanel, &Panel::OnLevel}; }
    BindCallBackDelelage Hp() { return {&mPanel, &Panel::OnHp}; }
    void Change(ObjID id, std::string_view prop) {
        BindPropManager::CallBackProp(id, prop, MakeShared<GameSceneObj>());
    }

    Ref<RoleSafeCallbackManager> mSafe = Spawn<RoleSafeCallbackManager>("Safe");
    Panel mPanel;
    Panel mOther;
};

TEST_F(RoleSafeCallbackManagerTest, BindingsWaitUntilThePlayerIsKnownAndAreCalledFirstThen) {
    mSafe->BandProp("Level", Level(), true);
    // The same binding twice counts once, as the single "level-" below shows.
    mSafe->BandProp("Level", Level(), true);
    mSafe->RegisterRecord("bag", &mPanel);
    // A unit alone attaches nothing, even after two frames; the entries wait for SafeReset.
    GivePlayerAUnit();
    Step(2);
    EXPECT_THAT(mPanel.heard, IsEmpty());
    EXPECT_FALSE(BindPropManager::IsHaveBind(kPlayer));

    mSafe->SafeReset();
    EXPECT_EQ(mSafe->OldObject(), kPlayer);
    Step();
    EXPECT_THAT(mPanel.heard, ElementsAre("level-"));
    Change(kPlayer, "Level");
    AddRows(0, kPlayer, 0, "a");
    EXPECT_THAT(mPanel.heard, ElementsAre("level-", "level+", "bag +0"));
    EXPECT_TRUE(mSafe->ContainsRecord("bag", &mPanel));
}

TEST_F(RoleSafeCallbackManagerTest, AResetMovesEveryEntryToTheNewPlayerAndCallsFirstCallsAgain) {
    GivePlayerAUnit();
    // With the player already known, this binding is attached and called at once, while the next
    // one passes false and stays silent.
    mSafe->BandProp("Level", Level(), true);
    mSafe->BandProp("Hp", Hp(), false);
    mSafe->RegisterRecord("bag", &mPanel);
    EXPECT_THAT(mPanel.heard, ElementsAre("level-"));

    Receive(ServerMessage(106).Arrival(kNewPlayer, 0));
    GivePlayerAUnit(kNewPlayer);
    mSafe->SafeReset();
    EXPECT_EQ(mSafe->OldObject(), kNewPlayer);
    EXPECT_FALSE(BindPropManager::IsHaveBind(kPlayer));
    Change(kNewPlayer, "Hp");
    AddRows(0, kNewPlayer, 0, "a");
    // The first "level-" comes from binding and the second from the reset. Hp was bound without a
    // first call, so it is heard only when it changes.
    EXPECT_THAT(mPanel.heard, ElementsAre("level-", "level-", "hp+", "bag +0"));

    mSafe->UnRegisterRecord("bag", &mPanel);
    mSafe->UnBandProp("Hp", Hp());
    AddRows(0, kNewPlayer, 1, "b");
    Change(kNewPlayer, "Hp");
    // Still the same four entries: neither the second row nor the second Hp change was heard.
    EXPECT_EQ(mPanel.heard.size(), 4u);
}

TEST_F(RoleSafeCallbackManagerTest, WithoutAPlayerAResetKeepsBindingsOnTheOldIdAndListenersWaitForThePlayer) {
    GivePlayerAUnit();
    mSafe->BandProp("Hp", Hp(), false);
    mSafe->RegisterRecord("bag", &mPanel);
    mUnits->mRoleObject = nullptr;
    mSafe->SafeReset();
    EXPECT_EQ(mSafe->OldObject(), kPlayer);
    Change(kPlayer, "Hp");
    EXPECT_THAT(mPanel.heard, ElementsAre("hp+"));

    // The listener, unlike the property binding, did not stay on the old id. It is attached here
    // without another SafeReset, once RecordSystem is given the player's new unit.
    RecordSystem::ReplaceSelfFlagIdent(GivePlayerAUnit());
    AddRows(0, kPlayer, 0, "a");
    EXPECT_THAT(mPanel.heard, ElementsAre("hp+", "bag +0"));
}

TEST_F(RoleSafeCallbackManagerTest, WhatIsForgottenOrClearedWhileItWaitsIsNeverAttached) {
    mSafe->BandProp("Level", Level(), true);
    mSafe->BandProp("Hp", Hp(), true);
    mSafe->RegisterRecord("bag", &mPanel);
    // Two of the three waiting entries are withdrawn before the player comes, so Hp alone is left
    // to be attached and called.
    mSafe->UnBandProp("Level", Level());
    mSafe->UnRegisterRecord("bag", &mPanel);
    GivePlayerAUnit();
    mSafe->SafeReset();
    Step();
    AddRows(0, kPlayer, 0, "a");
    EXPECT_THAT(mPanel.heard, ElementsAre("hp-"));

    mUnits->mRoleObject = nullptr;
    // This clear drops the attached Hp binding; the one after it drops a Level binding that is
    // still waiting, as there is no player.
    mSafe->Clear();
    mSafe->BandProp("Level", Level(), true);
    mSafe->Clear();
    GivePlayerAUnit();
    mSafe->SafeReset();
    Step();
    Change(kPlayer, "Level");
    Change(kPlayer, "Hp");
    EXPECT_THAT(mPanel.heard, ElementsAre("hp-"));
    EXPECT_FALSE(mSafe->ContainsProp("Hp", Hp()));
}

// What waited before a clear stays forgotten, even when something else waits after it and the player comes.
TEST_F(RoleSafeCallbackManagerTest, WhatWaitedBeforeAClearIsNotAttachedWithWhatWaitsAfterIt) {
    mSafe->BandProp("Level", {&mPanel, &Panel::OnLevel}, true);
    mSafe->RegisterRecord("bag", &mPanel);
    mSafe->Clear();
    // A separate panel takes the later entries, so whatever mPanel hears must come from before the
    // clear.
    mSafe->BandProp("Hp", {&mOther, &Panel::OnHp}, true);
    mSafe->RegisterRecord("other_rec", &mOther);

    GivePlayerAUnit();
    mSafe->SafeReset();
    Step();
    BindPropManager::CallBackProp(kPlayer, "Level", MakeShared<GameSceneObj>());
    AddRows(0, kPlayer, 0, "a");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(mPanel.heard.empty()) << mPanel.heard.front();
    EXPECT_THAT(mOther.heard, ElementsAre("hp-"));
    EXPECT_FALSE(mSafe->ContainsRecord("bag", &mPanel));
}

}  // namespace
}  // namespace kage

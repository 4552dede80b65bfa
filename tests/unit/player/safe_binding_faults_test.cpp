// Bindings that wait for the local player, and are cleared before it comes.
#include <gmock/gmock.h>

#include "net/model/record_system.h"
#include "unit/player/player_fixture.h"
#include "unit/player/role_safe_callback_manager.h"

namespace kage {
namespace {

using testing::ElementsAre;

struct Panel : Tracked, IRecord {
    std::vector<std::string> heard;

    void OnLevel(Shared<GameSceneObj> object) { heard.push_back(object ? "level+" : "level-"); }
    void OnHp(Shared<GameSceneObj> object) { heard.push_back(object ? "hp+" : "hp-"); }
    void on_record_add_row(const std::string& name, int row, int) override {
        heard.push_back(name + " +" + std::to_string(row));
    }
};

class SafeBindingFaults : public LocalPlayerTest {
protected:
    SafeBindingFaults() { RecordSystem::RegistCallback(mReceiver, true); }
    ~SafeBindingFaults() override { RecordSystem::Clear(); }

    Ref<RoleSafeCallbackManager> mSafe = Spawn<RoleSafeCallbackManager>("Safe");
    Panel mPanel;
    Panel mOther;
};

// What waited before a clear stays forgotten, even when something else waits after it and the player comes.
TEST_F(SafeBindingFaults, WhatWaitedBeforeAClearIsNotAttachedWithWhatWaitsAfterIt) {
    mSafe->BandProp("Level", {&mPanel, &Panel::OnLevel}, true);
    mSafe->RegisterRecord("bag", &mPanel);
    mSafe->Clear();
    mSafe->BandProp("Hp", {&mOther, &Panel::OnHp}, true);
    mSafe->RegisterRecord("other_rec", &mOther);

    GivePlayerAUnit();
    mSafe->SafeReset();
    Step();
    BindPropManager::CallBackProp(kPlayer, "Level", MakeShared<GameSceneObj>());
    AddRows(0, kPlayer, 0, "a");
    EXPECT_TRUE(mPanel.heard.empty()) << mPanel.heard.front();
    EXPECT_THAT(mOther.heard, ElementsAre("hp-"));
    EXPECT_FALSE(mSafe->ContainsRecord("bag", &mPanel));
}

}  // namespace
}  // namespace kage

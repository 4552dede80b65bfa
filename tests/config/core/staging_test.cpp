/*
 * Checks the two ways in which start-up spreads table loading over time. ConfigManager runs queued
 * loaders from timer ticks and then a completion, while DataManager works through a base and an
 * extend stage frame by frame. Letters, dots and marks record what ran, so a whole order is
 * compared as one string.
 */
#include "common/timer_manager.h"
#include "config/core/config_manager.h"
#include "config/core/data_manager.h"
#include "config/core/table_stages.h"
#include "scene/loading_manager.h"
#include "support/game/table_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUpLoading : public TableTest {
protected:
    Action Note(char letter) {
        return [this, letter] { mTrail += letter; };
    }
    // The dot closes a tick: a letter before it ran within that tick.
    void Tick(int ticks) {
        while (ticks-- > 0) {
            mTimers->OnUpdate();
            mTrail += '.';
        }
    }

    Ref<TimerManager> mTimers = Spawn<TimerManager>();
    Ref<ConfigManager> mManager = Spawn<ConfigManager>();
    std::string mTrail;
};

TEST_F(StartUpLoading, RunsOneLoaderATickAndThenTheFirstCompletion) {
    // The same action registered twice runs once. The throwing loader uses up a tick of its own, b
    // joins the running round, and of the completions only the earliest, X, is called.
    const Action first = Note('a');
    mManager->Register(first, Note('X'));
    mManager->Register(first, Note('Y'));
    mManager->Register([] { throw Error("bad table"); }, Note('Y'));
    Tick(1);
    mManager->Register(Note('b'), Note('Y'));
    Tick(4);
    EXPECT_EQ(std::exchange(mTrail, ""), "a..b.X..");
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("bad table")));

    // A new registration runs the earlier loaders again, not c alone. X was spent in the first
    // round, so Z completes this one.
    mManager->Register(Note('c'), Note('Z'));
    Tick(5);
    EXPECT_EQ(std::exchange(mTrail, ""), "a..b.c.Z.");

    mManager->Clear();
    mManager->Register(Note('d'));
    Tick(3);
    EXPECT_EQ(mTrail, "d...");
}

struct Probe : IConfigData {
    void Init() override {
        // A throw here must leave mLoaded false, which Loaded() shows as '-'.
        if (fails) throw Error("bad table");
    }
    bool fails = false;
};

class StagedLoading : public TableTest {
protected:
    StagedLoading() {
        for (int count = 0; count < 4; ++count) mProbes.Add(MakeShared<Probe>());
    }
    std::string Loaded() const {
        std::string marks;
        for (const Shared<Probe>& probe : mProbes) marks += probe->mLoaded ? 'x' : '-';
        return marks;
    }

    Ref<LoadingManager> mLoading = Spawn<LoadingManager>();
    Ref<DataManager> mManager = Spawn<DataManager>();
    List<Shared<Probe>> mProbes;
};

TEST_F(StagedLoading, TheBaseStageTakesOneTableAFrame) {
    mManager->LoadBaseConfig();
    // The null and the repeated probe are not queued, so two frames are enough for the two left.
    for (const auto& probe : {mProbes[0], Shared<Probe>(), mProbes[0], mProbes[1]}) mManager->AddBaseConfig(probe);
    Step();
    EXPECT_EQ(Loaded(), "----") << "an empty stage does not start";

    mManager->LoadBaseConfig();
    Step();
    EXPECT_EQ(Loaded(), "x---");
    EXPECT_FALSE(mManager->CheckBaseLoadComplete());
    Step();
    EXPECT_TRUE(mManager->CheckBaseLoadComplete());
    Step();
    EXPECT_FLOAT_EQ(mLoading->Progress, 0.9f);
}

TEST_F(StagedLoading, TheExtendStageTakesThreeAndSurvivesAFailure) {
    // The failed table still counts as done: after three of four the progress is 0.9 * 3 / 4 =
    // 0.675.
    mProbes[1]->fails = true;
    for (const auto& probe : mProbes) mManager->AddExtendConfig(probe);
    mManager->LoadExtendConfig();
    Step();
    EXPECT_EQ(Loaded(), "x-x-");
    EXPECT_FLOAT_EQ(mLoading->Progress, 0.675f);
    Step();
    EXPECT_EQ(Loaded(), "x-xx");
    EXPECT_TRUE(mManager->CheckExtendLoadComplete());
    EXPECT_THAT(mLog.Errors(), ElementsAre(HasSubstr("Probe.Init: bad table")));
}

TEST_F(StagedLoading, ClearStopsARunningStage) {
    for (const auto& probe : mProbes) mManager->AddExtendConfig(probe);
    mManager->LoadExtendConfig();
    Step();
    // Clear also takes back the three tables already loaded and keeps the fourth from loading, but
    // the progress stays where it was.
    mManager->Clear();
    Step();
    EXPECT_EQ(Loaded(), "----");
    EXPECT_FALSE(mManager->CheckExtendLoadComplete());
    EXPECT_FLOAT_EQ(mLoading->Progress, 0.675f);
}

TEST_F(StagedLoading, TheClientsOwnStagesCompleteWithoutAnyFile) {
    mManager->AddBaseTables();
    mManager->AddExtendTables();
    mManager->LoadBaseConfig();
    mManager->LoadExtendConfig();
    // No rows are registered, so absent files must not hold up a stage.
    Step(32);
    EXPECT_TRUE(mManager->CheckBaseLoadComplete() && mManager->CheckExtendLoadComplete());
    EXPECT_EQ(mTables.Requests()[0], "Config/global");
    mManager->Clear();
    EXPECT_FALSE(mManager->CheckBaseLoadComplete());
}

TEST(TableStages, EveryListedClassExists) {
    for (const auto names : {BaseStageTables(), ExtendStageTables()}) {
        // A name that matches no class gives null, so a misspelt entry fails here with its name.
        for (const std::string_view name : names) EXPECT_TRUE(IConfigData::Create(name)) << name;
    }
}

}  // namespace
}  // namespace kage

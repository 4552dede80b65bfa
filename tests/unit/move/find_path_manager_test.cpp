/*
 * Follows a walk request through its manager: a call stores the record as the current one, then
 * hands that same record to the listeners of its event. Clearing drops the record silently, while
 * a stop is announced whether or not a request is held.
 */
#include "unit/move/find_path_manager.h"

#include <gtest/gtest.h>

#include "support/game/app_test.h"

namespace kage {
namespace {

class FindPathManagerTest : public AppTest {
protected:
    // Needs mLaunch, which the base fixture has set up by the time this initializer runs.
    Ref<FindPathManager> mManager = mLaunch->AddComponent<FindPathManager>();
};

TEST_F(FindPathManagerTest, KeepsTheCurrentRequestAndTellsTheScripts) {
    const auto walks = RecordEvents(ClientEventDefine::EventFindPathByLua);
    const auto kept = RecordEvents(ClientEventDefine::EventSetLuaFindPathData);
    const auto stops = RecordEvents(ClientEventDefine::LuaStopAutoMove);
    // A listener sees the request as current already.
    Shared<FindPathInfo> currentWhenHeard;
    mEvents->AddEventListener(ClientEventDefine::EventFindPathByLua,
                              [&](const Any&) { currentWhenHeard = mManager->mCurrFindPathInfo; });

    EXPECT_EQ(FindPathManager::Instance(), mManager);
    // The scripts' order: panel, then the group flag.
    mManager->FindPathByLua(5, 1001, {1, 0, 2}, 7, Any(3), Any(), "PracticingMagicPanel", true, ObjID{4, 5}, true);
    // Holds the record itself, so it can still be compared once the next request has replaced it.
    const Shared<FindPathInfo> first = mManager->mCurrFindPathInfo;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, 5);
    EXPECT_EQ(first->npcId, 1001);
    EXPECT_EQ(first->pos, (Vector3{1, 0, 2}));
    EXPECT_EQ(first->sceneId, 7);
    EXPECT_EQ(first->panel, "PracticingMagicPanel");
    EXPECT_TRUE(first->isDoGroup);
    EXPECT_TRUE(first->autoMove);
    EXPECT_EQ(first->npcIdent, (ObjID{4, 5}));
    EXPECT_EQ(currentWhenHeard, first);

    // A record with no position replaces the first, and each request is told in order.
    const auto follow = MakeShared<FindPathInfo>(3, 0, std::nullopt, 0, Any(), Any(), false, "", ObjID(), true);
    // This overload makes a finished record current as it is, instead of building one from
    // arguments.
    mManager->FindPathByLua(follow);
    ASSERT_EQ(walks->Count(), 2);
    EXPECT_EQ((*walks)[0].As<Shared<FindPathInfo>>(), first);
    EXPECT_EQ((*walks)[1].As<Shared<FindPathInfo>>(), follow);
    EXPECT_FALSE(mManager->mCurrFindPathInfo->pos);

    // Stores a request too, but tells it under its own event, so walks stays at 2.
    mManager->SetLuaFindPathData(1, 2, {0, 0, 0}, 3, Any(), Any(), "", false, ObjID(), true);
    ASSERT_EQ(kept->Count(), 1);
    EXPECT_EQ((*kept)[0].As<Shared<FindPathInfo>>(), mManager->mCurrFindPathInfo);

    mManager->ClearCSFindPathData();
    EXPECT_FALSE(mManager->mCurrFindPathInfo);
    EXPECT_EQ(stops->Count(), 0);
    // Even with nothing to stop.
    mManager->LuaStopAutoMove();
    EXPECT_EQ(stops->Count(), 1);
    // 2 walks and 1 kept: neither the clearing nor the stop was heard as a request.
    EXPECT_EQ(walks->Count() + kept->Count(), 3);
}

}  // namespace
}  // namespace kage

// Which dungeon doors the player stands at, and when walking up to one offers the dungeon.
#include "scene/copy_entry_checker.h"

#include "config/core/game_data.h"
#include "config/world/dungeon_data.h"
#include "engine/core/time.h"
#include "ui/view/i_view.h"
#include "unit/player/role_control_manager.h"
#include "unit/registry/field_fixture.h"

namespace kage {
namespace {

constexpr int kScene = 3;
constexpr int64_t kDoor = 70201001;
constexpr int64_t kWatched = 70202001;
constexpr int64_t kEasy = 70203001;
constexpr int kOpenLevel = 20;

Shared<CopyItem> Copy(int64_t id, std::string location, int difficult, int scene = kScene) {
    const auto copy = MakeShared<CopyItem>();
    copy->Id = id;
    copy->posStr = std::move(location);
    copy->Difficult = difficult;
    copy->TargetScene = scene;
    ChapterData::mCopyItemDic.Set(id, copy);
    return copy;
}

class CopyEntryCheckerTest : public FieldTest {
protected:
    CopyEntryCheckerTest() {
        GameData::mGameDataDic.Set("DiffCopyOpenLevel", std::to_string(kOpenLevel));
        const auto doors = MakeShared<RowList<CopyItem>>();
        doors->Add(Copy(kDoor, "10,0", 1));
        doors->Add(Copy(kEasy, "-10,0", 0));
        ChapterData::mTargetScenceDoor.Set(kScene, doors);
        Copy(kWatched, "0,20", 1);
        mRole->Level = kOpenLevel;
        mChecker->Play(kScene);
    }
    ~CopyEntryCheckerTest() override {
        ChapterData::mCopyItemDic.Clear();
        ChapterData::mTargetScenceDoor.Clear();
        IView::ClearUIData("CopyPanel");
        IView::ClearUIData("CopyLevelInfoPanel");
    }

    // Where the player stands, and whether it walks by the stick; then the door check.
    void At(Vector3 where, bool steered) {
        mRole->SetPosition(where);
        mControl->mIsMoving = steered;
        mChecker->UpdateUINpc();
    }
    // The dungeon that the entry panels were last opened for, and forgets it.
    int64_t Offered(std::string_view panel = "CopyPanel") {
        const Any data = IView::GetUIData(panel);
        IView::ClearUIData(panel);
        return data.IsNull() ? 0 : data.As<int64_t>();
    }

    const Ref<RoleControlManager> mControl = Spawn<RoleControlManager>("Control");
    const Shared<CopyEntryChecker> mChecker = MakeShared<CopyEntryChecker>();
};

TEST_F(CopyEntryCheckerTest, AStickWalkIntoADoorOffersItOnceAndLeavingClosesIt) {
    EXPECT_FALSE(mChecker->Pause);
    At({9, 0, 1}, true);
    EXPECT_EQ(Offered(), kDoor);
    EXPECT_TRUE(mChecker->CheckNearCopyID(kDoor));
    At({9.5f, 0, 0}, true);
    EXPECT_EQ(Offered(), 0) << "standing in the zone keeps it open without offering again";
    At({20, 0, 0}, true);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kDoor));
    // Arriving without the stick marks the door silently.
    At({10, 0, 2}, false);
    EXPECT_EQ(Offered(), 0);
    EXPECT_TRUE(mChecker->CheckNearCopyID(kDoor));
    // A door that is not a difficult dungeon is never looked at.
    At({-10, 0, 0}, true);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kEasy));
    EXPECT_EQ(Offered(), 0);
}

TEST_F(CopyEntryCheckerTest, TheDoorsAreLookedAtFromTheOpeningLevelAndOutsideAGroup) {
    mRole->Level = kOpenLevel - 1;
    At({10, 0, 0}, true);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kDoor));
    mRole->Level = kOpenLevel;
    Set(*mRole->DataObject, "GroupID", Var(VarType::Int, 4));
    At({10, 0, 0}, true);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kDoor));
    Set(*mRole->DataObject, "GroupID", Var(VarType::Int, 0));
    At({10, 0, 0}, true);
    EXPECT_TRUE(mChecker->CheckNearCopyID(kDoor));
}

TEST_F(CopyEntryCheckerTest, TheWatchedDoorUsesTheGroundPlaneAndEndsTheCheckWhileOpen) {
    mChecker->SendMessage(std::to_string(kWatched));
    // 1.9 m away on the ground and 5 m above: near, with the level information offered too.
    At({0, 5, 18.1f}, true);
    EXPECT_EQ(Offered(), kWatched);
    EXPECT_EQ(Offered("CopyLevelInfoPanel"), kWatched);
    EXPECT_TRUE(mChecker->CheckNearCopyID(kWatched));
    // Exactly 2 m is not near for the watched door, so the scene's doors are looked at.
    At({0, 0, 18}, true);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kWatched));
    // The scene's doors take 3D distance to the door's ground point, and 2 m counts.
    At({10, 0, 2}, true);
    EXPECT_EQ(Offered(), kDoor);
    // While the watched door is open the scene's doors are not looked at.
    mChecker->mItem->posStr = "10,0";
    mChecker->mItem->mPos = {};
    At({20, 0, 0}, true);
    At({10.5f, 0, 0}, false);
    At({10.5f, 0, 0}, true);
    EXPECT_TRUE(mChecker->CheckNearCopyID(kWatched));
    EXPECT_FALSE(mChecker->CheckNearCopyID(kDoor));
    EXPECT_EQ(Offered(), 0);
}

TEST_F(CopyEntryCheckerTest, MessagesNameTheWatchedDungeonAndStopForgetsTheDoors) {
    mChecker->Stop();
    mChecker->SendMessage(std::to_string(kWatched));
    EXPECT_EQ(mChecker->mSceneID, kScene);
    EXPECT_FALSE(mChecker->Pause) << "its door stands in the current scene";
    for (const std::string_view text : {"0", "x", "99"}) {
        mChecker->SendMessage(text);
        EXPECT_FALSE(mChecker->mItem) << text;
    }
    At({10, 0, 0}, false);
    mChecker->Stop();
    EXPECT_TRUE(mChecker->Pause);
    EXPECT_FALSE(mChecker->CheckNearCopyID(kDoor));
    mChecker->Play(kScene + 1);
    EXPECT_TRUE(mChecker->Pause) << "a scene without doors";
}

TEST(CopyItem, ALocationOfTwoNumbersIsADoorOnTheGround) {
    CopyItem copy;
    copy.posStr = "4,7";
    EXPECT_EQ(copy.pos(), Vector3(4, 0, 7));
}

}  // namespace
}  // namespace kage

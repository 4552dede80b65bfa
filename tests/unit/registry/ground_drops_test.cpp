/*
 * Sends item drop messages through the custom message handler and follows each drop from parsing
 * to landing, pick-up and the claim sent back. ItemPickUpManager turns a message into pieces, and
 * each piece gets a model from the shelf, a plate and a DropJumpOut that moves it and may hand it
 * over to FlyToRole. Most tests call Drop, run a frame so that the item exists, then look at
 * StaticList or the recorded customs. The item tables are static state shared by all tests, filled
 * and cleared by the fixture. One test covers DropManager, which mirrors a record of the player
 * and takes no part in that path.
 */
#include <gmock/gmock.h>

#include "camera/camera_manager.h"
#include "config/core/text_data.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "fx/fly_to_role.h"
#include "net/model/custom_header.h"
#include "net/model/custom_system.h"
#include "net/model/game_record.h"
#include "support/game/recording_sender.h"
#include "ui/hud/hud.h"
#include "ui/hud/hud_manager.h"
#include "ui/hud/hud_pool.h"
#include "unit/registry/drop_jump_out.h"
#include "unit/registry/drop_manager.h"
#include "unit/registry/item_pick_up.h"
#include "unit/registry/item_pick_up_manager.h"
#include "unit/registry/model_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Money carries a script in its row, the herb has none, and the sword goes into the equipment
// table instead of the item table.
constexpr int64_t kMoney = 39999911;
constexpr int64_t kHerb = 20000001;
constexpr int64_t kSword = 50000001;

// The base depends on the template parameter, so inherited names need this-> inside the class, and
// AddComponent needs the template keyword. The tests derive from a concrete alias and can use the
// names plainly.
template <class Shelf>
class DropsTest : public ModelTest<Shelf> {
protected:
    using Base = ModelTest<Shelf>;

    DropsTest() {
        const auto item = [](int64_t id, int color, std::string script) {
            const Shared<ItemDataItem> row = MakeShared<ItemDataItem>();
            row->ID = id;
            row->ColorLevel = static_cast<uint8_t>(color);
            row->Resource = "Prefab/Item/" + std::to_string(id);
            row->Script = std::move(script);
            ItemData::mItemDic.Set(id, row);
        };
        item(kMoney, 1, "CapitalItem");
        item(kHerb, 2, "");
        const Shared<EquipDataItem> sword = MakeShared<EquipDataItem>();
        sword->ID = kSword;
        sword->ColorLevel = 3;
        sword->Resource = "Prefab/Item/sword";
        ItemData::mEquipDic.Set(kSword, sword);
        // Names are looked up by the id written as decimal text. This entry is what makes the
        // label read "Herb X 5" later on.
        TextData::mCharacterDic.Set(std::to_string(kHerb), "Herb");
        const Ref<SceneObject> plate = SceneObject::CreateDormant("HUDITEMUI");
        plate->AddComponent<RectTransform>();
        SceneObject::Create("Name", plate->Transform())->AddComponent<TextLabel>();
        mHuds->GetHUD()->mItemTemplate = plate;
        this->ArriveOwn();
        mDropper = this->ArrivePlayer(2);
        // Landing spots are measured from the dropper, so the distance checks below use (10, 10)
        // on the ground plane as their centre.
        mDropper->SetPosition({10, 0, 10});
        mDrops->Init();
        // Taking the customs also empties the recorder, so each test sees only what was sent after
        // the setup.
        mSender->TakeCustoms();
    }
    // The tables are static, so rows left here would still be found by the tests that follow.
    ~DropsTest() override {
        ItemData::mItemDic.Clear();
        ItemData::mEquipDic.Clear();
        TextData::mCharacterDic.Clear();
    }

    // The drop message for the entries (id, amount, bind), `sent` of them claimed.
    template <class... Entries>
    void Drop(int pieces, int claimed, Entries... entries) {
        CustomSystem::on_custom(
            VarList::Of(0, CustomHeader::SERVER_CUSTOMMSG_ITEM_DROP, mDropper->Ident, pieces, claimed, entries...));
    }
    List<Shared<PickUpData>> Parse(const VarList& args, bool* boss = nullptr) {
        List<Shared<PickUpData>> list;
        // Starts as true so that the check below proves GetItemData wrote the flag and did not
        // merely leave it alone.
        bool box = true;
        bool isBoss = false;
        EXPECT_TRUE(mDrops->GetItemData(args, list, box, isBoss));
        EXPECT_FALSE(box);
        if (boss) *boss = isBoss;
        return list;
    }
    // Always holds one entry, whatever count n announces, which lets a test claim more entries
    // than it sends.
    VarList Message(int pieces, int n, int64_t id, int64_t amount) {
        return VarList::Of(0, CustomHeader::SERVER_CUSTOMMSG_ITEM_DROP, mDropper->Ident, pieces, n, id, amount, 1);
    }
    // Frames of `seconds` game time, with the timers ticked.
    void Run(double seconds, int frames = 1) {
        // The time is split evenly, so Run(9.0, 9) gives nine frames of one second. Timers are
        // ticked after each frame, not once at the end.
        for (int i = 0; i < frames; ++i) {
            this->Step(1, seconds / frames);
            this->mTimers->OnUpdate();
        }
    }

    Shared<RecordingSender> mSender = RecordingSender::Install();
    Ref<HUDManager> mHuds = this->mLaunch->template AddComponent<HUDManager>();
    Ref<ItemPickUpManager> mDrops = this->mLaunch->template AddComponent<ItemPickUpManager>();
    Ref<IUnitObject> mDropper;
};

using Drops = DropsTest<ModelShelf>;
using HeldDrops = DropsTest<HeldShelf>;

TEST_F(Drops, SplitsMoneyIntoPiecesAndBoundsTheEntriesBySentValues) {
    const List<Shared<PickUpData>> money = Parse(Message(3, 1, kMoney, 10));
    ASSERT_EQ(money.Count(), 3);
    // Ten in three pieces gives 10 / 3 = 3 each, and the last piece takes the remainder: 3 + 3 + 4
    // = 10, so no money is lost.
    EXPECT_EQ(money[0]->amount, 3);
    EXPECT_EQ(money[1]->amount, 3);
    EXPECT_EQ(money[2]->amount, 4);
    EXPECT_EQ(money[2]->strPickupIdent, "39999911_8_2");
    EXPECT_TRUE(money[0]->bMoney);
    EXPECT_EQ(money[0]->npcPos, Vector3(10, 0, 10));
    // No pieces is still a valid message: Parse expects true and the list is merely empty. An
    // unknown dropper, at the end of this test, returns false instead.
    EXPECT_TRUE(Parse(Message(0, 1, kMoney, 10)).IsEmpty());
    EXPECT_EQ(Parse(Message(2000000000, 1, kMoney, 10)).Count(), 50) << "a wild piece count is held in bounds";
    // A count past the entries sent reads only those.
    const List<Shared<PickUpData>> one = Parse(Message(1, 40, kHerb, 5));
    ASSERT_EQ(one.Count(), 1);
    EXPECT_EQ(one[0]->strPickupIdent, std::to_string(kHerb));
    // Unknown ids give nothing; equipment takes its quality from its stars.
    const List<Shared<PickUpData>> two =
        Parse(VarList::Of(0, 354, mDropper->Ident, 1, 2, int64_t{123}, int64_t{1}, 0, kSword, int64_t{1}, 0));
    ASSERT_EQ(two.Count(), 1);
    // The sword's row has ColorLevel 3, so a 2 here shows that the row's own value is not used for
    // equipment.
    EXPECT_EQ(two[0]->ColorLevel, 2);
    EXPECT_TRUE(two[0]->eInfo);
    // A dropper that the registry does not hold gives nothing.
    List<Shared<PickUpData>> none;
    bool box = false;
    bool boss = false;
    EXPECT_FALSE(mDrops->GetItemData(VarList::Of(0, 354, ObjID(99, 1), 1, 1, kHerb, int64_t{1}, 0), none, box, boss));
}

TEST(ItemPickUpManagerRules, EquipmentQualityAndLandingRing) {
    // The pairs sit on both sides of the steps 0 to 1, 3 to 4 and 8 to 9, so moving one of those
    // limits by a star breaks a case.
    for (const auto& [stars, quality] : {std::pair{0, 1}, {1, 2}, {3, 2}, {4, 3}, {6, 4}, {8, 4}, {9, 5}})
        EXPECT_EQ(ItemPickUpManager::GetEquipColor(stars), quality) << stars;
    for (int i = 0; i < 200; ++i) {
        const Vector3 at = ItemPickUpManager::GetRandomPos({5, 1, 5}, 2, 8);
        // Only x and z count for the ring. The height is apart from it: a centre at y = 1 gives
        // 1.3, which is 0.3 above the ground point.
        const float flat = Vector2::Distance({at.x, at.z}, {5, 5});
        EXPECT_GE(flat, 2 - 1e-4f);
        EXPECT_LE(flat, 8 + 1e-4f);
        EXPECT_FLOAT_EQ(at.y, 1.3f);
    }
}

// Each piece of a drop takes its own draw in its ring, however near the pieces before it landed.
TEST_F(Drops, EachPieceOfADropLandsAtItsOwnDraw) {
    constexpr uint32_t kSeed = 7;
    for (const bool box : {false, true}) {
        SCOPED_TRACE(box);
        List<Shared<PickUpData>> pieces;
        for (int piece = 0; piece < 8; ++piece) {
            pieces.Add(MakeShared<PickUpData>());
            pieces.Last()->npcPos = {5, 1, 5};
        }
        // Seeding twice with the same value replays the same random sequence, once in the manager
        // and once in the expectation. One draw too many or too few, or another order of pieces,
        // shifts every later position. No frame runs in between, so the end positions must be set
        // within the call itself.
        Random::Seed(kSeed);
        box ? mDrops->AddItemBoxPickUP(pieces) : mDrops->AdditemPickUP(pieces);
        Random::Seed(kSeed);
        for (const Shared<PickUpData>& piece : pieces) {
            // Box drops use the ring from 2 to 8, ordinary drops the ring from 1 to 4.
            EXPECT_EQ(piece->dropItemEndPos,
                      ItemPickUpManager::GetRandomPosAndCanStand({5, 1, 5}, box ? 2.f : 1.f, box ? 8.f : 4.f));
        }
    }
}

TEST_F(Drops, AnUnvisitedDropIsReportedOnceAfterTenSecondsAndItsObjectReused) {
    Drop(1, 1, kHerb, int64_t{5}, 1);
    Run(0.05);
    ASSERT_EQ(mDrops->StaticList.Count(), 1);
    const Ref<ItemPickUp> item = mDrops->StaticList[0];
    EXPECT_EQ(item->Object()->Name(), std::to_string(kHerb) + ":" + std::to_string(kHerb));
    ASSERT_TRUE(item->mHud);
    EXPECT_THAT(item->mHud->Transform()->Find("Name")->Object()->GetComponent<TextLabel>()->Text(),
                testing::HasSubstr("Herb X 5"));
    const float landed =
        Vector2::Distance({item->mPickUpData->dropItemEndPos.x, item->mPickUpData->dropItemEndPos.z}, {10, 10});
    EXPECT_GE(landed, 1 - 1e-4f);
    EXPECT_LE(landed, 4 + 1e-4f);

    // The clock stands at 0.05 + 9.0 = 9.05 seconds here, still short of ten. The next run adds
    // two frames of 0.6 and ends at 10.25, past the limit.
    Run(9.0, 9);
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    Run(1.2, 2);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("522 20000001L 5L"));
    // The event would report an item still waiting, as the end of this test shows. Here the item
    // has already been reported, so nothing more may be sent.
    mEvents->DispatchEvent(ClientEventDefine::BattleOver, Any());
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
    EXPECT_FALSE(item->Object()->ActiveSelf());

    // The next drop of the model takes the idle object, with one plate, one trail and one listener.
    Drop(1, 1, kHerb, int64_t{1}, 1);
    Run(0.05);
    EXPECT_TRUE(item->Object()->ActiveSelf());
    EXPECT_EQ(item->mPickUpData->amount, 1);
    int plates = 0;
    // Counts the listed plates that stand over this item. None is accepted too, as the check is
    // against a second plate from the reuse.
    for (const Ref<HUD>& hud : mHuds->SortHUDs()) plates += hud && hud->Owner() == item->Transform() ? 1 : 0;
    EXPECT_LE(plates, 1);
    // An amount of one is shown without the " X " part, so the text of the first drop must have
    // been replaced.
    EXPECT_EQ(item->mHud->Transform()->Find("Name")->Object()->GetComponent<TextLabel>()->Text().find(" X "),
              std::string::npos);
    mEvents->DispatchEvent(ClientEventDefine::BattleOver, Any());
    // ElementsAre wants exactly one message, so a reused item that listened twice and reported
    // twice would fail.
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("522 20000001L 1L"));
}

TEST_F(Drops, ADropFliesToTheNearPlayerOnlyAfterItsDelay) {
    Drop(1, 1, kMoney, int64_t{7}, 0);
    Run(0.05);
    ASSERT_EQ(mDrops->StaticList.Count(), 1);
    const Ref<ItemPickUp> item = mDrops->StaticList[0];
    const Ref<DropJumpOut> jump = item->GetComponent<DropJumpOut>();
    ASSERT_TRUE(jump);
    EXPECT_FLOAT_EQ(jump->mPickRange, 5);
    Run(0.5, 5);
    ASSERT_TRUE(item);
    EXPECT_LT(Vector3::Distance(item->Transform()->Position(), item->mPickUpData->dropItemEndPos), 1e-3f);
    const Vector3 spot = item->Transform()->Position();
    const Ref<CameraManager> cameras = mLaunch->AddComponent<CameraManager>();
    cameras->mCurrentCamera = SceneObject::Create("Camera")->AddComponent<Camera>();
    const Ref<IUnitObject> role = mUnits->mRoleObject;
    // The pick range is 5, so 5.01 is just outside. The three seconds also use up the delay, which
    // leaves distance as the only thing that holds the drop back until the player moves to 4.9.
    role->SetPosition(spot + Vector3{5.01f, 0, 0});
    Run(3.0, 30);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->GetComponent<FlyToRole>());
    role->SetPosition(spot + Vector3{4.9f, 0, 0});
    Run(0.1);
    const Ref<FlyToRole> fly = item->GetComponent<FlyToRole>();
    ASSERT_TRUE(fly);
    // The flight follows the player's transform rather than a fixed point. At the hand-over the
    // plate goes and DropJumpOut stops, so that two components do not move the same object.
    EXPECT_EQ(fly->target, role->Transform());
    EXPECT_FALSE(item->mHud);
    EXPECT_FALSE(jump->Enabled());
}

TEST_F(Drops, DropUnitsMoveButNeverFlyAndAWeddingGiftTakesTwoSeconds) {
    const Ref<SceneObject> gather = SceneObject::Create("Gather");
    const Ref<DropJumpOut> jump = gather->AddComponent<DropJumpOut>();
    jump->SetDropType(DropJumpOut::DorpNpcType::P15V15Drop);
    jump->SetData(Vector3{2, 0, 0}, 1, 0, true);
    EXPECT_FLOAT_EQ(jump->mDelay, 0.1f);
    // The player stands right on the landing spot, so if this drop type could fly at all, distance
    // would not prevent it.
    mUnits->mRoleObject->SetPosition({2, 0, 0});
    Run(0.41, 4);
    EXPECT_LT(Vector3::Distance(gather->Transform()->Position(), {2, 0, 0}), 1e-3f);
    Run(1, 10);
    EXPECT_FALSE(gather->GetComponent<FlyToRole>());

    const Ref<SceneObject> gift = SceneObject::Create("Gift");
    const Ref<DropJumpOut> marry = gift->AddComponent<DropJumpOut>();
    marry->SetDropType(DropJumpOut::DorpNpcType::MarryItemDrop);
    marry->SetMarryData(Vector3{0, 0, 4}, 1, 2, true);
    // Halfway through, the gift must still be under way. The second run brings the total to 2.05
    // seconds, when it must have arrived.
    Run(1, 10);
    EXPECT_GT(Vector3::Distance(gift->Transform()->Position(), {0, 0, 4}), 0.01f);
    Run(1.05, 10);
    EXPECT_LT(Vector3::Distance(gift->Transform()->Position(), {0, 0, 4}), 1e-3f);

    // Without a local player the waiting drop stays where it is and ends its test.
    const Ref<SceneObject> lone = SceneObject::Create("Lone");
    const Ref<DropJumpOut> alone = lone->AddComponent<DropJumpOut>();
    alone->SetUseRecycle(true);
    alone->SetData(Vector3{0, 0, 0}, 10, 0, true);
    mUnits->mRoleObject = nullptr;
    Run(0.2, 2);
    EXPECT_FALSE(alone->Enabled());
}

TEST_F(HeldDrops, ALoadThatOutlivesItsSceneMakesNoItem) {
    Drop(1, 1, kHerb, int64_t{1}, 0);
    // The order matters: the model is still held back when the scene ends, and DeliverAll then
    // calls back into a manager already shut down. No item may appear, and as none was ever on the
    // ground, none is reported.
    mDrops->UnInit();
    mDrops->DestroyAll();
    mModels->DeliverAll();
    Run(0.05);
    EXPECT_TRUE(mDrops->StaticList.IsEmpty());
    EXPECT_THAT(mSender->TakeCustoms(), IsEmpty());
}

TEST_F(Drops, DestroyingTheSceneReportsEveryDropLeft) {
    Drop(1, 1, kHerb, int64_t{2}, 0);
    Run(0.05);
    // Unlike in the test before, the item already exists when the scene ends, so it is claimed
    // with its full amount of 2.
    mDrops->UnInit();
    mDrops->DestroyAll();
    Run(0.05);
    EXPECT_THAT(mSender->TakeCustoms(), ElementsAre("522 20000001L 2L"));
}

TEST_F(Drops, TheDropRecordMirrorFollowsItsRowsAndItsClearing) {
    const Ref<DropManager> mirror = DropManager::Instance();
    mirror->Init();
    const Shared<GameObj> player = mClient->GetCurrentPlayer();
    const Shared<GameRecord> record = MakeShared<GameRecord>(2);
    record->SetColType(0, VarType::Int64);
    record->SetColType(1, VarType::Int64);
    // Row 0 becomes (100, 1) and row 1 becomes (101, 2). The rows must be in the record before the
    // mirror is told, because the callback passes only a name and two numbers.
    for (int row = 0; row < 2; ++row) {
        record->InsertRow(row);
        record->SetValue(row, 0, Var(VarType::Int64, int64_t{100 + row}));
        record->SetValue(row, 1, Var(VarType::Int64, int64_t{row + 1}));
    }
    player->AddRecord2Set("item_drop_record", record);
    mirror->on_record_add_row("item_drop_record", 0, 2);
    ASSERT_EQ(mirror->RecordList.Count(), 2);
    EXPECT_EQ(mirror->RecordList[1]->itemId, 101);
    EXPECT_EQ(mirror->RecordList[1]->num, 2);
    // Row 3 is past the end of a list of two and must be ignored.
    mirror->on_record_remove_row("item_drop_record", 3);
    EXPECT_EQ(mirror->RecordList.Count(), 2);
    // The record itself still holds both rows, so finding 101 in front shows that the mirror drops
    // the entry from its own list and does not read the record again.
    mirror->on_record_remove_row("item_drop_record", 0);
    EXPECT_EQ(mirror->RecordList[0]->itemId, 101);
    mirror->on_record_clear("item_drop_record");
    EXPECT_TRUE(mirror->RecordList.IsEmpty());
    mirror->UnInit();
}

TEST_F(Drops, AReusedItemTakesTheDropEffectOfItsNewQuality) {
    constexpr int64_t kRareHerb = 20000002;
    // Copying the herb's row keeps its Resource, so both ids share one model and the idle object
    // can serve either. Only the id and the quality differ, 2 against 4.
    const Shared<ItemDataItem> rare = MakeShared<ItemDataItem>(*ItemData::mItemDic.Get(kHerb));
    rare->ID = kRareHerb;
    rare->ColorLevel = 4;
    ItemData::mItemDic.Set(kRareHerb, rare);
    Drop(1, 1, kHerb, int64_t{1}, 0);
    Run(0.05);
    ASSERT_EQ(mDrops->StaticList.Count(), 1);
    const Ref<DropJumpOut> jump = mDrops->StaticList[0]->GetComponent<DropJumpOut>();
    const Ref<SceneObject> plain = jump->jumpOutEff;
    ASSERT_TRUE(plain);
    // Sends the item back to idle, without which the next drop would have no free object to reuse.
    mEvents->DispatchEvent(ClientEventDefine::BattleOver, Any());

    // The same model again, in the same quality: the effect stays.
    Drop(1, 1, kHerb, int64_t{1}, 0);
    Run(0.05);
    EXPECT_EQ(jump->jumpOutEff, plain);
    mEvents->DispatchEvent(ClientEventDefine::BattleOver, Any());

    Drop(1, 1, kRareHerb, int64_t{1}, 0);
    Run(0.05);
    ASSERT_EQ(mDrops->StaticList.Count(), 1) << "the idle object of the model is reused";
    EXPECT_TRUE(jump->jumpOutEff);
    EXPECT_NE(jump->jumpOutEff, plain) << "a reused object does not keep the first drop's colour";
    // The old effect must be destroyed, not just replaced: the reference held here turns false
    // once its object is gone.
    EXPECT_FALSE(plain);
}

}  // namespace
}  // namespace kage

// Equipment models hung on a unit's points from its "attach_rec" record, on a world with the real pool.
#include <gmock/gmock.h>

#include "config/items/item_data.h"
#include "engine/animation/animator.h"
#include "engine/core/layers.h"
#include "fx/effects_fixture.h"
#include "game_tools/game_tools.h"
#include "net/model/game_record.h"
#include "unit/anim/attachment_component.h"
#include "unit/anim/i_attachment.h"

namespace kage {
namespace {

constexpr std::string_view kNecklace = "Prefab/Equip/necklace";
constexpr std::string_view kRing = "Prefab/Equip/ring";

// Puts a player with an initialised component and an empty record in the world; each test decides
// which rows come and whether the component hears of them.
class Attachments : public EffectTest {
protected:
    Attachments() {
        // 501 and 502 can be worn. 503 names a point the model does not have, and 504 is of a kind
        // the component makes no attachment for. Id 999, used further down, has no row here.
        Equip(501, EquipType::Equip_Type_Necklace, kNecklace, "Bip001 Head");
        Equip(502, EquipType::Equip_Type_Ring, kRing, "Bip001 R Hand");
        Equip(503, EquipType::Equip_Type_Ring, kRing, "Bip001 Tail");
        Equip(504, EquipType::Equip_Type_Weapon, kRing, "Bip001 R Hand");
        Template(std::string(kNecklace));
        Template(std::string(kRing));
        mUnit = Unit<PlayerObject>("Player", ObjID(7, 1));
        GiveModel(mUnit);
        mComponent = mUnit->ModelObject->AddComponent<AttachmentComponent>();
        mComponent->UnitObject = mUnit;
        // Init runs before the record is added to the unit, so the list starts empty and the first
        // rows reach the component through AddRow.
        mComponent->Init();
        mRecord = MakeShared<GameRecord>(2);
        Var cell;
        cell.SetInt64(0);
        mRecord->SetColType(0, cell.Type());
        mRecord->SetColType(1, cell.Type());
        mUnit->DataObject->AddRecord2Set("attach_rec", mRecord);
    }
    // The item table is static and outlives the fixture, so rows left in it would be seen by later
    // tests in the same process.
    ~Attachments() override { ItemData::mEquipDic.Clear(); }

    static void Equip(int64_t id, EquipType type, std::string_view model, std::string point) {
        const Shared<EquipDataItem> row = MakeShared<EquipDataItem>();
        row->EquipType = static_cast<uint8_t>(type);
        row->Model = std::string(model);
        row->BandTrans = std::move(point);
        ItemData::mEquipDic[id] = row;
    }
    // Adds a row to the record and tells the component, as the record dispatch does.
    void AddRow(int64_t equip, int64_t unit) {
        const int row = AddRowUntold(equip, unit);
        mComponent->on_record_add_row("attach_rec", row, row + 1);
    }
    // Appends a row and returns its index without telling the component, which then learns of it
    // only from a later Init.
    int AddRowUntold(int64_t equip, int64_t unit) {
        const int row = mRecord->GetRowCount();
        mRecord->InsertRow(row);
        Var cell;
        cell.SetInt64(equip);
        mRecord->SetValue(row, 0, cell);
        cell.SetInt64(unit);
        mRecord->SetValue(row, 1, cell);
        return row;
    }
    // Names the direct children in order. A bone that is not found also gives an empty list, so
    // emptiness alone does not prove that the bone exists.
    List<std::string> Hanging(std::string_view bone) const {
        List<std::string> names;
        const Ref<SceneTransform> at = mUnit->ModelObject->Transform()->Find(bone);
        for (int i = 0; at && i < at->ChildCount(); ++i) names.Add(at->GetChild(i)->Object()->Name());
        return names;
    }

    Ref<PlayerObject> mUnit;
    Ref<AttachmentComponent> mComponent;
    Shared<GameRecord> mRecord;
};

TEST_F(Attachments, ARowHangsItsModelAndTheNextTakesItFromThePool) {
    AddRow(501, 9001);
    ASSERT_EQ(mComponent->mAttachments->Count(), 1);
    // Held by shared pointer because RemoveAttach takes the attachment off the list, and the
    // fields it resets are read afterwards.
    const Shared<IAttachment> first = (*mComponent->mAttachments)[0];
    EXPECT_EQ(first->UID, 9001);
    EXPECT_EQ(first->AttachID, 501);
    EXPECT_EQ(first->AttachType, static_cast<int>(EquipType::Equip_Type_Necklace));
    EXPECT_THAT(Hanging("Bip001 Head"), ::testing::ElementsAre(std::string(kNecklace)));
    const Ref<SceneObject> model = first->mAttachModel;

    mComponent->RemoveAttach(9001);
    EXPECT_FALSE(first->mAttachModel) << "the pooled model is no longer this attachment's";
    EXPECT_TRUE(Hanging("Bip001 Head").IsEmpty());
    EXPECT_EQ(first->UID, 0);
    EXPECT_TRUE(first->mAttachPath.empty());

    const int loads = mShelf->loads;
    // The first record row is still there, but only the new one is announced. An unchanged load
    // count and the same object show that the model came from the pool.
    AddRow(501, 9002);
    EXPECT_EQ(mShelf->loads, loads);
    EXPECT_EQ((*mComponent->mAttachments)[0]->mAttachModel, model);
    first->SetActive(false);
    EXPECT_TRUE(model->ActiveSelf()) << "a destroyed attachment cannot hide the model it gave back";
}

// A camera that leaves out the players' layer, as a talk's focus does, must not show their attachments in the air.
TEST_F(Attachments, AModelTakesTheLayerOfThePointItHangsFrom) {
    const int player = Layers::kPlayer, talk = Layers::Find("Talk");
    GameTools::SetLayer(mUnit->ModelObject->Transform(), player);
    AddRow(501, 1);
    const Ref<SceneObject> model = (*mComponent->mAttachments)[0]->mAttachModel;
    ASSERT_TRUE(model);
    for (const Ref<SceneTransform>& node : model->GetComponentsInChildren<SceneTransform>(true))
        EXPECT_EQ(node->Object()->Layer(), player) << node->Object()->Name();

    // The model was last worn on the player layer, so the second wearing must set the layer anew,
    // down to nested nodes and not only on the root.
    mComponent->RemoveAttach(1);
    GameTools::SetLayer(mUnit->ModelObject->Transform(), talk);
    AddRow(501, 2);
    ASSERT_EQ((*mComponent->mAttachments)[0]->mAttachModel, model) << "the pooled model is worn again";
    EXPECT_EQ(model->Transform()->Find("w1/p")->Object()->Layer(), talk);
}

// A unit's record comes with the unit, before its model is ready, and a costume change reloads the model.
TEST_F(Attachments, RowsThatCameBeforeTheModelAreWornOnceAtEachInit) {
    AddRowUntold(501, 1);
    AddRowUntold(502, 2);
    // Both passes read the same two rows, the second after Clear has let go of the first pass's
    // models. One name under each bone shows that no model was hung twice.
    for (int reload = 0; reload < 2; ++reload) {
        mComponent->Clear();
        mComponent->UnitObject = mUnit;
        mComponent->Init();
        ASSERT_EQ(mComponent->mAttachments->Count(), 2);
        EXPECT_THAT(Hanging("Bip001 Head"), ::testing::ElementsAre(std::string(kNecklace)));
        EXPECT_THAT(Hanging("Bip001 R Hand"), ::testing::ElementsAre(std::string(kRing)));
    }
}

TEST_F(Attachments, ActionsAndVisibilityGoByType) {
    AddRow(501, 1);
    AddRow(502, 2);
    mComponent->SetAttachmentActive(static_cast<int>(EquipType::Equip_Type_Ring), false);
    EXPECT_TRUE((*mComponent->mAttachments)[0]->mAttachModel->ActiveSelf());
    EXPECT_FALSE((*mComponent->mAttachments)[1]->mAttachModel->ActiveSelf());
    mComponent->SetAllAttachmentActive(true);
    EXPECT_TRUE((*mComponent->mAttachments)[1]->mAttachModel->ActiveSelf());
    mComponent->PlayAttachmentAction(static_cast<int>(EquipType::Equip_Type_Cloth), "Idle");
    mComponent->PlayAttachmentAction(static_cast<int>(EquipType::Equip_Type_Ring), "Idle");

    mComponent->Clear();
    // Clear drops the list itself, not just its entries, so the pointer must be tested or Init
    // called before the list is used again.
    EXPECT_FALSE(mComponent->mAttachments);
    EXPECT_TRUE(Hanging("Bip001 Head").IsEmpty());
    EXPECT_TRUE(Hanging("Bip001 R Hand").IsEmpty());
    EXPECT_TRUE(mPool->InPool(kNecklace));
    EXPECT_TRUE(mPool->InPool(kRing));
}

TEST_F(Attachments, BadRowsAndIdsLeaveNothingBehind) {
    mComponent->RemoveAttach(5);
    EXPECT_TRUE(mLog.Errors().empty()) << "an empty list is quiet";

    // 999 is logged because the item table lacks it, while 504 has a row and is passed over
    // without an error.
    AddRow(999, 1);
    AddRow(504, 2);
    EXPECT_TRUE(mComponent->mAttachments->IsEmpty()) << "no row, and no attachment kind for a weapon";
    AddRow(503, 3);
    ASSERT_EQ(mComponent->mAttachments->Count(), 1);
    EXPECT_FALSE((*mComponent->mAttachments)[0]->mAttachModel) << "without its point the model is given back";
    EXPECT_TRUE(mPool->InPool(kRing));

    // Unlike on an empty list, an unknown id is an error once the list holds something.
    mComponent->RemoveAttach(77);
    EXPECT_EQ(mComponent->mAttachments->Count(), 1);
    EXPECT_THAT(mLog.Errors(), ::testing::ElementsAre(::testing::HasSubstr("item null:999"),
                                                      ::testing::HasSubstr("RemoveAttach inddex error:77")));

    const Shared<IAttachment> scripted = MakeShared<IAttachment>();
    scripted->OnInit(1, 999, mUnit);
    EXPECT_EQ(scripted->AttachID, 0) << "a script's id without a row does nothing";
}

TEST_F(Attachments, TheWeaponKindPlaysOnItsModelsAnimator) {
    // Made directly, since the component gives no attachment for a weapon row; the ring's row
    // supplies the model and the point.
    const Shared<WeaponAttachment> weapon = MakeShared<WeaponAttachment>();
    weapon->PlayAction("Idle");
    weapon->OnInit(1, 502, mUnit);
    ASSERT_TRUE(weapon->mAttachModel);
    // Added after OnInit, so the animator has to be looked up when an action plays. The earlier
    // call, with no model yet, must simply return.
    weapon->mAttachModel->AddComponent<Animator>();
    weapon->PlayAction("Idle");
    EXPECT_TRUE(weapon->mWeaponAnimator);
    weapon->OnDestroy();
    EXPECT_FALSE(weapon->mWeaponAnimator);
}

}  // namespace
}  // namespace kage

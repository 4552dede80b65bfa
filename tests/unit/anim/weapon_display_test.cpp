// Weapon points, the enchant effect and weapon costumes, on a world with the real effect manager and pool.
#include <gmock/gmock.h>

#include "config/items/equipment_data.h"
#include "config/items/weapon_fashion_data.h"
#include "fx/effects_fixture.h"
#include "net/model/game_record.h"
#include "resources/resources_define.h"
#include "unit/anim/weapon_awatar.h"
#include "unit/anim/weapon_component.h"

namespace kage {
namespace {

using ::testing::ElementsAre;

// The id and path belong together: the constructor adds a row with this id and a template at this
// path, and Showing finds the playing effects by the path as their object's name.
constexpr int kVanish = 65312105;
constexpr std::string_view kVanishPath = "Prefab/Effect/Vanish";
constexpr std::string_view kEnchantPath = "Prefab/Effect/Common/glow";

// Adds to the effect world a vanish effect, a glow for enchant level 21 and a builder for armed
// players. The enchant table is static, so the destructor empties it and the entry does not reach
// later tests.
class WeaponDisplay : public EffectTest {
protected:
    WeaponDisplay() {
        Template(std::string(kVanishPath));
        Row(kVanish, "Vanish");
        Template(std::string(kEnchantPath));
        const Shared<EquipmentEnchant> enchant = MakeShared<EquipmentEnchant>();
        enchant->mEffect1 = "glow";
        enchant->mEffect3 = "glow";
        // The key is the EnchantLevel that tests pass to Armed. Level 0 gets no entry here, so
        // those players carry no enchant.
        EquipmentData::mEnchantDic[21] = enchant;
    }
    ~WeaponDisplay() override { EquipmentData::mEnchantDic.Clear(); }

    // A player whose model has the weapon points L_WQ_1, L_WQ_2 and R_WQ_1 and the effect points WQ and WQ_2.
    Ref<PlayerObject> Armed(int job, int enchantLevel) {
        const Ref<PlayerObject> unit = Unit<PlayerObject>("Player", ObjID(7, 1));
        unit->Job = job;
        Var level;
        level.SetInt(enchantLevel);
        unit->DataObject->UpdateProperty("EnchantLevel", level);
        const Ref<SceneObject> model = GiveModel(unit);
        for (const auto& [hand, points] : {std::pair{"Bip001 L Hand", List<std::string>{"L_WQ_1", "L_WQ_2"}},
                                           std::pair{"Bip001 R Hand", List<std::string>{"R_WQ_1"}}}) {
            const Ref<SceneObject> wq = SceneObject::Create("WQ", model->Transform()->Find(hand));
            for (const std::string& point : points) SceneObject::Create(point, wq->Transform());
        }
        // The effect points sit directly under the model, apart from the WQ under each hand that
        // holds the weapon points.
        SceneObject::Create("WQ", model->Transform());
        SceneObject::Create("WQ_2", model->Transform());
        unit->WeaponComponent = model->AddComponent<WeaponComponent>();
        unit->WeaponComponent->UnitObject = unit;
        // The points and UnitObject must be in place before Init, which fills mWeaponTransformList
        // from the model as it stands at that moment.
        unit->WeaponComponent->Init();
        return unit;
    }
    // Reads each point's own switch, so a hidden parent makes no difference, and returns the names
    // in list order.
    static List<std::string> Visible(const Ref<WeaponComponent>& weapons) {
        List<std::string> names;
        for (const Ref<SceneTransform>& point : weapons->mWeaponTransformList)
            if (point->Object()->ActiveSelf()) names.Add(point->Object()->Name());
        return names;
    }
    // An effect that is switched off, itself or through a parent, does not count, so one that has
    // been put away is left out.
    static int Showing(std::string_view path) {
        int count = 0;
        for (const Ref<ISkillEffect>& effect : SceneObject::FindComponents<ISkillEffect>())
            if (effect->Object()->Name() == path && effect->Object()->ActiveInHierarchy()) ++count;
        return count;
    }
};

TEST_F(WeaponDisplay, OnePointShowsAndTheOthersVanish) {
    const Ref<WeaponComponent> weapons = Armed(2, 0)->WeaponComponent;
    ASSERT_EQ(weapons->mWeaponTransformList.Count(), 3);
    EXPECT_EQ(weapons->MainWeapon()->Object()->Name(), "L_WQ_1");

    // Leaves L_WQ_1 as the one visible point, so showing R_WQ_1 has a single point to hide and
    // plays a single vanish effect.
    weapons->mWeaponTransformList[1]->Object()->SetActive(false);
    weapons->mWeaponTransformList[2]->Object()->SetActive(false);
    weapons->ShowWeapon("R_WQ_1");
    EXPECT_THAT(Visible(weapons), ElementsAre("R_WQ_1"));
    EXPECT_EQ(Showing(kVanishPath), 1) << "only the visible left-hand point vanishes";
    // The point is already shown and the others are already hidden, so a repeated call plays
    // nothing more.
    weapons->ShowWeapon("R_WQ_1");
    EXPECT_EQ(Showing(kVanishPath), 1);

    // Time does not advance in this test, so earlier effects keep counting. Showing L_WQ_1 hides
    // R_WQ_1 and makes two; with the point at index 1 switched on, HideAllWeapon hides two points:
    // 1 + 1 + 2 = 4.
    weapons->ShowWeapon("L_WQ_1");
    weapons->mWeaponTransformList[1]->Object()->SetActive(true);
    weapons->HideAllWeapon();
    EXPECT_TRUE(Visible(weapons).IsEmpty());
    EXPECT_EQ(Showing(kVanishPath), 4);
}

TEST_F(WeaponDisplay, AHandDownANestedSkeletonHasItsPointsToo) {
    const Ref<PlayerObject> unit = Unit<PlayerObject>("Player", ObjID(8, 1));
    const Ref<SceneObject> model = SceneObject::Create("Model", unit->Transform());
    unit->ModelObject = model;
    // Every bone becomes the child of the one before it, so "at" ends on R_WQ_1, fourteen levels
    // below the model. The search for the hand therefore has to go deeper than the model's direct
    // children. There is no left hand here, and Init must cope with that.
    Ref<SceneTransform> at = model->Transform();
    for (const char* bone : {"Bone001", "Dummy001", "Bip001", "Bip001 Pelvis", "Bip001 Spine", "Bip001 Spine1",
                             "Bip001 Spine2", "Bip001 Spine3", "Bip001 R Clavicle", "Bip001 R UpperArm",
                             "Bip001 R Forearm", "Bip001 R Hand", "WQ", "R_WQ_1"})
        at = SceneObject::Create(bone, at)->Transform();
    unit->WeaponComponent = model->AddComponent<WeaponComponent>();
    unit->WeaponComponent->UnitObject = unit;
    unit->WeaponComponent->Init();
    ASSERT_EQ(unit->WeaponComponent->mWeaponTransformList.Count(), 1);
    EXPECT_EQ(unit->WeaponComponent->mWeaponTransformList[0], at);
}

TEST_F(WeaponDisplay, TheEnchantEffectIsReusedFromThePoolAndHidesWhileDead) {
    const Ref<PlayerObject> player = Armed(2, 21);
    const Ref<WeaponComponent> weapons = player->WeaponComponent;
    // Called directly, so the test need not wait for the delayed routine that would apply the
    // enchant by itself.
    weapons->SetWeaponFM();
    ASSERT_TRUE(weapons->mFMEffect);
    EXPECT_EQ(weapons->mFMEffect->Transform()->Parent()->Object()->Name(), "WQ");
    // Taken after the first showing, so a load made by either of the next two calls would raise
    // the number.
    const int loads = mShelf->loads;

    // Each change of the weapon's properties gives the effect back and shows it again: from the pool, by its path.
    weapons->SetWeaponFM();
    weapons->SetWeaponFM();
    EXPECT_EQ(mShelf->loads, loads);
    EXPECT_EQ(weapons->mFMEffect->Name(), kEnchantPath);

    // The argument says whether the unit is dead, not whether the effect is to be shown: true
    // hides the glow and false brings it back.
    weapons->SetFMEffectShow(true);
    EXPECT_FALSE(weapons->mFMEffect->ActiveSelf());
    weapons->SetFMEffectShow(false);
    EXPECT_TRUE(weapons->mFMEffect->ActiveSelf());

    weapons->Clear();
    EXPECT_FALSE(weapons->mFMEffect);
    // The effect is filed under its name, which is why the name had to stay equal to the path
    // through every reuse.
    EXPECT_TRUE(mPool->InPool(kEnchantPath));
}

TEST_F(WeaponDisplay, AJobOneEnchantHangsOnItsEnchantPointWhetherLoadedOrPooled) {
    // Job 2 hangs its effect on WQ, job 1 on WQ_2. The first call below loads the effect and the
    // second finds it in the pool, so the choice of point is checked on both routes.
    const Ref<WeaponComponent> weapons = Armed(1, 21)->WeaponComponent;
    weapons->SetWeaponFM();
    EXPECT_EQ(weapons->mFMEffect->Transform()->Parent()->Object()->Name(), "WQ_2");
    weapons->SetWeaponFM();
    EXPECT_EQ(weapons->mFMEffect->Transform()->Parent()->Object()->Name(), "WQ_2");
}

TEST_F(WeaponDisplay, TheDelayedEnchantEndsWithTheUnit) {
    // Without the equipment view the routine applies the enchant after 31 polls of 0.3 seconds.
    const Ref<WeaponComponent> kept = Armed(2, 21)->WeaponComponent;
    // 31 polls of 0.3 seconds make 9.3 seconds: nothing shows after 9, and the effect is there
    // after 10.
    StepSeconds(9);
    EXPECT_FALSE(kept->mFMEffect);
    StepSeconds(1);
    EXPECT_TRUE(kept->mFMEffect);

    const Ref<WeaponComponent> cleared = Armed(2, 21)->WeaponComponent;
    StepSeconds(1);
    // Clear comes one second into the wait. The 10 seconds that follow go well past the 9.3 second
    // mark, so a routine that was still running would have applied the effect.
    cleared->Clear();
    StepSeconds(10);
    EXPECT_FALSE(cleared->mFMEffect);
}

TEST_F(WeaponDisplay, TheEnchantIdNeedsItsColumn) {
    const Ref<PlayerObject> player = Armed(2, 0);
    // Builds a record of two rows whose cells hold 10 * row + column, so a value tells where it
    // came from: 13 is row 1, column 3.
    const auto record = [&](int columns) {
        const auto made = MakeShared<GameRecord>(columns);
        for (int col = 0; col < columns; ++col) {
            Var cell;
            cell.SetInt64(100 + col);
            // Of this cell just the type matters; the value 100 + col never enters the record.
            made->SetColType(col, cell.Type());
        }
        for (int row = 0; row < 2; ++row) {
            made->InsertRow(row);
            for (int col = 0; col < columns; ++col) {
                Var cell;
                cell.SetInt64(10 * row + col);
                made->SetValue(row, col, cell);
            }
        }
        return made;
    };
    // Without the record the answer is -1, and three columns give the same, because the id is read
    // from column index 3.
    EXPECT_EQ(player->WeaponComponent->GetWeaponFmId(), -1);
    player->DataObject->AddRecord2Set("equip_enchant_rec", record(3));
    EXPECT_EQ(player->WeaponComponent->GetWeaponFmId(), -1);

    // A second player is used because the first already holds a three-column record under this
    // name.
    const Ref<PlayerObject> wider = Armed(2, 0);
    wider->DataObject->AddRecord2Set("equip_enchant_rec", record(4));
    EXPECT_EQ(wider->WeaponComponent->GetWeaponFmId(), 13) << "the last row's fourth column";
}

// ---- Weapon costumes

class WeaponCostumes : public WeaponDisplay {
protected:
    // Enters three costumes of job 2 in both static tables, by id and by job. Costume 3 has two
    // models and two bones, separated by commas and paired by position: the bow goes to the right
    // hand, the quiver to the left.
    WeaponCostumes() {
        for (const auto& [id, models] : {std::pair{1, "sword"}, std::pair{2, "axe"}, std::pair{3, "bow,quiver"}}) {
            const Shared<FashionWeaponItem> row = MakeShared<FashionWeaponItem>();
            row->ID = id;
            row->Job = 2;
            row->ModelID = models;
            row->path = id == 3 ? "Bip001 R Hand,Bip001 L Hand" : "Bip001 R Hand";
            WeaponFashionData::mWeaponFashionDic[id] = row;
            // This must be a reference to the table's slot: the first row creates the list in
            // place and later rows add to it. With a copy, the new list would be lost.
            Shared<RowList<FashionWeaponItem>>& jobRows = WeaponFashionData::mJobWeaponFashionDic[2];
            if (!jobRows) jobRows = MakeShared<RowList<FashionWeaponItem>>();
            jobRows->Add(row);
        }
        for (const char* name : {"sword", "axe", "bow", "quiver"}) Template(ResourcesDefine::mWeaponFashionPath + name);
        mUnit = Unit<PlayerObject>("Player", ObjID(7, 1));
        mModel = GiveModel(mUnit);
        mAwatar = MakeShared<WeaponAwatar>(mUnit);
        mAwatar->SetModel(mModel, 2);
    }
    ~WeaponCostumes() override {
        WeaponFashionData::mWeaponFashionDic.Clear();
        WeaponFashionData::mJobWeaponFashionDic.Clear();
    }
    // Lists the costume models under a bone by their bare names, cutting off everything up to the
    // last slash. Children whose names do not begin with the costume folder are passed over.
    List<std::string> Worn(std::string_view bone) const {
        List<std::string> names;
        const Ref<SceneTransform> at = mModel->Transform()->Find(bone);
        for (int i = 0; i < at->ChildCount(); ++i) {
            const std::string& name = at->GetChild(i)->Object()->Name();
            if (name.starts_with(ResourcesDefine::mWeaponFashionPath)) names.Add(name.substr(name.rfind('/') + 1));
        }
        return names;
    }

    Ref<PlayerObject> mUnit;
    Ref<SceneObject> mModel;
    Shared<WeaponAwatar> mAwatar;
};

TEST_F(WeaponCostumes, AQuickChangeWearsOnlyTheLastWeapon) {
    // Loads now wait for Deliver, so both requests are still open when the models arrive.
    mShelf->later = true;
    mAwatar->PutOnSingleWeapon(1);
    mAwatar->PutOnSingleWeapon(2);
    mShelf->Deliver();
    EXPECT_THAT(Worn("Bip001 R Hand"), ElementsAre("axe"));
    // The sword's model arrived as well, but it went to the pool instead of the hand.
    EXPECT_TRUE(mPool->InPool(ResourcesDefine::mWeaponFashionPath + "sword"));

    mAwatar->PutOnSingleWeapon(1);
    mAwatar->ClearWeapon();
    mShelf->Deliver();
    EXPECT_TRUE(Worn("Bip001 R Hand").IsEmpty()) << "a model that arrives after the clearing is not put on";
}

TEST_F(WeaponCostumes, APooledFirstModelStopsTheLoadsOfTheRest) {
    mAwatar->PutOnSingleWeapon(3);
    EXPECT_THAT(Worn("Bip001 R Hand"), ElementsAre("bow"));
    EXPECT_THAT(Worn("Bip001 L Hand"), ElementsAre("quiver"));
    // The id -1 stands for no weapon: it takes off both models of the costume and becomes the
    // current id.
    mAwatar->PutOnSingleWeapon(-1);
    EXPECT_TRUE(Worn("Bip001 R Hand").IsEmpty());
    EXPECT_EQ(mAwatar->CurrentWeapon, -1);

    // The quiver was given back too, so take it from the pool to leave only the bow there.
    const Ref<SceneObject> quiver = mPool->GetPool(ResourcesDefine::mWeaponFashionPath + "quiver");
    ASSERT_TRUE(quiver);
    // Both models have been loaded once by now, so an unchanged count shows that wearing the
    // costume again asks for no load.
    const int loads = mShelf->loads;
    mAwatar->PutOnSingleWeapon(3);
    EXPECT_THAT(Worn("Bip001 R Hand"), ElementsAre("bow"));
    EXPECT_TRUE(Worn("Bip001 L Hand").IsEmpty());
    EXPECT_EQ(mShelf->loads, loads);

    // Costume 3 is being worn, so putting off costume 1 does not match and leaves the bow where it
    // is.
    mAwatar->PutOffSingleWeapon(1);
    EXPECT_THAT(Worn("Bip001 R Hand"), ElementsAre("bow")) << "another id takes nothing off";
}

}  // namespace
}  // namespace kage

// A costume put on a model that is not a unit, and on the caster's copy inside an effect: model paths, cut parts and
// their chains, colour, jewelry and weapon costume, over the real pool and templates served in memory.
#include <gmock/gmock.h>

#include "config/items/fashion_data.h"
#include "config/items/fashion_jewelry_part_data.h"
#include "config/items/fashion_jewelrys_data.h"
#include "config/items/fashion_part_data.h"
#include "config/items/item_data.h"
#include "config/items/weapon_fashion_data.h"
#include "engine/render/mesh_renderer.h"
#include "fx/effects_fixture.h"
#include "resources/resources_define.h"
#include "support/game/costume_rows.h"
#include "unit/anim/effect_fashion.h"
#include "unit/anim/fashion_avatar_util.h"
#include "unit/anim/fashion_rules.h"

namespace kage {
namespace {

using ::testing::ElementsAre;

// Dresses a bare model through FashionAvatarUtil and checks which points are hidden, recoloured or
// carry a piece. PreloadData takes the ids, SetModel hands over the model and LoadFashion applies
// them; later calls change single aspects of what is worn. The rows sit in static tables filled by
// the constructor and cleared by the destructor. The number of loads on mShelf and the contents of
// mPool tell a fresh load from a reused piece.
constexpr int kJob = 2;
constexpr int kCostume = 30;
constexpr int kOwnModel = 31;

class Costume : public EffectTest {
protected:
    Costume() {
        // Parts: 11 (subId 2) → 12 (subId 1) → 13 (subId 2); 21 (subId 0) → 22 → 23 → 22, a loop past the start.
        Part(11, 2, "Body/Cape", 12);
        Part(12, 1, "Body/Hood", 13);
        Part(13, 2, "Body/Tail", 0);
        Part(21, 0, "Body/Coat", 22);
        Part(22, 5, "Body/Belt", 23);
        Part(23, 6, "Body/Buckle", 22);
        // Group looks its rows up by id, so the parts have to be stored first. Only the heads of
        // the two chains are listed; the rest is reached through the child ids.
        Group(1, {11});
        Group(2, {21});
        const Shared<FashionItem> costume = Row(kCostume, "", "red");
        // 22 and 23 are left out on purpose: what the chain from 21 hides there is not shown again
        // when the cut parts are updated.
        costume->subParts = CutParts({{11, 12, 13}, {21}});
        // Part 2 leads to row 21, part 9 has no group and part 1 leads to row 11. With 9 in the
        // middle, the test can see that colouring stops there and never reaches the cape.
        costume->colorParts = MakeShared<List<int>>(List<int>{2, 9, 1});
        Row(kOwnModel, "robe_model", "");
        for (const auto& [part, path] : {std::pair{1, "Body/Neck"}, std::pair{2, "Body/Wrist"}}) {
            const Shared<FashionJewelryPartItem> point = MakeShared<FashionJewelryPartItem>();
            point->job = kJob;
            point->part = static_cast<uint8_t>(part);
            point->path = path;
            // This is a reference into the dictionary, so the assignment below stores the new map
            // there. The first pass creates it for the job and the second adds to it.
            Shared<RowMap<uint8_t, FashionJewelryPartItem>>& byPart =
                FashionJewelryPartData::mFashionJewelryPartDic[kJob];
            if (!byPart) byPart = MakeShared<RowMap<uint8_t, FashionJewelryPartItem>>();
            (*byPart)[point->part] = point;
            // The same point objects go into this list as into the map by part, so a lookup and a
            // walk over the list see the same rows.
            Shared<RowList<FashionJewelryPartItem>>& all = FashionJewelryPartData::mFashionJewelryPartsDic[kJob];
            if (!all) all = MakeShared<RowList<FashionJewelryPartItem>>();
            all->Add(point);
        }
        // Jewels 1 and 3 go on the neck, 2 and 4 on the wrist; only 4 has offsets for the job.
        for (const int id : {1, 2, 3, 4}) Jewel(id, id % 2 == 1 ? 1 : 2, id == 4);
        const Shared<Material> red = MakeShared<Material>(Shared<Shader>());
        red->name = "red";
        // The key is the colour folder plus the row's ColorPath. The material's name, set above,
        // is what MaterialOf reports.
        mShelf->materials[ResourcesDefine::GetFashionColorPath() + "red"] = red;
        for (const auto& [id, model] : {std::pair{1, "sword"}, std::pair{2, "axe"}}) {
            const Shared<FashionWeaponItem> row = MakeShared<FashionWeaponItem>();
            row->ID = id;
            row->Job = kJob;
            row->ModelID = model;
            row->path = "Bip001 R Hand";
            WeaponFashionData::mWeaponFashionDic[id] = row;
            Shared<RowList<FashionWeaponItem>>& jobRows = WeaponFashionData::mJobWeaponFashionDic[kJob];
            if (!jobRows) jobRows = MakeShared<RowList<FashionWeaponItem>>();
            jobRows->Add(row);
            // The template's path is the weapon folder plus the row's ModelID; the pool keeps the
            // weapon under that same path.
            Template(ResourcesDefine::mWeaponFashionPath + model);
        }
        mModel = Model("Dressed");
        mAvatar = MakeShared<FashionAvatarUtil>();
    }
    // The tables are static and would otherwise carry these rows into the next test.
    ~Costume() override {
        FashionData::mFashionDic.Clear();
        FashionPartData::mFashionDic.Clear();
        FashionPartData::mFashionSubPartsDic.Clear();
        FashionJewelrysData::mFashionDic.Clear();
        FashionJewelryPartData::mFashionJewelryPartDic.Clear();
        FashionJewelryPartData::mFashionJewelryPartsDic.Clear();
        ItemData::mItemDic.Clear();
        WeaponFashionData::mWeaponFashionDic.Clear();
        WeaponFashionData::mJobWeaponFashionDic.Clear();
    }

    // An empty model is not the same as a missing row: the costume then has no model name at all,
    // while an unknown id falls back to the base model.
    static Shared<FashionItem> Row(int id, std::string model, std::string color) {
        const Shared<FashionItem> row = PutCostumeRow(id);
        row->ModelID = std::move(model);
        row->ColorPath = std::move(color);
        return row;
    }
    // A chain starts at a cut part and follows the child ids until it meets the start's subId
    // again or a row it has already passed. 0 names no row.
    static void Part(int id, int subId, std::string path, int child) {
        PutPartRow(id, subId, std::move(path), child)->job = kJob;
    }
    // The rows of body part `part` for the job.
    static void Group(int part, List<int> ids) {
        Shared<RowGroups<int, FashionPartItem>>& byPart = FashionPartData::mFashionSubPartsDic[kJob];
        if (!byPart) byPart = MakeShared<RowGroups<int, FashionPartItem>>();
        const Shared<RowList<FashionPartItem>> rows = MakeShared<RowList<FashionPartItem>>();
        for (const int id : ids) rows->Add(FashionPartData::mFashionDic[id]);
        (*byPart)[part] = rows;
    }
    void Jewel(int id, int part, bool placed) {
        const Shared<FashionJewelrysItem> row = MakeShared<FashionJewelrysItem>();
        row->ID = id;
        row->Part = part;
        // The row points to its model by way of an item: jewel 4 has item 704, whose resource is
        // Prefab/Jewel/j4.
        row->ItemID = 700 + id;
        // The lists hold one entry per job, counted from job 1. Job 2 takes the second entry, so
        // jewel 4 sits at (0, 0.5, 0); the (1, 1, 1) in front would show up if the wrong entry
        // were read.
        if (placed) {
            row->localPos = {{1, 1, 1}, {0, 0.5f, 0}};
            row->localRot = {{0, 0, 0}, {0, 90, 0}};
        }
        FashionJewelrysData::mFashionDic[id] = row;
        const Shared<ItemDataItem> item = MakeShared<ItemDataItem>();
        item->Resource = "Prefab/Jewel/j" + std::to_string(id);
        ItemData::mItemDic[row->ItemID] = item;
        Template(item->Resource);
    }
    // A model with every point the tables name, each with a skinned renderer.
    static Ref<SceneObject> Model(std::string name) {
        const Ref<SceneObject> model = SceneObject::Create(std::move(name));
        const Ref<SceneObject> body = SceneObject::Create("Body", model->Transform());
        // The points hang under Body because the part and jewelry rows name them by path, such as
        // "Body/Cape".
        for (const char* point : {"Cape", "Hood", "Tail", "Coat", "Belt", "Buckle", "Neck", "Wrist"})
            SceneObject::Create(point, body->Transform())->AddComponent<SkinnedMeshRenderer>();
        // The weapon rows name this point without a folder, so it sits directly under the model.
        SceneObject::Create("Bip001 R Hand", model->Transform());
        return model;
    }
    // The names of what hangs on a point, without their folders.
    static List<std::string> On(const Ref<SceneObject>& model, std::string_view point) {
        List<std::string> names;
        const Ref<SceneTransform> at = model->Transform()->Find(point);
        // A point that is not found gives an empty list, and so does one that carries nothing.
        for (int i = 0; at && i < at->ChildCount(); ++i) {
            const std::string name = at->GetChild(i)->Object()->Name();
            // "Prefab/Jewel/j1" becomes "j1". Without a slash rfind returns npos, and adding 1
            // wraps it to 0, which keeps the whole name.
            names.Add(name.substr(name.rfind('/') + 1));
        }
        return names;
    }
    // Reads the point's own flag and not its parents'. The point must exist, as the result of Find
    // is used unchecked.
    bool Shown(std::string_view point) const { return mModel->Transform()->Find(point)->Object()->ActiveSelf(); }
    // An empty string stands for a renderer that has no material, which is how a point reads
    // before any colour reaches it.
    std::string MaterialOf(std::string_view point) const {
        const Shared<Material> material =
            mModel->Transform()->Find(point)->Object()->GetComponent<SkinnedMeshRenderer>()->SharedMaterial();
        return material ? material->name : "";
    }
    // The ids come before the model and the model before LoadFashion, which needs both.
    void Dress(std::string parts, std::string jewelry) {
        mAvatar->PreloadData("hero", kCostume, parts, jewelry, kJob, "");
        mAvatar->SetModel(mModel);
        mAvatar->LoadFashion();
    }

    Ref<SceneObject> mModel;
    Shared<FashionAvatarUtil> mAvatar;
};

TEST_F(Costume, TheModelPathFollowsTheCostumesOwnModel) {
    const std::string role = ResourcesDefine::GetCharacterRolePath();
    // Fashion 0 and the unknown 999 give the base model, 31 gives its own, and 30, whose row has
    // an empty model, gives the folder path alone.
    for (const auto& [fashion, expected] :
         {std::pair{0, "hero"}, std::pair{kOwnModel, "robe_model"}, std::pair{kCostume, ""}, std::pair{999, "hero"}}) {
        mAvatar->PreloadData("hero", fashion, "", "", kJob, "");
        EXPECT_EQ(mAvatar->GetModelLoadPath(), role + expected) << fashion;
        EXPECT_EQ(mAvatar->GetCreateModelLoadPath(), ResourcesDefine::mCreateRolePath + expected) << fashion;
        EXPECT_EQ(mAvatar->GetModelLoadPath("hero", fashion), role + expected) << fashion;
    }
}

TEST_F(Costume, CutPartsHideAlongTheirChainAndALoopEnds) {
    Dress("", "");
    for (const char* point : {"Body/Cape", "Body/Hood", "Body/Tail", "Body/Coat"}) EXPECT_TRUE(Shown(point));

    // Part 11 has subId 2 and is hidden, 12 has subId 1 and is hidden too, and 13 has subId 2 like
    // the start, so the walk ends before hiding it.
    mAvatar->SetFashionCutParts(MakeShared<List<int>>(List<int>{11}));
    EXPECT_FALSE(Shown("Body/Cape")) << "a part of a subId other than 0 is hidden";
    EXPECT_FALSE(Shown("Body/Hood"));
    EXPECT_TRUE(Shown("Body/Tail")) << "the chain stops at the start's subId";

    // Part 21 has subId 0, so the start itself stays visible. Neither 5 nor 6 equals 0, so only
    // the return to 22 can end this walk.
    mAvatar->SetFashionCutParts(MakeShared<List<int>>(List<int>{21}));
    EXPECT_TRUE(Shown("Body/Coat"));
    EXPECT_FALSE(Shown("Body/Belt"));
    EXPECT_FALSE(Shown("Body/Buckle")) << "the loop 22 → 23 → 22 ends without hanging";

    mAvatar->UpdateFashionParts("");
    for (const char* point : {"Body/Cape", "Body/Hood", "Body/Coat"}) EXPECT_TRUE(Shown(point));
    EXPECT_FALSE(Shown("Body/Belt")) << "a chained part outside the sub-part lists stays as it was";
}

TEST_F(Costume, TheColourGoesToTheColourPartsUntilAPartWithoutRows) {
    // Only row 21 is in the group of part 2; the belt and the buckle get the colour through its
    // chain. The "11" also cuts the cape.
    Dress("11", "");
    EXPECT_EQ(MaterialOf("Body/Coat"), "red");
    EXPECT_EQ(MaterialOf("Body/Belt"), "red");
    EXPECT_EQ(MaterialOf("Body/Buckle"), "red");
    EXPECT_EQ(MaterialOf("Body/Cape"), "") << "part 9 has no rows, so part 1 after it keeps its material";
    EXPECT_FALSE(Shown("Body/Cape"));

    // This shows the cape again. If the repeated load below did any work, its "11" would hide it
    // once more.
    mAvatar->SetFashionCutParts(nullptr);
    const int loads = mShelf->loads;
    mAvatar->LoadFashionColor(kCostume, "11", "hero");
    EXPECT_EQ(mShelf->loads, loads);
    EXPECT_TRUE(Shown("Body/Cape")) << "the same colour again changes nothing, not even the cut parts";

    mAvatar->ClearFashion();
    EXPECT_EQ(mAvatar->mPreFashionID, 0);
    EXPECT_TRUE(mAvatar->mOldColor.empty());
}

TEST_F(Costume, JewelryIsDiffedReplacedAndPlaced) {
    Dress("", "1,2");
    EXPECT_THAT(On(mModel, "Body/Neck"), ElementsAre("j1"));
    EXPECT_THAT(On(mModel, "Body/Wrist"), ElementsAre("j2"));
    const Ref<SceneTransform> first = mModel->Transform()->Find("Body/Neck")->GetChild(0);
    EXPECT_EQ(first->LocalPosition(), Vector3::Zero()) << "a row without the job's entry sits on the point";

    // Against the worn 1 and 2, this takes off 1, keeps 2 in its place and adds 3 and 4 in the
    // order asked. A whole list may put two pieces on one point, as 2 and 4 share the wrist.
    mAvatar->LoadJewelry("3,2,4");
    EXPECT_EQ(mAvatar->GetJewelrys(), "2,3,4");
    EXPECT_THAT(On(mModel, "Body/Neck"), ElementsAre("j3"));
    EXPECT_THAT(On(mModel, "Body/Wrist"), ElementsAre("j2", "j4"));
    EXPECT_TRUE(mPool->InPool("Prefab/Jewel/j1"));
    const Ref<SceneTransform> placed = mModel->Transform()->Find("Body/Wrist")->GetChild(1);
    EXPECT_EQ(placed->LocalPosition(), (Vector3{0, 0.5f, 0}));

    // A single piece replaces what it shares a point with: 1 belongs on the neck like 3 and takes
    // its slot, so 2,3,4 becomes 2,1,4.
    mAvatar->PutOnSingleJewelry(1);
    EXPECT_EQ(mAvatar->GetJewelrys(), "2,1,4") << "the piece on the same point is replaced in place";
    EXPECT_THAT(On(mModel, "Body/Neck"), ElementsAre("j1"));
    const int loads = mShelf->loads;
    mAvatar->PutOnSingleJewelry(1);
    EXPECT_EQ(mShelf->loads, loads);
    EXPECT_EQ(mAvatar->GetJewelrys(), "2,1,4");

    mAvatar->ClearJewelry();
    EXPECT_EQ(mAvatar->GetJewelrys(), "");
    EXPECT_TRUE(On(mModel, "Body/Neck").IsEmpty());
}

TEST_F(Costume, OnlyTheLastWeaponAskedForIsWorn) {
    mAvatar->PreloadData("hero", 0, "", "", kJob, "");
    // There is no model yet, so the weapon is only remembered; SetModel starts its load.
    mAvatar->PutOnSingleWeapon(1);
    EXPECT_EQ(mAvatar->WaitingWeapon, 1);
    // From here on, loads wait for Deliver, which leaves the sword still on its way when the axe
    // is asked for.
    mShelf->later = true;
    mAvatar->SetModel(mModel);
    EXPECT_TRUE(mAvatar->IsLoadingWeapon());
    mAvatar->PutOnSingleWeapon(2);
    mShelf->Deliver();
    EXPECT_THAT(On(mModel, "Bip001 R Hand"), ElementsAre("axe"));
    EXPECT_FALSE(mAvatar->IsLoadingWeapon());
    EXPECT_TRUE(mPool->InPool(ResourcesDefine::mWeaponFashionPath + "sword")) << "the late sword waits in the pool";

    // Loads are still held back, so a sword that appears without Deliver can only come from the
    // pool.
    mAvatar->PutOnSingleWeapon(1);
    EXPECT_THAT(On(mModel, "Bip001 R Hand"), ElementsAre("sword")) << "taken from the pool at once";
    mAvatar->Destroy();
    EXPECT_TRUE(On(mModel, "Bip001 R Hand").IsEmpty());
}

TEST_F(Costume, TenThousandSwapsLeaveNothingBehind) {
    Dress("", "1,2");
    // These two changes load the other pair once and return to the first, so all four pieces exist
    // before the loads and the pool are counted.
    mAvatar->LoadJewelry("3,4");
    mAvatar->LoadJewelry("1,2");
    const int loads = mShelf->loads;
    const Ref<SceneTransform> cache = mPool->Transform()->Find("Cache");
    ASSERT_TRUE(cache);
    const int pooled = cache->ChildCount();
    for (int swap = 0; swap < 10000; ++swap) {
        mAvatar->LoadJewelry(swap % 2 == 0 ? "3,4" : "1,2");
        // Two changes in one frame: only the second one's pieces are worn.
        if (swap % 1000 == 0) mAvatar->LoadJewelry(swap % 2 == 0 ? "1,4" : "3,2");
    }
    // A frame passes so that work put off to it is counted too. The last swap, 9999, is odd and
    // wears 1,2 again, the same set as at the first count, so the pool must hold as many pieces as
    // then.
    Step();
    EXPECT_EQ(mShelf->loads, loads) << "every piece comes from the pool";
    EXPECT_EQ(cache->ChildCount(), pooled);
    EXPECT_EQ(On(mModel, "Body/Neck").Count() + On(mModel, "Body/Wrist").Count(), 2);
    EXPECT_EQ(mAvatar->GetJewelrys(), "1,2");
}

TEST_F(Costume, AnEffectsCopyWearsTheCastersCostumeAndGivesItBack) {
    const Ref<PlayerObject> caster = Unit<PlayerObject>("Caster", ObjID(7, 1));
    caster->Job = kJob;
    Var value;
    value.SetInt(kCostume);
    caster->DataObject->UpdateProperty("clothing", value);
    value.SetString("1,2");
    caster->DataObject->UpdateProperty("jewelry", value);
    Row(kCostume, "", "red");
    // With part 2 alone, the colour reaches the coat without meeting a part that has no rows.
    FashionData::mFashionDic[kCostume]->colorParts = MakeShared<List<int>>(List<int>{2});

    const Ref<SceneObject> effect = SceneObject::Create("Effect");
    const Ref<ISkillEffect> skill = effect->AddComponent<ISkillEffect>();
    // UpdateFashion gets no costume of its own; it finds the caster and so the costume through the
    // skill's sender, which must be set first.
    skill->SetSender(caster);
    const Ref<EffectFashion> fashion = effect->AddComponent<EffectFashion>();
    const Ref<SceneObject> copy = Model("Copy");
    // The copy hangs under the effect, so switching the effect off reaches it too.
    copy->Transform()->SetParent(effect->Transform());
    fashion->mModel = copy;
    fashion->UpdateFashion(skill);
    EXPECT_EQ(
        copy->Transform()->Find("Body/Coat")->Object()->GetComponent<SkinnedMeshRenderer>()->SharedMaterial()->name,
        "red");
    EXPECT_THAT(On(copy, "Body/Neck"), ElementsAre("j1"));
    EXPECT_THAT(On(copy, "Body/Wrist"), ElementsAre("j2"));

    effect->SetActive(false);
    EXPECT_TRUE(On(copy, "Body/Neck").IsEmpty()) << "the pieces go back with the effect";
    // Switching the effect on is followed by UpdateFashion, as in its first use, because the
    // pieces were given back.
    effect->SetActive(true);
    fashion->UpdateFashion(skill);
    EXPECT_THAT(On(copy, "Body/Neck"), ElementsAre("j1"));
}

TEST(FashionRules, SplittingAndTheJewelryDiff) {
    // Fields that are empty or not a number become 0 instead of being dropped, so the others keep
    // their positions.
    EXPECT_THAT(fashion::SplitIds("3,x,,4"), ElementsAre(3, 0, 0, 4));
    Shared<List<int>> worn = MakeShared<List<int>>(List<int>{1, 2, 3});
    // The worn list is changed in place: 1 and 2 leave, 3 stays and 4 is added at the end.
    const fashion::JewelryChange change = fashion::DiffJewelry("3,4", worn);
    EXPECT_THAT(*change.putOn, ElementsAre(4));
    EXPECT_THAT(*change.putOff, ElementsAre(1, 2));
    EXPECT_THAT(*worn, ElementsAre(3, 4));
    // An empty request takes everything off and sets the caller's list itself to null.
    const fashion::JewelryChange none = fashion::DiffJewelry("", worn);
    EXPECT_FALSE(worn);
    EXPECT_THAT(*none.putOff, ElementsAre(3, 4));
}

}  // namespace
}  // namespace kage

// The dressing room's model in the world and its part cutter: the delayed load at the player's place, a weapon asked
// for early, the player's cut parts along their chains, the glow while cutting, and drags.
#include <gmock/gmock.h>

#include "config/items/fashion_data.h"
#include "config/items/fashion_part_data.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "fx/effects_fixture.h"
#include "resources/resources_define.h"
#include "support/game/costume_rows.h"
#include "ui/view/model_cutter.h"
#include "ui/view/model_view_operator.h"
#include "unit/anim/fashion_avatar_util.h"

namespace kage {
namespace {

constexpr int kCostume = 40;

// Sets up a costume whose six part rows match, by path, the names of six skinned renderers under
// the model's template, and a player at (5, 0, 5) wearing nothing cut. The rows, the template, the
// player and the camera are all in place before the room is initialized.
class DressingRoom : public EffectTest {
protected:
    DressingRoom() {
        // Part 3 (group 3) → 4 → 6, which is back in group 3; part 5 loops 5 → 7 → 8 → 7.
        Part(3, 3, "Cape", 4);
        Part(4, 4, "Hood", 6);
        Part(6, 3, "Tail", 0);
        Part(5, 5, "Belt", 7);
        Part(7, 7, "Buckle", 8);
        Part(8, 8, "Strap", 7);
        const Shared<FashionItem> costume = PutCostumeRow(kCostume);
        costume->ModelID = "hero";
        costume->subParts = CutParts({{3, 4, 6}, {5, 7, 8}});
        // The template is found by the costume's ModelID with "Weapon" after it, so the name here
        // has to follow the ModelID above.
        const Ref<SceneObject> model = Template(ResourcesDefine::GetCharacterRolePath() + "heroWeapon");
        for (const char* part : {"Cape", "Hood", "Tail", "Belt", "Buckle", "Strap"}) {
            const Ref<SkinnedMeshRenderer> renderer =
                SceneObject::Create(part, model->Transform())->AddComponent<SkinnedMeshRenderer>();
            // One material for each part, so that a glow on one part can be told from its
            // neighbours, with the values that stopping a cut has to bring back.
            const Shared<Material> material = MakeShared<Material>(Shared<Shader>());
            material->SetFloat("_FrontV", 1.2f);
            material->SetFloat("_SpecRange", 0.7f);
            material->SetColor("_RimColor", {1, 1, 1, 0.06f});
            renderer->SetSharedMaterial(material);
        }
        mRole = Unit<RoleObject>("Role", ObjID(1, 1), {5, 0, 5});
        mUnits->mRoleObject = mRole;
        const Ref<SceneObject> camera = SceneObject::Create("Main Camera");
        mCameras->mCurrentCamera = camera->AddComponent<Camera>();
        mRoom = SceneObject::Create("Room")->AddComponent<ModelViewOperator>();
        mRoom->Initialize(0, 0, true);
    }
    ~DressingRoom() override {
        // These dictionaries are static and outlive the fixture, so rows left in them would reach
        // the next test.
        FashionData::mFashionDic.Clear();
        FashionPartData::mFashionDic.Clear();
    }
    static void Part(int id, int subId, std::string path, int child) {
        const Shared<FashionPartItem> row = PutPartRow(id, subId, std::move(path), child);
        // The part number is stored in eight bits, so ids given here must stay under 256.
        row->part = static_cast<uint8_t>(id);
        row->colliderSize = Vector3::One();
    }
    // LoadFashion leaves the loading to a later tick, so frames have to run before the cutter can
    // be used.
    void Open() {
        mRoom->LoadFashion("hero", kCostume, "", "", 1);
        Step(2);
        ASSERT_TRUE(mRoom->mCutter);
    }
    List<std::string> Hidden() const {
        List<std::string> names;
        for (const Ref<SceneTransform>& part : mRoom->mCutter->mPartTransform)
            if (!part->Object()->ActiveSelf()) names.Add(part->Object()->Name());
        return names;
    }
    // Writes the player's cut parts as a list of ids with commas between. The room takes it up
    // when ResetFashionPart or UpdateFashionParts is called.
    void Tailor(std::string parts) {
        Var value;
        value.SetString(parts);
        mRole->DataObject->UpdateProperty("tailor", value);
    }

    Ref<RoleObject> mRole;
    Ref<ModelViewOperator> mRoom;
};

TEST_F(DressingRoom, TheModelStandsAtThePlayerWithTheWeaponAskedForEarly) {
    // With no model yet, the weapon's id waits in mWeaponID. Once the model has loaded, the avatar
    // wears it and the field goes back to -1.
    mRoom->PutOnSingleWeapon(3);
    EXPECT_EQ(mRoom->mWeaponID, 3);
    mRoom->LoadFashion("hero", kCostume, "", "", 1);
    // A second request before the first has loaded must not bring the loading forward: there is
    // still no clone until the tick.
    mRoom->LoadFashion("hero", kCostume, "", "", 1);
    EXPECT_FALSE(mRoom->mClone);
    Step();
    ASSERT_TRUE(mRoom->mClone) << "the first tick after the call loads";
    EXPECT_EQ(mRoom->mClone->Name(), "hero(Model)");
    EXPECT_EQ(mRoom->mClone->Transform()->Position(), (Vector3{5, 0, 5}));
    EXPECT_EQ(mRoom->mWeaponID, -1);
    EXPECT_EQ(mRoom->mAvatar->mWearingWeapon, 3);
    ASSERT_TRUE(mRoom->mLookAt);
    EXPECT_EQ(mRoom->mLookAt->Parent(), mRoom->mModelTrans);
    mRoom->ShowEffect();
    mRoom->HideEffect();
    EXPECT_FLOAT_EQ(mRoom->mCamera->depth, 4);
}

TEST_F(DressingRoom, ThePlayersCutPartsHideAlongTheirChains) {
    Open();
    EXPECT_EQ(mRoom->mCutter->mColliders.Count(), 6);
    Tailor("3,5");
    mRoom->ResetFashionPart();
    EXPECT_THAT(Hidden(), ::testing::UnorderedElementsAre("Cape", "Hood", "Belt", "Buckle", "Strap"))
        << "the chain of 3 stops before 6, of its own group; the loop of 5 ends";
    // A list of "0" names no part, so everything cut before is shown again; the empty list further
    // down does the same.
    Tailor("0");
    mRoom->ResetFashionPart();
    EXPECT_TRUE(Hidden().IsEmpty());
    Tailor("3");
    mRoom->UpdateFashionParts();
    EXPECT_EQ(Hidden().Count(), 2);
    Tailor("");
    mRoom->UpdateFashionParts();
    EXPECT_TRUE(Hidden().IsEmpty());
    // Starting from 4, the chain goes on to 6: group 3 stops a chain begun at part 3, but not one
    // begun in group 4. The child of 6 is 0, which ends it.
    mRoom->CutFashionPart("Hood");
    EXPECT_THAT(Hidden(), ::testing::ElementsAre("Hood", "Tail")) << "with its chain";
    Shared<FashionPartItem> row;
    EXPECT_EQ(mRoom->GetFashionPart("Hood", row), 4);
    // The same variable went through the lookup that succeeded, so a miss has to leave it null as
    // well as return -1.
    EXPECT_EQ(mRoom->GetFashionPart("Nose", row), -1);
    EXPECT_FALSE(row);
}

TEST_F(DressingRoom, CuttingPulsesTheGlowAndStoppingRestoresTheRest) {
    Open();
    const Ref<ModelCutter> cutter = mRoom->mCutter;
    EXPECT_FLOAT_EQ(cutter->mDefaultFrontVVal, 1.2f);
    mRoom->StartCutting();
    for (const Shared<Material>& material : cutter->mMaterials) EXPECT_FLOAT_EQ(material->GetFloat("_SpecRange"), 0);
    // The peak is tracked frame by frame because the value has turned back down by the end. Steps
    // of 0.05 that turn only once past 1.9 top out at 1.95, and mAdder is false while the value
    // falls.
    float highest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        highest = std::max(highest, cutter->mFrontVCurrVal);
    }
    EXPECT_NEAR(highest, 1.95f, 0.01f) << "up by 0.05 a frame until past 1.9";
    EXPECT_FALSE(cutter->mAdder);
    mRoom->StopCutting();
    for (const Shared<Material>& material : cutter->mMaterials) {
        EXPECT_FLOAT_EQ(material->GetFloat("_FrontV"), 1.2f);
        EXPECT_FLOAT_EQ(material->GetFloat("_SpecRange"), 0.7f);
    }
}

// A highlighted part's pulse of glow turns on the rim's keyword, under which alone the characters' shader draws the
// glow (on the part and along its chain), and the rest that stopping restores turns it off; the others never have it.
TEST_F(DressingRoom, TheGlowsPulseGoesWithTheRimKeyword) {
    Open();
    const Ref<ModelCutter> cutter = mRoom->mCutter;
    cutter->mRimIntensityMaxVal = 2;
    cutter->SetFashionPartsHighLight(3, true);
    mRoom->StartCutting();
    const auto glowing = [&] {
        std::vector<std::string> names;
        // The cutter's materials and part transforms run in parallel, so one index gives both a
        // material and the part that wears it. Each call also checks that the keyword is on
        // exactly when the rim's intensity is above zero.
        for (int index = 0; index < cutter->mMaterials.Count(); ++index) {
            const Shared<Material>& material = cutter->mMaterials[index];
            EXPECT_EQ(material->IsKeywordEnabled("CEL_SHADING_RIM"), material->GetFloat("_RimIntensity") > 0);
            if (material->IsKeywordEnabled("CEL_SHADING_RIM"))
                names.push_back(cutter->mPartTransform[index]->Object()->Name());
        }
        return names;
    };
    // Checked over several frames, since the keyword must stay with the pulse as its intensity
    // changes. Tail stays dark because the chain of 3 ends before it.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_THAT(glowing(), testing::UnorderedElementsAre("Cape", "Hood")) << frame;
    }
    mRoom->StopCutting();
    EXPECT_THAT(glowing(), testing::IsEmpty());
}

TEST_F(DressingRoom, AFirstDragOnlyRecordsWhereThePointerIs) {
    Open();
    PointerEvent event;
    event.position = {100, 50};
    // Taken after the model has loaded, so that only the drag could account for a difference.
    const Quaternion before = mCameras->mCurrentCamera->Transform()->Rotation();
    // With mOldPos still zero there is no earlier point to measure from. Taking (100, 50) as a
    // movement would swing the camera, so this drag just stores the position.
    mRoom->OnDrag(event);
    EXPECT_EQ(mRoom->mOldPos, (Vector2{100, 50}));
    EXPECT_EQ(mCameras->mCurrentCamera->Transform()->Rotation(), before);
    // Letting go sets the position back to zero, so the next drag begins by recording again
    // instead of jumping from where the last one ended.
    mRoom->OnPointerUp(event);
    EXPECT_EQ(mRoom->mOldPos, Vector2{});
}

}  // namespace
}  // namespace kage

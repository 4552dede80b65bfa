// The ground indicator of an aimed skill: its sizes by shape, where the marker starts and follows the stick, its
// tints, and the aim point it gives back.
#include <gtest/gtest.h>

#include "config/combat/skill_data.h"
#include "config/combat/skill_rows.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine/engine_test.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr float kNear = 1e-4f;

// Builds the indicator by hand from a dormant role and a dormant template that holds the named
// pieces. Until a test calls Load, the role behaves as it does while its template is still
// loading.
class SkillRange : public EngineTest {
protected:
    SkillRange() {
        mRole->SetTransform(mRole->Object()->Transform());
        for (const char* name : {"OutRange", "InRange", "SimpleCircle", "SimpleArrow", "SimpleCircular"})
            Part(name, mTemplate->Transform());
        // Pic and the three sector variants hang under pieces made by the loop above, so they have
        // to come after it: Find has no parent to give them before then.
        Part("Pic", mTemplate->Transform()->Find("SimpleArrow"));
        // This order fixes the child indices 0, 1 and 2 that the sector test reads back.
        for (const char* name : {"Narrow", "Wide", "Half"}) Part(name, mTemplate->Transform()->Find("SimpleCircular"));
    }
    // The row table is static and would carry one test's rows into the next.
    ~SkillRange() override { SkillData::mSkillStickRangeDataList.Clear(); }

    // A piece with a material of its own.
    void Part(const char* name, Ref<SceneTransform> parent) {
        const Ref<SceneObject> piece = SceneObject::Create(name, parent);
        piece->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
    }
    // Type picks the shape: 1 is the circle, 2 the arrow, 3 the sector. CustomRange is a size for
    // the first two but a variant number for the sector.
    void Row(int id, int type, float range, float custom, float small) {
        const auto row = MakeShared<SkillStickRangeData>();
        *row = {.ID = id, .Range = range, .CustomRange = custom, .SmallRange = small, .Type = type};
        SkillData::mSkillStickRangeDataList.Set(id, row);
    }
    // Calls the load callback directly, so the template is there at once and no test waits for an
    // asset.
    void Load() { mRole->OnSkillRangeComplete(Any(mTemplate), {}); }
    static Color TintOf(const Ref<SceneTransform>& piece) {
        return piece->Object()->GetComponent<Renderer>()->SharedMaterial()->GetColor("_TintColor");
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, kNear);
        EXPECT_NEAR(actual.y, expected.y, kNear);
        EXPECT_NEAR(actual.z, expected.z, kNear);
    }

    Ref<RoleObject> mRole = SceneObject::CreateDormant("Role")->AddComponent<RoleObject>();
    Ref<SceneObject> mTemplate = SceneObject::CreateDormant("SkillRange");
};

// The row is valid, so the template alone is what keeps the indicator from showing. Letting go of
// the stick still has to give a usable point, the unit's own position.
TEST_F(SkillRange, BeforeItsTemplateHasLoadedNothingShowsAndTheAimIsThePlayer) {
    Row(7, 1, 80, 30, 20);
    mRole->Transform()->SetPosition({3, 0, 4});
    mRole->SetSkillRangeStickStart(7);
    mRole->UpdateSkillRangeState({1, 0, 0});
    mRole->SetSkillRangeCancel();
    EXPECT_FALSE(mRole->mIsShowSkillRange);
    EXPECT_EQ(mRole->SetSkillRangeStickOver(), (Vector3{3, 0, 4}));
}

TEST_F(SkillRange, LoadedItIsAHiddenChildAboveTheUnit) {
    Load();
    ASSERT_TRUE(mRole->mSkillRange);
    EXPECT_FALSE(mRole->mSkillRange->ActiveSelf());
    EXPECT_EQ(mRole->mSkillRange->Transform()->Parent(), mRole->Transform());
    EXPECT_EQ(mRole->mSkillRange->Transform()->LocalPosition(), (Vector3{0, 0.5f, 0}));
    EXPECT_TRUE(mRole->mSkillRangeCicle && mRole->mSkillRangeArrow && mRole->mSkillRangeCircular);
}

// With Range 80, CustomRange 30 and SmallRange 20, the outer ring scales to 80 / 10 = 8, the
// arrow's width to 30 / 10 = 3, and the start distance is 20 / 2 = 10.
TEST_F(SkillRange, AnArrowIsSizedByTheRowAndStartsAtTheMinimumDistanceAhead) {
    Load();
    Row(7, 2, 80, 30, 20);
    mRole->SetSkillRangeStickStart(7);
    EXPECT_TRUE(mRole->mIsShowSkillRange);
    EXPECT_TRUE(mRole->mSkillRange->ActiveSelf());
    ExpectNear(mRole->mOutRange->LocalScale(), {8, 1, 8});
    ExpectNear(mRole->mInRange->LocalScale(), {7.72f, 1, 7.72f});
    ExpectNear(mRole->mSkillRangeArrow->LocalScale(), {3, 1, 6});
    EXPECT_TRUE(mRole->mSkillRangeArrow->Object()->ActiveSelf());
    // The circle is hidden for an arrow but still moves with it, because its transform is where
    // the aim point is read from at the end.
    EXPECT_FALSE(mRole->mSkillRangeCicle->Object()->ActiveSelf());
    // 10 units ahead of the unit, at the indicator's own height.
    ExpectNear(mRole->mSkillRangeCicle->LocalPosition(), {0, 0, 10});
    ExpectNear(mRole->mSkillRangeArrow->LocalPosition(), {0, 0, 10});

    // Full stick to the right swings the arrow from +z to +x and leaves it 10 away: for this shape
    // the stick gives a direction, not a distance.
    mRole->UpdateSkillRangeState({1, 0, 0});
    ExpectNear(mRole->mSkillRangeArrow->LocalPosition(), {10, 0, 0});
    ExpectNear(mRole->mSkillRangeArrow->LocalRotation() * Vector3::Forward(), {1, 0, 0});
    // A stick at rest gives no direction rather than NaN.
    mRole->UpdateSkillRangeState({0, 0, 0});
    EXPECT_TRUE(mRole->mSkillRangeArrow->LocalPosition().IsFinite());

    ExpectNear(mRole->SetSkillRangeStickOver(), mRole->mSkillRangeCicle->Position());
    EXPECT_FALSE(mRole->mSkillRange->ActiveSelf());
    EXPECT_FALSE(mRole->mIsShowSkillRange);
}

TEST_F(SkillRange, ASectorShowsOnlyTheVariantItsRowNumbers) {
    Load();
    const Ref<SceneTransform> sector = mRole->mSkillRangeCircular;
    // Gives one digit per child in sibling order, so a variant shown by mistake is caught as well
    // as a missing one.
    const auto shown = [&] {
        std::string flags;
        for (int child = 0; child < sector->ChildCount(); ++child)
            flags += sector->GetChild(child)->Object()->ActiveSelf() ? '1' : '0';
        return flags;
    };
    // The variant number counts from one, so 2 shows child 1.
    Row(7, 3, 80, 2, 20);
    mRole->SetSkillRangeStickStart(7);
    EXPECT_EQ(shown(), "010");
    mRole->SetSkillRangeCancel();
    // The cancel tint has a red of 120 / 255 and reaches the visible variant as well as the rings.
    EXPECT_NEAR(TintOf(sector->GetChild(1)).r, 0.47058824f, kNear);
    EXPECT_NEAR(TintOf(mRole->mOutRange).r, 0.47058824f, kNear);
    // Numbers outside the variants show none and tint only the rings.
    for (const float custom : {0.f, 4.f}) {
        // 0 and 4 lie just outside 1 to 3; less one, as child indices, they would be -1 and 3,
        // both beyond the three children.
        Row(8, 3, 80, custom, 20);
        mRole->SetSkillRangeStickStart(8);
        EXPECT_EQ(shown(), "000");
        mRole->SetSkillRangeCancel();
        EXPECT_NEAR(TintOf(mRole->mInRange).r, 0.47058824f, kNear);
    }
    // Taking the cancel back returns red to 30 / 255 without a new stick start.
    mRole->CancelSkillRangeCancel();
    EXPECT_NEAR(TintOf(mRole->mInRange).r, 0.11764706f, kNear);
}

TEST_F(SkillRange, ACircleKeepsItsDistanceWhileDragged) {
    Load();
    // Half a stick over a reach of 80 / 2 = 40 puts the circle 20 away. A stick of 0.01 would give
    // 0.4, but the circle is held 1 away even though SmallRange is 0.
    Row(7, 1, 80, 30, 0);
    mRole->SetSkillRangeStickStart(7);
    ExpectNear(mRole->mSkillRangeCicle->LocalScale(), {3, 1, 3});
    mRole->UpdateSkillRangeState({0.01f, 0, 0});
    ExpectNear(mRole->mSkillRangeCicle->LocalPosition(), {1, 0, 0});
    // The stick's y becomes the indicator's z, so pushing up aims ahead.
    mRole->UpdateSkillRangeState({0, 0.5f, 0});
    ExpectNear(mRole->mSkillRangeCicle->LocalPosition(), {0, 0, 20});
}

// The target stands 25 ahead, within the Range of 80. The circle starts neither on it nor at the
// 10 ahead that the same SmallRange gives an arrow.
TEST_F(SkillRange, ACircleAimedAtANearLockTargetStartsOnThePlayer) {
    Load();
    const Ref<IUnitObject> target = SceneObject::CreateDormant("Target")->AddComponent<RoleObject>();
    target->SetTransform(target->Object()->Transform());
    target->Transform()->SetPosition({0, 0, 25});
    mRole->mLockTarget = target;
    Row(7, 1, 80, 30, 20);
    mRole->SetSkillRangeStickStart(7);
    ExpectNear(mRole->mSkillRangeCicle->LocalPosition(), {0, 0, 0});
}

// The template is loaded here, so the missing row alone keeps the indicator hidden.
TEST_F(SkillRange, ARowThatDoesNotExistShowsNothing) {
    Load();
    mRole->SetSkillRangeStickStart(99);
    EXPECT_FALSE(mRole->mSkillRange->ActiveSelf());
    EXPECT_FALSE(mRole->mIsShowSkillRange);
}

}  // namespace
}  // namespace kage

// The authoring marker's text and the squad rules' objects.
#include "unit/npc/unit_group_scaffolding.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

class Scaffolding : public EngineTest {};

// 1.125 and 2.375 are exact in binary, so both are true halves: 1.12 and 2.38 each end in an even
// digit. The heading is rounded to a whole number by the same rule, 90.5 to 90, and -0.5 gets no
// padding zero.
TEST_F(Scaffolding, TheMarkerWritesItsPlaceToHundredthsWithHalvesToTheEvenNeighbour) {
    const Ref<SceneObject> marker = SceneObject::Create("Marker");
    marker->Transform()->SetPosition({1.125f, -0.5f, 2.375f});
    marker->Transform()->SetEulerAngles({0, 90.5f, 0});
    const Ref<NpcEditorProperty> property = marker->AddComponent<NpcEditorProperty>();
    EXPECT_EQ(property->GetPosString(), "1.12,-0.5,2.38,90");
}

TEST_F(Scaffolding, ASquadsRulesHangUnderItAndOnlyARuleOfMoreThanFourEntriesFillsItsFields) {
    const Ref<SceneObject> squad = SceneObject::Create("Squad");
    // The second row has just four entries. It still gets its object, but its fields keep their
    // defaults, and even the description "second" is not taken over.
    const Ref<BrevaneMonsterRule> rules =
        BrevaneMonsterRule::create(7, {{1, 2, 3, 4, 5}, {1, 2, 3, 4}}, squad->Transform(), {"first", "second"});
    EXPECT_EQ(rules->squadID, 7);
    EXPECT_EQ(rules->Object()->Name(), "Rules");
    const List<Ref<OptionalRule>> made = rules->Object()->GetComponentsInChildren<OptionalRule>();
    ASSERT_EQ(made.Count(), 2);
    EXPECT_EQ(made[0]->priority, 1);
    EXPECT_EQ(made[0]->refreshtime, 4);
    EXPECT_EQ(made[0]->desc, "first");
    EXPECT_EQ(made[1]->priority, 0);
    EXPECT_EQ(made[1]->desc, "");
    // This kind has no index to give, so asking for one throws instead of returning a number.
    EXPECT_THROW(OmbrinCustomMonster().getIndex(), Error);
}

}  // namespace
}  // namespace kage

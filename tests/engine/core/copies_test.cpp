/*
 * Checks what reflection does with components: copying them, finding and adding them by type name,
 * calling their methods by name and filling them from JSON. Lamp supplies the saved members and
 * overloads, and its mHeard records which calls arrived and in what order. The copy test changes a
 * small tree and then compares the clone with it; the others work on one object each and also
 * cover names, arguments and values that do not fit.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/reflection_values.h"
#include "engine/core/copies_reflected.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using Copies = EngineTest;
using ByName = EngineTest;

// Declared here and not beside Lamp in the header. It must still be copied as its own type, with
// the members it inherits, and answer to Lamp's methods.
class UnlistedLamp : public Lamp {};

TEST_F(Copies, TakeSavedMembersAndRemapInnerReferences) {
    const Ref<SceneObject> outside = SceneObject::Create("Outside");
    const Ref<Lamp> lamp = Spawn<Lamp>("Post");
    const Ref<SceneObject> arm = SceneObject::Create("Arm", lamp->Transform());
    arm->SetActive(false);
    arm->Transform()->SetLocalPosition({1, 2, 3});
    // This reference, like the first wire below, points inside the copied tree and must lead to
    // the copied arm. The second wire points outside and must stay as it is.
    lamp->mTwin = arm->AddComponent<UnlistedLamp>();
    lamp->mTwin->mPower = 9;
    lamp->mPower = 7;
    lamp->mWires = {{arm}, {outside}};
    lamp->mHours = MakeShared<List<int>>(List<int>{6, 18});
    lamp->mHeard = "not saved";
    lamp->SetLabel("north");

    // Position and parent are given with the call, so that OnCreated in the copy already sees
    // power 7 and the place (5, 0, 0).
    const Ref<SceneObject> object =
        SceneObject::Instantiate(lamp->Object(), {5, 0, 0}, Quaternion(), outside->Transform());
    const Ref<Lamp> copy = object->GetComponent<Lamp>();
    const Ref<SceneObject> copiedArm = object->Transform()->Find("Arm")->Object();

    EXPECT_EQ(object->Name(), "Post(Clone)");
    EXPECT_EQ(copy->mPowerWhenCreated, 7);
    EXPECT_EQ(copy->mPlaceWhenCreated, Vector3(5, 0, 0));
    EXPECT_EQ(copy->Label(), "north");
    EXPECT_EQ(copy->mHeard, "");
    EXPECT_FALSE(copiedArm->ActiveSelf());
    EXPECT_EQ(copiedArm->Transform()->LocalPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(copy->mTwin == copiedArm->GetComponent<UnlistedLamp>());
    EXPECT_EQ(copy->mTwin->mPower, 9);
    EXPECT_TRUE(copy->mWires[0].end == copiedArm);
    EXPECT_TRUE(copy->mWires[1].end == outside);
    // The shared list is duplicated: equal contents, but not the same list, so changing one leaves
    // the other alone.
    EXPECT_FALSE(copy->mHours == lamp->mHours);
    EXPECT_THAT(*copy->mHours, ElementsAre(6, 18));
}

TEST_F(ByName, ComponentsAreAddedFoundAndCopied) {
    const Ref<SceneObject> object = SceneObject::Create("Post");
    const Ref<Component> lamp = object->AddComponent("Lamp");
    EXPECT_TRUE(lamp == object->GetComponent<Lamp>());
    EXPECT_TRUE(lamp == SceneObject::Create("Arm", object->Transform())->GetComponentInParent("Lamp"));
    // A base type's name finds everything derived from it, here the transform and the lamp.
    EXPECT_EQ(object->GetComponents("Component").Count(), 2);
    EXPECT_TRUE(SceneObject::Instantiate(object)->GetComponent<Lamp>());
    // Three kinds of refusal: a name that is unknown, a type that is no component, and the bare
    // base class.
    EXPECT_THROW(object->AddComponent("Lantern"), InvalidCast);
    EXPECT_THROW(object->AddComponent("Vector3"), InvalidCast);
    EXPECT_THROW(object->AddComponent("Component"), InvalidCast);
}

TEST_F(ByName, MessagesPickTheOverloadThatFits) {
    const Ref<Lamp> lamp = Spawn<UnlistedLamp>();
    // The argument's type picks between the two Say overloads: text goes to one, a whole number to
    // the other.
    lamp->Object()->SendMessage("Say", "hello");
    lamp->Object()->SendMessage("Say", 3);
    // Blink takes nothing, so the surplus argument is dropped and the call still goes through.
    lamp->Object()->SendMessage("Blink", "ignored");
    lamp->Object()->SendMessage("Pair", lamp);
    // A fraction fits neither overload. CallByName answers false here and for an unknown name
    // instead of throwing.
    EXPECT_FALSE(lamp->CallByName("Say", 1.5));
    EXPECT_FALSE(lamp->CallByName("Missing"));
    lamp->Invoke("Blink", 0.5f);
    // At 0.4 s the call due at 0.5 s is still waiting; another 0.2 s brings it.
    StepSeconds(0.4);
    EXPECT_EQ(lamp->mHeard, "hello number3 blink ");
    StepSeconds(0.2);
    EXPECT_EQ(lamp->mHeard, "hello number3 blink blink ");
    EXPECT_TRUE(lamp->mTwin == lamp);
}

TEST_F(ByName, JsonFillsSavedMembersAndNotesWhatDoesNotFit) {
    const Ref<Lamp> lamp = Spawn<Lamp>("Post");
    reflect::JsonReader reader;
    reader.strict = true;
    // Turns text into an object by its name, for references only; an empty answer leaves the value
    // to the reader's own conversion.
    reader.resolve = [](const reflect::Type& type, const Json& json) -> std::optional<Any> {
        if (type.kind != reflect::Kind::Ref) return std::nullopt;
        return SceneObject::Find(json.AsText());
    };
    // The power exceeds the int32 maximum of 2147483647, so mPower keeps its 1 and a problem is
    // noted. The text "18" does convert to a number, and the map key "4" becomes 4. One bad value
    // does not stop the members after it.
    reader.FillSaved(reflect::WholeOf(*lamp), *Json::Parse(R"({
        "Enabled": false, "mPower": 3000000000, "mMode": "Flicker", "Label": "north", "mHours": [6, "18"],
        "mWires": [{"end": "Post"}], "mSpots": {"4": [1, 2, 3]}, "mHeard": "no"})"));

    EXPECT_FALSE(lamp->Enabled());
    EXPECT_EQ(lamp->mPower, 1);
    EXPECT_EQ(lamp->mMode, LampMode::Flicker);
    EXPECT_EQ(lamp->Label(), "north");
    EXPECT_THAT(*lamp->mHours, ElementsAre(6, 18));
    EXPECT_TRUE(lamp->mWires[0].end == lamp->Object());
    EXPECT_EQ(lamp->mSpots.At(4), Vector3(1, 2, 3));
    EXPECT_THAT(reader.problems,
                ElementsAre("Lamp.mPower: expected int32, got 3000000000", "Lamp.mHeard: no such saved member"));

    LampWire wire;
    // A field that the record lacks is passed over, and the result is still true; JSON that is no
    // object gives false.
    EXPECT_TRUE(reflect::FillRecord(wire, *Json::Parse(R"({"length": "2.5", "other": 1})")));
    EXPECT_EQ(wire.length, 2.5f);
    EXPECT_FALSE(reflect::FillRecord(wire, *Json::Parse("[]")));
}

}  // namespace
}  // namespace kage

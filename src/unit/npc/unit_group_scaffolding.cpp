/*
 * Builds the scene objects that carry a squad's rules and turns an NPC marker's placement into
 * text. Creating a squad makes one parent object and hangs one child under it per rule list, so
 * the object tree mirrors the rule table. The group member at the end throws an Error from each of
 * its operations instead of returning a default.
 */
#include "unit/npc/unit_group_scaffolding.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/core/scene_object.h"

namespace kage {
namespace {

// Halves go to the even neighbour, as the default rounding mode does.
float RoundTo(float value, float scale) { return static_cast<float>(std::nearbyint(value * scale) / scale); }

// Being noreturn, it lets the getters below end without a return value.
[[noreturn]] void NotImplemented(std::string_view operation) {
    throw Error("OmbrinCustomMonster." + std::string(operation) + " is not implemented");
}

}  // namespace

Vector4 NpcEditorProperty::GetData() const {
    const Ref<SceneTransform> t = Object()->Transform();
    const Vector3 at = t->Position();
    return {at.x, at.y, at.z, t->EulerAngles().y};
}

std::string NpcEditorProperty::GetPosString() const {
    // For example x = 1.237 becomes 123.7, then 124, then 1.24. The angle isn't wrapped after
    // rounding: 359.6 is written as 360, not 0.
    const Vector4 data = GetData();
    return FloatText(RoundTo(data.x, 100)) + "," + FloatText(RoundTo(data.y, 100)) + "," +
           FloatText(RoundTo(data.z, 100)) + "," + std::to_string(static_cast<int>(std::nearbyint(data.w)));
}

Ref<OptionalRule> OptionalRule::create(const List<int>& rule, Ref<SceneTransform> transform, std::string desc) {
    const Ref<SceneObject> object = SceneObject::Create("Optional Rule", transform);
    object->Transform()->SetLocalPosition(Vector3::Zero());
    const Ref<OptionalRule> component = object->AddComponent<OptionalRule>();
    // A list of four entries or fewer still yields an object, with zeros and an empty text, so a
    // returned component is no proof that its rule was filled.
    if (rule.Count() > 4) {
        component->priority = rule[0];
        component->limitCount = rule[1];
        component->limitTime = rule[2];
        component->refreshtime = rule[3];
        component->desc = std::move(desc);
    }
    return component;
}

Ref<BrevaneMonsterRule> BrevaneMonsterRule::create(int squadID, const List<List<int>>& ruleList,
                                                   Ref<SceneTransform> transform, const List<std::string>& descs) {
    const Ref<SceneObject> object = SceneObject::Create(std::string(TITLE), transform);
    const Ref<BrevaneMonsterRule> component = object->AddComponent<BrevaneMonsterRule>();
    component->squadID = squadID;
    object->Transform()->SetLocalPosition(Vector3::Zero());
    for (int i = 0; i < ruleList.Count(); ++i) {
        // The child is reached through the parent's transform, so its handle isn't kept. With
        // three rules and two descriptions the third rule gets an empty text; surplus descriptions
        // are ignored.
        OptionalRule::create(ruleList[i], object->Transform(), i < descs.Count() ? descs[i] : std::string());
    }
    return component;
}

void OmbrinCustomMonster::setActive(bool) { NotImplemented("setActive"); }
void OmbrinCustomMonster::setPosition(Vector3) { NotImplemented("setPosition"); }
Vector3 OmbrinCustomMonster::getPosition() { NotImplemented("getPosition"); }
int OmbrinCustomMonster::getIndex() { NotImplemented("getIndex"); }
void OmbrinCustomMonster::setIndex(int) { NotImplemented("setIndex"); }
uint8_t OmbrinCustomMonster::getRank() { NotImplemented("getRank"); }
void OmbrinCustomMonster::setRank(uint8_t) { NotImplemented("setRank"); }

}  // namespace kage

/*
 * Each body here calls NOT_BUILT and does no other work of its own. The three that return a value
 * then give a fixed answer: 15 for both search radii, whatever the argument, and false for
 * AutoFight.
 */
#include "base/not_built.h"

#include "unit/anim/animator_component.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/anim/fsm_component.h"
#include "unit/anim/live_component.h"

namespace kage {

// The radius of a scene mode that the table lacks.
float AutoFightComponent::GetSearchRadius(int) {
    NOT_BUILT();
    return 15;
}

float AutoFightComponent::GetSearchRadiusByEnum(int) {
    NOT_BUILT();
    return 15;
}

bool AutoFightComponent::AutoFight() const {
    NOT_BUILT();
    return false;
}

// The argument is not stored, so AutoFight() answers false even after SetAutoFight(true).
void AutoFightComponent::SetAutoFight(bool) { NOT_BUILT(); }

void LiveComponent::Init() { NOT_BUILT(); }

void AutoFightComponent::Init() { NOT_BUILT(); }
void AutoFightComponent::OnUpdate() { NOT_BUILT(); }
void AutoFightComponent::Clear() { NOT_BUILT(); }
void AutoFightComponent::ResetArrowAutoData() { NOT_BUILT(); }
void AutoFightComponent::SetWait(int) { NOT_BUILT(); }

void LiveComponent::OnCreateLiveTool(std::string) { NOT_BUILT(); }

void LiveComponent::Clear() { NOT_BUILT(); }

}  // namespace kage

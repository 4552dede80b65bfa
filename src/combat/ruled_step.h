// How a chain's own step classes are made from the steps that several chains share: each class is the shared step
// reading the chain's table of rules, and the table names the chain's next steps by their classes.
#pragma once

#include <type_traits>

#include "base/annotations.h"
#include "base/shared.h"
#include "combat/skill_step.h"

namespace kage {

// The shared step `Step` with the rules `kRules`, an object of static storage that the chain defines.
template <class Step, const auto& kRules>
class RuledStep : public Step {
public:
    NO_SCRIPT const std::remove_cvref_t<decltype(kRules)>& Rules() const override { return kRules; }
};

// A step of class T from the runner's free lists, for a table's entry of the next step.
template <class T>
Shared<ISkillStep> TakeChainStep() {
    return ISkillStep::Take<T>();
}

}  // namespace kage

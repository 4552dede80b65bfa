/*
 * Hashes state names at construction, so that a query compares integers and not strings.
 */
#include "unit/anim/internal/state_names.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace kage {

StateNames::StateNames(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) hashes.push_back(Animator::Hash(name));
}

StateNames::StateNames(const List<std::string>& names) : StateNames(names, {}) {}

// The listed names come first and the extra ones follow; a name given twice is stored twice, which
// does not change the answer.
StateNames::StateNames(const List<std::string>& names, std::initializer_list<std::string_view> more) {
    for (const std::string& name : names) hashes.push_back(Animator::Hash(name));
    for (const std::string_view name : more) hashes.push_back(Animator::Hash(name));
}

// A linear search; an empty set has no hash.
bool StateNames::Has(int hash) const { return std::ranges::find(hashes, hash) != hashes.end(); }

}  // namespace kage

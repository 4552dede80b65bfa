#include "base/not_built.h"

#include "combat/buff_component.h"

namespace kage {

void BuffComponent::ShowAllBuffEffect() { NOT_BUILT(); }

}  // namespace kage

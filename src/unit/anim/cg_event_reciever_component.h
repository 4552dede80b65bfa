// Takes the clip events of a model in a cutscene.
#pragma once

#include "engine/core/component.h"

namespace kage {

class CGEventRecieverComponent : public Component {};

}  // namespace kage

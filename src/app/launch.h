// Stands in the scene "Updater", and starts the Updater on the object "Launch".
#pragma once

#include "engine/core/component.h"

namespace kage {

class Launch : public Component {
    void OnCreated() override;
};

}  // namespace kage

// Stands in the scene "ReBoot", and ends a restart: forgets the tables, reloads the start-up strings in the chosen
// language, and goes to the login scene. Main and its managers have lived on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace kage {

class ReBoot : public Component {
    void OnCreated() override { SetLocalJson(); }
    Routine SetLocalJson();
};

}  // namespace kage

// Types a text out into the label beside it, each time it is shown.
#pragma once

#include "engine/core/component.h"

namespace kage {

class GUITextWriter : public Component {
public:
    SAVED std::string TextValue;
    // Seconds for each character.
    SAVED float DuringTime = 0;

private:
    void OnEnabled() override { Write(); }
    void OnFirstFrame() override { Write(); }
    void OnDisabled() override { Erase(); }

    void Write();
    void Erase();
};

}  // namespace kage

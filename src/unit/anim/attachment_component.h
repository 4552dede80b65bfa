// The attachments hung on a unit's model.
#pragma once

#include "engine/core/component.h"

namespace kage {

class AttachmentComponent : public Component {
public:
    // Destroys every attachment and forgets the unit.
    void Clear();
};

}  // namespace kage

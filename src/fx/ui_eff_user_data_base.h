// Takes the user data of an interface effect that plays with some; a component derived from it reads the data.
#pragma once

#include "base/shared.h"
#include "engine/core/component.h"

namespace kage {

struct UIEffUserData;

class UIEffUserDataBase : public Component {
public:
    virtual void SetUserData(Shared<UIEffUserData> userData);
};

}  // namespace kage

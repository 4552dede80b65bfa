// Components that only mark a template, and the receiver of an interface effect's user data.
#pragma once

#include "base/any.h"
#include "engine/core/component.h"

namespace kage {

// A marker without behaviour, which templates carry.
class NcDisableDelayActive : public Component {};

// The root of an interface effect that plays with user data gets it here; a derived component takes it in its own
// SetUserData.
class UIEffUserDataBase : public Component {
public:
    virtual void SetUserData(const Any& /*userData*/) {}
};

}  // namespace kage

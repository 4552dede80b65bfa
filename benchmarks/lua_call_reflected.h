// The class that lua_call calls. Like most of ours it is a component, with properties and fields beside its methods.
#pragma once

#include "engine/core/component.h"

namespace kage {

class Tally : public Component {
public:
    int Add(int count, float weight) { return mTotal += count + static_cast<int>(weight); }

    int mTotal = 0;
};

}  // namespace kage

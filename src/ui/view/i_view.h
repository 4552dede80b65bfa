// The base of every panel.
#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace kage {

class IView : public Component {
public:
    static void SetUIData(std::string_view uiName, const Any& data);
    PROPERTY bool InShow() const;

    static Any GetUIData(std::string_view uiName);
};

}  // namespace kage

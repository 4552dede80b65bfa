// Keeps emoji and dingbats out of a text field, and Chinese ideographs where the settings forbid them.
#pragma once

#include "engine/core/component.h"

namespace kage {

class InputField;

class MyInputField : public Component {
public:
    // Whether the rule about Chinese applies.
    SAVED bool mIsSwitch = false;
    // By default the one on the same object.
    SAVED Ref<InputField> input;

    // The patterns are shared by all fields. With none, everything is accepted.
    static void AddPatterns(std::string_view pattern);
    static void ClearPatterns();
    static bool BEmoji(std::string_view text);

private:
    void OnCreated() override;
    int Validate(std::string text, int position, int unit) const;
};

}  // namespace kage

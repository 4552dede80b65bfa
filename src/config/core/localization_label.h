// Fills the text element of its object from the text tables, once, at its first frame.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace kage {

enum class FromType { UIString, CharacterString, QuestString, CaptionString, UIStringNative, InitString };

class LocalizationLabel : public Component {
public:
    SAVED FromType type = FromType::UIString;
    SAVED std::string Key;

private:
    void OnFirstFrame() override;
    std::string LookUp() const;
};

}  // namespace kage

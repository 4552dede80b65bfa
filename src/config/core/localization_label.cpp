/*
 * Picks a text by key from the source that `type` selects and puts it into the text label on the
 * same object.
 */
#include "config/core/localization_label.h"

#include "common/global_data.h"
#include "config/core/text_data.h"
#include "config/world/captions_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"

namespace kage {

void LocalizationLabel::OnFirstFrame() {
    // An object without a text label is left alone, and no text is looked up.
    if (const Ref<TextLabel> label = GetComponent<TextLabel>()) label->SetText(LookUp());
}

std::string LocalizationLabel::LookUp() const {
    switch (type) {
        case FromType::UIString:
            return TextData::GetTextByLua(Key);
        case FromType::CharacterString:
            return TextData::GetCharacterText(Key);
        case FromType::QuestString:
            return TextData::GetQuestByLua(Key);
        case FromType::CaptionString:
            // A caption may be missing, and the label then shows nothing.
            return CaptionsData::GetItemText(Key).value_or("");
        case FromType::UIStringNative:
            return TextData::GetText(Key);
        case FromType::InitString:
            return GlobalData::GetInitString(Key);
    }
    // Reached if `type` holds a number outside the enumeration.
    return "";
}

}  // namespace kage

/*
 * Tests the text of each active label against the ids that MissingTexts holds and the keys of
 * seven text tables, and lists the matches with their paths in the scene.
 */
#include "app/shown_text_ids.h"

#include "common/global_data.h"
#include "common/missing_texts.h"
#include "config/core/text_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"

namespace kage {
namespace {

// A row whose text is its own id shows nothing wrong.
bool IsRowShownAsId(const Map<std::string, std::string>& texts, std::string_view shown) {
    // With a row "10" whose text is "Start", a label that shows "10" is a match. A row "OK" whose
    // text is "OK" is none, and neither is a text that is no key.
    const std::string* text = texts.Find(shown);
    return text && *text != shown;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    // Climbs from the object to its root and puts each name in front: "Label" in "Panel" in
    // "UIRoot" gives "UIRoot/Panel/Label".
    for (Ref<SceneTransform> above = object.Transform()->Parent(); above; above = above->Parent())
        path = above->Object()->Name() + "/" + path;
    return path;
}

}  // namespace

bool IsTextId(std::string_view shown) {
    if (shown.empty()) return false;
    if (MissingTexts::Contains(shown)) return true;
    for (const Map<std::string, std::string>* texts :
         {&GlobalData::InitStringDic, &TextData::mTextDic, &TextData::mQuestDic, &TextData::mCharacterDic,
          &TextData::mPropDic, &TextData::mSystemDic, &TextData::mTipsDic}) {
        if (IsRowShownAsId(*texts, shown)) return true;
    }
    return false;
}

std::string LabelsShowingTextIds() {
    std::string found;
    for (const Ref<TextLabel>& label : SceneObject::FindComponents<TextLabel>()) {
        if (!label->IsActiveAndEnabled() || !IsTextId(label->Text())) continue;
        found += fmt::format("{}: {}\n", PathOf(*label->Object()), label->Text());
    }
    return found;
}

}  // namespace kage

#include "app/shown_text_ids.h"

#include "common/global_data.h"
#include "common/missing_texts.h"
#include "config/core/text_data.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/core/scene_transform.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

class ShownTextIds : public EngineTest {
protected:
    // The texts, and what the tests before looked up and missed.
    static void Forget() {
        GlobalData::ClearInitString();
        TextData::mTextDic.Clear();
        MissingTexts::Clear();
    }
    ShownTextIds() {
        Forget();
        GlobalData::AddInitString("UI_Load_OK", "Download");
        GlobalData::AddInitString("UI_OK", "UI_OK");
        TextData::mTextDic.Set("UI_Login_Enter", "Enter the village");
        EXPECT_EQ(GlobalData::GetInitString("UI_Load_Title"), "UI_Load_Title");
        EXPECT_EQ(TextData::GetText("UI_Net_Lost"), "UI_Net_Lost");
    }
    ~ShownTextIds() override { Forget(); }
};

TEST_F(ShownTextIds, AreIdsThatLookUpsMissedOrIdsOfRowsButNotTexts) {
    for (const auto& [shown, isId] : std::initializer_list<std::pair<std::string_view, bool>>{
             {"UI_Load_Title", true},        // missed by the start-up strings
             {"UI_Net_Lost", true},          // missed by the interface texts
             {"UI_Load_OK", true},           // a row's id in place of its text
             {"UI_Login_Enter", true},       // the same in another table
             {"Download", false},            // a row's text
             {"UI_OK", false},               // a row whose text is its id
             {"UI_Never_Looked_Up", false},  // no look-up of it failed
             {"", false},
         }) {
        EXPECT_EQ(IsTextId(shown), isId) << shown;
    }
}

TEST_F(ShownTextIds, AreFoundOnlyOnVisibleLabels) {
    const Ref<TextLabel> shown = Spawn<TextLabel>("Title");
    shown->SetText("UI_Load_Title");
    const Ref<TextLabel> child = Spawn<TextLabel>("Text");
    child->Transform()->SetParent(shown->Transform());
    child->SetText("UI_Load_OK");
    const Ref<TextLabel> hidden = Spawn<TextLabel>("Hidden");
    hidden->SetText("UI_Net_Lost");
    hidden->Object()->SetActive(false);
    const Ref<TextLabel> switchedOff = Spawn<TextLabel>("Off");
    switchedOff->SetText("UI_Net_Lost");
    switchedOff->SetEnabled(false);
    Spawn<TextLabel>("Fine")->SetText("Download");
    Step(1, 1.0 / 60);

    EXPECT_EQ(LabelsShowingTextIds(), "Title: UI_Load_Title\nTitle/Text: UI_Load_OK\n");
}

}  // namespace
}  // namespace kage

/*
 * Fills the title line of a player's plate from one TitleItem row. ChangeTitle looks the row up by
 * the unit's DisplayRoleTitle property and hands it to SetTtiltData, which hides the title, shows
 * it as a picture or writes it as coloured text. Picture and text exclude each other: turning one
 * on turns the other off.
 */
#include "base/text.h"
#include "common/player_prefs_manager.h"
#include "config/activity/achievement_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "ui/hud/hud_role.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace hud_role;

void HUDRole::ChangeTitle() {
    if (ownerUnit && ownerUnit->DataObject)
        SetTtiltData(AchievementData::GetTitleItem(ownerUnit->DataObject->QueryPropInt64("DisplayRoleTitle")));
    // Runs even when the title was left alone or hidden, since SetTtiltData returns from its
    // hiding branch without placing the gather object.
    SetGatherObjPos();
}

void HUDRole::SetTtiltData(Shared<TitleItem> titleData) {
    if (!titleData || !ownerUnit || !ownerUnit->DataObject) {
        SetActive(mTitleObj, false);
        if (mTitleText) mTitleText->SetText("");
        return;
    }
    SetActive(mTitleObj, true);
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const TitleItem& row = *titleData;
    // A picture wins over the name: with a PhotoPath no text is built, even if the plate has no
    // mTitleImage to show it.
    if (!row.PhotoPath.empty()) {
        if (mTitleText) SetActive(mTitleText->Object(), false);
        if (mTitleImage) {
            SetActive(mTitleImage->Object(), true);
            const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
            const std::string language = prefs ? prefs->SelectLanguage() : "en";
            // The callback keeps this reference of its own instead of reaching through the plate,
            // and tests it before sizing the image.
            const Ref<Image> picture = mTitleImage;
            mTitleImage->Object()->GetOrAddComponent<GUIImageLoader>()->SetImagePath(
                "Textures/Title/lan/" + language + "/" + row.PhotoPath, [picture] {
                    if (picture) picture->SetNativeSize();
                });
        }
        SetGatherObjPos();
        return;
    }
    if (mTitleImage) SetActive(mTitleImage->Object(), false);
    if (!mTitleText) return;
    SetActive(mTitleText->Object(), true);
    const auto filled = [&](std::string argument) {
        return TextData::FormatText(TextData::GetCharacterText(row.Name), {Any(std::move(argument))});
    };
    // The row's colour holds for every subtype but 5, which takes its colour from the unit.
    int colorIndex = row.Color;
    std::string title;
    switch (row.Subtype) {
        case 1: {
            // A student number outside the names fills in nothing.
            const List<std::string> students = Split(data->QueryPropString("StudentName"), ',');
            // HaveStudents counts from 1: with the names "A,B", 2 reads index 1 and fills in "B".
            title = filled(students.Get(row.HaveStudents - 1));
            break;
        }
        case 2:
            title = filled(data->QueryPropString("TeacherName"));
            break;
        case 3: {
            const std::string guild = data->QueryPropString("GuildName");
            if (!guild.empty()) title = filled(guild);
            break;
        }
        case 4:
            if (LocalPlayer()) title = filled(data->QueryPropString("MarriagePalyerName"));
            break;
        case 5: {
            // The third piece gives way to the text for the team's size before all are joined:
            // "A,B,x" with four members becomes "AB" followed by the TeammateTitle4 text.
            List<std::string> parts = Split(data->QueryPropString("ComradeTitle"), ',');
            // One text a team size: "TeammateTitle4" names a band of four.
            if (parts.Count() >= 3)
                parts[2] =
                    TextData::GetText("TeammateTitle" + std::to_string(data->QueryPropInt("ComradeTeamMemberCount")));
            for (const std::string& part : parts) title += part;
            // The property counts colours one lower than the text keys: 0 reads "Title_color_1".
            colorIndex = data->QueryPropInt("ComradeTitleColor") + 1;
            break;
        }
        default:
            title = TextData::GetCharacterText(row.Name);
            break;
    }
    const std::string color = TextData::GetText("Title_color_" + std::to_string(colorIndex));
    mTitleText->SetText(
        TextData::FormatText(TextData::GetText("UI_Title_007"), {Any(color), Any("【 " + title + " 】")}));
    UpdateHudText();
    SetGatherObjPos();
}

}  // namespace kage

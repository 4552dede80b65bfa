/*
 * Turns an owner's name, guild and title into the texts and picture of its plate. InitHUD and
 * UpdateHudName store the strings, ReBuildName wraps the name in its colour, and UpdateTextColor
 * writes the lines and looks the title up again from the owner's data. SetTtiltData then picks
 * picture or text, and TitleInnerText fills in the text from further owner properties. ReBuildName
 * has to run before UpdateTextColor, which shows only the string prepared there.
 */
#include "ui/hud/hud_guild_world_npc.h"

#include "camera/camera_manager.h"
#include "common/player_prefs_manager.h"
#include "config/activity/achievement_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "game_tools/game_tools.h"
#include "net/model/game_scene_obj.h"
#include "ui/hud/internal/hud_plate_support.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/base/i_unit_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using hud_role::Part;
using hud_role::PartObject;

namespace {

constexpr std::string_view kNameColor = "<color=#4dd2ff>";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kTitlePictureFolder = "Textures/Title/lan/";
// Filled with the colour code and the bracketed title.
constexpr std::string_view kTitleFormat = "UI_Title_007";
// The colour index is appended to this key, so index 3 reads the text "Title_color_3".
constexpr std::string_view kTitleColorKey = "Title_color_";
constexpr std::string_view kTeammateKey = "TeammateTitle";

// Values of a title row's Subtype. They come from config data, so the numbers must stay as they
// are; a value not listed shows the title's own text.
enum TitleKind { kStudent = 1, kTeacher = 2, kGuild = 3, kSpouse = 4, kComrades = 5 };

void SetActive(Ref<Component> part, bool active) {
    if (part) GameTools::SetActiveBetter(part->Object(), active);
}

// Empty pieces are kept and at least one piece is returned: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece. The positions therefore stay meaningful to callers that pick a
// piece by index.
List<std::string> SplitCommas(const std::string& text) {
    List<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.Add(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

void HUDGuildWorldNpc::OnCreated() {
    HUD::OnCreated();
    const Ref<SceneTransform> root = Transform();
    mGuildNameTex = Part<TextLabel>(root, "guildName");
    mTitleText = Part<TextLabel>(root, "TitleObj/TitleText");
    mNameTex = Part<TextLabel>(root, "name");
    mTitleObj = PartObject(root, "TitleObj");
    // The loader and the image sit on the same node: the loader is given the path, the image is
    // switched on or off and sized.
    mTtilteImaLoder = Part<GUIImageLoader>(root, "TitleObj/TitleImage");
    mTitleIma = Part<Image>(root, "TitleObj/TitleImage");
    hudType = HUDManager::GUILDWORLDNPC;
}

void HUDGuildWorldNpc::OnDestroyed() { HUD::OnDestroyed(); }

void HUDGuildWorldNpc::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetActive(mGuildNameTex, val);
    SetActive(mNameTex, val);
    GameTools::SetActiveBetter(mTitleObj, val);
    // Runs after the title holder was switched on above, since it hides the holder again for an
    // owner without a title. It also picks up what changed while the plate was hidden.
    if (val) UpdateTextColor();
}

void HUDGuildWorldNpc::InitHUD(Ref<SceneTransform> owner, std::string guildName, int64_t title, std::string name,
                               HUDManager::HUDType type) {
    // Comes before the moves below, after which neither parameter can be relied on to hold its
    // text.
    HUD::InitHUD(owner, guildName, title, name, type);
    mGuildName = std::move(guildName);
    mName = std::move(name);
    ReBuildName();
    UpdateTextColor();
}

void HUDGuildWorldNpc::Release() {
    HUD::Release();
    mShow = true;
    // With the name cleared, an UpdateHudName bringing the former owner's name counts as a change
    // and is drawn.
    mName.clear();
}

void HUDGuildWorldNpc::UpdateHudName(Ref<SceneTransform>, std::string name) {
    if (name == mName) return;
    // An empty name is stored as "unknown", so the line is not left blank.
    mName = name.empty() ? "unknown" : std::move(name);
    ReBuildName();
    UpdateTextColor();
}

void HUDGuildWorldNpc::UpdateHudTaskFlag(Ref<SceneTransform>, std::string) {}

void HUDGuildWorldNpc::ReBuildName() { mConnectedStr = std::string(kNameColor) + mName + std::string(kClose); }

void HUDGuildWorldNpc::UpdateTextColor() {
    // Until the owner has its data nothing is written, not even the name, though that is already
    // prepared.
    if (!ownerUnit || !ownerUnit->DataObject) return;
    if (mNameTex) mNameTex->SetText(mConnectedStr);
    if (mGuildNameTex) mGuildNameTex->SetText(mGuildName);
    const Shared<TitleItem> title =
        AchievementData::GetTitleItem(ownerUnit->DataObject->QueryPropInt64("DisplayRoleTitle"));
    // A title id without a row falls through to the lines below, which hide the holder and empty
    // its text, so a former title does not linger.
    if (title) return SetTtiltData(title);
    GameTools::SetActiveBetter(mTitleObj, false);
    if (mTitleText) mTitleText->SetText("");
}

// Reads ownerUnit and its DataObject unchecked; SetTtiltData tests both before calling. `format`
// is the title's text, with a place for a name in the kinds that need one.
std::string HUDGuildWorldNpc::TitleInnerText(const TitleItem& title, const std::string& format) const {
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    switch (title.Subtype) {
        case kStudent: {
            const List<std::string> students = SplitCommas(data->QueryPropString("StudentName"));
            // HaveStudents counts from 1 and the list from 0: with "a,b,c" and a value of 2, index
            // 1 gives "b".
            return hud_plate::FillFormat(format, {students.Get(title.HaveStudents - 1)});
        }
        case kTeacher:
            return hud_plate::FillFormat(format, {data->QueryPropString("TeacherName")});
        case kGuild: {
            const std::string guild = data->QueryPropString("GuildName");
            // Without a guild the text is empty, not a format filled with nothing.
            return guild.empty() ? std::string() : hud_plate::FillFormat(format, {guild});
        }
        case kSpouse:
            if (!LocalPlayer()) return {};
            return hud_plate::FillFormat(format, {data->QueryPropString("MarriagePalyerName")});
        case kComrades: {
            List<std::string> parts = SplitCommas(data->QueryPropString("ComradeTitle"));
            // The third piece is replaced by the teammate text and the current member count.
            // "A,B,C,D" with 5 members joins to A, B, the teammate text, 5, D. With two pieces or
            // fewer the text is joined unchanged, and `format` plays no part.
            if (parts.Count() > 2) {
                parts[2] =
                    TextData::GetText(kTeammateKey) + std::to_string(data->QueryPropInt("ComradeTeamMemberCount"));
            }
            std::string joined;
            for (const std::string& part : parts) joined += part;
            return joined;
        }
        default:
            return format;
    }
}

void HUDGuildWorldNpc::SetTtiltData(Shared<TitleItem> titleData) {
    if (!titleData) return;
    GameTools::SetActiveBetter(mTitleObj, true);
    // A picture takes precedence over text. Each branch switches one part on and the other off, so
    // a plate reused for another title does not show both.
    if (!titleData->PhotoPath.empty()) {
        SetActive(mTitleIma, true);
        SetActive(mTitleText, false);
        const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
        // The language is a folder in the path: "en" with the photo "t1" gives
        // "Textures/Title/lan/en/t1".
        const std::string language = prefs ? prefs->SelectLanguage() : std::string();
        if (mTtilteImaLoder)
            mTtilteImaLoder->SetImagePath(std::string(kTitlePictureFolder) + language + "/" + titleData->PhotoPath);
        if (mTitleIma) mTitleIma->SetNativeSize();
        return;
    }
    SetActive(mTitleIma, false);
    SetActive(mTitleText, true);
    // Guards TitleInnerText and the comrade colour. The picture branch has returned by now, as it
    // needs nothing from the owner.
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const std::string format = TextData::GetCharacterText(titleData->Name);
    const std::string inner = TitleInnerText(*titleData, format);
    // The comrade colour comes from the owner, not from the shared title row, which other readers share.
    const int colorIndex = titleData->Subtype == kComrades
                               ? ownerUnit->DataObject->QueryPropInt("ComradeTitleColor") + 1
                               : titleData->Color;
    // The owner's comrade colour counts from 0 and the text keys from 1, hence the added 1: a
    // stored 0 reads "Title_color_1".
    const std::string color = TextData::GetText(std::string(kTitleColorKey) + std::to_string(colorIndex));
    const std::string bracketed = "【 " + inner + " 】";
    if (mTitleText)
        mTitleText->SetText(hud_plate::FillFormat(TextData::GetNativeText(kTitleFormat), {color, bracketed}));
}

void HUDGuildWorldNpc::ScaleIcon(Ref<SceneTransform> node) {
    if (!node) return;
    const Ref<CameraManager> cameras = CameraManager::Instance();
    const Ref<SceneTransform> camera = cameras ? cameras->mCurrentCamerTransform() : nullptr;
    // Without a camera or an owner there is no distance to measure, so the node gets its plain
    // size and mIconScale keeps its last value.
    if (!camera || !mOwner) {
        node->SetLocalScale(Vector3::One());
        return;
    }
    const float d = Vector3::Distance(mOwner->Position(), camera->Position());
    mIconScale = Vector3::One() * hud_plate::IconScale(d, funcIconDistance);
    node->SetLocalScale(mIconScale);
}

}  // namespace kage

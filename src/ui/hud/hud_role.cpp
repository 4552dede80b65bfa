#include "ui/hud/hud_role.h"

#include <algorithm>

#include "app/core/client_event_manager.h"
#include "app/core/player_prefs_manager.h"
#include "base/text.h"
#include "config/activity/achievement_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text_label.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "net/model/game_scene_obj.h"
#include "net/session/net_manager.h"
#include "scene/game_scene_manager.h"
#include "ui/widgets/gui_image_loader.h"
#include "ui/widgets/gui_sprite_name.h"
#include "ui/widgets/inline_text.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {
namespace {

using H = HUDManager;

// Opening tags of the name by relation; each closes with kClose.
constexpr std::string_view kRoleColor = "<color=#4dd2ff><size=20>";
constexpr std::string_view kEnemyColor = "<color=#ff444c><size=20>";
constexpr std::string_view kTeamColor = "<color=#4bfa6c><size=20>";
constexpr std::string_view kPlayerColor = "<color=#90e3e8><size=20>";
constexpr std::string_view kOpponentColor = "<color=#FF0000><size=20>";
constexpr std::string_view kClose = "</size></color>";
// The HP fills by relation.
constexpr std::string_view kOwnBar = "xuetiao_zhu";
constexpr std::string_view kEnemyBar = "xuetiao_zhu01";
constexpr std::string_view kFriendBar = "xuetiao_zhu02";

constexpr Vector2 kSpeechAt{0, 76.4f};
constexpr Vector2 kHungSpeechAt{0, -111};
constexpr Vector2 kHungFrameAt{0, -80};

template <class T>
Ref<T> Part(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object()->GetComponent<T>() : nullptr;
}

Ref<SceneObject> PartObject(Ref<SceneTransform> root, std::string_view path) {
    const Ref<SceneTransform> found = root ? root->Find(path) : nullptr;
    return found ? found->Object() : nullptr;
}

Ref<RoleObject> LocalPlayer() {
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    return units ? units->mRoleObject : nullptr;
}

SceneMode CurrentMode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

// A fill of hp over the total; no total fills nothing.
float Ratio(double part, double total) { return total > 0 ? static_cast<float>(part / total) : 0.f; }

void Place(Ref<Component> part, Vector2 at) {
    if (part) RectTransform::Of(part->Transform())->SetAnchoredPosition(at);
}

Vector2 AnchoredOf(Ref<SceneObject> part) {
    return part ? RectTransform::Of(part->Transform())->AnchoredPosition() : Vector2{};
}

// The last piece of `name` after its last "(", or none.
std::optional<std::string_view> ServerSuffix(std::string_view name) {
    const size_t open = name.rfind('(');
    if (open == std::string_view::npos) return std::nullopt;
    return name.substr(open + 1);
}

// The squad icons, by squad type less one.
constexpr std::string_view kTeamFlags[] = {"xiaodui_ganzhi", "xiaodui_zhiliao", "xiaodui_fengyin", "xiaodui_qixi"};

// Marks that hide by their scale, so that their layout stays.
void ShowByScale(Ref<SceneObject> mark, bool shown) {
    if (mark) mark->Transform()->SetLocalScale(shown ? Vector3::One() : Vector3::Zero());
}

// The event of the last tip, so that one mini emoji raises it once, however many plates hear it.
int sLastTipFrame = -1;

}  // namespace

void HUDRole::OnCreated() {
    HUD::OnCreated();
    const Ref<SceneTransform> root = Transform();
    mFrame = PartObject(root, "Frame");
    mAllowClose = PartObject(root, "Frame/AllowClose");
    mZudu = PartObject(root, "Frame/AllowClose/Zudu");
    mZudu1 = PartObject(root, "Frame/AllowClose/Zudu/1");
    mZudu2 = PartObject(root, "Frame/AllowClose/Zudu/2");
    mNameText = Part<TextLabel>(root, "Frame/AllowClose/Name");
    mHpBg = PartObject(root, "Frame/AllowClose/HPbg");
    mHp = Part<Image>(root, "Frame/AllowClose/HPbg/Hp");
    mShield1 = Part<Image>(root, "Frame/AllowClose/HPbg/Shield1");
    mShield2 = Part<Image>(root, "Frame/AllowClose/HPbg/Shield2");
    mMpBg = PartObject(root, "Frame/AllowClose/HPbg/mpBg");
    mMp = Part<Image>(root, "Frame/AllowClose/HPbg/mpBg/mp");
    mWillBg = PartObject(root, "Frame/AllowClose/HPbg/willBg");
    mWill = Part<Image>(root, "Frame/AllowClose/HPbg/willBg/will");
    mPKDi = PartObject(root, "Frame/AllowClose/Name/PKDi");
    mWarUnit = PartObject(root, "Frame/WarUnit");
    mEmoji = PartObject(root, "Frame/Emoji");
    mSpeak = PartObject(root, "Frame/speak");
    mSpeakContent = Part<InlineText>(root, "Frame/speak/speakContent");
    mEmoticon = root->Find("Frame/AllowClose/emoticon");
    mPK = PartObject(root, "Frame/AllowClose/PK");
    mChase = PartObject(root, "Frame/chase");
    mTitleObj = PartObject(root, "Frame/AllowClose/TitleObj");
    mTitleText = Part<TextLabel>(root, "Frame/AllowClose/TitleObj/TitleText");
    mTitleImage = Part<Image>(root, "Frame/AllowClose/TitleObj/TitleImage");
    mGatherObj = PartObject(root, "Frame/AllowClose/GatherObj");
    mGatherText = Part<TextLabel>(root, "Frame/AllowClose/GatherObj/GatherText");
    mWarTeamIcon = PartObject(root, "Frame/AllowClose/Name/WarTeamIcon");
    mMercenary = PartObject(root, "Frame/yongb");
    for (const auto& [shield, origin] :
         {std::pair{mShield1, FillOrigin::Left}, std::pair{mShield2, FillOrigin::Right}}) {
        if (!shield) continue;
        shield->SetType(ImageType::Filled);
        shield->SetFillMethod(FillMethod::Horizontal);
        shield->SetFillOrigin(origin);
        shield->SetFillAmount(1);
    }
    hudType = H::PLAYER;
    if (mNameText) namePos = RectTransform::Of(mNameText->Transform())->AnchoredPosition();
    mMpPos = AnchoredOf(mMpBg);
    mWillPos = AnchoredOf(mWillBg);
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->AddEventListener(ClientEventDefine::RoleHudVisbleChange, {this, &HUDRole::OnRoleHudVisbleChange});
    SetHangState(false);
}

void HUDRole::OnDestroyed() {
    HUD::OnDestroyed();
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->RemoveEventListener(ClientEventDefine::RoleHudVisbleChange, {this, &HUDRole::OnRoleHudVisbleChange});
    mNameText = nullptr;
    mHp = nullptr;
}

void HUDRole::SetActive(Ref<SceneObject> part, bool active) {
    if (part && part->ActiveSelf() != active) part->SetActive(active);
}

void HUDRole::InitHUD(Ref<SceneTransform> owner, std::string Inname, int hp, int maxHp, HUDManager::HUDType type) {
    mName = Inname;
    HUD::InitHUD(owner, Inname, hp, maxHp, type);
    Leader = false;
    SetActive(mZudu, false);
    Place(mSpeak ? mSpeak->Transform() : nullptr, kSpeechAt);
    if (ownerUnit && ownerUnit->DataObject) {
        mJobName =
            TextData::GetText("UI_Guild_05") + std::to_string(ownerUnit->DataObject->QueryPropInt("GuildPosition") + 1);
        ChangeTitle();
    } else {
        if (mTitleText) mTitleText->SetText("");
        mGuildName.clear();
        mJobName.clear();
    }
    const bool own = ownerUnit && ownerUnit == LocalPlayer();
    SetActive(mMpBg, own);
    if (mWillBg) Place(mWillBg->Transform(), own ? mWillPos : mMpPos);
    // A plate with no maximum fills nothing rather than a number that is no number.
    if (mHp) mHp->SetFillAmount(Ratio(std::max(hp, 0), maxHp));
    ReBuildName();
    UpdateTextColor(std::move(Inname));
    OnRoleHudVisbleChange({});
}

void HUDRole::Release() {
    HUD::Release();
    Leader = false;
    mGuildName.clear();
    mJobName.clear();
    if (mNameText) mNameText->SetText("");
    SetHangState(false);
    SetActive(mMercenary, false);
    if (mNameText) SetActive(mNameText->Object(), true);
    SetActive(mGatherObj, false);
    SetActive(mWarUnit, false);
    // The next owner starts without this one's chase mark, and with its name and bars shown.
    SetActive(mChase, false);
    SetActive(mAllowClose, true);
}

void HUDRole::UpdateHp(int) {
    if (!mHp || !ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const double total = static_cast<double>(data->QueryPropInt64("MaxHp")) + data->QueryPropInt64("MaxHpAdd");
    mHp->SetFillAmount(Ratio(static_cast<double>(data->QueryPropInt64("Hp")), total));
}

void HUDRole::UpdateShield(int shield) { SetShield(shield); }

void HUDRole::SetShield(int shield) {
    if (!ownerUnit || !ownerUnit->DataObject || !mShield1 || !mShield2) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const double total = static_cast<double>(data->QueryPropInt64("MaxHp")) + data->QueryPropInt64("MaxHpAdd");
    const double hp = static_cast<double>(data->QueryPropInt64("Hp"));
    if (shield == 0) {
        SetActive(mShield1->Object(), false);
        SetActive(mShield2->Object(), false);
        if (mHp) mHp->SetFillAmount(Ratio(hp, total));
    } else if (hp + shield > total) {
        SetActive(mShield1->Object(), false);
        SetActive(mShield2->Object(), true);
        mShield2->SetFillAmount(Ratio(shield, total));
    } else {
        const double shown = std::min(total, hp);
        if (mHp) mHp->SetFillAmount(Ratio(shown, total));
        SetActive(mShield1->Object(), true);
        SetActive(mShield2->Object(), false);
        mShield1->SetFillAmount(Ratio(shown + shield, total));
    }
}

void HUDRole::UpdateMp(int mp, int maxMp) {
    if (hudType == H::ROLE && mMp) mMp->SetFillAmount(Ratio(std::min(mp, maxMp), maxMp));
}

void HUDRole::UpdateInfomation() {
    ReBuildName();
    UpdateTextColor(mName);
}

void HUDRole::ActiveNameOnce() { UpdateInfomation(); }

void HUDRole::UpdateGrayStatus() { UpdateInfomation(); }

void HUDRole::SetGuildHostileHud() { UpdateInfomation(); }

void HUDRole::ShowQueltoBattleGather() { UpdateInfomation(); }

void HUDRole::OnChangeNameSuccess(std::string mRoleName) { mName = std::move(mRoleName); }

void HUDRole::IsLeader(bool val, int _mask) {
    Leader = val;
    SetActive(mZudu, val);
    SetActive(mZudu1, _mask == 1);
    SetActive(mZudu2, _mask != 1);
}

void HUDRole::ChangeTeam(HUDManager::HUDType type, bool flag) {
    if (type == hudType) return;
    if (hudType == H::ENEMY_PLAYER && flag) return;
    HUD::ChangeTeam(type, flag);
    ReBuildName();
    UpdateTextColor(mName);
}

void HUDRole::ChangeGuild(std::string, int job) {
    mJobName = TextData::GetText("UI_Guild_05") + std::to_string(job + 1);
    ReBuildName();
    UpdateHudText();
}

void HUDRole::UpdateGuild() {
    if (ownerUnit && ownerUnit->DataObject) ChangeGuild({}, ownerUnit->DataObject->QueryPropInt("GuildPosition"));
}

void HUDRole::ChangeTitle() {
    if (ownerUnit && ownerUnit->DataObject)
        SetTtiltData(AchievementData::GetTitleItem(ownerUnit->DataObject->QueryPropInt64("DisplayRoleTitle")));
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
    if (!row.PhotoPath.empty()) {
        if (mTitleText) SetActive(mTitleText->Object(), false);
        if (!mTitleImage) return;
        SetActive(mTitleImage->Object(), true);
        const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
        const std::string language = prefs ? prefs->SelectLanguage() : "en";
        const Ref<Image> picture = mTitleImage;
        mTitleImage->Object()->GetOrAddComponent<GUIImageLoader>()->SetImagePath(
            "Textures/Title/lan/" + language + "/" + row.PhotoPath, [picture] {
                if (picture) picture->SetNativeSize();
            });
        return;
    }
    if (mTitleImage) SetActive(mTitleImage->Object(), false);
    if (!mTitleText) return;
    SetActive(mTitleText->Object(), true);
    const auto filled = [&](std::string argument) {
        return TextData::FormatText(TextData::GetCharacterText(row.Name), {Any(std::move(argument))});
    };
    int colorIndex = row.Color;
    std::string title;
    switch (row.Subtype) {
        case 1: {
            // A student number beyond the names fills in nothing.
            const List<std::string> students = Split(data->QueryPropString("StudentName"), ',');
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
            List<std::string> parts = Split(data->QueryPropString("ComradeTitle"), ',');
            if (parts.Count() >= 3)
                parts[2] =
                    TextData::GetText("TeammateTitle") + std::to_string(data->QueryPropInt("ComradeTeamMemberCount"));
            for (const std::string& part : parts) title += part;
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
}

void HUDRole::OnQueltoWarTeamChange(int teamType) {
    if (!mWarTeamIcon) return;
    const bool shown = teamType >= 1 && teamType <= 4;
    ShowByScale(mWarTeamIcon, shown);
    if (shown) mWarTeamIcon->GetOrAddComponent<GUISpriteName>()->SetSpriteName(std::string(kTeamFlags[teamType - 1]));
}

void HUDRole::GatherNumShow() {
    if (!mGatherObj || !ownerUnit || !ownerUnit->DataObject) return;
    const Shared<GameSceneObj> data = ownerUnit->DataObject;
    const int carried = data->QueryPropInt("WorldWarMedicineCount") + data->QueryPropInt("WorldWarWoodCount");
    const bool shown = carried > 0 && CurrentMode() == SceneMode::QueltoBattleScene;
    SetActive(mGatherObj, shown);
    if (!shown) return;
    SetGatherObjPos();
    if (mGatherText) mGatherText->SetText("【" + std::to_string(carried) + "】");
}

void HUDRole::SetGatherObjPos() {
    if (!mGatherObj) return;
    const float height = mTitleObj && mTitleObj->ActiveSelf() && mTitleImage
                             ? RectTransform::Of(mTitleImage->Transform())->Size().y + 8
                             : 4;
    mGatherObj->Transform()->SetLocalPosition({0, height, 0});
}

void HUDRole::ShowPK(bool show) { SetActive(mPK, show); }

void HUDRole::ShowChase(bool show) { SetActive(mChase, show); }

void HUDRole::UpdatePKMode() {
    if (hudType == H::PLAYER) return UpdateInfomation();
    if (hudType != H::ROLE) return;
    const Ref<HUDManager> manager = HUDManager::Instance();
    if (!manager) return;
    for (const Ref<HUD>& plate : manager->SortHUDs().Snapshot()) {
        const Ref<HUDRole> role = plate ? plate.As<HUDRole>() : nullptr;
        if (role && (role->Type() == H::PLAYER || role->Type() == H::TEAM_PLAYER)) role->UpdateInfomation();
    }
}

std::string HUDRole::SetFightServerName(std::string name, HUDManager::HUDType type, std::string_view localName,
                                        bool crossServer) {
    const bool player = type == H::PLAYER || type == H::TEAM_PLAYER || type == H::ENEMY_PLAYER || type == H::ROLE;
    if (!crossServer || !player) return name;
    const std::optional<std::string_view> own = ServerSuffix(localName);
    const std::optional<std::string_view> theirs = ServerSuffix(name);
    if (!own || !theirs || *own != *theirs) return name;
    const size_t open = name.rfind('(');
    return open > 0 ? name.substr(0, open) : name;
}

int HUDRole::GetEvilType(Shared<GameSceneObj> sceneObj) {
    const int evil = sceneObj ? sceneObj->QueryPropInt("EvilValue") : 0;
    return evil < 1 ? 1 : evil < 60 ? 2 : 3;
}

void HUDRole::HideHpUnit(bool hidden) { SetActive(mHpBg, !hidden); }

void HUDRole::ReBuildName() {
    if (!ownerUnit || !ownerUnit->DataObject || !mNameText) return;
    const Ref<RoleObject> local = LocalPlayer();
    const Ref<NetManager> net = NetManager::Instance();
    std::string shown = local && local->DataObject && local->DataObject->QueryPropInt("PlayerTemp") == 2
                            ? TextData::GetText("ABook_Client_0009")
                            : SetFightServerName(mName, hudType, local ? local->Name : "", net && net->mbFightServer);
    OnQueltoWarTeamChange(ownerUnit->DataObject->QueryPropInt("WorldWarSquadType"));
    GatherNumShow();
    std::string_view color;
    std::string_view bar = kFriendBar;
    bool hpShown = true;
    bool badge = false;
    switch (hudType) {
        case H::PLAYER:
            if (CurrentMode() == SceneMode::TeamCompetition) {
                const bool sameGuild = local && UnitObjectManager::CheckIsSameGuild(local, ownerUnit);
                color = sameGuild ? kPlayerColor : kOpponentColor;
                hpShown = sameGuild;
            } else if (CurrentMode() == SceneMode::NinJaPVP) {
                color = kOpponentColor;
                bar = kEnemyBar;
            } else {
                color = kPlayerColor;
                hpShown = false;
            }
            break;
        case H::TEAM_PLAYER: {
            color = kTeamColor;
            const ObjID masterId = ownerUnit->DataObject->QueryPropObject("MasterID");
            const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
            const Ref<IUnitObject> master = units && !masterId.IsNull() ? units->FindUnitObject(masterId) : nullptr;
            const Ref<IUnitObject> judged = master ? master : ownerUnit;
            if (!(master && master == local) && judged->Script() == "CondottiereNpc") {
                SetActive(mMercenary, true);
                SetActive(mPKDi, false);
                SetActive(mHpBg, true);
                if (mHp) mHp->Object()->GetOrAddComponent<GUISpriteName>()->SetSpriteName(std::string(kFriendBar));
                mNameText->SetText(std::string(kTeamColor) + shown + std::string(kClose));
                return;
            }
            break;
        }
        case H::ENEMY_PLAYER:
            color = kEnemyColor;
            bar = kEnemyBar;
            break;
        case H::ROLE:
            color = kRoleColor;
            bar = kOwnBar;
            break;
        default:
            mNameText->SetText("");
            return;
    }
    SetActive(mHpBg, hpShown);
    SetActive(mPKDi, badge);
    if (mHp) mHp->Object()->GetOrAddComponent<GUISpriteName>()->SetSpriteName(std::string(bar));
    mNameText->SetText(std::string(color) + shown + std::string(kClose));
}

void HUDRole::UpdateTextColor(std::string Inname) {
    mName = std::move(Inname);
    if (mNameText) RectTransform::Of(mNameText->Transform())->SetAnchoredPosition(namePos);
    UpdateHudText();
}

void HUDRole::UpdateHudText() {
    if (!mNameText) return;
    const Ref<RectTransform> name = RectTransform::Of(mNameText->Transform());
    const float half = mNameText->PreferredHeight() / 2;
    const bool raised = hudType != H::PLAYER || (mHpBg && mHpBg->ActiveSelf());
    name->SetAnchoredPosition({name->AnchoredPosition().x, raised ? half + 10 : 10});
    if (mTitleText)
        RectTransform::Of(mTitleText->Transform())->SetAnchoredPosition({0, name->AnchoredPosition().y + half + 16});
}

void HUDRole::ShowChildrenStatus(bool val) {
    HUD::ShowChildrenStatus(val);
    SetActive(mFrame, val);
    if (mSpeak && (mSpeakShow || !val)) SetActive(mSpeak, val);
    if (mEmoticon) SetActive(mEmoticon->Object(), val && mEmoticonShow);
    if (!val) return;
    UpdateHudText();
    SetActive(mZudu, Leader);
}

void HUDRole::ShowSpeakUI(bool show, std::string content) {
    if (!mSpeak || !mSpeakContent) return;
    if (show) {
        mSpeakContent->SetText(std::move(content));
        RectTransform::Of(mSpeak->Transform())
            ->SetSizeDelta({200, std::max(mSpeakContent->PreferredHeight() + 20, 90.f)});
    } else {
        mSpeakShow = false;
    }
    if (!mSpeak->ActiveSelf() && show) {
        mSpeakShow = true;
    } else if (mSpeak->ActiveSelf() && !show) {
        mSpeak->SetActive(false);
        mSpeakContent->SetText("");
    }
}

void HUDRole::CurrentSpeakUI(std::string tx) {
    if (!mSpeak || !mSpeakContent) return;
    mStartCurrentSpeakTime = true;
    mSpeak->SetActive(true);
    mSpeakContent->SetText(std::move(tx));
    RectTransform::Of(mSpeak->Transform())
        ->SetSizeDelta({std::min(mSpeakContent->PreferredWidth() + 20, 260.f),
                        std::max(mSpeakContent->PreferredHeight() + 20, 90.f)});
}

void HUDRole::ShowEmoji(bool show, std::string emoji) {
    if (!mEmoticon) return;
    for (const Ref<SceneTransform>& child : mEmoticon->Children()) SetActive(child->Object(), false);
    const Ref<SceneObject> group = mEmoticon->Object();
    if (!group->ActiveSelf() && show) {
        mEmoticonShow = true;
        group->SetActive(true);
    } else if (!show && group->ActiveSelf()) {
        group->SetActive(false);
    }
    if (!show) {
        mEmoticonShow = false;
        return;
    }
    if (const Ref<SceneTransform> named = mEmoticon->Find(emoji)) named->Object()->SetActive(true);
}

void HUDRole::ShowEmoji(const Any& arg) {
    if (!ownerUnit || !arg.Is<Shared<List<Any>>>()) return;
    const Shared<List<Any>> items = arg.As<Shared<List<Any>>>();
    if (items->Count() < 4) return;
    const int64_t sender = (*items)[0].As<int64_t>();
    const bool repeat = (*items)[3].As<bool>();
    const Ref<RoleObject> local = LocalPlayer();
    if (!repeat && mEmojiShow && local && local->RGuid == sender) {
        if (sLastTipFrame != Time::FrameCount()) {
            sLastTipFrame = Time::FrameCount();
            ClientEventManager::Instance()->DispatchEvent(ClientEventDefine::TipsPanel_ShowTip,
                                                          Any(TextData::GetText("UI_chatToMore001")));
        }
        return;
    }
    // The animated frames come from the emoji atlases, which this plate does not read yet.
    if (ownerUnit->RGuid == sender) SetActive(mEmoji, true);
    mEmojiShow = true;
}

void HUDRole::SetHangState(bool val) {
    Place(mFrame ? mFrame->Transform() : nullptr, val ? kHungFrameAt : Vector2{});
    Place(mSpeak ? mSpeak->Transform() : nullptr, val ? kHungSpeechAt : kSpeechAt);
}

void HUDRole::OnRoleHudVisbleChange(const Any&) {
    if (hudType != H::PLAYER && hudType != H::ROLE) return;
    // The role-name display setting is not kept yet: names show.
    SetActive(mAllowClose, true);
}

void HUDRole::OnFrame() {
    const int frame = Time::FrameCount();
    if (frame % kBarFrames == 0 && mHp && ownerUnit && ownerUnit->DataObject) {
        const Shared<GameSceneObj> data = ownerUnit->DataObject;
        const double total = static_cast<double>(data->QueryPropInt64("MaxHp")) + data->QueryPropInt64("MaxHpAdd");
        const float fill = ownerUnit->IsDead() ? 0 : Ratio(static_cast<double>(data->QueryPropInt64("Hp")), total);
        if (std::abs(mHp->FillAmount() - fill) > 1e-6f) mHp->SetFillAmount(fill);
    }
    if (frame % kEmojiFrames == 0 && mEmojiShow) {
        SetActive(mEmoji, false);
        mEmojiShow = false;
    }
    if (frame % kSpeechFrames == 0 && mStartCurrentSpeakTime) {
        SetActive(mSpeak, false);
        mStartCurrentSpeakTime = false;
    }
}

}  // namespace kage

/*
 * Builds the name line of a plate and what goes with it: text colour, health bar sprite and
 * visibility, PK badge and vertical layout. ReBuildName is the centre: it refreshes the marks,
 * lets the branch for the plate's hudType fill a NameChoice, then applies that choice to the
 * widgets. Player and team plates weigh scene, protection, guild relations and the PK display
 * table, in an order where the first match wins. Text is set before the marks that are measured
 * from it, and UpdateHudText afterwards adjusts heights to the visible health bar. The name is
 * kept in mName, which the rebuild reads.
 */
#include <optional>

#include "base/text.h"
#include "config/combat/pk_mode_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "net/session/net_manager.h"
#include "ui/hud/hud_role.h"
#include "ui/hud/internal/hud_role_support.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using namespace hud_role;

namespace {

// Compared with the unit's Script() in ChooseTeamName to pick out the units that get special name
// handling.
constexpr std::string_view kMercenaryScript = "CondottiereNpc";
constexpr std::string_view kConvoyScript = "ConvoyNpc";
// Shown for every player while the local player plays a stand-in.
constexpr int kStandInTemp = 2;

// What the local player sees of another under the PK rules.
struct PKDisplay {
    // The three answers of the PK display table for one pair of players. A bar of 1 selects the
    // enemy sprite; badge follows the values described at NameChoice.
    int color = 0;
    int bar = 0;
    int badge = 0;
};

// The arguments are not interchangeable: the table is asked for the viewer's mode and evil type
// first, then the viewed player's. Raw evil values are turned into types beforehand.
PKDisplay DisplayAgainst(const GameSceneObj& local, const GameSceneObj& other) {
    const int roleMode = local.QueryPropInt("PKStatus");
    const int roleType = PKModeData::GetPKEvilType(local.QueryPropInt("EvilValue"));
    const int playerMode = other.QueryPropInt("PKStatus");
    const int playerEvil = PKModeData::GetPKEvilType(other.QueryPropInt("EvilValue"));
    const auto value = [&](int kind) {
        return PKModeData::GetPKModeDisplay(roleMode, roleType, playerMode, playerEvil, kind);
    };
    return {value(PKModeData::kColor), value(PKModeData::kBlood), value(PKModeData::kIcon)};
}

}  // namespace

// What one rebuild chooses; what it leaves unset stays as the plate has it.
struct HUDRole::NameChoice {
    std::string displayName;
    // The opening tag of the name; empty shows no name.
    std::string_view color;
    // A name shown as it stands, without a colour.
    std::optional<std::string> plain;
    // Unset means the sprite is not touched, which matters when a branch has already called SetBar
    // itself.
    std::optional<std::string_view> bar;
    std::optional<bool> hpShown;
    // A PK display value of the badge: 2 and 1 show it, 0 hides it, others leave it.
    int badge = 0;
    // Overrides badge: when set, the badge keeps its present state even if the value is 0.
    bool keepBadge = false;

    // Writes the four common fields together and leaves plain and keepBadge alone, so these may be
    // set before or after it.
    void Set(std::string_view tag, std::optional<std::string_view> sprite, std::optional<bool> shown, int badgeValue) {
        color = tag;
        bar = sprite;
        hpShown = shown;
        badge = badgeValue;
    }
};

void HUDRole::UpdateInfomation() { ReBuildName(); }

void HUDRole::ActiveNameOnce() { ReBuildName(); }

void HUDRole::SetGuildHostileHud() { ReBuildName(); }

void HUDRole::ShowQueltoBattleGather() { ReBuildName(); }

// The order matters: the rebuild may show or hide the health bar and changes the text, and
// UpdateHudText reads both for its heights.
void HUDRole::UpdateGrayStatus() {
    ReBuildName();
    UpdateHudText();
}

// Stores the name without redrawing; the next rebuild shows it.
void HUDRole::OnChangeNameSuccess(std::string mRoleName) { mName = std::move(mRoleName); }

void HUDRole::ChangeTeam(HUDManager::HUDType type, bool flag) {
    if (type == hudType) return;
    // An enemy plate ignores a change that comes with the flag set and stays an enemy plate.
    if (hudType == H::ENEMY_PLAYER && flag) return;
    HUD::ChangeTeam(type, flag);
    ReBuildName();
    UpdateTextColor(mName);
}

// A player's plate refreshes itself. The local role's plate passes the change on to the player and
// team plates, because their colours are judged from the local player's PK state. Other types
// ignore the call.
void HUDRole::UpdatePKMode() {
    if (hudType == H::PLAYER) return UpdateGrayStatus();
    if (hudType != H::ROLE) return;
    const Ref<HUDManager> manager = HUDManager::Instance();
    if (!manager) return;
    for (const Ref<HUD>& plate : manager->SortHUDs().Snapshot()) {
        const Ref<HUDRole> role = plate ? plate.As<HUDRole>() : nullptr;
        if (role && (role->Type() == H::PLAYER || role->Type() == H::TEAM_PLAYER)) role->UpdateGrayStatus();
    }
}

bool HUDRole::IsGuildProtect(Ref<IUnitObject> roleObj, Ref<IUnitObject> playerObj) const {
    // A GuildProtect of 0 means the protection is on; any other value turns it off. A guild id of
    // 0 never matches, so two players without a guild are not taken for guild mates.
    if (!roleObj || !playerObj || roleObj->GuildProtect != 0) return false;
    return roleObj->GuildGuid != 0 && roleObj->GuildGuid == playerObj->GuildGuid;
}

bool HUDRole::IsTeamProtect(Ref<IUnitObject> roleObj) const { return roleObj && roleObj->TeamProtect == 0; }

std::string HUDRole::SetFightServerName(std::string name, HUDManager::HUDType type) const {
    const Ref<NetManager> net = NetManager::Instance();
    const bool player = type == H::PLAYER || type == H::TEAM_PLAYER || type == H::ENEMY_PLAYER || type == H::ROLE;
    const Ref<RoleObject> local = LocalPlayer();
    // The name is shortened just for player types on a fight server, and the local player's name
    // supplies the server part to compare with.
    if (!net || !net->mbFightServer || !player || !local) return name;
    return StripOwnServer(std::move(name), local->Name);
}

// Does two things: it sets the bar sprite at once and returns the finished name. Callers therefore
// leave NameChoice::bar unset, or the rebuild would overwrite the sprite.
std::string HUDRole::SetLordNameAndHp(std::string curName) {
    const std::string guild =
        ownerUnit && ownerUnit->DataObject ? ownerUnit->DataObject->QueryPropString("ConvoyGuildName") : std::string();
    SetBar(UnitObjectManager::CheckEnemyConvoyLord(LocalPlayer(), ownerUnit) ? kEnemyBar : kFriendBar);
    // The name comes from the server: only "{0}" takes the guild, and no other brace can break the line.
    return Replace(TextData::HandleStringFormat(curName), "{0}", guild);
}

void HUDRole::SetBar(std::string_view sprite) {
    if (mHp) mHp->Object()->GetOrAddComponent<GUISpriteName>()->SetSpriteName(std::string(sprite));
}

// Redraws the whole name line from current state. Without an owner or its data the plate stays as
// it was.
void HUDRole::ReBuildName() {
    if (!ownerUnit || !ownerUnit->DataObject) return;
    const Ref<RoleObject> local = LocalPlayer();
    NameChoice choice;
    choice.displayName = local && local->DataObject && local->DataObject->QueryPropInt("PlayerTemp") == kStandInTemp
                             ? TextData::GetText("ABook_Client_0009")
                             : SetFightServerName(mName, hudType);

    // These marks do not depend on the choice below and are refreshed before it, so they are
    // current even when a team plate returns early.
    SetPlayerCureTeamIcon();
    UpdateRiskTitle();
    ShowByScale(mHostileGuildSign, CheckIsHostileGuild());
    ShowByScale(mToKill, CheckIsToKillGuild());
    OnQueltoWarTeamChange(ownerUnit->DataObject->QueryPropInt("WorldWarSquadType"));
    GatherNumShow();

    switch (hudType) {
        case H::PLAYER:
            ChoosePlayerName(choice);
            break;
        case H::TEAM_PLAYER:
            // False means ChooseTeamName has already drawn the plate, and applying the empty
            // choice here would wipe its name.
            if (!ChooseTeamName(choice)) return;
            break;
        case H::ENEMY_PLAYER:
            choice.Set(kEnemyColor, kEnemyBar, true, 0);
            break;
        case H::ROLE:
            choice.Set(kRoleColor, kOwnBar, true, 0);
            break;
        default:
            // Other plate types show no name, and their bar and badge stay as they are.
            choice.color = {};
            choice.keepBadge = true;
            break;
    }

    // The choice is applied from here on. An unset optional skips its widget instead of resetting
    // it.
    if (choice.bar) SetBar(*choice.bar);
    if (choice.hpShown) SetActive(mHpBg, *choice.hpShown);
    if (!choice.keepBadge) {
        if (choice.badge == 2 || choice.badge == 1) {
            SetActive(mPKDi, true);
            if (mPKStatus)
                mPKStatus->GetOrAddComponent<GUISpriteName>()->SetSpriteName(
                    std::string(choice.badge == 2 ? kSlaughterBadge : kEvilBadge));
        } else if (choice.badge == 0) {
            SetActive(mPKDi, false);
        }
    }
    // A plain text wins over the coloured form, and with neither the name is cleared. The guild
    // and job line is added to coloured names alone.
    std::string text;
    if (choice.plain) {
        text = *choice.plain;
    } else if (!choice.color.empty()) {
        text = std::string(choice.color) + choice.displayName + std::string(kClose);
        if (!mGuildName.empty())
            text += "\n<color=#4bfa6c><size=16>< " + mGuildName + "·" + mJobName + " ></size></color>";
    }
    if (mNameText) mNameText->SetText(text);
    // Both this and the leader flag measure the text just set, so they must follow SetText.
    ChangeAdversaryIma();
    PlaceLeaderFlag();
    ChangeBannerId(ownerUnit->DataObject->QueryPropInt("Banner"));
}

// Chooses the look of another player who is not in the team. Scene modes with fixed sides come
// first, then places or levels where PK does not apply, and last the PK rules.
void HUDRole::ChoosePlayerName(NameChoice& choice) {
    const Ref<RoleObject> local = LocalPlayer();
    const SceneMode mode = CurrentMode();
    if (mode == SceneMode::TeamCompetition) {
        if (local && UnitObjectManager::CheckIsSameGuild(local, ownerUnit)) {
            choice.Set(kPlayerColor, kFriendBar, true, 0);
            // The 0 passed above would hide the badge; this keeps it as it stands for guild mates
            // in the competition.
            choice.keepBadge = true;
        } else {
            choice.Set(kRedColor, std::nullopt, false, 0);
        }
        return;
    }
    if (mode == SceneMode::NinJaPVP) return choice.Set(kRedColor, kEnemyBar, true, 0);
    const Shared<GameSceneObj> owner = ownerUnit->DataObject;
    // With no local data, outside attack scenes or under level protection, the player shows as
    // friendly with the health bar hidden, and the PK table is not asked.
    if (!local || !local->DataObject || !PKModeData::IsAttackScene(CurrentSceneId()) ||
        PKModeData::IsLevelProtect(owner->QueryPropInt("Level"))) {
        return choice.Set(kPlayerColor, kFriendBar, false, 0);
    }
    const PKDisplay shown = DisplayAgainst(*local->DataObject, *owner);
    // The order sets the priority: fighting back outranks guild protection, which outranks both
    // hostile guild tests, and the table's own bar value decides last. Moving a test changes the
    // colour of players who match several.
    if (UnitObjectManager::IsFightBack(local->DataObject, owner)) {
        choice.Set(kFightBackColor, kEnemyBar, true, shown.badge);
    } else if (IsGuildProtect(local, ownerUnit)) {
        choice.Set(kPlayerColor, std::nullopt, false, shown.badge);
    } else if (UnitObjectManager::CheckIsEnemyGuild(local, ownerUnit, false)) {
        choice.Set(kRoleColor, kEnemyBar, true, shown.badge);
    } else if (UnitObjectManager::CheckIsToKillGuild(local, ownerUnit)) {
        choice.Set(DisplayColor(shown.color, kPlayerColor), kEnemyBar, true, shown.badge);
    } else if (shown.bar == 1) {
        choice.Set(DisplayColor(shown.color, kPlayerColor), kEnemyBar, true, shown.badge);
    } else {
        choice.Set(DisplayColor(shown.color, kPlayerColor), kFriendBar, false, shown.badge);
    }
}

// Chooses the look of a team plate, whose owner may be a follower with a master. Returns false
// when it has drawn the plate itself and ReBuildName must stop.
bool HUDRole::ChooseTeamName(NameChoice& choice) {
    const Ref<RoleObject> local = LocalPlayer();
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    const ObjID masterId = ownerUnit->DataObject->QueryPropObject("MasterID");
    const Ref<IUnitObject> master = units && !masterId.IsNull() ? units->FindUnitObjectByIdent(masterId) : nullptr;
    if (master && master == local) {
        choice.Set(kTeamColor, kFriendBar, true, 0);
        return true;
    }
    // A follower is judged by its master, so it takes the look its master's PK state calls for. A
    // master that cannot be found leaves the owner judged on its own.
    const Ref<IUnitObject> judged = master ? master : ownerUnit;
    // A mercenary is drawn here directly: friendly bar, no badge, its own mark, and no adversary
    // mark. The name appears without the guild line that the rebuild would add.
    if (judged->Script() == kMercenaryScript) {
        SetBar(kFriendBar);
        SetActive(mHpBg, true);
        SetActive(mPKDi, false);
        SetActive(mMercenary, true);
        RemoveAdversaryIma();
        ChangeBannerId(-1);
        if (mNameText) mNameText->SetText(std::string(kTeamColor) + choice.displayName + std::string(kClose));
        return false;
    }
    if (!local || !local->DataObject || !judged->DataObject || !PKModeData::IsAttackScene(CurrentSceneId())) {
        choice.Set(kTeamColor, kFriendBar, true, 0);
        return true;
    }
    const PKDisplay shown = DisplayAgainst(*local->DataObject, *judged->DataObject);
    const bool convoy = judged->Script() == kConvoyScript;
    // Team protection covers a member itself; a follower with a found master goes on to the tests
    // below.
    if (IsTeamProtect(local) && !master) {
        // A protected team mate shows friendly whatever the PK rules say of its name; its badge, hidden here, still
        // follows them below.
        if (convoy) {
            // The convoy name is finished text and its bar is already set, so the empty tag and
            // unset values below keep the rebuild from replacing either.
            choice.plain = SetLordNameAndHp(choice.displayName);
            choice.Set({}, std::nullopt, std::nullopt, shown.badge);
        } else {
            choice.Set(kTeamColor, kFriendBar, true, shown.badge);
            // Other values would leave an old badge standing; turned into 0 they hide it.
            if (choice.badge != 1 && choice.badge != 2) choice.badge = 0;
        }
    } else if (IsGuildProtect(local, judged)) {
        choice.Set(kTeamColor, std::nullopt, true, shown.badge);
    } else if (convoy) {
        choice.plain = SetLordNameAndHp(choice.displayName);
        choice.Set({}, std::nullopt, std::nullopt, shown.badge);
    } else if (UnitObjectManager::IsFightBack(local->DataObject, judged->DataObject)) {
        choice.Set(kFightBackColor, kEnemyBar, true, shown.badge);
    } else {
        choice.Set(DisplayColor(shown.color, kTeamColor), shown.bar == 1 ? kEnemyBar : kFriendBar, true, shown.badge);
    }
    // A follower never carries a PK badge, even though its colours came from its master.
    if (master) choice.badge = 0;
    return true;
}

// Puts the name back at namePos before the heights are worked out, since UpdateHudText keeps the
// current x. The parameter is a copy, so passing mName itself, as ChangeTeam does, is fine.
void HUDRole::UpdateTextColor(std::string Inname) {
    mName = std::move(Inname);
    if (mNameText) RectTransform::Of(mNameText->Transform())->SetAnchoredPosition(namePos);
    UpdateHudText();
}

void HUDRole::UpdateHudText() {
    if (!mNameText) return;
    const Ref<RectTransform> name = RectTransform::Of(mNameText->Transform());
    const float half = mNameText->PreferredHeight() / 2;
    // Player plates sit low while their health bar is hidden; other types are always raised.
    const bool raised = hudType != H::PLAYER || (mHpBg && mHpBg->ActiveSelf());
    // For a text 24 high, half is 12: a raised name goes to 22 and its title to 22 + 12 + 16 = 50,
    // while a low one goes to 10 and its title to 38.
    name->SetAnchoredPosition({name->AnchoredPosition().x, raised ? half + 10 : 10});
    if (mTitleText)
        RectTransform::Of(mTitleText->Transform())->SetAnchoredPosition({0, name->AnchoredPosition().y + half + 16});
    PlaceLeaderFlag();
}

}  // namespace kage

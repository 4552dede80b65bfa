/*
 * Runs the team side of the left panel: the microphone and speaker toggles, the automatic matching
 * display, and the clicks that create, search for or fill a team. State is read afresh from the
 * player's properties (TeamID, TeamAutoMatch, TeamTarget) and the team_rec record, so the handlers
 * ignore the arguments they are given. Clicks send requests through TeamDataProvider or open
 * another view; the widgets follow later, when onTeamMatchChanged and OnTeamTargetChanged run.
 * While matching lasts, a repeating timer animates the waiting labels through the shared counter
 * idx. Voice choices are kept in the player preferences, and the looks are redrawn from there.
 */
#include "audio/game_sound_manager.h"
#include "audio/voice_manager.h"
#include "common/client_const_define.h"
#include "common/global_data.h"
#include "common/player_prefs_manager.h"
#include "common/timer_manager.h"
#include "config/core/text_data.h"
#include "config/social/team_data.h"
#include "config/world/un_lock_data.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text_label.h"
#include "net/model/game_scene_obj.h"
#include "screens/main/internal/main_left_parts.h"
#include "screens/main/main_left_panel.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/player/role_object.h"

namespace kage {
namespace {

constexpr uint16_t kVoiceSwitch = 119;
constexpr uint16_t kTeamVoiceSwitch = 125;
// Members with ids up to this one are hired companions, not players.
constexpr int64_t kLastCompanionId = 10;
constexpr int kTeamSize = 5;
constexpr int kVoiceRoomTimeoutMs = 30000;
constexpr float kMatchTick = 0.3f;
constexpr int kHallPage = 1000;
constexpr int kNearbyPage = 1001;

// Sprite names for the two states, in the order on, off. The views point at string literals, so
// they stay valid for the whole run; a view of a temporary string would not.
struct VoiceLook {
    std::string_view on, off;
};
constexpr VoiceLook kMicLook{"yuyin_1", "yuyin_2"};
constexpr VoiceLook kSpeakerLook{"shengyin_1", "shengyin_2"};

// Either widget may be missing; the other is still updated.
void ShowToggle(const Ref<GUISpriteName>& sprite, const Ref<TextLabel>& label, VoiceLook look, bool on) {
    if (sprite) sprite->SetSpriteName(std::string(on ? look.on : look.off));
    if (label) label->SetText(TextData::GetText(on ? "kai" : "guan"));
}

// The target must not be null: both callers test it first. The result is two lines, the target's
// description above the waiting text.
std::string TargetWaitText(const Shared<TeamItem>& target) {
    return TextData::GetText(target->desc) + "\n" + TextData::GetText("UI_Team_94");
}

}  // namespace

// Paints both toggles from the saved preferences, where 1 means on and any other value shows as
// off. It does not ask the voice room, so a toggle can show on before the room has been entered.
void MainLeftPanel::ShowVoiceLooks() {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    if (!prefs) return;
    ShowToggle(mImgBtn_mac, mImgBtn_macText, kMicLook, prefs->MacState() == 1);
    ShowToggle(mImgBtn_speak, mImgBtn_speakText, kSpeakerLook, prefs->SpeakerState() == 1);
}

// Counts the real players in the team record and shows the voice buttons only when there are at
// least two and both function switches are open. Rows with ids 7, 10 and 50001 count as one
// player, because 10 is still a companion, so the buttons stay hidden. Without player data or the
// record the count is 0, which hides them too.
void MainLeftPanel::CtrlTeamNum(const Any& /*unused*/) {
    const Shared<GameSceneObj> data = PlayerData();
    int players = 0;
    if (data && data->FindRecord("team_rec")) {
        for (int row = 0; row < data->GetRecordRows("team_rec"); ++row)
            players += data->QueryRecordInt64("team_rec", row, 0) > kLastCompanionId ? 1 : 0;
    }
    const bool shown =
        UnLockData::GetFuncSwitchByID(kVoiceSwitch) && players >= 2 && UnLockData::GetFuncSwitchByID(kTeamVoiceSwitch);
    if (mImgBtn_mac) mImgBtn_mac->Object()->SetActive(shown);
    if (mImgBtn_speak) mImgBtn_speak->Object()->SetActive(shown);
}

// The microphone's click; the speaker's is the same with the two exchanged.
static void ToggleVoice(bool microphone, const Shared<GameSceneObj>& data) {
    const Ref<GameSoundManager> sound = GameSoundManager::Instance();
    // The refusals come before any preference is written, so a refused click leaves the saved
    // state as it was. A missing sound manager skips only this first test.
    if (sound && sound->MuteVoice()) return ShowTip(TextData::GetText("LT_031"));
    if (GlobalData::VoiceEnterRoomState) return ShowTip(TextData::GetText("zzhengzaijingrufangj"));
    if (GlobalData::VoiceExitRoomState) return ShowTip(TextData::GetText("tuichufangjianzhuangt"));
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const Ref<VoiceManager> voice = VoiceManager::Instance();
    if (!prefs) return;
    // Both states are read before the write below. The rest of the function works with the state
    // before the click: on means that this click switches off.
    const bool on = (microphone ? prefs->MacState() : prefs->SpeakerState()) == 1;
    const bool otherOn = (microphone ? prefs->SpeakerState() : prefs->MacState()) == 1;
    // Saved whether or not a room is entered, so the choice outlasts the click even when there is
    // nothing to switch right now.
    microphone ? prefs->SetMacState(on ? 0 : 1) : prefs->SetSpeakerState(on ? 0 : 1);
    // True only with a voice manager present, which is why the calls under inRoom use voice
    // without a test of their own.
    const bool inRoom = voice && voice->IsRoomEntered();
    if (on) {
        if (!inRoom) return;
        microphone ? voice->EnableMic(false) : voice->EnableSpeaker(false);
        // The room is kept while the other device still uses it. With both on, a click on the
        // microphone only mutes it; with the speaker already off, the same click also leaves the
        // room.
        if (!otherOn) voice->ExitRoom();
        return;
    }
    if (inRoom) {
        microphone ? voice->EnableMic(true) : voice->EnableSpeaker(true);
    } else if (voice && data) {
        // The room is named by the team's id in decimal, so members of one team ask for the same
        // room. The device is not enabled here, as there is no room yet; only the preference
        // records the wish.
        voice->EnterRoom(std::to_string(data->QueryPropInt("TeamID")), kVoiceRoomTimeoutMs);
    }
}

// The looks are redrawn after the toggle because they come from the preferences it may have
// changed. After a refused click this paints the same state again.
void MainLeftPanel::onClickImgBtn_macHandler(Ref<SceneObject> /*clicked*/) {
    ToggleVoice(true, PlayerData());
    ShowVoiceLooks();
}

void MainLeftPanel::onClickImgBtn_speak(Ref<SceneObject> /*clicked*/) {
    ToggleVoice(false, PlayerData());
    ShowVoiceLooks();
}

// Swaps the widgets for a player without a team: the waiting box takes the place of the new team,
// hall and nearby buttons while matching runs. Any nonzero TeamAutoMatch counts as matching here.
// The texts are filled only in that case, and an unknown target leaves the old waiting text
// standing.
void MainLeftPanel::updateTeamMatch() {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const bool matching = data->QueryPropInt("TeamAutoMatch") != 0;
    Scale(mNotTeamWaitIma, matching);
    Scale(mNewTeamIma, !matching);
    Scale(mTeamHallIma, !matching);
    Scale(mAroundTeamIma, !matching);
    if (!matching) return;
    if (const Shared<TeamItem> target = TeamData::GetItemById(data->QueryPropInt64("TeamTarget"));
        target && mNotTeamWaitTex)
        mNotTeamWaitTex->SetText(TargetWaitText(target));
    if (mNotTeamMatchBtnTex) mNotTeamMatchBtnTex->SetText(TextData::GetText("UI_Team_38"));
}

// Refreshes the matching box under the member list; value says whether it may be shown, and the
// callers pass whether the team has a free place. Nothing changes while the ninja panel is
// showing.
void MainLeftPanel::ShowAutoMatchTeam(bool value) {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data || IsShowNinjaPanel()) return;
    const int matching = data->QueryPropInt("TeamAutoMatch");
    const int64_t targetId = data->QueryPropInt64("TeamTarget");
    // Ids below 1 mean no target and are not looked up. An id the table does not know gives null
    // as well, so the code below treats both cases alike.
    const Shared<TeamItem> target = targetId >= 1 ? TeamData::GetItemById(targetId) : nullptr;
    if (matching == 1 && target && mTargetText)
        mTargetText->SetText(TextData::GetFormatText("UI_Team_96", {Any(TextData::GetText(target->desc))}));
    const bool captain = data->QueryPropInt64("LeaderID") == data->QueryPropInt64("RGuid");
    // The box is hidden in two independent ways: the scale depends on who may use it, the active
    // flag further down on value. It is seen only when both allow it, so a captain whose target
    // has BtnHide 1 sees nothing even when value is true.
    if (mAutoMatchBg)
        mAutoMatchBg->SetLocalScale(!captain || (target && target->BtnHide == 1) ? Vector3::Zero() : Vector3::One());
    if (value) {
        if (mBtnAutoText) {
            // Running matching wins over the target: 1 gives UI_Team_95 whatever the target is.
            // Otherwise a known target gives UI_Team_97, and none gives UI_Team_19.
            mBtnAutoText->SetText(TextData::GetText(matching == 1 ? "UI_Team_95"
                                                    : target      ? "UI_Team_97"
                                                                  : "UI_Team_19"));
        }
        if (mAutoMatchBg) mAutoMatchBg->Object()->SetActive(true);
        Activate(mBtnAutoMatchSmall, matching > 0);
    } else {
        Activate(mBtnAutoMatchSmall, false);
        if (mAutoMatchBg) mAutoMatchBg->Object()->SetActive(false);
    }
}

void MainLeftPanel::onTeamMatchChanged(Shared<GameSceneObj> /*player*/) {
    updateTeamMatch();
    const Shared<GameSceneObj> data = PlayerData();
    if (data && data->QueryPropInt("TeamID") > 0) {
        // Four rows leave a place free and show the box; five rows fill the team and hide it.
        ShowAutoMatchTeam(TeamRowCount() < kTeamSize);
    } else {
        updateTeamMatch();
    }
    // Comes last and for both branches, since the timer depends on TeamAutoMatch and the row
    // count, not on which widgets were refreshed.
    updateTeamMathTimer();
}

void MainLeftPanel::OnTeamTargetChanged(Shared<GameSceneObj> /*player*/) {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    const int64_t targetId = data->QueryPropInt64("TeamTarget");
    const bool inTeam = data->QueryPropInt("TeamID") > 0;
    // Target 0 means that none is chosen. The texts are emptied here because the code below needs
    // a table entry and would leave the old description standing.
    if (targetId == 0) {
        if (mTargetText) mTargetText->SetText("");
        if (mNotTeamWaitTex) mNotTeamWaitTex->SetText("");
        if (inTeam && mBtnAutoText) mBtnAutoText->SetText(TextData::GetText("UI_Team_19"));
        return;
    }
    const Shared<TeamItem> target = TeamData::GetItemById(targetId);
    // An id without a table entry keeps the texts as they are.
    if (!target) return;
    if (inTeam) {
        // Written whatever the matching state is, whereas ShowAutoMatchTeam writes this label only
        // while TeamAutoMatch is 1.
        if (mTargetText)
            mTargetText->SetText(TextData::GetFormatText("UI_Team_96", {Any(TextData::GetText(target->desc))}));
        ShowAutoMatchTeam(TeamRowCount() < kTeamSize);
        SetTeamPanel();
    } else if (mNotTeamWaitTex) {
        mNotTeamWaitTex->SetText(TargetWaitText(target));
    }
}

// Starts or stops the waiting animation to fit TeamAutoMatch. The same timer name is used for
// both, so the two must be changed together. While matching with no team rows, no timer is started
// and a running one is left alone.
void MainLeftPanel::updateTeamMathTimer() {
    const Shared<GameSceneObj> data = PlayerData();
    const Ref<TimerManager> timers = TimerManager::Instance();
    if (!data || !timers) return;
    if (data->QueryPropInt("TeamAutoMatch") == 0) return timers->RemoveTimer("MainLeftPanel_MatchTeam");
    if (TeamRowCount() > 0)
        timers->AddRepeatTimer("MainLeftPanel_MatchTeam", kMatchTick, -1,
                               Action{this, &MainLeftPanel::upateMatchStatus});
}

void MainLeftPanel::SetMatchWaitText(Ref<TextLabel> label) {
    // The wrap is tested before the read, so idx may rest at 6 between calls but arr is read only
    // at 0 to 5. After arr[5] is shown idx becomes 6, and the next call starts again at arr[0].
    // arr must hold at least six entries.
    if (idx > 5) idx = 0;
    if (label) label->SetText(TextData::GetText("UI_Team_10") + arr[idx]);
    ++idx;
}

void MainLeftPanel::upateMatchStatus() {
    // Both pairs name the one box under the member list, so its label moves on two dots a tick.
    if (mWaitIma && mWaitIma->Object()->ActiveSelf()) SetMatchWaitText(mWaitITxt);
    if (mBtnAutoMatchSmall && mBtnAutoMatchSmall->Object()->ActiveSelf()) SetMatchWaitText(mBtnAutoMatchSmallTex);
}

// One button with three outcomes: it stops a running recruitment, opens the target panel when no
// target is set, or starts recruiting. Choosing a target does not start recruiting from here; that
// takes another click.
void MainLeftPanel::OnClickTeamMatch(Ref<SceneObject> /*clicked*/) {
    const Shared<GameSceneObj> data = PlayerData();
    if (!data) return;
    if (data->QueryPropInt("TeamAutoMatch") == 1) return TeamDataProvider::StopRecruit();
    if (data->QueryPropInt64("TeamTarget") < 1) {
        if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("AdjustGroupTargetPanel");
        return;
    }
    TeamDataProvider::StartRecruit();
}

void MainLeftPanel::OnClickNotTeamMatch(Ref<SceneObject> /*clicked*/) {
    const Shared<GameSceneObj> data = PlayerData();
    if (data && data->QueryPropInt("TeamAutoMatch") == 1)
        TeamDataProvider::StopMatch(data->QueryPropInt64("TeamTarget"));
}

void MainLeftPanel::OnClickeInvitePlayer(Ref<SceneObject> /*clicked*/) {
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("GroupInvitePanel");
}

void MainLeftPanel::onCreateNewTeam(Ref<SceneObject> /*clicked*/) {
    TeamDataProvider::CreateGroup(0);
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui) return;
    if (gui->HasView("JoinGroupPanel")) gui->DestroyView("JoinGroupPanel");
    // The data is stored under the view's name before the view is created, so it is already there
    // when the view starts. The same order holds for the other views opened with data below.
    IView::SetUIData("JoinGroupPanel", Any(false));
    gui->CreateView("JoinGroupPanel");
}

void MainLeftPanel::onCreateTeamBtn(const Any& /*unused*/) { onCreateNewTeam(nullptr); }

// Asks first: the message box carries onCreateTeamBtn as a callback, and that goes on to
// onCreateNewTeam. No team is requested before the callback runs.
void MainLeftPanel::onCreateTeam(const Any& /*unused*/) {
    IView::SetUIData("MessageBoxPanel",
                     Any(MakeShared<ClientConstDefine::MessageBoxPanelData>(
                         2, TextData::GetText("UI_Team_09"), TextData::GetText("UI_Team_14"), Any(),
                         Delegate<void(const Any&)>{this, &MainLeftPanel::onCreateTeamBtn}, nullptr)));
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("MessageBoxPanel");
}

void MainLeftPanel::onOpenTeamHall(Ref<SceneObject> /*clicked*/) {
    IView::SetUIData("JoinGroupHallPanel", Any(kHallPage));
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("JoinGroupHallPanel");
}

// Opens the same view as onOpenTeamHall; only the page number handed over differs.
void MainLeftPanel::onOpenTeamAround(Ref<SceneObject> /*clicked*/) {
    IView::SetUIData("JoinGroupHallPanel", Any(kNearbyPage));
    if (const Ref<GUIManager> gui = GUIManager::Instance()) gui->CreateView("JoinGroupHallPanel");
}

}  // namespace kage

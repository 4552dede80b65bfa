/*
 * Answers the mini map panel's buttons and client events for the camera view, auto-fight and the
 * day picture. A camera choice lights one of three pictures, then sets the camera's mode and the
 * options saved for that angle. A tap on auto-fight passes a row of refusals before it flips the
 * switch in UnitObjectManager; OnAutoFightTrue and OnAutoFightFalse report a state to the server,
 * the button and the listeners without touching that switch. The panel's autoFightState holds what
 * was last reported. A game time message is stored in seconds and turned at once into a sprite
 * name.
 */
#include "base/text.h"
#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "common/player_prefs_manager.h"
#include "common/ui_panel_id_define.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "engine/canvas/image.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/model/game_scene_obj.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "net/transport/var_list.h"
#include "screens/main/internal/mini_map_units.h"
#include "screens/main/mini_map_panel.h"
#include "social/team_data_provider.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/gui_sprite_name.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

using Events = ClientEventDefine;
using namespace mini_map;

namespace {

constexpr int kAutoFightOption = 4;
// The types OnCancelAuto marks as off, one event each. kAutoFightType is among them, so a fight
// that goes on has to be raised again afterwards.
constexpr int kAutoTypes[] = {1, 2, 3};
constexpr int kAutoFightType = 1;
constexpr int kDayUnlock = 31;
constexpr int kCameraReadyTip = 2;
// Scenes where auto fight is never offered.
constexpr int kNoAutoFightScenes[] = {24, 25, 30};
constexpr int kTemporaryPlayer = 2;

// A switch, not a table of member pointers: the sanitizers' bounds check misreads an index into such a table.
void SetOption(CameraManager& camera, int entry, bool on) {
    // The entry is a position in the saved comma-separated text, so these numbers are part of the
    // stored format: renumbering them would apply old flags to other options. Positions above 9
    // are ignored.
    switch (entry) {
        case 0:
            return camera.SetSetAutoPathZoomIn(on);
        case 1:
            return camera.SetSetPathAutoRotate(on);
        case 2:
            return camera.SetSetFightAutoZoomOut(on);
        case 3:
            return camera.SetSetBossAutoZoomOut(on);
        case 4:
            return camera.SetSetLockBoss(on);
        case 5:
            return camera.SetSetSmartRotate(on);
        case 6:
            return camera.SetSetHorzRotate(on);
        case 7:
            return camera.SetSetMultFiguresZoom(on);
        case 8:
            return camera.SetSetVertRotate(on);
        case 9:
            return camera.SetSetPvpSkillCamera(on);
        default:
            return;
    }
}

// Saved view angles outside 1 to 3 count as 3, the default.
int KnownAngle(int angle) { return angle >= 1 && angle <= 3 ? angle : 3; }

void RaiseAutoType(int type, bool show) {
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance())
        events->DispatchEvent(Events::SetAutoType, Any(MakeShared<SetAutoTypeData>(SetAutoTypeData{type, show})));
}

std::string FormattedUiText(std::string_view id, int value) {
    return Replace(TextData::GetText(id), "{0}", std::to_string(value));
}

}  // namespace

// Lights one picture of the three; anything but 1 and 2 shows the third, in step with KnownAngle,
// so callers may pass an unchecked angle.
void MiniMapPanel::ShowModePicture(int angle) {
    SetShownC(mWidgets.mode1, angle == 1);
    SetShownC(mWidgets.mode2, angle == 2);
    SetShownC(mWidgets.mode3, angle != 1 && angle != 2);
}

// Sets the mode first and the single options after it. Only angle 3 heeds reset, and a missing
// reset counts as true; the other two angles pass true whatever the caller gave.
void MiniMapPanel::ApplyCameraOptions(int angle, std::optional<bool> reset) {
    angle = KnownAngle(angle);
    const Ref<CameraManager> camera = CameraManager::Instance();
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    std::string saved = "None";
    if (angle == 3) {
        if (prefs) saved = prefs->Camera3DPlus();
        if (camera) camera->ChangeCameraMode(CameraMode_3D, reset.value_or(true));
    } else if (angle == 2) {
        if (prefs) saved = prefs->Camera3D();
        if (camera) camera->ChangeCameraMode(CameraMode_25, true);
    } else {
        if (prefs) saved = prefs->Camera2Dot5();
        if (camera) camera->ChangeCameraMode(CameraMode_25DLock, true);
    }
    // "None" means nothing is saved, and it also stands when the preferences are missing.
    // KnownAngle above keeps the index between 0 and 2.
    const std::string& text = saved == "None" ? CameraDefaultSet[angle - 1] : saved;
    if (!camera) return;
    const List<std::string> entries = Split(text, ',');
    // The text "1,0,1" turns options 0 and 2 on and 1 off, and does not touch 3 to 9. Anything but
    // exactly "1" is off.
    for (int entry = 0; entry < entries.Count(); ++entry) SetOption(*camera, entry, entries[entry] == "1");
}

void MiniMapPanel::SetViewAngle(const Any& angle) {
    // A value that does not read as int64_t gives 3. The angle is not saved here, unlike on a
    // click.
    const int n = static_cast<int>(angle.TryAs<int64_t>().value_or(3));
    ShowModePicture(n);
    ApplyCameraOptions(n, std::nullopt);
}

void MiniMapPanel::OnClickCameraChange(const Any& /*arg*/) {
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const int saved = prefs ? prefs->ViewAngle() : 3;
    // Steps 1 to 2, 2 to 3 and 3 to 1. A saved angle out of range counts as 3, so it too goes on
    // to 1.
    const int next = saved == 2 ? 3 : saved == 1 ? 2 : 1;
    ShowModePicture(next);
    if (prefs) prefs->SetViewAngle(next);
    ApplyCameraOptions(next, std::nullopt);
}

void MiniMapPanel::OnChange3DCamera(const Any& /*arg*/) {
    ShowModePicture(3);
    if (const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance()) prefs->SetViewAngle(3);
    ApplyCameraOptions(3, false);
}

void MiniMapPanel::onResetCamera(Ref<SceneObject> /*clicked*/) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera) return;
    camera->SetmSmooth(true);
    camera->SetAutoRotate(true);
    if (camera->NeedResetCamera())
        camera->ResetCamera();
    else
        Tip(FormattedUiText("UI_sys_SightNowRight", kCameraReadyTip));
    camera->SetCameraAct(CameraAction_Normal);
}

void MiniMapPanel::OnClickAutoFight(Ref<SceneObject> /*clicked*/) {
    const int sceneType = SceneProperty("SceneType");
    for (const int banned : kNoAutoFightScenes)
        if (sceneType == banned) return Tip(TextData::GetText("SceneAutoFightTip"));
    // A tap in a banned scene has left the follow status alone by now; one refused by a later
    // check has already changed it.
    TeamDataProvider::LastFollowStatus->IsFollow = false;
    TeamDataProvider::LastFollowStatus->Manul = true;
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !player->DataObject) return;
    if (player->mIsCarrier) return Tip(TextData::GetText("QueltoBattle84"));
    if (player->DataObject->QueryPropInt("Dead") > 0) return;
    if (FirbidAutoFight(true)) return;
    if (player->PKModel == 1) return Tip(TextData::GetText("pk_system_info_12"));
    if (player->isCarryState()) return Tip(TextData::GetText("OnCarryForbidAutoFight"));
    if (player->mSitDownState) return Tip(TextData::GetSystemText("OnSitForbidAutoFight"));
    const Ref<UnitObjectManager> units = UnitObjectManager::Instance();
    if (!units) return;
    // Switching off needs none of the movement checks below: a climbing or flying player may stop
    // the fight but not start it.
    if (units->GetAutoFight()) {
        units->SetAutoFight(false);
    } else {
        if (player->IsClimbing() || player->mMoveType == GameDefine::MoveType::FLY) return;
        player->LastAutoFightPos = player->Position();
        units->SetAutoFight(true);
        Raise(Events::StopSocialAction);
    }
    if (player->DataObject->QueryPropInt64("TeamFollowRGUID") != 0) TeamDataProvider::CancelFollow();
}

// The button's first child is the look for on, its second for off, so their order in the button
// matters. Missing children are passed over.
void MiniMapPanel::SetAutoLook(bool on) {
    if (!mWidgets.btnAuto) return;
    const Ref<SceneTransform> button = mWidgets.btnAuto->Transform();
    if (button->ChildCount() > 0) SetShown(button->GetChild(0)->Object(), on);
    if (button->ChildCount() > 1) SetShown(button->GetChild(1)->Object(), !on);
}

void MiniMapPanel::OnAutoFightTrue(const Any& /*arg*/) {
    autoFightState = true;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_OPTION, 0, kAutoFightOption, 1);
    SetAutoLook(true);
    RaiseAutoType(kAutoFightType, true);
    if (mWidgets.btnAuto)
        if (const Ref<SceneTransform> running = mWidgets.btnAuto->Transform()->Find("_AutoOn/_slj"))
            SetShown(running->Object(), true);
}

void MiniMapPanel::OnAutoFightFalse(const Any& /*arg*/) {
    autoFightState = false;
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_OPTION, 0, kAutoFightOption, 0);
    SetAutoLook(false);
    RaiseAutoType(kAutoFightType, false);
    if (mWidgets.btnAuto)
        if (const Ref<SceneTransform> running = mWidgets.btnAuto->Transform()->Find("_AutoOn/_slj"))
            SetShown(running->Object(), false);
}

void MiniMapPanel::OnCancelAuto(const Any& /*arg*/) {
    if (const Ref<CameraManager> camera = CameraManager::Instance()) camera->SetInAutoMode(false);
    // A player who has fallen loses auto-battle too, so that he is raised with it off rather than sent by it after the
    // monsters that felled him; a living player's goes on through a scene switch.
    const Ref<RoleObject> player = LocalPlayer();
    const bool fallen = player && player->DataObject && player->DataObject->QueryPropInt("Dead") > 0;
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance(); fallen && units && units->GetAutoFight())
        units->SetAutoFight(false);
    // Everything is first reported as off, and a fight that still runs is reported as on last; in
    // the reverse order the off reports would win.
    OnAutoFightFalse({});
    for (const int type : kAutoTypes) RaiseAutoType(type, false);
    // The button then says again that auto-battle fights on, and so does the server's record of it.
    if (const Ref<UnitObjectManager> units = UnitObjectManager::Instance(); units && units->GetAutoFight())
        OnAutoFightTrue({});
}

// Follows the player's AutoFightFlag property. It updates the look and the listeners, but neither
// autoFightState nor the server.
void MiniMapPanel::onAutoFight(Shared<GameSceneObj> /*obj*/) {
    const Ref<RoleObject> player = LocalPlayer();
    if (!player || !player->DataObject) return;
    const bool on = player->DataObject->QueryPropInt("AutoFightFlag") == 1;
    SetAutoLook(on);
    RaiseAutoType(kAutoFightType, on);
}

// True means the scene forbids auto-fight; a scene without a config row allows it. With tip the
// player is told; without it the off state is reported, which leaves the fight itself to the
// caller, as in OnSwitchScene.
bool MiniMapPanel::FirbidAutoFight(bool tip) {
    const Shared<GameDefine::SceneInfo> info = GameData::GetSceneInfo(SceneProperty("ID"));
    if (!info || info->isAutoFight) return false;
    if (tip)
        Tip(FormattedUiText("SceneAutoFightTip", kCameraReadyTip));
    else
        OnAutoFightFalse({});
    return true;
}

void MiniMapPanel::OnResume() {
    IView::OnResume();
    if (autoFightState) return OnClickAutoFight(nullptr);
    OnAutoFightFalse({});
    OnCancelAuto({});
}

void MiniMapPanel::onClickDay(Ref<SceneObject> /*clicked*/) {
    if (!GameTools::GetLockState(kDayUnlock, true)) return;
    const Ref<GUIManager> views = GUIManager::Instance();
    if (!views) return;
    if (views->HasView(UIPanelIDDefine::DayPanel))
        views->DestroyView(UIPanelIDDefine::DayPanel);
    else
        views->CreateView(UIPanelIDDefine::DayPanel);
}

void MiniMapPanel::onGameTimeChange(const VarList& args) {
    // Argument 2 must be 1 and argument 3 is the time, so a message with fewer than four arguments
    // is dropped.
    if (args.GetCount() < 4 || args.GetInt(2) != 1) return;
    time = args.GetInt64(3);
    // Each time is shown as it arrives, so the picture never waits for a call of its own.
    RefreshDayPicture();
}

void MiniMapPanel::RefreshDayPicture() {
    const Ref<TimeSyncManager> clock = TimeSyncManager::Instance();
    if (!clock || !mWidgets.dayPicture) return;
    const int hour = clock->ConvertSecsToDateTime(time).Hour();
    // Two hours a picture, odd hours first: 1 and 2, 3 and 4 ... 23 and 0.
    const int first = hour == 0 ? 23 : hour % 2 == 1 ? hour : hour - 1;
    // Hour 14 gives first = 13 and "shijian_13", hour 0 gives "shijian_23", and hour 1 gives
    // "shijian_01" through the two-digit padding.
    const std::string picture = fmt::format("shijian_{:02}", first);
    if (mWidgets.dayPicture->SpriteName() != picture) mWidgets.dayPicture->SetSpriteName(picture);
}

}  // namespace kage

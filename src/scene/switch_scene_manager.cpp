/*
 * Rearranges the interface for a new scene. SwitchScene records the mode, removes the old views,
 * lets SetUpMode open what the mode needs, and then undoes what earlier modes left behind. Static
 * flags carry facts from one scene to a later one: two masks are used up in the next NormalScene,
 * and sLastInLingdangScene on leaving the SmallBatt modes. SceneSwitchManager keeps its own
 * record, read from the scene's data, which SwitchScene does not touch.
 */
#include "scene/switch_scene_manager.h"

#include "camera/camera_manager.h"
#include "common/client_event_define.h"
#include "common/global_data.h"
#include "net/model/game_scene_obj.h"
#include "scene/internal/neighbours.h"
#include "ui/view/gui_manager.h"
#include "ui/view/i_view.h"
#include "unit/anim/auto_fight_component.h"
#include "unit/base/entity_property_getter.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"

namespace kage {
namespace {

void ShowControls() { RaiseEvent(ClientEventDefine::ShowControlByScene, 1); }

void Reveal() {
    ShowControls();
    RaiseEvent(ClientEventDefine::HideLoading);
}

void SetUpMode(SceneMode mode) {
    using enum SceneMode;
    switch (mode) {
        case NormalScene:
            Reveal();
            // Reads and clears the mark that ArenaScene left, so the panel opens once on the way
            // back and not on later visits.
            if (std::exchange(GlobalData::MaskNinjaSports, false)) OpenPanel("NinjaSportsPanel");
            if (std::exchange(GlobalData::MaskTowerScene, false))
                RaiseEvent(ClientEventDefine::AutoRecommendFriendEvent);
            break;
        // This mode, QueltoBattleScene and the two SmallBatt modes do not raise HideLoading from
        // here.
        case ChapterScene:
            OpenPanel("CopySceneMainPanel");
            ShowControls();
            break;
        case ArenaScene:
            GUIManager::Instance()->DestoryArenaView();
            // Opened only if somebody has stored data for it beforehand.
            if (!IView::GetUIData("NinjaSportsStartTweenPanel").IsNull()) OpenPanel("NinjaSportsStartTweenPanel");
            GlobalData::MaskNinjaSports = true;
            OpenPanel("NinjaSportsSceneTimePanel");
            Reveal();
            break;
        case MultiScene:
        case LoveScene:
        case PartnerBattleScene:
        case TreasureScene:
        case KillStartScene:
        case TowerScene:
        case AdventureGroupScene:
            OpenPanel("CopySceneMainPanel");
            if (mode == KillStartScene) OpenPanel("KillStarPanel");
            Reveal();
            if (mode == TowerScene) GlobalData::MaskTowerScene = true;
            if (mode == AdventureGroupScene) RaiseEvent(ClientEventDefine::OnIntoAdventureGroupPanel);
            break;
        case MarryScene:
            Reveal();
            break;
        case QueltoBattleScene:
            OpenPanel("QueltoBattlePanel");
            RaiseEvent(ClientEventDefine::MainTopBtnUnitOperator, false);
            break;
        case SmallBattReal:
            ShowControls();
            // SmallBattReal needs all that SmallBattPre does, and the controls as well.
            [[fallthrough]];
        case SmallBattPre:
            GUIManager::Instance()->SetViewPosition("MainLeftPanel", true);
            SwitchSceneManager::sLastInLingdangScene = true;
            break;
        default:
            RaiseEvent(ClientEventDefine::HideLoading);
    }
}

}  // namespace

void SwitchSceneManager::SwitchScene(SceneMode mode) {
    sCurrentMode = mode;
    // Must run before SetUpMode, or it could take away panels just opened for the new scene.
    GUIManager::Instance()->DestroyViewWhenSwitchScene();
    CameraManager::Instance()->SetCopySceneDistanceAdd(mode);
    RaiseEvent(ClientEventDefine::MapAggroSwapBtnEvent);
    SetUpMode(mode);

    // In the arena SetUpMode has just opened this panel, so it is closed for the other modes only.
    if (mode != SceneMode::ArenaScene) ClosePanelIfOpen("NinjaSportsSceneTimePanel");
    if (mode != SceneMode::SmallBattPre && mode != SceneMode::SmallBattReal) {
        // The exchange moves the panel back once, and not again in the scenes that follow.
        if (std::exchange(sLastInLingdangScene, false)) GUIManager::Instance()->SetViewPosition("MainLeftPanel", false);
        if (mode == SceneMode::JailScene) OpenPanel("JailScenePanel");
    }
    // Raised after the panels are set up, so listeners find the new mode recorded and its
    // interface in place.
    RaiseEvent(ClientEventDefine::SwitchScene, mode);
    if (const Ref<RoleObject> player = LocalPlayer(); player && player->AutoFightComponent)
        player->AutoFightComponent->mAutoPathIndex = 0;
}

SceneMode SceneSwitchManager::GetRealSceneMode() {
    // The assignment yields the stored value, so the record and the result agree.
    return SceneSwitch::SceneMode = static_cast<SceneMode>(EntityPropertyGetter::GetSceneType(CurrentSceneData()));
}

void SceneSwitchManager::OnEnterScene(const Any&) {
    GetRealSceneMode();
    SceneSwitch::currScene = EntityPropertyGetter::GetID(CurrentSceneData());
}

}  // namespace kage

/*
 * Takes the running game back to its start without ending the process. It first resets the login,
 * network, camera and sound flags, then empties the managers, and loads the boot scene last. The
 * managers themselves live on, so global state that must not survive a restart needs its own line
 * here.
 */
#include "audio/game_sound_manager.h"
#include "camera/camera_manager.h"
#include "common/global_data.h"
#include "common/ui_panel_id_define.h"
#include "engine/assets/built_in_assets.h"
#include "game_tools/game_tools.h"
#include "net/session/net_manager.h"
#include "net/session/time_sync_manager.h"
#include "net/transport/game_command.h"
#include "resources/cache_manager.h"
#include "resources/pool_manager.h"
#include "scene/game_scene_manager.h"
#include "scene/login_scene_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/view/gui_manager.h"
#include "ui/widgets/dynamic_texture_loader_manager.h"
#include "ui/widgets/gui_image_loader.h"
#include "unit/move/nav_mesh_data_manager.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void GameTools::ReStart() {
    GlobalData::LoginStr.clear();
    GUIManager::Instance()->DestroyView(UIPanelIDDefine::ItemPromptPanel);
    NetManager::Instance()->SelfBreakNet();
    TimeSyncManager::Instance()->SendSysnHeart = false;
    CameraManager::Instance()->SetIsCameraAnimation(false);
    GameSoundManager::Instance()->UpdateMuteAudio = false;
    LoginSceneManager::openRoleLogin = false;

    GUIImageLoader::UnLoad();
    HUDManager::Instance()->CleanCache();
    HUDManager::Instance()->OnDestroy();
    DynamicTextureLoaderManager::Clear();
    GameCommand::Clear();
    NavMeshDataManager::Instance()->SetApplyGravity(false);
    UnitObjectManager::Instance()->ClearAllUnit();
    GUIManager::Instance()->ClearDelayShowViews();
    GUIManager::Instance()->DestroyAllView();
    GameSceneManager::Instance()->Clear();
    // The pool and the cache follow the views, units and scene, which may still hold objects from
    // them.
    PoolManager::Instance()->Clear();
    CacheManager::Instance()->Clear();

    // Comes last, so that the new scene starts with empty managers and nothing above clears what
    // it creates.
    BuiltInAssets::LoadScene("ReBoot");
}

}  // namespace kage

/*
 * Carries the player to another scene behind a progress display. ShowTransfer hands the role a
 * callback that raises the progress event, and that event carries SwitchScene and OnCancelMapEvent
 * as its two handlers, so the switch request is not sent by ShowTransfer itself.
 */
#include "common/client_const_define.h"
#include "common/client_event_define.h"
#include "common/client_event_manager.h"
#include "config/core/game_data.h"
#include "config/core/text_data.h"
#include "config/world/map_data.h"
#include "game_tools/game_tools.h"
#include "net/model/custom_header.h"
#include "net/transport/game_command.h"
#include "quest/quest_manager.h"
#include "unit/base/i_unit_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/local_player.h"
#include "unit/registry/unit_object_manager.h"

namespace kage {

void QuestManager::ShowTransfer(int sceneId) {
    const Shared<SceneIdComparision> scene = MapData::GetSceneNpcData(std::to_string(sceneId));
    // An unknown scene only leaves the name empty; the transfer still goes ahead by id.
    const std::string name = scene ? TextData::GetCharacterByLua(scene->SceneName) : std::string();
    const Ref<IUnitObject> role = Ref<IUnitObject>(LocalPlayer());
    if (!role) return;
    const Ref<QuestManager> self = this;
    role->SetRoleTransfer([self, sceneId, name] {
        // The callback may run later than this method, so it tests the manager again before
        // binding handlers to it.
        if (!self) return;
        const int seconds = GameTools::IntParse(GameData::GetGameData("SwitchSceneTime").value_or(""));
        ClientEventManager::Instance()->DispatchEvent(
            ClientEventDefine::CommonProgress_Show,
            Any::Of(ClientConstDefine::TransferDataInfo({self.Get(), &QuestManager::SwitchScene},
                                                        {self.Get(), &QuestManager::OnCancelMapEvent}, sceneId,
                                                        TextData::GetText("CS_Tips_002") + name, seconds)));
    });
}

void QuestManager::SwitchScene(int sceneId) {
    GameCommand::SendCustom(CustomHeader::CLIENT_CUSTOMMSG_SWITCH_SCENE, sceneId);
}

// Clears the role's transfer mark when the transfer is called off; nothing is sent to the server
// here.
void QuestManager::OnCancelMapEvent() {
    if (const Ref<RoleObject> role = LocalPlayer()) role->SetIsTransfer(false);
}

}  // namespace kage

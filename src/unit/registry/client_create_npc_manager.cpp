/*
 * Lays out a scene's spawn points, one object per table row that the quality setting keeps, under
 * a common parent. No NPC is made here: each point's behaviour does that when the player comes
 * near.
 */
#include "unit/registry/client_create_npc_manager.h"

#include "common/player_prefs_manager.h"
#include "config/core/game_data.h"
#include "config/world/npc_behaviour_data.h"
#include "engine/core/scene_object.h"
#include "unit/registry/client_create_npc_behaviour.h"

namespace kage {
namespace {

// Whether the quality setting leaves the row out: "Mid" drops the finest detail, "Low" the two finest.
bool LeftOut(const std::string& quality, int weight) {
    // A row of weight 2 is kept at "Mid" and left out at "Low"; one of weight 3 is kept at both.
    if (quality == "Mid") return weight == 1;
    if (quality == "Low") return weight == 1 || weight == 2;
    return false;
}

}  // namespace

void ClientCreateNpcManager::CreateSceneClientCreateNpc(int sceneId) {
    const Shared<GameDefine::SceneInfo> scene = GameData::GetSceneInfo(sceneId);
    if (!scene) return;
    // A scene with a main scene uses that one's rows: scene 12 with mMainID 7 reads key 7, and
    // with mMainID 0 reads key 12.
    const int key = scene->mMainID >= 1 ? scene->mMainID : sceneId;
    const Shared<RowList<ClientCreateNpcInfo>> rows = ClientCreateNpcData::GetNpcListBySceneID(key);
    if (!rows || rows->IsEmpty()) return;
    const Ref<PlayerPrefsManager> prefs = PlayerPrefsManager::Instance();
    const std::string quality = prefs ? prefs->GameOptions_Quality() : std::string();
    const Ref<SceneObject> parent = SceneObject::Create("ClientCreateNpcGoParent");
    for (int index = 0; index < rows->Count(); ++index) {
        const Shared<ClientCreateNpcInfo> row = (*rows)[index];
        if (!row || LeftOut(quality, row->Weight)) continue;
        const Ref<SceneObject> point = SceneObject::Create("ClientCreateNpcGo", parent->Transform());
        point->Transform()->SetPosition(row->BornPos);
        const Ref<ClientCreateNpcBehaviour> spawn = point->AddComponent<ClientCreateNpcBehaviour>();
        spawn->ClientCreateNpcInfo = *row;
        // The place in the full list, counting rows left out: if row 1 of three is skipped, the
        // points get 0 and 2.
        spawn->Index = index;
    }
}

}  // namespace kage

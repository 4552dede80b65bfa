/*
 * Answers the player plate's questions about the current scene, a unit's class, and the colour and
 * server suffix of a name. Scene properties are read through the network client on each call and
 * nothing is cached here, while CurrentMode asks the scene manager. A missing link on either way
 * gives a neutral answer: null, false, 0 or SceneMode::None.
 */
#include "ui/hud/internal/hud_role_support.h"

#include "base/dynamic_cast.h"
#include "net/model/game_client.h"
#include "net/session/net_manager.h"
#include "scene/game_scene_manager.h"
#include "unit/npc/npc_object.h"
#include "unit/npc/player_object.h"
#include "unit/player/role_object.h"
#include "unit/registry/unit_object_manager.h"

namespace kage::hud_role {
namespace {

Shared<GameScene> CurrentScene() {
    const Ref<NetManager> net = NetManager::Instance();
    return net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
}

// The piece of `name` after its last "(", or all of it.
std::string_view LastPiece(std::string_view name) {
    // The closing bracket stays in the piece: "Goro(S1)" gives "S1)".
    const size_t open = name.rfind('(');
    return open == std::string_view::npos ? name : name.substr(open + 1);
}

}  // namespace

SceneMode CurrentMode() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    return scenes ? scenes->SceneModel() : SceneMode::None;
}

int CurrentSceneId() {
    const Shared<GameScene> scene = CurrentScene();
    return scene ? scene->QueryPropInt("ID") : 0;
}

bool HasCurrentScene() { return static_cast<bool>(CurrentScene()); }

int ScenePlayerFightState() {
    const Shared<GameScene> scene = CurrentScene();
    return scene ? scene->QueryPropInt("PlayerFightState") : 0;
}

bool IsOtherPlayer(Ref<IUnitObject> unit) { return unit && DynamicCast<PlayerObject>(unit.Get()) != nullptr; }

bool IsNpcUnit(Ref<IUnitObject> unit) { return unit && DynamicCast<NpcObject>(unit.Get()) != nullptr; }

// The result may view lowColor's own characters, so those must outlive it.
std::string_view DisplayColor(int display, std::string_view lowColor) {
    switch (display) {
        case 0:
        case 1:
            return lowColor;
        case 2:
            return kOrangeColor;
        case 3:
            return kRedColor;
        default:
            return {};
    }
}

std::string StripOwnServer(std::string name, std::string_view localName) {
    // With a local name "Ann(S1)", "Goro(S1)" becomes "Goro" and "Goro(S2)" stays whole.
    if (LastPiece(name) != LastPiece(localName)) return name;
    const size_t open = name.rfind('(');
    // A name that starts with its only bracket, as "(S1)", is kept, since cutting it would leave
    // nothing.
    return open != std::string::npos && open > 0 ? name.substr(0, open) : name;
}

}  // namespace kage::hud_role

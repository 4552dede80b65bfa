/*
 * Reaches the network, event and view managers for the scene code through free functions, so that
 * callers need not fetch the instances themselves; the network ones tolerate a missing manager.
 */
#include "scene/internal/neighbours.h"

#include "common/client_event_manager.h"
#include "net/model/game_client.h"
#include "net/model/game_receiver.h"
#include "net/model/game_scene.h"
#include "net/session/net_manager.h"
#include "net/transport/game_sender.h"
#include "ui/view/gui_manager.h"

namespace kage {

// Null without a network manager or client, as well as when the client has no current scene.
Shared<GameObj> CurrentSceneData() {
    const Ref<NetManager> net = NetManager::Instance();
    return net && net->GameClient ? net->GameClient->GetCurrentScene() : nullptr;
}

Shared<GameReceiver> CurrentReceiver() {
    const Ref<NetManager> net = NetManager::Instance();
    return net ? net->GameRecv : nullptr;
}

// Does nothing without a sender, and the caller is not told.
void SendClientReady() {
    if (const Ref<NetManager> net = NetManager::Instance(); net && net->GameSender) net->GameSender->ClientReady();
}

void RaiseEvent(uint16_t id, const Any& argument) { ClientEventManager::Instance()->DispatchEvent(id, argument); }

void OpenPanel(std::string_view name) { GUIManager::Instance()->CreateView(name, true); }

void ClosePanel(std::string_view name) { GUIManager::Instance()->DestroyView(name); }

void ClosePanelIfOpen(std::string_view name) {
    if (GUIManager::Instance()->HasView(name)) ClosePanel(name);
}

}  // namespace kage

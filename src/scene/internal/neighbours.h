// Shorthands for what most of the scene code asks of the rest of the client.
#pragma once

#include <string_view>

#include "base/any.h"

namespace kage {

class GameObj;
class GameReceiver;

// The server's object of the scene, if there is one.
Shared<GameObj> CurrentSceneData();
Shared<GameReceiver> CurrentReceiver();
void SendClientReady();

void RaiseEvent(uint16_t id, const Any& argument = {});
void OpenPanel(std::string_view name);
void ClosePanel(std::string_view name);
void ClosePanelIfOpen(std::string_view name);

}  // namespace kage

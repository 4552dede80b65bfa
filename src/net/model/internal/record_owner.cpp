#include "net/model/internal/record_owner.h"

#include "net/model/game_client.h"

namespace kage {

Shared<GameObj> RecordOwner::FindIn(const GameClient& client) const {
    if (kind == kSceneObject) return client.GetSceneObj(id);
    if (kind == kScene) return client.GetCurrentScene();
    if (kind == kView) return client.GetView(std::to_string(id.m_nIdent));
    return client.GetViewObj(std::to_string(id.m_nIdent), std::to_string(id.m_nSerial));
}

void RecordOwner::AddName(VarList& args, SocketEvent event) const {
    // Scripts rely on a scene object being named by its id in these two events, and by the id's text in the others.
    if (event == SocketEvent::E_ON_RECORD_ADD_ROW || event == SocketEvent::E_ON_RECORD_CLEAR) return args.AddObject(id);
    if (kind == kSceneObject) args.AddString(id.ToString());
    if (kind == kView || kind == kViewItem) args.AddString(std::to_string(id.m_nIdent));
    if (kind == kViewItem) args.AddString(std::to_string(id.m_nSerial));
}

}  // namespace kage

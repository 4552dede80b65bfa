/*
 * Every go-to request ends in Raise, which stores one shared FindPathInfo and then dispatches an
 * event that carries it. The overloads that take separate arguments only pack them and pass the
 * result to the overload that takes the shared object. Stopping and clearing work on the same
 * stored request, so a later request replaces an earlier one.
 */
#include "unit/move/find_path_manager.h"

#include <utility>

#include "common/client_event_manager.h"

namespace kage {

FindPathInfo::FindPathInfo(int type, int64_t npcId, std::optional<Vector3> pos, int sceneId, Any data, Any conf,
                           bool isDoGroup, std::string panel, ObjID npcIdent, bool autoMove)
    : type(type),
      npcId(npcId),
      pos(pos),
      sceneId(sceneId),
      data(std::move(data)),
      conf(std::move(conf)),
      autoMove(autoMove),
      isDoGroup(isDoGroup),
      panel(std::move(panel)),
      npcIdent(npcIdent) {}

void FindPathManager::FindPathByLua(int type, int64_t npcId, Vector3 pos, int sceneId, Any data, Any conf,
                                    std::string panel, bool isDoGroup, ObjID npcIdent, bool autoMove) {
    // The constructor takes isDoGroup before panel, the reverse of this parameter list.
    FindPathByLua(MakeShared<FindPathInfo>(type, npcId, pos, sceneId, std::move(data), std::move(conf), isDoGroup,
                                           std::move(panel), npcIdent, autoMove));
}

void FindPathManager::FindPathByLua(Shared<FindPathInfo> info) {
    Raise(ClientEventDefine::EventFindPathByLua, std::move(info));
}

void FindPathManager::SetLuaFindPathData(int type, int64_t npcId, Vector3 pos, int sceneId, Any data, Any conf,
                                         std::string panel, bool isDoGroup, ObjID ident, bool autoMove) {
    SetLuaFindPathData(MakeShared<FindPathInfo>(type, npcId, pos, sceneId, std::move(data), std::move(conf), isDoGroup,
                                                std::move(panel), ident, autoMove));
}

void FindPathManager::SetLuaFindPathData(Shared<FindPathInfo> info) {
    Raise(ClientEventDefine::EventSetLuaFindPathData, std::move(info));
}

void FindPathManager::LuaStopAutoMove() {
    // Emptied before the dispatch, so a request that a listener makes during the event is not
    // wiped afterwards.
    mCurrFindPathInfo = nullptr;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) {
        events->DispatchEvent(ClientEventDefine::LuaStopAutoMove);
    }
}

void FindPathManager::ClearCSFindPathData() { mCurrFindPathInfo = nullptr; }

void FindPathManager::Raise(uint16_t event, Shared<FindPathInfo> info) {
    // The member and the event each hold the info, so it outlives a listener that drops the
    // current request. Without an event manager the request is still stored.
    mCurrFindPathInfo = info;
    if (const Ref<ClientEventManager> events = ClientEventManager::Instance()) events->DispatchEvent(event, Any(info));
}

}  // namespace kage

// Hands the scripts the local player's go-to requests: a requester describes the destination in a FindPathInfo, the
// manager keeps it as the current request and raises the event that the scripts' walk listens to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/any.h"
#include "base/math.h"
#include "base/shared.h"
#include "engine/core/manager.h"
#include "net/transport/obj_id.h"

namespace kage {

// The kinds of FindPathInfo::type that an NPC tap asks for.
enum FindPathType : int {
    FindPathType_Talk = 5,
    FindPathType_Reach_Open_Panel = 6,
    FindPathType_Follow_BigWorld = 9,
};

// A destination. The requesters in the client set autoMove and leave isDoGroup off.
struct FindPathInfo {
    FindPathInfo() = default;
    FindPathInfo(int type, int64_t npcId, std::optional<Vector3> pos, int sceneId, Any data, Any conf, bool isDoGroup,
                 std::string panel, ObjID npcIdent, bool autoMove);

    // 1 a quest step's target, 3 the party's captain, 5 a clicked NPC or a loop quest's, 6 a practice NPC, 9 an NPC
    // with a handle.
    int type = 0;
    // The target NPC's configuration id, or 0.
    int64_t npcId = 0;
    // A requester may know no position.
    std::optional<Vector3> pos;
    // 0 when not given.
    int sceneId = 0;
    // The requester's context (a quest's data, the target unit) and its configuration row.
    Any data;
    Any conf;
    bool autoMove = false;
    bool isDoGroup = false;
    // The panel to open on arrival, or empty.
    std::string panel;
    ObjID npcIdent;
};

class FindPathManager : public Manager<FindPathManager> {
public:
    // Each makes the request current, then raises 304 with it. The argument form always has a position; its order
    // (panel before isDoGroup) is the one the scripts call with.
    void FindPathByLua(int type, int64_t npcId, Vector3 pos, int sceneId, Any data, Any conf, std::string panel,
                       bool isDoGroup, ObjID npcIdent, bool autoMove);
    void FindPathByLua(Shared<FindPathInfo> info);
    // The same, raising 305: a target in another scene, kept for after the transfer.
    void SetLuaFindPathData(int type, int64_t npcId, Vector3 pos, int sceneId, Any data, Any conf, std::string panel,
                            bool isDoGroup, ObjID ident, bool autoMove);
    void SetLuaFindPathData(Shared<FindPathInfo> info);
    // Drops the request and raises 295, which stops the walk, whether or not there was one.
    void LuaStopAutoMove();
    // Drops the request and tells no one.
    void ClearCSFindPathData();

    // Set before each event, so that its listeners see it and may replace or drop it.
    Shared<FindPathInfo> mCurrFindPathInfo;

private:
    void Raise(uint16_t event, Shared<FindPathInfo> info);
};

}  // namespace kage

// Keeps the property bindings and record listeners that panels and scripts attach to the local player, and attaches
// them to whichever object is the local player's: those made before the player is known wait for it, and a reset
// moves them all to the current player after a scene entry or a reconnect.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/listener.h"
#include "base/map.h"
#include "engine/core/manager.h"
#include "net/model/listeners.h"
#include "net/transport/obj_id.h"
#include "unit/registry/bind_prop_manager.h"

namespace kage {

struct BindPropInfo {
    std::string prop;
    BindCallBackDelelage callback;
    // Called once, without an object, each time the binding is attached.
    bool firstCall = false;
};

struct RegisterRecordInfo {
    std::string strRecordName;
    Listener<IRecord> record;
};

class RoleSafeCallbackManager : public Manager<RoleSafeCallbackManager> {
public:
    // The player id that the kept entries are attached to. While it is null and a player unit exists, reading it
    // takes that unit's id.
    PROPERTY ObjID OldObject();

    // An equal callback under the same name is kept once.
    void BandProp(std::string_view prop, BindCallBackDelelage callback, bool FirstCall);
    void UnBandProp(std::string_view prop, const BindCallBackDelelage& callback);
    bool ContainsProp(std::string_view prop, const BindCallBackDelelage& callback) const;

    // The same listener under the same name is kept once.
    void RegisterRecord(std::string_view strRecordName, Listener<IRecord> record);
    void UnRegisterRecord(std::string_view strRecordName, const Listener<IRecord>& record);
    // Listeners that wait for the player are not counted.
    bool ContainsRecord(std::string_view strRecordName, const Listener<IRecord>& record) const;

    // Detaches every kept entry and attaches it again to the current player; first-call bindings are called again.
    void SafeReset();
    // Detaches and forgets everything, and forgets the player id.
    void Clear();

protected:
    // Attaches what waits, once the player id is known.
    void OnFrame() override;

private:
    std::optional<BindPropInfo> RemoveBindProp(std::string_view prop, const BindCallBackDelelage& callback);
    std::optional<RegisterRecordInfo> RemoveRegisterRecord(std::string_view strRecordName,
                                                           const Listener<IRecord>& record);
    // Whether the binding is still kept: a callback run during a pass may have removed it.
    bool IsKept(const BindPropInfo& info) const;
    static ObjID CurrentPlayerIdent();

    Map<std::string, List<BindPropInfo>> mBindPropDic;
    Map<std::string, List<RegisterRecordInfo>> mRegisterRecordDic;
    // Each waiting binding is in mBindPropDic too; a waiting listener is not in mRegisterRecordDic.
    Map<std::string, List<BindPropInfo>> mDelayBindPropDic;
    Map<std::string, List<RegisterRecordInfo>> mDelayRecordDic;
    ObjID mOldObjectIndent;
    bool isDelayed = false;
    bool isDelayedRecord = false;
};

}  // namespace kage

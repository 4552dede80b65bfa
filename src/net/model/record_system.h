// Fans the changes of record tables out to those who watch them.
#pragma once

#include <string>
#include <string_view>

#include "base/listener.h"
#include "net/model/listeners.h"

namespace kage {

class ARecord;
class GameReceiver;
class RoleObject;

// A listener is kept once for each table, and called in the order of registration; then the record's reader is called.
class RecordSystem {
public:
    // In place of an object's id text: the local player. While there is no player unit, listeners wait under this key.
    static constexpr std::string_view SELF_FLAG = "self_flag";

    static void RegistCallback(Shared<GameReceiver> iGameRecv, bool bClear);
    // Also forgets every listener.
    static void UnregistCallback(Shared<GameReceiver> iGameRecv);
    // Forgets the listeners, but not the readers.
    static void Clear();
    static void Init() {}
    // Destroys every reader.
    static void UnInit();

    static void RegistRecordCallback(std::string_view strRecordName, Listener<IRecord> record,
                                     std::string_view strIdent);
    static void UnRegistRecordCallback(std::string_view strRecordName, Listener<IRecord> record,
                                       std::string_view strIdent);
    static void RegistSceneRecordCallback(std::string_view strRecordName, Listener<IRecord> record);
    static void UnRegistSceneRecordCallback(std::string_view strRecordName, Listener<IRecord> record);
    static void RegistViewRecordCallback(std::string_view strViewID, std::string_view strRecordName,
                                         Listener<IRecord> record);
    static void UnRegistViewRecordCallback(std::string_view strViewID, std::string_view strRecordName,
                                           Listener<IRecord> record);
    static void RegistViewObjRecordCallback(std::string_view strViewID, std::string_view strItemIndex,
                                            std::string_view strRecordName, Listener<IRecord> record);
    static void UnRegistViewObjRecordCallback(std::string_view strViewID, std::string_view strItemIndex,
                                              std::string_view strRecordName, Listener<IRecord> record);
    // Hands the listeners that wait under SELF_FLAG to that unit.
    static void ReplaceSelfFlagIdent(Ref<RoleObject> roleObj);

    // One reader for each record name; a second replaces the first.
    static void RegistRecordDataCallBack(std::string_view strRecordName, Listener<ARecord> record);
    static void UnRegistRecordDataCallBack(std::string_view strRecordName);
};

}  // namespace kage

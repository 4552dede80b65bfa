// The receiving half of one connection: its schema, roles and menu, and the one callback of each network event.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/ref.h"
#include "net/model/receiver_data.h"
#include "net/transport/socket_event.h"
#include "net/transport/socket_rev_msg_handle.h"

namespace kage {

class GameClient;
class GameObj;
class GameRecord;
class GameSceneObj;
class GameView;
class GameViewObj;
class StreamByteReader;

// Hold it as a Shared: a callback may then drop it in the middle of a message, which is still decoded to its end.
class GameReceiver : public Tracked, public std::enable_shared_from_this<GameReceiver> {
public:
    // The newest receiver is the one that the decoders serve.
    GameReceiver();
    GameReceiver(const GameReceiver&) = delete;
    GameReceiver& operator=(const GameReceiver&) = delete;

    void SetGameClient(Shared<GameClient> client) { m_client = std::move(client); }
    Shared<GameClient> GetGameClient() const { return m_client; }
    // Decodes one unframed message.
    void ProcessMsg(ByteView data, int size);
    NO_SCRIPT SocketRevMsgHandle& Intake() { return m_RecvHandle; }
    void SetSimpleProtocal(bool simple) { m_RecvHandle.m_bSimpleProtocal = simple; }
    // Empties the views, the schema, the roles and the menu.
    bool ClearAll();
    bool DumpMsgStat(std::string_view /*file_name*/) const { return false; }

    // A second callback for an event replaces the first.
    bool RegisterCallBack(SocketEvent id, CallBack callback);
    bool RemoveCallBack(SocketEvent id);
    // False if nobody listens, or if the callback threw, which is logged.
    bool Excute_CallBack(SocketEvent id, const VarList& args) const;
    template <class... Values>
    bool Raise(SocketEvent id, const Values&... values) const {
        const PooledVarList args;
        args->Add(values...);
        return Excute_CallBack(id, *args);
    }

    Shared<GameSceneObj> GetSceneObj(ObjID id) const;
    Shared<GameView> GetView(std::string_view ident) const;
    Shared<GameViewObj> GetViewObj(std::string_view view, std::string_view item) const;

    // 0 for no heartbeat, 1 for one after a silence, 2 for a periodic trace. The intervals are in seconds.
    uint32_t GetBeatType() const { return mnBeatType; }
    void SetBeatType(uint32_t type) { mnBeatType = type; }
    uint32_t GetBeatInterval() const { return m_nBeatInterval; }
    void SetBeatInterval(uint32_t seconds) { m_nBeatInterval = seconds; }
    uint32_t GetCheckInterval() const { return m_nCheckInterval; }
    void SetCheckInterval(uint32_t seconds) { m_nCheckInterval = seconds; }
    int GetMaxCustomArguments() const { return m_nMaxCustomArguments; }
    void SetMaxCustomArguments(int count) { m_nMaxCustomArguments = count; }

    // The schema. An index that is taken keeps its entry.
    void AddPropData(int index, PropData property);
    void AddRecData(int index, Shared<RecData> record);
    void ClearPropertyTable() { mPropertyTable.Clear(); }
    void ClearRecordTable() { mRecordTable.Clear(); }
    PropData GetPropDataByIndex(int index) const { return mPropertyTable.Get(index); }
    Shared<RecData> GetRecDataByIndex(int index) const { return mRecordTable.Get(index); }
    std::string GerPropertyName(int index) const;
    std::string GetRecordName(int index) const;
    // The server compares the raw digest decoded as UTF-8, replacement characters and all; it is not hexadecimal.
    void SetPropertyTableMd5(ByteView message);
    void SetRecordTableMd5(ByteView message);
    const std::string& GetPropertyTableMd5() const { return m_strPropertyTableMd5; }
    const std::string& GetRecordTableMd5() const { return m_strRecordTableMd5; }

    // These read `count` properties, rows or cells. At a failure, those before it stay.
    bool RecvProperty(Shared<GameObj> obj, StreamByteReader& loadAr, int count, bool change) const;
    bool RecvViewProperty(std::string_view strViewIdent, Shared<GameObj> obj, StreamByteReader& loadAr, int count,
                          bool change) const;
    bool RecvRecordRow(Shared<GameRecord> record, int index, StreamByteReader& reader, int row, int count) const;
    bool RecvRecordGrid(Shared<GameRecord> record, int kind, uint32_t ident, uint32_t serial, int index,
                        StreamByteReader& reader, int count) const;
    // Gives `owner` an empty table of that definition.
    bool AddRecord(Shared<GameObj> owner, int index) const;

    // The roles, by their position in the last login reply.
    void AddRoleData(int index, Shared<RoleData> role);
    void ClearRoles() { mRoles.Clear(); }
    int GetRoleCount() const { return mRoles.Count(); }
    int GetRoleIndex(int index) const { return Role(index, "GetRoleIndex").RoleIndex; }
    int GetRoleSysFlags(int index) const { return Role(index, "GetRoleSysFlags").SysFlags; }
    std::string GetRoleName(int index) const { return Role(index, "GetRoleName").Name; }
    std::string GetRolePara(int index) const { return Role(index, "GetRolePara").Para; }
    int GetRoleDeleted(int index) const { return Role(index, "GetRoleDeleted").Deleted; }
    double GetRoleDeleteTime(int index) const { return Role(index, "GetRoleDeleteTime").DeleteTime; }
    std::optional<std::string> GetServerInfo(int index) const { return Role(index, "GetServerInfo").Serverinfo; }
    int GetRoleInfoCount() const { return Role(0, "GetRoleInfoCount").paraList->GetCount(); }
    // Appends the extra values of the role whose position is the first of `args`.
    void GetRoleInfo(const VarList& args, Shared<VarList> ret) const;

    bool AddMenuData(int index, Shared<MenuData> menuData);
    void ClearMunus() { mMenus.Clear(); }
    int GetMenuCount() const { return mMenus.Count(); }
    int GetMenuType(int index) const { return Menu(index).nType; }
    int GetMenuMark(int index) const { return Menu(index).nMark; }
    std::string GetMenuContent(int index) const { return Menu(index).info; }

private:
    const RoleData& Role(int index, std::string_view query) const;
    MenuData Menu(int index) const;
    template <class Announce>
    bool ReadProperties(GameObj& object, StreamByteReader& reader, int count, Announce announce) const;

    Map<int, Shared<RoleData>> mRoles;
    Map<int, PropData> mPropertyTable;
    Map<int, Shared<RecData>> mRecordTable;
    Map<int, Shared<MenuData>> mMenus;
    Map<SocketEvent, CallBack> m_CallBacks;
    SocketRevMsgHandle m_RecvHandle;
    Shared<GameClient> m_client;

    uint32_t mnBeatType = 0;
    uint32_t m_nBeatInterval = 10;
    uint32_t m_nCheckInterval = 15;
    std::string m_strPropertyTableMd5;
    std::string m_strRecordTableMd5;
    int m_nMaxCustomArguments = 64;
};

using IGameReceiver = GameReceiver;

}  // namespace kage

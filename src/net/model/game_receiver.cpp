#include "net/model/game_receiver.h"

#include "base/hash.h"
#include "base/text.h"
#include "common/log_manager.h"
#include "net/model/game_client.h"
#include "net/model/recv_packet.h"

namespace kage {
namespace {

template <class Entry>
void AddOnce(Map<int, Entry>& entries, int index, Entry entry, std::string_view operation) {
    if (!entries.TryAdd(index, std::move(entry))) {
        LogManager::LogWarning("GameReceiver.", operation, " Has Same Index:", index);
    }
}

std::string DigestText(ByteView message) { return DecodeUtf8(Digest(HashKind::Md5, message)); }

}  // namespace

GameReceiver::GameReceiver() { RecvPacket::m_receiver = this; }

void GameReceiver::ProcessMsg(ByteView data, int size) {
    const std::shared_ptr<GameReceiver> self = weak_from_this().lock();
    m_RecvHandle.HandleMessage(data, size);
}

bool GameReceiver::ClearAll() {
    if (m_client) m_client->ClearAll();
    ClearPropertyTable();
    ClearRecordTable();
    ClearRoles();
    ClearMunus();
    return true;
}

bool GameReceiver::RegisterCallBack(SocketEvent id, CallBack callback) {
    if (id == SocketEvent::E_NONE || !callback) return false;
    m_CallBacks.Set(id, std::move(callback));
    return true;
}

bool GameReceiver::RemoveCallBack(SocketEvent id) {
    m_CallBacks.Remove(id);
    return id != SocketEvent::E_NONE;
}

bool GameReceiver::Excute_CallBack(SocketEvent id, const VarList& args) const {
    const CallBack callback = m_CallBacks.Get(id);
    if (!callback) return false;
    try {
        callback(args);
        return true;
    } catch (const std::exception& error) {
        LogManager::LogError("AgentEx Excute_CallBack exception =[", error.what(), "]");
        return false;
    }
}

Shared<GameSceneObj> GameReceiver::GetSceneObj(ObjID id) const {
    return m_client ? m_client->GetSceneObj(id) : nullptr;
}

Shared<GameView> GameReceiver::GetView(std::string_view ident) const {
    if (!ident.empty() && m_client) return m_client->GetView(ident);
    LogManager::LogWarning(ident.empty() ? "ident is null" : "GameClient is null");
    return nullptr;
}

Shared<GameViewObj> GameReceiver::GetViewObj(std::string_view view, std::string_view item) const {
    return m_client ? m_client->GetViewObj(view, item) : nullptr;
}

void GameReceiver::AddPropData(int index, PropData property) {
    AddOnce(mPropertyTable, index, std::move(property), "AddPropData");
}

void GameReceiver::AddRecData(int index, Shared<RecData> record) {
    if (record) AddOnce(mRecordTable, index, record, "AddRecData");
}

std::string GameReceiver::GerPropertyName(int index) const {
    return index >= 0 && index < mPropertyTable.Count() ? GetPropDataByIndex(index).strName : "";
}

std::string GameReceiver::GetRecordName(int index) const {
    if (index < 0 || index >= mRecordTable.Count()) {
        LogManager::LogWarning("index is not right");
    } else if (const Shared<RecData> record = GetRecDataByIndex(index)) {
        return record->strName;
    } else {
        LogManager::LogError("Exception:", "there is no record ", index);
    }
    return {};
}

void GameReceiver::SetPropertyTableMd5(ByteView message) { m_strPropertyTableMd5 = DigestText(message); }

void GameReceiver::SetRecordTableMd5(ByteView message) { m_strRecordTableMd5 = DigestText(message); }

void GameReceiver::AddRoleData(int index, Shared<RoleData> role) {
    if (role) AddOnce(mRoles, index, role, "AddRoleData");
}

const RoleData& GameReceiver::Role(int index, std::string_view query) const {
    static const RoleData kNobody{.Serverinfo = ""};
    if (index >= mRoles.Count()) return kNobody;
    if (const Shared<RoleData>* role = mRoles.Find(index)) return **role;
    LogManager::LogError("GameReceiver.", query, " Exception:", "there is no role ", index);
    return kNobody;
}

void GameReceiver::GetRoleInfo(const VarList& args, Shared<VarList> ret) const {
    if (!ret || args.GetType(0) != VarType::Int) return;
    const VarList values = *Role(args.GetInt(0), "GetRoleInfo").paraList;
    for (int i = 0; i < values.GetCount(); ++i) {
        const int type = values.GetType(i);
        if (type != VarType::Bool && type != VarType::Object && (type < VarType::Int || type > VarType::String)) return;
        ret->AddVar(values.At(i));
    }
}

bool GameReceiver::AddMenuData(int index, Shared<MenuData> menuData) {
    return index >= 0 && mMenus.TryAdd(index, menuData);
}

MenuData GameReceiver::Menu(int index) const {
    const Shared<MenuData> entry = mMenus.Get(index);
    return entry ? *entry : MenuData();
}

}  // namespace kage

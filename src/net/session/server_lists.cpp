// Reading the services' server lists, and grouping them for the login screen.
#include <algorithm>

#include "base/json.h"
#include "base/numbers.h"
#include "common/global_data.h"
#include "common/log_manager.h"
#include "config/core/text_data.h"
#include "net/session/internal/documents.h"
#include "net/session/server_status_manager.h"

namespace kage {
namespace {

using Lists = ServerStatusManager;
using ServerSet = List<Shared<Lists::Server>>;

// Ids of the districts that are added here rather than read from a reply. Copied servers carry
// them in place of their real district's id.
constexpr int kFriendsDistrict = 97;
constexpr int kOwnDistrict = 98;
constexpr int kRecommendedDistrict = 99;
// Compared with ServersModel's server_flag only; a Server counts as recommended by any
// RecommendStatus other than 0.
constexpr int kRecommendedFlag = 3;

std::string RecommendedName() { return TextData::GetText("CreateRole34"); }

// Fills fields from the members of an object. A member that is absent or null leaves its field alone.
class Fields {
public:
    // Keeps a reference, so the Json must outlive this object. Items of a list pass through here
    // too, so one item that is no object makes the whole reply fail.
    explicit Fields(const Json& object) : mObject(object) {
        if (!object.IsObject()) throw FormatError("A server list holds something that is no object");
    }

    template <class Field>
    const Fields& operator()(std::string_view name, Field& field) const {
        // The type of the field picks the Read overload, and returning the object itself lets the
        // calls be chained.
        if (const Json& value = mObject[name]; value.HasValue()) Read(value, field);
        return *this;
    }

private:
    // Flags and numbers are parsed from the value's text, whatever its JSON type.
    static void Read(const Json& value, bool& field) { field = ParseBool(value.AsText()); }
    static void Read(const Json& value, int& field) { field = ParseInt(value.AsText()); }
    static void Read(const Json& value, std::string& field) { field = value.AsText(); }
    template <class Record>
    static void Read(const Json& value, Shared<List<Shared<Record>>>& field) {
        // The check comes before the assignment, so a value of the wrong kind leaves the field as
        // it was. An empty array gives an empty list, whereas a missing member leaves the pointer
        // null; users of the lists have to allow for both.
        if (!value.IsArray()) throw FormatError("A server list holds something that is no array");
        field = MakeShared<List<Shared<Record>>>();
        // Each record is added with its defaults and then filled in place through the Fill
        // overload for its type.
        for (const Json& item : value.Items()) Fields(item).Fill(*field->Add(MakeShared<Record>()));
    }

    void Fill(Lists::District& to) const {
        (*this)("DistrictId", to.DistrictId)("DistrictName", to.DistrictName)("Timezone", to.Timezone);
    }
    void Fill(Lists::Server& to) const {
        (*this)("DistrictId", to.DistrictId)("ServerId", to.ServerId)("ServerName", to.ServerName);
        (*this)("ServerStatus", to.ServerStatus)("RecommendStatus", to.RecommendStatus);
        (*this)("ServerPlayers", to.ServerPlayers)("ServerMaxPlayers", to.ServerMaxPlayers);
        (*this)("ServerIp", to.ServerIp)("ServerPort", to.ServerPort)("RoleLevel", to.RoleLevel);
    }
    void Fill(Lists::UserServerInfo& to) const {
        (*this)("GameId", to.GameId)("DistrictId", to.DistrictId)("ServerId", to.ServerId);
        (*this)("RoleName", to.RoleName)("RoleLevel", to.RoleLevel);
    }
    void Fill(Lists::Friend& to) const {
        (*this)("DistrictId", to.DistrictId)("ServerId", to.ServerId)("OpenId", to.OpenId);
        (*this)("RoleName", to.RoleName)("RoleLevel", to.RoleLevel);
    }
    void Fill(ServerDistrict& to) const { (*this)("district_id", to.district_id)("district_name", to.district_name); }
    void Fill(ServersModel& to) const {
        (*this)("game_version", to.game_version)("district_id", to.district_id)("platform", to.platform);
        (*this)("server_id", to.server_id)("server_type", to.server_type)("server_state", to.server_state);
        (*this)("server_white", to.server_white)("server_flag", to.server_flag)("server_name", to.server_name);
        (*this)("server_addr", to.server_addr)("server_port", to.server_port)("server_group", to.server_group);
    }

    const Json& mObject;
};

// Raises the level of each role's server to the role's, and gives the servers that were raised.
template <class Role>
ServerSet RaiseLevels(const ServerSet& servers, const List<Shared<Role>>& roles) {
    // Works on the shared records themselves, so the new levels show in `servers` too. For a
    // server at level 0 and roles of 12, 30 and 20 there, the level goes to 12, then 30, and the
    // third role finds no match because 30 is not below 20. AddUnique keeps that server from
    // appearing twice.
    ServerSet raised;
    for (const Shared<Role>& role : roles) {
        const Shared<Lists::Server> home = servers.FirstWhere([&](const Shared<Lists::Server>& server) {
            return server->DistrictId == role->DistrictId && server->ServerId == role->ServerId &&
                   server->RoleLevel < role->RoleLevel;
        });
        if (!home) continue;
        home->RoleLevel = role->RoleLevel;
        raised.AddUnique(home);
    }
    return raised;
}

// Each call inserts at the front, so the district added last is shown first. The servers are
// copied because the new DistrictId would otherwise take the originals out of their real district.
// `members` must not be the list's own Servers, which grows during the loop.
void AddDistrict(Lists::ServerList& list, int id, std::string name, const ServerSet& members) {
    if (members.IsEmpty()) return;
    list.Districts->Insert(0, MakeShared<Lists::District>(id, std::move(name), ""));
    for (const auto& member : members) list.Servers->Add(MakeShared<Lists::Server>(*member))->DistrictId = id;
}

}  // namespace

// Only reads the reply; the added districts come from a separate call to Parse.
Shared<ServerStatusManager::ServerList> ServerStatusManager::ServerList::FromJson(std::string_view text) {
    const Json reply = ParseObject(text);
    const Fields read(reply);
    const auto list = MakeShared<ServerList>();
    read("Ok", list->Ok)("Err", list->Err);
    read("Districts", list->Districts)("Servers", list->Servers)("MyServers", list->MyServers);
    return list;
}

Shared<ServerStatusManager::FriendsList> ServerStatusManager::FriendsList::FromJson(std::string_view text) {
    const Json reply = ParseObject(text);
    const Fields read(reply);
    const auto list = MakeShared<FriendsList>();
    read("Ok", list->Ok)("Err", list->Err)("Friends", list->Friends);
    return list;
}

// The reply's names differ from the members': "servers" fills serverList and "districts" fills
// districtsList.
Shared<DistrictsServerList> DistrictsServerList::FromJson(const Json& reply) {
    const Fields read(reply);
    const auto list = MakeShared<DistrictsServerList>();
    read("servers", list->serverList)("districts", list->districtsList);
    return list;
}

// Meant to run once per list, since a second run would add the districts again and also pick up
// the copies made by the first. Without districts or servers the list stays as it was read.
void ServerStatusManager::ServerList::Parse() {
    if (!Districts || Districts->IsEmpty() || !Servers || Servers->IsEmpty()) return;

    // These copies are taken before any level is raised, so they keep the level that the reply
    // gave.
    AddDistrict(*this, kRecommendedDistrict, RecommendedName(),
                Servers->Where([](const Shared<Server>& server) { return server->RecommendStatus != 0; }));
    if (MyServers) {
        // The player's roles go before the friends'. RaiseLevels gives back only servers whose
        // level went up, so a friend's higher role handled first would keep the player's own
        // server out of this district.
        AddDistrict(*this, kOwnDistrict, TextData::GetText("CreateRole35"), RaiseLevels(*Servers, *MyServers));
    }

    // StoreFriends fills this when the friends' reply arrives. If nothing is stored by now, the
    // districts added above stand and the friends' one is left out.
    const auto friends = GlobalData::FriendsList.As<Shared<FriendsList>>();
    if (!friends) return;
    if (!friends->Friends || friends->Friends->IsEmpty()) return LogManager::Log("本游戏内好友数量为0");
    AddDistrict(*this, kFriendsDistrict, "好友服务器", RaiseLevels(*Servers, *friends->Friends));
}

void DistrictsServerList::GetDistrictsList() {
    const auto isRecommended = [](const Shared<ServersModel>& server) {
        return server->server_flag == kRecommendedFlag;
    };
    // An empty server list stops here as well, since none_of is true for an empty range.
    if (!serverList || std::ranges::none_of(*serverList, isRecommended)) return;
    if (!districtsList) districtsList = MakeShared<List<Shared<ServerDistrict>>>();
    // Adds the heading alone: unlike ServerList::Parse it copies no servers, so members have to be
    // found by their server_flag. Every call inserts another heading.
    districtsList->Insert(0, MakeShared<ServerDistrict>(kRecommendedDistrict, RecommendedName()));
}

}  // namespace kage

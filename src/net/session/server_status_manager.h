// The server lists: which servers there are, how full they are, and where the player and their friends have roles.
#pragma once

#include <string>
#include <string_view>

#include "base/any.h"
#include "base/delegate.h"
#include "base/list.h"
#include "engine/core/manager.h"

namespace kage {

class Json;

// The fields of the records are the members of the services' JSON. A list that a reply lacks is absent.
class ServerStatusManager : public Manager<ServerStatusManager> {
public:
    struct District {
        int DistrictId = 0;
        std::string DistrictName;
        std::string Timezone;
    };

    struct Server {
        int DistrictId = 0;
        int ServerId = 0;
        std::string ServerName;
        int ServerStatus = 0;
        // Recommended unless it is 0.
        int RecommendStatus = 0;
        int ServerPlayers = 0;
        int ServerMaxPlayers = 0;
        std::string ServerIp;
        int ServerPort = 0;
        // The highest level of a role known there.
        int RoleLevel = 0;
    };

    // One of the player's roles.
    struct UserServerInfo {
        int GameId = 0;
        int DistrictId = 0;
        int ServerId = 0;
        std::string RoleName;
        int RoleLevel = 0;
    };

    struct ServerList {
        // Throws FormatError for a text that is no such list.
        NO_SCRIPT static Shared<ServerList> FromJson(std::string_view text);
        // Puts up to three districts in front, with copies of their servers: the friends' (from
        // GlobalData::FriendsList), the player's own and the recommended.
        void Parse();

        bool Ok = false;
        std::string Err;
        Shared<List<Shared<District>>> Districts;
        Shared<List<Shared<Server>>> Servers;
        Shared<List<Shared<UserServerInfo>>> MyServers;
    };

    struct Friend {
        int DistrictId = 0;
        int ServerId = 0;
        std::string RoleName;
        std::string OpenId;
        int RoleLevel = 0;
    };

    struct FriendsList {
        NO_SCRIPT static Shared<FriendsList> FromJson(std::string_view text);

        bool Ok = false;
        std::string Err;
        Shared<List<Shared<Friend>>> Friends;
    };

    // After any failure there is no list.
    using complete = Delegate<void(const Any& args, Shared<ServerList> list)>;
    using complete1 = Delegate<void(const Any& args, Shared<ServerList> list, bool saveInfo)>;

    // The first asks by GET, the second by POST.
    void PullServerStatusWithAccount(std::string_view url, int gameid, std::string_view seckey,
                                     std::string_view account, complete cb, Any args);
    void PullServerStatusWithAccount(bool saveInfo, std::string_view url, int gameid, std::string_view seckey,
                                     std::string_view account, complete1 cb, Any args);
    // Stores GlobalData::FriendsList and raises Friends_Server_Info. A failure is only logged.
    void PullFriendsServer(std::string_view url, std::string_view openid, std::string_view friends);

private:
    struct Call;

    // Hands on the body of a good reply, or the lack of one.
    Routine Ask(Call call);
};

struct ServerDistrict {
    int district_id = 0;
    std::string district_name;
};

struct ServersModel {
    std::string game_version;
    int district_id = 0;
    int server_id = 0;
    int server_type = 0;
    int server_state = 0;
    int server_white = 0;
    // 3 for a recommended server.
    int server_flag = 0;
    std::string server_name;
    std::string server_addr;
    int server_port = 0;
    int server_group = 0;
    std::string platform;
};

// What the server-list service answers.
struct DistrictsServerList {
    // Reads the reply's "servers" and "districts"; throws FormatError if they are no such lists.
    NO_SCRIPT static Shared<DistrictsServerList> FromJson(const Json& reply);
    // Puts the recommended district in front, if any server belongs to it.
    void GetDistrictsList();

    Shared<List<Shared<ServerDistrict>>> districtsList;
    Shared<List<Shared<ServersModel>>> serverList;
};

}  // namespace kage

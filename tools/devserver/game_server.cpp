#include "devserver/game_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/climbing.h"
#include "devserver/village_talk.h"
#include "devserver/wander.h"

namespace devserver {
namespace {

using Clock = std::chrono::steady_clock;

double Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }
// The server clock that the clients keep in step with, in milliseconds: that of the server-time answer.
int64_t WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr int kPlayerType = 2;
constexpr int kNpcType = 4;
// The "NpcType" values of the square's props, which pick their plates: a fighter's, with its health bar; a named
// thing's, without one; and none at all for a trap, which has neither name nor health.
constexpr int kFighterType = 1;
constexpr int kPropType = 8;
constexpr int kPlatelessType = 10;
constexpr float kWalkSpeed = 3.0f, kVillagerWalkSpeed = 1.5f;
// Every player's weapon carries this enchantment, the level of the sample's enchant table whose effect glows.
constexpr int kEnchantLevel = 21;
// A first level's experience to the next, and a new ninja's fighting capacity.
constexpr int64_t kUpgradeExp = 1200;
constexpr int kFightingCapacity = 1860;
// What a kill gives, per level of the monster: a boar of level 3 gives 45, and the first quest's kills and hand-in
// together fill about half of the first level's bar.
constexpr int64_t kKillExpPerLevel = 15;
// The first job's costume, the charm and the sheath (tables/fashion.xml, fashion_jewelry.xml, equipment.xml). The
// second job's ninjas wear no costume: the leaf garb would give them the first job's model.
constexpr int kCostume = 101;
constexpr const char* kJewelry = "1";
constexpr int64_t kSheath = 30010001;
constexpr float kTurnSpeed = 6.28f;
constexpr auto kTickInterval = std::chrono::milliseconds(100);
// Wanderers choose a new point on their circle this often, in seconds.
constexpr double kLegSeconds = 1.5;
// How often every teammate's HP is told again. A client that is told it before its team list shows that member, as
// when the member has just joined, has no bar to set: it shows the member whole until it is told again.
constexpr double kTeamHpSeconds = 1;
// The circle that a bot walks about its home, and the smaller one of a villager, who keeps to his own corner of the
// square: on the bots' circle the smith walked into the elder's house, the bench and the folk that the client makes.
constexpr float kWanderRadius = 4.0f, kVillagerWanderRadius = 2.0f;
// What stands in the village, as a wanderer keeps clear of it: a villager or a crate, and the bench's half length.
constexpr float kVillagerBody = 0.5f, kBenchHalfLength = 1.0f;
constexpr int kZoneHours = 0, kNoDaylightSaving = 0;
// The crate and the bench of the village square, their rows of the NPC table, and what may be done with them (the
// client's NpcHandleType bits).
constexpr Place kBenchPlace{-2, 0, 2.5f, 0};
// A crate is put down this far in front of its carrier.
constexpr float kPutDownAhead = 1;
constexpr int kCrateConfig = 20101;
constexpr int kBenchConfig = 20102;
constexpr int kCanPickUp = 1;
constexpr int kCanSitDown = 64;
constexpr int kBenchSeats = 2;
// The bench's seats, where its model has them ("Pos1", "Pos2"): across and a little behind its middle, as it faces.
constexpr std::array<std::pair<float, float>, kBenchSeats> kSeatOffsets{{{-0.5f, -0.1f}, {0.5f, -0.1f}}};
// A use of the crate or the bench is taken from this much further than the client offers it. The server hears a
// walker's place on every fifth frame (the "SendPosFrame" of the web services' settings), a second apart on a client
// that draws five frames a second, so what it last heard lags the walker by up to a second of walking.
constexpr float kReachSlack = kWalkSpeed * 1.0f;
// South-west of the square, off the walks that the square's other things draw: a thorn trap by the willow, which
// stings a player who stands in it, and the statue of the village's founder by the shrine path, under its guild's
// plate.
constexpr Place kTrapPlace{-9, 0, -11, 0};
constexpr Place kStatuePlace{-4.5f, 0, -13, 0};
constexpr int kTrapConfig = 20301;
constexpr int kStatueConfig = 20302;
constexpr float kTrapRange = 1.2f;
// South-east of the square, between the store and the birch, off the square's walks: the treasure dog, which leads
// a player who stands beside it to what is buried under the birch (the client's script holds the spot).
constexpr Place kDogPlace{5.5f, 0, -9.5f, 0};
constexpr int kDogConfig = 20303;
// A sting is taken from a player whom the server sees this much further than the trap's range, for the moves on
// their way.
constexpr float kTrapSlack = 1.5f;

// The longest chat line relayed, in UTF-16 units of its content (type included), as the client counts it: far beyond
// what a player types, and what the client keeps of a line it is sent.
constexpr size_t kLongestChatLine = 1000;
// The sender of the long line of /dev/long_line, a name that no role may take (role names are letters).
constexpr const char* kStranger = "A Stranger";
// A flood is sent in slices of this long, each with its share of the lines.
constexpr auto kFloodSlice = std::chrono::milliseconds(10);

// Every byte that starts a character counts one, and a character beyond the first plane, which UTF-16 writes as two
// units, counts two.
size_t Utf16Units(std::string_view text) {
    size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if ((byte & 0xC0) != 0x80) ++units;
        if (byte >= 0xF0) ++units;
    }
    return units;
}

void Log(const std::string& line) { std::fprintf(stderr, "devserver: %s\n", line.c_str()); }
// What only a client at fault sends; tests fail on these lines.
void LogError(const std::string& line) { std::fprintf(stderr, "error: devserver: %s\n", line.c_str()); }

bool SendAll(int handle, const Bytes& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count = ::send(handle, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<size_t>(count);
    }
    return true;
}

// Reads one line that ends in CR LF, of at most 64 KiB.
std::string ReadLine(int handle) {
    std::string line;
    char c = 0;
    while (line.size() < 65536 && ::recv(handle, &c, 1, 0) == 1) {
        line += c;
        if (line.ends_with("\r\n")) return line.substr(0, line.size() - 2);
    }
    return {};
}

// Whether the peer has closed its side and nothing that it sent is left to read.
bool HasHungUp(int handle) {
    char next = 0;
    return ::recv(handle, &next, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

PropValue Int(std::string name, int value) { return {std::move(name), Arg::Int(value)}; }
PropValue Int64(std::string name, int64_t value) { return {std::move(name), Arg::Int64(value)}; }
PropValue Float(std::string name, float value) { return {std::move(name), Arg::Float(value)}; }

const PropValue* FindProp(const std::vector<PropValue>& props, const std::string& name) {
    for (const PropValue& prop : props) {
        if (prop.name == name) return &prop;
    }
    return nullptr;
}
int IntProp(const std::vector<PropValue>& props, const std::string& name) {
    const PropValue* prop = FindProp(props, name);
    return prop ? static_cast<int>(prop->value.Number()) : 0;
}
int64_t IntProp64(const std::vector<PropValue>& props, const std::string& name) {
    const PropValue* prop = FindProp(props, name);
    return prop ? prop->value.integer : 0;
}
double FloatProp(const std::vector<PropValue>& props, const std::string& name) {
    const PropValue* prop = FindProp(props, name);
    return prop ? prop->value.Number() : 0;
}
void SetProp(std::vector<PropValue>& props, PropValue value) {
    for (PropValue& prop : props) {
        if (prop.name == value.name) {
            prop = std::move(value);
            return;
        }
    }
    props.push_back(std::move(value));
}
PropValue Text(std::string name, std::string value) { return {std::move(name), Arg::Text(std::move(value))}; }

const Arg* PropOf(const std::vector<PropValue>& props, std::string_view name) {
    const auto it = std::ranges::find(props, name, &PropValue::name);
    return it == props.end() ? nullptr : &it->value;
}
int64_t RGuidOf(const std::vector<PropValue>& props) {
    const Arg* guid = PropOf(props, "RGuid");
    return guid ? guid->integer : 0;
}

// A client finishes the move that it plays when a stop comes less than a metre from where it has the walker, so a
// walker stopped on his way is first told to walk on to where he stops: its mirror of him then stands there, not at
// the end of the leg.
Destination MoveToStop(const Destination& walking, const Place& stop) {
    Destination there = walking;
    there.place = {stop.x, stop.y, stop.z, walking.place.orientation};
    return there;
}

}  // namespace

Listener::Listener(int port) : mHandle(::socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    ::setsockopt(mHandle, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(mHandle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(mHandle, 16) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    socklen_t size = sizeof address;
    ::getsockname(mHandle, reinterpret_cast<sockaddr*>(&address), &size);
    mPort = ntohs(address.sin_port);
}

Listener::~Listener() { Close(); }

int Listener::Accept() const {
    const int handle = ::accept(mHandle, nullptr, nullptr);
    if (handle >= 0) {
        const int yes = 1;
        ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    return handle;
}

void Listener::Close() {
    const int handle = mHandle.exchange(-1);
    if (handle < 0) return;
    ::shutdown(handle, SHUT_RDWR);
    ::close(handle);
}

struct GameServer::Connection {
    explicit Connection(int handle) : handle(handle) {}
    ~Connection() { ::close(handle); }

    // Blocks while the server is stalled; false once the socket is gone.
    bool Send(const Bytes& message, GameServer& server) {
        while (Now() < server.mStalledUntil && !server.mEnding) std::this_thread::sleep_for(kTickInterval);
        const std::scoped_lock lock(writing);
        return SendAll(handle, Frame(message));
    }
    void Drop(bool reset) {
        dropped = true;
        if (reset) {
            const linger abrupt{1, 0};
            ::setsockopt(handle, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        }
        ::shutdown(handle, SHUT_RDWR);
    }

    const int handle;
    std::mutex writing;
    // Set once this server has ended the connection, which tells its end from the client's.
    std::atomic<bool> dropped = false;
    std::string account;
    Unit player;
    bool inScene = false;
    bool ready = false;
    // Heartbeats heard, under mMutex; the client sends its first once it is in the scene and watches the connection.
    int heartbeats = 0;
    // The rows of its "team_rec" that the client holds.
    int teamRows = 0;
    // The rows of its "BeRequestRecord" that the client holds, in their order: its leader's calls to gather, by the
    // leader's role guid and name.
    std::vector<std::pair<int64_t, std::string>> calls;
    // The villager whose menu the client shows, 0-0 for none.
    ObjectId menuOwner;
};

GameServer::GameServer(GameOptions options)
    : mOptions(std::move(options)),
      mGate(mOptions.gatePort),
      mGame(mOptions.gamePort),
      mDayNight(mOptions.dayLength, Now()),
      mTurnNotice(mOptions.fadeSeconds) {
    SpawnWanderers();
    PlaceProps();
    std::optional<SkillBook> book = mOptions.skills.empty() ? SkillBook() : SkillBook::Read(mOptions.skills);
    if (!book) throw std::runtime_error("cannot read the skill table " + mOptions.skills.string());
    Log(fmt::format("{} skills are known", book->Size()));
    if (!mOptions.npcs.empty()) {
        std::optional<NpcTable> npcs = NpcTable::Read(mOptions.npcs);
        if (!npcs) throw std::runtime_error("cannot read the NPC table " + mOptions.npcs.string());
        mNpcs = std::move(*npcs);
        Log(fmt::format("{} NPC rows are known", mNpcs.Size()));
    }
    mMeadow = std::make_unique<Meadow>(std::move(*book), FightLog{&Log, &LogError}, mNextSerial);
    mNextSerial += Meadow::kMonsters;
    mMain.emplace_back([this] {
        while (!mEnding) {
            const int handle = mGate.Accept();
            if (handle < 0) break;
            const std::scoped_lock lock(mWorkersMutex);
            mWorkers.emplace_back([this, handle] { ServeGate(handle); });
        }
    });
    mMain.emplace_back([this] {
        while (!mEnding) {
            const int handle = mGame.Accept();
            if (handle < 0) break;
            ++mOpened;
            if (mHangsUp) {
                Log("a game connection opens and is hung up on");
                ::close(handle);
                continue;
            }
            Log("a game connection opens");
            auto connection = std::make_shared<Connection>(handle);
            {
                const std::scoped_lock lock(mMutex);
                mConnections.push_back(connection);
            }
            const std::scoped_lock lock(mWorkersMutex);
            mWorkers.emplace_back([this, connection] { ServeGame(connection); });
        }
    });
    mMain.emplace_back([this] {
        while (!mEnding) {
            std::this_thread::sleep_for(kTickInterval);
            Tick();
        }
    });
}

GameServer::~GameServer() {
    mEnding = true;
    mGate.Close();
    mGame.Close();
    {
        const std::scoped_lock lock(mMutex);
        for (const auto& connection : mConnections) connection->Drop(false);
    }
    // The accepting threads add workers while they run, so they end first.
    mMain.clear();
    std::vector<std::jthread> workers;
    {
        const std::scoped_lock lock(mWorkersMutex);
        workers.swap(mWorkers);
    }
}

void GameServer::ServeGate(int handle) {
    // One query a connection: the game server's address, with "$" so that the client reads it as text.
    if (ReadLine(handle) == "svrlist") {
        Log("the gate names the game server");
        const std::string line = "svrlist $127.0.0.1 " + std::to_string(mGame.Port()) + "\r\n";
        SendAll(handle, Bytes(line.begin(), line.end()));
    }
    ::shutdown(handle, SHUT_WR);
    char rest[64];
    while (::recv(handle, rest, sizeof rest, 0) > 0) {
    }
    ::close(handle);
}

void GameServer::ServeGame(std::shared_ptr<Connection> connection) {
    Unframer unframer;
    uint8_t buffer[4096];
    while (!mEnding) {
        const ssize_t count = ::recv(connection->handle, buffer, sizeof buffer, 0);
        if (count <= 0) {
            const std::string how = connection->dropped ? "this server ended it"
                                    : count == 0        ? "the client closed it"
                                                        : std::string("the socket failed: ") + std::strerror(errno);
            Log("a game connection of " + connection->account + " ends: " + how);
            break;
        }
        for (const Bytes& message : unframer.Feed(buffer, static_cast<size_t>(count))) {
            bool stalled = false;
            for (; Now() < mStalledUntil && !mEnding; stalled = true) std::this_thread::sleep_for(kTickInterval);
            // A client that gave up on a stalled connection has connected again; what it said here is void, or its
            // login would end the connection that the client now uses.
            if (stalled && HasHungUp(connection->handle)) break;
            if (!message.empty()) Handle(*connection, message);
        }
    }
    Leave(*connection);
    const std::scoped_lock lock(mMutex);
    std::erase(mConnections, connection);
}

bool GameServer::IsRoleNameTaken(const std::string& name) const {
    return std::ranges::any_of(mAccounts, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.roles, [&](const Role& role) { return role.name == name; });
    });
}

void GameServer::Handle(Connection& connection, const Bytes& message) {
    switch (message[0]) {
        case client::kLogin:
            if (const auto login = ReadLogin(message)) return HandleLogin(connection, *login);
            break;
        case client::kCreateRole:
            if (const auto role = ReadCreateRole(message); role && !connection.account.empty()) {
                std::unique_lock lock(mMutex);
                // A name is one player's in the whole village, whichever account holds it.
                if (IsRoleNameTaken(role->name)) {
                    lock.unlock();
                    connection.Send(ErrorCode(kErrorNameExists), *this);
                    return;
                }
                Account& account = mAccounts[connection.account];
                account.roles.push_back({static_cast<int>(account.roles.size()), role->name, ""});
                const Bytes answer = LoggedIn(account.roles);
                lock.unlock();
                connection.Send(answer, *this);
                return;
            }
            break;
        case client::kDeleteRole:
            if (const auto name = ReadRoleName(message); name && !connection.account.empty()) {
                std::unique_lock lock(mMutex);
                Account& account = mAccounts[connection.account];
                std::erase_if(account.roles, [&](const Role& role) { return role.name == *name; });
                account.kept.erase(*name);
                for (size_t index = 0; index < account.roles.size(); ++index) account.roles[index].index = int(index);
                const Bytes answer = LoggedIn(account.roles);
                lock.unlock();
                connection.Send(answer, *this);
                return;
            }
            break;
        case client::kChooseRole:
            if (const auto name = ReadRoleName(message); name && !connection.account.empty()) {
                connection.player.name = *name;
                return Enter(connection);
            }
            break;
        case client::kReady:
            return Ready(connection);
        case client::kCustom:
            if (const auto args = ReadCustom(message)) return HandleCustom(connection, *args);
            break;
        case client::kSelect: {
            Reader reader(message, 1);
            const ObjectId target = reader.Object();
            reader.I32();  // the function asked for; the menus are what this server offers
            if (reader.ok) return Select(connection, target);
            break;
        }
        case client::kWorldInfo:
        case client::kRequestMove:
        case client::kBeat:
        case client::kTracert:
            return;
        default:
            LogError("unknown client message " + std::to_string(message[0]));
            return;
    }
    LogError("a client message " + std::to_string(message[0]) + " could not be read");
}

void GameServer::HandleLogin(Connection& connection, const Login& login) {
    const std::string name = login.Account();
    if (mSilentLogins) return Log("a login of " + name + " goes unanswered");
    Log("a login of " + name);
    std::unique_lock lock(mMutex);
    ++mLogins;
    const auto known = mAccounts.find(name);
    if (login.IsReconnect()) {
        // The token is the login string that this server handed out.
        if (known == mAccounts.end() || known->second.loginString.empty() ||
            login.texts[2] != known->second.loginString) {
            lock.unlock();
            connection.Send(ErrorCode(kErrorLoginStringInvalid), *this);
            return;
        }
        connection.account = name;
        // A connection that the client has given up on may not have ended here yet: it goes now.
        for (const auto& other : mConnections) {
            if (other.get() != &connection && other->account == name) {
                if (other->inScene) known->second.player = other->player;
                other->inScene = other->ready = false;
                other->Drop(true);
            }
        }
        connection.player = known->second.player;
        lock.unlock();
        Log("reconnect of " + name);
        // The client stays in its scene and sends no second CLIENT_READY: the others come at once.
        Enter(connection);
        return Ready(connection);
    }
    if (!mOptions.isAccount(name)) {
        lock.unlock();
        Log("a login named an account that the web login never gave");
        connection.Send(ErrorCode(kErrorLogonFailed), *this);
        return;
    }
    Account& account = mAccounts[name];
    const std::string& presented = login.texts[1].empty() ? login.texts[2] : login.texts[1];
    if (!presented.empty() && presented != account.loginString) {
        lock.unlock();
        connection.Send(ErrorCode(kErrorLoginStringInvalid), *this);
        return;
    }
    // The login string is also the token of a reconnect, so it is not to be guessed.
    if (account.loginString.empty())
        account.loginString = fmt::format("{:016x}", std::random_device{}() * 0x100000000ull + std::random_device{}());
    connection.account = name;
    const Bytes loginString = LoginString(account.loginString, name);
    const Bytes roles = LoggedIn(account.roles);
    lock.unlock();
    if (presented.empty()) connection.Send(loginString, *this);
    connection.Send(roles, *this);
}

std::vector<PropValue> GameServer::PlayerProps(const std::string& name, int job, uint32_t serial) {
    return {Int("Type", kPlayerType), Int("Job", job), Int("Level", 1), Int("HpRatio", 100), Int64("ConfigID", 1),
            Int64("RGuid", 1000 + int64_t{serial}),
            // The models of the two jobs, Prefab/Character/Role/<Resource>.
            Text("Resource", job == 2 ? "10020001" : "10010001"), Text("Name", name), Float("MoveSpeed", kWalkSpeed),
            Float("RunSpeed", 6), Float("JumpStep1Speed", 8), Float("JumpStep2Speed", 7), Float("JumpSpeed", 5),
            Int64("Hp", 1000), Int64("MaxHp", 1000), Int64("MaxHpAdd", 0), Int("Mp", 100), Int("MaxMp", 100),
            Int("Force", 1), Int("Dead", 0), Int("LogicState", Meadow::kLogicNormal), Int64("TeamFollowRGUID", 0),
            Int("Charge", Meadow::kCharges), Int64("AutoQuest", 0), Int("EnchantLevel", kEnchantLevel),
            Int64("PlayerExp", 0), Int64("PlayerUpgradeExp", kUpgradeExp), Int("FightingCapacity", kFightingCapacity),
            // Every ninja wears the leaf garb with nothing cut away, and the charm on its sash.
            Int("clothing", job == 1 ? kCostume : 0), Text("tailor", ""), Text("jewelry", kJewelry)};
}

namespace {

// The garbs of the first job's ninjas (tables/fashion.xml) and the ids of their pieces that may be cut away.
constexpr int kGarbs[] = {101, 102};
constexpr int kLastPiece = 5;
constexpr size_t kMostCut = 8;

bool IsGarb(int64_t costume) { return std::find(std::begin(kGarbs), std::end(kGarbs), costume) != std::end(kGarbs); }

// Comma-separated piece ids, or nothing.
bool IsCutList(const std::string& text) {
    if (text.empty()) return true;
    size_t count = 0;
    for (size_t at = 0; at <= text.size(); ++count) {
        const size_t comma = std::min(text.find(',', at), text.size());
        const std::string piece = text.substr(at, comma - at);
        if (piece.empty() || piece.size() > 2 || !std::all_of(piece.begin(), piece.end(), ::isdigit)) return false;
        if (const int id = std::stoi(piece); id < 1 || id > kLastPiece) return false;
        at = comma + 1;
    }
    return count <= kMostCut;
}

}  // namespace

// Keeps what the ninja wears for its account, and in the scene shows the change to everyone. On the role screen it
// only keeps it, for the next entry.
void GameServer::HandleDress(Connection& connection, const std::vector<Arg>& args) {
    if (args.size() < 3 || args[2].code != ArgCode::Text) return LogError("a change of dress could not be read");
    const int64_t costume = static_cast<int64_t>(args[1].Number());
    const std::string& tailor = args[2].text;
    if (!IsGarb(costume) || !IsCutList(tailor))
        return LogError(fmt::format("{} asked for costume {} cut by \"{:.32}\", which is none", connection.account,
                                    costume, tailor));
    std::unique_lock lock(mMutex);
    if (connection.account.empty()) return LogError("a change of dress before the login");
    Account& account = mAccounts[connection.account];
    account.costume = static_cast<int>(costume);
    account.tailor = tailor;
    Log(fmt::format("{} dresses in costume {} cut by \"{}\"", connection.account, costume, tailor));
    if (!connection.inScene) return;
    SetProp(connection.player.props, Int("clothing", account.costume));
    SetProp(connection.player.props, Text("tailor", tailor));
    const Bytes change =
        ObjectChanges(connection.player.id, {Int("clothing", account.costume), Text("tailor", tailor)});
    // His teammates' rows show what he wears: the team's records are told anew.
    const std::vector<int64_t> team = mTeams.TeamOf(RGuidOf(connection.player.props));
    const Telling news = team.size() > 1 ? TeamNews(team) : Telling{};
    lock.unlock();
    Broadcast(change, nullptr);
    news.Send(*this);
}

// The records of a player's attachments: its sheath, cleared first for a client that enters again.
std::vector<Bytes> GameServer::AttachmentsOf(const Unit& player) {
    return {RecordClear(player.id, RecordId::Attachments),
            RecordAddRow(player.id, RecordId::Attachments, 0, {Arg::Int64(kSheath), Arg::Int64(player.id.serial)})};
}

void GameServer::Enter(Connection& connection) {
    std::unique_lock lock(mMutex);
    if (!connection.player.id.ident || connection.player.name.empty()) {
        connection.player.id = {1, mNextSerial++};
        std::vector<Place> others;
        for (const auto& other : mConnections) {
            if (other->inScene && other.get() != &connection) others.push_back(other->player.at.place);
        }
        connection.player.at = {SpawnPlace(others)};
        connection.player.fight = {};
        const Account& account = mAccounts[connection.account];
        if (const auto kept = account.kept.find(connection.player.name); kept != account.kept.end()) {
            connection.player.fight.coins = kept->second.coins;
            connection.player.fight.exp = kept->second.exp;
            connection.player.fight.level = kept->second.level;
        }
    }
    connection.player.props = PlayerProps(connection.player.name, 1, connection.player.id.serial);
    if (const Account& account = mAccounts[connection.account]; account.costume != 0) {
        SetProp(connection.player.props, Int("clothing", account.costume));
        SetProp(connection.player.props, Text("tailor", account.tailor));
    }
    for (PropValue& value : connection.player.props) {
        const Fighter& fight = connection.player.fight;
        if (value.name == "Hp") value.value = Arg::Int64(fight.hp);
        if (value.name == "HpRatio") value.value = Arg::Int(static_cast<int>(fight.hp * 100 / fight.maxHp));
        if (value.name == "Dead") value.value = Arg::Int(fight.dead ? 1 : 0);
        if (value.name == "LogicState")
            value.value = Arg::Int(fight.inFight ? Meadow::kLogicFighting : Meadow::kLogicNormal);
        if (value.name == "Charge") value.value = Arg::Int(fight.charges);
        if (value.name == "Level") value.value = Arg::Int(fight.level);
        if (value.name == "PlayerExp") value.value = Arg::Int64(fight.exp);
    }
    connection.inScene = true;
    connection.ready = false;
    const Bytes schema = WorldSchema().PropertiesMessage();
    const Bytes enter =
        EnterScene(connection.player.id,
                   {Int("ID", mOptions.sceneId), Text("Resource", mOptions.sceneResource), Int("SceneType", 1)});
    const Bytes self = AddOf(connection.player, false);
    lock.unlock();
    Log("player " + connection.player.name + " enters");
    for (const Bytes& message : {schema, RecordTable(), enter, self}) connection.Send(message, *this);
}

void GameServer::Ready(Connection& connection) {
    // The time of day below is sent before any turn made after it is read.
    const std::scoped_lock telling(mTellingTime);
    std::unique_lock lock(mMutex);
    if (!connection.inScene) return;
    connection.ready = true;
    // The time of day, set at once, is what closes the client's loading screen.
    std::vector<Bytes> messages{Custom({Arg::Int(custom::kPlayerReady)}),
                                DayNightMessage(mDayNight.At(Now()), false, true)};
    // The others arrive only now, and in the compressed form, which the client must read too. Only the players who
    // are ready: one who is still loading the scene comes to this player with its own arrival below, when it gets
    // ready. Who is ready is read here, under the one lock that makes this player ready, and the same list is told of
    // this arrival, so that of any two players the one who got ready second tells the first, and each sees the other
    // added once; a second add of a unit that the client holds would leave its unit on the object it replaced.
    std::vector<std::shared_ptr<Connection>> others;
    for (const auto& other : mConnections) {
        if (other.get() == &connection || !other->inScene || !other->ready) continue;
        others.push_back(other);
        messages.push_back(AddOf(other->player, true));
        for (Bytes& record : Meadow::RecordsOf(CombatantOf(*other))) messages.push_back(std::move(record));
        for (Bytes& record : AttachmentsOf(other->player)) messages.push_back(std::move(record));
    }
    for (const Unit& unit : mWanderers) {
        messages.push_back(AddOf(unit, true));
        if (!unit.isNpc)
            for (Bytes& record : AttachmentsOf(unit)) messages.push_back(std::move(record));
    }
    for (const Unit& unit : mProps) messages.push_back(AddOf(unit, false));
    for (Bytes& message : PropStateMessages()) messages.push_back(std::move(message));
    for (Bytes& monster : mMeadow->Arrivals(true)) messages.push_back(std::move(monster));
    const Bytes arrival = AddOf(connection.player, false);
    // A client that enters again has lost the records of its own object.
    for (Bytes& record : Meadow::OwnRecords(CombatantOf(connection))) messages.push_back(std::move(record));
    // The skills of the combat screen's buttons; a cell set again after the row tells an open screen to read them.
    const Arg* job = PropOf(connection.player.props, "Job");
    const std::vector<Cell> columns = SkillColumnRow(job ? static_cast<int>(job->integer) : 1);
    messages.push_back(RecordAddRow(connection.player.id, RecordId::SkillColumns, 0, columns));
    messages.push_back(RecordSetCell(connection.player.id, RecordId::SkillColumns, 0, 0, columns[0]));
    for (Bytes& record : mAccounts[connection.account].quests.All(connection.player.id))
        messages.push_back(std::move(record));
    std::vector<Bytes> records = Meadow::RecordsOf(CombatantOf(connection));
    for (Bytes& record : AttachmentsOf(connection.player)) {
        messages.push_back(record);
        records.push_back(std::move(record));
    }
    messages.push_back(SystemInfo(kNoticeInfo, WelcomeLine(connection.player.name)));
    lock.unlock();
    for (const Bytes& message : messages) connection.Send(message, *this);
    for (const auto& other : others) {
        other->Send(arrival, *this);
        for (const Bytes& record : records) other->Send(record, *this);
    }
}

void GameServer::Leave(Connection& connection) {
    LetGo(connection);
    {
        std::unique_lock lock(mMutex);
        const std::vector<Bytes> ended = EndEmbraceOf(connection.player.id);
        lock.unlock();
        for (const Bytes& message : ended) Broadcast(message, &connection);
    }
    HandleTeam(connection, team::kLeave, 0);
    {
        const std::scoped_lock lock(mMutex);
        if (!connection.inScene) return;
        connection.inScene = connection.ready = false;
        if (!connection.account.empty()) {
            Account& account = mAccounts[connection.account];
            account.player = connection.player;
            const Fighter& fight = connection.player.fight;
            account.kept[connection.player.name] = {.coins = fight.coins, .exp = fight.exp, .level = fight.level};
        }
    }
    std::vector<Outgoing> forgotten;
    {
        const std::scoped_lock lock(mMutex);
        mMeadow->Forget(connection.player.id, forgotten);
    }
    Broadcast(RemoveObject(connection.player.id), &connection);
    Deliver(forgotten);
}

void GameServer::Climb(Connection& connection, const Motion& motion) {
    std::unique_lock lock(mMutex);
    Unit& player = connection.player;
    if (player.fight.dead) return;
    const Climber climber{.id = player.id,
                          .at = player.at.place,
                          .moveType = IntProp(player.props, "MoveType"),
                          .moveSpeed = static_cast<float>(FloatProp(player.props, "MoveSpeed"))};
    const std::optional<ClimbAnswer> answer = AnswerClimb(climber, motion.destination.mode, motion.index);
    if (!answer) return;
    if (!answer->refusal.empty()) {
        lock.unlock();
        return LogError(player.name + " sent " + answer->refusal);
    }
    player.at = {answer->at};
    SetProp(player.props, Int("MoveType", answer->moveType));
    lock.unlock();
    for (const Bytes& message : answer->everyone) Broadcast(message, nullptr);
}

void GameServer::HandleCustom(Connection& connection, const std::vector<Arg>& args) {
    const int id = static_cast<int>(args[0].Number());
    if (HandleFight(connection, id, args)) return;
    switch (id) {
        case custom::kHeartBeat: {
            std::unique_lock lock(mMutex);
            ++connection.heartbeats;
            lock.unlock();
            connection.Send(Custom({Arg::Int(custom::kHeartBeatAnswer)}), *this);
            return;
        }
        case custom::kServerTimeAsk: {
            // The seconds, and the whole clock in milliseconds, which the client's cool-downs are counted on.
            const int64_t ms = WallMs();
            connection.Send(Custom({Arg::Int(custom::kServerTime), Arg::Int64(ms / 1000), Arg::Int64(ms),
                                    Arg::Int(kZoneHours), Arg::Int(kNoDaylightSaving)}),
                            *this);
            return;
        }
        case custom::kGameTimeAsk: {
            // Held until the answer is sent, so that a turn made meanwhile is told after it, not before.
            const std::scoped_lock telling(mTellingTime);
            std::unique_lock lock(mMutex);
            const Bytes answer = DayNightMessage(mDayNight.At(Now()), false);
            lock.unlock();
            connection.Send(answer, *this);
            return;
        }
        case custom::kWeatherAsk: {
            std::unique_lock lock(mMutex);
            const Bytes answer = WeatherMessage(mWeather, false);
            lock.unlock();
            connection.Send(answer, *this);
            return;
        }
        case custom::kRequestMove: {
            const auto motion = ReadMotion(args);
            if (!motion || !connection.inScene) return;
            if (motion->index >= 0) return Climb(connection, *motion);
            {
                const std::scoped_lock lock(mMutex);
                // A dead player lies where he fell.
                if (connection.player.fight.dead) return;
                connection.player.at = motion->destination;
            }
            if (motion->jumpStep) {
                TellOthersOfMove(connection, ObjectChanges(connection.player.id, {Int("JumpStep", motion->jumpStep)}));
            }
            TellOthersOfMove(connection, Moving(connection.player.id, motion->destination));
            const std::scoped_lock telling(mTellingTeams);
            std::unique_lock lock(mMutex);
            const Telling positions = TeammatePositions(connection);
            lock.unlock();
            positions.Send(*this);
            return;
        }
        case custom::kChat:
            return RelayChat(connection, args);
        case custom::kEventNpc:
            return HandleEventNpc(connection, args);
        case custom::kPlayAction:
            return HandlePlayAction(connection, args);
        case custom::kDress:
            return HandleDress(connection, args);
        case custom::kQuest:
            return HandleQuest(connection, args);
        case custom::kQuestFlow:
            return HandleQuestFlow(connection, args);
        case custom::kTeam:
            if (args.size() < 2) return LogError("a team request without its kind");
            return HandleTeam(connection, static_cast<int>(args[1].Number()),
                              args.size() > 2 ? static_cast<int64_t>(args[2].Number()) : 0);
        case custom::kAnswer:
            return HandleAnswer(connection, args);
        case custom::kTrapEvent:
            return HandleTrap(connection, args);
        case custom::kPickUpDrop:
            return HandlePickUp(connection, args);
        case custom::kHeartBeatAnswer:
        case custom::kSetDownloadState:
        case custom::kGuild:
        case custom::kFastRun:
        case custom::kCheckedSelectRole:
        case custom::kScreenPlayer:
        case custom::kNpcCreated:
        case custom::kAutoFindPath:
        case custom::kAutoFightState:
            return;
        // The village's monsters choose their own targets, so the player's lock-on changes nothing here; its let-go
        // (the null id, sent as a talk with a villager ends) closes his menu, and he walks on.
        case custom::kSelectTarget:
            return Select(connection, ObjectId{});
        case custom::kFreeHeld:
            return FreeHeld(connection);
        default:
            Log("custom message " + std::to_string(id) + " is not served");
            return;
    }
}

bool GameServer::HandleFight(Connection& connection, int id, const std::vector<Arg>& args) {
    const auto unreadable = [&] {
        LogError("custom message " + std::to_string(id) + " could not be read");
        return true;
    };
    std::vector<Outgoing> out;
    std::map<int64_t, int64_t> hpBefore;
    switch (id) {
        case custom::kUseSkill: {
            const auto cast = ReadCast(args);
            if (!cast) return unreadable();
            const std::scoped_lock lock(mMutex);
            if (!connection.inScene) return true;
            if (cast->sender && *cast->sender != connection.player.id) {
                LogError("a cast names another unit as its sender");
                return true;
            }
            hpBefore = PlayersHp();
            mMeadow->Cast(CombatantOf(connection), *cast, Now(), WallMs(), out);
            for (Outgoing& counted : CountKills()) out.push_back(std::move(counted));
            break;
        }
        case custom::kHitReport: {
            const auto report = ReadHitReport(args);
            if (!report) return unreadable();
            const std::scoped_lock lock(mMutex);
            mMeadow->CastReport(id, report->skill, report->skillIndex);
            return true;
        }
        case custom::kStepSync: {
            const auto sync = ReadStepSync(args);
            if (!sync) return unreadable();
            const std::scoped_lock lock(mMutex);
            mMeadow->CastReport(id, sync->skill, sync->skillIndex);
            return true;
        }
        case custom::kCancelSkill:
        case custom::kTimeScaleResume: {
            const auto index = ReadCastIndex(args);
            if (!index) return unreadable();
            const std::scoped_lock lock(mMutex);
            mMeadow->CastReport(id, 0, *index);
            return true;
        }
        case custom::kSyncAim: {
            const auto aim = ReadAim(args);
            if (!aim) return unreadable();
            // The aim of a drawn bow goes to the others; the aim at a point is the client's own business.
            if (aim->value && connection.inScene) {
                Broadcast(SyncAim(connection.player.id, *aim->value, aim->facing), &connection);
            }
            return true;
        }
        case custom::kThreat: {
            const auto monster = ReadThreatAsk(args);
            if (!monster) return unreadable();
            const std::scoped_lock lock(mMutex);
            mMeadow->AskThreat(CombatantOf(connection), *monster, out);
            break;
        }
        default:
            return false;
    }
    Deliver(out);
    if (!hpBefore.empty()) TellTeammatesHp(hpBefore);
    return true;
}

Combatant GameServer::CombatantOf(Connection& connection) {
    return {connection.player.id, &connection.player.at.place, &connection.player.fight, connection.ready};
}

std::vector<Combatant> GameServer::Combatants() {
    std::vector<Combatant> players;
    for (const auto& connection : mConnections) {
        if (connection->inScene) players.push_back(CombatantOf(*connection));
    }
    return players;
}

void GameServer::Deliver(const std::vector<Outgoing>& messages) {
    for (const Outgoing& message : messages) {
        if (!message.to) {
            Broadcast(message.message, nullptr);
            continue;
        }
        std::shared_ptr<Connection> target;
        {
            const std::scoped_lock lock(mMutex);
            for (const auto& connection : mConnections) {
                if (connection->ready && connection->player.id == *message.to) target = connection;
            }
        }
        if (target) target->Send(message.message, *this);
    }
}

void GameServer::RelayChat(Connection& connection, const std::vector<Arg>& args) {
    constexpr int kNearby = 2, kWhisper = 3, kTeam = 4, kWorld = 11;
    if (args.size() < 3 || args[1].code != ArgCode::Int || args[2].code != ArgCode::Text || !connection.inScene) {
        LogError("a chat message could not be read");
        return;
    }
    // Only a client that bounds nothing sends a longer one, and every hearer would pay for it.
    if (const size_t units = Utf16Units(args[2].text); units > kLongestChatLine) {
        Log(fmt::format("a chat line of {} characters from {} is too long and is not relayed", units,
                        connection.player.name));
        return;
    }
    const int channel = static_cast<int>(args[1].integer);
    const std::string recipient = args.size() > 3 && args[3].code == ArgCode::Text ? args[3].text : "";
    const int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const Bytes line =
        Custom({Arg::Int(custom::kChat), Arg::Int(channel), Arg::Text(connection.player.name), Arg::Text(""),
                Arg::Text(args[2].text), Arg::Int64(seconds), Arg::Text(recipient), Arg::Int(mOptions.sceneId)});
    Log("chat on channel " + std::to_string(channel) + " from " + connection.player.name);
    switch (channel) {
        case kWorld:
        case kNearby:
            return Broadcast(line, nullptr);
        case kWhisper:
        case kTeam: {
            std::vector<std::shared_ptr<Connection>> hearers;
            {
                const std::scoped_lock lock(mMutex);
                // A team line goes to the team; out of a team, back to the sender alone.
                const std::vector<int64_t> team =
                    channel == kTeam ? mTeams.TeamOf(RGuidOf(connection.player.props)) : std::vector<int64_t>{};
                for (const auto& other : mConnections) {
                    const bool hears = channel == kWhisper
                                           ? other->player.name == recipient
                                           : std::ranges::find(team, RGuidOf(other->player.props)) != team.end();
                    if (other->ready && (other.get() == &connection || hears)) hearers.push_back(other);
                }
            }
            for (const auto& hearer : hearers) hearer->Send(line, *this);
            return;
        }
        default:
            Log("chat on channel " + std::to_string(channel) + " is not relayed");
            return;
    }
}

void GameServer::Broadcast(const Bytes& message, const Connection* except) {
    std::vector<std::shared_ptr<Connection>> targets;
    {
        const std::scoped_lock lock(mMutex);
        for (const auto& connection : mConnections) {
            if (connection.get() != except && connection->ready) targets.push_back(connection);
        }
    }
    for (const auto& target : targets) target->Send(message, *this);
}

void GameServer::TellOthersOfMove(const Connection& connection, const Bytes& message) {
    {
        // Once the delay ends, what is still on its way goes first.
        const std::scoped_lock lock(mMutex);
        if (const double delay = mMoveDelay; delay > 0 || !mLateMoves.empty()) {
            mLateMoves.push_back({Now() + delay, connection.player.id, message});
            return;
        }
    }
    Broadcast(message, &connection);
}

void GameServer::SendLateMoves(double now) {
    std::vector<std::pair<std::shared_ptr<Connection>, Bytes>> due;
    {
        const std::scoped_lock lock(mMutex);
        for (; !mLateMoves.empty() && mLateMoves.front().due <= now; mLateMoves.pop_front()) {
            const LateMove& move = mLateMoves.front();
            for (const auto& connection : mConnections) {
                if (connection->ready && !(connection->player.id == move.mover))
                    due.emplace_back(connection, move.message);
            }
        }
    }
    for (const auto& [connection, message] : due) connection->Send(message, *this);
}

Bytes GameServer::AddOf(const Unit& unit, bool packed) const { return AddObject(unit.id, unit.at, unit.props, packed); }

void GameServer::SpawnWanderers() {
    const auto add = [&](std::string name, Place home, bool isNpc, int64_t configId) {
        Unit unit{.id = {isNpc ? 2u : 1u, mNextSerial++},
                  .name = name,
                  .at = {home},
                  .home = home,
                  .walk = {.home = home, .phase = static_cast<float>(mWanderers.size())},
                  .isNpc = isNpc};
        if (isNpc) {
            unit.props = {Int("Type", kNpcType), Int64("ConfigID", configId), Text("Name", name),
                          Text("Resource", std::to_string(configId)),
                          // Villagers that one talks to: their plates take the name of their ConfigID.
                          Text("Script", "FunctionNpc"), Int("NpcType", 1), Int("CurState", 1),
                          Float("MoveSpeed", kVillagerWalkSpeed), Int("HpRatio", 100), Int("Level", 1)};
        } else {
            unit.props = PlayerProps(name, 1 + static_cast<int>(mWanderers.size()) % 2, unit.id.serial);
        }
        mWanderers.push_back(std::move(unit));
    };
    // The elder gives the village's quests, and so stands where their walks find him. He faces the crossing, with
    // the smithy at his back: whoever frames him from the front stands on open ground, not in its wall.
    add("Elder Haru", {6, 0, 6, std::numbers::pi_v<float>}, true, kElderHaru);
    mWanderers.back().stands = true;
    // The smith walks his small circle between the elder's house and the cross path, a step west of the bench's
    // line, so that a player seated on it does not have him at his back.
    add("Smith Tetsu", {-5, 0, 5, 0}, true, 20002);
    for (int bot = 0; bot < mOptions.bots; ++bot) {
        add("Bot" + std::to_string(bot + 1), BotHome(bot), false, 1);
    }
}

std::vector<Standing> GameServer::StandingThings(const Unit& walker) const {
    std::vector<Standing> standing;
    for (const Unit& unit : mWanderers) {
        // The other walkers where their legs end: no two end in one another.
        if (&unit != &walker) standing.push_back({unit.at.place, unit.stands ? kVillagerBody : kWalkerBody});
    }
    // The players where they stand or are bound: a bot walks round them, and never stops inside one.
    for (const auto& connection : mConnections) {
        if (connection->inScene) standing.push_back({connection->player.at.place, kWalkerBody});
    }
    for (const Unit& prop : mProps) {
        // The trap is walked over; a carried crate goes with its carrier.
        if (prop.id == mTrap || (prop.id == mCrate && mCarrier.ident)) continue;
        standing.push_back({prop.at.place, prop.id == mBench ? kBenchHalfLength : kVillagerBody});
    }
    return standing;
}

void GameServer::PlaceProps() {
    const auto add = [&](std::string name, Place at, int64_t configId, std::string script, int npcType,
                         std::vector<PropValue> extra) {
        Unit unit{.id = {2u, mNextSerial++}, .name = name, .at = {at}, .home = at, .isNpc = true};
        unit.props = {Int("Type", kNpcType),  Int64("ConfigID", configId),
                      Text("Name", name),     Text("Resource", std::to_string(configId)),
                      Text("Script", script), Int("NpcType", npcType),
                      Int("HpRatio", 100),    Int("Level", 1)};
        unit.props.insert(unit.props.end(), extra.begin(), extra.end());
        mProps.push_back(std::move(unit));
        return mProps.back().id;
    };
    mCrate =
        add("Crate", GameServer::kCratePlace, kCrateConfig, "EventNpc", kPropType, {Int("HandleType", kCanPickUp)});
    mBench = add("Bench", kBenchPlace, kBenchConfig, "EventNpc", kPropType,
                 {Int("HandleType", kCanSitDown), Int("SitDownMax", kBenchSeats)});
    mSeats.assign(kBenchSeats, ObjectId{});
    mTrap = add("Thorn Trap", kTrapPlace, kTrapConfig, "TrapNpc", kPlatelessType, {Float("TriggerRange", kTrapRange)});
    add("Statue", kStatuePlace, kStatueConfig, "StatueNpc", kFighterType,
        {Text("NpcName", "Founder Ren"), Text("GuildName", "Leaf Guild"), Int64("DisplayRoleTitle", 0)});
    add("Treasure Dog", kDogPlace, kDogConfig, "MapNpc", kFighterType, {Float("MoveSpeed", 2.5f)});
}

void GameServer::HandlePickUp(Connection& connection, const std::vector<Arg>& args) {
    const auto pickUp = ReadPickUp(args);
    if (!pickUp) return LogError("a pick-up could not be read");
    std::optional<Bytes> purse;
    {
        const std::scoped_lock lock(mMutex);
        Log(fmt::format("{} picks up {} of item {}", connection.player.name, pickUp->amount, pickUp->item));
        if (pickUp->item != Meadow::kDropCoins) return;
        // The client names the amount, so only coins that were dropped for this player go into its purse.
        Fighter& fight = connection.player.fight;
        const int64_t taken = std::clamp<int64_t>(pickUp->amount, 0, fight.coinsDropped);
        if (taken < pickUp->amount) Log(connection.player.name + " picks up more coins than were dropped for it");
        if (taken == 0) return;
        fight.coinsDropped -= taken;
        fight.coins += taken;
        purse = RecordSetCell(connection.player.id, RecordId::Capitals, kCopperRow, kCapitalAmountColumn,
                              Arg::Int64(fight.coins));
    }
    connection.Send(*purse, *this);
}

void GameServer::HandleTrap(Connection& connection, const std::vector<Arg>& args) {
    if (args.size() < 2 || args[1].code != ArgCode::Object) return LogError("a trap message without its trap");
    std::vector<Outgoing> out;
    std::map<int64_t, int64_t> hpBefore;
    {
        const std::scoped_lock lock(mMutex);
        if (!connection.inScene || args[1].object != mTrap) return Log("a trap message for no trap here");
        const Unit& trap = *std::ranges::find(mProps, mTrap, &Unit::id);
        const Place& at = connection.player.at.place;
        if (std::hypot(at.x - trap.home.x, at.z - trap.home.z) > kTrapRange + kTrapSlack) {
            return Log(connection.player.name + " is not in the trap that it reports");
        }
        // A dead player's client may still report the trap until it hears of his death: that is no sting.
        if (connection.player.fight.dead) return;
        hpBefore = PlayersHp();
        // Told before the sting, so that a sting that kills reads in its order.
        Log(connection.player.name + " is stung by the " + trap.name);
        mMeadow->Sting(trap.id, trap.name, CombatantOf(connection), Now(), out);
        EndEmbracesOfTheDead(out);
    }
    // Delivering takes the lock itself.
    Deliver(out);
    TellTeammatesHp(hpBefore);
}

std::vector<Bytes> GameServer::PropStateMessages() const {
    std::vector<Bytes> messages;
    if (mCarrier.ident) {
        messages.push_back(ObjectChanges(mCarrier, {{"CarryObject", Arg::Object(mCrate)}}));
        messages.push_back(LinkTo(mCrate, mCarrier, {}));
    }
    int row = 0;
    for (size_t seat = 0; seat < mSeats.size(); ++seat) {
        if (!mSeats[seat].ident) continue;
        messages.push_back(
            RecordAddRow(mBench, RecordId::Seats, row++, {Arg::Int(int(seat) + 1), Arg::Object(mSeats[seat])}));
        messages.push_back(ObjectChanges(mSeats[seat], {{"SitDownObject", Arg::Object(mBench)}}));
    }
    return messages;
}

void GameServer::HandleEventNpc(Connection& connection, const std::vector<Arg>& args) {
    if (args.size() < 2 || !connection.inScene) return LogError("an event NPC message without its kind");
    const int kind = static_cast<int>(args[1].Number());
    switch (kind) {
        case event_npc::kUse: {
            if (args.size() < 3 || args[2].code != ArgCode::Object) return LogError("a use of no event NPC");
            const ObjectId npc = args[2].object;
            if (npc == mCrate) return PickUp(connection, npc);
            if (npc == mBench) return SitDown(connection, npc);
            return Log("a use of an event NPC that is not here");
        }
        case event_npc::kLanded:
        case event_npc::kLetGo:
            return LetGo(connection);
        default:
            return Log("event NPC message " + std::to_string(kind) + " is not served");
    }
}

void GameServer::HandlePlayAction(Connection& connection, const std::vector<Arg>& args) {
    using namespace play_action;
    if (args.size() < 3 || args[1].code != ArgCode::Int || args[2].code != ArgCode::Int || !connection.inScene) {
        return LogError("a social action message could not be read");
    }
    const int kind = static_cast<int>(args[1].integer);
    const int action = static_cast<int>(args[2].integer);
    if (action != kEmbrace) return Log("social action " + std::to_string(action) + " is not served");
    const std::string& name = connection.player.name;
    std::unique_lock lock(mMutex);
    const ObjectId self = connection.player.id;
    std::vector<Bytes> everyone;
    std::shared_ptr<Connection> asked;
    switch (kind) {
        case kSet:
        case kAccept: {
            if (args.size() < 4 || args[3].code != ArgCode::Object) {
                lock.unlock();
                return LogError("an embrace of " + name + " names no partner");
            }
            const ObjectId other = args[3].object;
            const Unit* partner = PlayerUnit(other);
            if (other == self || !partner) {
                lock.unlock();
                return Log("an embrace of " + name + " names itself or a player who is not here");
            }
            if (connection.player.fight.dead || partner->fight.dead) {
                lock.unlock();
                return Log("an embrace of " + name + " names a player who is dead");
            }
            if (IsBusy(self) || IsBusy(other)) {
                lock.unlock();
                return Log("an embrace of " + name + " waits for a player who is busy");
            }
            if (kind == kAccept) {
                // An ask that has lapsed is gone, though the tick that tells its asker may not have come yet.
                const auto ask = std::ranges::find_if(mEmbraceAsks, [&](const EmbraceAsk& e) {
                    return e.embracer == other && e.held == self && Now() < e.lapsesAt;
                });
                if (ask == mEmbraceAsks.end()) {
                    lock.unlock();
                    return Log(name + " takes an embrace that nobody asked for");
                }
                everyone = StartEmbrace(other, self);
            } else if (std::ranges::any_of(mWanderers, [&](const Unit& bot) { return bot.id == other; })) {
                everyone = StartEmbrace(self, other);
            } else {
                std::erase_if(mEmbraceAsks, [&](const Embrace& e) { return e.embracer == self; });
                mEmbraceAsks.push_back({{self, other}, Now() + mOptions.askSeconds});
                for (const auto& candidate : mConnections) {
                    if (candidate->ready && candidate->player.id == other) asked = candidate;
                }
            }
            break;
        }
        case kBreak:
            everyone = EndEmbraceOf(self);
            break;
        default:
            lock.unlock();
            return Log("social action message " + std::to_string(kind) + " is not served");
    }
    lock.unlock();
    if (asked) {
        Log(name + " asks " + asked->player.name + " for an embrace");
        asked->Send(Custom({Arg::Int(custom::kPlayAction), Arg::Int(kAsked), Arg::Int(kEmbrace), Arg::Object(self)}),
                    *this);
    }
    for (const Bytes& message : everyone) Broadcast(message, nullptr);
}

void GameServer::LapseEmbraceAsks(double now) {
    std::vector<std::pair<std::shared_ptr<Connection>, std::string>> told;
    {
        const std::scoped_lock lock(mMutex);
        std::erase_if(mEmbraceAsks, [&](const EmbraceAsk& ask) {
            if (now < ask.lapsesAt) return false;
            const Unit* asked = PlayerUnit(ask.held);
            for (const auto& connection : mConnections) {
                if (connection->inScene && connection->player.id == ask.embracer && asked) {
                    told.emplace_back(connection, asked->name);
                }
            }
            return true;
        });
    }
    for (const auto& [asker, asked] : told) {
        Log("the embrace that " + asker->player.name + " asked of " + asked + " lapses unanswered");
        asker->Send(SystemInfo(kNoticeInfo, UnansweredLine(asked)), *this);
    }
}

// The village has no stun, root or stuck place: only an embrace holds a player, and he gets up out of it as either
// partner's break would end it.
void GameServer::FreeHeld(Connection& connection) {
    const std::string& name = connection.player.name;
    std::unique_lock lock(mMutex);
    const ObjectId self = connection.player.id;
    if (!connection.inScene || std::ranges::none_of(mEmbraces, [&](const Embrace& e) { return e.held == self; })) {
        lock.unlock();
        return Log(name + " asks to get up, and nothing holds him");
    }
    const std::vector<Bytes> everyone = EndEmbraceOf(self);
    lock.unlock();
    Log(name + " gets up out of an embrace");
    for (const Bytes& message : everyone) Broadcast(message, nullptr);
}

GameServer::Unit* GameServer::PlayerUnit(ObjectId id) {
    for (const auto& connection : mConnections) {
        if (connection->inScene && connection->player.id == id) return &connection->player;
    }
    for (Unit& unit : mWanderers) {
        if (!unit.isNpc && unit.id == id) return &unit;
    }
    return nullptr;
}

bool GameServer::IsBusy(ObjectId player) const {
    return mCarrier == player || std::ranges::find(mSeats, player) != mSeats.end() ||
           std::ranges::any_of(mEmbraces, [&](const Embrace& e) { return e.embracer == player || e.held == player; });
}

// The action and the steps first, so that each client knows who holds whom when the partners arrive.
std::vector<Bytes> GameServer::StartEmbrace(ObjectId embracer, ObjectId held) {
    using namespace play_action;
    std::erase_if(mEmbraceAsks, [&](const Embrace& e) {
        return e.embracer == embracer || e.embracer == held || e.held == embracer || e.held == held;
    });
    mEmbraces.push_back({embracer, held});
    std::vector<Bytes> messages;
    for (const auto& [id, step] : {std::pair{embracer, kEmbracerStep}, std::pair{held, kHeldStep}}) {
        Unit& unit = *PlayerUnit(id);
        // A bot that is held stops where it is, and walks on once it is let go.
        if (!unit.isNpc && std::ranges::any_of(mWanderers, [&](const Unit& bot) { return &bot == &unit; })) {
            unit.stands = true;
            unit.at.moveSpeed = unit.at.rotateSpeed = 0;
            unit.at.mode = 0;
            messages.push_back(PlaceAndStop(unit.id, unit.at.place));
        }
        SetProp(unit.props, Int("SnsActivity", kEmbrace));
        SetProp(unit.props, Int("SnsActStep", step));
        messages.push_back(ObjectChanges(id, {Int("SnsActivity", kEmbrace), Int("SnsActStep", step)}));
    }
    for (const auto& [id, partner] : {std::pair{embracer, held}, std::pair{held, embracer}}) {
        SetProp(PlayerUnit(id)->props, {"SnsActObj", Arg::Object(partner)});
        messages.push_back(ObjectChanges(id, {{"SnsActObj", Arg::Object(partner)}}));
    }
    Log("an embrace starts");
    return messages;
}

// The partners first, which ends the embrace on every client, and then the action.
std::vector<Bytes> GameServer::EndEmbraceOf(ObjectId player) {
    std::erase_if(mEmbraceAsks, [&](const Embrace& e) { return e.embracer == player || e.held == player; });
    const auto embrace =
        std::ranges::find_if(mEmbraces, [&](const Embrace& e) { return e.embracer == player || e.held == player; });
    if (embrace == mEmbraces.end()) return {};
    const Embrace ended = *embrace;
    mEmbraces.erase(embrace);
    std::vector<Bytes> messages;
    for (const ObjectId id : {ended.embracer, ended.held}) {
        messages.push_back(ObjectChanges(id, {{"SnsActObj", Arg::Object({})}}));
    }
    for (const ObjectId id : {ended.embracer, ended.held}) {
        messages.push_back(ObjectChanges(id, {Int("SnsActivity", 0), Int("SnsActStep", 0)}));
        Unit* unit = PlayerUnit(id);
        if (!unit) continue;
        SetProp(unit->props, {"SnsActObj", Arg::Object({})});
        SetProp(unit->props, Int("SnsActivity", 0));
        SetProp(unit->props, Int("SnsActStep", 0));
        if (std::ranges::any_of(mWanderers, [&](const Unit& bot) { return &bot == unit; })) unit->stands = false;
    }
    Log("an embrace ends");
    return messages;
}

void GameServer::EndEmbracesOfTheDead(std::vector<Outgoing>& out) {
    const auto dead = [&](ObjectId id) {
        const Unit* unit = PlayerUnit(id);
        return unit && unit->fight.dead;
    };
    std::vector<ObjectId> fallen;
    for (const Embrace& embrace : mEmbraces) {
        if (dead(embrace.held) || dead(embrace.embracer)) fallen.push_back(embrace.held);
    }
    for (const ObjectId id : fallen) {
        for (Bytes& message : EndEmbraceOf(id)) out.push_back({std::move(message), std::nullopt});
    }
}

// The carry property first and the link after it, so that the client takes the crate in its hands at once.
void GameServer::PickUp(Connection& connection, ObjectId crate) {
    std::unique_lock lock(mMutex);
    const ObjectId player = connection.player.id;
    if (mCarrier.ident || std::ranges::find(mSeats, player) != mSeats.end()) return;
    if (!WithinReach(connection, crate)) return;
    mCarrier = player;
    lock.unlock();
    Log("player " + connection.player.name + " lifts the crate");
    Broadcast(ObjectChanges(player, {{"CarryObject", Arg::Object(crate)}}), nullptr);
    Broadcast(LinkTo(crate, player, {}), nullptr);
}

void GameServer::SitDown(Connection& connection, ObjectId bench) {
    std::unique_lock lock(mMutex);
    const ObjectId player = connection.player.id;
    if (mCarrier == player || std::ranges::find(mSeats, player) != mSeats.end()) return;
    const auto free = std::ranges::find(mSeats, ObjectId{});
    if (free == mSeats.end() || !WithinReach(connection, bench)) return;
    *free = player;
    const int seat = static_cast<int>(free - mSeats.begin()) + 1;
    int row = 0;
    for (auto it = mSeats.begin(); it != free; ++it) row += it->ident ? 1 : 0;
    lock.unlock();
    Log("player " + connection.player.name + " sits on seat " + std::to_string(seat));
    // The row first: a sitter whose bench already names it is seated at once.
    Broadcast(RecordAddRow(bench, RecordId::Seats, row, {Arg::Int(seat), Arg::Object(player)}), nullptr);
    Broadcast(ObjectChanges(player, {{"SitDownObject", Arg::Object(bench)}}), nullptr);
}

bool GameServer::WithinReach(const Connection& connection, ObjectId npc) const {
    const Unit& unit = *std::ranges::find(mProps, npc, &Unit::id);
    const Place& at = connection.player.at.place;
    const int64_t config = npc == mCrate ? kCrateConfig : kBenchConfig;
    const NpcRow* row = mNpcs.Find(config);
    if (!row) {
        Log(fmt::format("{} may not use the {}: the NPC table has no row {}", connection.player.name, unit.name,
                        config));
        return false;
    }
    // The crate from where it stands now, which is where it was last put down; the bench from its nearest free seat.
    const auto from = [&](float x, float z) { return std::hypot(at.x - x, at.z - z); };
    float distance = from(unit.at.place.x, unit.at.place.z);
    float reach = LiftReach(*row);
    if (npc == mBench) {
        reach = row->springRange;
        distance = std::numeric_limits<float>::infinity();
        const Place& bench = unit.at.place;
        const float s = std::sin(bench.orientation), c = std::cos(bench.orientation);
        for (size_t seat = 0; seat < mSeats.size(); ++seat) {
            if (mSeats[seat].ident) continue;
            const auto [across, ahead] = kSeatOffsets[seat];
            distance = std::min(distance, from(bench.x + across * c + ahead * s, bench.z - across * s + ahead * c));
        }
    }
    if (distance <= reach + kReachSlack) return true;
    Log(fmt::format("{} is {:.1f} m from the {}, beyond its reach of {:.1f} m: the use is refused",
                    connection.player.name, distance, unit.name, reach));
    return false;
}

void GameServer::LetGo(Connection& connection) {
    std::unique_lock lock(mMutex);
    const ObjectId player = connection.player.id;
    std::vector<Bytes> messages;
    if (mCarrier == player && player.ident) {
        mCarrier = {};
        Unit& crate = *std::ranges::find(mProps, mCrate, &Unit::id);
        crate.at = connection.player.at;
        crate.at.place.x += std::sin(crate.at.place.orientation) * kPutDownAhead;
        crate.at.place.z += std::cos(crate.at.place.orientation) * kPutDownAhead;
        crate.at.moveSpeed = crate.at.rotateSpeed = 0;
        crate.at.mode = 0;
        messages.push_back(ObjectChanges(player, {{"CarryObject", Arg::Object({})}}));
        messages.push_back(UnLink(mCrate));
        messages.push_back(PlaceAndStop(mCrate, crate.at.place));
    }
    if (const auto seat = std::ranges::find(mSeats, player); seat != mSeats.end() && player.ident) {
        int row = 0;
        for (auto it = mSeats.begin(); it != seat; ++it) row += it->ident ? 1 : 0;
        *seat = {};
        Log(fmt::format("player {} stands up from seat {}", connection.player.name, seat - mSeats.begin() + 1));
        messages.push_back(ObjectChanges(player, {{"SitDownObject", Arg::Object({})}}));
        messages.push_back(RecordRemoveRow(mBench, RecordId::Seats, row));
    }
    lock.unlock();
    for (const Bytes& message : messages) Broadcast(message, nullptr);
}

void GameServer::HandleTeam(Connection& connection, int request, int64_t member) {
    const std::scoped_lock telling(mTellingTeams);
    std::unique_lock lock(mMutex);
    if (!connection.inScene) return;
    const int64_t self = RGuidOf(connection.player.props);
    const std::vector<int64_t> before = mTeams.TeamOf(self);
    std::vector<int64_t> changed;
    switch (request) {
        case team::kCreate:
            if (mTeams.Create(self)) changed = {self};
            break;
        case team::kJoin:
            if (mTeams.Join(self, member)) changed = mTeams.TeamOf(self);
            break;
        case team::kLeave:
            changed = mTeams.Leave(self);
            break;
        case team::kDisband:
            changed = mTeams.Disband(self);
            break;
        case team::kSyncMemberProp:
            changed = {self};
            break;
        case team::kFollow:
        case team::kFollowCancel: {
            const int64_t leader = request == team::kFollow ? mTeams.LeaderOf(self) : 0;
            const int64_t named = leader != 0 ? leader : IntProp64(connection.player.props, "TeamFollowRGUID");
            const std::string leaderName = PlayerNameOf(named);
            lock.unlock();
            if (request == team::kFollow && (leader == 0 || leader == self)) {
                return Log(connection.player.name + " asks to follow, leading or out of a team");
            }
            if (SetFollowing(connection, leader))
                connection.Send(SystemChatLine(kTeamChannel, FollowLine(leaderName, leader != 0)), *this);
            return;
        }
        case team::kFollowAgain:
            lock.unlock();
            return Log(connection.player.name + " has lost sight of the leader that it follows");
        case team::kGather: {
            Telling news = CallToGather(connection);
            lock.unlock();
            return news.Send(*this);
        }
        default:
            lock.unlock();
            return Log("team request " + std::to_string(request) + " is not served");
    }
    Telling news = TeamNews(changed);
    // Said after the news, to the players it concerns, on the team's channel.
    if (request != team::kSyncMemberProp) {
        for (const TeamWord& word :
             TeamWords(self, before, mTeams.TeamOf(self), [&](int64_t guid) { return PlayerNameOf(guid); })) {
            if (const std::shared_ptr<Connection> hearer = InSceneByGuid(word.to); hearer && hearer->ready)
                news.direct.emplace_back(hearer, SystemChatLine(kTeamChannel, word.text));
        }
    }
    // A member that follows someone who no longer leads its team follows no more; the team's words have told it why.
    std::vector<std::shared_ptr<Connection>> strayed;
    for (const auto& other : mConnections) {
        const int64_t followed = IntProp64(other->player.props, "TeamFollowRGUID");
        if (other->inScene && followed != 0 && mTeams.LeaderOf(RGuidOf(other->player.props)) != followed) {
            strayed.push_back(other);
        }
    }
    lock.unlock();
    for (const auto& other : strayed) SetFollowing(*other, 0);
    if (!changed.empty())
        Log("team request " + std::to_string(request) + " of " + connection.player.name + " tells " +
            std::to_string(changed.size()));
    if (changed.empty() && request != team::kLeave)
        Log("team request " + std::to_string(request) + " of " + connection.player.name + " changes nothing");
    news.Send(*this);
}

std::vector<Bytes> GameServer::DropCalls(Connection& connection, const std::function<bool(int64_t)>& dropped) {
    std::vector<Bytes> drops;
    for (int row = static_cast<int>(connection.calls.size()) - 1; row >= 0; --row) {
        if (!dropped(connection.calls[static_cast<size_t>(row)].first)) continue;
        drops.push_back(RecordRemoveRow(connection.player.id, RecordId::Requests, row));
        connection.calls.erase(connection.calls.begin() + row);
    }
    return drops;
}

GameServer::Telling GameServer::CallToGather(Connection& connection) {
    const int64_t self = RGuidOf(connection.player.props);
    const std::vector<int64_t> members = mTeams.TeamOf(self);
    Telling news;
    if (members.size() < 2 || members.front() != self) {
        Log(connection.player.name + " calls to gather, leading no team of two");
        return news;
    }
    const Arg* job = PropOf(connection.player.props, "Job");
    const Arg* level = PropOf(connection.player.props, "Level");
    const int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    int called = 0;
    for (const int64_t member : members) {
        const std::shared_ptr<Connection> told = member == self ? nullptr : InSceneByGuid(member);
        if (!told) continue;
        // A call again takes the place of the one unanswered, so that the box asks once.
        for (Bytes& drop : DropCalls(*told, [&](int64_t caller) { return caller == self; }))
            news.direct.emplace_back(told, std::move(drop));
        news.direct.emplace_back(
            told, RecordAddRow(told->player.id, RecordId::Requests, static_cast<int>(told->calls.size()),
                               {Arg::Int64(self), Arg::Text(connection.player.name),
                                Arg::Int(job ? static_cast<int>(job->integer) : 1),
                                Arg::Int(level ? static_cast<int>(level->integer) : 1), Arg::Int(0), Arg::Int(0),
                                Arg::Int(request_kind::kGather), Arg::Int64(seconds), Arg::Text("")}));
        told->calls.emplace_back(self, connection.player.name);
        ++called;
    }
    Log(fmt::format("{} calls {} of its team to gather", connection.player.name, called));
    return news;
}

void GameServer::HandleAnswer(Connection& connection, const std::vector<Arg>& args) {
    if (args.size() < 4 || args[1].Number() != request_kind::kGather) {
        return Log(fmt::format("an answer of kind {} is not served", args.size() > 1 ? args[1].Number() : 0.0));
    }
    const std::string& caller = args[2].text;
    const bool comes = args[3].Number() == 1;
    const std::scoped_lock telling(mTellingTeams);
    std::unique_lock lock(mMutex);
    if (!connection.inScene) return;
    const auto call = std::ranges::find(connection.calls, caller, &std::pair<int64_t, std::string>::second);
    if (call == connection.calls.end()) {
        lock.unlock();
        return Log(connection.player.name + " answers a call to gather that " + caller + " did not make");
    }
    const int64_t callerGuid = call->first;
    const Bytes drop =
        RecordRemoveRow(connection.player.id, RecordId::Requests, static_cast<int>(call - connection.calls.begin()));
    connection.calls.erase(call);
    const int64_t self = RGuidOf(connection.player.props);
    const bool leads = mTeams.LeaderOf(self) == callerGuid && callerGuid != self;
    const std::shared_ptr<Connection> leader = InSceneByGuid(callerGuid);
    lock.unlock();
    connection.Send(drop, *this);
    if (!leads) return Log(connection.player.name + " answers " + caller + ", who no longer leads its team");
    Log(connection.player.name + (comes ? " comes to " : " stays away from ") + caller);
    // The leader hears each answer, the one who comes as the one who stays.
    if (leader && leader->ready)
        leader->Send(SystemChatLine(kTeamChannel, AnswerLine(connection.player.name, comes)), *this);
    // Coming is following: the member walks to its place beside the leader and keeps to it.
    if (comes && SetFollowing(connection, callerGuid))
        connection.Send(SystemChatLine(kTeamChannel, FollowLine(caller, true)), *this);
}

bool GameServer::SetFollowing(Connection& connection, int64_t leader) {
    std::unique_lock lock(mMutex);
    if (!connection.inScene || IntProp64(connection.player.props, "TeamFollowRGUID") == leader) return false;
    SetProp(connection.player.props, Int64("TeamFollowRGUID", leader));
    lock.unlock();
    Log(connection.player.name + (leader ? " follows its leader" : " follows no one"));
    Broadcast(ObjectChanges(connection.player.id, {Int64("TeamFollowRGUID", leader)}), nullptr);
    return true;
}

std::shared_ptr<GameServer::Connection> GameServer::InSceneByGuid(int64_t guid) const {
    for (const auto& connection : mConnections) {
        if (connection->inScene && RGuidOf(connection->player.props) == guid) return connection;
    }
    return nullptr;
}

std::shared_ptr<GameServer::Connection> GameServer::InSceneByName(const std::string& name) const {
    for (const auto& connection : mConnections) {
        if (connection->inScene && connection->player.name == name) return connection;
    }
    return nullptr;
}

std::string GameServer::PlayerNameOf(int64_t guid) const {
    const std::shared_ptr<Connection> connection = InSceneByGuid(guid);
    return connection ? connection->player.name : "Someone";
}

namespace {

// A teammate's HP as its bar shows it: what the fights have left it, not the "Hp" that it came into the scene with.
Bytes TeammateHp(int64_t guid, const Fighter& fight) {
    return Custom({Arg::Int(custom::kTeamPropChange), Arg::Int64(guid), Arg::Text("Hp"), Arg::Int64(fight.hp),
                   Arg::Int64(fight.maxHp)});
}

}  // namespace

std::map<int64_t, int64_t> GameServer::PlayersHp() const {
    std::map<int64_t, int64_t> hp;
    for (const auto& connection : mConnections) {
        if (connection->inScene) hp[RGuidOf(connection->player.props)] = connection->player.fight.hp;
    }
    return hp;
}

void GameServer::TellTeammatesHp(const std::map<int64_t, int64_t>& before) {
    const std::scoped_lock telling(mTellingTeams);
    std::unique_lock lock(mMutex);
    Telling news;
    for (const auto& changed : mConnections) {
        const int64_t guid = RGuidOf(changed->player.props);
        const auto was = before.find(guid);
        if (!changed->inScene || (was != before.end() && was->second == changed->player.fight.hp)) continue;
        const std::vector<int64_t> members = mTeams.TeamOf(guid);
        for (const auto& mate : mConnections) {
            const int64_t mateGuid = RGuidOf(mate->player.props);
            if (mate != changed && mate->ready && std::ranges::find(members, mateGuid) != members.end())
                news.direct.emplace_back(mate, TeammateHp(guid, changed->player.fight));
        }
    }
    lock.unlock();
    news.Send(*this);
}

GameServer::Telling GameServer::TeamNews(const std::vector<int64_t>& changed) {
    using namespace member_position;
    const auto connectionOf = [&](int64_t guid) { return InSceneByGuid(guid); };
    Telling news;
    for (const int64_t guid : changed) {
        const std::shared_ptr<Connection> told = connectionOf(guid);
        if (!told) continue;
        const std::vector<int64_t> members = mTeams.TeamOf(guid);
        const ObjectId self = told->player.id;
        // The number goes ahead of the record: the client turns its tracker to the team page once the record has
        // come, and a tap on the team tab of a player without a number opens the teams window.
        const PropValue number = Int("TeamID", mTeams.NumberOf(guid));
        SetProp(told->player.props, number);
        news.everyoneFirst.push_back(ObjectChanges(self, {number}));
        for (int row = told->teamRows - 1; row >= 0; --row)
            news.direct.emplace_back(told, RecordRemoveRow(self, RecordId::Team, row));
        std::vector<std::vector<Arg>> rows;
        news.direct.emplace_back(told, Custom({Arg::Int(custom::kMemberPosition), Arg::Int(kRemoveAll),
                                               Arg::Int(kTeammate), Arg::Int64(0)}));
        for (const int64_t other : members) {
            const std::shared_ptr<Connection> mate = connectionOf(other);
            if (!mate) continue;
            const Unit& unit = mate->player;
            const Arg* job = PropOf(unit.props, "Job");
            const Arg* level = PropOf(unit.props, "Level");
            const int sceneId = mOptions.sceneId;
            // What the member wears, as its clothing, cut pieces and jewelry joined by "#": his row's portrait
            // shows his garb.
            const Arg* clothing = PropOf(unit.props, "clothing");
            const Arg* tailor = PropOf(unit.props, "tailor");
            const Arg* jewelry = PropOf(unit.props, "jewelry");
            const std::string looks = fmt::format("{}#{}#{}", clothing ? clothing->integer : 0,
                                                  tailor ? tailor->text : "", jewelry ? jewelry->text : "");
            rows.push_back({Arg::Int64(other), Arg::Text(unit.name), Arg::Int(0),
                            Arg::Int(level ? static_cast<int>(level->integer) : 1), Arg::Int(0), Arg::Int(1),
                            Arg::Int(sceneId), Arg::Int(job ? static_cast<int>(job->integer) : 1), Arg::Int(0),
                            Arg::Int(sceneId), Arg::Int64(0), Arg::Int64(0), Arg::Int(0), Arg::Text(looks), Arg::Int(0),
                            Arg::Text(""), Arg::Int(0), Arg::Int(0)});
            if (other == guid) continue;
            news.direct.emplace_back(told, TeammateHp(other, unit.fight));
            news.direct.emplace_back(
                told, Custom({Arg::Int(custom::kMemberPosition), Arg::Int(kSet), Arg::Int(kTeammate), Arg::Int64(other),
                              Arg::Text(unit.name), Arg::Float(unit.at.place.x), Arg::Float(unit.at.place.y),
                              Arg::Float(unit.at.place.z)}));
        }
        if (!rows.empty()) news.direct.emplace_back(told, RecordAddRows(self, RecordId::Team, 0, rows));
        told->teamRows = static_cast<int>(rows.size());
        // A call to gather lapses with the caller's lead of the player's team.
        const int64_t leads = mTeams.LeaderOf(guid);
        for (Bytes& drop : DropCalls(*told, [&](int64_t caller) { return caller != leads; }))
            news.direct.emplace_back(told, std::move(drop));
        // Kept with the player, so that who comes in later sees it too.
        const PropValue leader = Int64("LeaderID", mTeams.LeaderOf(guid));
        std::erase_if(told->player.props, [](const PropValue& prop) { return prop.name == "LeaderID"; });
        told->player.props.push_back(leader);
        news.everyone.push_back(ObjectChanges(self, {leader}));
    }
    return news;
}

GameServer::Telling GameServer::TeammatePositions(const Connection& mover) {
    const int64_t self = RGuidOf(mover.player.props);
    const std::vector<int64_t> members = mTeams.TeamOf(self);
    Telling news;
    if (members.empty()) return news;
    const Place& at = mover.player.at.place;
    const Bytes position = Custom({Arg::Int(custom::kMemberPosition), Arg::Int(member_position::kSet),
                                   Arg::Int(member_position::kTeammate), Arg::Int64(self), Arg::Text(mover.player.name),
                                   Arg::Float(at.x), Arg::Float(at.y), Arg::Float(at.z)});
    for (const auto& connection : mConnections) {
        const int64_t guid = RGuidOf(connection->player.props);
        if (connection.get() != &mover && connection->ready && std::ranges::find(members, guid) != members.end())
            news.direct.emplace_back(connection, position);
    }
    return news;
}

void GameServer::Telling::Send(GameServer& server) const {
    for (const Bytes& message : everyoneFirst) server.Broadcast(message, nullptr);
    for (const auto& [connection, message] : direct) connection->Send(message, server);
    for (const Bytes& message : everyone) server.Broadcast(message, nullptr);
}

void GameServer::Tick() {
    const double now = Now();
    if (now < mStalledUntil) return;
    {
        const std::scoped_lock telling(mTellingTime);
        std::unique_lock clock(mMutex);
        const std::optional<TimeOfDay> turned = mDayNight.Turned(now);
        clock.unlock();
        if (turned) {
            Log("it is " + NameOf(*turned) + " in the village");
            Broadcast(DayNightMessage(*turned, true), nullptr);
            if (mTurnLines.Tells()) mTurnNotice.Turned(*turned, true, now);
        }
        if (const std::optional<TimeOfDay> due = mTurnNotice.Due(now))
            Broadcast(SystemInfo(kPassingInfo, TurnLine(*due)), nullptr);
    }
    SendLateMoves(now);
    Say(now);
    LapseEmbraceAsks(now);
    std::vector<Outgoing> fights;
    std::map<int64_t, int64_t> hpBefore;
    {
        const std::scoped_lock lock(mMutex);
        hpBefore = PlayersHp();
        mMeadow->Tick(Combatants(), now, WallMs(), fights);
        EndEmbracesOfTheDead(fights);
    }
    Deliver(fights);
    if (now - mLastTeamHp >= kTeamHpSeconds) {
        mLastTeamHp = now;
        hpBefore.clear();
    }
    TellTeammatesHp(hpBefore);
    std::vector<std::pair<ObjectId, Destination>> moves;
    // A walker's way is looked along every tick, for someone who steps into it; its legs turn less often.
    const bool turns = now - mLastLeg >= kLegSeconds;
    if (turns) mLastLeg = now;
    {
        const std::scoped_lock lock(mMutex);
        for (Unit& unit : mWanderers) {
            if (unit.stands || TalkedTo(unit.id)) continue;
            if (const std::optional<Place> stop = StopInTheWay(unit.walk, unit.at.place, now, StandingThings(unit))) {
                moves.emplace_back(unit.id, MoveToStop(unit.at, *stop));
                unit.at.place = *stop;
                unit.at.moveSpeed = unit.at.rotateSpeed = 0;
                unit.at.mode = 0;
                moves.emplace_back(unit.id, unit.at);
                continue;
            }
            if (!turns) continue;
            const float speed = unit.isNpc ? kVillagerWalkSpeed : kWalkSpeed;
            const float radius = unit.isNpc ? kVillagerWanderRadius : kWanderRadius;
            const Leg leg = TurnLeg(unit.walk, unit.at.place, now, radius, speed, StandingThings(unit));
            if (leg.turn == LegTurn::kOnItsWay) continue;
            Destination next = unit.at;
            if (leg.turn == LegTurn::kStands) {
                next.moveSpeed = next.rotateSpeed = 0;
                next.mode = 0;
            } else {
                next.place = leg.to;
                next.moveSpeed = speed;
                next.rotateSpeed = kTurnSpeed;
                next.mode = 1;
            }
            unit.at = next;
            moves.emplace_back(unit.id, next);
        }
    }
    for (const auto& [id, destination] : moves) Broadcast(Moving(id, destination), nullptr);
}

int GameServer::Cut() {
    const std::scoped_lock lock(mMutex);
    for (const auto& connection : mConnections) connection->Drop(true);
    return static_cast<int>(mConnections.size());
}

int GameServer::Kick() {
    std::vector<std::shared_ptr<Connection>> targets;
    {
        const std::scoped_lock lock(mMutex);
        targets = mConnections;
    }
    for (const auto& target : targets) {
        target->Send(ErrorCode(kErrorKickOut), *this);
        target->Drop(false);
    }
    return static_cast<int>(targets.size());
}

int GameServer::Stall(double seconds) {
    mStalledUntil = Now() + seconds;
    const std::scoped_lock lock(mMutex);
    return static_cast<int>(mConnections.size());
}

int GameServer::DelayMoves(double seconds) {
    mMoveDelay = seconds;
    Log(fmt::format("the players' moves reach the others {:.1f} s late", seconds));
    const std::scoped_lock lock(mMutex);
    return static_cast<int>(mConnections.size());
}

int GameServer::Corrupt() {
    std::vector<std::shared_ptr<Connection>> targets;
    {
        const std::scoped_lock lock(mMutex);
        targets = mConnections;
    }
    // A compressed block whose match reaches before the start, a message id that nobody knows, and a custom message
    // cut short: the client warns about each and reads on.
    const Bytes badBlock = Writer(server::kPackedCustom).U8(0x0D).U8(8).U8(9).U32(0x80000001u).U8(0xFC).bytes;
    const Bytes unknown = Writer(199).U32(7).bytes;
    const Bytes shortCustom = Writer(server::kCustom).I16(3).U8(4).bytes;
    for (const auto& target : targets) {
        for (const Bytes& message : {badBlock, unknown, shortCustom}) target->Send(message, *this);
    }
    return static_cast<int>(targets.size());
}

int GameServer::SendLongLine(int length) {
    constexpr int kWorld = 11;
    const int64_t seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const Bytes line = Custom({Arg::Int(custom::kChat), Arg::Int(kWorld), Arg::Text(kStranger), Arg::Text(""),
                               Arg::Text("001" + std::string(static_cast<size_t>(length), 'x')), Arg::Int64(seconds),
                               Arg::Text(""), Arg::Int(mOptions.sceneId)});
    int players = 0;
    {
        const std::scoped_lock lock(mMutex);
        for (const auto& connection : mConnections) players += connection->ready;
    }
    Log(fmt::format("a world line of {} characters is sent", length));
    Broadcast(line, nullptr);
    return players;
}

int GameServer::Flood(int count, int rate) {
    int players = 0;
    {
        const std::scoped_lock lock(mMutex);
        for (const auto& connection : mConnections) players += connection->ready;
    }
    Log(fmt::format("a flood of {} system lines begins, {} a second", count, rate));
    const std::scoped_lock lock(mWorkersMutex);
    mWorkers.emplace_back([this, count, rate] {
        const auto start = Clock::now();
        int sent = 0;
        while (sent < count && !mEnding) {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            const int due = std::min(count, static_cast<int>(elapsed * rate) + 1);
            for (; sent < due && !mEnding; ++sent) {
                Broadcast(SystemInfo(kNoticeInfo, fmt::format("Flood line {} of {}", sent + 1, count)), nullptr);
            }
            std::this_thread::sleep_for(kFloodSlice);
        }
        Log(fmt::format("the flood has been sent: {} system lines", sent));
    });
    return players;
}

void GameServer::SetMeadowStill(bool on) {
    const std::scoped_lock lock(mMutex);
    mMeadow->SetStill(on);
    Log(on ? "the meadow stands still" : "the meadow stirs");
}

template <typename Change>
int GameServer::ChangeLivingPlayer(const std::string& player, Change change) {
    std::vector<Outgoing> out;
    std::map<int64_t, int64_t> hpBefore;
    {
        const std::scoped_lock lock(mMutex);
        const std::shared_ptr<Connection> found = InSceneByName(player);
        if (!found || found->player.fight.dead) return 0;
        hpBefore = PlayersHp();
        change(CombatantOf(*found), out);
    }
    Deliver(out);
    TellTeammatesHp(hpBefore);
    return 1;
}

int GameServer::SetPlayerHp(const std::string& player, int64_t hp) {
    return ChangeLivingPlayer(player, [&](const Combatant& combatant, std::vector<Outgoing>& out) {
        Log(fmt::format("{} is set to {} HP", player, hp));
        Meadow::SetHp(combatant, hp, out);
    });
}

int GameServer::KillPlayer(const std::string& player) {
    return ChangeLivingPlayer(player, [&](const Combatant& combatant, std::vector<Outgoing>& out) {
        const Unit& trap = *std::ranges::find(mProps, mTrap, &Unit::id);
        Log(fmt::format("{} is stung to death by the {}", player, trap.name));
        std::vector<Outgoing> lowered;
        Meadow::SetHp(combatant, 1, lowered);
        mMeadow->Sting(trap.id, trap.name, combatant, Now(), out);
        EndEmbracesOfTheDead(out);
    });
}

int GameServer::SetTimeOfDay(TimeOfDay time, bool fades) {
    const std::scoped_lock telling(mTellingTime);
    int players = 0;
    // A time that the village already has turns nothing, so it is not told again; its clock still starts afresh.
    bool turns = false;
    {
        const std::scoped_lock lock(mMutex);
        const double now = Now();
        turns = mDayNight.At(now) != time;
        mDayNight.Set(time, now);
        if (turns) mTurnLines.Told();
        for (const auto& connection : mConnections) players += connection->ready;
    }
    Log("it is made " + NameOf(time) + " in the village");
    Broadcast(DayNightMessage(time, fades), nullptr);
    const double now = Now();
    if (turns) mTurnNotice.Turned(time, fades, now);
    if (const std::optional<TimeOfDay> due = mTurnNotice.Due(now))
        Broadcast(SystemInfo(kPassingInfo, TurnLine(*due)), nullptr);
    return players;
}

void GameServer::Say(double now) {
    if (mOptions.sayingSeconds <= 0 || now - mLastSaying < mOptions.sayingSeconds) return;
    if (mLastSaying == 0) {
        // The first saying is due a whole interval after the start.
        mLastSaying = now;
        return;
    }
    mLastSaying = now;
    std::unique_lock lock(mMutex);
    std::vector<const Unit*> villagers;
    for (const Unit& unit : mWanderers) {
        if (unit.isNpc) villagers.push_back(&unit);
    }
    if (villagers.empty()) return;
    const Unit& speaker = *villagers[static_cast<size_t>(mSayings) % villagers.size()];
    const Arg* configId = PropOf(speaker.props, "ConfigID");
    const Bytes saying =
        Speech(speaker.id, VillagerSaying(configId ? configId->integer : 0, mSayings / int(villagers.size())));
    ++mSayings;
    lock.unlock();
    Broadcast(saying, nullptr);
}

void GameServer::Select(Connection& connection, ObjectId target) {
    std::unique_lock lock(mMutex);
    const auto villager = std::ranges::find_if(
        mWanderers, [&](const Unit& unit) { return unit.isNpc && unit.id == target && !(target == ObjectId{}); });
    if (villager == mWanderers.end()) {
        if (connection.menuOwner == ObjectId{}) return;
        connection.menuOwner = {};
        lock.unlock();
        connection.Send(ClearMenu(), *this);
        return;
    }
    const Arg* configId = PropOf(villager->props, "ConfigID");
    const Bytes menu = Menu(villager->id, VillagerMenu(configId ? configId->integer : 0));
    connection.menuOwner = villager->id;
    // A villager who walks about stops for the talk where he has got to, facing the player, as long as it lasts
    // (TalkedTo): the client's talk frames him from before him.
    std::vector<Bytes> stop;
    if (!villager->stands && connection.inScene) {
        const Destination from = villager->at;
        const double now = Now();
        const bool onItsWay = from.mode != 0 && now < villager->walk.legEnds;
        villager->at.place = StopToTalk(villager->walk, villager->at.place, now, connection.player.at.place);
        if (onItsWay) stop.push_back(Moving(villager->id, MoveToStop(from, villager->at.place)));
        villager->at.moveSpeed = villager->at.rotateSpeed = 0;
        villager->at.mode = 0;
        stop.push_back(Moving(villager->id, villager->at));
    }
    lock.unlock();
    for (const Bytes& message : stop) Broadcast(message, nullptr);
    connection.Send(menu, *this);
}

bool GameServer::TalkedTo(ObjectId villager) const {
    return std::ranges::any_of(mConnections, [&](const auto& connection) {
        return connection->inScene && connection->menuOwner == villager && !(villager == ObjectId{});
    });
}

int GameServer::HandInQuest(const std::string& player, int64_t quest) {
    std::shared_ptr<Connection> target;
    std::vector<Bytes> changes;
    {
        const std::scoped_lock lock(mMutex);
        target = InSceneByName(player);
        if (!target || !mAccounts[target->account].quests.HandInAtOnce(quest, target->player.id, changes)) return 0;
    }
    Log(fmt::format("{} has quest {} handed in at once", player, quest));
    for (const Bytes& message : changes) target->Send(message, *this);
    return 1;
}

int GameServer::SendMenu(const std::string& player, const std::string& villager) {
    std::shared_ptr<Connection> target;
    Bytes menu;
    {
        const std::scoped_lock lock(mMutex);
        const auto owner = std::ranges::find_if(
            mWanderers, [&](const Unit& unit) { return unit.isNpc && (villager.empty() || unit.name == villager); });
        const auto found = std::ranges::find_if(mConnections, [&](const auto& connection) {
            return connection->ready && connection->player.name == player;
        });
        if (owner == mWanderers.end() || found == mConnections.end()) return 0;
        const Arg* configId = PropOf(owner->props, "ConfigID");
        menu = Menu(owner->id, VillagerMenu(configId ? configId->integer : 0));
        (*found)->menuOwner = owner->id;
        target = *found;
    }
    target->Send(menu, *this);
    return 1;
}

int GameServer::CloseMenu(const std::string& player) {
    std::shared_ptr<Connection> target;
    {
        const std::scoped_lock lock(mMutex);
        const auto found = std::ranges::find_if(mConnections, [&](const auto& connection) {
            return connection->ready && connection->player.name == player;
        });
        if (found == mConnections.end()) return 0;
        (*found)->menuOwner = {};
        target = *found;
    }
    target->Send(ClearMenu(), *this);
    return 1;
}

int GameServer::SetWeather(Weather weather, bool fades) {
    int players = 0;
    {
        const std::scoped_lock lock(mMutex);
        mWeather = weather;
        for (const auto& connection : mConnections) players += connection->ready;
    }
    Log("the weather in the village turns to " + NameOf(weather));
    Broadcast(WeatherMessage(weather, fades), nullptr);
    return players;
}

std::vector<Outgoing> GameServer::CountKills() {
    std::vector<Outgoing> out;
    for (const Meadow::Kill& kill : mMeadow->TakeKills()) {
        for (const auto& connection : mConnections) {
            if (!connection->inScene || connection->player.id != kill.killer) continue;
            std::vector<Bytes> changes;
            mAccounts[connection->account].quests.Killed(kill.configId, connection->player.id, changes);
            for (Bytes& change : changes) out.push_back({std::move(change), kill.killer});
            for (Outgoing& gained : GainExp(connection->player, kKillExpPerLevel * kill.level))
                out.push_back(std::move(gained));
        }
    }
    return out;
}

std::vector<Outgoing> GameServer::GainExp(Unit& player, int64_t exp) {
    std::vector<Outgoing> out;
    if (exp <= 0) return out;
    Fighter& fight = player.fight;
    const bool rose = devserver::GainExp(fight, exp, kUpgradeExp);
    SetProp(player.props, Int64("PlayerExp", fight.exp));
    out.push_back({ObjectChanges(player.id, {Int64("PlayerExp", fight.exp)}), player.id});
    if (rose) {
        SetProp(player.props, Int("Level", fight.level));
        out.push_back({ObjectChanges(player.id, {Int("Level", fight.level)}), std::nullopt});
    }
    return out;
}

void GameServer::HandleQuest(Connection& connection, const std::vector<Arg>& args) {
    const auto request = ReadQuestRequest(args);
    if (!request) return LogError("a quest request could not be read");
    std::unique_lock lock(mMutex);
    if (!connection.inScene) return;
    QuestBook& book = mAccounts[connection.account].quests;
    const ObjectId self = connection.player.id;
    const std::string who = connection.player.name;
    std::vector<Bytes> changes;
    std::vector<Bytes> told;
    std::vector<Outgoing> gained;
    bool taken = true;
    switch (request->sub) {
        case quest_request::kAccept:
            taken = book.Accept(request->id, self, changes);
            break;
        case quest_request::kSubmit:
        case quest_request::kLibertySubmit:
            taken = book.Submit(request->id, self, changes);
            if (taken) gained = GainExp(connection.player, FindQuest(request->id)->exp);
            break;
        case quest_request::kRemove:
            taken = book.Remove(request->id, self, changes);
            break;
        case quest_request::kReached:
            // A place reached, or the last escort of the step home.
            taken = book.Finished(request->id, StepKind::Place, self, changes) ||
                    book.Finished(request->id, StepKind::Escort, self, changes);
            break;
        case quest_request::kPlayStory:
            taken = book.Finished(request->id, StepKind::PlayStory, self, changes);
            break;
        case quest_request::kAutoQuest:
        case quest_request::kBreakAuto:
            // The quest that the player's client runs by itself, 0 for none.
            told.push_back(
                ObjectChanges(self, {Int64("AutoQuest", request->sub == quest_request::kAutoQuest ? request->id : 0)}));
            break;
        default:
            // Auto-battle for a quest, a group switch, a tool change: nothing that this server keeps.
            break;
    }
    lock.unlock();
    Log(fmt::format("{} asks quest request {} for {}", who, request->sub, request->id));
    // A request that meets the records as they were a moment ago (a second tap, a kill counted meanwhile) is no fault.
    if (!taken) Log(fmt::format("quest request {} for {} does not fit the records", request->sub, request->id));
    for (const Bytes& message : changes) connection.Send(message, *this);
    for (const Bytes& message : told) connection.Send(message, *this);
    Deliver(gained);
}

void GameServer::HandleQuestFlow(Connection& connection, const std::vector<Arg>& args) {
    // Where each escort stopped is the client's to keep. Her arrival counts her in, and the step ends with the report
    // that follows her words at her door (880 15).
    const auto request = ReadFlowRequest(args);
    if (!request) return LogError("a quest-flow report could not be read");
    if (request->sub != flow_request::kSaveNpc) return;
    std::unique_lock lock(mMutex);
    if (!connection.inScene) return;
    std::vector<Bytes> changes;
    const bool counted =
        mAccounts[connection.account].quests.Arrived(request->criterion, connection.player.id, changes);
    const std::string who = connection.player.name;
    lock.unlock();
    if (counted) Log(fmt::format("{} brings the escort of {} home", who, request->criterion));
    for (const Bytes& message : changes) connection.Send(message, *this);
}

namespace {

// A player's quests for the state: those it may accept, those it holds with their step in hand, those it handed in.
nlohmann::ordered_json QuestsOf(const QuestBook& book) {
    nlohmann::ordered_json held = nlohmann::ordered_json::array();
    for (const QuestBook::Held& quest : book.Quests()) {
        held.push_back({{"id", quest.quest},
                        {"state", quest.state},
                        {"criterion", quest.criterion},
                        {"progress", quest.progress},
                        {"total", quest.total}});
    }
    return {{"acceptable", book.Acceptable()}, {"held", held}, {"done", book.Done()}};
}

}  // namespace

std::string GameServer::Describe() {
    const std::scoped_lock lock(mMutex);
    nlohmann::ordered_json players = nlohmann::ordered_json::array();
    for (const auto& connection : mConnections) {
        if (!connection->inScene) continue;
        const Place& at = connection->player.at.place;
        players.push_back({{"name", connection->player.name},
                           {"ready", connection->ready},
                           {"heartbeats", connection->heartbeats},
                           {"id", fmt::format("{}-{}", connection->player.id.ident, connection->player.id.serial)},
                           {"hp", connection->player.fight.hp},
                           {"coins", connection->player.fight.coins},
                           {"level", connection->player.fight.level},
                           {"dead", connection->player.fight.dead},
                           {"fighting", connection->player.fight.inFight},
                           {"casts", connection->player.fight.casts},
                           {"refused", connection->player.fight.refused},
                           {"x", at.x},
                           {"y", at.y},
                           {"z", at.z},
                           {"moveType", IntProp(connection->player.props, "MoveType")},
                           {"quests", QuestsOf(mAccounts[connection->account].quests)}});
    }
    nlohmann::ordered_json monsters = nlohmann::ordered_json::array();
    for (const Meadow::Seen& monster : mMeadow->Describe()) {
        monsters.push_back(
            {{"name", monster.name},
             {"id", fmt::format("{}-{}", monster.id.ident, monster.id.serial)},
             {"hp", monster.hp},
             {"dead", monster.dead},
             {"present", monster.present},
             {"x", monster.at.x},
             {"z", monster.at.z},
             {"target", monster.target ? fmt::format("{}-{}", monster.target->ident, monster.target->serial) : ""}});
    }
    return nlohmann::ordered_json{{"logins", mLogins},
                                  {"connections", mConnections.size()},
                                  {"opened", mOpened.load()},
                                  {"players", players},
                                  {"wanderers", mWanderers.size()},
                                  {"monsters", monsters},
                                  {"time", NameOf(mDayNight.At(Now()))},
                                  {"weather", NameOf(mWeather)},
                                  {"carried", mCarrier.ident != 0},
                                  {"seated", std::ranges::count_if(mSeats, [](ObjectId id) { return id.ident != 0; })}}
        .dump();
}

}  // namespace devserver

// The gate and the game server over real sockets, with hand-made client messages.
#include "devserver/game_server.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <tuple>
#include <utility>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "devserver/fight_messages.h"
#include "devserver/village_talk.h"

namespace devserver {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Client {
public:
    explicit Client(int port) : mHandle(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(mHandle, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ADD_FAILURE();
    }
    ~Client() { ::close(mHandle); }

    void Write(const Bytes& bytes) const { ::send(mHandle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void Send(const Writer& message) const { Write(Frame(message.bytes)); }
    // Up to `count` messages, waiting at most `seconds` for each.
    std::vector<Bytes> Receive(size_t count, double seconds = 5) {
        while (mReceived.size() < count) {
            pollfd poll{mHandle, POLLIN, 0};
            if (::poll(&poll, 1, static_cast<int>(seconds * 1000)) <= 0) break;
            uint8_t buffer[4096];
            const ssize_t size = ::recv(mHandle, buffer, sizeof buffer, 0);
            if (size <= 0) break;
            for (Bytes& message : mUnframer.Feed(buffer, static_cast<size_t>(size))) mReceived.push_back(message);
        }
        std::vector<Bytes> taken(mReceived.begin(), mReceived.begin() + std::min(count, mReceived.size()));
        mReceived.erase(mReceived.begin(), mReceived.begin() + static_cast<ptrdiff_t>(taken.size()));
        return taken;
    }
    std::vector<int> Ids(size_t count, double seconds = 5) {
        std::vector<int> ids;
        for (const Bytes& message : Receive(count, seconds)) ids.push_back(message[0]);
        return ids;
    }
    // The same, leaving out the messages with that id, such as the moves of the units that wander meanwhile.
    std::vector<int> IdsBut(int skipped, size_t count, double seconds = 5) {
        std::vector<int> ids;
        while (ids.size() < count) {
            const std::vector<Bytes> next = Receive(1, seconds);
            if (next.empty()) break;
            if (next[0][0] != skipped) ids.push_back(next[0][0]);
        }
        return ids;
    }
    std::string Line() const {
        std::string line;
        char c = 0;
        while (::recv(mHandle, &c, 1, 0) == 1) line += c;
        return line;
    }

private:
    int mHandle;
    Unframer mUnframer;
    std::vector<Bytes> mReceived;
};

Writer Login(const std::string& account, const std::string& loginString = "", const std::string& token = "") {
    Writer login(client::kLogin);
    login.I32(0).Text(account).Text(token.empty() ? loginString : "reserved").Text(token).I32(1);
    return login;
}

Writer Custom(std::vector<Arg> args) {
    Writer message(client::kCustom);
    message.I16(static_cast<int>(args.size()));
    for (const Arg& arg : args) message.Argument(arg);
    return message;
}

// Logs in under `account`, makes the ninja `name` and chooses it: the four messages of its entry, the third of which
// names the player and the fourth adds it.
std::vector<Bytes> MakeAndChoose(Client& player, const std::string& account, const std::string& name) {
    player.Send(Login(account));
    player.Receive(2);
    player.Send(Writer(client::kCreateRole).I32(0).U8(0).Text(name).I16(0));
    player.Receive(1);
    player.Send(Writer(client::kChooseRole).Text(name));
    return player.Receive(4);
}

class DevserverGame : public testing::Test {
protected:
    // The clients' dusk takes a second here, so that its words come soon.
    GameServer mServer{
        {.fadeSeconds = 1, .isAccount = [](const std::string& account) { return account != "stranger"; }}};
};

// Players come into the square, or rise there, facing north, with the camera behind them and turned up to a quarter
// turn aside as it follows. Each takes a spot that none of the others holds; the first four stand side by side, none
// in the line of another's camera, and the crate stands out of line beyond every one, so that its plate does not
// print on a player's back.
TEST(DevserverSquare, PlayersStandSideBySideWithTheCrateOutOfLineBehindThem) {
    const Place crate = GameServer::kCratePlace;
    // The crate's half width and a player's, and the plate's room beside them.
    constexpr float kClear = 1.2f;
    // In line, from `from` with the camera turned `yaw` degrees: ahead, and nearer aside than `clear`.
    const auto inLine = [](const Place& from, const Place& thing, float yaw, float clear) {
        const float s = std::sin(yaw * 3.14159265f / 180), c = std::cos(yaw * 3.14159265f / 180);
        const float dx = thing.x - from.x, dz = thing.z - from.z;
        return dx * s + dz * c > 0 && std::abs(dx * c - dz * s) < clear;
    };
    std::vector<Place> taken;
    for (int player = 0; player < 7; ++player) {
        const Place spot = SpawnPlace(taken);
        EXPECT_GE(std::hypot(crate.x - spot.x, crate.z - spot.z), 1.5f) << player;
        for (const Place& other : taken) {
            EXPECT_GE(std::hypot(other.x - spot.x, other.z - spot.z), 1.2f) << "player " << player << " in another";
        }
        for (const float yaw : {-20.0f, 0.0f, 20.0f, 25.0f}) {
            EXPECT_FALSE(inLine(spot, crate, yaw, kClear)) << "player " << player << ", the camera turned " << yaw;
            if (player >= 4) continue;
            for (const Place& other : taken) {
                EXPECT_FALSE(inLine(spot, other, yaw, kClear) || inLine(other, spot, yaw, kClear))
                    << "player " << player << ", the camera turned " << yaw;
            }
        }
        taken.push_back(spot);
    }
    // One who rises while the others stand where they came in takes a spot of his own again.
    const Place risen = SpawnPlace(std::span(taken).subspan(1));
    EXPECT_EQ(std::pair(risen.x, risen.z), std::pair(taken[0].x, taken[0].z));
    // Past the spots, and beside one who stands a step off his own, each still stands clear of every other.
    constexpr float kApart = 1.1f;
    std::vector<Place> crowd{{1.05f, 0, 0, 0}};
    for (int player = 0; player < 12; ++player) {
        const Place spot = SpawnPlace(crowd);
        for (const Place& other : crowd) {
            EXPECT_GE(std::hypot(other.x - spot.x, other.z - spot.z), kApart) << "player " << player << " in another";
        }
        crowd.push_back(spot);
    }
}

TEST_F(DevserverGame, TheGateNamesTheGameServer) {
    Client gate(mServer.GatePort());
    gate.Write({'s', 'v', 'r', 'l', 'i', 's', 't', '\r', '\n'});
    EXPECT_EQ(gate.Line(), "svrlist $127.0.0.1 " + std::to_string(mServer.GamePort()) + "\r\n");
}

TEST_F(DevserverGame, LogsInEntersAndRelaysMovesToTheOthersOnly) {
    Client stranger(mServer.GamePort());
    stranger.Send(Login("stranger"));
    EXPECT_THAT(stranger.Ids(1), ElementsAre(server::kErrorCode));

    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    ann.Send(Login("ann"));
    const std::vector<Bytes> greeting = ann.Receive(2);
    ASSERT_EQ(greeting.size(), 2u);
    EXPECT_EQ(greeting[0][0], server::kLoginString);
    EXPECT_EQ(greeting[1][0], server::kLoggedIn);
    Reader reader(greeting[0], 1);
    const std::string loginString = reader.Text();

    // A wrong login string is refused; the right one lists the roles again.
    ann.Send(Login("ann", "forged"));
    EXPECT_THAT(ann.Ids(1), ElementsAre(server::kErrorCode));
    Writer create(client::kCreateRole);
    create.I32(0).U8(0).Text("Kai").I16(0);
    ann.Send(create);
    EXPECT_THAT(ann.Ids(1), ElementsAre(server::kLoggedIn));
    ann.Send(Writer(client::kChooseRole).Text("Kai"));
    EXPECT_THAT(ann.Ids(4),
                ElementsAre(server::kProperties, server::kRecords, server::kEnterScene, server::kAddObject));
    ann.Send(Writer(client::kReady));
    // Ready, the game time in its compressed form, then the NPCs of the village (the two villagers, and the crate,
    // the bench, the trap, the statue and the treasure dog in full), the monsters of the meadow, and the quest records
    // anew: each cleared, and the first quest of the chain to accept.
    const std::vector<int> village{server::kCustom,          server::kPackedCustom, server::kPackedAddObject,
                                   server::kPackedAddObject, server::kAddObject,    server::kAddObject,
                                   server::kAddObject,       server::kAddObject,    server::kAddObject};
    constexpr int kRecordClear = 119;
    std::vector<int> arrivals = village;
    arrivals.insert(arrivals.end(), Meadow::kMonsters, server::kPackedAddObject);
    // The boss comes with its shield's row.
    arrivals.push_back(server::kRecordAddRow);
    // Then its own purse anew (cleared, then its rows), the record of the skills on its combat screen's buttons (the
    // row, and one of its cells set again), the quest records anew, its attachments anew, and a welcome line.
    constexpr int kRecordCells = 118;
    arrivals.insert(arrivals.end(), {kRecordClear, server::kRecordAddRow, server::kRecordAddRow, kRecordCells,
                                     kRecordClear, kRecordClear, kRecordClear, server::kRecordAddRow, kRecordClear,
                                     server::kRecordAddRow, server::kSystemInfo});
    EXPECT_EQ(ann.IdsBut(server::kMoving, arrivals.size()), arrivals);

    bo.Send(Login("bo"));
    bo.Receive(2);
    bo.Send(Writer(client::kChooseRole).Text("Bo"));
    bo.Receive(4);
    bo.Send(Writer(client::kReady));
    // Bo sees Ann among the others, with her attachments, and Ann sees Bo arrive.
    arrivals.insert(arrivals.begin() + 2, {server::kPackedAddObject, kRecordClear, server::kRecordAddRow});
    EXPECT_EQ(bo.IdsBut(server::kMoving, arrivals.size()), arrivals);
    EXPECT_THAT(ann.IdsBut(server::kMoving, 1), ElementsAre(server::kAddObject));

    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                     Arg::Float(0), Arg::Float(0), Arg::Float(2), Arg::Float(3), Arg::Float(6)}));
    // The wanderers' moves come too: look for Ann's.
    bool seen = false;
    for (const Bytes& message : bo.Receive(10, 1)) {
        if (message[0] != server::kMoving) continue;
        Reader move(message, 1);
        const ObjectId who = move.Object();
        if (who.ident != 1) continue;
        move.I16(), move.I16();
        EXPECT_EQ(move.I16(), 200);
        seen = true;
    }
    EXPECT_TRUE(seen);
    for (const Bytes& message : ann.Receive(10, 0.5)) {
        if (message[0] == server::kMoving) {
            EXPECT_NE(Reader(message, 1).Object().ident, 1u);
        }
    }

    // The heartbeat and the clock are answered: the seconds, and the whole clock in milliseconds, which the
    // cool-downs' ends are on.
    ann.Send(Custom({Arg::Int(custom::kServerTimeAsk)}));
    bool timed = false;
    for (const Bytes& message : ann.Receive(10, 1)) {
        if (message[0] != server::kCustom) continue;
        Reader custom(message, 1);
        custom.I16();
        if (custom.Argument().integer != custom::kServerTime) continue;
        // Seconds and milliseconds of one clock, both since 1970: the client takes the second for its server clock.
        const Arg seconds = custom.Argument(), milliseconds = custom.Argument();
        timed = seconds.code == ArgCode::Int64 && milliseconds.code == ArgCode::Int64 &&
                seconds.integer > 1'700'000'000 && milliseconds.integer / 1000 - seconds.integer >= 0 &&
                milliseconds.integer / 1000 - seconds.integer <= 1;
    }
    EXPECT_TRUE(timed);

    // A reconnect with the login string as its token enters the scene again.
    mServer.Cut();
    Client again(mServer.GamePort());
    again.Send(Login("ann", "", loginString));
    EXPECT_THAT(again.Ids(4),
                ElementsAre(server::kProperties, server::kRecords, server::kEnterScene, server::kAddObject));
}

// Two players who load the scene at the same time are each added to the other once: the one who gets ready second
// is told of the first, and the first of it, and nobody of a player still loading.
TEST_F(DevserverGame, TwoPlayersLoadingTogetherAreEachAddedToTheOtherOnce) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    for (auto [client, account, role] : {std::tuple{&ann, "ann", "Kai"}, std::tuple{&bo, "bo", "Bo"}}) {
        MakeAndChoose(*client, account, role);
    }
    const auto adds = [](const std::vector<Bytes>& messages) {
        return std::ranges::count_if(messages, [](const Bytes& message) {
            return message[0] == server::kAddObject || message[0] == server::kPackedAddObject;
        });
    };
    // The village: two wanderers, the crate, the bench, the trap, the statue, the treasure dog and the meadow's
    // monsters; no player, for Bo still loads.
    const long village = 7 + Meadow::kMonsters;
    ann.Send(Writer(client::kReady));
    EXPECT_EQ(adds(ann.Receive(40, 1)), village);
    bo.Send(Writer(client::kReady));
    EXPECT_EQ(adds(bo.Receive(40, 1)), village + 1);
    EXPECT_EQ(adds(ann.Receive(40, 1)), 1);
}

// The game-time messages among what `client` has been sent, each as its kind, time of day and way of coming.
std::vector<std::vector<int64_t>> GameTimes(Client& client, double seconds) {
    std::vector<std::vector<int64_t>> found;
    for (const Bytes& message : client.Receive(40, seconds)) {
        const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
        if (!args || (*args)[0].integer != custom::kGameTime) continue;
        std::vector<int64_t> values;
        for (size_t index = 1; index < args->size(); ++index) values.push_back((*args)[index].integer);
        found.push_back(values);
    }
    return found;
}

// The integer properties that the rest of the message holds, by name; values of other types are read past.
std::map<std::string, int64_t> IntegerProps(Reader& reader) {
    std::map<std::string, int64_t> props;
    const Schema& schema = WorldSchema();
    for (int count = reader.I16(); count > 0 && reader.ok; --count) {
        const int index = reader.I16();
        if (index < 0 || index >= static_cast<int>(schema.entries.size())) return {};
        const Schema::Entry& entry = schema.entries[static_cast<size_t>(index)];
        switch (entry.type) {
            case PropType::Byte:
                props[entry.name] = reader.U8();
                break;
            case PropType::Word:
                props[entry.name] = reader.I16();
                break;
            case PropType::Int:
                props[entry.name] = reader.I32();
                break;
            case PropType::Int64:
                props[entry.name] = reader.I64();
                break;
            case PropType::Float:
                reader.F32();
                break;
            case PropType::Double:
                reader.F64();
                break;
            case PropType::Text:
                reader.Text();
                break;
            case PropType::Object:
                reader.Object();
                break;
        }
    }
    return reader.ok && reader.AtEnd() ? props : std::map<std::string, int64_t>{};
}

// Those of an added object.
std::map<std::string, int64_t> IntegerProps(const Bytes& added) {
    Reader reader(added, 1);
    reader.Object();
    reader.I32();
    // Its place, and its destination: a place, three speeds and a mode.
    for (int field = 0; field < 3 + 3 + 3; ++field) {
        reader.I16();
        if (field == 2 || field == 5) reader.F32();
    }
    reader.I32();
    return IntegerProps(reader);
}

struct Entered {
    ObjectId object;
    int64_t guid = 0;
};

// Makes and chooses the ninja, says that it is ready and takes the world that it is then sent, which comes once the
// server has taken it as ready: what another player does before that would not reach it.
Entered MakeAndEnter(Client& player, const std::string& account, const std::string& name) {
    const std::vector<Bytes> entry = MakeAndChoose(player, account, name);
    if (entry.size() != 4) {
        ADD_FAILURE() << name << " does not enter";
        return {};
    }
    player.Send(Writer(client::kReady));
    if (player.Receive(1, 5).empty()) ADD_FAILURE() << name << " is sent no world";
    player.Receive(100, 0.5);
    return {Reader(entry[2], 1).Object(), IntegerProps(entry[3])["RGuid"]};
}

void Quiet(const std::string&) {}

// A player who comes back by a reconnect keeps its own guid, which the player who came in after it does not share:
// teams and follows go by guid, and would take the one player for the other.
TEST_F(DevserverGame, APlayerKeepsItsOwnGuidThroughAReconnect) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    ann.Send(Login("ann"));
    const std::vector<Bytes> greeting = ann.Receive(2);
    ASSERT_EQ(greeting.size(), 2u);
    Reader reader(greeting[0], 1);
    const std::string loginString = reader.Text();
    ann.Send(Writer(client::kCreateRole).I32(0).U8(0).Text("Kai").I16(0));
    ann.Receive(1);
    ann.Send(Writer(client::kChooseRole).Text("Kai"));
    const std::vector<Bytes> entry = ann.Receive(4);
    ASSERT_EQ(entry.size(), 4u);
    ann.Send(Writer(client::kReady));
    ann.Receive(100, 0.5);
    const int64_t kai = IntegerProps(entry[3])["RGuid"];
    const int64_t other = MakeAndEnter(bo, "bo", "Bo").guid;
    EXPECT_NE(kai, other);

    mServer.Cut();
    Client again(mServer.GamePort());
    again.Send(Login("ann", "", loginString));
    const std::vector<Bytes> back = again.Receive(4);
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(IntegerProps(back[3])["RGuid"], kai);
}

// The meadow's monsters come in as the npc table's rows say them: three boars about its centre, and their chief, a
// boss with HP of its own, a little apart. Each has a guid of its own, none of the lowest, whose fallen units keep
// their plates over their bodies.
TEST(DevserverMeadowArrivals, TheBoarsChiefComesInAsABossApartFromThem) {
    const Meadow meadow(SkillBook::FromXml(""), {&Quiet, &Quiet}, 50);
    std::vector<Bytes> arrivals = meadow.Arrivals(false);
    // The boss's shield comes last, right after it.
    ASSERT_EQ(arrivals.size(), Meadow::kMonsters + 1u);
    EXPECT_EQ(arrivals.back()[0], server::kRecordAddRow);
    arrivals.pop_back();
    std::set<int64_t> guids;
    for (size_t index = 0; index < arrivals.size(); ++index) {
        const std::map<std::string, int64_t> props = IntegerProps(arrivals[index]);
        const bool boss = index + 1 == arrivals.size();
        EXPECT_GE(props.at("RGuid"), 1000);
        guids.insert(props.at("RGuid"));
        EXPECT_EQ(props.at("ConfigID"), 30001 + static_cast<int64_t>(index));
        EXPECT_EQ(props.at("NpcType"), boss ? 2 : 1);
        EXPECT_EQ(props.at("MaxHp"), boss ? Meadow::kBossHp : Meadow::kMonsterHp);
        EXPECT_EQ(props.at("Hp"), props.at("MaxHp"));
    }
    EXPECT_EQ(guids.size(), arrivals.size());
    const std::vector<Meadow::Seen> seen = meadow.Describe();
    const Meadow::Seen& chief = seen.back();
    EXPECT_EQ(chief.configId, Meadow::kBossConfigId);
    EXPECT_EQ(chief.name, "Boar Chief");
    EXPECT_GT(chief.level, seen[2].level);
    // Out of the sight of a player who fights a boar, however the two roam.
    for (size_t boar = 0; boar + 1 < seen.size(); ++boar) {
        EXPECT_GT(std::hypot(chief.at.x - seen[boar].at.x, chief.at.z - seen[boar].at.z), 10) << seen[boar].name;
    }
}

// A player enters with the enchantment on its weapon whose effect the sample's enchant table names, among its other
// properties.
TEST_F(DevserverGame, APlayerEntersWithItsWeaponEnchanted) {
    Client ann(mServer.GamePort());
    ann.Send(Login("ann"));
    ann.Receive(2);
    ann.Send(Writer(client::kChooseRole).Text("Kai"));
    const std::vector<Bytes> entered = ann.Receive(4);
    ASSERT_EQ(entered.size(), 4u);
    ASSERT_EQ(entered[3][0], server::kAddObject);
    const std::map<std::string, int64_t> props = IntegerProps(entered[3]);
    EXPECT_EQ(props.at("Job"), 1);
    EXPECT_EQ(props.at("Hp"), 1000);
    EXPECT_EQ(props.at("EnchantLevel"), 21);
}

TEST_F(DevserverGame, DuskIsToldToThePlayersAndANightIsAnsweredAtOnce) {
    Client ann(mServer.GamePort());
    MakeAndChoose(ann, "ann", "Kai");
    ann.Send(Writer(client::kReady));
    ann.Receive(4);

    EXPECT_EQ(mServer.SetTimeOfDay(TimeOfDay::Night, true), 1);
    EXPECT_THAT(GameTimes(ann, 0.5), ElementsAre(ElementsAre(2, 2, 1)));
    EXPECT_THAT(mServer.Describe(), testing::HasSubstr(R"("time":"night")"));
    ann.Send(Custom({Arg::Int(custom::kGameTimeAsk), Arg::Int(0)}));
    EXPECT_THAT(GameTimes(ann, 0.5), ElementsAre(ElementsAre(2, 2, 0)));
}

// A player in the village under that account and name, with what it was sent on the way in taken.
std::unique_ptr<Client> InTheVillage(GameServer& server, const std::string& name) {
    auto player = std::make_unique<Client>(server.GamePort());
    player->Send(Login(name));
    player->Receive(2);
    player->Send(Writer(client::kChooseRole).Text(name));
    player->Receive(4);
    player->Send(Writer(client::kReady));
    player->Receive(10, 0.5);
    return player;
}

// The chat lines among what `player` has been sent, each as "channel sender content recipient".
std::vector<std::string> ChatLines(Client& player, double seconds) {
    std::vector<std::string> lines;
    for (const Bytes& message : player.Receive(30, seconds)) {
        const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
        if (!args || args->size() < 8 || (*args)[0].integer != custom::kChat) continue;
        lines.push_back(std::to_string((*args)[1].integer) + " " + (*args)[2].text + " " + (*args)[4].text + " " +
                        (*args)[6].text);
    }
    return lines;
}

TEST_F(DevserverGame, ChatGoesToItsChannelsHearers) {
    const auto ann = InTheVillage(mServer, "ann"), bo = InTheVillage(mServer, "bo"), cy = InTheVillage(mServer, "cy");
    ann->Send(Custom({Arg::Int(custom::kChat), Arg::Int(11), Arg::Text("001hello"), Arg::Text("")}));
    ann->Send(Custom({Arg::Int(custom::kChat), Arg::Int(3), Arg::Text("001psst"), Arg::Text("bo")}));
    ann->Send(Custom({Arg::Int(custom::kChat), Arg::Int(4), Arg::Text("001team"), Arg::Text("")}));
    EXPECT_THAT(ChatLines(*ann, 1), ElementsAre("11 ann 001hello ", "3 ann 001psst bo", "4 ann 001team "));
    EXPECT_THAT(ChatLines(*bo, 0.5), ElementsAre("11 ann 001hello ", "3 ann 001psst bo"));
    EXPECT_THAT(ChatLines(*cy, 0.5), ElementsAre("11 ann 001hello "));
}

// The next message of kind `id` that `player` gets among its next `within`, its fields after the id; none when it
// does not come. It reads from `kept`, which keeps the message.
std::optional<Reader> Next(Client& player, int id, std::deque<Bytes>& kept, int within = 80) {
    for (int taken = 0; taken < within; ++taken) {
        const std::vector<Bytes> next = player.Receive(1, 2);
        if (next.empty()) break;
        if (next[0][0] != id) continue;
        kept.push_back(next[0]);
        return Reader(kept.back(), 1);
    }
    return std::nullopt;
}

// A menu's owner and entries as "type mark text".
std::pair<ObjectId, std::vector<std::string>> MenuOf(Reader menu) {
    const ObjectId owner = menu.Object();
    std::vector<std::string> entries(static_cast<size_t>(menu.I16()));
    for (std::string& entry : entries) {
        entry = std::to_string(menu.U8());
        entry += " " + std::to_string(menu.I16());
        entry += " " + menu.Text();
    }
    EXPECT_TRUE(menu.ok && menu.AtEnd());
    return {owner, entries};
}

// A time set by hand that the village already has turns nothing, and is not told: one line for each turn.
TEST_F(DevserverGame, ATimeSetThatTheVillageAlreadyHasIsNotTold) {
    const auto ann = InTheVillage(mServer, "ann");
    std::deque<Bytes> kept;
    ASSERT_TRUE(Next(*ann, server::kSystemInfo, kept));
    for (const TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night, TimeOfDay::Night, TimeOfDay::Day, TimeOfDay::Day})
        mServer.SetTimeOfDay(time, false);
    mServer.SetTimeOfDay(TimeOfDay::Night, true);
    std::vector<Bytes> told;
    while (told.size() < 3 && Next(*ann, server::kSystemInfo, kept)) told.push_back(kept.back());
    EXPECT_THAT(told, ElementsAre(SystemInfo(kPassingInfo, "Night falls over the village."),
                                  SystemInfo(kPassingInfo, "Day breaks over the village."),
                                  SystemInfo(kPassingInfo, "Night falls over the village.")));
}

TEST_F(DevserverGame, TheVillageWelcomesTellsItsDuskAndItsVillagersOfferMenus) {
    const auto ann = InTheVillage(mServer, "ann");
    std::deque<Bytes> kept;
    ASSERT_TRUE(Next(*ann, server::kSystemInfo, kept));
    EXPECT_EQ(kept.back(), SystemInfo(kNoticeInfo, "Welcome to the village, ann."));

    // The words come once the dusk has gone halfway, not while the village still looks as by day.
    const auto dusk = std::chrono::steady_clock::now();
    mServer.SetTimeOfDay(TimeOfDay::Night, true);
    ASSERT_TRUE(Next(*ann, server::kSystemInfo, kept));
    EXPECT_GE(std::chrono::steady_clock::now() - dusk, std::chrono::milliseconds(500));
    EXPECT_EQ(kept.back(), SystemInfo(kPassingInfo, "Night falls over the village."));

    EXPECT_EQ(mServer.SendMenu("ann", "Smith Tetsu"), 1);
    auto menu = Next(*ann, server::kMenu, kept);
    ASSERT_TRUE(menu);
    const auto [smith, entries] = MenuOf(*menu);
    EXPECT_THAT(entries, ElementsAre("1 3 Show me your wares.", "0 0 Farewell."));
    EXPECT_EQ(mServer.SendMenu("nobody", ""), 0);
    EXPECT_EQ(mServer.SendMenu("ann", "nobody"), 0);

    // Selecting the villager opens its menu; selecting anything else then closes it.
    ann->Send(Writer(client::kSelect).Object(smith).I32(0));
    const auto again = Next(*ann, server::kMenu, kept);
    ASSERT_TRUE(again);
    EXPECT_EQ(MenuOf(*again).first, smith);
    ann->Send(Writer(client::kSelect).Object({1, 999}).I32(0));
    ASSERT_TRUE(Next(*ann, server::kClearMenu, kept));
    EXPECT_EQ(kept.back(), ClearMenu());
    EXPECT_EQ(mServer.CloseMenu("ann"), 1);
    ASSERT_TRUE(Next(*ann, server::kClearMenu, kept));
}

TEST(DevserverVillagers, TakeTurnsToSpeak) {
    GameServer server{{.sayingSeconds = 0.3, .isAccount = [](const std::string&) { return true; }}};
    const auto ann = InTheVillage(server, "ann");
    std::vector<std::string> sayings;
    std::deque<Bytes> kept;
    while (sayings.size() < 3) {
        auto speech = Next(*ann, server::kSpeech, kept);
        ASSERT_TRUE(speech);
        const ObjectId speaker = speech->Object();
        sayings.push_back(std::to_string(speaker.serial) + " " +
                          std::string(kept.back().begin() + 9, kept.back().end() - 1));
    }
    // The elder (the first unit that the server makes), the smith, and the elder again with his second line.
    EXPECT_THAT(sayings, ElementsAre("1 The meadow's boars grow bold again.", "2 Blades mended, tools sharpened!",
                                     "1 Mind the old tusker east of the village."));
}

// The messages of kind `id` about `unit` among those that `client` gets within `seconds`.
std::vector<Bytes> About(Client& client, int id, ObjectId unit, double seconds) {
    std::vector<Bytes> found;
    for (const Bytes& message : client.Receive(100, seconds)) {
        if (message[0] != id) continue;
        Reader reader(message, id == server::kObjectChanges ? 2 : 1);
        if (reader.Object() == unit) found.push_back(message);
    }
    return found;
}

// A Moving message's unit, place, speed and mode.
struct Told {
    ObjectId unit;
    float x = 0, z = 0, orientation = 0, speed = 0;
    int mode = 0;
};
Told MoveOf(const Bytes& message) {
    Reader move(message, 1);
    Told told{.unit = move.Object()};
    told.x = move.I16() / 100.0f;
    move.I16();
    told.z = move.I16() / 100.0f;
    told.orientation = move.F32();
    told.speed = move.I16() / 100.0f;
    move.I16();
    move.I16();
    told.mode = move.I32();
    return told;
}

// The moves of `unit` that `client` is sent within `seconds` from now.
std::vector<Told> MovesWithin(Client& client, ObjectId unit, double seconds) {
    std::vector<Told> moves;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
        for (const Bytes& message : client.Receive(1, std::chrono::duration<double>(until - now).count())) {
            if (message[0] == server::kMoving && MoveOf(message).unit == unit) moves.push_back(MoveOf(message));
        }
    }
    return moves;
}

// The smith's unit as the player `name` learns it from his menu, which is opened for her and closed again; none where
// the menu does not come.
std::optional<ObjectId> SmithAsSeenBy(GameServer& game, Client& player, const std::string& name) {
    std::deque<Bytes> kept;
    if (game.SendMenu(name, "Smith Tetsu") != 1) return std::nullopt;
    const auto menu = Next(player, server::kMenu, kept);
    if (!menu) return std::nullopt;
    const ObjectId smith = MenuOf(*menu).first;
    if (game.CloseMenu(name) != 1) return std::nullopt;
    return smith;
}

// The smith, who walks about his home, stops where he has got to as a player selects him to talk, turned to face her,
// stands for as long as the talk lasts and walks on once she lets him go.
TEST_F(DevserverGame, AVillagerTalkedToStandsFacingThePlayerAndWalksOnOnceLetGo) {
    Client ann(mServer.GamePort());
    MakeAndEnter(ann, "ann", "Kai");
    // South of his round, clear of it.
    const float x = -5, z = 1;
    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                     Arg::Float(x), Arg::Float(0), Arg::Float(z), Arg::Float(3), Arg::Float(6)}));
    const std::optional<ObjectId> found = SmithAsSeenBy(mServer, ann, "Kai");
    ASSERT_TRUE(found) << "the smith's menu names him";
    const ObjectId smith = *found;
    // Selected while he walks a leg.
    const auto walking = [&] {
        for (int turn = 0; turn < 8; ++turn) {
            for (const Told& move : MovesWithin(ann, smith, 1)) {
                if (move.speed > 0) return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(walking()) << "the smith walks about";
    ann.Send(Writer(client::kSelect).Object(smith).I32(0));
    const std::vector<Told> stop = MovesWithin(ann, smith, 0.5);
    ASSERT_FALSE(stop.empty()) << "the smith stops for the talk";
    const Told stands = stop.back();
    EXPECT_EQ(stands.mode, 0);
    EXPECT_EQ(stands.speed, 0);
    EXPECT_NEAR(stands.orientation, std::atan2(x - stands.x, z - stands.z), 0.01) << "he faces her";
    EXPECT_LT(std::hypot(stands.x + 5, stands.z - 5), 2.1f) << "where he had got to on his round";
    EXPECT_TRUE(MovesWithin(ann, smith, 3).empty()) << "he stands while she talks to him";

    ann.Send(Custom({Arg::Int(custom::kSelectTarget), Arg::Object({})}));
    EXPECT_TRUE(walking()) << "he walks on once she lets him go";
}

// A player who steps onto the smith's way just ahead of him stops him there, and he is told to walk to where he stops
// before he is told to stop: a client finishes the move that it plays when a stop comes near its mirror, and would
// walk him on to the end of his leg, through her.
TEST_F(DevserverGame, AWalkerStoppedOnHisWayIsToldToWalkToWhereHeStopsAndThenToStop) {
    Client ann(mServer.GamePort());
    MakeAndEnter(ann, "ann", "Kai");
    const std::optional<ObjectId> found = SmithAsSeenBy(mServer, ann, "Kai");
    ASSERT_TRUE(found) << "the smith's menu names him";
    const ObjectId smith = *found;
    // A leg that he sets off on from where he stood, a metre of which is long enough to step onto.
    std::optional<Told> from, leg;
    for (int taken = 0; taken < 200 && !leg; ++taken) {
        const std::vector<Bytes> next = ann.Receive(1, 2);
        if (next.empty()) break;
        if (next[0][0] != server::kMoving || MoveOf(next[0]).unit != smith) continue;
        const Told move = MoveOf(next[0]);
        if (from && move.mode == 1 && std::hypot(move.x - from->x, move.z - from->z) > 1.2f) leg = move;
        if (!leg) from = move;
    }
    ASSERT_TRUE(leg) << "the smith sets off on a leg";
    const float length = std::hypot(leg->x - from->x, leg->z - from->z);
    const float x = from->x + (leg->x - from->x) / length, z = from->z + (leg->z - from->z) / length;
    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                     Arg::Float(x), Arg::Float(0), Arg::Float(z), Arg::Float(3), Arg::Float(6)}));
    const std::vector<Told> told = MovesWithin(ann, smith, 0.5);
    ASSERT_EQ(told.size(), 2u) << "a move and a stop";
    EXPECT_EQ(told[0].mode, 1);
    EXPECT_GT(told[0].speed, 0);
    EXPECT_LT(std::hypot(told[0].x - from->x, told[0].z - from->z), 1) << "short of her, not his leg's end";
    EXPECT_EQ(told[1].mode, 0);
    EXPECT_EQ(std::pair(told[1].x, told[1].z), std::pair(told[0].x, told[0].z)) << "he stops where the move ends";
}

// What a ninja wears is kept for its account from the role screen on; a garb that is none, or cut pieces that are not
// a list of the garb's pieces, change nothing.
TEST_F(DevserverGame, ADressIsKeptForTheAccountAndABadOneRefused) {
    Client ann(mServer.GamePort());
    ann.Send(Login("ann"));
    ann.Receive(2);
    const auto dress = [&](int costume, std::string tailor) {
        ann.Send(Custom({Arg::Int(custom::kDress), Arg::Int(costume), Arg::Text(std::move(tailor))}));
    };
    dress(102, "3,5");
    dress(999, "");
    dress(101, "3;1");
    dress(101, "9");
    ann.Send(Writer(client::kChooseRole).Text("Kai"));
    const std::vector<Bytes> entered = ann.Receive(4);
    ASSERT_EQ(entered.size(), 4u);
    ASSERT_EQ(entered[3][0], server::kAddObject);
    EXPECT_EQ(IntegerProps(entered[3]).at("clothing"), 102);
    const ObjectId kai = Reader(entered[2], 1).Object();
    ann.Send(Writer(client::kReady));
    ann.Receive(100, 0.5);
    dress(101, "");
    EXPECT_EQ(About(ann, server::kObjectChanges, kai, 0.5).size(), 1u) << "the change is shown in the scene";
}

// A bot walks round a player who stands on its circle and never ends a leg inside him.
TEST(DevserverBots, ABotWalksRoundAPlayerWhoStandsInItsWay) {
    GameServer server{{.bots = 1, .isAccount = [](const std::string&) { return true; }}};
    Client ann(server.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object;
    // On the bot's circle about its home, where one of its first legs would end.
    const Place home = BotHome(0);
    const float x = home.x + std::cos(4.5f) * 4, z = home.z + std::sin(4.5f) * 4;
    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                     Arg::Float(x), Arg::Float(0), Arg::Float(z), Arg::Float(3), Arg::Float(6)}));
    std::optional<std::pair<float, float>> from;
    int legs = 0;
    // Eight turns of the legs: a leg round her takes up to two turns to walk, and every fourth is a rest.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(12000);
    while (std::chrono::steady_clock::now() < until) {
        const std::vector<Bytes> next = ann.Receive(1, 0.5);
        if (next.empty() || next[0][0] != server::kMoving) continue;
        const Bytes& message = next[0];
        Reader move(message, 1);
        const ObjectId who = move.Object();
        if (who.ident != 1 || who == kai) continue;
        const float toX = move.I16() / 100.0f, toZ = (move.I16(), move.I16() / 100.0f);
        if (from && *from != std::pair(toX, toZ)) {
            ++legs;
            // The nearest that the leg comes to her, by steps along it.
            float nearest = INFINITY;
            for (int step = 0; step <= 50; ++step) {
                const float t = static_cast<float>(step) / 50;
                nearest = std::min(nearest, std::hypot(from->first + (toX - from->first) * t - x,
                                                       from->second + (toZ - from->second) * t - z));
            }
            EXPECT_GE(nearest, 2 * kWalkerBody) << "leg " << legs;
        }
        from = std::pair(toX, toZ);
    }
    EXPECT_GE(legs, 3);
}

// The thorn trap stings a player whom the server sees in it, and everyone is told of the hurt; a report from far away,
// of another unit, or from a player whom a sting has killed changes nothing, and the log tells each sting before the
// death that it deals. The trap is the fifth unit that the server makes: after the two villagers, the crate and the
// bench.
TEST_F(DevserverGame, TheTrapStingsOnlyAPlayerWhoStandsInIt) {
    Client ann(mServer.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object;
    const ObjectId trap{2, 5};
    // The hurts that a report brings, without the fight that a sting starts.
    const auto report = [&](ObjectId unit) {
        ann.Send(Custom({Arg::Int(custom::kTrapEvent), Arg::Object(unit)}));
        return std::ranges::count_if(About(ann, server::kObjectChanges, kai, 0.4), [&](const Bytes& change) {
            return change != ObjectChanges(kai, {{"LogicState", Arg::Int(Meadow::kLogicFighting)}});
        });
    };
    EXPECT_EQ(report(trap), 0);
    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                     Arg::Float(-9), Arg::Float(0), Arg::Float(-10.5f), Arg::Float(3), Arg::Float(6)}));
    ann.Receive(100, 0.3);
    EXPECT_EQ(report({2, 4}), 0);
    EXPECT_EQ(report(trap), 1);

    ASSERT_EQ(mServer.SetPlayerHp("Kai", 10), 1);
    ann.Receive(100, 0.3);
    testing::internal::CaptureStderr();
    EXPECT_GE(report(trap), 1) << "the sting that kills";
    EXPECT_EQ(report(trap), 0) << "a dead player's report";
    const std::string log = testing::internal::GetCapturedStderr();
    const size_t stung = log.find("Kai is stung by the Thorn Trap"), kills = log.find("Thorn Trap kills a player");
    ASSERT_NE(kills, std::string::npos);
    EXPECT_LT(stung, kills);
    EXPECT_EQ(log.find("Kai is stung", stung + 1), std::string::npos) << log;
}

// The combat screen's get-up button and every quest run ask to free the player, which the log tells of, and a lock-on
// tells the target: all are served.
TEST_F(DevserverGame, TheRequestsToFreeThePlayerAndToLockOnAreServed) {
    Client ann(mServer.GamePort());
    MakeAndEnter(ann, "ann", "Kai");
    testing::internal::CaptureStderr();
    ann.Send(Custom({Arg::Int(custom::kFreeHeld), Arg::Int(0)}));
    ann.Send(Custom({Arg::Int(custom::kSelectTarget), Arg::Object({2, 1})}));
    ann.Send(Custom({Arg::Int(custom::kServerTimeAsk)}));
    ann.Receive(100, 0.5);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("is not served")));
    EXPECT_THAT(log, testing::HasSubstr("Kai asks to get up, and nothing holds him"));
}

// A table written to a file of this process's own, for a server to read.
std::filesystem::path TableFile(const std::string& name, const std::string& text) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("devserver-" + name + "-" + std::to_string(::getpid()) + ".xml");
    std::ofstream(file) << text;
    return file;
}

// A server with the NPC table's rows of the square's crate and bench, as the sample has them: the crate is offered
// from 2 m, the bench from 3 m of a free seat.
class DevserverSquareUses : public testing::Test {
protected:
    ~DevserverSquareUses() override { std::filesystem::remove(mNpcs); }

    static std::filesystem::path Npcs() {
        return TableFile("npcs", R"(<npcs><npc ID="20101" CarryType="0" SpringRange="2"/>)"
                                 R"(<npc ID="20102" SpringRange="3"/></npcs>)");
    }

    const std::filesystem::path mNpcs = Npcs();
    GameServer mServer{{.npcs = mNpcs, .isAccount = [](const std::string&) { return true; }}};
};

// A slow client offers the crate or the bench for seconds after its player walked off, so the server takes a use only
// from a player whom it last heard within the NPC's reach and a second of walking more (4.8 m of the crate, 6 m of a
// free seat): the crate from where it was last put down, the bench from its nearest free seat rather than its middle.
// A use from farther changes nothing.
TEST_F(DevserverSquareUses, OnlyAPlayerBesideTheCrateOrTheBenchTakesItUp) {
    Client ann(mServer.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object;
    // The square's things in the order that the server places them.
    const ObjectId crate{2, 3}, bench{2, 4};
    const auto walk = [&](float fromX, float fromZ, float x, float z) {
        ann.Send(
            Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(fromX), Arg::Float(0), Arg::Float(fromZ),
                    Arg::Float(x), Arg::Float(0), Arg::Float(z), Arg::Float(3), Arg::Float(6)}));
        ann.Receive(100, 0.3);
    };
    // Whether the use is taken: Kai's "CarryObject" or "SitDownObject" is set, for everyone.
    const auto use = [&](ObjectId npc) {
        ann.Send(Custom({Arg::Int(custom::kEventNpc), Arg::Int(event_npc::kUse), Arg::Object(npc)}));
        return !About(ann, server::kObjectChanges, kai, 0.4).empty();
    };
    const auto letGo = [&] {
        ann.Send(Custom({Arg::Int(custom::kEventNpc), Arg::Int(event_npc::kLetGo)}));
        ann.Receive(100, 0.4);
    };
    // The bench at (-2, 2.5), its free seats at (-2.5, 2.4) and (-1.5, 2.4).
    const struct {
        const char* what;
        float x, z;
        bool taken;
    } seats[] = {
        {"from 20 m", -2, 22.5f, false},
        {"from beside it", -2, 1.5f, true},
        {"from 5.7 m of its right seat, 6.2 m of its middle", 4.2f, 2.4f, true},
        {"from 6.5 m of its right seat", 5, 2.4f, false},
    };
    for (const auto& seat : seats) {
        walk(0, 0, seat.x, seat.z);
        EXPECT_EQ(use(bench), seat.taken) << "the bench " << seat.what;
        EXPECT_THAT(mServer.Describe(), testing::HasSubstr(seat.taken ? R"("seated":1)" : R"("seated":0)"))
            << seat.what;
        if (seat.taken) letGo();
    }
    // The crate at (3, -2.2).
    walk(0, 0, 3, 17.8f);
    EXPECT_FALSE(use(crate)) << "the crate from 20 m";
    walk(0, 0, 3, 2.8f);
    EXPECT_FALSE(use(crate)) << "the crate from 5 m";
    EXPECT_THAT(mServer.Describe(), testing::HasSubstr(R"("carried":false)"));
    walk(0, 0, 3, 2.3f);
    EXPECT_TRUE(use(crate)) << "the crate from 4.5 m";
    // Kai carries it north and puts it down a metre ahead of him, at (3, 11): it is used from there, not from where it
    // stood.
    walk(3, 2.3f, 3, 10);
    letGo();
    walk(3, 10, 3, -2.2f);
    EXPECT_FALSE(use(crate)) << "the crate from where it stood";
    walk(3, -2.2f, 3, 12);
    EXPECT_TRUE(use(crate)) << "the crate from beside where it was put down";
    EXPECT_THAT(mServer.Describe(), testing::HasSubstr(R"("carried":true)"));
}

TEST_F(DevserverGame, AClimbAndALeapAreToldToTheMoverAndTheOthers) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object;
    MakeAndEnter(bo, "bo", "Bo");
    // Kai's serial and the bytes of its id, as the answers below carry them.
    ASSERT_EQ(kai.ident, 1u);
    const std::string id = ToHex(Writer(0).Object(kai).bytes).substr(3);
    const auto move = [&](int mode, std::vector<Arg> rest) {
        Writer message(client::kCustom);
        message.I16(static_cast<int>(rest.size() + 2))
            .Argument(Arg::Int(custom::kRequestMove))
            .Argument(Arg::Int(mode));
        for (const Arg& arg : rest) message.Argument(arg);
        ann.Send(message);
    };
    const std::vector<Arg> tree{Arg::Int(1), Arg::Float(-3), Arg::Float(0), Arg::Float(15)};
    // From the spawn the tree is out of reach: nobody is told anything.
    move(13568, tree);
    EXPECT_THAT(About(ann, server::kPlaceAndStop, kai, 0.3), testing::IsEmpty());
    // Kai runs to the tree's foot and climbs; both players see it hang, and then climb down.
    move(1, {Arg::Float(0), Arg::Float(0), Arg::Float(0), Arg::Float(-3), Arg::Float(0), Arg::Float(14.5f),
             Arg::Float(3), Arg::Float(6)});
    move(13568, tree);
    for (Client* client : {&ann, &bo}) {
        const auto changes = About(*client, server::kObjectChanges, kai, 0.3);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(ToHex(changes[0]), "6D 00 " + id + " 01 00 20 00 00 35 00 00");
    }
    EXPECT_THAT(mServer.Describe(), testing::HasSubstr(R"("moveType":13568)"));
    move(13824, tree);
    for (Client* client : {&ann, &bo}) {
        const auto places = About(*client, server::kPlaceAndStop, kai, 0.3);
        ASSERT_FALSE(places.empty());
        EXPECT_EQ(ToHex(places.back()), "7D " + id + " D4 FE 00 00 DC 05 00 00 00 00");
    }
    // The leap goes to Kai as well as to Bo; its mode closes the message.
    move(13312, {Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(-11)});
    for (Client* client : {&ann, &bo}) {
        const auto flights = About(*client, server::kMoving, kai, 0.3);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(ToHex(flights[0]).substr(ToHex(flights[0]).size() - 11), "00 34 00 00");
    }
}

}  // namespace
}  // namespace devserver

namespace devserver {
namespace {

// The arguments of the first custom message `id` that comes to `client` within a few seconds, if any.
std::optional<std::vector<Arg>> Awaited(Client& client, int id) {
    for (int tries = 0; tries < 200; ++tries) {
        for (const Bytes& message : client.Receive(1, 0.05)) {
            const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
            if (args && (*args)[0].integer == id) return args;
        }
    }
    return std::nullopt;
}

class DevserverFights : public testing::Test {
protected:
    ~DevserverFights() override { std::filesystem::remove(mSkills); }

    // A skill table of attacks, written before the server reads it: the last cools down at once.
    static std::filesystem::path Skills() {
        return TableFile("skills",
                         R"(<skill_mains><skill_main ID="101" SkillStepType="Attack_Melee"/>)"
                         R"(<skill_main ID="102" SkillStepType="Attack_Melee" CoolDownValue="1"/>)"
                         R"(<skill_main ID="103" SkillStepType="Attack_Melee" CoolDownValue="0"/></skill_mains>)");
    }

    // Logs in, makes a ninja, enters and says that it is ready.
    void Enter(Client& client, const std::string& name) {
        MakeAndChoose(client, name, name);
        client.Send(Writer(client::kReady));
        // Casts are replayed only to players who are ready: wait until the server has taken this one's word for it.
        ASSERT_EQ(client.Receive(1).at(0)[0], server::kCustom);
    }

    const std::filesystem::path mSkills = Skills();
    GameServer mServer{{.skills = mSkills, .isAccount = [](const std::string&) { return true; }}};
};

TEST_F(DevserverFights, ACastIsReplayedToAllAnAimToTheOthersAndAThreatListToItsAsker) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    Enter(ann, "ann");
    Enter(bo, "bo");
    // An attack at the spawn, where no monster stands: it is taken all the same, as a swing at the air.
    const auto zero = Arg::Float(0);
    ann.Send(Custom(
        {Arg::Int(custom::kUseSkill), Arg::Int64(101), zero, zero, zero, zero, zero, zero, zero, Arg::Object({})}));
    const auto begin = Awaited(bo, custom::kSkillAction);
    ASSERT_TRUE(begin);
    EXPECT_EQ((*begin)[1].integer, kStageBegin);
    EXPECT_EQ((*begin)[3].integer, 101);
    EXPECT_TRUE(Awaited(ann, custom::kSkillAction));
    EXPECT_TRUE(Awaited(ann, custom::kSkillSuccess));

    ann.Send(Custom({Arg::Int(custom::kSyncAim), Arg::Float(0.5f), Arg::Float(1)}));
    const auto aim = Awaited(bo, custom::kSyncIK);
    ASSERT_TRUE(aim);
    EXPECT_EQ((*aim)[2].real, 0.5);

    const std::string state = mServer.Describe();
    const auto at = state.find("\"monsters\":[{\"name\":\"Meadow Boar\",\"id\":\"2-");
    ASSERT_NE(at, std::string::npos);
    const uint32_t serial = static_cast<uint32_t>(std::stoul(state.substr(state.find("2-", at) + 2)));
    bo.Send(Custom({Arg::Int(custom::kThreat), Arg::Object({2, serial})}));
    const auto threat = Awaited(bo, custom::kThreat);
    ASSERT_TRUE(threat);
    EXPECT_EQ((*threat)[1].object, (ObjectId{2, serial}));
}

// The copper amounts that the server set in the player's purse ("capital_rec", record 10), in the order sent: message
// 118 with the owner, the record, a count of one, the row, the column and the amount as an int64 at its end.
// The amounts of the purse's updates that reach the client until one of `last` comes, or no message has for five
// seconds, and for half a second after it, in which a wrong update after it would show: the wanderers' moves come
// between them, as many as they will.
std::vector<int64_t> PurseAmounts(Client& client, int64_t last) {
    constexpr size_t kRecordAt = 10, kAmountSize = 8;
    constexpr auto kLinger = std::chrono::milliseconds(500);
    std::vector<int64_t> amounts;
    std::optional<std::chrono::steady_clock::time_point> until;
    while (!until || std::chrono::steady_clock::now() < *until) {
        const std::vector<Bytes> next = client.Receive(1, 5);
        if (next.empty()) break;
        const Bytes& message = next[0];
        if (message[0] != 118 || message.size() < kRecordAt + 2 + kAmountSize || message[kRecordAt] != 10) continue;
        int64_t amount = 0;
        for (size_t byte = 0; byte < kAmountSize; ++byte)
            amount |= static_cast<int64_t>(message[message.size() - kAmountSize + byte]) << (8 * byte);
        amounts.push_back(amount);
        if (amount == last && !until) until = std::chrono::steady_clock::now() + kLinger;
    }
    return amounts;
}

// Ann takes the elder's quest, and her kill at the meadow counts for its kill step; what her client is told is her
// quest records' changes, and her client's own quest runs show in her "AutoQuest". The boar's coins go into her purse
// as her client reports them picked up, but no more than were dropped for her.
TEST_F(DevserverFights, AQuestIsAcceptedAndAMeadowKillCountsForIt) {
    mServer.SetMeadowStill(true);
    Client ann(mServer.GamePort());
    Enter(ann, "ann");
    ann.Send(Custom({Arg::Int(custom::kQuest), Arg::Int(quest_request::kAccept), Arg::Int64(2001), Arg::Int64(0)}));
    ann.Send(Custom({Arg::Int(custom::kQuest), Arg::Int(quest_request::kAutoQuest), Arg::Int64(2001)}));
    const auto held = [&] {
        const std::string state = mServer.Describe();
        return state.substr(state.find("\"quests\""));
    };
    for (int tries = 0; tries < 100 && held().find("\"held\":[{") == std::string::npos; ++tries) ann.Receive(1, 0.05);
    EXPECT_NE(
        held().find(R"("acceptable":[],"held":[{"id":2001,"state":1,"criterion":200101,"progress":0,"total":3}])"),
        std::string::npos)
        << held();

    // To the boar, and eight bites of the quick attack.
    const std::string state = mServer.Describe();
    const size_t at = state.find("\"monsters\":[{\"name\":\"Meadow Boar\",\"id\":\"2-");
    ASSERT_NE(at, std::string::npos);
    const ObjectId boar{2, static_cast<uint32_t>(std::stoul(state.substr(state.find("2-", at) + 2)))};
    const auto number = [&](const char* key) {
        return std::stof(state.substr(state.find(key, at) + std::strlen(key)));
    };
    const float x = number("\"x\":"), z = number("\"z\":");
    ann.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(0), Arg::Float(x), Arg::Float(0), Arg::Float(z - 1),
                     Arg::Float(0), Arg::Float(0)}));
    const auto zero = Arg::Float(0);
    for (int bite = 0; bite < 8; ++bite) {
        ann.Receive(1, 0.2);
        ann.Send(Custom({Arg::Int(custom::kUseSkill), Arg::Int64(102), Arg::Float(x), zero, Arg::Float(z - 1), zero,
                         zero, zero, zero, Arg::Object(boar)}));
    }
    for (int tries = 0; tries < 100 && held().find("\"progress\":1") == std::string::npos; ++tries)
        ann.Receive(1, 0.05);
    EXPECT_NE(held().find(R"("criterion":200101,"progress":1,"total":3)"), std::string::npos) << held();

    const auto pickUp = [&](int64_t item, int64_t amount) {
        ann.Send(Custom({Arg::Int(custom::kPickUpDrop), Arg::Int64(item), Arg::Int64(amount)}));
    };
    pickUp(Meadow::kDropCoins, 10);
    EXPECT_THAT(PurseAmounts(ann, 10), ElementsAre(10));
    // Forty more than the thirty dropped, another item, and coins after all of them are in: only twenty go in.
    pickUp(Meadow::kDropCoins, 40);
    pickUp(Meadow::kDropCoins + 1, 10);
    pickUp(Meadow::kDropCoins, 10);
    EXPECT_THAT(PurseAmounts(ann, 30), ElementsAre(30));
}

// What of a player's experience a message tells it ("PlayerExp" of its own object), if anything.
std::optional<int64_t> ExpTold(const Bytes& message, ObjectId self) {
    if (message[0] != server::kObjectChanges) return std::nullopt;
    Reader reader(message, 2);
    if (reader.Object() != self) return std::nullopt;
    const std::map<std::string, int64_t> props = IntegerProps(reader);
    const auto found = props.find("PlayerExp");
    return found == props.end() ? std::nullopt : std::optional(found->second);
}

// Each boar that a player fells gives experience by its level (3, 4 and 5), and the elder's first quest handed in
// gives its own: the player's experience bar fills as it is told.
TEST_F(DevserverFights, FelledBoarsAndAHandedInQuestGiveExperience) {
    mServer.SetMeadowStill(true);
    Client ann(mServer.GamePort());
    const std::vector<Bytes> entry = MakeAndChoose(ann, "ann", "ann");
    ASSERT_EQ(entry.size(), 4u);
    const ObjectId self = Reader(entry[2], 1).Object();
    EXPECT_EQ(IntegerProps(entry[3])["PlayerExp"], 0);
    ann.Send(Writer(client::kReady));
    ASSERT_FALSE(ann.Receive(1).empty());
    std::vector<int64_t> told;
    // Messages until `until` holds of one, or for ten seconds (the wanderers' moves come among them); the experience
    // that they tell is kept.
    const auto listen = [&](const std::function<bool(const Bytes&)>& until) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < end) {
            const std::vector<Bytes> next = ann.Receive(1, 5);
            if (next.empty()) return;
            if (const auto exp = ExpTold(next[0], self)) told.push_back(*exp);
            if (until(next[0])) return;
        }
    };
    const auto cast = [](const Bytes& message) {
        const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
        return args && (*args)[0].integer == custom::kSkillSuccess;
    };
    const auto quest = [&](int request, int64_t id) {
        ann.Send(Custom({Arg::Int(custom::kQuest), Arg::Int(request), Arg::Int64(id), Arg::Int64(0)}));
    };
    quest(quest_request::kAccept, 2001);

    const auto zero = Arg::Float(0);
    for (const char* name : {"Meadow Boar", "Grey Boar", "Old Tusker"}) {
        const auto monster = [&] {
            const nlohmann::json state = nlohmann::json::parse(mServer.Describe());
            for (const nlohmann::json& seen : state["monsters"])
                if (seen["name"] == name) return seen;
            return nlohmann::json{};
        };
        const nlohmann::json boar = monster();
        ASSERT_FALSE(boar.is_null()) << name;
        const std::string id = boar["id"];
        const ObjectId target{2, static_cast<uint32_t>(std::stoul(id.substr(id.find('-') + 1)))};
        const float x = boar["x"], z = boar["z"];
        ann.Send(
            Custom({Arg::Int(custom::kRequestMove), Arg::Int(0), Arg::Float(x), zero, Arg::Float(z - 1), zero, zero}));
        for (int bite = 0; bite < 20 && !monster()["dead"].get<bool>(); ++bite) {
            ann.Send(Custom({Arg::Int(custom::kUseSkill), Arg::Int64(103), Arg::Float(x), zero, Arg::Float(z - 1), zero,
                             zero, zero, zero, Arg::Object(target)}));
            listen(cast);
        }
        ASSERT_TRUE(monster()["dead"].get<bool>()) << name;
    }
    // The three kills done, the escort home finishes the quest, and it is handed in.
    ann.Send(Custom({Arg::Int(custom::kQuest), Arg::Int(quest_request::kReached), Arg::Int64(200102)}));
    quest(quest_request::kSubmit, 2001);
    constexpr int64_t kAll = 45 + 60 + 75 + 360;
    listen([&](const Bytes&) { return !told.empty() && told.back() == kAll; });
    EXPECT_THAT(told, ElementsAre(45, 45 + 60, 45 + 60 + 75, kAll));
}

// A role keeps its purse, level and experience from one login to the next, as long as the server runs: Ann fells a
// boar, picks up its coins and leaves; when she logs in again and chooses her ninja, her client is shown the coins and
// the experience that she had, and a ninja of the same name made anew after hers was deleted starts with nothing.
TEST_F(DevserverFights, ARolesPurseAndExperienceOutlastItsLogins) {
    mServer.SetMeadowStill(true);
    const auto player = [&] {
        const nlohmann::json state = nlohmann::json::parse(mServer.Describe());
        return state["players"].empty() ? nlohmann::json{} : state["players"][0];
    };
    {
        Client ann(mServer.GamePort());
        const std::vector<Bytes> entry = MakeAndChoose(ann, "ann", "ann");
        ASSERT_EQ(entry.size(), 4u);
        const ObjectId self = Reader(entry[2], 1).Object();
        ann.Send(Writer(client::kReady));
        const nlohmann::json state = nlohmann::json::parse(mServer.Describe());
        nlohmann::json boar;
        for (const nlohmann::json& seen : state["monsters"])
            if (seen["name"] == "Meadow Boar") boar = seen;
        ASSERT_FALSE(boar.is_null());
        const std::string id = boar["id"];
        const ObjectId target{2, static_cast<uint32_t>(std::stoul(id.substr(id.find('-') + 1)))};
        const float x = boar["x"], z = boar["z"];
        const auto zero = Arg::Float(0);
        ann.Send(
            Custom({Arg::Int(custom::kRequestMove), Arg::Int(0), Arg::Float(x), zero, Arg::Float(z - 1), zero, zero}));
        // Bites until the kill's experience is told.
        bool felled = false;
        for (int bite = 0; bite < 20 && !felled; ++bite) {
            ann.Send(Custom({Arg::Int(custom::kUseSkill), Arg::Int64(103), Arg::Float(x), zero, Arg::Float(z - 1), zero,
                             zero, zero, zero, Arg::Object(target)}));
            for (const Bytes& message : ann.Receive(100, 0.1)) felled = felled || ExpTold(message, self) == 45;
        }
        for (int more = 0; more < 100 && !felled; ++more)
            for (const Bytes& message : ann.Receive(1)) felled = ExpTold(message, self) == 45;
        ASSERT_TRUE(felled);
        ann.Send(Custom({Arg::Int(custom::kPickUpDrop), Arg::Int64(Meadow::kDropCoins), Arg::Int64(30)}));
        EXPECT_THAT(PurseAmounts(ann, 30), ElementsAre(30));
    }
    // The server notices a closed connection on its own thread.
    const auto waitGone = [&] {
        while (!player().is_null()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    waitGone();

    const auto comeBack = [&](Client& ann) {
        ann.Send(Login("ann"));
        ann.Receive(2);
        ann.Send(Writer(client::kChooseRole).Text("ann"));
        const std::vector<Bytes> entry = ann.Receive(4);
        if (entry.size() != 4 || entry[3][0] != server::kAddObject) return std::map<std::string, int64_t>{};
        ann.Send(Writer(client::kReady));
        ann.Receive(1);
        return IntegerProps(entry[3]);
    };
    {
        Client ann(mServer.GamePort());
        const std::map<std::string, int64_t> props = comeBack(ann);
        EXPECT_EQ(props.contains("PlayerExp") ? props.at("PlayerExp") : -1, 45) << "the experience shown";
        EXPECT_EQ(props.contains("Level") ? props.at("Level") : -1, 1);
        EXPECT_EQ(player()["coins"], 30) << "the purse that her records show";
    }
    waitGone();
    Client ann(mServer.GamePort());
    ann.Send(Login("ann"));
    ann.Receive(2);
    ann.Send(Writer(client::kDeleteRole).Text("ann"));
    ann.Receive(1);
    ann.Send(Writer(client::kCreateRole).I32(0).U8(0).Text("ann").I16(0));
    ann.Receive(1);
    ann.Send(Writer(client::kChooseRole).Text("ann"));
    const std::vector<Bytes> entry = ann.Receive(4);
    ASSERT_EQ(entry.size(), 4u);
    EXPECT_EQ(IntegerProps(entry[3])["PlayerExp"], 0) << "a new ninja of the same name";
    EXPECT_EQ(player()["coins"], 0);
}

// An embrace that names its asker or is taken unasked changes nothing; one asked and taken sets the pair's steps
// and partners for everyone, and a break from either clears them.
TEST_F(DevserverGame, AnEmbraceIsAskedForTakenAndEnded) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object, bob = MakeAndEnter(bo, "bo", "Bo").object;
    const auto play = [](Client& client, int kind, std::optional<ObjectId> partner) {
        std::vector<Arg> args{Arg::Int(custom::kPlayAction), Arg::Int(kind), Arg::Int(play_action::kEmbrace)};
        if (partner) args.push_back(Arg::Object(*partner));
        Writer message(client::kCustom);
        message.I16(static_cast<int>(args.size()));
        for (const Arg& arg : args) message.Argument(arg);
        client.Send(message);
    };
    play(ann, play_action::kSet, kai);
    play(bo, play_action::kAccept, kai);
    EXPECT_THAT(About(bo, server::kObjectChanges, kai, 0.3), testing::IsEmpty());
    EXPECT_THAT(About(ann, server::kObjectChanges, bob, 0.3), testing::IsEmpty());

    play(ann, play_action::kSet, bob);
    const auto asked = Awaited(bo, custom::kPlayAction);
    ASSERT_TRUE(asked);
    ASSERT_EQ(asked->size(), 4u);
    EXPECT_EQ((*asked)[1].integer, play_action::kAsked);
    EXPECT_EQ((*asked)[3].object, kai);
    play(bo, play_action::kAccept, kai);
    // The action and its step, then the partner, for each of the two.
    EXPECT_EQ(About(ann, server::kObjectChanges, bob, 0.5).size(), 2u);
    EXPECT_EQ(About(bo, server::kObjectChanges, kai, 0.5).size(), 2u);
    play(bo, play_action::kBreak, std::nullopt);
    EXPECT_EQ(About(ann, server::kObjectChanges, kai, 0.5).size(), 2u);

    // The one held gets up out of the embrace with the combat screen's get-up button; the holder's own press frees
    // nobody.
    play(ann, play_action::kSet, bob);
    ASSERT_TRUE(Awaited(bo, custom::kPlayAction));
    play(bo, play_action::kAccept, kai);
    ASSERT_EQ(About(ann, server::kObjectChanges, bob, 0.5).size(), 2u);
    ASSERT_EQ(About(bo, server::kObjectChanges, kai, 0.5).size(), 2u);
    ann.Send(Custom({Arg::Int(custom::kFreeHeld), Arg::Int(0)}));
    EXPECT_THAT(About(bo, server::kObjectChanges, kai, 0.4), testing::IsEmpty());
    // What the one held sends while he fights on in the other's arms frees nobody.
    for (const int other : {custom::kSelectTarget, custom::kFastRun, custom::kAutoFightState, custom::kHeartBeatAnswer})
        bo.Send(Custom({Arg::Int(other), Arg::Int(0)}));
    EXPECT_THAT(About(ann, server::kObjectChanges, kai, 0.4), testing::IsEmpty());
    bo.Send(Custom({Arg::Int(custom::kFreeHeld), Arg::Int(0)}));
    EXPECT_EQ(About(ann, server::kObjectChanges, kai, 0.5).size(), 2u);
}

// A player who dies in another's arms is let go at once, for everyone: his arms are free, and nobody lifts the dead.
TEST_F(DevserverGame, APlayerWhoDiesHeldIsLetGo) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object, bob = MakeAndEnter(bo, "bo", "Bo").object;
    const auto play = [](Client& client, int kind, ObjectId partner) {
        client.Send(Custom(
            {Arg::Int(custom::kPlayAction), Arg::Int(kind), Arg::Int(play_action::kEmbrace), Arg::Object(partner)}));
    };
    // Bo stands in the thorn trap, where a sting can kill him, and Kai takes him in his arms.
    bo.Send(Custom({Arg::Int(custom::kRequestMove), Arg::Int(1), Arg::Float(0), Arg::Float(0), Arg::Float(0),
                    Arg::Float(-9), Arg::Float(0), Arg::Float(-10.5f), Arg::Float(3), Arg::Float(6)}));
    play(ann, play_action::kSet, bob);
    ASSERT_TRUE(Awaited(bo, custom::kPlayAction));
    play(bo, play_action::kAccept, kai);
    ASSERT_EQ(About(ann, server::kObjectChanges, bob, 0.5).size(), 2u);
    ann.Receive(100, 0.2);

    ASSERT_EQ(mServer.SetPlayerHp("Bo", 10), 1);
    testing::internal::CaptureStderr();
    bo.Send(Custom({Arg::Int(custom::kTrapEvent), Arg::Object({2, 5})}));
    const std::vector<Bytes> told = ann.Receive(100, 0.5);
    const auto toldOf = [&](const Bytes& change) { return std::ranges::find(told, change) != told.end(); };
    for (const ObjectId partner : {kai, bob}) {
        EXPECT_TRUE(toldOf(ObjectChanges(partner, {{"SnsActObj", Arg::Object({})}})))
            << "the partner of " << partner.serial << " is cleared";
        EXPECT_TRUE(toldOf(ObjectChanges(partner, {{"SnsActivity", Arg::Int(0)}, {"SnsActStep", Arg::Int(0)}})));
    }
    bo.Send(Custom({Arg::Int(custom::kFreeHeld), Arg::Int(0)}));
    play(ann, play_action::kSet, bob);
    ann.Receive(100, 0.4);
    const std::string log = testing::internal::GetCapturedStderr();
    const size_t kills = log.find("Thorn Trap kills a player"), ends = log.find("an embrace ends");
    ASSERT_NE(kills, std::string::npos) << log;
    ASSERT_NE(ends, std::string::npos) << log;
    EXPECT_LT(kills, ends);
    EXPECT_THAT(log, testing::HasSubstr("Bo asks to get up, and nothing holds him"));
    EXPECT_THAT(log, testing::HasSubstr("an embrace of Kai names a player who is dead"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Kai asks Bo for an embrace")));
}

// An ask for an embrace that is not taken in time lapses: its asker is told, in a system line, who did not answer, and
// a take that comes after it starts nothing. An ask that was taken tells nobody so.
TEST(DevserverEmbraceAsk, AnAskNotTakenInTimeLapsesAndItsAskerIsTold) {
    constexpr double kAsk = 2;
    GameServer server{{.askSeconds = kAsk, .isAccount = [](const std::string&) { return true; }}};
    Client ann(server.GamePort()), bo(server.GamePort());
    const ObjectId kai = MakeAndEnter(ann, "ann", "Kai").object, bob = MakeAndEnter(bo, "bo", "Bo").object;
    const auto play = [](Client& client, int kind, ObjectId partner) {
        client.Send(Custom(
            {Arg::Int(custom::kPlayAction), Arg::Int(kind), Arg::Int(play_action::kEmbrace), Arg::Object(partner)}));
    };
    play(ann, play_action::kSet, bob);
    ASSERT_TRUE(Awaited(bo, custom::kPlayAction));
    play(bo, play_action::kAccept, kai);
    ASSERT_EQ(About(ann, server::kObjectChanges, bob, 0.5).size(), 2u);
    ann.Send(Custom({Arg::Int(custom::kPlayAction), Arg::Int(play_action::kBreak), Arg::Int(play_action::kEmbrace)}));

    play(ann, play_action::kSet, bob);
    ASSERT_TRUE(Awaited(bo, custom::kPlayAction));
    std::vector<Bytes> lines;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kAsk + 1.5);
         std::chrono::steady_clock::now() < until;) {
        for (Bytes& message : ann.Receive(1, 0.1)) {
            if (message[0] == server::kSystemInfo) lines.push_back(std::move(message));
        }
    }
    EXPECT_THAT(lines, ElementsAre(SystemInfo(kNoticeInfo, "Bo did not answer.")));
    play(bo, play_action::kAccept, kai);
    EXPECT_THAT(About(ann, server::kObjectChanges, bob, 0.5), testing::IsEmpty()) << "a late take starts nothing";
}

// What `player` is told of its team, in order: "number N" for its own team number, "record" for a run of changes of its
// team record.
std::vector<std::string> TeamNews(Client& player, ObjectId self) {
    std::vector<std::string> news;
    for (const Bytes& message : player.Receive(60, 0.5)) {
        const int id = message[0];
        Reader reader(message, id == server::kObjectChanges ? 2 : 1);
        if (id == server::kObjectChanges && reader.Object() == self) {
            const std::map<std::string, int64_t> props = IntegerProps(reader);
            if (props.contains("TeamID")) news.push_back("number " + std::to_string(props.at("TeamID")));
        } else if (id == server::kRecordAddRow || id == server::kRecordDeleteRow) {
            reader.U8();
            const bool ours = reader.Object() == self && reader.I16() == static_cast<int>(RecordId::Team);
            if (ours && (news.empty() || news.back() != "record")) news.push_back("record");
        }
    }
    return news;
}

// Whoever a team change concerns is told its team number ahead of the team's record, which the client's team tab
// needs, and 0 once out of the team; a team formed later has a number of its own.
TEST_F(DevserverGame, ATeamsNumberComesAheadOfItsRecord) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai"), bob = MakeAndEnter(bo, "bo", "Bo");
    const auto ask = [](Client& player, int request, int64_t member = 0) {
        player.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(request), Arg::Int64(member)}));
    };
    ask(ann, team::kCreate);
    EXPECT_THAT(TeamNews(ann, kai.object), ElementsAre("number 1", "record"));
    ask(bo, team::kJoin, kai.guid);
    EXPECT_THAT(TeamNews(bo, bob.object), ElementsAre("number 1", "record"));
    EXPECT_THAT(TeamNews(ann, kai.object), ElementsAre("number 1", "record"));
    ask(bo, team::kLeave);
    EXPECT_THAT(TeamNews(bo, bob.object), ElementsAre("number 0", "record"));
    EXPECT_THAT(TeamNews(ann, kai.object), ElementsAre("number 1", "record"));
    ask(ann, team::kLeave);
    EXPECT_THAT(TeamNews(ann, kai.object), ElementsAre("number 0", "record"));
    ask(bo, team::kCreate);
    EXPECT_THAT(TeamNews(bo, bob.object), ElementsAre("number 2", "record"));
}

// The looks (clothing, cut pieces and jewelry joined by "#") of each member in the team records that `player` is told,
// by the member's guid, the last told for each.
std::map<int64_t, std::string> TeamLooks(Client& player, ObjectId self) {
    std::map<int64_t, std::string> looks;
    for (const Bytes& message : player.Receive(60, 0.5)) {
        if (message[0] != server::kRecordAddRow) continue;
        Reader reader(message, 1);
        reader.U8();
        if (reader.Object() != self || reader.I16() != static_cast<int>(RecordId::Team)) continue;
        reader.I16();
        for (int rows = reader.I16(); rows > 0; --rows) {
            const int64_t guid = reader.I64();
            reader.Text();
            for (int column = 2; column < 10; ++column) reader.I32();
            reader.I64(), reader.I64(), reader.I32();
            looks[guid] = reader.Text();
            reader.I32(), reader.Text(), reader.I32(), reader.I32();
        }
    }
    return looks;
}

// A member's row says what he wears, so that his teammates' rows show his garb, and a change of dress tells the team
// its record again.
TEST_F(DevserverGame, TheTeamsRowsSayWhatEachMemberWears) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai"), bob = MakeAndEnter(bo, "bo", "Bo");
    ann.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(team::kCreate), Arg::Int64(0)}));
    ann.Receive(60, 0.5);
    bo.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(team::kJoin), Arg::Int64(kai.guid)}));
    EXPECT_THAT(TeamLooks(ann, kai.object),
                (std::map<int64_t, std::string>{{kai.guid, "101##1"}, {bob.guid, "101##1"}}));
    bo.Receive(60, 0.5);
    bo.Send(Custom({Arg::Int(custom::kDress), Arg::Int(102), Arg::Text("3,5")}));
    EXPECT_EQ(TeamLooks(ann, kai.object)[bob.guid], "102#3,5#1");
    EXPECT_EQ(TeamLooks(bo, bob.object)[bob.guid], "102#3,5#1");
}

using ToldHp = std::tuple<int64_t, int64_t, int64_t>;

// The teammates' HP in `message` if it tells one (custom 109 of "Hp"), as guid, HP and most HP.
std::optional<ToldHp> TeammateHpIn(const Bytes& message) {
    const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
    if (!args || args->size() < 5 || (*args)[0].integer != custom::kTeamPropChange || (*args)[2].text != "Hp")
        return std::nullopt;
    return ToldHp{(*args)[1].integer, (*args)[3].integer, (*args)[4].integer};
}

// The teammates' HP that `player` is told within `seconds`, in the order told: for what must not come, or may.
std::vector<ToldHp> TeammatesHp(Client& player, double seconds = 0.5) {
    std::vector<ToldHp> told;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        for (const Bytes& message : player.Receive(1, std::chrono::duration<double>(end - now).count())) {
            if (const auto hp = TeammateHpIn(message)) told.push_back(*hp);
        }
    }
    return told;
}

// The teammates' HP that `player` is told up to and with the first that `wanted` takes, which a loaded machine may
// be slow to send: it waits as long as the server's other answers are waited for, and returns what came.
std::vector<ToldHp> TeammatesHpUntil(Client& player, const std::function<bool(const ToldHp&)>& wanted) {
    constexpr double kPatience = 30;
    std::vector<ToldHp> told;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatience);
    while (std::chrono::steady_clock::now() < end) {
        for (const Bytes& message : player.Receive(1, 1)) {
            const auto hp = TeammateHpIn(message);
            if (!hp) continue;
            told.push_back(*hp);
            if (wanted(*hp)) return told;
        }
    }
    return told;
}

// A teammate's bar shows what is left of its HP: the team's news, the ask for the teammates' HP and the HP told again
// now and then tell the HP that the player has, not the HP that it came in with, and each change of it is told to the
// teammates as it comes; a player's own HP, and a former teammate's, are not told.
TEST_F(DevserverGame, TeammatesAreToldWhatIsLeftOfAPlayersHp) {
    using testing::_;
    using testing::Each;
    using testing::FieldsAre;
    using testing::IsEmpty;
    using testing::Not;
    mServer.SetMeadowStill(true);
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai"), bob = MakeAndEnter(bo, "bo", "Bo");
    const auto ask = [](Client& player, int request, int64_t member = 0) {
        player.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(request), Arg::Int64(member)}));
    };
    const auto lastOf = [](const std::vector<ToldHp>& told) { return told.empty() ? ToldHp{} : told.back(); };
    const auto any = [](const ToldHp&) { return true; };
    ASSERT_EQ(mServer.SetPlayerHp("Bo", 632), 1);
    EXPECT_THAT(TeammatesHp(ann), IsEmpty()) << "no team yet";
    ask(ann, team::kCreate);
    TeammatesHp(ann);
    ask(bo, team::kJoin, kai.guid);
    std::vector<ToldHp> told = TeammatesHpUntil(ann, any);
    EXPECT_THAT(told, Not(IsEmpty()));
    EXPECT_THAT(told, Each(FieldsAre(bob.guid, 632, 1000)));
    told = TeammatesHpUntil(bo, any);
    EXPECT_THAT(told, Not(IsEmpty()));
    EXPECT_THAT(told, Each(FieldsAre(kai.guid, 1000, 1000)));
    ASSERT_EQ(mServer.SetPlayerHp("Bo", 30), 1);
    const ToldHp hurt{bob.guid, 30, 1000};
    EXPECT_EQ(lastOf(TeammatesHpUntil(ann, [&](const ToldHp& hp) { return hp == hurt; })), hurt);
    EXPECT_THAT(TeammatesHp(bo, 1.5), Each(FieldsAre(kai.guid, _, _))) << "a player's own HP is not a teammate's";
    ask(ann, team::kSyncMemberProp);
    EXPECT_EQ(lastOf(TeammatesHpUntil(ann, [&](const ToldHp& hp) { return hp == hurt; })), hurt);
    ask(bo, team::kLeave);
    // Once Bo is out the resends stop: a second and a half without one tells that the leave has been taken.
    for (int tries = 0; tries < 20 && !TeammatesHp(ann, 1.5).empty(); ++tries) {
    }
    ASSERT_EQ(mServer.SetPlayerHp("Bo", 500), 1);
    EXPECT_THAT(TeammatesHp(ann, 1.5), IsEmpty()) << "out of the team";
}

// A player's team record and teammates' places as its client holds them, replaying what it is sent.
struct HeldTeam {
    int rows = 0;
    std::set<int64_t> places;
    // What a message would have the client remove or replace that it does not hold.
    std::vector<std::string> faults;

    void Replay(const Bytes& message, ObjectId self) {
        const int id = message[0];
        if (id == server::kRecordAddRow || id == server::kRecordDeleteRow) {
            Reader reader(message, 1);
            reader.U8();
            if (reader.Object() != self || reader.I16() != static_cast<int>(RecordId::Team)) return;
            const int row = reader.I16();
            const std::string at = std::to_string(row) + " of " + std::to_string(rows);
            if (id == server::kRecordAddRow) {
                if (row > rows) faults.push_back("rows added at " + at);
                rows += reader.I16();
            } else if (row >= rows) {
                faults.push_back("row removed at " + at);
            } else {
                --rows;
            }
        } else if (const auto args = id == server::kCustom ? ReadCustom(message) : std::nullopt;
                   args && (*args)[0].integer == custom::kMemberPosition) {
            const int64_t action = (*args)[1].integer;
            if (action == member_position::kSet) places.insert((*args)[3].integer);
            if (action == member_position::kRemoveAll) places.clear();
        }
    }
    // Until nothing more comes for a while.
    void ReplayAll(Client& player, ObjectId self) {
        for (std::vector<Bytes> batch; !(batch = player.Receive(200, 0.3)).empty();) {
            for (const Bytes& message : batch) Replay(message, self);
        }
    }
};

// Two players' team requests at once, each answered on the player's own connection: the leader asks for its team's
// news again and again while the other joins and leaves. Each is told every change whole and in its order, so that
// its client, which removes the rows it holds and adds the new ones, never removes a row it has not got, and holds
// the team as it ends.
TEST_F(DevserverGame, TeamNewsReachEachPlayerWholeAndInTheirOrder) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai"), bob = MakeAndEnter(bo, "bo", "Bo");
    const auto ask = [](Client& player, int request, int64_t member = 0) {
        player.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(request), Arg::Int64(member)}));
    };
    HeldTeam annHolds, boHolds;
    ask(ann, team::kCreate);
    annHolds.ReplayAll(ann, kai.object);
    ASSERT_EQ(annHolds.rows, 1);
    // Rounds of a join and a leave, each side by side with the leader's asks; read now and then, so that neither
    // client's socket fills.
    constexpr int kRounds = 300, kRoundsBetweenReads = 25;
    for (int round = 1; round <= kRounds; ++round) {
        ask(bo, team::kJoin, kai.guid);
        ask(ann, team::kSyncMemberProp);
        ask(bo, team::kLeave);
        ask(ann, team::kSyncMemberProp);
        if (round % kRoundsBetweenReads != 0) continue;
        for (const Bytes& message : ann.Receive(1000, 0.05)) annHolds.Replay(message, kai.object);
        for (const Bytes& message : bo.Receive(1000, 0.05)) boHolds.Replay(message, bob.object);
    }
    annHolds.ReplayAll(ann, kai.object);
    boHolds.ReplayAll(bo, bob.object);
    EXPECT_THAT(annHolds.faults, testing::IsEmpty());
    EXPECT_THAT(boHolds.faults, testing::IsEmpty());
    EXPECT_EQ(annHolds.rows, 1);
    EXPECT_THAT(annHolds.places, testing::IsEmpty());
    EXPECT_EQ(boHolds.rows, 0);
    EXPECT_THAT(boHolds.places, testing::IsEmpty());
}

// The next `count` words of its team that `player` is told, each as "team TEXT" for a system text on the team's chat
// channel or "system TEXT" for a system line; fewer when they have not come within 10 s, among the wanderers' moves
// and the HP that keep coming.
std::vector<std::string> TeamWordsTold(Client& player, size_t count = 1) {
    std::vector<std::string> words;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (words.size() < count && std::chrono::steady_clock::now() < end) {
        const std::vector<Bytes> next = player.Receive(1, 5);
        if (next.empty()) break;
        const Bytes& message = next[0];
        if (message[0] == server::kSystemInfo && message.size() > 3) {
            words.push_back("system " + std::string(message.begin() + 3, message.end() - 1));
            continue;
        }
        const auto args = message[0] == server::kCustom ? ReadCustom(message) : std::nullopt;
        if (!args || args->size() < 6 || (*args)[0].integer != custom::kChat || (*args)[1].integer != 22) continue;
        words.push_back(((*args)[2].integer == kTeamChannel ? "team " : "channel ") + (*args)[5].text);
    }
    return words;
}

// Forming, joining, following and leaving a team are put into words for those they concern: on the team's channel
// for those in the team, and as a system line for a player whose team is over. A player's next word shows that it
// was told nothing between.
TEST_F(DevserverGame, ATeamsLifeIsPutIntoWordsForItsMembers) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort()), cy(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai");
    MakeAndEnter(bo, "bo", "Bo");
    MakeAndEnter(cy, "cy", "Cy");
    const auto ask = [](Client& player, int request, int64_t member = 0) {
        player.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(request), Arg::Int64(member)}));
    };
    ask(ann, team::kCreate);
    EXPECT_THAT(TeamWordsTold(ann), ElementsAre("team You form a team."));
    ask(bo, team::kJoin, kai.guid);
    EXPECT_THAT(TeamWordsTold(bo), ElementsAre("team You join Kai's team."));
    ask(cy, team::kJoin, kai.guid);
    EXPECT_THAT(TeamWordsTold(cy), ElementsAre("team You join Kai's team."));
    EXPECT_THAT(TeamWordsTold(ann, 2), ElementsAre("team Bo joins the team.", "team Cy joins the team."));
    EXPECT_THAT(TeamWordsTold(bo), ElementsAre("team Cy joins the team."));

    // A follow asked twice is one; the leader follows nobody.
    ask(bo, team::kFollow);
    ask(bo, team::kFollow);
    ask(bo, team::kFollowCancel);
    EXPECT_THAT(TeamWordsTold(bo, 2), ElementsAre("team You follow Kai.", "team You no longer follow Kai."));
    ask(ann, team::kFollow);

    ask(cy, team::kLeave);
    EXPECT_THAT(TeamWordsTold(cy), ElementsAre("team You leave Kai's team."));
    EXPECT_THAT(TeamWordsTold(ann), ElementsAre("team Cy leaves the team."));
    EXPECT_THAT(TeamWordsTold(bo), ElementsAre("team Cy leaves the team."));
    ask(bo, team::kFollow);
    EXPECT_THAT(TeamWordsTold(bo), ElementsAre("team You follow Kai."));
    // The follow that the team's end stops needs no word of its own, and a former member hears nothing of the end.
    ask(ann, team::kLeave);
    EXPECT_THAT(TeamWordsTold(ann), ElementsAre("team You leave, and your team breaks up."));
    ask(bo, team::kCreate);
    EXPECT_THAT(TeamWordsTold(bo, 2), ElementsAre("team Kai leaves, and the team breaks up.", "team You form a team."));
    ask(cy, team::kCreate);
    EXPECT_THAT(TeamWordsTold(cy), ElementsAre("team You form a team."));
}

// What `player` hears of its calls to gather, of whom it follows and of its team's words, in their order: "call NAME
// KIND at ROW" for a row of its request record, "drop ROW" for one taken out, "follows GUID" and the words.
std::vector<std::string> GatherNews(Client& player, ObjectId self, size_t count, double seconds = 10) {
    std::vector<std::string> news;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (news.size() < count && std::chrono::steady_clock::now() < end) {
        const std::vector<Bytes> next = player.Receive(1, seconds);
        if (next.empty()) break;
        const Bytes& message = next[0];
        const int id = message[0];
        if (id == server::kSystemInfo && message.size() > 3) {
            news.emplace_back(message.begin() + 3, message.end() - 1);
            continue;
        }
        Reader reader(message, id == server::kObjectChanges ? 2 : 1);
        if (id == server::kObjectChanges && reader.Object() == self) {
            const std::map<std::string, int64_t> props = IntegerProps(reader);
            if (props.contains("TeamFollowRGUID"))
                news.push_back("follows " + std::to_string(props.at("TeamFollowRGUID")));
        } else if (id == server::kRecordAddRow || id == server::kRecordDeleteRow) {
            reader.U8();
            if (reader.Object() != self || reader.I16() != static_cast<int>(RecordId::Requests)) continue;
            const int row = reader.I16();
            if (id == server::kRecordDeleteRow) {
                news.push_back("drop " + std::to_string(row));
                continue;
            }
            reader.I16();
            reader.I64();
            const std::string name = reader.Text();
            for (int column = 2; column < 6; ++column) reader.I32();
            news.push_back("call " + name + " " + std::to_string(reader.I32()) + " at " + std::to_string(row));
        } else if (const auto args = id == server::kCustom ? ReadCustom(message) : std::nullopt;
                   args && args->size() >= 6 && (*args)[0].integer == custom::kChat && (*args)[1].integer == 22) {
            news.push_back((*args)[5].text);
        }
    }
    return news;
}

// The leader's call to gather is a row of each member's request record, which a call again takes the place of; a
// member who comes follows the leader, the leader is told of each who comes or stays, and a call whose leader no
// longer leads lapses. Only the leader calls, and only the call made is answered.
TEST_F(DevserverGame, ALeadersCallToGatherBringsTheMembersWhoAnswerIt) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort()), cy(mServer.GamePort());
    const Entered kai = MakeAndEnter(ann, "ann", "Kai"), bob = MakeAndEnter(bo, "bo", "Bo"),
                  cyd = MakeAndEnter(cy, "cy", "Cy");
    const auto ask = [](Client& player, int request, int64_t member = 0) {
        player.Send(Custom({Arg::Int(custom::kTeam), Arg::Int(request), Arg::Int64(member)}));
    };
    const auto answer = [](Client& player, const std::string& caller, int comes) {
        player.Send(
            Custom({Arg::Int(custom::kAnswer), Arg::Int(request_kind::kGather), Arg::Text(caller), Arg::Int(comes)}));
    };
    // Each step waits for its own words, since three connections' requests may be served in any order.
    ask(ann, team::kCreate);
    ASSERT_THAT(GatherNews(ann, kai.object, 1), ElementsAre("You form a team."));
    ask(bo, team::kJoin, kai.guid);
    ASSERT_THAT(GatherNews(bo, bob.object, 1), ElementsAre("You join Kai's team."));
    ask(cy, team::kJoin, kai.guid);
    EXPECT_THAT(GatherNews(cy, cyd.object, 1), ElementsAre("You join Kai's team."));
    EXPECT_THAT(GatherNews(bo, bob.object, 1), ElementsAre("Cy joins the team."));
    EXPECT_THAT(GatherNews(ann, kai.object, 2), ElementsAre("Bo joins the team.", "Cy joins the team."));

    ask(bo, team::kGather);
    ask(ann, team::kGather);
    EXPECT_THAT(GatherNews(bo, bob.object, 1), ElementsAre("call Kai 34 at 0"));
    EXPECT_THAT(GatherNews(cy, cyd.object, 1), ElementsAre("call Kai 34 at 0"));
    ask(ann, team::kGather);
    EXPECT_THAT(GatherNews(bo, bob.object, 2), ElementsAre("drop 0", "call Kai 34 at 0"));
    EXPECT_THAT(GatherNews(cy, cyd.object, 2), ElementsAre("drop 0", "call Kai 34 at 0"));

    answer(bo, "Cy", 1);
    answer(bo, "Kai", 1);
    EXPECT_THAT(GatherNews(bo, bob.object, 3),
                ElementsAre("drop 0", "follows " + std::to_string(kai.guid), "You follow Kai."));
    EXPECT_THAT(GatherNews(ann, kai.object, 1), ElementsAre("Bo comes to the call."));
    answer(bo, "Kai", 1);
    answer(cy, "Kai", 0);
    EXPECT_THAT(GatherNews(cy, cyd.object, 1), ElementsAre("drop 0"));
    EXPECT_THAT(GatherNews(ann, kai.object, 1), ElementsAre("Cy does not come to the call."));
    EXPECT_THAT(GatherNews(bo, bob.object, 1, 1.0), IsEmpty()) << "an answer again is to no call";

    ask(ann, team::kGather);
    EXPECT_THAT(GatherNews(cy, cyd.object, 1), ElementsAre("call Kai 34 at 0"));
    ask(cy, team::kLeave);
    EXPECT_THAT(GatherNews(cy, cyd.object, 2), ElementsAre("drop 0", "You leave Kai's team."));
}

TEST_F(DevserverGame, ANameThatAnotherAccountHoldsIsRefused) {
    Client ann(mServer.GamePort()), bo(mServer.GamePort());
    MakeAndChoose(ann, "ann", "Kai");
    bo.Send(Login("bo"));
    bo.Receive(2);
    bo.Send(Writer(client::kCreateRole).I32(0).U8(0).Text("Kai").I16(0));
    const std::vector<Bytes> refusal = bo.Receive(1);
    ASSERT_EQ(refusal.size(), 1u);
    ASSERT_EQ(refusal[0][0], server::kErrorCode);
    EXPECT_EQ(Reader(refusal[0], 1).I32(), kErrorNameExists);
    // Another name is made, and only once.
    bo.Send(Writer(client::kCreateRole).I32(0).U8(0).Text("Kaito").I16(0));
    EXPECT_THAT(bo.Ids(1), ElementsAre(server::kLoggedIn));
    bo.Send(Writer(client::kCreateRole).I32(0).U8(0).Text("Kaito").I16(0));
    EXPECT_THAT(bo.Ids(1), ElementsAre(server::kErrorCode));
}

}  // namespace
}  // namespace devserver

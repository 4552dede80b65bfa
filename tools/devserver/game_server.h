// The gate and the game server of the development server: accounts' roles, one village scene, the players in it,
// wandering NPCs and bots, and the faults that tests ask for. Every socket has a thread; one lock guards the world.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devserver/day_night.h"
#include "devserver/fights.h"
#include "devserver/messages.h"
#include "devserver/quests.h"
#include "devserver/tables.h"
#include "devserver/teams.h"
#include "devserver/village_talk.h"
#include "devserver/wander.h"
#include "devserver/weather.h"

namespace devserver {

struct GameOptions {
    int gatePort = 0;
    int gamePort = 0;
    int bots = 0;
    // The scene that players enter: a row of the table "scene", and the scene's name.
    int sceneId = 10600001;
    std::string sceneResource = "10600001";
    // Seconds of a day and its night in the village; 0 keeps the time of day where it is set.
    double dayLength = 240;
    // Seconds over which the clients draw a dusk or a dawn: "DayNightDuringTime" of their constants' table. The words
    // that tell of it come halfway through.
    double fadeSeconds = 15;
    // Seconds between two sayings of the villagers, who take turns; 0 keeps them quiet.
    double sayingSeconds = 30;
    // Seconds at least between two lines that tell of a dusk or a dawn, which the clock's turns keep to by telling one
    // in so many; 0 tells each. A turn made by hand is always told.
    double turnLineSeconds = 600;
    // The world's skill table, whose rows the casts are checked against; without it every cast is refused.
    std::filesystem::path skills;
    // The world's NPC table, from whose reaches the crate and the bench are used; without it every use is refused.
    std::filesystem::path npcs;
    // Seconds after which an ask for an embrace that has not been taken lapses, and its asker is told: the ten for
    // which the asked player's client lets him take it, and one for his answer on its way.
    double askSeconds = 11;
    // Accounts that the web login has handed out; a game login must name one of them.
    std::function<bool(const std::string&)> isAccount;
};

// A listening socket on 127.0.0.1; port 0 takes a free one.
class Listener {
public:
    explicit Listener(int port);
    ~Listener();
    int Port() const { return mPort; }
    // -1 once closed.
    int Accept() const;
    void Close();

private:
    std::atomic<int> mHandle;
    int mPort = 0;
};

class GameServer {
public:
    // The square's crate, east of the players' spots and south of the pond: a player who comes in or rises there
    // faces north, with the camera behind and up to a quarter turn aside, and has no crate in line beyond him, whose
    // plate would print on his back.
    static constexpr Place kCratePlace{3.0f, 0, -2.2f, 0};

    explicit GameServer(GameOptions options);
    ~GameServer();

    int GatePort() const { return mGate.Port(); }
    int GamePort() const { return mGame.Port(); }

    // The faults of the control interface; each returns how many connections it touched.
    int Cut();
    int Kick();
    int Stall(double seconds);
    // From now on each player's moves reach the other players `seconds` after this server took them, in their order,
    // as over a slow link; 0 tells them at once again.
    int DelayMoves(double seconds);
    int Corrupt();
    // Switches that last until they are turned off: logins are taken and never answered; each new game connection is
    // closed as soon as it opens.
    void SetSilentLogins(bool on) { mSilentLogins = on; }
    void SetHangUp(bool on) { mHangsUp = on; }
    // The meadow's monsters stand still, see nobody and bite nobody, until it is turned off.
    void SetMeadowStill(bool on);
    // Sets the HP of the living player of that name; 0 when there is none.
    int SetPlayerHp(const std::string& player, int64_t hp);
    // Kills the living player of that name where he stands, as the thorn trap's sting on his last HP does; 0 when
    // there is none.
    int KillPlayer(const std::string& player);
    // Hands the quest in for the player of that name as if he had done its steps (QuestBook::HandInAtOnce); 0 when
    // there is no such player or the quest is neither on offer to him nor held.
    int HandInQuest(const std::string& player, int64_t quest);
    // Turns the village's time of day for everyone, as a dusk or a dawn or at once.
    int SetTimeOfDay(TimeOfDay time, bool fades);
    // Changes the village's weather for everyone; a player who comes in is told it when it asks.
    int SetWeather(Weather weather, bool fades);
    // Sends the player of that name the menu of the villager of that name (the first villager when it is empty), or
    // clears the player's menu; how many players were sent it, 0 when either name is unknown.
    int SendMenu(const std::string& player, const std::string& villager);
    int CloseMenu(const std::string& player);
    // A hostile peer's chat: a world line of `length` characters from a stranger, as a server that bounds nothing
    // would relay it; and `count` system lines (121) at `rate` a second, numbered "Flood line i of count", sent to
    // every player from a thread of their own while the server goes on.
    int SendLongLine(int length);
    int Flood(int count, int rate);
    // The state as JSON, for tests.
    std::string Describe();

private:
    struct Connection;
    struct Unit {
        ObjectId id;
        std::string name;
        std::vector<PropValue> props;
        Destination at;
        // Where a prop stands, and a bot's or villager's walk about its home.
        Place home;
        Walk walk;
        bool isNpc = false;
        // A wanderer that stays at home.
        bool stands = false;
        Fighter fight;
    };
    // What a role keeps from one login to the next for as long as the server runs: its purse, level and experience.
    struct Kept {
        int64_t coins = 0, exp = 0;
        int level = 1;
    };
    struct Account {
        std::vector<Role> roles;
        std::string loginString;
        // The unit that the account had in the scene when its connection ended, which a reconnect takes over.
        Unit player;
        // Its role's quests, which outlast its connections.
        QuestBook quests;
        // What its ninja wears: the costume and the pieces cut away from it.
        int costume = 0;
        std::string tailor;
        // By role name.
        std::map<std::string, Kept> kept;
    };

    void ServeGate(int handle);
    void ServeGame(std::shared_ptr<Connection> connection);
    void Handle(Connection& connection, const Bytes& message);
    // Under mMutex.
    bool IsRoleNameTaken(const std::string& name) const;
    void HandleLogin(Connection& connection, const Login& login);
    void HandleCustom(Connection& connection, const std::vector<Arg>& args);
    // Climbs, climb-offs and leaps, which every player is told of, the mover included.
    void Climb(Connection& connection, const Motion& motion);
    // 200 to 206 and 226: the casts and what their steps report.
    bool HandleFight(Connection& connection, int id, const std::vector<Arg>& args);
    // Sends what the fights answered, after the lock is let go.
    void Deliver(const std::vector<Outgoing>& messages);
    // The players in the scene, under the lock.
    std::vector<Combatant> Combatants();
    // Quest requests (custom 880), which change the player's quest records; the escorts' reports (469), of which an
    // arrival counts the escort step in hand; and the kills of the meadow, which count for the killers' kill steps.
    // The last under mMutex.
    void HandleQuest(Connection& connection, const std::vector<Arg>& args);
    void HandleQuestFlow(Connection& connection, const std::vector<Arg>& args);
    std::vector<Outgoing> CountKills();
    // Experience for a kill or a quest handed in, under mMutex: the player is told its new experience, and everyone of
    // a level that it rises to, the experience past a level's need carried into the next.
    static std::vector<Outgoing> GainExp(Unit& player, int64_t exp);
    // Relays a line to its channel's hearers: everyone in the village for the world and nearby channels, the two
    // players of a private line, and the team's members for a team line (the sender alone out of a team).
    void RelayChat(Connection& connection, const std::vector<Arg>& args);
    void Enter(Connection& connection);
    void Ready(Connection& connection);
    void Leave(Connection& connection);
    void Tick();
    // A select (message 9) of a villager opens its menu; of anything else, it closes the menu that is open.
    void Select(Connection& connection, ObjectId target);
    // Whether a player in the scene talks to the villager: has his menu, from his select on until its close. Under
    // mMutex.
    bool TalkedTo(ObjectId villager) const;
    // A villager says its next line, when one is due.
    void Say(double now);
    void SpawnWanderers();
    // A player's guid comes from its unit's serial, which it keeps through a reconnect.
    static std::vector<PropValue> PlayerProps(const std::string& name, int job, uint32_t serial);
    static std::vector<Bytes> AttachmentsOf(const Unit& player);
    void PlaceProps();
    // What `walker` walks round: the other villagers and bots, the players in the scene and the square's things but
    // the trap. Under mMutex.
    std::vector<Standing> StandingThings(const Unit& walker) const;
    // 525: the trap stings the player who stands in it.
    void HandleTrap(Connection& connection, const std::vector<Arg>& args);
    // The uses of the village's event NPCs: a crate that one player carries at a time and a bench of two seats.
    void HandleEventNpc(Connection& connection, const std::vector<Arg>& args);
    void PickUp(Connection& connection, ObjectId crate);
    void SitDown(Connection& connection, ObjectId bench);
    void LetGo(Connection& connection);
    // Under mMutex: whether the player stands within reach of the crate or of a free seat of the bench, as the server
    // last heard of its place; logs a refusal.
    bool WithinReach(const Connection& connection, ObjectId npc) const;
    // What a player who comes in must be told of the props: who carries and who sits. Under mMutex.
    std::vector<Bytes> PropStateMessages() const;
    // Social actions (custom 553): the embrace, which one player asks another for and the other takes (a bot takes
    // it at once), and which either ends.
    void HandlePlayAction(Connection& connection, const std::vector<Arg>& args);
    void HandleDress(Connection& connection, const std::vector<Arg>& args);
    // Under mMutex: a player in the scene or a bot, none for anything else.
    Unit* PlayerUnit(ObjectId id);
    // Under mMutex: whether the player carries, sits or is in an embrace.
    bool IsBusy(ObjectId player) const;
    // Under mMutex: they set the players' properties and return what everyone is to be told, in that order.
    std::vector<Bytes> StartEmbrace(ObjectId embracer, ObjectId held);
    std::vector<Bytes> EndEmbraceOf(ObjectId player);
    // Under mMutex: a player who has died is let go, and one who holds another lets him go, for everyone.
    void EndEmbracesOfTheDead(std::vector<Outgoing>& out);
    // Drops the asks for an embrace that have lapsed unanswered and tells each asker that is still here so.
    void LapseEmbraceAsks(double now);
    // Custom 558: the combat screen's get-up button, and each quest run, free the player of what holds him.
    void FreeHeld(Connection& connection);
    // Team requests (custom 400), and what the changed players and everyone else are to be told of their teams; the
    // latter under mMutex.
    void HandleTeam(Connection& connection, int request, int64_t member);
    struct Telling {
        // To everyone, ahead of the rest.
        std::vector<Bytes> everyoneFirst;
        std::vector<std::pair<std::shared_ptr<Connection>, Bytes>> direct;
        std::vector<Bytes> everyone;
        void Send(GameServer& server) const;
    };
    Telling TeamNews(const std::vector<int64_t>& changed);
    // Under mMutex: the leader's call to gather (team request 23) as a row of each other member's "BeRequestRecord".
    Telling CallToGather(Connection& connection);
    // Custom 501: a member's answer to its leader's call; one that comes follows the leader.
    void HandleAnswer(Connection& connection, const std::vector<Arg>& args);
    // Under mMutex: takes the calls out of the player's record whose caller `dropped` names, and gives the removals.
    std::vector<Bytes> DropCalls(Connection& connection, const std::function<bool(int64_t)>& dropped);
    // Sets whom the player follows, by role guid (0 for no one), and tells everyone; false when that was so already.
    bool SetFollowing(Connection& connection, int64_t leader);
    // Under mMutex: the player of that role guid in the scene, or none; its name, or "Someone" when it is gone.
    std::shared_ptr<Connection> InSceneByGuid(int64_t guid) const;
    // Under mMutex: the player of that name in the scene, or none.
    std::shared_ptr<Connection> InSceneByName(const std::string& name) const;
    std::string PlayerNameOf(int64_t guid) const;
    Telling TeammatePositions(const Connection& mover);
    // The HP of every player in the scene, by role guid; under mMutex.
    std::map<int64_t, int64_t> PlayersHp() const;
    // Tells the teammates of each player whose HP is no longer what `before` holds (every player, for an empty one)
    // what it has now (custom 109).
    void TellTeammatesHp(const std::map<int64_t, int64_t>& before);
    // Changes the living player of that name under mMutex, `change(combatant, out)` putting what tells of it in
    // `out`; then sends that and tells the teammates of the HP that it changed. 0 when there is no such player.
    template <typename Change>
    int ChangeLivingPlayer(const std::string& player, Change change);
    void Broadcast(const Bytes& message, const Connection* except);
    // Tells the other players of a move of this player's, at once or as late as DelayMoves has it.
    void TellOthersOfMove(const Connection& connection, const Bytes& message);
    void SendLateMoves(double now);
    Bytes AddOf(const Unit& unit, bool packed) const;
    static Combatant CombatantOf(Connection& connection);
    // A drop that the client picked up; coins go into the purse.
    void HandlePickUp(Connection& connection, const std::vector<Arg>& args);

    GameOptions mOptions;
    Listener mGate, mGame;
    std::mutex mMutex;
    std::map<std::string, Account> mAccounts;
    std::vector<std::shared_ptr<Connection>> mConnections;
    std::vector<Unit> mWanderers;
    // Event NPCs that stand still: the crate and the bench.
    std::vector<Unit> mProps;
    NpcTable mNpcs;
    ObjectId mCrate, mBench, mTrap;
    // Who carries the crate (none: 0-0), and who sits on each seat of the bench, from seat 1.
    ObjectId mCarrier;
    std::vector<ObjectId> mSeats;
    // The embraces under way, and the asks that wait for their answer until they lapse (steady seconds).
    struct Embrace {
        ObjectId embracer, held;
    };
    struct EmbraceAsk : Embrace {
        double lapsesAt = 0;
    };
    std::vector<Embrace> mEmbraces;
    std::vector<EmbraceAsk> mEmbraceAsks;
    std::unique_ptr<Meadow> mMeadow;
    Teams mTeams;
    uint32_t mNextSerial = 1;
    int mLogins = 0;
    DayNightClock mDayNight;
    // Guarded by mTellingTime.
    TurnNotice mTurnNotice;
    Weather mWeather = Weather::Clear;
    // Held from a turn of the clock until everyone has been told of it, so that two turns are told in their order;
    // taken before mMutex.
    std::mutex mTellingTime;
    // Guarded by mTellingTime.
    TurnLines mTurnLines{mOptions.dayLength, mOptions.turnLineSeconds};
    // Held from a team change, or a teammate's move, until its news are sent: each player is sent the changes of its
    // team record and its teammates' places whole and in the order they were made, as its client replays them on
    // what it holds. Taken before mMutex.
    std::mutex mTellingTeams;
    std::atomic<double> mStalledUntil = 0;
    // A player's move on its way to the others while moves are delayed, due at a steady second; guarded by mMutex, and
    // sent by the ticking thread.
    struct LateMove {
        double due;
        ObjectId mover;
        Bytes message;
    };
    std::atomic<double> mMoveDelay = 0;
    std::deque<LateMove> mLateMoves;
    std::atomic<bool> mSilentLogins = false;
    std::atomic<bool> mHangsUp = false;
    // Game connections accepted since the start, those hung up on included.
    std::atomic<int> mOpened = 0;
    // When the wanderers last chose where to go, in seconds of the steady clock; the ticking thread's own.
    double mLastLeg = 0;
    // When every teammate's HP was last told again; steady seconds.
    double mLastTeamHp = 0;
    // When a villager last spoke, and how many sayings there have been; the ticking thread's own.
    double mLastSaying = 0;
    int mSayings = 0;
    std::atomic<bool> mEnding = false;
    std::mutex mWorkersMutex;
    std::vector<std::jthread> mWorkers;
    // Declared last, so that they end before anything that they use.
    std::vector<std::jthread> mMain;
};

}  // namespace devserver

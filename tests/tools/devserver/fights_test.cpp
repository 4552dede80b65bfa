// The meadow's rules without sockets: a player beside a monster casts, is refused, kills, is bitten, dies and stands
// again, by the messages that the rules hand back.
#include "devserver/fights.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

namespace devserver {
namespace {

std::vector<std::string> gLines, gErrors;
void Line(const std::string& line) { gLines.push_back(line); }
void Error(const std::string& line) { gErrors.push_back(line); }

// Metres between two places on the ground.
float Apart(const Place& a, const Place& b) { return std::hypot(a.x - b.x, a.z - b.z); }

const char* const kTable = R"(<skill_mains>
  <!-- a comment with ID="1" in it -->
  <skill_main ID="101" SkillStepType="Attack_Melee" CoolDownValue="0" ReleaseRange="3"/>
  <skill_main ID="111" SkillStepType="Skill_AOE1" CoolDownValue="6000" CoolDownType="20000111" ReleaseRange="4"/>
  <skill_main ID="112" SkillStepType="Pallumo_Swordhand" CoolDownType="20000112" ReleaseRange="12"/>
  <skill_main ID="114" SkillStepType="Skill_Roll" CoolDownValue="0"/>
</skill_mains>)";

class DevserverMeadow : public testing::Test {
protected:
    DevserverMeadow() : mMeadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50) {
        gLines.clear();
        gErrors.clear();
        // Beside the first monster, which stands 3 m east of the meadow's centre, and nearer to it than to the others.
        mAt = {Meadow::kCentre.x + 1.5f, 0, Meadow::kCentre.z, 0};
    }

    Combatant Player() { return {mId, &mAt, &mFight}; }
    std::vector<Outgoing> Cast(int64_t skill, ObjectId target = {}, std::optional<Point3> aim = std::nullopt) {
        std::vector<Outgoing> out;
        const Point3 from{mAt.x, mAt.y, mAt.z};
        mMeadow.Cast(Player(), {skill, from, 0, aim.value_or(from), target, std::nullopt}, mNow, WallMs(), out);
        return out;
    }
    std::vector<Outgoing> Tick(double seconds) {
        std::vector<Outgoing> out;
        for (const double until = mNow + seconds; mNow < until; mNow += 0.1) {
            mMeadow.Tick({Player()}, mNow, WallMs(), out);
        }
        return out;
    }
    int64_t WallMs() const { return 1'000'000 + static_cast<int64_t>(mNow * 1000); }
    Meadow::Seen Monster(size_t index) const { return mMeadow.Describe()[index]; }

    // The custom ids of what went out, and the message ids of the rest; only what went to `to`, if it is given.
    static std::vector<int> Ids(const std::vector<Outgoing>& out, std::optional<ObjectId> to = std::nullopt) {
        std::vector<int> ids;
        for (const Outgoing& message : out) {
            if (to && message.to != to) continue;
            const auto args = message.message[0] == server::kCustom ? ReadCustom(message.message) : std::nullopt;
            ids.push_back(args ? static_cast<int>((*args)[0].integer) : message.message[0]);
        }
        return ids;
    }
    static int Count(const std::vector<Outgoing>& out, int id) {
        return static_cast<int>(std::ranges::count(Ids(out), id));
    }
    // The effect types of the 701 effect stages that went out.
    static std::vector<int> Effects(const std::vector<Outgoing>& out) {
        std::vector<int> types;
        for (const Outgoing& message : out) {
            const auto args = message.message[0] == server::kCustom ? ReadCustom(message.message) : std::nullopt;
            if (args && (*args)[0].integer == custom::kSkillAction && (*args)[1].integer == kStageEffect)
                types.push_back(static_cast<int>((*args)[6].integer));
        }
        return types;
    }

    Meadow mMeadow;
    ObjectId mId{1, 9};
    Place mAt;
    Fighter mFight;
    double mNow = 100;
};

TEST(DevserverSkillBook, ReadsTheColumnsAsTheClientDoes) {
    const SkillBook book = SkillBook::FromXml(kTable);
    EXPECT_EQ(book.Size(), 4u);
    EXPECT_FALSE(book.Find(1));
    EXPECT_EQ(book.Find(111)->coolDownMs, 6000);
    EXPECT_EQ(book.Find(111)->coolDownType, 20000111);
    // An empty cool-down cell is five seconds.
    EXPECT_EQ(book.Find(112)->coolDownMs, 5000);
    EXPECT_EQ(book.Find(112)->releaseRange, 12);
    EXPECT_EQ(book.MonsterAttack(), 101);
}

TEST_F(DevserverMeadow, AnAttackHitsTheNearestMonsterAndIsConfirmedToItsCaster) {
    const auto out = Cast(101);
    // The begin, the hit, the monster's HP and its threat list go to everyone; the caster, whose client plays its
    // attack itself, hears 702 too.
    EXPECT_THAT(Ids(out), testing::ElementsAre(custom::kSkillAction, custom::kSkillSuccess, custom::kSkillAction,
                                               server::kObjectChanges, custom::kThreat));
    EXPECT_THAT(Ids(out, mId), testing::ElementsAre(custom::kSkillSuccess));
    EXPECT_EQ(Monster(0).hp, Meadow::kMonsterHp - 120);
    EXPECT_EQ(Monster(1).hp, Meadow::kMonsterHp);
    EXPECT_EQ(Monster(0).target, mId);
    EXPECT_TRUE(gErrors.empty());
}

TEST_F(DevserverMeadow, AnAreaSkillCoolsDownAndItsBuffRunsOut) {
    const auto out = Cast(111);
    // Every monster in reach is hit; no 702, since the begin plays the skill on the caster's client too.
    EXPECT_EQ(Count(out, custom::kSkillSuccess), 0);
    EXPECT_THAT(Effects(out), testing::Each(kEffectDecHp));
    EXPECT_EQ(Effects(out).size(), 3u);
    // The cool-down row goes to the caster alone; the buff and its shield to everyone.
    EXPECT_THAT(Ids(out, mId), testing::ElementsAre(116));
    EXPECT_EQ(Count(out, 116), 3);
    EXPECT_EQ(out[0].message,
              RecordAddRow(mId, RecordId::CoolDowns, 0, CoolDownRow(20000111, 111, WallMs() + 6000, 6000)));

    // A client that enters again is given its rows anew, its purse's among them (cleared, then its rows).
    EXPECT_THAT(Meadow::OwnRecords(Player()), testing::Contains(out[0].message));
    EXPECT_EQ(Meadow::OwnRecords(Player()).size(), 5u);

    // Held back while it cools down: 706 to the caster, nothing to the others, no error.
    const auto held = Cast(111);
    EXPECT_THAT(Ids(held), testing::ElementsAre(custom::kInterruptSkill));
    EXPECT_EQ(held[0].to, mId);
    EXPECT_TRUE(gErrors.empty());

    // After five seconds the buff and its shield go; after six the cool-down row, and the skill may be cast again.
    const auto five = Tick(5.2);
    EXPECT_EQ(Count(five, 117), 2);
    const auto six = Tick(1);
    EXPECT_THAT(Ids(six, mId), testing::Contains(117));
    EXPECT_EQ(Count(Cast(111), custom::kInterruptSkill), 0);
}

// Three rolls, each of which hurts nobody, and then none until one comes back; the client hears of each.
TEST_F(DevserverMeadow, RollsUseChargesThatComeBackOneAtATime) {
    const auto charge = [](const std::vector<Outgoing>& out) {
        std::optional<int64_t> left;
        for (const Outgoing& message : out) {
            if (message.message[0] != server::kObjectChanges) continue;
            Reader reader(message.message, 1);
            reader.U8();
            reader.Object();
            if (reader.I16() == 1 && reader.I16() == WorldSchema().IndexOf("Charge")) left = reader.I32();
        }
        return left;
    };
    std::vector<Outgoing> out = Cast(114);
    EXPECT_EQ(charge(out), 2);
    EXPECT_EQ(Count(out, custom::kSkillConsume), 1);
    EXPECT_THAT(Effects(out), testing::IsEmpty());
    EXPECT_EQ(charge(Cast(114)), 1);
    EXPECT_EQ(charge(Cast(114)), 0);
    EXPECT_EQ(Ids(Cast(114)), std::vector<int>{custom::kInterruptSkill});
    EXPECT_EQ(mFight.refused, 1);

    out = Tick(Meadow::kChargeMs / 1000.0 + 0.2);
    EXPECT_EQ(charge(out), 1);
    // The next is on its way.
    EXPECT_EQ(Count(out, custom::kSkillConsume), 1);
    EXPECT_EQ(charge(Cast(114)), 0);
    EXPECT_TRUE(gErrors.empty());
}

TEST_F(DevserverMeadow, CastsOutOfRangeOrOfUnknownSkillsAreRefused) {
    const ObjectId far = Monster(1).id;
    mAt.x += 20;
    // A target or an aim beyond the range: refused as a cast may be that a target moved away from.
    EXPECT_THAT(Ids(Cast(101, far)), testing::ElementsAre(custom::kInterruptSkill));
    EXPECT_THAT(Ids(Cast(112, {}, Point3{mAt.x + 14, 0, mAt.z})), testing::ElementsAre(custom::kInterruptSkill));
    EXPECT_TRUE(gErrors.empty());
    // Within its range the same skill goes.
    EXPECT_EQ(Count(Cast(112, {}, Point3{mAt.x + 12, 0, mAt.z}), custom::kInterruptSkill), 0);
    // A skill that no table holds, or a cast from far from where the server last saw the player: only a client
    // at fault sends those.
    EXPECT_THAT(Ids(Cast(999)), testing::ElementsAre(custom::kInterruptSkill));
    EXPECT_EQ(gErrors.size(), 1u);
    std::vector<Outgoing> out;
    mMeadow.Cast(Player(), {101, {mAt.x + 30, 0, mAt.z}, 0, {}, {}, std::nullopt}, mNow, WallMs(), out);
    EXPECT_THAT(Ids(out), testing::ElementsAre(custom::kInterruptSkill));
    EXPECT_EQ(gErrors.size(), 2u);
    // Reports that name a skill that no table holds, or a cast never cast.
    mMeadow.CastReport(custom::kHitReport, 101, 1);
    mMeadow.CastReport(custom::kHitReport, 0, 0);
    mMeadow.CastReport(custom::kStepSync, 101, -1);
    EXPECT_EQ(gErrors.size(), 2u);
    mMeadow.CastReport(custom::kHitReport, 999, 1);
    mMeadow.CastReport(custom::kStepSync, 101, 500);
    EXPECT_EQ(gErrors.size(), 4u);
}

TEST_F(DevserverMeadow, AKilledMonsterFallsItsBodyGoesAndItComesBack) {
    std::vector<Outgoing> all;
    for (int hit = 0; hit < 8 && !Monster(0).dead; ++hit) {
        for (Outgoing& message : Cast(101)) all.push_back(std::move(message));
    }
    EXPECT_TRUE(Monster(0).dead);
    EXPECT_EQ(Monster(0).hp, 0);
    EXPECT_EQ(Effects(all).back(), kEffectDead);
    // Dead, it is no target: the next attack hits the next monster.
    Cast(101);
    EXPECT_LT(Monster(1).hp + Monster(2).hp, 2 * Meadow::kMonsterHp);

    EXPECT_THAT(Ids(Tick(Meadow::kBodySeconds + 0.1)), testing::Contains(server::kRemoveObject));
    EXPECT_FALSE(Monster(0).present);
    const auto back = Tick(Meadow::kMonsterReturnSeconds - Meadow::kBodySeconds);
    EXPECT_THAT(Ids(back), testing::Contains(server::kAddObject));
    EXPECT_EQ(Monster(0).hp, Meadow::kMonsterHp);
    EXPECT_FALSE(Monster(0).dead);
}

// Experience fills a level's need, and what goes past it rises a level and is carried, however much comes at once.
TEST(DevserverExperience, ALevelRisesWhenItsNeedIsReachedAndTheRestIsCarried) {
    struct Case {
        int level;
        int64_t exp, gained;
        int levelAfter;
        int64_t expAfter;
    };
    for (const Case& c : {Case{1, 0, 45, 1, 45}, Case{1, 1150, 50, 2, 0}, Case{1, 1150, 100, 2, 50},
                          Case{3, 100, 2500, 5, 200}, Case{1, 10, -5, 1, 10}}) {
        Fighter fighter;
        fighter.level = c.level;
        fighter.exp = c.exp;
        EXPECT_EQ(GainExp(fighter, c.gained, 1200), c.levelAfter != c.level) << c.exp << " + " << c.gained;
        EXPECT_EQ(fighter.level, c.levelAfter) << c.exp << " + " << c.gained;
        EXPECT_EQ(fighter.exp, c.expAfter) << c.exp << " + " << c.gained;
    }
}

TEST_F(DevserverMeadow, TheBossesShieldTakesTheFirstBlowsAndIsWholeWhenItComesBack) {
    const size_t chief = Meadow::kMonsters - 1;
    mAt = {Meadow::kBossHome.x - 1.5f, 0, Meadow::kBossHome.z, 0};
    ASSERT_EQ(Monster(chief).shieldLeft, Meadow::kBossShield);
    // Three cuts of 120 leave 40 of the shield, and the HP whole; the fourth takes the 40 and 80 of the HP.
    std::vector<Outgoing> cuts;
    for (int cut = 0; cut < 3; ++cut) cuts = Cast(101);
    EXPECT_EQ(Monster(chief).shieldLeft, Meadow::kBossShield - 360);
    EXPECT_EQ(Monster(chief).hp, Meadow::kBossHp);
    EXPECT_THAT(Ids(cuts), testing::Contains(118));
    EXPECT_THAT(Effects(cuts), testing::ElementsAre(kEffectAbsorb));
    cuts = Cast(101);
    EXPECT_EQ(Monster(chief).shieldLeft, 0);
    EXPECT_EQ(Monster(chief).hp, Meadow::kBossHp - 80);
    EXPECT_THAT(Ids(cuts), testing::Contains(117));
    EXPECT_THAT(Effects(cuts), testing::ElementsAre(kEffectDecHp));
    EXPECT_EQ(Monster(0).hp, Meadow::kMonsterHp) << "the boars, far off, are not hit";

    for (int cut = 0; cut < 40 && !Monster(chief).dead; ++cut) Cast(101);
    ASSERT_TRUE(Monster(chief).dead);
    const auto back = Tick(Meadow::kMonsterReturnSeconds + 0.1);
    EXPECT_EQ(Monster(chief).shieldLeft, Meadow::kBossShield);
    EXPECT_EQ(Count(back, server::kRecordAddRow), 1);
}

TEST_F(DevserverMeadow, AFelledMonsterDropsCoinsInPiecesForItsKillerAlone) {
    std::vector<Outgoing> all;
    for (int hit = 0; hit < 8 && !Monster(0).dead; ++hit) {
        for (Outgoing& message : Cast(101)) all.push_back(std::move(message));
    }
    ASSERT_TRUE(Monster(0).dead);
    EXPECT_EQ(Count(all, custom::kItemDrop), 1);
    EXPECT_THAT(Ids(all, mId), testing::Contains(custom::kItemDrop)) << "it goes to the killer, not to everyone";
    for (const Outgoing& message : all) {
        const auto args = message.message[0] == server::kCustom ? ReadCustom(message.message) : std::nullopt;
        if (!args || (*args)[0].integer != custom::kItemDrop) continue;
        ASSERT_EQ(args->size(), 7u);
        EXPECT_EQ((*args)[1].object, Monster(0).id);
        EXPECT_EQ((*args)[2].integer, Meadow::kDropPieces);
        EXPECT_EQ((*args)[3].integer, 1);
        EXPECT_EQ((*args)[4].code, ArgCode::Int64);
        EXPECT_EQ((*args)[4].integer, Meadow::kDropCoins);
        EXPECT_EQ((*args)[5].integer, Meadow::kDropCoinAmount);
    }
    // The client's report of each piece is read back.
    const auto pickUp = ReadPickUp({Arg::Int(custom::kPickUpDrop), Arg::Int64(Meadow::kDropCoins), Arg::Int64(10)});
    ASSERT_TRUE(pickUp);
    EXPECT_EQ(pickUp->item, Meadow::kDropCoins);
    EXPECT_EQ(pickUp->amount, 10);
    EXPECT_FALSE(ReadPickUp({Arg::Int(custom::kPickUpDrop), Arg::Int(5)}));
}

// The first quest's fight as a fresh player fights it: among the boars, the attack every other second (a client that
// draws a few frames a second takes that long over a combo) and the area skill whenever it is ready, which hits all
// three. One boar at a time goes for him, however
// many he hits, and he fells three with most of his HP left.
TEST_F(DevserverMeadow, AFreshPlayerWhoFightsFellsTheThreeBoarsWithHPToSpare) {
    mAt = {Meadow::kCentre.x, 0, Meadow::kCentre.z, 0};
    int kills = 0, mostFollowers = 0;
    for (int turn = 0; turn < 60 && kills < 3 && !mFight.dead; ++turn) {
        Cast(111);
        Cast(101);
        Tick(2);
        int followers = 0;
        for (size_t i = 0; i < Meadow::kMonsters; ++i) followers += Monster(i).target == mId;
        mostFollowers = std::max(mostFollowers, followers);
        kills += static_cast<int>(mMeadow.TakeKills().size());
    }
    EXPECT_EQ(kills, 3);
    EXPECT_EQ(mostFollowers, 1);
    EXPECT_FALSE(mFight.dead);
    EXPECT_GE(mFight.hp, mFight.maxHp * 3 / 4);
}

// A boar that runs up stops at its reach, not in the player: at the gap that its body, as drawn, and his leave, and it
// bites from there. A player who walks or dashes into it has it step back to that gap, and a boar that roams keeps out
// of a player whom it does not follow, as the monsters keep out of each other.
TEST_F(DevserverMeadow, AMonsterStopsAtItsReachAndNoUnitStandsInAnother) {
    constexpr float kBoar = Meadow::kBoarBody, kPlayer = Meadow::kPlayerBody, kGap = 0.6f;
    const auto bodiesApart = [&] {
        for (size_t i = 0; i < Meadow::kMonsters; ++i) {
            for (size_t j = i + 1; j < Meadow::kMonsters; ++j) {
                EXPECT_GE(Apart(Monster(i).at, Monster(j).at), 2 * kBoar) << Monster(i).name << ", " << Monster(j).name;
            }
        }
    };
    // Seen from 5 m: it runs up and stands within its bite.
    mAt = {Meadow::kCentre.x + 3, 0, Meadow::kCentre.z + 5, 0};
    Tick(4);
    ASSERT_EQ(Monster(0).target, mId);
    EXPECT_GE(Apart(Monster(0).at, mAt), kBoar + kPlayer + kGap);
    EXPECT_LE(Apart(Monster(0).at, mAt), 2.2f);
    EXPECT_LT(mFight.hp, mFight.maxHp) << "it bites from where it stops";
    bodiesApart();

    // Into its body, as a lunge or a walk takes him, from either side: it steps back out.
    for (const float side : {1.0f, -1.0f}) {
        const Place boar = Monster(0).at;
        mAt = {boar.x + side * 0.3f, 0, boar.z, 0};
        Tick(3);
        EXPECT_GE(Apart(Monster(0).at, mAt), kBoar + kPlayer + kGap) << side;
        bodiesApart();
    }

    // Standing in the meadow among the others, while the one that follows him is held off by the pack's rule: no
    // boar that roams walks into him.
    for (const float x : {-1.5f, 0.0f, 1.5f}) {
        mAt = {Meadow::kCentre.x + x, 0, Meadow::kCentre.z - 1.5f, 0};
        for (int second = 0; second < 12; ++second) {
            Tick(1);
            for (size_t i = 0; i < Meadow::kMonsters; ++i) {
                if (Monster(i).dead) continue;
                EXPECT_GE(Apart(Monster(i).at, mAt), kBoar + kPlayer) << Monster(i).name << " at " << x;
            }
            bodiesApart();
        }
    }
}

// A pack that chases spreads round its players rather than running to one spot by them: three boars that go for one
// player (the meadow lets one at a time, so the fixture lets three) or one each for three players who stand together,
// end the chase each in its own place, every body clear of every other and each boar within its bite. Three of them
// fit on the side of one player that lies within their leashes 3 m north of them; 4 m north, the third waits for room.
TEST(DevserverPack, ChasersTakeEachTheirOwnPlaceWithinTheirBite) {
    constexpr float kBoar = Meadow::kBoarBody, kPlayer = Meadow::kPlayerBody, kGap = 0.3f, kBite = 2.2f;
    const Place c = Meadow::kCentre;
    struct Case {
        const char* what;
        int pack;
        std::vector<Place> players;
    };
    const std::vector<Case> cases{
        {"one player among the three", 3, {{c.x, 0, c.z, 0}}},
        {"one player beside a boar's home", 3, {{c.x + 1.5f, 0, c.z + 0.5f, 0}}},
        {"one player north of them", 3, {{c.x, 0, c.z + 3, 0}}},
        {"three players side by side", 1, {{c.x - 1, 0, c.z, 0}, {c.x, 0, c.z + 0.5f, 0}, {c.x + 1, 0, c.z, 0}}},
    };
    for (const Case& test : cases) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50, test.pack);
        std::vector<Place> at = test.players;
        std::vector<Fighter> fights(at.size());
        std::vector<Combatant> players;
        for (size_t i = 0; i < at.size(); ++i) {
            players.push_back({{1, static_cast<uint32_t>(9 + i)}, &at[i], &fights[i]});
        }
        std::vector<Outgoing> out;
        double now = 100;
        for (; now < 105; now += 0.1) meadow.Tick(players, now, 1'000'000, out);
        // Then, as they stand and bite, nobody stands in another.
        std::set<std::string> faults;
        for (; now < 108; now += 0.1) {
            meadow.Tick(players, now, 1'000'000, out);
            std::vector<Meadow::Seen> boars = meadow.Describe();
            boars.pop_back();
            for (const Meadow::Seen& boar : boars) {
                const auto followed =
                    std::ranges::find(players, boar.target, [](const Combatant& p) { return std::optional(p.id); });
                if (followed == players.end())
                    faults.insert(boar.name + " chases nobody");
                else if (Apart(boar.at, *followed->at) > kBite)
                    faults.insert(boar.name + " out of its bite");
                for (const Place& player : at) {
                    if (Apart(boar.at, player) < kBoar + kPlayer) faults.insert(boar.name + " in a player");
                }
                for (const Meadow::Seen& other : boars) {
                    if (&other != &boar && Apart(boar.at, other.at) < 2 * kBoar + kGap - 0.01f) {
                        faults.insert(boar.name + " in " + other.name);
                    }
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << test.what;
        for (const Fighter& fight : fights) EXPECT_LT(fight.hp, fight.maxHp) << test.what << ": nobody bites";
    }
}

// A boar that the pack's rule keeps roaming steps out of a player who walks into it, within a step of its own.
TEST_F(DevserverMeadow, ARoamingBoarStepsOutOfAPlayerWhoWalksIntoIt) {
    mAt = {Meadow::kCentre.x + 3, 0, Meadow::kCentre.z + 2, 0};
    Tick(3);
    ASSERT_EQ(Monster(0).target, mId);
    for (const size_t roamer : {1u, 2u}) {
        const Place boar = Monster(roamer).at;
        mAt = {boar.x + 0.2f, 0, boar.z, 0};
        Tick(1);
        EXPECT_FALSE(Monster(roamer).target) << Monster(roamer).name;
        EXPECT_GE(std::hypot(Monster(roamer).at.x - mAt.x, Monster(roamer).at.z - mAt.z),
                  Meadow::kBoarBody + Meadow::kPlayerBody)
            << Monster(roamer).name;
    }
}

// A player who walks at a boar that runs at him, head on or from its side, and stops where his client stops him, at
// its body: in no tick does the boar run on into his body along the way that it laid to where he stood before. It
// turned only at its next step, up to half a second on, and ran into him meanwhile.
TEST(DevserverMeadowWays, ABoarOnItsWayRunsIntoNoPlayerWhoStepsOntoIt) {
    constexpr float kBodies = Meadow::kBoarBody + Meadow::kPlayerBody;
    // Metres a tick of his walk, at 4 m/s; and where his client stops him, a centimetre outside the two bodies.
    constexpr float kStride = 0.4f, kStopsAt = kBodies + 0.01f;
    const Place c = Meadow::kCentre;
    for (const auto& [what, from] : {std::pair{"head on", Place{c.x + 3, 0, c.z + 5.5f, 0}},
                                     std::pair{"from its side", Place{c.x + 7.5f, 0, c.z + 2, 0}}}) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        Place at = from;
        Fighter fight;
        const ObjectId id{1, 9};
        std::vector<Outgoing> out;
        double now = 100;
        const auto tick = [&](double seconds) {
            for (const double until = now + seconds; now < until; now += 0.1)
                meadow.Tick({{id, &at, &fight}}, now, 1'000'000, out);
        };
        // It sees him and sets off.
        tick(0.3);
        ASSERT_EQ(meadow.Describe()[0].target, id) << what;
        float nearest = 1e9f;
        for (int step = 0; step < 30; ++step) {
            const Place boar = meadow.Describe()[0].at;
            const float left = Apart(at, boar);
            const float stride = std::min(kStride, std::max(0.f, left - kStopsAt));
            at.x += (boar.x - at.x) / left * stride;
            at.z += (boar.z - at.z) / left * stride;
            tick(0.1);
            nearest = std::min(nearest, Apart(meadow.Describe()[0].at, at));
        }
        EXPECT_GE(nearest, kBodies - 0.01f) << what << ": the boar ran into him";
    }
}

// HP set from outside stays between 1 and the most, is told to everyone, and leaves a dead player as he is.
TEST_F(DevserverMeadow, HpSetFromOutsideStaysInBoundsAndSparesTheDead) {
    for (const auto& [asked, set] : {std::pair<int64_t, int64_t>{100, 100}, {0, 1}, {5000, 1000}}) {
        std::vector<Outgoing> out;
        Meadow::SetHp(Player(), asked, out);
        EXPECT_EQ(mFight.hp, set) << asked;
        ASSERT_EQ(out.size(), 1u);
        EXPECT_FALSE(out[0].to);
        EXPECT_EQ(out[0].message[0], server::kObjectChanges);
    }
    mFight.dead = true;
    std::vector<Outgoing> out;
    Meadow::SetHp(Player(), 500, out);
    EXPECT_EQ(mFight.hp, 1000);
    EXPECT_TRUE(out.empty());
}

// A boar follows a player who walks off towards the village only to the meadow's edge, and bites him no more.
TEST_F(DevserverMeadow, ABoarLetsGoOfAPlayerWhoWalksOffTowardsTheVillage) {
    mAt = {Meadow::kCentre.x - 4, 0, Meadow::kCentre.z, 0};
    Tick(2);
    ASSERT_TRUE(Monster(1).target == mId || Monster(2).target == mId);
    // West along the path at a walk, 3 m/s, to 12 m short of the meadow's centre.
    while (mAt.x > Meadow::kCentre.x - 12) {
        mAt.x -= 0.3f;
        Tick(0.1);
    }
    Tick(3);
    const int64_t hp = mFight.hp;
    Tick(10);
    for (size_t i = 0; i < Meadow::kMonsters; ++i) EXPECT_FALSE(Monster(i).target) << Monster(i).name;
    EXPECT_EQ(mFight.hp, hp);
}

// A monster that follows a player goes no further than its leash, 6 m from home, however he leaves it, and so never
// into the village, whose east path ends at x 15: there it gives him up and walks home, turning on nobody on its way,
// and then bites him no more. One who stops within its reach of it is still followed and bitten. The server hears
// where he is once a second, as from a client that reports every fifth frame.
TEST_F(DevserverMeadow, AMonsterGivesUpAtItsLeashAndWalksHome) {
    constexpr float kLeash = 6, kNearHome = 2, kVillageEdge = 15;
    struct Case {
        const char* what;
        float dx, dz, speed;
        // How far from the Old Tusker's home he goes, and then stands.
        float to;
        bool followed;
    };
    const std::vector<Case> cases{
        {"walks home with the escort, west along the path", -0.9f, -0.45f, 2, 25, false},
        {"runs off west", -1, 0, 5, 25, false},
        {"runs off north", 0, 1, 5, 20, false},
        {"walks off east across the meadow, past the other boars", 1, 0, 2, 22, false},
        {"walks off west and stops within its reach of the leash", -1, 0, 2, 7, true},
        {"walks off west and stops at the end of the village's path, past its reach", -1, 0, 2, 8.5f, false},
    };
    for (const Case& test : cases) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        std::vector<Place> homes;
        for (const Meadow::Seen& monster : meadow.Describe()) homes.push_back(monster.at);
        constexpr size_t kTusker = 2;
        const Place home = homes[kTusker];
        // South-west of it, out of the Grey Boar's sight.
        Place walker{home.x - 1, 0, home.z - 1.2f, 0};
        Place heard = walker;
        Fighter fight;
        const ObjectId id{1, 9};
        std::vector<Outgoing> out;
        std::set<std::string> faults;
        const float length = std::hypot(test.dx, test.dz);
        double now = 100;
        const auto tick = [&](bool walks) {
            if (walks && Apart(walker, home) < test.to) {
                walker.x += test.dx / length * test.speed * 0.1f;
                walker.z += test.dz / length * test.speed * 0.1f;
            }
            if (std::lround(now * 10) % 10 == 0) heard = walker;
            meadow.Tick({{id, &heard, &fight}}, now, 1'000'000 + static_cast<int64_t>(now * 1000), out);
            now += 0.1;
            const std::vector<Meadow::Seen> seen = meadow.Describe();
            for (size_t i = 0; i < seen.size(); ++i) {
                if (Apart(seen[i].at, homes[i]) > kLeash + 0.01f) faults.insert(seen[i].name + " past its leash");
                if (seen[i].at.x < kVillageEdge) faults.insert(seen[i].name + " in the village");
            }
        };
        for (int step = 0; step < 20; ++step) tick(false);
        ASSERT_EQ(meadow.Describe()[kTusker].target, id) << test.what;
        for (int step = 0; step < 200; ++step) tick(true);
        for (int step = 0; step < 150; ++step) tick(false);
        const int64_t hp = fight.hp;
        for (int step = 0; step < 50; ++step) tick(false);
        EXPECT_THAT(faults, testing::IsEmpty()) << test.what;
        const std::vector<Meadow::Seen> seen = meadow.Describe();
        if (test.followed) {
            EXPECT_EQ(seen[kTusker].target, id) << test.what;
            EXPECT_LT(fight.hp, hp) << test.what << ": it bites him no more";
            continue;
        }
        EXPECT_EQ(fight.hp, hp) << test.what << ": a monster still bites him";
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_FALSE(seen[i].target) << test.what << ": " << seen[i].name;
            EXPECT_LE(Apart(seen[i].at, homes[i]), kNearHome) << test.what << ": " << seen[i].name << " is not home";
        }
    }
}

TEST_F(DevserverMeadow, AMonsterChasesBitesAndKillsAPlayerWhoStandsAgainInTheVillage) {
    // Seen from 5 m: it runs up, bites every few seconds; the shield of the buff takes the first bites.
    mAt = {Meadow::kCentre.x + 3, 0, Meadow::kCentre.z + 5, 0};
    const auto chase = Tick(3);
    EXPECT_EQ(Monster(0).target, mId);
    EXPECT_FALSE(Monster(Meadow::kMonsters - 1).target) << "the boars' chief, further off, has not seen him";
    EXPECT_THAT(Ids(chase), testing::Contains(server::kMoving));
    EXPECT_THAT(Effects(chase), testing::Contains(kEffectDecHp));
    EXPECT_LT(mFight.hp, mFight.maxHp);

    Cast(111);
    const int64_t before = mFight.hp;
    std::vector<Outgoing> bitten;
    for (int tick = 0; tick < 30 && Effects(bitten).empty(); ++tick) bitten = Tick(0.1);
    // The next bites, of two monsters at once at worst, land on the shield first: it takes 150.
    EXPECT_GE(mFight.hp, before - 150);
    EXPECT_THAT(Ids(bitten), testing::Contains(118));
    EXPECT_THAT(Effects(bitten), testing::Contains(kEffectAbsorb));

    mFight.hp = 10;
    const auto killed = Tick(6);
    EXPECT_TRUE(mFight.dead);
    EXPECT_THAT(Effects(killed), testing::Contains(kEffectDead));
    EXPECT_FALSE(Monster(0).target);
    // Dead, he casts nothing.
    EXPECT_THAT(Ids(Cast(101)), testing::ElementsAre(custom::kInterruptSkill));

    const auto revived = Tick(Meadow::kPlayerReviveSeconds);
    EXPECT_FALSE(mFight.dead);
    EXPECT_EQ(mFight.hp, mFight.maxHp);
    EXPECT_THAT(Ids(revived), testing::IsSupersetOf({server::kObjectChanges, server::kPlaceAndStop}));
    EXPECT_EQ(mAt.x, 0);
    EXPECT_TRUE(gErrors.empty());
}

// A trap's sting hurts as a bite does, after the shield; a sting that fells the player kills him, and a dead player is
// stung no more.
TEST_F(DevserverMeadow, ATrapStingsAPlayerWhoStandsInIt) {
    const ObjectId trap{2, 77};
    std::vector<Outgoing> stung;
    mMeadow.Sting(trap, "Thorn Trap", Player(), mNow, stung);
    EXPECT_EQ(mFight.hp, mFight.maxHp - Meadow::kStingDamage);
    EXPECT_THAT(Effects(stung), testing::ElementsAre(kEffectDecHp));
    EXPECT_THAT(Ids(stung), testing::Contains(server::kObjectChanges));

    Cast(111);
    std::vector<Outgoing> shielded;
    mMeadow.Sting(trap, "Thorn Trap", Player(), mNow, shielded);
    EXPECT_EQ(mFight.hp, mFight.maxHp - Meadow::kStingDamage);
    EXPECT_THAT(Effects(shielded), testing::ElementsAre(kEffectAbsorb));

    mFight.shieldLeft = 0;
    mFight.hp = 10;
    std::vector<Outgoing> felled;
    mMeadow.Sting(trap, "Thorn Trap", Player(), mNow, felled);
    EXPECT_TRUE(mFight.dead);
    EXPECT_THAT(Effects(felled), testing::ElementsAre(kEffectDecHp, kEffectDead));
    EXPECT_THAT(gLines, testing::Contains("Thorn Trap kills a player"));
    std::vector<Outgoing> after;
    mMeadow.Sting(trap, "Thorn Trap", Player(), mNow, after);
    EXPECT_TRUE(after.empty());
    EXPECT_TRUE(gErrors.empty());
}

// A player is in a fight, as "LogicState" tells everyone, while a monster goes for him and for a while after each blow
// that he deals or takes, and out of it once that has passed or he has fallen; each change is told once.
TEST_F(DevserverMeadow, APlayerIsInAFightWhileAMonsterGoesForHimAndAWhileAfterABlow) {
    const auto told = [&](const std::vector<Outgoing>& out, int state) {
        return std::ranges::count_if(out, [&](const Outgoing& message) {
            return !message.to && message.message == ObjectChanges(mId, {{"LogicState", Arg::Int(state)}});
        });
    };
    // Beside a boar that stands still and sees nobody, until a blow turns it on him.
    mMeadow.SetStill(true);
    EXPECT_EQ(told(Tick(1), Meadow::kLogicFighting), 0);
    EXPECT_FALSE(mFight.inFight);
    Cast(101);
    EXPECT_EQ(told(Tick(0.2), Meadow::kLogicFighting), 1);
    // Still followed well after his blow: still in it, and nothing is told again.
    ASSERT_EQ(Monster(0).target, mId);
    EXPECT_EQ(told(Tick(Meadow::kFightSeconds + 1), Meadow::kLogicNormal), 0);
    EXPECT_TRUE(mFight.inFight);

    // Far off in the village, where the boar, set loose, gives him up, and stung by a trap: in it for the while after
    // the sting, then out.
    mMeadow.SetStill(false);
    mAt = {0, 0, 0, 0};
    Tick(10);
    ASSERT_FALSE(mFight.inFight);
    std::vector<Outgoing> stung;
    mMeadow.Sting({2, 77}, "Thorn Trap", Player(), mNow, stung);
    EXPECT_EQ(told(Tick(Meadow::kFightSeconds - 1), Meadow::kLogicFighting), 1);
    EXPECT_EQ(told(Tick(1.2), Meadow::kLogicNormal), 1);

    // A sting that fells him ends his fight at once.
    mMeadow.Sting({2, 77}, "Thorn Trap", Player(), mNow, stung);
    Tick(0.2);
    ASSERT_TRUE(mFight.inFight);
    mFight.hp = 10;
    mMeadow.Sting({2, 77}, "Thorn Trap", Player(), mNow, stung);
    EXPECT_EQ(told(Tick(0.2), Meadow::kLogicNormal), 1);
    EXPECT_FALSE(mFight.inFight);
    EXPECT_TRUE(gErrors.empty());
}

// A long fight, with the player walking round the boars, through their homes and standing between them, blows of the
// combo and the area skill, kills and returns, and a second player far off in the village: no two boars ever stand
// or pass within each other's bodies.
TEST(DevserverPack, NoTwoBoarsStandInEachOtherThroughALongFight) {
    constexpr float kBoar = Meadow::kBoarBody;
    const Place c = Meadow::kCentre;
    // How far from the centre he walks his circle; 0 walks him back and forth across it instead.
    for (const float circle : {1.0f, 2.5f, 4.0f, 0.0f}) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        std::vector<Place> at{{c.x - 6, 0, c.z, 0}, {0, 0, 0, 0}};
        std::vector<Fighter> fights(2);
        fights[0].hp = fights[0].maxHp = 1'000'000;
        const std::vector<Combatant> players{{{1, 9}, &at[0], &fights[0]}, {{1, 10}, &at[1], &fights[1]}};
        std::vector<Outgoing> out;
        std::set<std::string> faults;
        int kills = 0;
        for (int tick = 0; tick < 3000; ++tick) {
            const double now = 100 + tick * 0.1;
            const float t = static_cast<float>(tick) * 0.1f;
            // Seven seconds on his way, seven standing.
            if (tick / 70 % 2 == 0) {
                at[0] = circle > 0 ? Place{c.x + circle * std::cos(t * 0.4f), 0, c.z + circle * std::sin(t * 0.4f), 0}
                                   : Place{c.x - 6 + std::fmod(t, 14.0f), 0, c.z + 0.5f, 0};
            }
            const int64_t wall = 1'000'000 + tick * 100;
            if (tick % 25 == 0) {
                const Point3 from{at[0].x, 0, at[0].z};
                meadow.Cast(players[0], {tick % 50 == 0 ? 111 : 101, from, 0, from, {}, std::nullopt}, now, wall, out);
            }
            meadow.Tick(players, now, wall, out);
            kills += static_cast<int>(meadow.TakeKills().size());
            const std::vector<Meadow::Seen> seen = meadow.Describe();
            for (size_t i = 0; i < 3; ++i) {
                for (size_t j = i + 1; j < 3; ++j) {
                    if (seen[i].dead || seen[j].dead || !seen[i].present || !seen[j].present) continue;
                    if (Apart(seen[i].at, seen[j].at) < 2 * kBoar - 0.01f)
                        faults.insert(seen[i].name + " in " + seen[j].name);
                }
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << "circle " << circle;
        EXPECT_GT(kills, 3) << "circle " << circle;
    }
}

// Two players in the meadow, as two who fight together: one stands by while the other stands beside him or walks
// round, and a boar goes for each. A monster never runs through another on its way to its place, whether that one
// stands and bites or runs too, nor through or in a player who stands; no two monsters ever stand or pass within each
// other's bodies, as drawn; and a monster stops only where its way ends, so that its mirror stands where it stands.
TEST(DevserverPack, NoMonsterRunsThroughAnotherBodyOnItsWay) {
    constexpr float kPlayer = Meadow::kPlayerBody;
    constexpr int kStepOut = 20;
    const Place c = Meadow::kCentre;
    struct Case {
        const char* what;
        // How far from the fight's spot the first player walks his circle; 0 keeps him standing there.
        float circle;
    };
    for (const Case& test :
         {Case{"both stand", 0}, Case{"one walks a small circle", 1.5f}, Case{"one walks round the pack", 3}}) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        std::vector<Place> at{{c.x - 1, 0, c.z - 1, 0}, {c.x - 1, 0, c.z + 1, 0}};
        std::vector<Fighter> fights(2);
        for (Fighter& fight : fights) fight.hp = fight.maxHp = 1'000'000;
        const std::vector<Combatant> players{{{1, 9}, &at[0], &fights[0]}, {{1, 10}, &at[1], &fights[1]}};
        std::vector<Outgoing> out;
        std::vector<Meadow::Seen> last = meadow.Describe();
        const auto body = [&](size_t monster) {
            return monster + 1 == last.size() ? Meadow::kChiefBody : Meadow::kBoarBody;
        };
        std::vector<Place> lastAt = at;
        // Ticks for which each player has stood where he stands.
        std::vector<int> stood(at.size(), 0);
        std::map<uint32_t, Place> wentTo;
        std::set<std::string> faults;
        for (int tick = 0; tick < 1200; ++tick) {
            const float t = static_cast<float>(tick) * 0.1f;
            if (test.circle > 0 && tick > 50) {
                at[0] = {c.x - 2 + test.circle * std::cos(t * 0.5f), 0, c.z + test.circle * std::sin(t * 0.5f), 0};
            }
            out.clear();
            meadow.Tick(players, 100 + t, 1'000'000 + tick * 100, out);
            // A stop lies where the monster's way before it ends (within the 5 cm at which it is there), as its
            // mirror, which plays out a move through a near stop, draws it.
            for (const Outgoing& message : out) {
                if (message.message[0] != server::kMoving) continue;
                Reader move(message.message, 1);
                const ObjectId who = move.Object();
                const float x = move.I16() / 100.0f;
                move.I16();
                const Place to{x, 0, move.I16() / 100.0f, 0};
                move.F32(), move.I16(), move.I16(), move.I16();
                const bool stops = move.I32() == 0;
                const auto went = wentTo.find(who.serial);
                if (stops && went != wentTo.end() && Apart(to, went->second) > 0.06f)
                    faults.insert("a stop short of its way's end");
                wentTo[who.serial] = to;
            }
            const std::vector<Meadow::Seen> seen = meadow.Describe();
            for (size_t i = 0; i < seen.size(); ++i) {
                if (seen[i].dead || !seen[i].present) continue;
                const bool runs = Apart(seen[i].at, last[i].at) > 1e-4f;
                for (size_t p = 0; p < at.size(); ++p) {
                    // A monster that a player walked into has its next step, and its way out, to leave him.
                    const bool stands = Apart(at[p], lastAt[p]) < 1e-4f && stood[p] > kStepOut;
                    if (stands && Apart(seen[i].at, at[p]) < body(i) + kPlayer - 0.01f)
                        faults.insert(seen[i].name + (runs ? " runs through" : " stands in") + " player " +
                                      std::to_string(p));
                }
                for (size_t j = i + 1; j < seen.size(); ++j) {
                    if (seen[j].dead || !seen[j].present) continue;
                    if (Apart(seen[i].at, seen[j].at) < body(i) + body(j) - 0.01f)
                        faults.insert(seen[i].name + " in " + seen[j].name);
                }
            }
            last = seen;
            for (size_t p = 0; p < at.size(); ++p) stood[p] = Apart(at[p], lastAt[p]) < 1e-4f ? stood[p] + 1 : 0;
            lastAt = at;
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << test.what;
        for (const Fighter& fight : fights) EXPECT_LT(fight.hp, fight.maxHp) << test.what << ": nobody bites";
    }
}

// Bodies as they lie in every tick of a fight in the meadow: two players, each walking a line of his own; a boar that
// he leads past its leash walks home across the others, and one that kills him goes on roaming by his body. No two
// monsters ever stand or pass within each other, and none within a player's body, dead or alive, once he has stood
// still a while (a player who walks into a boar has its next step to leave him).
TEST(DevserverPack, NoBodyPassesOrStandsInAnotherLivingOrDead) {
    constexpr float kPlayer = Meadow::kPlayerBody;
    constexpr int kStepOut = 20;
    const Place c = Meadow::kCentre;
    struct Walker {
        // Where he starts, where he walks to at 2 m/s after 2 s, and his HP (at 1 a bite kills him).
        Place from, to;
        int64_t hp;
    };
    struct Case {
        const char* what;
        std::vector<Walker> walkers;
    };
    const Place meadowBoar{c.x + 3, 0, c.z, 0}, tusker{c.x + 3 * std::cos(4.2f), 0, c.z + 3 * std::sin(4.2f), 0};
    const std::vector<Case> cases{
        {"one lies dead by a boar's home, where it roams",
         {{{meadowBoar.x + 0.8f, 0, meadowBoar.z + 1.2f, 0}, {meadowBoar.x + 0.8f, 0, meadowBoar.z + 1.2f, 0}, 1},
          {{c.x - 8, 0, c.z + 8, 0}, {c.x - 8, 0, c.z + 8, 0}, 1'000'000}}},
        {"one leads the Old Tusker east past its leash while the other fights by the Meadow Boar",
         {{{tusker.x - 1, 0, tusker.z - 1.2f, 0}, {c.x + 12, 0, c.z - 1, 0}, 1'000'000},
          {{meadowBoar.x + 1.5f, 0, meadowBoar.z + 1, 0}, {meadowBoar.x + 1.5f, 0, meadowBoar.z + 1, 0}, 1'000'000}}},
        {"two cross the meadow with a boar each after them",
         {{{c.x - 5, 0, c.z - 1, 0}, {c.x + 7, 0, c.z + 1, 0}, 1'000'000},
          {{c.x + 1, 0, c.z + 6, 0}, {c.x - 1, 0, c.z - 5, 0}, 1'000'000}}},
        {"one is killed while the other fights beside him",
         {{{c.x + 1, 0, c.z + 1, 0}, {c.x + 1, 0, c.z + 1, 0}, 30},
          {{c.x + 0.5f, 0, c.z - 1.5f, 0}, {c.x + 0.5f, 0, c.z - 1.5f, 0}, 1'000'000}}},
    };
    for (const Case& test : cases) {
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        std::vector<Place> at;
        std::vector<Fighter> fights(test.walkers.size());
        std::vector<Combatant> players;
        for (size_t p = 0; p < test.walkers.size(); ++p) at.push_back(test.walkers[p].from);
        for (size_t p = 0; p < test.walkers.size(); ++p) {
            fights[p].hp = fights[p].maxHp = test.walkers[p].hp;
            players.push_back({{1, static_cast<uint32_t>(9 + p)}, &at[p], &fights[p]});
        }
        // The first dies at his first bite, or at once where nothing bites him.
        if (test.walkers[0].hp == 1) {
            fights[0].hp = 0;
            fights[0].dead = true;
            fights[0].reviveAt = 1e9;
        }
        const auto body = [](size_t monster) {
            return monster + 1 == Meadow::kMonsters ? Meadow::kChiefBody : Meadow::kBoarBody;
        };
        std::vector<Place> lastAt = at;
        std::vector<int> stood(at.size(), 0);
        std::set<std::string> faults;
        bool died = false;
        std::vector<Outgoing> out;
        for (int tick = 0; tick < 900; ++tick) {
            const double now = 100 + tick * 0.1;
            for (size_t p = 0; p < at.size(); ++p) {
                const Place& to = test.walkers[p].to;
                const float left = Apart(at[p], to);
                if (tick < 20 || fights[p].dead || left < 1e-3f) continue;
                const float stride = std::min(left, 0.2f);
                at[p].x += (to.x - at[p].x) / left * stride;
                at[p].z += (to.z - at[p].z) / left * stride;
            }
            out.clear();
            meadow.Tick(players, now, 1'000'000 + tick * 100, out);
            died = died || fights[0].dead;
            const std::vector<Meadow::Seen> seen = meadow.Describe();
            for (size_t i = 0; i < seen.size(); ++i) {
                if (seen[i].dead || !seen[i].present) continue;
                for (size_t p = 0; p < at.size(); ++p) {
                    const bool stands = Apart(at[p], lastAt[p]) < 1e-4f && stood[p] > kStepOut;
                    if (stands && Apart(seen[i].at, at[p]) < body(i) + kPlayer - 0.01f)
                        faults.insert(seen[i].name + " in " + (fights[p].dead ? "the dead " : "") + "player " +
                                      std::to_string(p));
                }
                for (size_t j = i + 1; j < seen.size(); ++j) {
                    if (seen[j].dead || !seen[j].present) continue;
                    if (Apart(seen[i].at, seen[j].at) < body(i) + body(j) - 0.01f)
                        faults.insert(seen[i].name + " in " + seen[j].name);
                }
            }
            for (size_t p = 0; p < at.size(); ++p) stood[p] = Apart(at[p], lastAt[p]) < 1e-4f ? stood[p] + 1 : 0;
            lastAt = at;
        }
        EXPECT_THAT(faults, testing::IsEmpty()) << test.what;
        if (test.walkers[0].hp < 1000) {
            EXPECT_TRUE(died) << test.what;
        }
    }
}

// A way is clear of another body only where it keeps the two bodies apart from all of that one's way; only one that
// stands in that body now may come nearer, on a way that takes it no nearer than it starts. A boar beside a boar's way,
// clear of it by a centimetre, set off along it a few centimetres nearer, towards where the other came on (two
// boars, 0.76 m each, as they met in a fight).
TEST(DevserverMeadowWays, AWayIsClearOnlyOfTheWholeWayOfABodyThatGoesOn) {
    const std::vector<Passing> tusker{{{22.81f, 0, 3.42f, 0}, {19.91f, 0, 5.37f, 0}, Meadow::kBoarBody}};
    struct Case {
        const char* what;
        Place from, to;
        bool clear;
    };
    const std::vector<Case> cases{
        {"beside its way, along it towards it", {20.2f, 0, 3.33f, 0}, {21.2f, 0, 2.71f, 0}, false},
        {"beside its way, straight off from it", {20.2f, 0, 3.33f, 0}, {19.4f, 0, 2.1f, 0}, true},
        {"in its body, out of it the way it faces", {22.3f, 0, 2.6f, 0}, {22.9f, 0, 1.6f, 0}, true},
        {"in its body, across its way", {22.3f, 0, 2.6f, 0}, {21.3f, 0, 4.6f, 0}, false},
        {"far off, by a way that keeps apart", {26, 0, 0, 0}, {27, 0, 1, 0}, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WayClear({test.from, tusker}, test.to, Meadow::kBoarBody), test.clear) << test.what;
    }
}

// Two players who wander the meadow and fight, stopping where a monster's body stops them as their clients do, and
// who die now and then; in many such fights, by their seeds, no monster ever stands or passes within another's body,
// living or fallen, nor within a player's who has stood still a while, living or lying dead. Two that chase, roam or
// walk home each along its own way came within each other where one's way ran along the other's; and one that came
// back to the meadow came back onto another's way.
TEST(DevserverPack, NoBodyMeetsAnotherWhereTwoPlayersWanderAndFight) {
    const auto body = [](size_t monster) {
        return monster + 1 == Meadow::kMonsters ? Meadow::kChiefBody : Meadow::kBoarBody;
    };
    constexpr int kStepOut = 20;
    const Place c = Meadow::kCentre;
    std::map<std::string, std::vector<int>> faults;
    for (uint32_t seed = 1; seed <= 120; ++seed) {
        uint32_t state = seed * 2654435761u;
        // From -9 to 9 m, by a generator of our own so that the fights are the same everywhere.
        const auto metres = [&] {
            state = state * 1664525u + 1013904223u;
            return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 18 - 9;
        };
        Meadow meadow(SkillBook::FromXml(kTable), {&Line, &Error}, 50);
        std::vector<Place> at{{c.x + metres(), 0, c.z + metres(), 0}, {c.x + metres(), 0, c.z + metres(), 0}};
        std::vector<Place> to = at, lastAt = at;
        std::vector<int> stood(at.size(), 0);
        std::vector<Fighter> fights(at.size());
        for (Fighter& fight : fights) fight.hp = fight.maxHp = seed % 3 == 0 ? 200 : 1'000'000;
        const std::vector<Combatant> players{{{1, 9}, &at[0], &fights[0]}, {{1, 10}, &at[1], &fights[1]}};
        std::vector<Outgoing> out;
        std::set<std::string> met;
        for (int tick = 0; tick < 1500; ++tick) {
            const double now = 100 + tick * 0.1;
            const int64_t wall = 1'000'000 + tick * 100;
            const std::vector<Meadow::Seen> before = meadow.Describe();
            for (size_t p = 0; p < at.size(); ++p) {
                if (fights[p].dead) continue;
                const float left = Apart(at[p], to[p]);
                if (left < 0.1f) {
                    if (metres() > 8) to[p] = {c.x + metres(), 0, c.z + metres(), 0};
                } else {
                    const float stride = std::min(left, 0.25f);
                    const Place next{at[p].x + (to[p].x - at[p].x) / left * stride, 0,
                                     at[p].z + (to[p].z - at[p].z) / left * stride, 0};
                    const bool stopped = std::ranges::any_of(before, [&](const Meadow::Seen& monster) {
                        const float bodies =
                            (monster.configId == Meadow::kBossConfigId ? Meadow::kChiefBody : Meadow::kBoarBody) +
                            Meadow::kPlayerBody;
                        return monster.present && Apart(next, monster.at) < bodies;
                    });
                    if (!stopped) at[p] = next;
                }
                if (tick % 20 == static_cast<int>(p) * 10) {
                    const Point3 from{at[p].x, 0, at[p].z};
                    meadow.Cast(players[p], {tick % 40 == 0 ? 111 : 101, from, 0, from, {}, std::nullopt}, now, wall,
                                out);
                }
            }
            meadow.Tick(players, now, wall, out);
            out.clear();
            meadow.TakeKills();
            const std::vector<Meadow::Seen> seen = meadow.Describe();
            for (size_t i = 0; i < seen.size(); ++i) {
                if (!seen[i].present) continue;
                for (size_t p = 0; p < at.size() && !seen[i].dead; ++p) {
                    const bool stands = Apart(at[p], lastAt[p]) < 1e-4f && stood[p] > kStepOut;
                    // He stops at a body as it stood before the tick, so that the two may meet by a few centimetres,
                    // and a boar leaves him by a way that comes no more than a few nearer.
                    if (stands && Apart(seen[i].at, at[p]) < body(i) + Meadow::kPlayerBody - 0.1f)
                        met.insert(seen[i].name + " in " + (fights[p].dead ? "a dead player" : "a player"));
                }
                for (size_t j = i + 1; j < seen.size(); ++j) {
                    if (!seen[j].present || (seen[i].dead && seen[j].dead)) continue;
                    if (Apart(seen[i].at, seen[j].at) < body(i) + body(j) - 0.01f)
                        met.insert(seen[i].name + (seen[i].dead ? " fallen" : "") + " in " + seen[j].name +
                                   (seen[j].dead ? " fallen" : ""));
                }
            }
            for (size_t p = 0; p < at.size(); ++p) stood[p] = Apart(at[p], lastAt[p]) < 1e-4f ? stood[p] + 1 : 0;
            lastAt = at;
        }
        for (const std::string& what : met) faults[what].push_back(static_cast<int>(seed));
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << "by the seeds of the fights in which they met";
}

}  // namespace
}  // namespace devserver

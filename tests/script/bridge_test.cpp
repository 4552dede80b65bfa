/*
 * Drives the Lua bridge from both sides: a script changes a Dojo and C++ reads the result, or C++
 * changes it and a script looks again. The fixture gives each test a fresh environment with one
 * spawned Dojo published as the global dojo. Source normally runs as a chunk named lesson, and a
 * LuaError becomes plain text, so a claim that holds is one whose error text is empty. The later
 * tests turn to lifetime: destroyed objects, reused addresses, replaced components and an
 * environment that ends before the objects that used it.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/core/folders.h"
#include "script/bridge_reflected.h"
#include "script/lua_environment.h"
#include "support/base/log_capture.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The members are initialised before the constructor body runs, so mLua and mDojo both exist when
// the global is set. They are destroyed in reverse order, so the environment goes before the
// fixture's reference to the Dojo.
class Bridge : public EngineTest {
protected:
    Bridge() { mLua->Globals().Set("dojo", mDojo); }
    // Scripts write the statics, which outlive the test.
    ~Bridge() override { Dojo::sMotto = mMotto; }

    // Returns the message of a LuaError, or empty text when the chunk ran through. Other exception
    // types pass on to the test framework. The chunk name is what messages start with, as in
    // "lesson:1: ".
    std::string ErrorOf(std::string_view source) {
        try {
            mLua->Run(source, "lesson");
        } catch (const LuaError& error) {
            return error.what();
        }
        return "";
    }
    // Each is a Lua expression.
    void ExpectTrue(std::initializer_list<std::string> claims) {
        // Each claim is a chunk of its own, so one that fails names itself and the rest still run.
        // A local made in one claim is unknown to the next; globals carry over. A claim that does
        // not compile fails too, as its error text is not empty.
        for (const std::string& claim : claims) EXPECT_EQ(ErrorOf("assert(" + claim + ")"), "") << claim;
    }

    const std::string mMotto = Dojo::sMotto;
    const Ref<Dojo> mDojo = Spawn<MountainDojo>("Hall");
    // Held in an optional so that a test can end the environment early with reset() while the Dojo
    // lives on.
    std::optional<LuaEnvironment> mLua{std::in_place};
};

TEST_F(Bridge, OverloadsGoByCountThenType) {
    // The count decides first, so Pick(1, 2) is 'two' whatever the types. Among the one-argument
    // forms, 1 << 40 does not fit an int32 and goes to int64, while 1 and 1.0 differ because Lua
    // keeps integers and floats apart. Add stands in 10 for a missing second argument, so Add(1)
    // is 11, and 2.0 passes as an int32 because it is whole.
    ExpectTrue({"Dojo.Pick(1) == 'int'", "Dojo.Pick(1 << 40) == 'int64'", "Dojo.Pick(int64(1)) == 'int64'",
                "Dojo.Pick(1.0) == 'float'", "Dojo.Pick('1') == 'text'", "Dojo.Pick(dojo.Object) == 'object'",
                "Dojo.Pick(nil) == 'object'", "Dojo.Pick(Vector3(1, 2, 3)) == 'vector'",
                "Dojo.Pick({x = 1}) == 'vector'", "Dojo.Pick(1, 2) == 'two'", "dojo:Add(1, 2) == 3",
                "dojo:Add(1) == 11", "Dojo.Add(dojo, 2.0) == 12"});
}

TEST_F(Bridge, AListOfAnyAtTheEndTakesLooseArguments) {
    // A nil among the loose arguments keeps its place, even at the end: 1, 2, nil, 'b', nil joins
    // to '1,2,,b,' with five items. A table given where the list belongs is taken as the list
    // itself, not as one item in it.
    ExpectTrue({"Dojo.Join(1) == '1'", "Dojo.Join(1, 'a') == '1,a'", "Dojo.Join(1, 2, nil, 'b', nil) == '1,2,,b,'",
                "Dojo.Join(1, {2, 3}) == '1,2,3'", "not pcall(Dojo.Join, 'a', 1)"});
}

TEST_F(Bridge, OutParametersAreFurtherResults) {
    // The return value comes first and the out values follow in order. An out parameter may also
    // be passed in, and its old value then reaches the method: half of 8 added to 100 gives 104.
    // The comparison uses just the first value that select returns.
    mLua->Run(R"(
        local even, half, text = Dojo.Split(8)
        assert(even and half == 4 and text == '8')
        assert(select(2, Dojo.Split(8, 100, '')) == 104))");
}

TEST_F(Bridge, FieldsPropertiesAndStaticsAreReadAndWritten) {
    // The vector sum is -(1, 2, 3) * 2 = (-2, -4, -6), plus (0, 1, 0), which makes (-2, -3, -6).
    // Setting mSpot.x to 9 afterwards changes a copy, so the field keeps -2. A pouch is reached in
    // place instead, so its coins go from 3 to 4 in the Dojo itself.
    mLua->Run(R"(
        dojo.Level = 500
        dojo.mStance = Stance.Guard
        dojo.mBig = -1
        dojo.mSpot = -Vector3(1, 2, 3) * 2 + Vector3{y = 1}
        dojo.mSpot.x = 9
        dojo.mPouch = DeepPouch(3, 'rice')
        dojo.mPouch.coins = dojo.mPouch.coins + 1
        MountainDojo.sMotto = Dojo.sMotto .. '!')");
    EXPECT_EQ(mDojo->Level(), 99);
    EXPECT_EQ(mDojo->mStance, Stance::Guard);
    // A Lua integer is signed and 64 bits wide, so -1 carries the same bits as the largest uint64.
    EXPECT_EQ(mDojo->mBig, UINT64_MAX);
    EXPECT_EQ(mDojo->mSpot, Vector3(-2, -3, -6));
    EXPECT_EQ(mDojo->mPouch.coins, 4);
    EXPECT_EQ(mDojo->mPouch.label, "rice");
    EXPECT_EQ(Dojo::sMotto, "endure!");
    // The table keyed by dojo:Row() is found again through dojo.mRow, so both must yield the same
    // handle for one row. The zero byte inside 'a\0b' shows that text crosses with its length and
    // does not end at the zero.
    ExpectTrue({"Dojo.kSeats == 12", "Dojo.IsOpen", "Dojo.Rank.Master == 1", "Dojo.Instance() == dojo",
                "kage.Dojo == Dojo", "dojo.Object.Name == 'Hall'", "dojo.mSpot == Vector3(-2, -3, -6)",
                "dojo:Row().Seal == 'fire'", "({[dojo:Row()] = true})[dojo.mRow]", "isinstance(dojo, Component)",
                "not isinstance(dojo, Pouch)", "Dojo.Reversed('a\\0b') == 'b\\0a'", "dojo.mNote == nil",
                "dojo.mNames == nil"});
    // Null and empty stay distinct: both fields read as nil before this line and as empty text and
    // an empty list after it.
    mLua->Run("dojo.mNote, dojo.mNames = '', {}");
    ExpectTrue({"dojo.mNote == ''", "#dojo.mNames == 0"});
}

TEST_F(Bridge, ANumberTakesItsWidthByOneRule) {
    // An integer that fits int32 arrives as int; 1 << 31 is 2147483648, one past the int32
    // maximum, so it arrives as int64. 10 / 2 is a float in Lua, which is why int32() is needed to
    // get the int 5.
    const std::pair<const char*, Any> cases[] = {
        {"5", 5},          {"1 << 31", int64_t{1} << 31},
        {"5.0", 5.0},      {"int64(5)", int64_t{5}},
        {"float(5)", 5.f}, {"int32(10 / 2)", 5},
        {"'5'", Any("5")}, {"uint16(5)", uint16_t{5}},
        {"nil", Any()},    {"dojo", mDojo},
    };
    for (const auto& [source, expected] : cases) {
        mLua->Run(std::string("dojo.mData = ") + source);
        EXPECT_TRUE(mDojo->mData == expected) << source;
    }
    // The list sits inside an Any and a script still indexes it from 1. Echo sends values through
    // C++ and back, and the equality checks ask for the same table, function or object, not a
    // copy.
    mDojo->mData = Any::Of(List<Any>{1, "two"});
    ExpectTrue({"dojo.mData[2] == 'two'", "Dojo.Echo(_G) == _G", "Dojo.Echo(print) == print",
                "Dojo.Echo(dojo.mRow) == dojo.mRow"});
}

TEST_F(Bridge, StoredContainersAreLiveAndReturnedOnesAreTables) {
    // Both handles are taken before the field is given a new list, and they must still follow it.
    // The list goes from 30 10 to 20 30 10, then 20 30 10 40, and removing position 2 leaves 20 10
    // 40. Index 2 of the pair is its second item, so it ends as 0, 5.
    mLua->Run(R"(
        scores, stock = dojo:Scores(), dojo.mStock
        dojo.mScores = {30, 10}
        table.insert(dojo.mScores, 1, 20)
        table.insert(dojo.mScores, 40)
        assert(table.remove(dojo.mScores, 2) == 30)
        dojo.mPair[2] = 5
        stock.star, stock.kunai, stock.smoke, stock.star = 1, 2, 3, 1)");
    EXPECT_THAT(mDojo->mScores, ElementsAre(20, 10, 40));
    EXPECT_THAT(mDojo->mPair, ElementsAre(0, 5));
    mDojo->mScores.Add(5);
    mDojo->mStock = {{"star", 1}, {"kunai", 2}, {"smoke", 3}};
    // The entry for kunai is removed while the walk is under way, and the walk must go on to smoke
    // without visiting it. The map was replaced from C++ just before, so stock is also shown to
    // follow the field and not the old contents.
    mLua->Run("seen = '' for name, count in pairs(stock) do stock.kunai = nil; seen = seen .. name .. count end");
    ExpectTrue({"seen == 'star1smoke3'", "#stock == 2", "totable(stock).smoke == 3", "#scores == 4", "scores[5] == nil",
                "type(Dojo.Sorted(scores)) == 'table'", "table.concat(Dojo.Sorted(scores), ' ') == '5 10 20 40'"});
}

TEST_F(Bridge, AFunctionIsTheSameDelegateEachTime) {
    // The second listener has no name in the script, so after the collection below just the
    // event's delegate keeps it alive.
    mLua->Run(R"(
        heard = ''
        function hear(count, who) heard = heard .. who .. count end
        dojo.mRung:Add(hear)
        dojo.mRung:Add(function() heard = heard .. '.' end)
        dojo.mRule = math.abs)");
    mLua->CollectGarbage();
    mDojo->mRung(1, "a");
    // Remove finds hear because the same Lua function yields an equal delegate the second time.
    // The first raise adds 'a1' and '.', the second adds one more '.', giving 'a1..'.
    mLua->Run("dojo.mRung:Remove(hear); dojo.mRung(2, 'b')");
    EXPECT_EQ(mDojo->mRule(-4), 4);
    ExpectTrue({"heard == 'a1..'", "dojo.mRule == math.abs"});

    mDojo->mRule = [](int number) { return number * 2; };
    ExpectTrue({"dojo.mRule(4) == 8"});
    mLua->Run("dojo.mRule = nil; dojo.mRung = function() error('cracked') end");
    EXPECT_FALSE(mDojo->mRule);
    LogCapture log;
    mDojo->mRung(0, "");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cracked"))) << "an event logs a listener's error";
}

TEST_F(Bridge, ATableIsAListenerWithOneIdentity) {
    // The guard is watched again after a collection and must be recognised as the same listener:
    // one Unwatch takes away its whole share, 1324 - 1000 = 324. The toll is lent for the length
    // of the call, so the script's kept handle reads as gone afterwards.
    mLua->Run(R"(
        guard = {fee = 20}
        function guard:on_open(gate, toll) kept = toll; toll.coins = 300; return self.fee + #gate end
        dojo:Watch(guard); dojo:Watch(dojo); collectgarbage(); dojo:Watch(guard))");
    EXPECT_EQ(mDojo->OpenGate(), 1324);
    EXPECT_THAT(ErrorOf("return kept.coins"), HasSubstr("gone"));
    ExpectTrue({"dojo.mWatchers[1] == guard", "dojo.mWatchers[2] == dojo"});
    mLua->Run("dojo:Unwatch(guard)");
    EXPECT_EQ(mDojo->OpenGate(), 1000);
}

TEST_F(Bridge, BadInputNamesTheLineTheClassAndTheMember) {
    // The class in a message is the one the member was reached through: dojo.Add names
    // MountainDojo, Dojo.Add names Dojo. The table t holds itself through t.inner[1], so
    // converting it would have no end without a limit on depth.
    const std::pair<const char*, const char*> cases[] = {
        {"dojo:Add('x')", "MountainDojo.Add: bad argument #1: expected int32, got string"},
        {"dojo:Add(1, 1.5)", "MountainDojo.Add: bad argument #2: expected int32, got 1.5"},
        {"dojo:Add(1 << 40)", "MountainDojo.Add: bad argument #1: expected int32, got 1099511627776"},
        {"dojo.Add(1, 2)", "MountainDojo.Add: expected a Dojo before the colon, got 1"},
        {"Dojo.Add(io.stdout, 2)", "Dojo.Add: expected a Dojo before the colon, got userdata"},
        {"Dojo.Add(dojo.Object, 2)", "Dojo.Add: expected a Dojo before the colon, got SceneObject"},
        {"Dojo.Pick(true)", "Dojo.Pick: no overload takes (boolean)"},
        {"Dojo.Fail(1)", "Dojo.Fail: takes 0 arguments, got 1"},
        {"Dojo.Fail()", "Dojo.Fail: the roof leaks"},
        {"dojo:Bow()", "MountainDojo.Bow: no such member"},
        {"print(Dojo.Level)", "Dojo.Level: it belongs to an object"},
        {"Dojo.kSeats = 1", "Dojo.kSeats: it is read-only"},
        {"dojo.mSign = 'a' .. 1", "MountainDojo.mSign: it only looks at text"},
        {"dojo.mStance = 256", "MountainDojo.mStance: expected Stance, got 256"},
        {"dojo.mRow = dojo", "MountainDojo.mRow: expected ScrollRow, got MountainDojo"},
        {"dojo.mScores[2] = 1", "List of int32: position 2 is outside its 0 items"},
        {"dojo:Scores()[1] = 1", "List of int32: it is read-only"},
        {"dojo.mPair = {1, 2, 3}", "MountainDojo.mPair: "},
        {"local t = {}; t.inner = {t}; dojo.mPouch = t", "MountainDojo.mPouch: the tables are nested too deeply"},
        {"Dojo()", "Dojo: a component is made by AddComponent"},
        {"dojo.Object:AddComponent(Pouch)", "SceneObject.AddComponent: there is no component named 'Pouch'"},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_THAT(ErrorOf(std::string("\n") + source), StartsWith(std::string("lesson:2: ") + message));
    }
    LogCapture log;
    // The rule raises the event and the event calls the rule, so they nest until the stack runs
    // out. The error must stop at the innermost raise: one log entry, and no error for the script
    // that began it.
    EXPECT_EQ(
        ErrorOf("dojo.mRule = function(n) return dojo.mRung(n, '') end; dojo.mRung = dojo.mRule; dojo.mRung(1, '')"),
        "");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("overflow"))) << "the innermost event logs it, and the rest go on";
}

TEST_F(Bridge, AScriptMayKeepADestroyedObject) {
    // The kept handles differ in ownership: the list and the pouch live inside the Dojo and go
    // with it, while the row is a shared object that the handle holds.
    mLua->Run(R"(
        other = SceneObject.Create('Annex'):AddComponent(Dojo)
        scores, pouch, row = other.mScores, other.mPouch, other.mRow
        other:Add(1)
        SceneObject.Destroy(other.Object))");
    // Destroy does not take effect at once; the handle still counts as alive until the steps below
    // have run.
    ExpectTrue({"not isnull(other)"});
    Step(2);
    ExpectTrue({"isnull(other)", "Dojo.Instance() == nil", "row.Seal == 'fire'", "tostring(other) == 'Dojo (gone)'"});
    EXPECT_THAT(ErrorOf("other:Add(1)"), StartsWith("lesson:1: Dojo.Add: the Dojo has been destroyed"));
    // Four ways into C++ are tried with the dead object: as the target of a write, as an argument,
    // in the choice of an overload and as an Any.
    for (const char* source : {"other.Level = 1", "dojo:Watch(other)", "Dojo.Pick(other)", "Dojo.Echo(other)"}) {
        EXPECT_THAT(ErrorOf(source), HasSubstr("the Dojo has been destroyed")) << source;
    }
    for (const char* source : {"return #scores", "pouch.coins = 1"}) EXPECT_THAT(ErrorOf(source), HasSubstr("gone"));
}

// One object's memory, which allocate_shared takes for the next object made in it once the last one there is freed.
struct OneSlot {
    alignas(std::max_align_t) static inline std::byte sMemory[256];
    static inline bool sTaken = false;
};

// A minimal standard allocator over the one slot. allocate_shared rebinds it to a type of its own,
// which is why it converts from InOneSlot<U>, and why the slot's state lies outside the template,
// where all the instantiations share it.
template <class T>
struct InOneSlot {
    using value_type = T;
    InOneSlot() = default;
    template <class U>
    InOneSlot(const InOneSlot<U>&) {}

    T* allocate(size_t count) {
        // The throw doubles as a probe: it tells the test that something still holds the object in
        // the slot.
        if (OneSlot::sTaken || count * sizeof(T) > sizeof(OneSlot::sMemory)) throw std::bad_alloc();
        OneSlot::sTaken = true;
        return reinterpret_cast<T*>(OneSlot::sMemory);
    }
    void deallocate(T*, size_t) { OneSlot::sTaken = false; }
    template <class U>
    bool operator==(const InOneSlot<U>&) const {
        // Any instance may free what another allocated, as they all stand for the same slot.
        return true;
    }
};

template <class Row>
Shared<ScrollRow> RowInTheSlot(int id) {
    // The object and its reference counts share one allocation, so the slot is freed when the last
    // reference of either kind, strong or weak, is gone.
    std::shared_ptr<ScrollRow> row = std::allocate_shared<Row>(InOneSlot<Row>());
    row->ID = id;
    return row;
}

// The script host knows a shared object by its address. A script's handle holds its object, so that no other can be
// made there while the script may still reach it; once the handle is collected, an object made at that address is
// seen as itself, of its own class, and never as the one before it.
TEST_F(Bridge, AnObjectMadeWhereACollectedOneWasIsSeenAsItself) {
    mDojo->mRow = RowInTheSlot<SealedScrollRow>(5);
    const void* first = mDojo->mRow.Get();
    mLua->Run("kept = dojo:Row(); kept.Seal = 'water'");
    // This drops the C++ reference to the first row, which leaves the script's handle as its
    // holder.
    mDojo->mRow = MakeShared<ScrollRow>();
    EXPECT_THROW(RowInTheSlot<ScrollRow>(0), std::bad_alloc) << "the script's handle holds the first row";
    ExpectTrue({"kept.ID == 5", "kept.Seal == 'water'", "dojo:Row() ~= kept"});

    mLua->Run("kept = nil");
    // The first round puts the same class at the old address, where Seal must be 'fire' again and
    // not the 'water' written to the earlier row. The second puts the plain class there, where
    // reading Seal must fail.
    for (const bool sealed : {true, false}) {
        // Frees the slot by collecting the handles left by the script, those of the round before
        // included. Without it the allocation on the next line would throw.
        mLua->CollectGarbage();
        mDojo->mRow = sealed ? RowInTheSlot<SealedScrollRow>(7) : RowInTheSlot<ScrollRow>(8);
        ASSERT_EQ(static_cast<void*>(mDojo->mRow.Get()), first);
        ExpectTrue({sealed ? "dojo:Row().ID == 7 and dojo:Row().Seal == 'fire'"
                           : "dojo:Row().ID == 8 and not pcall(function() return dojo:Row().Seal end)"});
        mLua->Run("dojo:Row().ID = 9");
        EXPECT_EQ(mDojo->mRow->ID, 9);
        mDojo->mRow = MakeShared<ScrollRow>();
    }
}

TEST_F(Bridge, AKeptTransformFollowsItsReplacement) {
    // The handle is used once before the replacement, then must lead to the RectTransform that
    // took the Transform's place.
    mLua->Run("kept = dojo.Transform; kept:GetComponent(Dojo); dojo.Object:AddComponent(RectTransform)");
    Step(2);
    ExpectTrue({"kept:GetComponent(Dojo) == dojo", "kept == dojo.Transform", "isinstance(kept, RectTransform)"});
}

TEST_F(Bridge, AScriptReplacesAMethodForScriptsOnly) {
    // The replacement still reaches the bound method through the copy kept in original. Setting
    // the member to nil later uncovers the bound method again.
    mLua->Run(R"(
        assert(dojo:Add(1) == 11)
        local original = Dojo.Add
        Dojo.Add = function(self, a) return -original(self, a) end)");
    ExpectTrue({"dojo:Add(1) == -11"});
    EXPECT_EQ(mDojo->Add(1), 11);
    mLua->Run("Dojo.Add = nil");
    ExpectTrue({"dojo:Add(1) == 11"});
}

TEST_F(Bridge, OneChunkServesManyScopes) {
    const LuaFunction chunk =
        mLua->Compile("total = 0; function add(n) total = total + n * self.Level; return total end");
    mDojo->SetLevel(2);
    const LuaTable first = mLua->NewScope(), second = mLua->NewScope();
    // The chunk is compiled once and given a scope before each run, first from C++ and then
    // through the script's setfenv. The add made in the first run must stay with the first scope
    // after the chunk moves to the second.
    chunk.SetEnvironment(first);
    chunk.Call();
    mLua->Globals().Get<LuaFunction>("setfenv").Call(chunk, second);
    chunk.Call();
    // self is set after the chunk has run, which works because add looks it up in its scope when
    // called. With Level 2, add(1) gives 2 in one scope and add(10) gives 20 in the other, each
    // with its own total.
    for (const LuaTable& scope : {first, second}) scope.Set("self", mDojo.Get());

    EXPECT_EQ(first.Get<Delegate<int(int)>>("add")(1), 2);
    EXPECT_EQ(second.Get<LuaFunction>("add").Call<int>(10), 20);
    EXPECT_EQ(first.Get<int>("total"), 2);
    // A missing name gives an empty delegate, while a name that holds something other than a
    // function throws.
    EXPECT_FALSE(first.Get<Action>("update"));
    EXPECT_THROW(first.Get<Action>("total"), LuaError);
    ExpectTrue({"total == nil"});
}

TEST_F(Bridge, RequireAsksLoadersAndThenThePackagedFolder) {
    WriteTextFile(Folders::Packaged() + "/Lua/one.lua", "return 'packaged'");
    WriteTextFile(Folders::Packaged() + "/Lua/two.lua", "return 'packaged'");
    // Both files exist in the folder, so 'loaded' for the second shows that the loader is asked
    // first; nullopt passes the search on. The three bytes before return are the UTF-8 byte order
    // mark, which has to be skipped.
    mLua->AddLoader([](std::string_view module) {
        return module == "Lua/two" ? std::optional<std::string>("\xEF\xBB\xBFreturn 'loaded'") : std::nullopt;
    });
    ExpectTrue({"require 'Lua/one' == 'packaged'", "require 'Lua/two' == 'loaded'", "not pcall(require, 'Lua/three')"});
    // The inner run returns compiled bytes as text, and running those as source must be refused.
    EXPECT_THAT(ErrorOf(mLua->Run("return string.dump(load 'return 1')").Text()), HasSubstr("binary chunk"));
}

TEST_F(Bridge, WhatIsDroppedIsCollectedAndWhatIsKeptOutlivesTheEnvironment) {
    // The finalizer sets a global when the table dies. The Dojo's field is what holds the table
    // through the first collection.
    mLua->Run("dojo.mScript = setmetatable({}, {__gc = function() collected = true end}); dojo.mRule = math.abs");
    mLua->CollectGarbage();
    ExpectTrue({"not collected"});
    mDojo->mScript = nullptr;
    // The order matters: the field lets go, Tick runs, and then the script collects.
    // collectgarbage() returns 0, which counts as true in Lua, so the claim goes on to test
    // collected.
    mLua->Tick();
    ExpectTrue({"collectgarbage() and collected"});

    const LuaTable globals = mLua->Globals();
    mLua.reset();
    // With the environment gone, the delegate gives 0 instead of the 1 that math.abs would return,
    // and a kept table throws.
    EXPECT_EQ(mDojo->mRule(-1), 0);
    EXPECT_THROW(globals.Get<int>("x"), NullReference);
}

}  // namespace
}  // namespace kage

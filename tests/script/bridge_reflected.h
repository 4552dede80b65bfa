// Classes that show the bridge each of our idioms.
#pragma once

#include <array>
#include <optional>

#include "base/bytes.h"
#include "base/listener.h"
#include "engine/core/manager.h"
#include "script/lua_handles.h"

namespace kage {

// Offers the script bridge a small sample of each kind of member it has to carry: overloads,
// default and reference arguments, containers, listeners, delegates and nested values. Most
// methods return something that tells which path a call took or what reached it. Calls also run
// the other way, when Dojo's gate calls its watchers and adds up their answers.
enum class Stance : uint8_t { Idle, Guard = 7 };

struct ScrollRow {
    virtual ~ScrollRow() = default;
    int ID = 0;
    List<int> Costs;
};
struct SealedScrollRow : ScrollRow {
    std::string Seal = "fire";
};

struct Pouch {
    int coins = 0;
    std::string label;
};
// A pouch may hold pouches of its own type to any depth, so copying one as a value has to recurse.
struct DeepPouch : Pouch {
    List<DeepPouch> inner;
};

class IGateWatcher {
public:
    virtual ~IGateWatcher() = default;
    virtual int on_open(const std::string& gate, Pouch& toll) = 0;
    // The empty body lets a watcher leave this out, while on_open must be supplied.
    virtual void on_close() {}
};

class Dojo : public Manager<Dojo>, public IGateWatcher {
public:
    enum class Rank { Novice, Master };
    static constexpr int kSeats = 12;
    static inline std::string sMotto = "endure";

    PROPERTY int Level() const { return mLevel; }
    // Capped above but not below: 120 becomes 99, and -5 stays -5.
    void SetLevel(int level) { mLevel = std::min(level, 99); }
    PROPERTY static bool IsOpen() { return true; }

    int Add(int a, int b = 10) const { return a + b + mLevel; }
    // Each overload answers with its own tag, so the result shows which one the arguments chose.
    static std::string Pick(int) { return "int"; }
    static std::string Pick(int64_t) { return "int64"; }
    static std::string Pick(float) { return "float"; }
    static std::string Pick(std::string_view) { return "text"; }
    static std::string Pick(Ref<SceneObject>) { return "object"; }
    static std::string Pick(const Vector3&) { return "vector"; }
    static std::string Pick(int, int) { return "two"; }
    static bool Split(int number, int& half, std::string& text) {
        // The half is added to what the caller passed in: Split(7) with half at 10 leaves 13, sets
        // the text to "7" and returns false.
        half += number / 2;
        text = std::to_string(number);
        return number % 2 == 0;
    }
    static std::string Join(int id, const List<Any>& parts) {
        std::string text = std::to_string(id);
        for (const Any& part : parts) text += "," + part.ToString();
        return text;
    }
    static Any Echo(Any value) { return value; }
    // The list is taken by value, so the sort leaves the caller's list as it was.
    static List<int> Sorted(List<int> numbers) { return numbers.Sort(), numbers; }
    static Bytes Reversed(ByteView bytes) { return {bytes.rbegin(), bytes.rend()}; }
    static void Fail() { throw Error("the roof leaks"); }
    Shared<ScrollRow> Row() const { return mRow; }
    const List<int>& Scores() const { return mScores; }

    void Watch(Listener<IGateWatcher> watcher) { mWatchers.AddUnique(watcher); }
    void Unwatch(Listener<IGateWatcher> watcher) { mWatchers.Remove(watcher); }
    int OpenGate() {
        Pouch toll;
        int sum = 0;
        // One toll goes through all watchers, and the comma keeps on_close inside the loop. Two
        // that return 5 and 6 and add 2 coins each give 11 + 4 = 15.
        for (const auto& watcher : mWatchers.Snapshot()) sum += watcher->on_open("east", toll), watcher->on_close();
        return sum + toll.coins;
    }
    int on_open(const std::string&, Pouch&) override { return 1000; }

    uint64_t mBig = 0;
    Stance mStance = Stance::Idle;
    Vector3 mSpot;
    DeepPouch mPouch;
    std::string_view mSign = "dojo";
    std::optional<std::string> mNote;
    std::array<int, 2> mPair{};
    List<int> mScores;
    Shared<List<std::string>> mNames;
    Map<std::string, int> mStock;
    // Declared as the base but made as the sealed row, so Seal is reachable only by the object's
    // real type.
    Shared<ScrollRow> mRow = MakeShared<SealedScrollRow>();
    List<Listener<IGateWatcher>> mWatchers;
    Delegate<int(int)> mRule;
    Event<void(int, const std::string&)> mRung;
    Any mData;
    LuaTable mScript;

private:
    int mLevel = 0;
};

class MountainDojo : public Dojo {};

}  // namespace kage

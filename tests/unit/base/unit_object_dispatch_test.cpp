/*
 * Registers handlers on a unit under property names, fires property changes by hand and compares
 * the order in which the handlers ran. A handler is a pair of unit and member function, kept in a
 * list per name in mPropChangeDicts. RegistPropChange fills that table, UnRegistPropChange thins
 * it out, and OnObjectPropertyChange walks the list of one name. The handlers append to a shared
 * record, so one comparison shows which ran, how often and in what order. Some handlers change the
 * table or throw while the walk is under way.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "unit/base/unit_fixture.h"

namespace kage {
namespace {

using testing::ElementsAre;

// Keeps the order in which its handlers ran.
class Listening : public IUnitObject {
public:
    void First(const std::string& name) { calls.push_back("first " + name); }
    void Second(const std::string& name) { calls.push_back("second " + name); }
    void Third(const std::string& name) { calls.push_back("third " + name); }
    void Throws(const std::string&) {
        calls.push_back("throws");
        throw std::runtime_error("broken handler");
    }
    // Passes the same pair of unit and method that was registered, so the running handler takes
    // its own entry out of the list being walked.
    void Leaves(const std::string& name) {
        calls.push_back("leaves");
        UnRegistPropChange(name, {this, &Listening::Leaves});
    }
    // Removes the very list that is being dispatched, so the dispatch cannot rely on that list
    // after a handler returns.
    void TearsDown(const std::string&) {
        calls.push_back("tears down");
        mPropChangeDicts.Clear();
    }
    // Returns -1 for a name that is not in the table, which keeps it apart from 0, a name whose
    // list is empty.
    int HandlerCount(const std::string& name) const {
        const List<OnPropChange>* handlers = mPropChangeDicts.Find(name);
        return handlers ? handlers->Count() : -1;
    }

    std::vector<std::string> calls;
};

class UnitDispatch : public UnitTest {
protected:
    const Ref<Listening> mUnit = MakeUnit<Listening>(ServerObject());
};

TEST_F(UnitDispatch, KeepsAHandlerOnceButCallsItAgainOnAFirstRegistration) {
    mUnit->RegistPropChange("Level", {mUnit.Get(), &Listening::First}, true);
    // The pair is already listed, so the count stays at one, yet the true flag calls it again at
    // once. Two such calls plus one dispatch over both handlers give the four entries below.
    mUnit->RegistPropChange("Level", {mUnit.Get(), &Listening::First}, true);
    mUnit->RegistPropChange("Level", {mUnit.Get(), &Listening::Second}, false);
    EXPECT_EQ(mUnit->HandlerCount("Level"), 2);
    mUnit->OnObjectPropertyChange("Level");
    EXPECT_THAT(mUnit->calls, ElementsAre("first Level", "first Level", "first Level", "second Level"));
}

TEST_F(UnitDispatch, ForgetsANameWithItsLastHandler) {
    mUnit->RegistPropChange("Dead", {mUnit.Get(), &Listening::First}, false);
    // Second was not registered under this name, so nothing matches and First stays.
    mUnit->UnRegistPropChange("Dead", {mUnit.Get(), &Listening::Second});
    EXPECT_EQ(mUnit->HandlerCount("Dead"), 1);
    mUnit->UnRegistPropChange("Dead", {mUnit.Get(), &Listening::First});
    mUnit->UnRegistPropChange("Never", {mUnit.Get(), &Listening::First});
    EXPECT_EQ(mUnit->HandlerCount("Dead"), -1);
    mUnit->OnObjectPropertyChange("Dead");
    EXPECT_TRUE(mUnit->calls.empty());
}

TEST_F(UnitDispatch, AThrowingHandlerDoesNotStopTheNext) {
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Throws}, false);
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Second}, false);
    mUnit->OnObjectPropertyChange("Hp");
    // The second change shows that a handler which threw stays registered and is called again.
    mUnit->OnObjectPropertyChange("Hp");
    EXPECT_THAT(mUnit->calls, ElementsAre("throws", "second Hp", "throws", "second Hp"));
}

// The list is read again before each call: the handler after one that removes itself moves up and is skipped.
TEST_F(UnitDispatch, AHandlerThatLeavesMidDispatchSkipsItsSuccessor) {
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::First}, false);
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Leaves}, false);
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Second}, false);
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Third}, false);
    mUnit->OnObjectPropertyChange("Hp");
    EXPECT_THAT(mUnit->calls, ElementsAre("first Hp", "leaves", "third Hp"));
}

TEST_F(UnitDispatch, AHandlerMayEmptyTheWholeTable) {
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::TearsDown}, false);
    mUnit->RegistPropChange("Hp", {mUnit.Get(), &Listening::Second}, false);
    mUnit->OnObjectPropertyChange("Hp");
    EXPECT_THAT(mUnit->calls, ElementsAre("tears down"));
}

}  // namespace
}  // namespace kage

#include "base/dynamic_cast.h"

#include <gtest/gtest.h>

namespace kage {
namespace {

struct Root {
    virtual ~Root() = default;
};
struct Left : Root {
    int left = 1;
};
struct Right : Root {
    int right = 2;
};
// Two Roots, so that a cast to Root is ambiguous and one through either Root crosses to the other side.
struct Both : Left, Right {
    int both = 3;
};
struct Top {
    virtual ~Top() = default;
};
struct Shared : virtual Top {};
struct Own : virtual Top {
    int own = 4;
};
// One Top, shared by both sides.
struct Diamond : Shared, Own {};
struct Other {
    virtual ~Other() = default;
};

// Each cast asked twice, the second answered from memory, must agree with the runtime's.
template <class To, class From>
void ExpectAsRuntime(From* from, const char* what) {
    To* const expected = dynamic_cast<To*>(from);
    EXPECT_EQ(DynamicCast<To>(from), expected) << what;
    EXPECT_EQ(DynamicCast<To>(from), expected) << what << ", remembered";
}

TEST(DynamicCast, AnswersAsTheRuntimeForEveryShapeOfTree) {
    Both both;
    Left& left = both;
    Right& right = both;
    ExpectAsRuntime<Both>(static_cast<Root*>(&left), "down from the left Root");
    ExpectAsRuntime<Both>(static_cast<Root*>(&right), "down from the right Root");
    ExpectAsRuntime<Right>(static_cast<Root*>(&left), "across from the left");
    ExpectAsRuntime<Left>(static_cast<Root*>(&right), "across from the right");
    ExpectAsRuntime<Root>(static_cast<Root*>(&right), "to itself");
    ExpectAsRuntime<Other>(static_cast<Root*>(&left), "to an unrelated class");
    ExpectAsRuntime<const Both>(static_cast<const Root*>(&right), "const");
    EXPECT_EQ(DynamicCast<Both>(static_cast<Root*>(nullptr)), nullptr);

    Diamond diamond;
    ExpectAsRuntime<Diamond>(static_cast<Top*>(&diamond), "down from a virtual base");
    ExpectAsRuntime<Own>(static_cast<Shared*>(&diamond), "across a diamond");
    ExpectAsRuntime<Own>(static_cast<Top*>(&diamond), "across from a virtual base");

    // Another object of the same class gets its own address, not the one remembered.
    Both second;
    EXPECT_EQ(DynamicCast<Both>(static_cast<Root*>(static_cast<Right*>(&second))), &second);
    Left lone;
    ExpectAsRuntime<Both>(static_cast<Root*>(&lone), "a Left that is only a Left");
}

struct Building;
Building* gSeenWhileBuilt = nullptr;
bool gAsked = false;

struct Base {
    Base();
    virtual ~Base() = default;
};
struct Building : Base {};
Base::Base() {
    if (gAsked) gSeenWhileBuilt = DynamicCast<Building>(this);
}

TEST(DynamicCast, SeesAnObjectUnderConstructionAsWhatItIsSoFar) {
    Building built;
    ASSERT_EQ(DynamicCast<Building>(static_cast<Base*>(&built)), &built);
    gAsked = true;
    gSeenWhileBuilt = &built;
    Building next;
    EXPECT_EQ(gSeenWhileBuilt, nullptr);
}

}  // namespace
}  // namespace kage

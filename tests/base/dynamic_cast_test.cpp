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
// Two Lefts, each with its Root: a cast from a Root to Left finds the Left that holds it.
struct OnLeft : Left {};
struct OnRight : Left {};
struct Twins : OnLeft, OnRight {};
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
// A Hidden starts where its Shown does, with the same vtable, but only the Shown is a public base.
struct Hidden {
    virtual ~Hidden() = default;
};
struct Shown : protected Hidden {
    Hidden* AsHidden() { return this; }
};
struct Outer : Shown {};

// Each cast asked twice, the second answered from memory, must agree with the runtime's.
template <class To, class From>
void ExpectAsRuntime(From* from, const char* what) {
    To* const expected = dynamic_cast<To*>(from);
    EXPECT_EQ(DynamicCast<To>(from), expected) << what;
    EXPECT_EQ(DynamicCast<To>(from), expected) << what << ", remembered";
}

// In each group, a later cast would get the answer of an earlier one if the memory mixed them up.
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

    Twins twins;
    ExpectAsRuntime<Left>(static_cast<Root*>(static_cast<OnLeft*>(&twins)), "up to the first of two Lefts");
    ExpectAsRuntime<Left>(static_cast<Root*>(static_cast<OnRight*>(&twins)), "up to the second of two Lefts");
    ExpectAsRuntime<Twins>(static_cast<Left*>(static_cast<OnRight*>(&twins)), "down from the second Left");

    Diamond diamond;
    ExpectAsRuntime<Diamond>(static_cast<Top*>(&diamond), "down from a virtual base");
    ExpectAsRuntime<Own>(static_cast<Shared*>(&diamond), "across a diamond");
    ExpectAsRuntime<Own>(static_cast<Top*>(&diamond), "across from a virtual base");

    Outer outer;
    ExpectAsRuntime<Outer>(static_cast<Shown*>(&outer), "down from a public base");
    ExpectAsRuntime<Outer>(outer.AsHidden(), "down from a protected base at the same place");

    // Another object of the same class gets its own address, not the one remembered.
    Both second;
    EXPECT_EQ(DynamicCast<Both>(static_cast<Root*>(static_cast<Right*>(&second))), &second);
    Left lone;
    ExpectAsRuntime<Both>(static_cast<Root*>(&lone), "a Left that is only a Left");
}

// While a Core is built or torn down, a cast sees only the Core, whose virtual bases lie elsewhere in a Shell than in
// a Core of its own.
struct Far {
    virtual ~Far() = default;
    long far = 5;
};
struct Near {
    virtual ~Near() = default;
    long near = 6;
};
struct Between {
    virtual ~Between() = default;
    long between = 7;
};
struct Core;
struct Shell;
// Where the casts from the Far of a Core put a Near, the Core and a Shell, in bytes from the Far; 1 for none.
struct Seen {
    std::ptrdiff_t near = 0, core = 0, shell = 0;
    bool operator==(const Seen&) const = default;
};
// What the casts from inside a Core answered, and what the runtime's would have.
struct Sighting {
    Seen built, expectedBuilt, tornDown, expectedTornDown;
};
Sighting* gSighting = nullptr;

template <class Cast>
Seen Look(Far* far, Cast cast) {
    const auto from = [far](const void* to) {
        return to ? static_cast<const char*>(to) - reinterpret_cast<const char*>(far) : 1;
    };
    return {from(cast.template operator()<Near>(far)), from(cast.template operator()<Core>(far)),
            from(cast.template operator()<Shell>(far))};
}
constexpr auto kOurs = []<class To>(Far* far) { return DynamicCast<To>(far); };
constexpr auto kRuntimes = []<class To>(Far* far) { return dynamic_cast<To*>(far); };

struct Core : virtual Far, virtual Near {
    Core();
    ~Core() override;
    void Report(Seen& seen, Seen& expected) {
        Far* far = this;
        seen = Look(far, kOurs);
        expected = Look(far, kRuntimes);
    }
};
struct Shell : virtual Far, virtual Between, Core {};
Core::Core() { Report(gSighting->built, gSighting->expectedBuilt); }
Core::~Core() { Report(gSighting->tornDown, gSighting->expectedTornDown); }

TEST(DynamicCast, SeesAnObjectUnderConstructionOrDestructionAsWhatItIsThen) {
    for (int round = 0; round < 2; ++round) {
        Sighting alone, within;
        gSighting = &alone;
        { Core core; }
        gSighting = &within;
        {
            Shell shell;
            EXPECT_EQ(DynamicCast<Shell>(static_cast<Far*>(&shell)), &shell);
        }
        for (const Sighting* sighting : {&alone, &within}) {
            EXPECT_EQ(sighting->built, sighting->expectedBuilt) << round;
            EXPECT_EQ(sighting->tornDown, sighting->expectedTornDown) << round;
        }
        EXPECT_EQ(within.built.shell, 1) << "a Shell before its Core is built";
        EXPECT_NE(alone.built.near, within.built.near) << "the layouts are alike, so this shows nothing";
    }
    gSighting = nullptr;
}

}  // namespace
}  // namespace kage

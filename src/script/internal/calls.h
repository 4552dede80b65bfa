// A script's call of a C++ method: choosing the overload, passing the arguments, pushing the results.
#pragma once

#include "script/internal/state.h"

namespace kage::lua {

struct Binding;
struct Handle;

// The object that a method is called on; all null for a static one.
struct Receiver {
    void* self = nullptr;
    const Class* owner = nullptr;
    const Handle* handle = nullptr;
};

// Gives the number of values pushed: none for void, else one.
int CallAndPush(lua_State* L, const Method& method, const Receiver& receiver, void* const* arguments);
// The same with the arguments on the stack from `first` up, and with the out-parameters as further results.
int CallFromStack(lua_State* L, const Method& method, const Receiver& receiver, int first);

// All the methods that one name stands for.
class Overloads {
public:
    explicit Overloads(std::string label) : mLabel(std::move(label)) {}

    void Add(const Method& method, const Class* owner);
    bool IsEmpty() const { return mCandidates.empty(); }

    // As a Lua function, which this must outlive.
    void Push(lua_State* L);
    // With the whole stack as arguments, the object first. Raises a Lua error on failure.
    int Call(lua_State* L);

private:
    struct Candidate {
        const Method* method;
        const Class* owner;
        // How many values a script gives, the object included: with all out-parameters, and with none.
        int most;
        int least;
        // It takes and gives nothing but numbers and booleans.
        bool isScalar;
        // Its last parameter is a List<Any>, which a script may give as loose arguments.
        bool isVariadic;
        // Where the owner lies in the objects of the type last seen.
        const Binding* lastBinding = nullptr;
        ptrdiff_t offset = 0;

        int FirstArgument() const { return method->receiver == Method::Static ? 1 : 2; }
    };

    Candidate& Choose(lua_State* L);
    Candidate* BestFor(lua_State* L);
    Candidate* GatherForVariadic(lua_State* L);
    static int Score(lua_State* L, const Candidate& candidate);
    static Receiver ReceiverOf(lua_State* L, Candidate& candidate);

    std::string mLabel;
    std::vector<Candidate> mCandidates;
    bool mHasVariadic = false;
};

}  // namespace kage::lua

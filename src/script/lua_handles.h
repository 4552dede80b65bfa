// What game code holds of a script: its tables and functions. Values cross by the rules of docs/scripting.md.
#pragma once

#include <memory>
#include <string_view>

#include "base/reflection_types.h"

namespace kage {

namespace lua {
class Reference;
struct Access;
}  // namespace lua

// An error in a script, with its traceback, or a value of a script's that is not of the type asked for.
struct NO_SCRIPT LuaError : Error {
    using Error::Error;
};

// Keeps a script's table alive; equal to any other handle to the same table. It tests false when it is empty or its
// environment is gone, and using it then throws NullReference. To a script it is the table itself.
class LuaTable {
public:
    LuaTable() = default;
    NO_SCRIPT LuaTable(std::nullptr_t) {}

    // The key is text or a number, and the metatable is heeded. Nil gives a default T, so a missing function gives an
    // empty delegate: table.Get<Delegate<void(int)>>("startint").
    template <class T, class Key>
    T Get(Key key) const {
        T value{};
        Load(Pack(key), reflect::ValueOf(value));
        return value;
    }
    template <class Key, class T>
    void Set(Key key, T value) const {
        Store(Pack(key), Pack(value));
    }

    NO_SCRIPT int Length() const;
    NO_SCRIPT List<Any> Keys() const;
    NO_SCRIPT void SetMetatable(const LuaTable& metatable) const;

    explicit operator bool() const;
    NO_SCRIPT bool operator==(const LuaTable&) const = default;

private:
    friend struct lua::Access;

    template <class T>
    static reflect::Callee::Argument Pack(const T& value) {
        return {reflect::ParameterOf<T>(), reflect::Pack<T>(value)};
    }
    void Load(reflect::Callee::Argument key, reflect::Value value) const;
    void Store(reflect::Callee::Argument key, reflect::Callee::Argument value) const;

    std::shared_ptr<lua::Reference> mReference;
};

// The same for a function or a compiled chunk.
class LuaFunction {
public:
    LuaFunction() = default;
    NO_SCRIPT LuaFunction(std::nullptr_t) {}

    // Gives the first result; a default one for nil.
    template <class Result = void, class... Args>
    Result Call(Args... args) const {
        return reflect::Forward<Result, Args...>(*Target(), nullptr, args...);
    }

    // Where it finds its globals from now on. The functions that earlier runs of a chunk defined keep theirs, so one
    // compiled chunk can serve many panels.
    NO_SCRIPT void SetEnvironment(const LuaTable& environment) const;

    explicit operator bool() const;
    NO_SCRIPT bool operator==(const LuaFunction&) const = default;

private:
    friend struct lua::Access;

    std::shared_ptr<reflect::Callee> Target() const;

    std::shared_ptr<lua::Reference> mReference;
};

}  // namespace kage

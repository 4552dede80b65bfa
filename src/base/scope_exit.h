// Runs a function when a scope is left, by whatever way.
#pragma once

#include <utility>

namespace kage {

// The function must not throw.
template <class Function>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Function function) : mFunction(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { mFunction(); }

private:
    Function mFunction;
};

}  // namespace kage

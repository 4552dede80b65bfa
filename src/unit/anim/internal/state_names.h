// A set of animator state names, hashed once, for the queries that run many times a frame.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/list.h"

namespace kage {

struct StateNames {
    StateNames(std::initializer_list<std::string_view> names);
    explicit StateNames(const List<std::string>& names);
    StateNames(const List<std::string>& names, std::initializer_list<std::string_view> more);

    bool Has(int hash) const;

    // In the order given, which is the order of the test.
    std::vector<int> hashes;
};

}  // namespace kage

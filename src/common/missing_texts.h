// The ids that a text look-up has answered with the id itself because no row holds them, kept for the run's life so
// that a check of the screen can tell a label that shows such an id from one that shows a text. Main thread only.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kage {

class MissingTexts {
public:
    // Returns the id, as the look-up's answer.
    static std::string Note(std::string_view id) {
        if (!sIds.contains(id)) sIds.emplace(id);
        return std::string(id);
    }
    static bool Contains(std::string_view id) { return sIds.contains(id); }
    static void Clear() { sIds.clear(); }

private:
    static inline std::set<std::string, std::less<>> sIds;
};

}  // namespace kage

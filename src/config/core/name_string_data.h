// The name texts that lie outside the language folders. Scripts load them when they need them, once for the process.
#pragma once

#include <string>
#include <string_view>

#include "base/map.h"

namespace kage {

class NameStringData {
public:
    static void Init();
    static bool HasLoaded() { return mHasLoaded; }
    // As rich text; the key itself if the table lacks it.
    static std::string GetText(std::string_view key);

    static inline Map<std::string, std::string> mNameStringDic;
    static inline bool mHasLoaded = false;
};

}  // namespace kage

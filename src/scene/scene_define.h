// The names of the scenes that the client knows, and the prefixes that sort all others into families.
#pragma once

#include <string_view>

namespace kage {

struct SceneDefine {
    static constexpr std::string_view Scene_Start = "Start";
    // Where roles are chosen and created.
    static constexpr std::string_view Scene_Login = "10630006";
    static constexpr std::string_view Scene_NewPlayer = "10610000";
    // Shown between any two others. It holds nothing.
    static constexpr std::string_view Scene_Loading = "Empty";
    // All water, and so without a grid of ground types.
    static constexpr std::string_view Scene_Sea = "10600006";

    static constexpr std::string_view Scene_Main = "1060";
    static constexpr std::string_view Scene_FB = "1061";
    static constexpr std::string_view Scene_Function = "1062";
    static constexpr std::string_view Scene_Other = "1063";
};

}  // namespace kage

// Decodes the lines of the gate server: tokens between spaces, each typed by its first character.
#pragma once

#include <string_view>

namespace kage {

class VarList;

struct TextProtocal {
    // Replaces the entries of `values`. False at the first bad token; the entries before it stay.
    static bool DeocdeMessage(std::string_view line, VarList& values);
    // Appends the value of one token.
    static bool DecodeString(std::string_view token, VarList& values);
};

}  // namespace kage

/*
 * Splits the buff table's comma-separated columns into numbers or texts; numbers keep their
 * places, which BlackCamera relies on.
 */
#include "combat/buff_text.h"

#include "base/text.h"
#include "game_tools/game_tools.h"

namespace kage {

List<int> ParseEffectIds(std::string_view column) {
    List<int> ids;
    // A piece that is no number stays as 0: "7,x,9" gives 7, 0, 9.
    for (const std::string& piece : Split(column, ',')) ids.Add(GameTools::IntParse(piece));
    return ids;
}

BlackCameraFade ParseBlackCamera(std::string_view column) {
    const List<std::string> pieces = Split(column, ',');
    // "5,10" gives 5, 10, 0, 0.
    const auto at = [&](int index) { return pieces.HasIndex(index) ? GameTools::IntParse(pieces[index]) : 0; };
    return {at(0), at(1), at(2), at(3)};
}

List<std::string> SplitHeadTexts(std::string_view column) { return Split(column, ',', EmptyPieces::Drop); }

}  // namespace kage

/*
 * Loads controller names into a map nested by model resource and clip, and looks them up.
 */
#include "config/combat/player_animator_data.h"

#include "config/core/table.h"

namespace kage {

const StagedTable<PlayerAnimatorData> kStaged;

void PlayerAnimatorData::Declare(Table& table) const {
    table.File("player_animator").IntoNested(mPlayerAnimatorDic, "Res", "Clip", "Animator", OnRepeat::KeepFirst);
}

std::optional<std::string> PlayerAnimatorData::GetClipAnimator(std::string_view resource, std::string_view clip) {
    const auto clips = mPlayerAnimatorDic.Get(resource);
    // An unknown model and an unknown clip both end as nullopt. The name is returned as a copy,
    // not as a pointer into the table.
    const std::string* controller = clips ? clips->Find(clip) : nullptr;
    return controller ? std::optional(*controller) : std::nullopt;
}

}  // namespace kage

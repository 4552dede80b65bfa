// Offers a dungeon when the player walks up to its entrance.
#pragma once

#include "scene/scene_func_checker.h"

namespace kage {

class CopyEntryChecker : public CheckerBase {
public:
    CopyEntryChecker() { Name = "CopyEntryChecker"; }
    bool CheckNearCopyID(int64_t id) const;
};

}  // namespace kage

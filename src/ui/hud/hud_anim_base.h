// The small time-based animations of the floating numbers, and the two that keep a stacking group apart on screen.
#pragma once

#include <cstdint>

namespace kage {

enum class HUDAnimType : int32_t { NONE, SCALE, MOVE, ROLE_INFO_MOVE, ALPHA, PIN, SEQFLOAT };

class HUDAnimBase {
public:
    virtual ~HUDAnimBase() = default;
    virtual void UnInit();
    virtual void Start();
    virtual void Stop();
    virtual void OnUpdate();
};

// The local player's damage numbers, pushed upward.
class QueueMoveAnim : public HUDAnimBase {
public:
    static constexpr int MaxAdderNum = 5;
    void Clear();
};

// The healing and mana numbers of every unit, pushed downward.
class QueueAdderAnim : public HUDAnimBase {
public:
    static constexpr int MaxAdderNum = 5;
    void Clear();
};

}  // namespace kage

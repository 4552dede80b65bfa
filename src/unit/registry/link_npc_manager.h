// The record of one link between a linked unit and its target: carried, ridden or embraced.
#pragma once

namespace kage {

class LinkNpcManager {
public:
    // None is a new or cleared record; START waits for the target or for the linked unit's model.
    enum class LinkState : int { None = 0, START = 1, SUCCESS = 2, END = 3 };

    LinkState linkState = LinkState::None;
};

}  // namespace kage

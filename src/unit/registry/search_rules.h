// The rules by which the interaction searches let a unit through, over plain values.
#pragma once

namespace kage {

// What the event-NPC filter needs to know of one NPC and of the local player.
struct EventNpcFacts {
    // The NPC's "HandleType", NpcHandleType bits.
    int handleType = 0;
    bool autoFight = false;
    bool hasRow = false;
    // Somebody carries it ("CarryObject" is set).
    bool carried = false;
    // Its seats are all taken, and whether a free one lies within its reach of the player.
    bool seatsFull = false;
    bool seatInReach = false;
    // A fire already burns on it.
    bool burning = false;
    // It is not behind the player.
    bool inFront = false;
};

struct SearchRules {
    // With `springRange` above `doubleRange`, within the spring range; otherwise between the two, both included.
    static bool CheckDistance(float dis, float springRange, float doubleRange);
    // Whether the player may interact with the event NPC now: the bits in their order, the first that decides
    // winning.
    static bool EventNpcPasses(const EventNpcFacts& npc);
};

}  // namespace kage

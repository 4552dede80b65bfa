// The village's climbing trees and jump points, and what the server answers a player who climbs a tree, climbs down
// again or leaps to a jump point. The three come as moves (custom 301) that lead with the index of their tree or
// point; the server goes by its own list of places, not by the place that a move names.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/messages.h"

namespace devserver {

namespace motion {
constexpr int kStop = 0;
constexpr int kLeap = 13312;
constexpr int kClimb = 13568;
constexpr int kClimbOff = 13824;
}  // namespace motion

// A tree that can be climbed: where a climb starts, at its foot, and the height up in it where the climber hangs,
// facing as the tree says. The client's table of climbing points holds the same.
struct ClimbingTree {
    int index = 0;
    Place foot;
    float hangHeight = 0;
    float radius = 0;
};

struct JumpPoint {
    int index = 0;
    Place at;
};

const std::vector<ClimbingTree>& VillageTrees();
const std::vector<JumpPoint>& VillageJumpPoints();

// A player as the climbing rules see it.
struct Climber {
    ObjectId id;
    Place at;
    int moveType = 0;  // the property "MoveType": motion::kClimb while in a tree
    float moveSpeed = 0;
};

// What a climb, climb-off or leap comes to: the player's new place and move type, and the messages that everyone in
// the scene is told, the mover included; or, for a move that the rules refuse, why.
struct ClimbAnswer {
    Place at;
    int moveType = 0;
    std::vector<Bytes> everyone;
    std::string refusal;
};

// Nothing for a move of another mode. `index` is the tree or jump point that the move named.
std::optional<ClimbAnswer> AnswerClimb(const Climber& climber, int mode, int index);

}  // namespace devserver

#include "devserver/climbing.h"

#include <cmath>

#include <fmt/format.h>

namespace devserver {
namespace {

// A little more than the tree's reach, for the steps that the client took after it offered the climb.
constexpr float kReachSlack = 1.0f;

float Flat(const Place& a, const Place& b) { return std::hypot(a.x - b.x, a.z - b.z); }

template <class Row>
const Row* Find(const std::vector<Row>& rows, int index) {
    for (const Row& row : rows) {
        if (row.index == index) return &row;
    }
    return nullptr;
}

ClimbAnswer Refused(const Climber& climber, std::string why) {
    return {.at = climber.at, .moveType = climber.moveType, .refusal = std::move(why)};
}

Bytes MoveTypeChange(ObjectId player, int moveType) {
    return ObjectChanges(player, {{"MoveType", Arg::Int(moveType)}});
}

}  // namespace

const std::vector<ClimbingTree>& VillageTrees() {
    // The old pine north of the square, hung from its low branch.
    static const std::vector<ClimbingTree> trees{{.index = 1, .foot = {-3, 0, 15, 0}, .hangHeight = 2.6f, .radius = 2}};
    return trees;
}

const std::vector<JumpPoint>& VillageJumpPoints() {
    // On the shrine path, between the lanterns where it leaves the square.
    static const std::vector<JumpPoint> points{{.index = 1, .at = {0, 0, -11, 0}}};
    return points;
}

std::optional<ClimbAnswer> AnswerClimb(const Climber& climber, int mode, int index) {
    const bool climbing = climber.moveType == motion::kClimb;
    switch (mode) {
        case motion::kClimb: {
            const ClimbingTree* tree = Find(VillageTrees(), index);
            if (!tree) return Refused(climber, fmt::format("a climb of tree {}, which the village lacks", index));
            if (climbing) return Refused(climber, "a climb by a player already in a tree");
            if (Flat(climber.at, tree->foot) > tree->radius + kReachSlack) {
                return Refused(
                    climber, fmt::format("a climb of tree {} from {:.1f} m away", index, Flat(climber.at, tree->foot)));
            }
            Place up = tree->foot;
            up.y += tree->hangHeight;
            // The move type first, so that the place arrives as a climber's.
            return ClimbAnswer{.at = up,
                               .moveType = motion::kClimb,
                               .everyone = {MoveTypeChange(climber.id, motion::kClimb), PlaceAndStop(climber.id, up)}};
        }
        case motion::kClimbOff: {
            const ClimbingTree* tree = Find(VillageTrees(), index);
            if (!tree)
                return Refused(climber, fmt::format("a climb down from tree {}, which the village lacks", index));
            if (!climbing) return Refused(climber, "a climb down by a player in no tree");
            return ClimbAnswer{
                .at = tree->foot,
                .moveType = motion::kStop,
                .everyone = {MoveTypeChange(climber.id, motion::kStop), PlaceAndStop(climber.id, tree->foot)}};
        }
        case motion::kLeap: {
            const JumpPoint* point = Find(VillageJumpPoints(), index);
            if (!point) return Refused(climber, fmt::format("a leap to jump point {}, which the village lacks", index));
            if (climbing) return Refused(climber, "a leap from a tree");
            // The leaper too flies only when told: every client plays the leap from this one move.
            Place to = point->at;
            to.orientation = std::atan2(to.x - climber.at.x, to.z - climber.at.z);
            const Destination leap{.place = to, .moveSpeed = climber.moveSpeed, .mode = motion::kLeap};
            return ClimbAnswer{.at = to, .moveType = climber.moveType, .everyone = {Moving(climber.id, leap)}};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver

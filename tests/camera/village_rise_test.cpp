// The follow camera among the village's own colliders, where players stood with a house's wall or the pond at hand.
#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "camera/body_near_camera.h"
#include "camera/camera_collision.h"
#include "camera/camera_test.h"
#include "camera/fade_in_sight.h"
#include "camera/village_colliders.h"
#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"

namespace kage {
namespace {

class VillageCamera : public CameraTest {
protected:
    VillageCamera() {
        mColliders = LoadVillageColliders();
        mCamera->SetAspect(16.0f / 9);
    }

    // Stands the player at (x, z) facing `yaw`, with the camera turned behind him over his shoulder as the follow
    // turns it, and lets it settle. Returns the steepest the camera looked down meanwhile, in degrees.
    float StandAt(float x, float z, float yaw) {
        Pose({x, 0, z}, yaw, yaw + 20);
        return Settle();
    }

    // Puts the player at `at` facing `facing`, and the camera behind him turned to `heading`, pitched down by `pitch`,
    // at its whole length; `byHand`, as a drag turns it, else as the walk that brought him there left it.
    void Pose(const Vector3& at, float facing, float heading, float pitch = 12, bool byHand = false) {
        mRole->Transform()->SetPosition(at);
        mRole->Transform()->SetEulerAngles({0, facing, 0});
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(pitch, heading, 0.001f);
        mManager->mTurnedByHand = byHand;
        mManager->mTurnedByHandAt = Time::Now();
        mManager->mLengthcoefficient = mManager->tempScale = 1;
        mManager->tempCollisionScale = 0;
    }

    float Settle() {
        float steepest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            steepest = std::max(steepest, Pitch());
        }
        return steepest;
    }

    float Pitch() const { return std::asin(-mCamera->Transform()->Forward().y) * Math::kRadToDeg; }

    // Whether the line from the look-at point to the lens meets a wall: the lens stands in it, or behind it. A trunk,
    // a crown or a lantern is none: the probe passes it, and the village draws it faded in the way.
    bool LensInAWall() const {
        const Vector3 way = CameraPosition() - Looked();
        return std::ranges::any_of(Physics::RaycastAll(Ray{Looked(), way.Normalized()}, way.Magnitude(), kWalls),
                                   [](const RayHit& hit) { return hit.collider->Object()->Tag() != kThinPropTag; });
    }

    // A house's walls or its roof, by the names that the village's colliders give them.
    static bool IsHouse(const RayHit& hit) {
        const std::string& name = hit.collider->Object()->Name();
        return name.starts_with("House") || name.starts_with("Roof");
    }

    // The share of the picture, by a grid of rays through it, that meets what `counts` takes on `layers` within
    // `within` metres of the lens: the dark slab that it makes, close before the lens.
    float CloseShare(float within, int layers, const std::function<bool(const RayHit&)>& counts) const {
        const Quaternion rotation = mCamera->Transform()->Rotation();
        const float up = std::tan(Math::kDegToRad * mCamera->fieldOfView / 2), across = up * mCamera->Aspect();
        constexpr int kColumns = 16, kRows = 9;
        int close = 0;
        for (int column = 0; column < kColumns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const Vector3 through{across * (2 * (column + 0.5f) / kColumns - 1),
                                      up * (2 * (row + 0.5f) / kRows - 1), 1};
                RayHit hit;
                if (Physics::Raycast(Ray{CameraPosition(), (rotation * through).Normalized()}, hit, within, layers) &&
                    counts(hit))
                    ++close;
            }
        }
        return static_cast<float>(close) / (kColumns * kRows);
    }
    // The share of it that a house's wall or roof makes.
    float CloseShare(float within) const { return CloseShare(within, kWalls, IsHouse); }

    // The lens stands a metre off his look-at point, or his body is drawn as faded as that distance asks, below the
    // 0.3 of its pixels at which his back filled the picture as a screen of dots.
    bool ClearOfHimOrSeenThrough() const {
        const float fade = mManager->BodyFade();
        return Distance() >= 1 - 0.05f || (fade < 0.3f - 0.01f && fade <= BodyFadeAt(Distance()) + 0.01f);
    }
    // The share of his body drawn, once eased, where the lens stands: faded as near as it stands, never cut out.
    bool FadedForItsDistance() const { return std::abs(mManager->BodyFade() - BodyFadeAt(Distance())) < 0.02f; }

    // The blocks of the houses, the shrine, the lanterns, the trees' trunks and the shrine's steps.
    std::vector<Bounds> Solids() const {
        std::vector<Bounds> solids;
        for (const Ref<BoxCollider>& box : mColliders->GetComponentsInChildren<BoxCollider>()) {
            const int layer = box->Object()->Layer();
            if (layer == Layers::kBuild || layer == Layers::kGround) solids.push_back(box->WorldBounds());
        }
        return solids;
    }

    // A frame's step of a walk by S, which walks him away from where the camera looks, turned that way, along what
    // stops him, as the mover holds his body off it.
    void StepAtTheLens(const std::vector<Bounds>& solids) {
        const Vector3 forward = mCamera->Transform()->Forward();
        StepAlong(solids, Vector3{-forward.x, 0, -forward.z}.Normalized());
    }

    // A frame's step of a walk by keys along `away`, turned that way, along what stops him, as the mover holds his
    // body off it.
    void StepAlong(const std::vector<Bounds>& solids, Vector3 away) {
        constexpr float kRadius = 0.3f, kStepUp = 0.3f, kHeight = 1.8f, kSpeed = 3;
        const auto blocked = [&](Vector3 at) {
            return std::ranges::any_of(solids, [&](const Bounds& b) {
                const Vector3 near = b.ClosestPoint(at);
                return b.Max().y > at.y + kStepUp && b.Min().y < at.y + kHeight &&
                       Vector2(near.x - at.x, near.z - at.z).Magnitude() < kRadius;
            });
        };
        const Vector3 at = mRole->Transform()->Position();
        mRole->Transform()->SetEulerAngles({0, std::atan2(away.x, away.z) * Math::kRadToDeg, 0});
        for (const Vector3 step : {away, Vector3{away.x, 0, 0}, Vector3{0, 0, away.z}}) {
            const Vector3 to = at + step * (kSpeed * static_cast<float>(kFrameSeconds));
            if (!blocked(to)) {
                mRole->Transform()->SetPosition(to);
                break;
            }
        }
    }

    const int kWalls = Layers::Mask({"Default", "Build"});

    Ref<SceneObject> mColliders;
};

TEST_F(VillageCamera, BesideTheHousesAndThePondItNeverLooksDownOnThePlayer) {
    // Where players stood: at the pond's south rim by the store's corner, its eave over the wall at his back, before
    // the tea house, a step and two metres off its front, and where two new players met the camera looking straight
    // down on them for as long as they stood, 84 to 88 degrees: a step off the smithy's west, south and east walls and
    // east of the store, each facing every way, the camera behind him as his walk there left it. It rises over him
    // where that leaves it far enough off him to show him, to no steeper than 45 degrees, and keeps a view of what
    // lies ahead of him; where nothing up to that does, it swings round him or turns to where it stands clear of
    // him, and never stands level a metre off him with his faded body filling the picture.
    ASSERT_TRUE(mColliders);
    struct Place {
        const char* what;
        float x, z;
    };
    int risen = 0;
    for (const Place p : {Place{"by the pond", 6, -1.7f}, Place{"the store's corner", 7, -1.7f},
                          Place{"the tea house's front", -8, -1.5f}, Place{"before the tea house", -8, 0},
                          Place{"the smithy's west wall", 5, 8.6f}, Place{"the smithy's south wall", 6.5f, 7.5f},
                          Place{"the smithy's east wall", 9, 9.9f}, Place{"east of the store", 10, -5.6f},
                          Place{"farther east of the store", 11.2f, -5}}) {
        for (float yaw = 0; yaw < 360; yaw += 30) {
            const float steepest = StandAt(p.x, p.z, yaw);
            const auto where = [&] {
                return ::testing::Message() << p.what << ", facing " << yaw << ": " << Distance() << " m off";
            };
            EXPECT_LE(steepest, 45 + 0.5f) << where();
            EXPECT_FALSE(LensInAWall()) << where();
            EXPECT_TRUE(FadedForItsDistance()) << where() << ": drawn " << mManager->BodyFade();
            EXPECT_GE(Distance(), 1.5f - 0.05f) << where();
            if (mManager->mRisePitch > 0) ++risen;
        }
    }
    // The table is no table of places where nothing meets the camera.
    EXPECT_GT(risen, 0);
}

TEST_F(VillageCamera, AStepAlongTheStoresFrontLeavesTheLensBeforeItsWallAndADragKeepsItThere) {
    // Where an escort ends, at the store's door, the player took a step south along its front, half a metre off it,
    // with the camera turned to look south-west over his shoulder, its back to the wall and the eave over him: the
    // lens stood a metre off him, in the wall, and dark slabs filled the picture; drags that kept the wall at his
    // back left it there.
    ASSERT_TRUE(mColliders);
    mRole->Transform()->SetPosition({5.9f, 0, -4.05f});
    mRole->Transform()->SetEulerAngles({0, 222, 0});
    for (const float heading : {222.0f, 233.0f, 245.0f, 200.0f}) {
        TurnByHand(Quaternion::Euler(12, heading, 0.001f));
        Settle();
        EXPECT_FALSE(LensInAWall()) << heading << ": " << Distance() << " m off him";
        EXPECT_TRUE(CameraPosition().x < 6.4f || CameraPosition().z > -1.8f)
            << heading << ": west of the store's front or past its north end";
        EXPECT_GT(Distance(), 0.05f) << heading;
        EXPECT_TRUE(FadedForItsDistance()) << heading << ": drawn " << mManager->BodyFade();
    }
}

TEST_F(VillageCamera, ThePondsAirWallStopsWalkersButNotTheCamera) {
    // Facing south at its rim, with the camera behind him over the water: it stands at its whole distance.
    ASSERT_TRUE(mColliders);
    for (const float x : {4.0f, 5.5f, 7.0f}) {
        StandAt(x, -2.4f, 180);
        EXPECT_NEAR(Distance(), 8, 0.05f) << x;
        EXPECT_NEAR(Pitch(), 12, 0.5f) << x;
    }
}

TEST_F(VillageCamera, UnderAnEaveWithTheWallAtHisBackItSwingsAlongTheWallAndShowsHim) {
    // Where players stood a step or less off a wall under or beside its eave, with the camera turned so that the wall
    // stands at his back: no place over him up to 45 degrees stands far enough off him to show him. The camera swings
    // round him along the wall, level, with its turn kept, on his side of the wall and out of the roof, and his body
    // drawn, where it stood in his body with neither it nor his plate drawn.
    ASSERT_TRUE(mColliders);
    struct Place {
        const char* what;
        float x, z, heading;
    };
    for (const Place p :
         {Place{"the store's south-east corner", 9.55f, -6.33f, 180}, Place{"by it", 9.61f, -6.36f, 180},
          Place{"under the store's south eave", 8.15f, -6.31f, 180}, Place{"a step farther off it", 8.15f, -6.42f, 180},
          Place{"the smithy's front", 4.7f, 8.7f, 270}, Place{"a step along it", 4.64f, 8.6f, 270},
          Place{"the store's corner", 8.3f, -1.7f, 0}}) {
        Pose({p.x, 0, p.z}, p.heading, p.heading);
        const Quaternion turned = mManager->mCameraQuaternion;
        const float steepest = Settle();
        EXPECT_LE(steepest, 45 + 0.5f) << p.what;
        EXPECT_NEAR(Pitch(), 12, 1) << p.what << ": level";
        // Where no swing stands clear of the wall and the eave, it stays level behind him and his body fades.
        EXPECT_TRUE(FadedForItsDistance()) << p.what << ": " << Distance() << " m off";
        EXPECT_GE(Distance(), mManager->mSwingYaw == 0 ? 0 : 1.5f) << p.what;
        EXPECT_FALSE(LensInAWall()) << p.what;
        EXPECT_LT(CloseShare(0.05f), 0.05f) << p.what << ": in a roof";
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << p.what << ": its turn";
    }
}

TEST_F(VillageCamera, AtTheStoresCornerADragTurnsItOutOverThePondAndAResetBehindHimAgain) {
    ASSERT_TRUE(mColliders);
    StandAt(7, -1.7f, 0);
    ASSERT_NE(mManager->mSwingYaw, 0) << "swung along the store's wall at his back";
    TurnByHand(Quaternion::Euler(12, 200, 0.001f));
    // Down from over his head first, then out as the zoom eases back.
    Settle();
    Settle();
    // The side rule may have zoomed it in a step on the way, as at any wall.
    EXPECT_NEAR(Distance(), 8 * mManager->mLengthcoefficient, 0.05f) << "out over the pond";
    EXPECT_GT(Distance(), 4);
    EXPECT_NEAR(Pitch(), 12, 1);
    mManager->SetSetPathAutoRotate(true);
    mManager->ResetCamera();
    Settle();
    Settle();
    EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 0, 0)), 1.0f) << "behind him";
    // Behind him the store's wall is at his back again: it swings along it, level, his body drawn.
    EXPECT_NEAR(Pitch(), 12, 1);
    EXPECT_FALSE(LensInAWall());
    EXPECT_NE(mManager->mSwingYaw, 0);
    EXPECT_TRUE(FadedForItsDistance());
}

TEST_F(VillageCamera, TurnedFullCircleByEveryHousesWallsItLeavesNoWallCloseBesideTheLens) {
    // Each house's four walls, with the player 0.15, 0.4 and 0.8 m off them along their length and past their
    // corners, and the camera turned round him by a drag, level and pitched down. Where the lens stands on his side
    // of the walls, no wall or post stands close beside it and fills a band of the picture: at the store's south-west
    // corner, with the camera turned along the south wall, the lens stood 0.3 m off it, over a third of the picture.
    // The camera also settles: by the tea house's corner it rose, came down and rose again every ten frames. Where his
    // back is to the wall and no place over him clears it, the lens stands before the wall, on his side: in the wall,
    // the insides of the roof and the door filled the picture as dark slabs, with the player nowhere.
    ASSERT_TRUE(mColliders);
    struct House {
        float x, z;
    };
    // The houses' walls lie 1.6 m either side of their middles along x and 2 m along z.
    constexpr float kHalfX = 1.6f, kHalfZ = 2;
    int inAWall = 0, cases = 0;
    for (const House h : {House{8, -4}, House{-8, -4}, House{7, 10}, House{-7, 10}}) {
        std::vector<Vector3> spots;
        for (const float off : {0.15f, 0.4f, 0.8f}) {
            for (const float along : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.15f}) {
                spots.push_back({h.x + (kHalfX + off), 0, h.z + along * kHalfZ});
                spots.push_back({h.x - (kHalfX + off), 0, h.z + along * kHalfZ});
                spots.push_back({h.x + along * kHalfX, 0, h.z + (kHalfZ + off)});
                spots.push_back({h.x + along * kHalfX, 0, h.z - (kHalfZ + off)});
            }
        }
        for (const Vector3 spot : spots) {
            // The lanterns before the front doors stand where a player cannot.
            if (std::abs(std::abs(spot.x) - 4.7f) < 0.5f && std::abs(spot.z - 11.5f) < 0.5f) continue;
            for (const float pitch : {12.0f, 35.0f}) {
                for (float yaw = 0; yaw < 360; yaw += 30) {
                    Pose(spot, yaw + 180, yaw, pitch, true);
                    mManager->mRisePitch = 0;
                    Settle();
                    const Vector3 settled = CameraPosition();
                    Frame(10);
                    ++cases;
                    const auto where = [&] {
                        return ::testing::Message() << "by the house at " << h.x << ", " << h.z << ": player at "
                                                    << spot.x << ", " << spot.z << ", camera turned to " << yaw
                                                    << " and pitched " << pitch << ", " << Distance() << " m off";
                    };
                    EXPECT_LT(Vector3::Distance(settled, CameraPosition()), 0.01f) << where() << ": it stands still";
                    if (LensInAWall()) {
                        ++inAWall;
                        continue;
                    }
                    EXPECT_LT(CloseShare(0.5f), 0.1f) << where();
                    // Moved off a wall, it still looks the way it was turned, as a drag along the wall expects;
                    // swung along a wall at his back, it looks at him.
                    if (mManager->mSwingYaw != 0) continue;
                    const Vector3 forward = mCamera->Transform()->Forward();
                    const float heading = std::atan2(forward.x, forward.z) * Math::kRadToDeg;
                    EXPECT_LT(std::abs(std::remainder(heading - yaw, 360.0f)), 1)
                        << where() << ": looks along " << heading;
                }
            }
        }
    }
    EXPECT_EQ(inAWall, 0) << "of " << cases;
}

TEST_F(VillageCamera, TurnedByHandTowardTheWallHeStandsBesideItKeepsItsTurnAndNeverLooksDownOnHim) {
    // Against the smithy's west wall, just outside its eave, the camera behind him over his shoulder, turned by drags
    // toward the wall, a step at a time, until it looks along the wall from beside it: at 195 degrees and on, it went
    // up over his head and looked straight down on him. At every step the turn stands, the camera looks down no
    // steeper than 45 degrees, and either his shoulders, his head and his plate are in the picture with his body drawn,
    // or the lens stands level, nearer him than his body lets it be drawn, and his body goes.
    ASSERT_TRUE(mColliders);
    for (const Vector2 at : {Vector2{5, 8}, Vector2{5, 9}, Vector2{5.09f, 9.43f}, Vector2{5, 10}}) {
        StandAt(at.x, at.y, 25);
        for (float heading = 60; heading <= 225; heading += 15) {
            const Quaternion turned = Quaternion::Euler(12, heading, 0.001f);
            TurnByHand(turned);
            const float steepest = Settle();
            const auto where = [&] {
                return ::testing::Message() << "at " << at.x << ", " << at.y << ", turned to " << heading << ": "
                                            << Distance() << " m off, pitched " << Pitch();
            };
            EXPECT_LE(steepest, 45 + 0.5f) << where();
            EXPECT_FALSE(LensInAWall()) << where();
            EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": its turn";
            EXPECT_TRUE(FadedForItsDistance()) << where();
            if (Distance() < 1.3f) {
                EXPECT_NEAR(Pitch(), 12, 1) << where() << ": level";
                continue;
            }
            // His head, his plate over it, whole, and his shoulders.
            for (const Vector3 point : {Looked(), Looked() + Vector3{0, 0.5f, 0}, Looked() + Vector3{0, 0.9f, 0}}) {
                const Vector3 seen = mCamera->WorldToViewportPoint(point);
                EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0 && seen.y < 1)
                    << where() << ": " << point.y << " m up him at " << seen.x << ", " << seen.y;
            }
        }
    }
}

TEST_F(VillageCamera, ByTheStoresCornerNoWallHidesHalfOfHimAsHeStands) {
    // Just east of the store's south-east corner, with the camera turned by hand to look south along its east wall,
    // the line of sight passed the wall's corner by a hair: the camera stood level 8 m off, with the wall hiding the
    // west half of his body, until his first step brought the line onto the corner. Standing there, no wall stands
    // between the lens and his shoulders, his hips or his head.
    ASSERT_TRUE(mColliders);
    for (const float heading : {180.0f, 182.0f, 184.0f, 186.0f}) {
        Pose({9.69f, 0, -6.38f}, heading, heading);
        Settle();
        const Vector3 right = mCamera->Transform()->Right();
        for (const float side : {-0.25f, 0.0f, 0.25f}) {
            for (const float up : {-0.6f, 0.0f, 0.4f}) {
                RayHit hit;
                EXPECT_FALSE(
                    Physics::Linecast(CameraPosition(), Looked() + right * side + Vector3{0, up, 0}, hit, kWalls))
                    << "turned to " << heading << ", " << Distance() << " m off: " << side << " across him and " << up
                    << " up, behind " << hit.collider->Object()->Name();
            }
        }
        EXPECT_TRUE(FadedForItsDistance()) << heading << ": " << Distance() << " m off";
    }
}

TEST_F(VillageCamera, WithAWallAStepBehindHimItSwingsAlongItAndShowsHimWithHisPlate) {
    // Where two new players backed a step from a wall with the camera behind them: the smithy's walls (9, 9), (8, 8)
    // and (6, 12). No rise up to 45 degrees clears him there: the camera stood level a step behind him with his body
    // and plate not drawn. It swings round him along the wall instead, as far off him as his whole body and plate
    // need, looks at him, and keeps its turn.
    ASSERT_TRUE(mColliders);
    struct Place {
        float x, z, heading, facing;
    };
    for (const Place p : {Place{9, 9, 45, 45}, Place{9, 9, 90, 90}, Place{9, 9, 135, 135}, Place{8, 8, 135, 135},
                          Place{8, 8, 225, 225}, Place{6, 12, 45, 45}, Place{6, 12, 315, 315}}) {
        Pose({p.x, 0, p.z}, p.facing, p.heading);
        const Quaternion turned = mManager->mCameraQuaternion;
        const float steepest = Settle();
        const auto where = [&] {
            return ::testing::Message() << "at " << p.x << ", " << p.z << ", turned to " << p.heading << ": "
                                        << Distance() << " m off, pitched " << Pitch();
        };
        EXPECT_LE(steepest, 45 + 0.5f) << where();
        EXPECT_GE(Distance(), 1.9f) << where();
        EXPECT_FALSE(LensInAWall()) << where();
        EXPECT_TRUE(FadedForItsDistance()) << where();
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": its turn";
        for (const Vector3 point : {Looked() + Vector3{0, 0.9f, 0}, mRole->Transform()->Position()}) {
            const Vector3 seen = mCamera->WorldToViewportPoint(point);
            EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0 && seen.y < 1)
                << where() << ": " << point.y << " m up at " << seen.x << ", " << seen.y;
        }
        // Once the wall no longer stands at his back, it swings back behind him where its turn puts it.
        TurnByHand(Quaternion::Euler(12, p.heading + 180, 0.001f));
        Settle();
        Settle();
        EXPECT_EQ(mManager->mSwingYaw, 0) << where() << ": turned away from the wall";
    }
}

TEST_F(VillageCamera, AResetOfACameraThatAWallRaisesTurnsItToWhereItStandsClearOfHim) {
    // Before the smithy's front, 2.4 m off it, facing away from it, and by Sen's house, after a walk to the team's
    // leader: the wall at his back raised the camera close over him, and the reset answered that the camera already
    // looked the way he faced and changed nothing, for as long as he stood there. A reset turns it to the nearest
    // heading from which it stands as far off him as a rise would, and a camera that stands so needs none.
    ASSERT_TRUE(mColliders);
    for (const Vector2 at : {Vector2{3, 8}, Vector2{4, -4}}) {
        StandAt(at.x, at.y, 270);
        mManager->mCameraQuaternion = mManager->mDesertRotate = Quaternion::Euler(12, 270, 0.001f);
        Settle();
        ASSERT_GT(mManager->mRisePitch, 0) << at.x << ", " << at.y << ": " << Distance() << " m off";
        const float before = Distance();
        EXPECT_TRUE(mManager->NeedResetCamera()) << at.x << ", " << at.y;
        mManager->SetSetPathAutoRotate(true);
        mManager->ResetCamera();
        Settle();
        Settle();
        EXPECT_GT(Distance(), std::max(before, 2.5f) - 0.05f) << at.x << ", " << at.y;
        EXPECT_LE(Pitch(), 45.5f) << at.x << ", " << at.y;
        EXPECT_FALSE(mManager->NeedResetCamera()) << at.x << ", " << at.y << ": reset again";
        // It stays where the reset turned it.
        const Quaternion reset = mManager->mCameraQuaternion;
        Settle();
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, reset), 1) << at.x << ", " << at.y;
    }
}

TEST_F(VillageCamera, WalkedBackToAWallItEasesIntoTheSwingAndADragTurnsThePictureHeSees) {
    // Walked backward a step from the smithy's walls: the swing along the wall turned the picture by up to 90 degrees
    // in one frame, and each frame it sought the least swing anew, so that a drag turned the camera's rotation and
    // the swing turned it back. It eases in, and a drag turns the picture that he sees, the way he drags and as far,
    // and it stays where he lets it go: dragged toward the wall, it stopped short of it, and a second drag the same
    // way turned it no further. The wall brings the lens nearer or higher instead, and never into it. Nor into him:
    // in the smithy's corner the eased way round him ran through the wall a hand behind him, and the lens stood half
    // a metre off his look-at point. There alone it turns faster than its ease. Dragged there, a turn given by hand,
    // which never swings, left the lens half a metre off him, his back a screen of dots: in every frame of the drags
    // the lens stands clear of him, or his body fades as far as it stands near.
    ASSERT_TRUE(mColliders);
    struct Place {
        float x, z, heading, facing;
    };
    const auto heading = [&] {
        const Vector3 forward = mCamera->Transform()->Forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    // Whether a lens turned to `yaw` and `pitch` behind his look-at point would stand nearer him than a metre: a
    // wall, a step or a post stands on the line back from him within it.
    const std::vector<Bounds> solids = Solids();
    const auto inHim = [&](float yaw, float pitch) {
        const Vector3 back = Quaternion::Euler(pitch, yaw, 0) * Vector3::Back();
        for (float along = 0.1f; along <= 1; along += 0.1f) {
            const Vector3 on = Looked() + back * along;
            if (std::ranges::any_of(solids, [&](const Bounds& b) { return b.Contains(on); })) return true;
        }
        return false;
    };
    for (const Place p : {Place{9, 9, 90, 90}, Place{8, 8, 135, 135}, Place{6, 12, 315, 315}}) {
        const Vector3 at{p.x, 0, p.z}, ahead = Quaternion::Euler(0, p.heading, 0) * Vector3::Forward();
        Pose(at + ahead * 3, p.facing, p.heading);
        Settle();
        float before = heading(), pitched = Pitch(), nearest = 100;
        for (int frame = 0; frame < 120; ++frame) {
            mRole->Transform()->SetPosition(at + ahead * std::max(3 * (1 - frame / 60.0f), 0.0f));
            Frame();
            nearest = std::min(nearest, Distance());
            // More than 12 degrees in a frame only where the lens, turned 12 degrees at a time on its way, would
            // have stood in him.
            const float turn = Math::DeltaAngle(before, heading());
            bool eased = std::abs(turn) <= 12;
            for (float by = 12; !eased && by < std::abs(turn); by += 12) {
                const float share = by / std::abs(turn);
                eased = inHim(before + std::copysign(by, turn), Math::Lerp(pitched, Pitch(), share));
            }
            EXPECT_TRUE(eased) << "at " << p.x << ", " << p.z << ", frame " << frame << ": turned " << turn
                               << " degrees in one frame, clear of him";
            before = heading();
            pitched = Pitch();
        }
        const auto where = [&] {
            return ::testing::Message() << "at " << p.x << ", " << p.z << ", turned to " << p.heading << ": "
                                        << Distance() << " m off, swung " << mManager->mSwingYaw;
        };
        ASSERT_NE(mManager->mSwingYaw, 0) << where();
        EXPECT_GE(nearest, 1 - 0.05f) << where() << ": in him on the way";
        for (const float drag : {20.0f, 20.0f, -40.0f, -20.0f}) {
            const float seen = heading();
            mManager->xadd = drag;
            mManager->moveRight = drag > 0;
            mManager->mRotateMode = CameraRotateMode_Manul;
            // Each frame the lens stands clear of him, or his body is drawn as faded as it goes.
            int inHim = 0;
            const auto settle = [&] {
                for (int frame = 0; frame < 120; ++frame) {
                    Frame();
                    if (!ClearOfHimOrSeenThrough()) ++inHim;
                }
            };
            Frame();
            settle();
            const float let = heading();
            settle();
            EXPECT_EQ(inHim, 0) << where() << ": after a drag of " << drag;
            EXPECT_LT(std::abs(Math::DeltaAngle(let, heading())), 0.5f) << where() << ": after a drag of " << drag;
            EXPECT_NEAR(Math::DeltaAngle(seen, let), drag, 1) << where() << ": dragged " << drag;
            EXPECT_FALSE(LensInAWall()) << where();
            EXPECT_LE(Pitch(), 45.5f) << where();
            EXPECT_TRUE(FadedForItsDistance()) << where();
        }
    }
}

TEST_F(VillageCamera, WalkedAtTheLensIntoAWallItTurnsOnceHeStandsToLookTheWayHeFaces) {
    // Two new players walked toward the lens, by keys, which do not turn it, into the store's south-east side and the
    // smithy's east wall, and at the lens toward the store's east wall: the wall behind the lens brought it in, and
    // it stood before his face, looking away from the wall that he faced, for a minute with no input. Once he
    // stands, it turns to look the way he faces, from where it stands clear of him, and stays there.
    ASSERT_TRUE(mColliders);
    struct Walk {
        const char* what;
        Vector2 from, to;
        float heading;
    };
    for (const Walk w : {Walk{"into the store's south-east side", {12, -3}, {10, -6}, 45},
                         Walk{"into the smithy's east wall", {14, 9}, {9, 11}, 112},
                         Walk{"at the store's east wall", {13, -3}, {11, -3}, 90}}) {
        const Vector3 from{w.from.x, 0, w.from.y}, to{w.to.x, 0, w.to.y};
        const float facing = std::atan2(to.x - from.x, to.z - from.z) * Math::kRadToDeg;
        Pose(from, facing, w.heading);
        mManager->mStoodSeconds = 0;
        constexpr int kFrames = 60;
        for (int frame = 1; frame <= kFrames; ++frame) {
            mRole->Transform()->SetPosition(Vector3::Lerp(from, to, static_cast<float>(frame) / kFrames));
            Frame();
        }
        Settle();
        Settle();
        const auto heading = [&] {
            const Vector3 forward = mCamera->Transform()->Forward();
            return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
        };
        const auto where = [&] {
            return ::testing::Message() << w.what << ": " << Distance() << " m off, looking along " << heading();
        };
        EXPECT_LE(std::abs(Math::DeltaAngle(facing, heading())), 60) << where() << ": the way he faces";
        EXPECT_GE(Distance(), 1.5f) << where();
        EXPECT_LE(Pitch(), 45.5f) << where();
        EXPECT_FALSE(LensInAWall()) << where();
        EXPECT_TRUE(FadedForItsDistance()) << where();
        const float settled = heading();
        Settle();
        EXPECT_LT(std::abs(Math::DeltaAngle(settled, heading())), 1) << where() << ": it stays";
    }
}

TEST_F(VillageCamera, WhereARiseStandsShortOfHisBodyOrHisBackIsAHairOffAWallItStandsFarEnoughOffToShowHim) {
    // East of the store, 1.7 m off its wall and facing away from it, the camera behind him rose 33 degrees to 1.5 m
    // over his back, the nearest a rise may leave it, and his faded body filled the picture; 0.06 m off the wall,
    // no swing along it stood clear, and the lens stood a hair off his back. It swings round him, or turns to where it
    // stands clear of him, far enough off that his head and his middle stand in the picture, and his plate and his
    // feet at most a tenth of it past its edges.
    ASSERT_TRUE(mColliders);
    struct Place {
        float x, heading;
    };
    for (const Place p : {Place{11.3f, 90}, Place{11.3f, 110}, Place{9.66f, 90}, Place{9.66f, 110}}) {
        Pose({p.x, 0, -3}, 90, p.heading);
        Settle();
        Settle();
        const auto where = [&] {
            return ::testing::Message() << p.x << " m east, turned to " << p.heading << ": " << Distance()
                                        << " m off, pitched " << Pitch();
        };
        EXPECT_GE(Distance(), 1.9f) << where();
        EXPECT_LE(Pitch(), 45.5f) << where();
        EXPECT_FALSE(LensInAWall()) << where();
        EXPECT_TRUE(FadedForItsDistance()) << where();
        struct Point {
            Vector3 at;
            float past;
        };
        for (const Point point :
             {Point{Looked(), 0}, Point{Looked() + Vector3{0, 0.5f, 0}, 0}, Point{Looked() + Vector3{0, 0.9f, 0}, 0.1f},
              Point{mRole->Transform()->Position(), 0.1f}}) {
            const Vector3 seen = mCamera->WorldToViewportPoint(point.at);
            EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > -point.past &&
                        seen.y < 1 + point.past)
                << where() << ": " << point.at.y << " m up at " << seen.x << ", " << seen.y;
        }
    }
}

TEST_F(VillageCamera, DraggedTowardTheWallAtHisBackItClimbsOverHimRatherThanLeaps) {
    // East of the store, facing away from it, with the camera turned by hand out over the meadow, then dragged round
    // toward the store's wall at his back: the rise took its height in one frame, 33 degrees at once.
    ASSERT_TRUE(mColliders);
    Pose({11.3f, 0, -3}, 90, 270, 12, true);
    Settle();
    TurnByHand(Quaternion::Euler(12, 90, 0.001f));
    float before = Pitch(), most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        most = std::max(most, std::abs(Pitch() - before));
        before = Pitch();
    }
    EXPECT_GT(mManager->mRisePitch, 0) << "risen over him";
    EXPECT_LE(most, 8) << "pitched in one frame";
    EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, Quaternion::Euler(12, 90, 0.001f)), 1) << "its turn";
}

TEST_F(VillageCamera, AResetThatAnswersThatTheCameraLooksTheWayHeFacesLeavesItLookingThatWay) {
    // At the elder's door, right after getting up while following, the reset answered that the camera already looked
    // the way he faced, and the picture then changed. Wherever a wall has the camera risen or swung, with the follow's
    // framing or without, where the answer is no, what the reset buttons do (the follow on, the default distance)
    // leaves it looking along the heading that it looked along.
    ASSERT_TRUE(mColliders);
    const auto heading = [&] {
        const Vector3 forward = mCamera->Transform()->Forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    int asked = 0;
    for (const Vector2 at : {Vector2{3, 8}, Vector2{4, 10}, Vector2{3.5f, 8.2f}, Vector2{9, 9}, Vector2{6, 12},
                             Vector2{10, -6}, Vector2{4, -4}}) {
        for (const CameraAction action : {CameraAction_None, CameraAction_Follow}) {
            for (float facing = 0; facing < 360; facing += 30) {
                Pose({at.x, 0, at.y}, facing, facing + 20);
                mManager->SetCameraAct(action);
                Settle();
                if (mManager->mRisePitch == 0 && mManager->mSwingYaw == 0) continue;
                ++asked;
                const float seen = heading();
                mManager->SetSetPathAutoRotate(true);
                mManager->SetmSmooth(true);
                mManager->SetAutoRotate(true);
                const bool needed = mManager->NeedResetCamera();
                if (needed) mManager->ResetCamera();
                mManager->SetCameraAct(CameraAction_Normal);
                Settle();
                Settle();
                if (!needed) {
                    EXPECT_LT(std::abs(Math::DeltaAngle(seen, heading())), 2)
                        << "at " << at.x << ", " << at.y << ", facing " << facing << ", action " << action
                        << ": looked along " << seen << ", now " << heading();
                }
                mManager->SetSetPathAutoRotate(false);
                mManager->SetmSmooth(false);
            }
        }
    }
    EXPECT_GT(asked, 0);
}

TEST_F(VillageCamera, DraggedTowardAWallBesideHimItLooksOverHisShoulderTheWayHeTurnedIt) {
    // On the elder's row with the smithy's west wall a metre east of him, dragged a step at a time until the lens
    // stood against the wall: it ended 45 degrees over him at a metre and a half, then level at 1.25 m, his faded body
    // filling the picture and nothing of the way it looked. Beside the store's south-east corner, the same. The lens
    // stands beside him along the wall, over his shoulder, looking the way he turned it, 2 m off him or more, with
    // his head and his plate to one side of the picture and its middle clear of him. A few centimetres north on the
    // row, where the players stood, the wall behind the lens leaves it too near for his height to show level, and it
    // stood 45 degrees over him again; tilted 30 degrees down over him beside the wall, the picture held the ground and
    // the wall's foot alone. It keeps the pitch that he gave it, so the picture still looks ahead of him.
    ASSERT_TRUE(mColliders);
    struct Drag {
        Vector2 at;
        float facing;
        std::vector<float> headings;
    };
    for (const Drag& d : {Drag{{4.20f, 9.62f}, 25, {201, 206, 211, 216}},
                          Drag{{4.22f, 9.57f}, 25, {200, 205, 209, 215}}, Drag{{10.9f, -3}, 90, {120, 130}}}) {
        Pose({d.at.x, 0, d.at.y}, d.facing, d.facing + 20);
        Settle();
        for (const float heading : d.headings) {
            const Quaternion turned = Quaternion::Euler(12, heading, 0.001f);
            TurnByHand(turned);
            const float steepest = Settle();
            const auto where = [&] {
                return ::testing::Message() << "at " << d.at.x << ", " << d.at.y << ", turned to " << heading << ": "
                                            << Distance() << " m off, pitched " << Pitch();
            };
            EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": its turn";
            // The way he turned it, with what lies ahead of him in the picture.
            const Vector3 looks = mCamera->Transform()->Forward(), wants = turned * Vector3::Forward();
            EXPECT_LT(Vector3::Angle({looks.x, 0, looks.z}, {wants.x, 0, wants.z}), 1)
                << where() << ": the way it looks";
            EXPECT_LE(steepest, 22 + 0.5f) << where() << ": the top of the picture looks ahead";
            EXPECT_FALSE(LensInAWall()) << where();
            EXPECT_GE(Distance(), 2 - 0.1f) << where();
            EXPECT_TRUE(FadedForItsDistance()) << where();
            for (const Vector3 point : {Looked(), Looked() + Vector3{0, 0.5f, 0}, Looked() + Vector3{0, 0.9f, 0}}) {
                const Vector3 seen = mCamera->WorldToViewportPoint(point);
                EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0 && seen.y < 1)
                    << where() << ": " << point.y << " m up him at " << seen.x << ", " << seen.y;
            }
        }
    }
}

TEST_F(VillageCamera, DraggedAcrossHimBesideTheSmithysSouthWallItKeepsHimInThePicture) {
    // Between the elder's door and the smithy, half a metre to a metre off its south wall, after a short walk, drags
    // left to right: the wall behind the lens brought it within a metre of him, and the move off the wall beside it
    // took it half a metre farther across the view, his faded body a band down the picture's edge, then nobody in
    // the picture at all, until a reset. Each drag turns the picture as far as he dragged, and his head stays in it,
    // with the lens out of his body and out of the wall.
    ASSERT_TRUE(mColliders);
    const auto heading = [&] {
        const Vector3 forward = mCamera->Transform()->Forward();
        return std::atan2(forward.x, forward.z) * Math::kRadToDeg;
    };
    for (const Vector2 at : {Vector2{6.5f, 7.5f}, Vector2{7, 7.5f}, Vector2{7.5f, 7.5f}, Vector2{7, 7}}) {
        for (float facing = 0; facing < 360; facing += 30) {
            for (const float drag : {20.0f, 45.0f}) {
                StandAt(at.x, at.y, facing);
                for (int time = 1; time <= 3; ++time) {
                    const float seen = heading();
                    mManager->xadd = drag;
                    mManager->moveRight = true;
                    mManager->mRotateMode = CameraRotateMode_Manul;
                    Frame();
                    Settle();
                    const Vector3 lens = CameraPosition(), feet = mRole->Transform()->Position();
                    const Vector3 head = mCamera->WorldToViewportPoint(Looked());
                    const auto where = [&] {
                        return ::testing::Message()
                               << "at " << at.x << ", " << at.y << ", facing " << facing << ", drag " << time << " of "
                               << drag << ": " << Distance() << " m off, his head at " << head.x << ", " << head.y;
                    };
                    EXPECT_NEAR(Math::DeltaAngle(seen, heading()), drag, 1) << where();
                    EXPECT_TRUE(head.z > 0 && head.x > 0 && head.x < 1 && head.y > 0 && head.y < 1) << where();
                    EXPECT_GE(Vector2(lens.x - feet.x, lens.z - feet.z).Magnitude(), 0.2f) << where();
                    EXPECT_FALSE(LensInAWall()) << where();
                }
            }
        }
    }
}

TEST_F(VillageCamera, WalkedAtTheLensIntoTheShrineOrAHouseTheLensStaysOutOfThemAndClearOfTheirSides) {
    // West of the shrine, by night, a player walked by keys at the lens toward it, and his step took him along the
    // lantern beside its steps: the lens stood in the steps, then a few centimetres off their side, which covered
    // half the picture, with him faded in the middle. The steps are what he walks on, and their tops are floors that
    // the lens looks down on; their sides stand before it as a house's walls do. At the shrine, the tea house, the
    // store and the smithy, walked at the lens by keys, which walk him away from where it looks, until something stops
    // him, the lens stands in nothing, his head stands in the picture, and nothing that stands up from the ground lies
    // close before it over a tenth of the picture.
    ASSERT_TRUE(mColliders);
    const std::vector<Bounds> solids = Solids();
    const auto inSolid = [&](Vector3 at) {
        return std::ranges::any_of(solids, [&](const Bounds& b) { return b.Contains(at); });
    };
    // The share of the picture, by a grid of rays through it, that meets a wall, a lantern or a step's side within
    // `within` metres of the lens.
    const auto closeShare = [&](float within) {
        static const int kSolids = Layers::Mask({"Default", "Build", "Ground"});
        return CloseShare(within, kSolids, [](const RayHit& hit) { return std::abs(hit.normal.y) < 0.5f; });
    };
    struct Walk {
        const char* what;
        Vector2 from;
        float heading;
    };
    for (const Walk w :
         {Walk{"at the shrine's west side", {-9.8f, -21.5f}, -110}, Walk{"at the shrine", {-10, -20}, -95},
          Walk{"past the shrine's lantern", {-10, -22}, -115}, Walk{"at the tea house", {-13, -4}, -80},
          Walk{"at the store", {12, -3}, 45}, Walk{"at the smithy", {14, 9}, 112}}) {
        Pose({w.from.x, 0, w.from.y}, w.heading, w.heading);
        Settle();
        mManager->mStoodSeconds = 0;
        for (int frame = 0; frame < 150; ++frame) {
            const Vector3 at = mRole->Transform()->Position();
            StepAtTheLens(solids);
            Frame();
            const Vector3 lens = CameraPosition();
            const auto where = [&] {
                return ::testing::Message()
                       << w.what << ", frame " << frame << ": he at " << at.x << ", " << at.z << ", the lens at "
                       << lens.x << ", " << lens.y << ", " << lens.z << ", " << Distance() << " m off";
            };
            EXPECT_FALSE(inSolid(lens)) << where();
            EXPECT_LE(closeShare(0.5f), 0.1f) << where();
            const Vector3 head = mCamera->WorldToViewportPoint(Looked());
            EXPECT_TRUE(head.z > 0 && head.x > 0 && head.x < 1 && head.y > 0 && head.y < 1) << where();
        }
        Settle();
        EXPECT_FALSE(inSolid(CameraPosition())) << w.what << ": once he stands";
    }
}

TEST_F(VillageCamera, WalkedPastAHousesCornerTheLensStandsInNoHouse) {
    // Walked past a house's corner, the line of sight met the corner at a slant, and the two lines beside it, which
    // tell a post that he walks past from a wall about him, met the house's two walls farther off than the line met
    // the corner, or passed them: the lens stood past the corner's face, a few centimetres inside the house, 1.2 to
    // 1.4 m off him, for a frame at a time, at one house or another on a walk round them. About every corner of the
    // four houses, a step or a few out from it, with the camera turned every way, the lens stands in no house and
    // behind none as he walks (to and fro by a few centimetres a frame, as fast as a walk).
    ASSERT_TRUE(mColliders);
    int houses = 0, rows = 0, faults = 0;
    std::string first;
    for (const Ref<BoxCollider>& box : mColliders->GetComponentsInChildren<BoxCollider>()) {
        if (!box->Object()->Name().starts_with("House")) continue;
        ++houses;
        const Bounds walls = box->WorldBounds();
        for (const float sideX : {-1.0f, 1.0f}) {
            for (const float sideZ : {-1.0f, 1.0f}) {
                const Vector3 corner{sideX > 0 ? walls.Max().x : walls.Min().x, 0,
                                     sideZ > 0 ? walls.Max().z : walls.Min().z};
                for (float outX = 0.3f; outX < 1.6f; outX += 0.3f) {
                    for (float outZ = 0.3f; outZ < 1.6f; outZ += 0.3f) {
                        const Vector3 at = corner + Vector3{sideX * outX, 0, sideZ * outZ};
                        for (float heading = 0; heading < 360; heading += 5) {
                            Pose(at, heading, heading);
                            mManager->mRisePitch = mManager->mRiseShown = mManager->mRiseSpeed = 0;
                            mManager->mSwingYaw = mManager->mSwingGoal = mManager->mSwingSpeed = 0;
                            ++rows;
                            for (int frame = 0; frame < 4; ++frame) {
                                mRole->Transform()->SetPosition(at + Vector3{frame % 2 ? 0.03f : -0.03f, 0, 0});
                                Frame();
                                if (!LensInAWall()) continue;
                                if (faults++ == 0)
                                    first = (::testing::Message()
                                             << box->Object()->Name() << ", " << at.x << ", " << at.z << ", turned to "
                                             << heading << ", frame " << frame << ": " << Distance() << " m off him")
                                                .GetString();
                            }
                        }
                    }
                }
            }
        }
    }
    ASSERT_EQ(houses, 4);
    EXPECT_EQ(faults, 0) << "of " << rows << " rows; the first: " << first;
}

TEST_F(VillageCamera, SteppedToAndFroBesideTheShrineItKeepsTheRiseOrTheSwingItTook) {
    // Beside the shrine's steps, with the camera looking east along the path, a step of a few centimetres took the
    // place behind him from a hand off him to 2.5 m and back, and the camera swung out and back, or rose and swung,
    // at each step, every fifth of a second, along an arc that passed through him. Stepped to and fro there, it keeps
    // what it took first, and stands clear of him.
    ASSERT_TRUE(mColliders);
    for (const float z : {-17.52f, -17.38f}) {
        Pose({1.8f, 0, z}, 260, 80, 12, true);
        Settle();
        int switches = 0;
        float nearest = 100;
        const auto choice = [&] { return mManager->mSwingGoal != 0 ? 2 : mManager->mRisePitch > 0 ? 1 : 0; };
        int was = choice();
        for (int frame = 0; frame < 90; ++frame) {
            mRole->Transform()->SetPosition({1.8f, 0, z + ((frame / 6) % 2 ? 0.04f : -0.04f)});
            Frame();
            if (choice() != was) ++switches;
            was = choice();
            nearest = std::min(nearest, Distance());
        }
        EXPECT_LE(switches, 1) << "about 1.8, " << z;
        EXPECT_GE(nearest, 1 - 0.05f) << "about 1.8, " << z;
    }
}

TEST_F(VillageCamera, BackedByKeysAlongTheShrineAfterADragTheLensNeverStandsInHim) {
    // Beside the shrine, between its wall or its steps and the lanterns, a player turned the camera to look east or
    // west along the path and walked by S, which walks him at the lens, into the shrine's side and along it. The wall
    // behind the lens rose it over him, the step's side at his back swung it along the wall instead, and on its way
    // from the one to the other it stood a quarter metre off his look-at point, in his head, for a third of a second
    // at a time, his faded body filling the picture. In the corner of the steps by the lantern, where the wall had
    // brought the follow in to 1.3 m, no swing counted, none standing 1.5 m off him, and the lens stood 0.8 m off him
    // until he had walked out of the corner. Turned to look down the steps, over his shoulder, the walk eased it back
    // behind him along the wall, into his head, before it rose or swung. Where a swing's line came clear as he took a
    // step at the lens, the zoom eased out from where the step had left the lens, 0.96 m off him, and 0.9 m once the
    // lantern by the steps, which the probe passes, no longer closed the wider swings. Each frame of the walk, the
    // lens stands a metre off him or more.
    ASSERT_TRUE(mColliders);
    const std::vector<Bounds> solids = Solids();
    struct Walk {
        Vector2 from;
        float heading;
    };
    for (const Walk w : {Walk{{1.9f, -16.8f}, 80}, Walk{{1.9f, -18.2f}, 100}, Walk{{2, -19.2f}, 90},
                         Walk{{2.1f, -19.2f}, 140}, Walk{{-1.9f, -19.2f}, -80}, Walk{{-2.1f, -19.2f}, -100},
                         Walk{{1.9f, -19.2f}, 160}, Walk{{-1.9f, -19.2f}, 200}}) {
        Pose({w.from.x, 0, w.from.y}, w.heading + 180, w.heading, 12, true);
        Settle();
        mManager->mStoodSeconds = 0;
        float nearest = 100;
        int frameAt = 0;
        for (int frame = 0; frame < 90; ++frame) {
            StepAtTheLens(solids);
            Frame();
            if (Distance() < nearest) {
                nearest = Distance();
                frameAt = frame;
            }
        }
        EXPECT_GE(nearest, 1 - 0.01f) << "from " << w.from.x << ", " << w.from.y << ", turned to " << w.heading
                                      << ": at frame " << frameAt;
    }
}

TEST_F(VillageCamera, DraggedToLookAlongTheShrinesStepsOrTheStoreWithHisBackToThemItStandsClearOfHimOrSeesThroughHim) {
    // Turned by hand to look along the shrine's steps or the store's wall, with his back to them, the lens stood
    // 0.68 m off him for as long as he stood, and his dithered body filled the picture: a turn given by hand is
    // never swung, and no place over his shoulder passed for one. It stands where it is a metre clear of him, over
    // him or beside him, at the heading he gave it; where none is, his body fades as far as it lets him see past it.
    // Either way the lens and the fade hold still as he stands.
    ASSERT_TRUE(mColliders);
    struct Stand {
        Vector2 at;
        float heading;
    };
    for (const Stand s : {Stand{{1.86f, -18.6f}, 140}, Stand{{-1.95f, -18.39f}, 270}, Stand{{5.9f, -3.6f}, 270},
                          Stand{{1.9f, -18.2f}, 140}, Stand{{2.1f, -18.2f}, 100}}) {
        Pose({s.at.x, 0, s.at.y}, 180, s.heading, 12, true);
        Settle();
        Settle();
        const auto where = [&] {
            return ::testing::Message() << "at " << s.at.x << ", " << s.at.y << ", turned to " << s.heading << ": "
                                        << Distance() << " m off, drawn " << mManager->BodyFade();
        };
        const Vector3 was = CameraPosition();
        const float fade = mManager->BodyFade();
        for (int frame = 0; frame < 60; ++frame) {
            Frame();
            EXPECT_TRUE(ClearOfHimOrSeenThrough()) << where() << ", frame " << frame;
        }
        EXPECT_LT(Vector3::Distance(was, CameraPosition()), 0.01f) << where();
        EXPECT_NEAR(fade, mManager->BodyFade(), 0.01f) << where();
        EXPECT_TRUE(mManager->mTurnedByHand && mManager->mSwingYaw == 0) << where();
    }
}

TEST_F(VillageCamera, WhereNoPlaceAtHisHeadingStandsClearOfHimItClimbsTheWallOrHisBodyFadesAndTheTurnStands) {
    // Turned by hand with his back to a wall, at headings that leave no place a metre clear of him: the lens stood a
    // metre or less off him, level, his dithered head and shoulder a third of the picture, cut by its edge. Where the
    // space over him lets it, it climbs the wall, looking down on him with his plate and his feet in the picture, that
    // many metres off him; where it must stand within his body's reach, his body is drawn at most that share, one or
    // two pixels in sixteen (a place over his shoulder may stand it clear of him instead, by where it stood before).
    // Either way the heading that he gave it stands.
    ASSERT_TRUE(mColliders);
    struct Row {
        Vector2 at;
        float facing, heading;
        float clearBy;
        float drawnAtMost;
    };
    const Row rows[] = {
        {{10.6f, -3}, 90, 90, 1.9f, 1},       {{10.6f, -3}, 90, 60, 1.9f, 1},       {{10.6f, -3}, 90, 135, 1.9f, 1},
        {{8, -6}, 180, 105, 0, 0.13f},        {{5.9f, -3.6f}, 180, 225, 0, 0.07f},  {{5.9f, -3.6f}, 180, 270, 0, 0.07f},
        {{1.86f, -18.6f}, 180, 60, 0, 0.07f}, {{1.86f, -18.6f}, 180, 135, 0, 0.1f},
    };
    for (const Row& row : rows) {
        Pose({row.at.x, 0, row.at.y}, row.facing, row.heading, 12, true);
        const float steepest = Settle();
        Settle();
        const auto where = [&] {
            return ::testing::Message() << "at " << row.at.x << ", " << row.at.y << ", turned to " << row.heading
                                        << ": " << Distance() << " m off, pitched " << Pitch() << ", drawn "
                                        << mManager->BodyFade();
        };
        const Quaternion turned = Quaternion::Euler(12, row.heading, 0.001f);
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": its turn";
        const Vector3 looks = mCamera->Transform()->Forward(), wants = turned * Vector3::Forward();
        EXPECT_LT(Vector3::Angle({looks.x, 0, looks.z}, {wants.x, 0, wants.z}), 1) << where() << ": the way it looks";
        EXPECT_TRUE(mManager->mTurnedByHand && mManager->mSwingYaw == 0) << where();
        EXPECT_FALSE(LensInAWall()) << where();
        EXPECT_TRUE(FadedForItsDistance()) << where();
        EXPECT_LE(steepest, 80 + 0.5f) << where() << ": never straight down on him";
        if (row.clearBy > 0) {
            EXPECT_GE(Distance(), row.clearBy) << where();
            for (const Vector3 point : {Looked() + Vector3{0, 0.9f, 0}, mRole->Transform()->Position()}) {
                const Vector3 seen = mCamera->WorldToViewportPoint(point);
                EXPECT_TRUE(seen.z > 0 && seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
                    << where() << ": " << point.y << " m up at " << seen.x << ", " << seen.y;
            }
        } else {
            // Within a metre and a half of him, where he stands taller than the picture.
            EXPECT_TRUE(Distance() >= 1.5f || mManager->BodyFade() <= row.drawnAtMost) << where();
            EXPECT_GT(mManager->BodyFade(), 0) << where() << ": never cut out";
        }
        // It holds as he stands: it never turns back by itself.
        Settle();
        EXPECT_LT(Quaternion::Angle(mManager->mCameraQuaternion, turned), 1) << where() << ": still its turn";
    }
}

TEST_F(VillageCamera, StrafedOrBackedAlongTheStoresWallsHerBodyNeverFillsThePicture) {
    // Between the tea house and the store, the camera behind her looking south or a little west of it, she walked east
    // by the strafe key past the store's south-west corner and along its south wall. The wall brought the lens in and
    // it swung along the wall, where it stood 2.5 m off her with her body drawn at 0.8, three quarters of the picture
    // tall, from her plate at its top to below its bottom edge; on its way there it passed 1.25 m behind her. Backed by
    // keys into the store's and the smithy's south walls, the wall brings it in as near. Each frame of the walk the
    // lens stands a metre off her or more, and within 2.5 m her body is drawn at half its pixels or fewer, but for the
    // tenth of a second that it takes to fade as a wall pulls the lens in at once; once she stands, at its faded share.
    ASSERT_TRUE(mColliders);
    const std::vector<Bounds> solids = Solids();
    struct Walk {
        const char* what;
        Vector2 from;
        float heading;
        bool strafed;
    };
    std::vector<Walk> walks;
    for (const float heading : {180.0f, 190.0f, 200.0f}) {
        for (const float z : {-6.0f, -6.5f, -7.0f}) walks.push_back({"strafed along the store", {2, z}, heading, true});
    }
    walks.push_back({"backed into the store's south wall", {8, -8.5f}, 180, false});
    walks.push_back({"backed into it at a slant", {7.5f, -8.5f}, 200, false});
    walks.push_back({"backed into the smithy's south wall", {7, 5.5f}, 180, false});
    // At 2.5 m she stands three quarters of the picture tall at its field of view of 50 degrees.
    constexpr float kFillsWithin = 2.5f + 0.05f, kDrawnAtMost = 0.5f, kFadedAtMost = 0.3f + 0.01f;
    constexpr int kFadingFrames = 3;
    for (const Walk& w : walks) {
        Pose({w.from.x, 0, w.from.y}, w.heading, w.heading);
        Settle();
        mManager->mStoodSeconds = 0;
        float nearest = 100;
        int frameAt = 0, filled = 0, longest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            if (w.strafed) {
                const Vector3 right = mCamera->Transform()->Right();
                StepAlong(solids, Vector3{-right.x, 0, -right.z}.Normalized());
            } else {
                StepAtTheLens(solids);
            }
            Frame();
            if (Distance() < nearest) {
                nearest = Distance();
                frameAt = frame;
            }
            filled = Distance() < kFillsWithin && mManager->BodyFade() > kDrawnAtMost ? filled + 1 : 0;
            longest = std::max(longest, filled);
        }
        const auto where = [&] {
            return ::testing::Message() << w.what << " from " << w.from.x << ", " << w.from.y << ", turned to "
                                        << w.heading << ": nearest " << nearest << " m at frame " << frameAt;
        };
        EXPECT_GE(nearest, 1 - 0.05f) << where();
        EXPECT_LE(longest, kFadingFrames) << where() << ": her body filled the picture for " << longest << " frames";
        Settle();
        EXPECT_TRUE(Distance() >= kFillsWithin || mManager->BodyFade() <= kFadedAtMost)
            << where() << "; standing " << Distance() << " m off, drawn " << mManager->BodyFade();
    }
}

TEST_F(VillageCamera, WalkedHomePastTheTreeByTheMeadowTheLensKeepsItsDistanceAndTheTrunkInSightFades) {
    // The tree at (13, 2) as the village draws it, faded as a whole: its trunk, 3.2 m tall, and its crown.
    const Ref<SceneObject> tree = SceneObject::Create("Tree");
    tree->Transform()->SetPosition({13, 0, 2});
    const Ref<FadeInSight> fade = tree->AddComponent<FadeInSight>();
    for (const auto& [name, middle, size] : {std::tuple{"Trunk", Vector3{0, 1.6f, 0}, Vector3{0.35f, 3.2f, 0.35f}},
                                             std::tuple{"Crown", Vector3{0, 3.8f, 0}, Vector3{2.2f, 1.8f, 2.2f}}}) {
        const Ref<SceneObject> part = SceneObject::Create(name);
        part->Transform()->SetParent(tree->Transform());
        part->Transform()->SetLocalPosition(middle);
        part->Transform()->SetLocalScale(size);
        const Ref<MeshRenderer> drawn = part->AddComponent<MeshRenderer>();
        drawn->mesh = Mesh::Cube();
        drawn->SetSharedMaterial(Material::Create(BuiltInShader::Unlit));
    }
    const Bounds trunk{{13, 1.6f, 2}, {0.175f, 1.6f, 0.175f}};

    // The walk home from the meadow's gate to the smithy's corner, 3 m a second, the camera looking east along it
    // over his shoulder: the line from him to the lens runs through the trunk for a dozen frames. Met as a wall, the
    // trunk pulled the lens from 8 m to 4.9 m off him, held on his side of it, then let it leap out past it.
    const Vector3 from{20.1f, 0, 2.5f}, to{8, 0, 0};
    constexpr float kFacing = 65;
    Pose(from, kFacing, kFacing + 20);
    mManager->mSetPathAutoRotate = false;
    Frame(30);
    // The row's offset, 8 m, at the whole zoom that Pose gives.
    constexpr float whole = 8;
    const int frames = static_cast<int>(Vector3::Distance(from, to) / 3 / kFrameSeconds);
    const auto isTrunk = [](const RayHit& hit) { return hit.collider->Object()->Name() == "Trunk4"; };
    int inTheWay = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        mRole->Transform()->SetPosition(Vector3::Lerp(from, to, static_cast<float>(frame) / frames));
        mRole->Transform()->SetEulerAngles({0, kFacing, 0});
        Frame();
        const Vector3 at = mRole->Transform()->Position();
        SCOPED_TRACE("at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + ")");
        EXPECT_NEAR(Distance(), whole, 0.05f);
        // Where the lens sees him through the bare trunk, or the trunk stands across a tenth of the picture or more
        // (a fifth, a metre before the lens), the tree is drawn faded: it stood in the way as he stood, too.
        if (SegmentMeetsBox(CameraPosition(), Looked(), trunk) || CloseShare(whole, kWalls, isTrunk) >= 0.1f) {
            ++inTheWay;
            EXPECT_FLOAT_EQ(fade->Fade(), kSightFaded);
        }
    }
    EXPECT_GE(inTheWay, 10);
}

TEST_F(VillageCamera, WalkedHomePastTheStoresAndTheHousesCornersTheLensComesInOnlyAsItEases) {
    // The walk home with a villager, from the meadow past the store's north side to her door, along the route that
    // walks him, with the camera left the way the fight left it, which the walk does not turn. Where the line of sight
    // swept over a corner it met the house's face at a graze, beyond the lens or just before it, and the slant of that
    // face pulled the lens from 2.5 to 4 m off him to 1.5 m for a frame, out again the next; the pull that it gave
    // rose the camera and swung it. Each frame of the walk, from every heading and a metre to either side of the
    // route: the lens never comes under 2 m off him for one to three frames and goes out again.
    ASSERT_TRUE(mColliders);
    mManager->mSetPathAutoRotate = false;
    mManager->SetInAutoFindPath(true);
    constexpr float kNear = 2, kStep = 0.5f;
    int walks = 0;
    for (float aside = -1; aside <= 1; aside += 0.5f) {
        std::vector<Vector3> route{{20, 0, 2.5f}, {13, 0, 1}, {8, 0, 2}, {7, 0, 2}, {2, 0, -1}, {2, 0, -2}};
        for (Vector3& at : route) at.z += aside;
        route.push_back({3, 0, -3});
        route.push_back({4, 0, -5});
        for (float heading = 0; heading < 360; heading += 10) {
            Pose(route[0], 270, heading);
            Frame(30);
            std::vector<float> off;
            std::vector<Vector3> where;
            for (size_t leg = 1; leg < route.size(); ++leg) {
                const Vector3 from = route[leg - 1], to = route[leg];
                const float facing = std::atan2(to.x - from.x, to.z - from.z) * Math::kRadToDeg;
                const int frames = std::max(1, static_cast<int>(Vector3::Distance(from, to) / 3 / kFrameSeconds));
                for (int frame = 1; frame <= frames; ++frame) {
                    mRole->Transform()->SetPosition(Vector3::Lerp(from, to, static_cast<float>(frame) / frames));
                    mRole->Transform()->SetEulerAngles({0, facing, 0});
                    Frame();
                    off.push_back(Distance());
                    where.push_back(mRole->Transform()->Position());
                }
            }
            for (size_t frame = 1; frame + 3 < off.size(); ++frame) {
                if (off[frame] >= kNear || off[frame - 1] - off[frame] <= kStep) continue;
                const bool outAgain = std::ranges::any_of(std::span(off).subspan(frame + 1, 3),
                                                          [&](float later) { return later - off[frame] > kStep; });
                EXPECT_FALSE(outAgain) << "turned to " << heading << ", " << aside << " m aside, at (" << where[frame].x
                                       << ", " << where[frame].z << "): " << off[frame - 1] << " m, then " << off[frame]
                                       << " m off him";
            }
            ++walks;
        }
    }
    EXPECT_EQ(walks, 5 * 36);
}

}  // namespace
}  // namespace kage

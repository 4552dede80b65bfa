/*
 * Checks ray queries, the character controller, triggers and rigid bodies in a world with a wide
 * floor whose top is at y 0. Blocks are placed by their corners, and most expected positions are
 * worked out from these and from the controller's size. Queries and Move act within the call and
 * see changes to objects at once, without a step, whereas the tests of triggers and bodies step
 * the engine. Contacts reach a Witness on the object, which keeps them as text in the order they
 * come.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/contact_receiver.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "support/engine/engine_test.h"

namespace kage {
namespace {

using testing::ElementsAre;

// What a controller reports when it pushes against a wall while standing on the ground.
constexpr int kWallOnGround = CollisionFlags::Sides | CollisionFlags::Below;

struct Witness : Component, ContactReceiver {
    std::vector<std::string> heard;

    void Note(std::string what, Ref<Collider> other) { heard.push_back(what + " " + other->Object()->Name()); }
    void OnTriggerEnter(Ref<Collider> other) override { Note("enter", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("exit", other); }
    void OnCollisionEnter(const Contact& contact) override { Note("touch", contact.collider); }
    void OnCollisionExit(const Contact& contact) override { Note("part", contact.collider); }
    void OnControllerHit(const Contact& contact) override { Note("hit", contact.collider); }
};

// Every case runs on boxes and on meshes, which take different roads through Bullet.
class PhysicsTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    // The shape is one unit wide in both variants, so placing it at the middle and scaling it by
    // the extent fills the space between the corners. The returned collider can be moved or turned
    // afterwards.
    Ref<Collider> Block(std::string name, Vector3 min, Vector3 max) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->Transform()->SetPosition((min + max) / 2);
        object->Transform()->SetLocalScale(max - min);
        if (!GetParam()) return object->AddComponent<BoxCollider>();
        const Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
        collider->SetSharedMesh(Mesh::Cube());
        return collider;
    }

    // The capsule's lowest point lies at 0.77 - 1.52 / 2 = 0.01 above the transform. With a skin
    // of 0.011 the transform rests about 0.001 above the ground, which is why heights are compared
    // with a tolerance of 0.003.
    Ref<CharacterController> Character(Vector3 position = {}) {
        const Ref<CharacterController> character = Spawn<CharacterController>("Hero");
        character->SetRadius(0.1f);
        character->SetHeight(1.52f);
        character->SetCenter({0, 0.77f, 0});
        character->stepOffset = 0.7f;
        character->skinWidth = 0.011f;
        character->Transform()->SetPosition(position);
        return character;
    }

    // The flags of the last stride.
    static int Walk(Ref<CharacterController> character, int strides, float x = 0.15f, float z = 0) {
        // The downward part presses the character onto the ground in every stride. Without it the
        // flags would not tell whether it stands.
        for (int i = 0; i < strides; ++i) character->Move({x, -1, z});
        return character->Flags();
    }

    Ref<Collider> mFloor = Block("Floor", {-500, -1, -500}, {500, 0, 500});
};

INSTANTIATE_TEST_SUITE_P(Shapes, PhysicsTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Meshes" : "Boxes"; });

TEST_P(PhysicsTest, RaysSeeTheWorldAsItIsNow) {
    const Ref<Collider> bridge = Block("Bridge", {-1, 3, -1}, {1, 4, 1});
    const Ray down{{0, 100, 0}, Vector3::Down()};
    const List<RayHit> hits = Physics::RaycastAll(down, 500);
    // The nearest hit comes first: the top of the bridge at y 4, then the floor 100 below the
    // origin.
    ASSERT_EQ(hits.Count(), 2);
    EXPECT_NEAR(hits[0].point.y, 4, 1e-4);
    EXPECT_NEAR(hits[1].distance, 100, 1e-4);
    EXPECT_GT(hits[1].normal.y, 0.999f);

    const auto firstHit = [](Ray ray, int mask = Layers::kEverything) {
        RayHit hit;
        return Physics::Raycast(ray, hit, 500, mask) ? hit.collider->Object()->Name() : "nothing";
    };
    // The character stands in the way of the rays cast straight down from y 100, yet they pass it.
    Character({0, 10, 0});
    // A ray that starts inside a collider does not hit it.
    EXPECT_EQ(firstHit({{0, 3.5f, 0}, Vector3::Down()}), "Floor");
    bridge->Object()->SetLayer(Layers::kBuild);
    EXPECT_EQ(firstHit(down, 1 << Layers::kDefault), "Floor");
    const Ref<SceneTransform> carrier = SceneObject::Create("Carrier")->Transform();
    // Reparenting keeps the bridge in place, so from here on the carrier's changes alone move it.
    bridge->Transform()->SetParent(carrier);
    EXPECT_EQ(firstHit(down), "Bridge");
    carrier->SetPosition({5, 0, 0});
    EXPECT_EQ(firstHit(down), "Floor");
    // The bridge spans -1 to 1 in the carrier's space. With the carrier at x 5 and a scale of -10
    // it covers -5 to 15, mirrored, and is under the ray again.
    carrier->SetLocalScale({-10, 1, 1});
    EXPECT_EQ(firstHit(down), "Bridge");
    // Rays pass triggers, so with the floor gone nothing is left to hit.
    bridge->isTrigger = true;
    SceneObject::DestroyImmediate(mFloor->Object());
    EXPECT_EQ(firstHit(down), "nothing");
}

TEST_P(PhysicsTest, RaysMeetATurnedBlockOnTheFaceTheyEnter) {
    const Ref<Collider> post = Block("Post", {-1, 0, -1}, {1, 2, 1});
    post->Transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    // Half the diagonal of the block's square of side 2: after the turn its corners point along
    // the axes, this far from the middle.
    const float corner = std::sqrt(2.0f);
    struct Case {
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Distances are in world units even where the direction is not of length one: the first is 3 *
    // 1.414 - 1 = 3.243, since the face lies 1 from the middle. The second case leaves its normal
    // at zero, as two faces meet at the corner it hits.
    const Case cases[] = {
        // Square onto the face that looks down -z and -x.
        {{{-3, 1, -3}, Vector3{1, 0, 1}}, 3 * corner - 1, Vector3{-1, 0, -1}.Normalized()},
        // Along x onto the corner that points to -x.
        {{{-4, 1, 0}, Vector3::Right()}, 4 - corner, {}},
        // Down onto the top.
        {{{0.3f, 9, 0.2f}, Vector3::Down()}, 7, Vector3::Up()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "ray from x " << test.ray.origin.x << ", z " << test.ray.origin.z);
        RayHit hit;
        ASSERT_TRUE(Physics::Raycast(test.ray, hit, 50));
        EXPECT_EQ(hit.collider, post);
        EXPECT_NEAR(hit.distance, test.distance, 1e-3);
        if (test.normal != Vector3::Zero()) {
            EXPECT_GT(Vector3::Dot(hit.normal, test.normal), 0.999f);
        }
    }
    // Beside the turned block, though inside the box that holds it along the axes.
    RayHit hit;
    // The turned block covers the points where x and z add up to at most 1.414 without their
    // signs. Here they add up to 1.9, though each is below 1.414.
    ASSERT_TRUE(Physics::Raycast({{0.95f, 9, 0.95f}, Vector3::Down()}, hit, 50));
    EXPECT_EQ(hit.collider, mFloor);
    // Along a face, half a unit beside it.
    EXPECT_FALSE(Physics::Raycast({{8, 1, -6}, Vector3{-1, 0, 1}}, hit, 50));
    // From the top, where a unit standing on the block asks: a ray that starts on a face starts inside.
    ASSERT_TRUE(Physics::Raycast({{0.3f, 2, 0.2f}, Vector3::Down()}, hit, 50));
    EXPECT_EQ(hit.collider, mFloor);
    EXPECT_NEAR(hit.distance, 2, 1e-4);
}

TEST_P(PhysicsTest, LinecastStopsAtItsEnd) {
    RayHit hit;
    // This line ends 0.01 above the floor, and the next one has no length. Neither hits anything.
    EXPECT_FALSE(Physics::Linecast({0, 2, 0}, {0, 0.01f, 0}, hit));
    EXPECT_FALSE(Physics::Linecast({0, 2, 0}, {0, 2, 0}, hit));
    EXPECT_TRUE(Physics::Linecast({0, 2, 0}, {4, -2, 0}, hit));
    // The line falls 4 while it goes 4 along x, so it meets the floor halfway, at x 2.
    EXPECT_NEAR(hit.point.x, 2, 1e-3);
}

TEST_P(PhysicsTest, FlatGroundIsBelowAloneAcrossSeamsAndThroughItsOwnModel) {
    // The slab's top is level with the floor, so the walk crosses seams at x 1 and x 3. Its edges
    // must not count as walls.
    Block("Slab", {1, -1, -9}, {3, 0, 9});
    const Ref<CharacterController> hero = Character({0, 0, 1});
    // A collider on a child of the character has to be left out of its own sweeps, or it would
    // block every stride.
    SceneObject::Create("Model", hero->Transform())->AddComponent<CapsuleCollider>();
    // Each stride is checked by itself, because Walk returns only the flags of the last one: 40
    // strides of 0.15 make the 6 units below.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Walk(hero, 1), CollisionFlags::Below) << i;
    EXPECT_LT(Vector3::Distance(hero->Transform()->Position(), {6, 0, 1}), 0.005f);
}

TEST_P(PhysicsTest, WallsSlideAndReportInsideTheMove) {
    Block("Wall", {1, 0, -9}, {2, 3, 9});
    const Ref<CharacterController> hero = Character();
    EXPECT_EQ(Walk(hero, 20, 0.15f, 0.1f), kWallOnGround);
    // The character stops at 1 - 0.1 - 0.011 = 0.889, its radius and skin short of the wall, while
    // the part along z goes on in full: 20 * 0.1 = 2.
    EXPECT_LT(Vector3::Distance(hero->Transform()->Position(), {0.889f, 0, 2}), 0.005f);
    EXPECT_EQ(Walk(hero, 5, 0, 0.15f), CollisionFlags::Below);

    const Ref<Witness> witness = hero->Object()->AddComponent<Witness>();
    // A stride of 50 would carry it far beyond a wall one unit thick, so the whole way has to be
    // swept. The hits are heard without a step, the sideways one before the downward one.
    EXPECT_EQ(Walk(hero, 1, 50), kWallOnGround);
    EXPECT_THAT(witness->heard, ElementsAre("hit Wall", "hit Floor"));

    // Here the capsule overlaps the wall's far face at x 2. The next move pushes it out to 2 + 0.1
    // + 0.011 = 2.111 and reports no side.
    hero->Transform()->SetPosition({2.05f, 0, 0});
    EXPECT_EQ(Walk(hero, 1, 0), CollisionFlags::Below);
    EXPECT_NEAR(hero->Transform()->Position().x, 2.111f, 0.003);
}

// Queries look only at the layers that they may see, so a collider that changes layer standing still must count on its
// new layer at once. A controller also walks through the layers that it is told to pass.
TEST_P(PhysicsTest, PlayersPassEachOtherAndWhatTheyAreToldToPassAndALayerChangeCountsAtOnce) {
    const Ref<Collider> crate = Block("Crate", {-1, 3, -1}, {1, 4, 1});
    RayHit hit;
    const Ray down{{0, 100, 0}, Vector3::Down()};
    // This ray makes the queries meet the crate on its first layer, so that the change below has
    // something to correct.
    ASSERT_TRUE(Physics::Raycast(down, hit, 500));
    crate->Object()->SetLayer(Layers::kBuild);
    ASSERT_TRUE(Physics::Raycast(down, hit, 500, 1 << Layers::kBuild));
    EXPECT_EQ(hit.collider, crate);

    const Ref<CharacterController> hero = Character();
    const Ref<CharacterController> other = Character({1, 0, 0});
    hero->Object()->SetLayer(Layers::kPlayer);
    other->Object()->SetLayer(Layers::kPlayer);
    EXPECT_EQ(Walk(hero, 15, 0.1f), CollisionFlags::Below);
    // On the player layer the two pass each other: 15 strides of 0.1 lead right through the other
    // at x 1.
    EXPECT_NEAR(hero->Transform()->Position().x, 1.5f, 1e-3);
    other->Object()->SetLayer(Layers::kDefault);
    EXPECT_EQ(Walk(hero, 8, -0.1f), kWallOnGround);
    // On its way back the character stops at about 1 + 0.1 + 0.1 + 0.011 = 1.211, two radii and a
    // skin from the other's middle.
    EXPECT_GT(hero->Transform()->Position().x, 1.15f);

    // A layer that it passes is not in its way, though its own layer meets it; the others still are.
    const int airWall = Layers::Find("AirWall");
    other->Object()->SetLayer(airWall);
    hero->SetPassedLayers(1 << airWall);
    EXPECT_EQ(Walk(hero, 8, -0.1f), CollisionFlags::Below);
    EXPECT_LT(hero->Transform()->Position().x, 0.8f);
    Block("Wall", {-2, 0, -9}, {-1.5f, 3, 9})->Object()->SetLayer(airWall);
    // The new mask replaces the old one, so the air wall blocks again and the character stops near
    // -1.389.
    hero->SetPassedLayers(1 << Layers::kBuild);
    EXPECT_EQ(Walk(hero, 30, -0.1f), kWallOnGround);
    EXPECT_GT(hero->Transform()->Position().x, -1.5f);
}

TEST_P(PhysicsTest, JumpsMeetAirWallsAndCeilings) {
    Block("Roof", {-1, 3, -1}, {1, 4, 1});
    Block("Ledge", {0.5f, 0, -1}, {1, 1.2f, 1});
    const Ref<CharacterController> hero = Character();
    EXPECT_EQ(hero->Move({0.1f, 1, 0}), CollisionFlags::None);
    // The ledge is only about 0.2 higher than the feet, less than the step offset, but a character
    // in the air does not climb: it is stopped at the side.
    EXPECT_EQ(hero->Move({0.5f, -0.1f, 0}), CollisionFlags::Sides);
    EXPECT_EQ(hero->Move({0, -0.1f, 0}), CollisionFlags::None);
    EXPECT_EQ(hero->Move({0, 5, 0}), CollisionFlags::Above);
    // The long fall ends on the floor and does not pass through it.
    EXPECT_EQ(hero->Move({0, -50, 0}), CollisionFlags::Below);
    EXPECT_NEAR(hero->Transform()->Position().y, 0, 0.003);
}

// Heights lie on both sides of the offset of 0.7. The lower ones must be climbed without a Sides
// flag in any stride, from tiny ones to one far longer than the capsule's radius; the highest has
// to act as a wall.
TEST_P(PhysicsTest, ClimbsStepsUpToItsOffsetAtAnyPace) {
    for (const float height : {0.05f, 0.3f, 0.69f, 0.72f}) {
        for (const float stride : {0.02f, 0.15f, 0.6f}) {
            SCOPED_TRACE(fmt::format("height {} stride {}", height, stride));
            const Ref<Collider> step = Block("Step", {1, 0, -9}, {9, height, 9});
            const Ref<CharacterController> hero = Character();
            const bool low = height < 0.7f;
            for (float walked = 0; walked < 2; walked += stride) {
                const int flags = Walk(hero, 1, stride);
                ASSERT_TRUE(!low || flags == CollisionFlags::Below) << walked;
            }
            EXPECT_EQ(hero->Flags(), low ? CollisionFlags::Below : kWallOnGround);
            EXPECT_NEAR(hero->Transform()->Position().y, low ? height : 0, 0.003);
            // Both have to go before the next round, which builds its own step and character in
            // the same place.
            SceneObject::DestroyImmediate(step->Object());
            SceneObject::DestroyImmediate(hero->Object());
        }
    }
}

TEST_P(PhysicsTest, WalksGentleSlopesButNotSteepOnes) {
    // The thin plate has its middle at x 2 and y 0 and is turned about that point, so its slope
    // leaves the floor there.
    const Ref<Collider> ramp = Block("Ramp", {-18, -0.01f, -9}, {22, 0.01f, 9});
    const Ref<CharacterController> hero = Character();
    ramp->Transform()->SetEulerAngles({0, 0, 30});
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Walk(hero, 1), CollisionFlags::Below) << i;
    // Strides with only the downward part must not let the character slide back down the slope.
    Walk(hero, 30, 0);
    EXPECT_NEAR(hero->Transform()->Position().x, 6, 0.01);
    // From x 2 to 6 a slope of 30 degrees rises by 4 * 0.577 = 2.31. The plate's half thickness
    // and the capsule's round foot add a little.
    EXPECT_NEAR(hero->Transform()->Position().y, 2.33f, 0.05);

    hero->Transform()->SetPosition({});
    ramp->Transform()->SetEulerAngles({0, 0, 60});
    EXPECT_EQ(Walk(hero, 40), kWallOnGround);
    EXPECT_LT(hero->Transform()->Position().y, 0.01f);
}

TEST_P(PhysicsTest, TriggersTellBothSidesAndStopNothing) {
    const Ref<BoxCollider> room = Spawn<BoxCollider>("Room");
    // The box of one unit spans x 1.5 to 2.5, and the 20 moves of 0.2 lead through it. Though the
    // hero is inside for several steps, each side hears one entry and one exit.
    room->SetCenter({2, 0.5f, 0});
    room->isTrigger = true;
    const Ref<CharacterController> hero = Character();
    const Ref<Witness> inRoom = room->Object()->AddComponent<Witness>();
    const Ref<Witness> onHero = hero->Object()->AddComponent<Witness>();
    for (int i = 0; i < 20; ++i) {
        hero->Move({0.2f, 0, 0});
        Step();
    }
    EXPECT_THAT(inRoom->heard, ElementsAre("enter Hero", "exit Hero"));
    EXPECT_THAT(onHero->heard, ElementsAre("enter Room", "exit Room"));
}

TEST_P(PhysicsTest, ProbeTouchesOnlyAirWalls) {
    const Ref<Collider> wall = Block("Wall", {1, -1, -9}, {2, 3, 9});
    wall->Object()->SetLayer(Layers::Find("AirWall"));
    // The sphere reaches below the floor's top at y 0, yet the witness hears of no floor: the
    // probe's layer does not meet it.
    const Ref<SceneObject> probe = Spawn<SphereCollider>("Probe")->Object();
    probe->SetLayer(Layers::Find("AirWallCollision"));
    probe->AddComponent<Rigidbody>()->useGravity = false;
    const Ref<Witness> witness = probe->AddComponent<Witness>();
    // At 0.6 the sphere of radius 0.5 reaches 0.1 into the wall and is pushed back to 0.5. Going
    // to 0 and back again gives a parting and a second touch.
    for (const float x : {0.0f, 0.6f, 0.0f, 0.6f}) {
        probe->Transform()->SetPosition({x, 0, 0});
        Step(3);
    }
    EXPECT_NEAR(probe->Transform()->Position().x, 0.5f, 1e-3);
    SceneObject::DestroyImmediate(wall->Object());
    Step(3);
    // Destroying the wall while it is touched brings no further "part".
    EXPECT_THAT(witness->heard, ElementsAre("touch Wall", "part Wall", "touch Wall"));
}

TEST_P(PhysicsTest, BodyFallsAndRests) {
    const Ref<SceneObject> crate = Spawn<BoxCollider>()->Object();
    crate->Transform()->SetPosition({3, 2, 7});
    crate->AddComponent<Rigidbody>();
    // The fall of 1.5 units takes about 0.55 seconds, which leaves the rest of the time for the
    // crate to settle with its middle at 0.5.
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(crate->Transform()->Position(), {3, 0.5f, 7}), 0.01f);
}

}  // namespace
}  // namespace kage

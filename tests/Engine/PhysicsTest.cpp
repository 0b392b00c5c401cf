/*
 * Runs the physics through small scenes and compares where things end up with figures worked out
 * by hand. EitherWorld runs each of its tests twice, in the flat world and in space, through
 * helpers that pick the matching component, so both must behave alike. Ear records contact and
 * overlap events as letters, which lets a test check their order with one string. The remaining
 * tests cover queries, meshes, blasts and a bowling scene that must repeat exactly.
 */
#include "Engine/physics/Contact.h"
#include "Engine/physics/Joint.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/MeshData.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

/// Writes down what it hears: B, S and E for contacts, b, s and e for overlaps, without repeats.
class Ear : public ContactListener {
public:
    std::string heard;
    Vec3 normal;
    float speed = 0;
    // Starts as a function that does nothing, because calling an empty std::function throws.
    std::function<void()> onBegin = [] {};

private:
    void Note(char what) {
        // Only a run of the same letter is shortened: a hundred frames of contact give one S, but
        // a later contact still shows, as in BSEBE.
        if (!heard.ends_with(what)) heard += what;
    }
    void Begin(Vec3 newNormal, float newSpeed) {
        // Added without the check for repeats, so two contacts that begin together would read BB.
        heard += 'B';
        normal = newNormal;
        speed = newSpeed;
        // Runs last, because a test may destroy the object that owns this listener from here.
        onBegin();
    }
    // The handlers of both worlds feed the same letters, so one expected string serves for both.
    void OnContactBegin(const Contact& c) override { Begin(c.normal, c.Speed()); }
    void OnContactStay(const Contact&) override { Note('S'); }
    void OnContactEnd(const Contact&) override { Note('E'); }
    void OnOverlapBegin(Collider&) override { Note('b'); }
    void OnOverlapStay(Collider&) override { Note('s'); }
    void OnOverlapEnd(Collider&) override { Note('e'); }
    void OnContactBegin2D(const Contact2D& c) override { Begin(Vec3(c.normal, 0), c.Speed()); }
    void OnContactStay2D(const Contact2D&) override { Note('S'); }
    void OnContactEnd2D(const Contact2D&) override { Note('E'); }
    void OnOverlapBegin2D(Collider2D&) override { Note('b'); }
    void OnOverlapStay2D(Collider2D&) override { Note('s'); }
    void OnOverlapEnd2D(Collider2D&) override { Note('e'); }
};

Object& At(Vec3 position) {
    return Object::Create("thing").SetPosition(position);
}

/// What must hold in both worlds; the parameter says whether the flat one is under test.
class EitherWorld : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    ColliderBase& AddBox(Object& object, Vec3 size = Vec3(1)) {
        if (GetParam()) return object.Add<BoxCollider2D>(Vec2(size));
        return object.Add<BoxCollider>(size);
    }
    ColliderBase& AddBall(Object& object, float radius = 0.5f) {
        if (GetParam()) return object.Add<CircleCollider2D>(radius);
        return object.Add<SphereCollider>(radius);
    }
    BodyBase& AddBody(Object& object) {
        if (GetParam()) return object.Add<Body2D>();
        return object.Add<Body>();
    }
    Hinge& AddHinge(Object& object, Vec3 anchor) {
        if (GetParam()) return object.Add<HingeJoint2D>(Vec2(anchor));
        // Turning about z makes the hinge in space move in the same plane as the flat one.
        return object.Add<HingeJoint>(anchor, Axis::forward);
    }
    /// About z.
    void Twist(BodyBase& body, float amount, ForceKind kind) {
        // The cast relies on AddBody having chosen the type by the same parameter.
        if (GetParam()) return static_cast<Body2D&>(body).ApplyTorque(amount, kind);
        static_cast<Body&>(body).ApplyTorque({0, 0, amount}, kind);
    }
    float SpinOf(BodyBase& body) {
        // The flat body gives its spin in degrees and the other in radians, so this converts to
        // radians for both.
        if (GetParam()) return Radians(static_cast<Body2D&>(body).Spin());
        return static_cast<Body&>(body).Spin().z;
    }
    // One unit thick and centred at -0.5, so its top is at y = 0 and a unit crate rests at 0.5.
    ColliderBase& Floor() { return AddBox(At({0, -0.5f, 0}), {40, 1, 40}); }
    BodyBase& Crate(Vec3 position) { return AddBody(AddBox(At(position)).Owner()); }
    void Push(BodyBase& body, Vec3 amount, ForceKind kind) {
        if (GetParam()) return static_cast<Body2D&>(body).ApplyForce(Vec2(amount), kind);
        static_cast<Body&>(body).ApplyForce(amount, kind);
    }
    void SetGravity(Vec3 g) {
        GetParam() ? Physics2D::SetGravity(Vec2(g)) : Physics::SetGravity(g);
    }
};
INSTANTIATE_TEST_SUITE_P(Physics, EitherWorld, testing::Bool(),
                         [](const auto& info) { return info.param ? "Flat" : "Space"; });

// Each change is made only once the top crate sleeps, since a sleeper that nobody wakes would hang
// in the air. New gravity and a disabled floor must both wake it.
TEST_P(EitherWorld, AStackStandsSleepsAndWakesWhenItsWorldChanges) {
    ColliderBase& floor = Floor();
    // Every second crate is shifted by 0.03, so the stack is slightly uneven: i = 3 goes to (0.03,
    // 3.5, 0).
    for (int i = 0; i < 7; ++i) Crate({0.03f * (i % 2), 0.5f + i, 0});
    BodyBase& top = Crate({0, 7.5f, 0});
    Play(5);
    EXPECT_TRUE(Near(top.Owner().Position(), {0, 7.5f, 0}, 0.15f));
    ASSERT_TRUE(top.IsAsleep());
    SetGravity({0, -5, 0});
    EXPECT_FALSE(top.IsAsleep());
    Play(3);
    ASSERT_TRUE(top.IsAsleep());
    floor.SetEnabled(false);
    Play(1);
    EXPECT_LT(top.Owner().Position().y, 6);
}

TEST_P(EitherWorld, ASleeperFallsWhenItOrItsFloorChangesLayer) {
    ColliderBase& floor = Floor();
    BodyBase& first = Crate({-3, 0.5f, 0});
    BodyBase& second = Crate({3, 0.5f, 0});
    Play(3);
    ASSERT_TRUE(first.IsAsleep() && second.IsAsleep());
    first.Owner().SetLayer(Layers::touch);
    Play(3);
    EXPECT_LT(first.Owner().Position().y, -2);
    // The first crate's fall must leave its neighbour asleep. The neighbour is then woken by a
    // change to the floor and not to itself.
    ASSERT_TRUE(second.IsAsleep());
    floor.Owner().SetLayer(Layers::touch);
    Play(1);
    EXPECT_LT(second.Owner().Position().y, -2);
}

// A force acts for one physics step of 0.02 s: 10 / 0.5 * 0.02 = 0.4, while the acceleration
// ignores inertia and gives 0.2. The impulse gives 10 / 0.5 = 20, and the large one would give
// 2000 but stops at the cap of 50.
TEST_P(EitherWorld, TorqueMeetsTheInertiaOfTheShapeUpToTheSpinCap) {
    SetGravity({});
    // A unit crate of 3 kg has an inertia of 0.5.
    for (const auto& [kind, amount, spin] : {std::tuple{ForceKind::Force, 10.0f, 0.4f},
                                             {ForceKind::Acceleration, 10.0f, 0.2f},
                                             {ForceKind::Impulse, 10.0f, 20.0f},
                                             {ForceKind::VelocityChange, 10.0f, 10.0f},
                                             {ForceKind::Impulse, 1000.0f, 50.0f}}) {
        BodyBase& body = Crate({});
        body.mass = 3;
        body.angularDrag = 0;
        Twist(body, amount, kind);
        Step(5);
        EXPECT_NEAR(SpinOf(body), spin, 0.03f * spin);
        // The next crate is made in the same place and would collide with this one if it stayed
        // active.
        body.Owner().SetActive(false);
    }
}

TEST_P(EitherWorld, PushesDragAndLocks) {
    SetGravity({});
    // With a mass of 2 the force gives 10 / 2 * 0.02 = 0.1 and the impulse 10 / 2 = 5; the other
    // two kinds leave mass out.
    for (const auto& [kind, speed] : {std::pair{ForceKind::Force, 0.1f},
                                      {ForceKind::Acceleration, 0.2f},
                                      {ForceKind::Impulse, 5.0f},
                                      {ForceKind::VelocityChange, 10.0f}}) {
        BodyBase& body = AddBody(At({}));
        body.mass = 2;
        Push(body, {10, 0, 0}, kind);
        Step(5);
        EXPECT_NEAR(body.Speed(), speed, 1e-3f);
    }
    // This gravity has length 10, so a drag of 5 balances it at a speed of 10 / 5 = 2. The railed
    // crate keeps only the -8 and falls 8 * 2 * 2 / 2 = 16 straight down.
    SetGravity({6, -8, 0});
    BodyBase& sinker = AddBody(At({}));
    sinker.drag = 5;
    BodyBase& railed = Crate({});
    railed.lockedMove.x = true;
    Play(2);
    EXPECT_NEAR(sinker.Speed(), 2, 0.01f);
    EXPECT_TRUE(Near(railed.Owner().Position() / 16.0f, Axis::down, 0.03f));
}

TEST_P(EitherWorld, MovesEvenlyOnScreenAndKeepsItsSpeedThroughEverything) {
    SetGravity({});
    BodyBase& body = Crate({});
    Object& object = body.Owner();
    // The speed of 6 is 0.1 a frame. Physics steps and frames differ in length, so the drawn
    // position must be smoothed to move by that much each time.
    Push(body, {6, 0, 0}, ForceKind::Impulse);
    Step(3);
    for (int i = 0; i < 20; ++i) {
        const float before = object.Position().x;
        // Writes to y and to the scale, which is 0 on every third round, must not disturb the
        // motion along x.
        object.SetPosition({before, 0.01f * i, 0}).SetLocalScale(i % 3);
        Step();
        ASSERT_NEAR(object.Position().x - before, 0.1f, 1e-3f) << i;
    }
    // Switching off and on keeps the velocity: 60 frames at 6 a second lead from -50 to -44.
    object.SetActive(false).SetPosition({-50, 0, 0}).SetActive(true);
    Step(60);
    EXPECT_NEAR(object.Position().x, -44, 0.15f);
    body.SetKinematic(true);
    const Vec3 held = object.Position();
    Step(5);
    EXPECT_EQ(object.Position(), held);
}

TEST_P(EitherWorld, ContactsReachTheBodyAndCarryTheSpeedOfImpact) {
    Floor();
    BodyBase& body = AddBody(At({0, 3.5f, 0}));
    // The collider sits on a child, yet the listener on the body's object must hear it. The ball's
    // lowest point starts at y = 2, so it lands at sqrt(2 * 9.81 * 2) = 6.26 and the body rests at
    // 1.5.
    ColliderBase& foot = AddBall(body.Owner().AddChild("foot", {0, -1, 0}));
    Ear& ear = body.Owner().Add<Ear>();
    Play(3);
    EXPECT_EQ(ear.heard, "BS");
    EXPECT_NEAR(ear.speed, 6.26f, 0.15f);
    EXPECT_TRUE(Near(ear.normal, Axis::up));
    EXPECT_NEAR(body.Owner().Position().y, 1.5f, 0.02f);

    foot.SetBounce(0.5f);
    // Lifting the ball away adds the E. It lands after 0.64 s at 6.26, leaves at half that speed
    // and peaks 0.5 higher about 0.96 s after the drop, hence the two plays of 0.75 and 0.22.
    body.Owner().SetPosition({0, 3.5f, 0});
    Play(0.75);
    EXPECT_EQ(ear.heard, "BSEBE");
    Play(0.22);
    EXPECT_NEAR(body.Owner().Position().y, 2, 0.08f);

    // The body is destroyed from inside its own contact callback, and afterwards only the floor's
    // collider may still be counted.
    ear.onBegin = [&] { body.Owner().Destroy(); };
    Play(1);
    EXPECT_EQ(GetParam() ? Physics2D::Counts() : Physics::Counts(), (PhysicsCounts{0, 1, 0}));
}

TEST_P(EitherWorld, AMovedTriggerNoticesStaticCollidersAndLayersPartThings) {
    Ear& wall = AddBox(At({})).Owner().Add<Ear>();
    Object& probe = AddBall(At({3, 0, 0})).SetTrigger().Owner();
    Ear& ear = probe.Add<Ear>();
    // Neither object has a body, so only the moves can reveal the overlap. Box and ball touch
    // below 0.5 + 0.5 = 1, which puts 0.9 inside and 1.1 outside.
    for (const float x : {3.0f, 0.9f, 1.1f}) {
        probe.SetPosition({x, 0, 0});
        Step(4);
    }
    EXPECT_EQ(ear.heard, "bse");
    EXPECT_EQ(wall.heard, "bse");

    // Starts resting on the wall, but with layers 0 and 9 parted it falls through, and the wall
    // hears nothing new.
    Object& ghost = Crate({0, 1, 0}).Owner().SetLayer(9);
    (GetParam() ? Physics2D::SetLayersCollide : Physics::SetLayersCollide)(0, 9, false);
    Play(1);
    EXPECT_LT(ghost.Position().y, -3);
    EXPECT_EQ(wall.heard, "bse");
}

TEST_P(EitherWorld, FastBodiesStopAtThinWallsAndSweepingOnesShove) {
    SetGravity({});
    AddBox(At({5.37f, 0, 0}), {0.02f, 2, 2});
    BodyBase& shot = AddBody(AddBall(At({}), 0.1f).Owner());
    // At 80 a second the ball covers 1.6 in a physics step, so without this it could pass a wall
    // 0.02 thick between two steps.
    shot.continuous = true;
    Push(shot, {80, 0, 0}, ForceKind::Impulse);

    BodyBase& crate = Crate({2, 5, 0});
    BodyBase& hand = Crate({0, 5, 0});
    hand.SetKinematic(true);
    hand.sweeps = true;
    Play(1);
    EXPECT_LT(shot.Owner().Position().x, 5.37f);
    // The hand is moved by 0.05 a frame, or 3 a second. Because it sweeps, the crate it meets must
    // take on about that speed and not merely be pushed out of the way.
    for (int i = 0; i < 30; ++i, Step()) hand.Owner().Move({0.05f, 0, 0});
    EXPECT_GT(crate.Speed(), 2.5f);
}

TEST_P(EitherWorld, HingesObeyLimitsMotorsAndSprings) {
    Object& arm = Crate({1, 0, 0}).Owner();
    // The anchor is in the arm's own space, so the pivot lies at the world's origin and the arm is
    // 1 long. With no body connected it hangs from the world.
    Hinge& hinge = AddHinge(arm, {-1, 0, 0});
    hinge.limits = {-20, 40};
    Play(1);
    EXPECT_NEAR(hinge.Angle(), -20, 2.5f);
    // Gravity has pulled the arm to the lower limit; the motor must now lift it to the upper one
    // and hold it there.
    hinge.motor = {400, 500};
    Play(1);
    EXPECT_NEAR(hinge.Angle(), 40, 2.5f);
    EXPECT_TRUE(Near(arm.Position(), Vec3(Direction(40), 0), 0.05f));
    // The motor has to go first, or it would work against the spring that brings the angle back to
    // 0.
    hinge.motor = {};
    hinge.stiffness = 1e5f;
    Play(1);
    EXPECT_NEAR(hinge.Angle(), 0, 1);
    hinge.SetEnabled(false);
    Play(1);
    EXPECT_LT(arm.Position().y, -3);
}

// The hinge angle is the turn between the two bodies. They are equal and free, so the 60 degrees
// split into 30 for each, and their shared point must stay together.
TEST_P(EitherWorld, AMotorBetweenTwoFreeBodiesTurnsThemOppositeWays) {
    SetGravity({});
    BodyBase& left = Crate({-1, 0, 0});
    Object& right = Crate({1, 0, 0}).Owner();
    Hinge& hinge = AddHinge(right, {-1, 0, 0});
    hinge.Connect(left);
    hinge.limits = {-60, 60};
    hinge.motor = {90, 100};
    Play(1.5f);
    EXPECT_NEAR(hinge.Angle(), 60, 2.5f);
    EXPECT_TRUE(Near(right.Rotation() * Axis::right, Vec3(Direction(30), 0), 0.06f));
    EXPECT_TRUE(Near(right.PointToWorld({-1, 0, 0}), left.Owner().PointToWorld({1, 0, 0}), 0.02f));
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ABallJointHoldsItsPointAndSwingsEveryWay) {
    Object& bag = At({0, -2, 0});
    bag.Add<SphereCollider>();
    Body& body = bag.Add<Body>();
    // The point held is 2 above the bag, at the world's origin, so the bag swings on a length of 2
    // and can move in x and z at once.
    bag.Add<BallJoint>(Vec3(0, 2, 0));
    body.SetVelocity({2, 0, -2});
    Play(0.6f);
    EXPECT_GT(bag.Position().x, 0.5f);
    EXPECT_LT(bag.Position().z, -0.5f);
    EXPECT_TRUE(Near(bag.PointToWorld({0, 2, 0}), {}, 0.05f));
}

TEST_F(PhysicsTest, RaysMeetEveryShapeWhereItIsNow) {
    std::vector<Vec3> cube;
    for (int i = 0; i < 8; ++i) cube.push_back(Bounds::Around({}, Vec3(1)).Corner(i));
    const std::vector<Collider*> shapes{
        &At({}).Add<BoxCollider>(), &At({}).Add<SphereCollider>(), &At({}).Add<CapsuleCollider>(),
        &At({}).Add<CapsuleCollider>(0.2f, 1, Axis::forward), &At({}).Add<ConvexCollider>(cube)};
    // The ray looks along +z by default. Each shape reaches 0.5 towards it, doubled by the scale,
    // so it is met at z = -1 after 4 units and a reach of 3.9 is too short.
    const Ray ray{{7, 0, -5}};
    for (Collider* shape : shapes) {
        // No frame runs between this move and the queries, so they must use the new place at once.
        // The negative x scale also checks mirrored shapes.
        shape->Owner().SetPosition({7, 0, 0}).SetLocalScale({-2, 2, 2}).SetLayer(9);
        const auto hit = Physics::CastRay(ray);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(Near(hit->point, {7, 0, -1}));
        EXPECT_TRUE(Near(hit->normal, Axis::back));
        EXPECT_TRUE(Near(shape->NearestPoint(ray.origin), hit->point, 0.01f));
        EXPECT_FALSE(Physics::CastRay(ray, 3.9f) || Physics::CastRay(ray, 9, ~LayerBit(9)));
        // A ray that starts inside a shape does not hit it.
        EXPECT_FALSE(Physics::CastRay({{7, 0, 0}}));
        EXPECT_EQ(Physics::FindAt({7, 0, -0.98f}).size(), 1u);
        // Turned by 45 degrees the box reaches 0.707 from its centre, to -0.89, and touches;
        // unturned it would end at -1.1. The sphere below ends at -1.02 and misses.
        EXPECT_EQ(Physics::FindInBox({7, 0, -1.6f}, Vec3(1), Euler(0, 45, 0)).size(), 1u);
        EXPECT_TRUE(Physics::FindInSphere({7, 0, -1.6f}, 0.58f).empty());
        // A scale of 0 removes the shape from queries, which also clears the way for the next one.
        shape->Owner().SetLocalScale(0);
        EXPECT_FALSE(Physics::CastRay(ray));
    }
}

TEST_F(PhysicsTest, AMeshGivesItsUvAndCarriesBodies) {
    MeshData sheet;
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        sheet.vertices.push_back({.position = {uv.x, 0, uv.y}, .uv = uv});
    }
    sheet.AddQuad(0, 1, 2, 3);
    Object& tray = At({});
    tray.Add<Body>().SetKinematic(true);
    tray.Add<SphereCollider>(0.1f, Vec3(-5));
    // The listener sits with the mesh collider on the child, while the body is on the tray.
    Ear& ear = tray.AddChild("sheet").SetLocalScale(4).Add<MeshCollider>(sheet).Owner().Add<Ear>();

    // The sheet is 4 wide after scaling, so (1, 3) gives a uv of 1 / 4 and 3 / 4. Only its upper
    // side can be hit, and the ray from below finds nothing.
    const auto hit = Physics::CastRay({{1, 2, 3}, Axis::down});
    ASSERT_TRUE(hit);
    EXPECT_TRUE(Near(Vec3(hit->uv, hit->distance), {0.25f, 0.75f, 2}));
    EXPECT_EQ(&hit->BodyObject(), &tray);
    EXPECT_FALSE(Physics::CastRay({{1, -2, 3}, Axis::up}));
    EXPECT_EQ(Physics::FindInSphere({1, 0.4f, 3}, 0.5f).size(), 1u);

    Object& box = At({1, 1, 3}).Add<BoxCollider>().Owner().Add<Body>().Owner();
    Play(2);
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(ear.heard.starts_with("BS"));
}

TEST_F(PhysicsTest, FlatQueriesRespectHollowsAndDepth) {
    // A 3 by 3 square with a slot from x = 1 to 2, open at the top and with its floor at y = 1.
    const std::vector<Vec2> cup{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1},
                                {2, 3}, {3, 3}, {3, 0}, {1, 0}};
    const Handle<Collider2D> back = At({0, 0, 2}).Add<PolygonCollider2D>(cup);
    const Handle<Collider2D> front = At({0.5f, 0.5f, 1}).Add<CapsuleCollider2D>(Vec2(0.4f, 0.8f));
    for (int i = 0; i < 9; ++i) {
        // Integer division gives the row: i = 4 is (1.4, 1.5) and i = 7 is (1.4, 2.5), the two
        // points in the slot.
        const Vec2 point(i % 3 + 0.4f, i / 3 + 0.5f);
        EXPECT_EQ(back->Contains(point), i != 4 && i != 7) << i;
    }
    // The smaller z counts as on top. A ray coming from z = 9 the other way meets the farther
    // shape first.
    EXPECT_EQ(Physics2D::TopAt({0.5f, 0.8f}), front);
    EXPECT_EQ(Physics2D::Pierce({{0.5f, 0.5f, 9}, Axis::back}).value().collider, back);
    EXPECT_FALSE(Physics2D::Pierce({{1.5f, 2, -9}}));
    EXPECT_NEAR(Physics2D::CastRay({1.5f, 5}, {0, -1}).value().distance, 4, 1e-3f);
    // The slot's walls are 0.5 from its middle, so a radius of 0.45 fits. The turned box reaches
    // 0.64 and touches both walls, but the cup is listed once.
    EXPECT_TRUE(Physics2D::FindInCircle({1.5f, 2}, 0.45f).empty());
    EXPECT_EQ(Physics2D::FindInBox({1.5f, 2}, {0.9f, 0.9f}, 45).size(), 1u);

    At({10, 0, 0}).Add<EdgeCollider2D>(std::vector<Vec2>{{-2, 2}, {0, 0}, {2, 2}});
    Object& ball = At({10.5f, 2, 0}).Add<CircleCollider2D>().Owner();
    ball.Add<Body2D>().drag = 1;
    Play(5);
    // A ball of radius 0.5 in a right-angled groove rests with its centre 0.5 * sqrt(2) = 0.71
    // above the corner.
    EXPECT_TRUE(Near(ball.Position(), {10, 0.71f, 0}, 0.03f));
}

TEST_F(PhysicsTest, ABlastFadesWithDistance) {
    // Distance is measured to the ball's surface: at 2.5 it is 2, so 10 * (1 - 2 / 10) = 8 is
    // left. At 11 the surface is beyond the radius of 10.
    for (const auto& [x, speed] : {std::pair{2.5f, 8.0f}, {-5.5f, -5.0f}, {11.0f, 0.0f}}) {
        Body& body = At({x, 0, 0}).Add<SphereCollider>().Owner().Add<Body>(3);
        body.ApplyBlast(10, {}, 10, 0, ForceKind::VelocityChange);
        EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 0}));
    }
}

TEST_F(PhysicsTest, AnAwakeBodyThatHasStoodStillFindsTheFloorItIsMovedOnto) {
    // Two floors meet under a block that never sleeps, whose contacts are kept while it stands.
    for (const float x : {-2.0f, 2.0f}) At({x, -0.5f, 0}).Add<BoxCollider>(Vec3(4, 1, 4));
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 gives (0.5, 0, 0.5). The block's origin is at its base,
        // so standing on the floor means y = 0.
        corners.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 1 : 0, i & 4 ? 0.5f : -0.5f);
    }
    Object& block = At({});
    block.Add<ConvexCollider>(corners).SetFriction(0);
    Body& body = block.Add<Body>();
    body.canSleep = false;
    Play(1);
    EXPECT_NEAR(block.Position().y, 0, 0.01f);
    // Onto the second floor alone, where it had touched only an edge.
    for (int frame = 0; frame < 60; ++frame) {
        // Keeps the vertical speed, so that gravity still acts; a zero here would hide a fall
        // through the floor.
        body.SetVelocity({1.5f, body.Velocity().y, 0});
        Step(1);
    }
    body.SetVelocity({});
    Play(1);
    // Past 1 the whole block, half a unit to each side, has left the seam at x = 0.
    EXPECT_GT(block.Position().x, 1);
    EXPECT_NEAR(block.Position().y, 0, 0.01f);
}

/// Bowls at ten pins that have stood for a while, and returns where they end up.
std::vector<Vec3> Bowl() {
    // Each call builds its own world, so nothing carries over from one run to the next.
    Runtime runtime;
    const auto play = [&](int frames) {
        while (frames-- > 0) runtime.Frame(1.0 / 60, Runtime::Picture::Skip);
    };
    std::vector<Vec3> outline;
    // Each pair is a radius and a height. Turned in 32 steps of 11.25 degrees, the six rings give
    // 192 points for the hull.
    for (const Vec2& ring : {Vec2(0.11f, 0), Vec2(0.2f, 0.2f), Vec2(0.24f, 0.48f), Vec2(0.2f, 0.7f),
                             Vec2(0.13f, 1.38f), Vec2(0.05f, 1.5f)}) {
        for (int i = 0; i < 32; ++i) outline.push_back(Euler(0, i * 11.25f, 0) * Vec3(ring, 0));
    }
    At({0, -0.5f, 0}).Add<BoxCollider>(Vec3(60, 1, 200)).SetFriction(0.1f);
    std::vector<Object*> pins;
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Rows are centred on x = 0: the first pin of row 2 stands at x = -1.1 and z = 11.9.
            Object& pin = *pins.emplace_back(&At({(i - row / 2.0f) * 1.1f, 0, 10 + row * 0.95f}));
            pin.Add<ConvexCollider>(outline).SetBounce(0.5f).SetFriction(0.3f);
            pin.Add<Body>(1.5f).centreOfMass = {0, 0.5f, 0};
            pin.Get<Body>()->canSleep = false;
        }
    }
    // Ten seconds without sleep, in which the front pin must neither tip nor creep.
    play(600);
    EXPECT_TRUE(Near(pins[0]->PointToWorld(Axis::up), {0, 1, 10}, 0.01f));

    Body& ball = At({0.25f, 0.45f, 0}).Add<SphereCollider>(0.45f).Owner().Add<Body>(7);
    ball.continuous = true;
    ball.SetVelocity({0, 0, 20});
    // In 0.4 s the ball rolls about 8 units and is still short of the pins, so its height shows
    // whether the floor carries it evenly.
    play(24);
    EXPECT_NEAR(ball.Owner().Position().y, 0.45f, 0.005f);
    play(180);
    // An up.y below 0.7 means a lean of more than about 45 degrees, which counts as knocked down.
    EXPECT_GE(std::ranges::count_if(pins, [](Object* pin) { return pin->Up().y < 0.7f; }), 7);
    std::vector<Vec3> places;
    // Positions are copied out because the runtime is a local and ends with this function.
    for (const Object* pin : pins) places.push_back(pin->Position());
    return places;
}

TEST(PhysicsRuns, PinsStandUntilTheyAreHitAndScatterTheSameWayEveryTime) {
    // The comparison has no tolerance, so a difference in the last bit of one coordinate fails it.
    // Results must not depend on timing or on where objects lie in memory.
    EXPECT_EQ(Bowl(), Bowl());
}

}  // namespace
}  // namespace Testing

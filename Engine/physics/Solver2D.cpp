// The flat world, on Box2D.
#include <box2d/box2d.h>

#include "Engine/physics/Figure2D.h"

namespace Engine {
namespace {

/// Seconds; a physics step is cut into slices no longer than this.
constexpr float longestSlice = 0.01f;

class Solid2D final : public Solid {
public:
    // Fixtures hold the addresses of the pieces, so the list must not change after Assemble. Lock
    // comes last, because it pins the body at the centre of mass that Assemble sets.
    Solid2D(b2Body& ground, const Traits& traits, std::vector<Piece> parts, const Pose& pose)
        : ground(ground), traits(traits), pieces(std::move(parts)) {
        b2BodyDef definition;
        definition.type = std::array{b2_staticBody, b2_kinematicBody,
                                     b2_dynamicBody}[static_cast<int>(traits.kind)];
        definition.position = ToBox2D(pose.position);
        definition.angle = pose.Heading();
        definition.fixedRotation = traits.lockedTurn.z;
        definition.allowSleep = traits.canSleep;
        definition.bullet = traits.continuous;
        body = ground.GetWorld()->CreateBody(&definition);
        Assemble();
        Lock();
    }

    // Box2D destroys a body's fixtures and joints along with it, which takes care of the lock. A
    // Link2D still holding the body would be left with a dead joint, so links go first.
    ~Solid2D() override { body->GetWorld()->DestroyBody(body); }

    void Place(const Pose& pose) override {
        // The angle is turned on from where it is, not replaced, so whole turns made so far
        // survive; a hinge that has them in its reference would otherwise jump. From angle 7.0 to
        // heading 1.0 the turn is 0.283 and the new angle 7.283.
        body->SetTransform(ToBox2D(pose.position), body->GetAngle() + TurnTo(pose));
        Lock();
    }

    void Glide(const Pose& pose, float seconds) override {
        const b2Vec2 way = ToBox2D(pose.position) - body->GetPosition();
        const float turn = TurnTo(pose);
        const bool still = way.Length() + std::abs(turn) < 1e-5f;
        // The velocity covers the way in exactly one step: 0.1 units in 0.02 seconds is 5 units a
        // second. A hair's breadth counts as standing still, which leaves the body free to sleep.
        body->SetLinearVelocity((still ? 0 : 1 / seconds) * way);
        body->SetAngularVelocity(still ? 0 : turn / seconds);
        if (still) return;
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
            edge->other->SetAwake(true);
        }
    }

    // As a change of speed from nothing, because setting one would put off sleep for ever.
    void Drive(const Motion& motion, Vec3 force, Vec3 torque) override {
        // The calls pass false, so a sleeping body is neither woken nor changed. With mass 2,
        // going from speed 3 to 5 takes an impulse of 4. Force and torque last through all slices,
        // because Step clears them after the last.
        const b2Vec2 change = ToBox2D(motion.velocity) - body->GetLinearVelocity();
        body->ApplyLinearImpulseToCenter(body->GetMass() * change, false);
        body->ApplyAngularImpulse(inertia * (motion.spin.z - body->GetAngularVelocity()), false);
        body->ApplyForceToCenter(ToBox2D(force), false);
        body->ApplyTorque(torque.z, false);
    }

    Motion Read(Pose& pose) const override {
        pose.position = Vec3(body->GetPosition().x, body->GetPosition().y, pose.position.z);
        // Just the rotation in the plane is corrected; depth and tilt out of it stay as they were.
        // Heading 0.5 with the body at 0.7 makes TurnTo -0.2, so the pose is turned by 0.2. A
        // locked body's rotation is not touched, so rounding cannot creep in.
        if (!traits.lockedTurn.z) {
            pose.rotation =
                glm::normalize(glm::angleAxis(-TurnTo(pose), Axis::forward) * pose.rotation);
        }
        return {FromBox2D(body->GetLinearVelocity()), {0, 0, body->GetAngularVelocity()}};
    }

    bool IsAwake() const override { return body->IsAwake(); }
    void SetAwake(bool awake) override { body->SetAwake(awake); }
    Vec3 CentreOfMass() const override { return FromBox2D(centre); }
    Vec3 SpinFrom(Vec3 impulse) const override {
        return {0, 0, traits.lockedTurn.z ? 0 : impulse.z / inertia};
    }

    b2Body& Rigid() { return *body; }

private:
    /// The shortest turn from the body's angle to the pose's.
    float TurnTo(const Pose& pose) const {
        // Lies between -pi and pi. Heading -3.1 and angle 3.1 differ by -6.2, but the turn is
        // about 0.083.
        return std::remainder(pose.Heading() - body->GetAngle(), 2 * pi);
    }

    void Assemble() {
        b2MassData total{0, {0, 0}, 0};
        for (const Piece& piece : pieces) {
            for (const auto& part : static_cast<Figure2D&>(*piece.figure).PartsAt(piece.offset)) {
                b2FixtureDef fixture;
                fixture.shape = &Figure2D::ShapeOf(part);
                fixture.friction = piece.friction;
                fixture.restitution = piece.bounce;
                fixture.restitutionThreshold = 0.5f;
                fixture.userData.pointer = reinterpret_cast<uintptr_t>(&piece);
                body->CreateFixture(&fixture);

                b2MassData share;
                fixture.shape->ComputeMass(&share, 1);
                total = {total.mass + share.mass, total.center + share.mass * share.center,
                         total.I + share.I};
            }
        }
        const b2Vec2 middle = (total.mass > 0 ? 1 / total.mass : 0) * total.center;
        // Moves the inertia from the origin to the centroid, per unit of mass. A unit square
        // centred at (1, 0) has 1/6 + 1, and taking off 1 leaves 1/6, which a mass of 3 makes 0.5.
        // Shapes without area get 0.2.
        const float spread = total.mass > 0 ? total.I / total.mass - middle.LengthSquared() : 0.2f;
        centre = traits.centreOfMass ? ToBox2D(*traits.centreOfMass) : middle;
        // Box2D takes the mass times the squared centre off again, so that term is added below.
        // The floor grows with it, or a thin shape far from its origin could lose its inertia to
        // rounding.
        inertia = traits.mass * std::max(spread, 1e-5f * (1 + centre.LengthSquared()));
        const b2MassData mass{traits.mass, centre, inertia + traits.mass * centre.LengthSquared()};
        body->SetMassData(&mass);
    }

    /// Box2D has no locked axes, so the body is pinned or put on a rail where it now is.
    void Lock() {
        const auto [x, y, z] = traits.lockedMove;
        if (traits.kind != Kind::Dynamic || (!x && !y)) return;
        b2World& world = *body->GetWorld();
        // After Place the old lock would drag the body back, so a new one replaces it. Locked x
        // leaves a rail along y, and locked y one along x; with both, the body can just turn about
        // its centre.
        if (lock) world.DestroyJoint(lock);
        b2RevoluteJointDef pin;
        pin.Initialize(&ground, body, body->GetWorldCenter());
        b2WheelJointDef rail;
        rail.Initialize(&ground, body, body->GetWorldCenter(), x ? b2Vec2(0, 1) : b2Vec2(1, 0));
        lock = x && y ? world.CreateJoint(&pin) : world.CreateJoint(&rail);
    }

    b2Body& ground;
    Traits traits;
    std::vector<Piece> pieces;
    /// These two belong to Box2D's world.
    b2Body* body = nullptr;
    b2Joint* lock = nullptr;
    b2Vec2 centre{0, 0};
    float inertia = 1;
};

class Link2D final : public Link {
public:
    Link2D(const Traits& traits, b2Body& own, b2Body& other) : world(*own.GetWorld()) {
        const auto create = [&](auto definition) {
            definition.bodyA = &other;
            definition.bodyB = &own;
            definition.localAnchorA = ToBox2D(traits.otherAnchor);
            definition.localAnchorB = ToBox2D(traits.anchor);
            definition.collideConnected = traits.bodiesCollide;
            joint = world.CreateJoint(&definition);
        };
        traits.kind == Kind::Spring ? create(Spring(traits, own, other))
                                    : create(Pin(traits, own.GetAngle() - other.GetAngle()));
    }

    ~Link2D() override { world.DestroyJoint(joint); }

private:
    // Angle 7.0 with rest at 0.5 folds to 0.217, so the reference becomes 6.783, which is 0.5 and
    // one whole turn. The joint then starts at 0.217, and its limits are measured from rest.
    static b2RevoluteJointDef Pin(const Traits& traits, float angle) {
        b2RevoluteJointDef pin;
        // Box2D's angles do not wrap, so whole turns made so far are taken into the reference.
        pin.referenceAngle =
            angle - std::remainder(angle - Pose{{}, traits.rest}.Heading(), 2 * pi);
        if (const auto& limits = traits.limits) {
            pin.enableLimit = true;
            pin.lowerAngle = Radians(std::min(limits->min, limits->max));
            pin.upperAngle = Radians(std::max(limits->min, limits->max));
        }
        pin.enableMotor = traits.motor.maxTorque > 0;
        pin.motorSpeed = Radians(traits.motor.speed);
        pin.maxMotorTorque = traits.motor.maxTorque;
        return pin;
    }

    static b2DistanceJointDef Spring(const Traits& traits, b2Body& own, b2Body& other) {
        b2DistanceJointDef spring;
        spring.length = traits.minLength;
        // Equal limits make a rigid rod; without them a distance joint of no stiffness would hold
        // nothing.
        if (traits.stiffness <= 0) spring.minLength = spring.maxLength = spring.length;
        // The traits give a frequency and a damping ratio here, which this turns into a stiffness
        // and a damping by the two masses. For a mass of 1 on the ground, 1 hertz makes a
        // stiffness of about 39.5.
        b2LinearStiffness(spring.stiffness, spring.damping, traits.stiffness, traits.damping,
                          &other, &own);
        return spring;
    }

    b2World& world;
    b2Joint* joint = nullptr;
};

class Solver2D final : public Solver, private b2ContactListener {
public:
    explicit Solver2D(Filter filter) : filter(std::move(filter)) {
        const b2BodyDef still;
        ground = world.CreateBody(&still);
        world.SetContactListener(this);
        world.SetAutoClearForces(false);
    }

    std::shared_ptr<Figure> MakeFigure(const ColliderBase::Shape& shape, Vec3 scale) override {
        return Figure2D::Make(shape, Vec2(scale));
    }

    std::unique_ptr<Solid> MakeSolid(const Solid::Traits& traits, std::vector<Solid::Piece> pieces,
                                     const Pose& pose) override {
        return std::make_unique<Solid2D>(*ground, traits, std::move(pieces), pose);
    }

    std::unique_ptr<Link> MakeLink(const Link::Traits& traits, Solid& solid,
                                   Solid* other) override {
        return std::make_unique<Link2D>(traits, static_cast<Solid2D&>(solid).Rigid(),
                                        other ? static_cast<Solid2D*>(other)->Rigid() : *ground);
    }

    void Step(float seconds, std::vector<Meeting>& found) override {
        // The small subtraction keeps rounding from adding a slice: 0.02 gives 2, and 0.025 gives
        // 3.
        const int slices = std::max(1, int(std::ceil(seconds / longestSlice - 1e-3f)));
        for (int i = 0; i < slices; ++i) world.Step(seconds / float(slices), 10, 4);
        world.ClearForces();
        // Sleeping pairs still touch, though Box2D has not looked at them.
        for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
            const bool awake = contact->GetFixtureA()->GetBody()->IsAwake() ||
                               contact->GetFixtureB()->GetBody()->IsAwake();
            // Contacts are reported by PreSolve, which Box2D calls just for the pairs that it
            // updates. Without this call, a stack that falls asleep would look as if it had come
            // apart.
            if (contact->IsTouching() && !awake) PreSolve(contact, nullptr);
        }
        // Hands over the list and takes the caller's in exchange, which must be empty, or its
        // contents would come back in the next step.
        found.swap(meetings);
    }

private:
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const auto colliderOf = [](b2Fixture* fixture) {
            return reinterpret_cast<const Solid::Piece*>(fixture->GetUserData().pointer)->collider;
        };
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Disabling lasts for one slice, so the filter is asked anew in the next. A refused pair
        // is neither solved nor reported.
        if (!filter(*colliderOf(a), *colliderOf(b))) return contact->SetEnabled(false);

        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        const b2Vec2 velocity = b->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                a->GetBody()->GetLinearVelocityFromWorldPoint(point);
        // Box2D's normal runs from a to b, while a Meeting's points towards a, hence the minus.
        meetings.push_back({colliderOf(a), colliderOf(b), FromBox2D(point),
                            -FromBox2D(manifold.normal), FromBox2D(velocity)});
    }

    Filter filter;
    b2World world{{0, 0}};
    b2Body* ground = nullptr;
    std::vector<Meeting> meetings;
};

}  // namespace

std::unique_ptr<Solver> Solver::Make2D(Filter filter) {
    return std::make_unique<Solver2D>(std::move(filter));
}

}  // namespace Engine

// The world in space, on Bullet.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

#include "Engine/physics/BulletMath.h"
#include "Engine/physics/Figure3D.h"

namespace Engine {
namespace {

/// Seconds; a physics step is cut into slices no longer than this.
constexpr float longestSlice = 0.01f;
constexpr int mostSlices = 24;
/// Slower impacts than this, in units a second, do not bounce.
constexpr btScalar bounceSpeed = 0.5;
/// Surfaces that are no farther apart count as touching.
constexpr btScalar touchGap = 0.005;

class Solid3D;
class Link3D;

/// Bullet's world, with a look at each slice's contacts just before they are solved.
class Space final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // Set by Solver3D, which has the filter. The two lists below are kept up by the constructors
    // and destructors of the solids and links, and are walked in every slice.
    std::function<void(btPersistentManifold&, btScalar seconds)> review;
    std::vector<Solid3D*> moving;
    std::vector<Link3D*> links;

private:
    /// Kinematic solids are given their velocity by `Glide`.
    void saveKinematicState(btScalar) override {}

    // Bullet calls this in each slice once contacts are found. The reviews must come before the
    // base call, as that reads friction, bounce and points out of the manifolds. A review may
    // empty a manifold but does not remove it, so the indices hold during the loop.
    void solveConstraints(btContactSolverInfo& info) override {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            review(*m_dispatcher1->getManifoldByIndexInternal(i), info.m_timeStep);
        }
        btDiscreteDynamicsWorld::solveConstraints(info);
    }
};

btVector3 Freedom(Axes locked) {
    return {btScalar(!locked.x), btScalar(!locked.y), btScalar(!locked.z)};
}

class Solid3D final : public Solid {
public:
    Solid3D(Space& space, const Traits& traits, std::vector<Piece> parts, const Pose& pose)
        : space(space), traits(traits), pieces(std::move(parts)), body(0, nullptr, &nothing) {
        // Balance comes first, since Assemble and the transform below both need its massFrame. The
        // body begins with an empty shape, which stays if there are no pieces.
        const btVector3 inertia = Balance();
        Assemble();
        body.setUserPointer(this);
        body.setCenterOfMassTransform(ToBullet(pose) * massFrame);
        body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // Mass 0 makes Bullet mark the body static, so the kinematic flags are written afterwards
        // and replace that mark.
        body.setMassProps(IsDynamic() ? traits.mass : 0,
                          IsDynamic() ? inertia : btVector3(0, 0, 0));
        body.updateInertiaTensor();
        if (traits.kind == Kind::Kinematic) {
            body.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        // Turns off Bullet's gyroscopic force, which couples the axes and could turn the body
        // about a locked one.
        if (traits.lockedTurn != Axes{}) body.setFlags(0);
        body.setLinearFactor(Freedom(traits.lockedMove));
        body.setAngularFactor(Freedom(traits.lockedTurn));
        body.setSleepingThresholds(0.04, 0.08);
        if (IsDynamic() && !traits.canSleep) body.setActivationState(DISABLE_DEACTIVATION);
        space.addRigidBody(&body);
        if (traits.kind != Kind::Static) space.moving.push_back(this);
    }

    ~Solid3D() override {
        std::erase(space.moving, this);
        space.removeRigidBody(&body);
    }

    void Place(const Pose& pose) override {
        body.setCenterOfMassTransform(ToBullet(pose) * massFrame);
        // Bullet is told not to refresh the bounds of inactive bodies, so a solid placed while
        // asleep would still be looked for in its old place.
        space.updateSingleAabb(&body);
    }

    void Glide(const Pose& pose, float seconds) override {
        // Goal and velocity are those of the mass frame, which is what Bullet moves. Below a speed
        // of about 0.0001 the solid is put to sleep and stays put. The next call measures from
        // where the body really is, so a slow creep adds up until it is carried out.
        goal = ToBullet(pose) * massFrame;
        btVector3 velocity, spin;
        btTransformUtil::calculateVelocity(body.getWorldTransform(), goal, seconds, velocity, spin);
        const bool still = velocity.length2() + spin.length2() < 1e-8;
        body.setLinearVelocity(still ? btVector3(0, 0, 0) : velocity);
        body.setAngularVelocity(still ? btVector3(0, 0, 0) : spin);
        body.forceActivationState(still ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    }

    void Drive(const Motion& motion, Vec3 newForce, Vec3 newTorque) override {
        body.setLinearVelocity(ToBullet(motion.velocity));
        body.setAngularVelocity(ToBullet(motion.spin));
        // Kept for BeginSlice, because Bullet clears forces at the end of stepSimulation, and a
        // step may call that several times.
        force = newForce;
        torque = newTorque;
    }

    Motion Read(Pose& pose) const override {
        pose = FromBullet(body.getWorldTransform() * massFrame.inverse());
        return {FromBullet(body.getLinearVelocity()), FromBullet(body.getAngularVelocity())};
    }

    bool IsAwake() const override { return body.isActive(); }
    void SetAwake(bool awake) override {
        awake ? body.activate() : body.setActivationState(ISLAND_SLEEPING);
    }
    Vec3 CentreOfMass() const override { return FromBullet(massFrame.getOrigin()); }
    Vec3 SpinFrom(Vec3 impulse) const override {
        return FromBullet(body.getInvInertiaTensorWorld() * ToBullet(impulse) *
                          body.getAngularFactor());
    }

    /// How many slices a second keep the solid from skipping through a wall.
    btScalar SlicesNeeded() const {
        // Speed over thickness. At 30 units a second and a thickness of 0.1 this asks for 300
        // slices a second, so that the solid moves by no more than 0.1 in one, as far as
        // mostSlices allows.
        return traits.continuous ? body.getLinearVelocity().length() / thickness : 0;
    }

    void BeginSlice() {
        body.applyCentralForce(ToBullet(force));
        body.applyTorque(ToBullet(torque));
    }

    void EndSlice(btScalar seconds, bool last) {
        // Bullet's own integration leaves kinematic bodies where they are, so they are moved here.
        // Slices before the last follow the velocity; the last lands on the goal itself, so no
        // rounding is carried into the next step. A solid that Glide put to sleep is skipped.
        if (IsDynamic() || !body.isActive()) return;
        btTransform next = goal;
        if (!last) body.predictIntegratedTransform(seconds, next);
        body.setCenterOfMassTransform(next);
    }

    btRigidBody& Rigid() { return body; }
    /// From the solid's own space to the one that Bullet moves.
    btTransform ToRigid() const { return massFrame.inverse(); }
    const Piece& PieceAt(int index) const { return pieces[index]; }

private:
    bool IsDynamic() const { return traits.kind == Kind::Dynamic; }

    /// Finds the centre of mass and the principal axes, and returns the inertia about those.
    btVector3 Balance() {
        if (traits.kind == Kind::Static) return {0, 0, 0};
        float volume = 0;
        Vec3 centre;
        glm::mat3 spread(0);
        for (const Piece& piece : pieces) {
            const auto& figure = static_cast<const Figure3D&>(*piece.figure);
            if (!IsDynamic() && !figure.Exact().isConvex()) continue;
            const Figure3D::Bulk bulk = figure.Measure();
            const glm::mat3 turn = glm::mat3_cast(piece.offset.rotation);
            const Vec3 at = piece.offset.ToWorld(bulk.centre);
            volume += bulk.volume;
            centre += at * bulk.volume;
            // Second moments add up only about a common point, so each piece's are turned into the
            // solid's axes and moved to its origin. Two pieces of volume 1 at x = 1 and x = -1,
            // with 1/12 of their own, give 1/12 + 1 along x once divided by the volume.
            spread += (turn * bulk.spread * glm::transpose(turn) + glm::outerProduct(at, at)) *
                      bulk.volume;
            const Vec3 size = figure.BoundsAt({}).Size();
            // A running minimum that starts at 1 and does not fall below 0.001. A plate 0.25 thick
            // makes it 0.1, and a thicker piece after that changes nothing.
            thickness = Clamp(std::min({size.x, size.y, size.z}) * 0.4f, 1e-3f, thickness);
        }
        if (volume > 0) centre /= volume;
        spread = volume > 0 ? spread / volume - glm::outerProduct(centre, centre) : glm::mat3(0.1f);
        massFrame.setOrigin(ToBullet(traits.centreOfMass.value_or(centre)));

        btMatrix3x3 moments(ToBullet(spread[0]), ToBullet(spread[1]), ToBullet(spread[2]));
        // Bullet locks turns properly only about principal axes, so a locked solid keeps its own.
        if (IsDynamic() && traits.lockedTurn == Axes{}) {
            moments.diagonalize(massFrame.getBasis(), 1e-3, 20);
        }
        const btVector3 along(moments[0][0], moments[1][1], moments[2][2]);
        const btScalar sum = std::max(along.x() + along.y() + along.z(), btScalar(1e-8));
        // The inertia about an axis comes from the spread along the other two. A unit cube has
        // 1/12 along each, so the sum is 1/4 and each inertia 1/6, times the mass.
        btVector3 inertia = btVector3(sum, sum, sum) - along;
        // A needle's true inertia lets it whirl about its length and shake itself loose.
        inertia.setMax(btVector3(sum, sum, sum) * 0.1);
        return inertia * traits.mass;
    }

    void Assemble() {
        for (int i = 0; i < std::ssize(pieces); ++i) {
            const auto& figure = static_cast<const Figure3D&>(*pieces[i].figure);
            btCollisionShape& shape = IsDynamic() ? figure.Convex() : figure.Exact();
            // NamePieces reads this number back when a contact is made, and Review uses it to find
            // the piece.
            shape.setUserIndex(i);
            const btTransform place = ToRigid() * ToBullet(pieces[i].offset);
            if (pieces.size() == 1 && place == btTransform::getIdentity()) {
                return body.setCollisionShape(&shape);
            }
            if (!compound) compound.emplace(pieces.size() > 4);
            compound->addChildShape(place, &shape);
            body.setCollisionShape(&*compound);
        }
    }

    Space& space;
    Traits traits;
    std::vector<Piece> pieces;
    // The body points to this shape or to the compound unless a piece's own shape serves, so both
    // are declared before it and outlive it.
    btEmptyShape nothing;
    std::optional<btCompoundShape> compound;
    btRigidBody body;
    btTransform massFrame = btTransform::getIdentity();
    btTransform goal = btTransform::getIdentity();
    float thickness = 1;
    Vec3 force;
    Vec3 torque;
};

class Link3D final : public Link {
public:
    Link3D(Space& space, const Traits& traits, Solid3D& solid, Solid3D* other)
        : space(space), traits(traits), a(solid.Rigid()), b(other ? other->Rigid() : ground) {
        const Quat axis = FromToRotation(Axis::forward, traits.axis);
        // Bullet's hinge turns about the z axis of its frames, so axis is the rotation that brings
        // z onto the hinge's own. Adding rest on the other side makes the two frames line up when
        // the solid is in its rest rotation, which is therefore angle 0.
        inA = solid.ToRigid() * ToBullet(Pose{traits.anchor, axis});
        inB = ToBullet(Pose{traits.otherAnchor, traits.rest * axis});
        if (other) inB = other->ToRigid() * inB;

        if (traits.kind == Kind::Ball) {
            constraint =
                std::make_unique<btPoint2PointConstraint>(a, b, inA.getOrigin(), inB.getOrigin());
        } else if (traits.kind == Kind::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, inA, inB);
            if (const auto& limits = traits.limits) {
                const auto [low, high] = std::minmax(limits->min, limits->max);
                hinge->setLimit(Radians(low), Radians(high));
            }
            constraint = std::move(hinge);
        } else {
            // Holds nothing, but lets the two wake, sleep and collide as joined bodies do.
            auto slack = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, inA, inB);
            for (int i = 0; i < 6; ++i) slack->setLimit(i, 1, -1);
            constraint = std::move(slack);
        }
        space.addConstraint(constraint.get(), !traits.bodiesCollide);
        space.links.push_back(this);
    }

    ~Link3D() override {
        std::erase(space.links, this);
        space.removeConstraint(constraint.get());
    }

    void BeginSlice(btScalar seconds) {
        if (traits.kind == Kind::Spring) Pull(seconds);
        if (traits.kind == Kind::Hinge && traits.motor.maxTorque > 0) {
            // Bullet limits the motor by impulse, so the torque is scaled by the slice: 50 over
            // 0.01 seconds is 0.5. It is set again in each slice because the length of a slice can
            // differ between steps.
            static_cast<btHingeConstraint&>(*constraint)
                .enableAngularMotor(true, Radians(traits.motor.speed),
                                    traits.motor.maxTorque * seconds);
        }
    }

private:
    /// The impulse is the one that the spring will have at the slice's end, so none is too stiff.
    void Pull(btScalar seconds) {
        if (!a.isActive() && !b.isActive()) return;
        const btVector3 atA = a.getWorldTransform() * inA.getOrigin();
        const btVector3 atB = b.getWorldTransform() * inB.getOrigin();
        const btScalar length = atA.distance(atB);
        // Zero while the length is within its range. With limits 1 and 2, a length of 2.5 gives
        // 0.5 and pulls, 0.8 gives -0.2 and pushes, and 1.5 gives nothing, not even damping.
        const btScalar stretch = length - Clamp(length, traits.minLength, traits.maxLength);
        if (length < 1e-6 || stretch == 0) return;

        const btVector3 along = (atA - atB) / length;
        const btVector3 armA = atA - a.getCenterOfMassPosition();
        const btVector3 armB = atB - b.getCenterOfMassPosition();
        const btScalar parting =
            along.dot(a.getVelocityInLocalPoint(armA) - b.getVelocityInLocalPoint(armB));
        // The speed along the line that a unit impulse makes between the two anchors, turning
        // included. A side without mass adds 0.
        const btScalar yielding =
            a.computeImpulseDenominator(atA, along) + b.computeImpulseDenominator(atB, along);
        const btScalar resistance = traits.damping + seconds * traits.stiffness;
        // With stretch 0.5, no damping or parting, a yielding of 1 and a slice of 0.01, stiffness
        // 1,000,000 gives 5000 / 101, about 49.5. Over the slice that covers 0.495, so even this
        // spring closes the gap without overshooting.
        const btScalar impulse = seconds * (traits.stiffness * stretch + resistance * parting) /
                                 (1 + seconds * resistance * yielding);
        a.applyImpulse(-along * impulse, armA);
        b.applyImpulse(along * impulse, armB);
    }

    Space& space;
    Traits traits;
    btRigidBody ground{0, nullptr, nullptr};
    btRigidBody& a;
    btRigidBody& b;
    btTransform inA;
    btTransform inB;
    std::unique_ptr<btTypedConstraint> constraint;
};

/// Writes into a new contact point which piece of each solid it lies on.
bool NamePieces(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper* b, int, int) {
    const auto pieceOf = [](const btCollisionObjectWrapper* part) {
        // A mesh's triangle has no number, but the mesh has.
        while (part->m_shape->getUserIndex() < 0 && part->m_parent) part = part->m_parent;
        // A shape with no number all the way up counts as piece 0, so the index can be used as it
        // is.
        return std::max(part->m_shape->getUserIndex(), 0);
    };
    point.m_index0 = pieceOf(a);
    point.m_index1 = pieceOf(b);
    return true;
}

/// Two convex shapes' contact, found again only once either has moved by more than a hair since it
/// was last found. A body that never sleeps trembles in place, and would otherwise have its
/// contacts searched for afresh in every slice; meanwhile those it has are kept up with its pose.
class SteadyConvexPair final : public btConvexConvexAlgorithm {
public:
    /// A pose counts as unchanged while no point of the shape has moved by more than this share of
    /// the shape's reach. Ten times as much lets a trembling body drift, by what can be seen.
    static constexpr btScalar stillness = 1e-5;

    using btConvexConvexAlgorithm::btConvexConvexAlgorithm;

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo& info, btManifoldResult* result) override {
        btPersistentManifold* manifold = const_cast<btPersistentManifold*>(getManifold());
        if (manifold && searched && Still(a, searchedA) && Still(b, searchedB)) {
            result->setPersistentManifold(manifold);
            btManifoldArray owned;
            getAllContactManifolds(owned);
            // The list is empty if the manifold belongs to another algorithm, and refreshing is
            // then left to its owner. A refresh moves the points along with the poses and drops
            // those that have come apart.
            if (owned.size() > 0) result->refreshContactPoints();
            return;
        }
        btConvexConvexAlgorithm::processCollision(a, b, info, result);
        // Remembered after a real search alone, so small movements add up against it: a creeping
        // body is searched again once the sum passes the limit, and is not judged slice by slice.
        searched = true;
        searchedA = {a->getCollisionShape(), a->getWorldTransform()};
        searchedB = {b->getCollisionShape(), b->getWorldTransform()};
    }

    struct CreateFunc final : btConvexConvexAlgorithm::CreateFunc {
        using btConvexConvexAlgorithm::CreateFunc::CreateFunc;

        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SteadyConvexPair));
            return new (memory)
                SteadyConvexPair(ci.m_manifold, ci, a, b, m_pdSolver, m_numPerturbationIterations,
                                 m_minimumPointsPerturbationThreshold);
        }
    };

private:
    struct Seen {
        const btCollisionShape* shape = nullptr;
        btTransform pose;
    };

    static bool Still(const btCollisionObjectWrapper* now, const Seen& seen) {
        if (now->getCollisionShape() != seen.shape) return false;
        const btTransform& pose = now->getWorldTransform();
        const btScalar reach = seen.shape->getAngularMotionDisc();
        btScalar turn = 0;
        for (int row = 0; row < 3; ++row) {
            // For a small turn the rows differ by about 1.41 times the angle, so times the reach
            // this is no less than the movement of a point within it. With a reach of 2 the limit
            // is 0.00002 units.
            turn += (pose.getBasis()[row] - seen.pose.getBasis()[row]).length2();
        }
        const btScalar moved =
            pose.getOrigin().distance(seen.pose.getOrigin()) + std::sqrt(turn) * reach;
        return moved <= stillness * reach;
    }

    bool searched = false;
    Seen searchedA;
    Seen searchedB;
};

class Solver3D final : public Solver {
public:
    explicit Solver3D(Filter filter) : filter(std::move(filter)) {
        // These two are Bullet's globals, shared by all its worlds in the process. The callback
        // runs for bodies flagged with CF_CUSTOM_MATERIAL_CALLBACK, as Solid3D flags its own.
        gContactAddedCallback = NamePieces;
        gDeactivationTime = 0.6;
        // Lets a flat base find all its supports at once, instead of rocking onto them. Round
        // shapes are left out, since it would set them rolling.
        flatOnFlat.m_numPerturbationIterations = 4;
        for (const int other : {CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
            // Bullet looks algorithms up by the ordered pair of shape types, so both orders are
            // registered. Box against box is left to Bullet's own.
            dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, other, &flatOnFlat);
            dispatcher.registerCollisionCreateFunc(other, CONVEX_HULL_SHAPE_PROXYTYPE, &flatOnFlat);
        }
        // Exact, where the general search would nudge a ball on a large floor.
        boxOnBall.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                               &ballOnBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                               &boxOnBall);
        space.setGravity({0, 0, 0});
        space.setForceUpdateAllAabbs(false);
        space.review = std::bind_front(&Solver3D::Review, this);

        btContactSolverInfo& info = space.getSolverInfo();
        info.m_numIterations = 24;
        info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        info.m_restitutionVelocityThreshold = bounceSpeed;
        info.m_leastSquaresResidualThreshold = 1e-10;
        // Overlaps are undone by moving the bodies, so that they do not fly apart.
        info.m_splitImpulsePenetrationThreshold = 0;
        info.m_linearSlop = 0.001;
    }

    std::shared_ptr<Figure> MakeFigure(const ColliderBase::Shape& shape, Vec3 scale) override {
        return figures.Make(shape, scale);
    }

    std::unique_ptr<Solid> MakeSolid(const Solid::Traits& traits, std::vector<Solid::Piece> pieces,
                                     const Pose& pose) override {
        return std::make_unique<Solid3D>(space, traits, std::move(pieces), pose);
    }

    std::unique_ptr<Link> MakeLink(const Link::Traits& traits, Solid& solid,
                                   Solid* other) override {
        return std::make_unique<Link3D>(space, traits, static_cast<Solid3D&>(solid),
                                        static_cast<Solid3D*>(other));
    }

    // Fast bodies are kept from tunnelling by finer slices, which works for every shape and leaves
    // their bounces and contact reports as they would be.
    void Step(float seconds, std::vector<Meeting>& found) override {
        btScalar rate = 1 / longestSlice;
        for (const Solid3D* solid : space.moving) rate = std::max(rate, solid->SlicesNeeded());
        // At 100 slices a second, 0.02 seconds make 2; a solid that needs 300 makes it 6, and one
        // that needs 5000 is held to 24. The speeds are those set before the first slice. The
        // small subtraction stops rounding from adding a slice.
        const auto slices = int(Clamp(std::ceil(rate * seconds - 1e-3), 1, mostSlices));
        const btScalar slice = btScalar(seconds) / slices;
        for (int i = 1; i <= slices; ++i) {
            // Forces, springs and motors are put in before Bullet solves the slice, and kinematic
            // solids are moved after it, so contacts are searched for with them where the slice
            // began.
            for (Solid3D* solid : space.moving) solid->BeginSlice();
            for (Link3D* link : space.links) link->BeginSlice(slice);
            space.stepSimulation(slice, 0);
            for (Solid3D* solid : space.moving) solid->EndSlice(slice, i == slices);
        }
        found.swap(meetings);
    }

private:
    void Review(btPersistentManifold& manifold, btScalar seconds) {
        if (manifold.getNumContacts() == 0) return;
        auto& a = *static_cast<Solid3D*>(manifold.getBody0()->getUserPointer());
        auto& b = *static_cast<Solid3D*>(manifold.getBody1()->getUserPointer());
        // A manifold is taken to lie between one piece of each solid, so its first point speaks
        // for all.
        const Solid::Piece& pieceA = a.PieceAt(manifold.getContactPoint(0).m_index0);
        const Solid::Piece& pieceB = b.PieceAt(manifold.getContactPoint(0).m_index1);
        // Without points the solver finds nothing to push apart, so the solids pass through each
        // other and no meeting is noted.
        if (!filter(*pieceA.collider, *pieceB.collider)) return manifold.clearManifold();

        std::optional<Meeting> hardest;
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            // Friction of 0.4 and 0.9 makes 0.6, and further down the bouncier side decides the
            // bounce. Box2D mixes both in the same way by default, so the two worlds agree.
            point.m_combinedFriction = std::sqrt(pieceA.friction * pieceB.friction);
            // Points live on from slice to slice, so a bounce set earlier is cleared before the
            // point is judged again.
            point.m_combinedRestitution = 0;
            const btVector3& at = point.getPositionWorldOnB();
            const auto velocityOf = [&](const btRigidBody& body) {
                return body.getVelocityInLocalPoint(at - body.getCenterOfMassPosition());
            };
            const btVector3 velocity = velocityOf(b.Rigid()) - velocityOf(a.Rigid());
            const btScalar closing = velocity.dot(point.m_normalWorldOnB);
            // Bullet also keeps points that are still apart. One counts if its gap is within
            // touchGap or would close in this slice: closing at 3 units a second over 0.01 seconds
            // reaches 0.03, so a gap of 0.02 counts and one of 0.04 does not.
            if (point.getDistance() > std::max(touchGap, closing * seconds)) continue;

            point.m_combinedRestitution = std::max(pieceA.bounce, pieceB.bounce);
            // Bullet would take the gap that is left out of the bounce.
            if (point.m_combinedRestitution > 0 && closing > bounceSpeed) {
                point.setDistance(std::min(point.getDistance(), btScalar(0)));
            }
            // Leaves one meeting per manifold and slice, at the point that closes fastest. The
            // product gives back the closing speed of the one held so far.
            if (!hardest || closing > Dot(hardest->relativeVelocity, hardest->normal)) {
                hardest = {pieceA.collider, pieceB.collider, FromBullet(at),
                           FromBullet(point.m_normalWorldOnB), FromBullet(velocity)};
            }
        }
        if (hardest) meetings.push_back(*hardest);
    }

    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 512;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        // SteadyConvexPair is larger than the algorithm that it extends, and the pool's blocks
        // must hold it.
        info.m_customCollisionAlgorithmMaxElementSize = sizeof(SteadyConvexPair);
        return info;
    }

    Filter filter;
    Figure3D::Maker figures;
    btGjkEpaPenetrationDepthSolver depths;
    // The dispatcher keeps bare pointers to these three, so they are declared before it and
    // destroyed after it.
    SteadyConvexPair::CreateFunc flatOnFlat{&depths};
    btSphereBoxCollisionAlgorithm::CreateFunc ballOnBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxOnBall;
    btDefaultCollisionConfiguration configuration{Pools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    // Declared after the parts that it points to, and so destroyed while they still exist. Solids
    // and links refer to it and must be gone before the solver is.
    Space space{&dispatcher, &broadphase, &impulses, &configuration};
    std::vector<Meeting> meetings;
};

}  // namespace

std::unique_ptr<Solver> Solver::Make3D(Filter filter) {
    return std::make_unique<Solver3D>(std::move(filter));
}

}  // namespace Engine

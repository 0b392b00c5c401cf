#pragma once

#include "Engine/math/Curve.h"
#include "Engine/math/Random.h"
#include "Engine/render/Renderer.h"

namespace Engine {

class ColliderBase;

/// Many small short-lived things that its object gives off: sparks, smoke, crumbs, drops of paint.
///
/// Distances and speeds are in world units, whatever the object's scale. Playing, stopping and
/// clearing reach the systems on the object's descendants too.
class ParticleSystem : public Renderer {
public:
    /// A number drawn anew for each particle: `0.5f` or `{0.2f, 0.8f}`.
    struct Between {
        float low, high;

        constexpr Between(float value = 0) : low(value), high(value) {}
        constexpr Between(float low, float high) : low(low), high(high) {}
    };

    struct Burst {
        int count = 10;
        /// Seconds into each run.
        float time = 0;
    };

    /// Where particles are born, in the object's axes. A place in it is chosen at random.
    struct Source {
        enum class Form { Ball, Box };

        Form form = Form::Ball;
        /// Its whole extent; with one side 0, a ball is a disc.
        Vec3 size{0};
        Vec3 direction = Axis::up;
        /// How many degrees from `direction` a particle may leave; 180 is every way.
        float spread = 180;
        /// Keeps motion in the object's xy plane, for flat toys and brushes.
        bool flat = false;
    };

    /// How a particle is turned.
    enum class Facing {
        Camera,
        /// Its y axis lies along its motion, lengthened by `stretch`: sparks, rain, jets.
        Motion,
        /// Level, facing up: ripples.
        Up,
        /// About an axis of its own: confetti, chips, slices.
        Tumbling,
    };

    struct Particle {
        /// In the world, or relative to the object if the system `followsObject`.
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 1;
        float age = 0;
        float lifetime = 1;
        float angle = 0;
        float spin = 0;
        Vec3 axis;
        /// 0..1; the shader gets the share of life spent in `custom.x` and this in `custom.y`.
        float seed = 0;
        bool inTrigger = false;
    };

    // When particles are born

    bool playsWhenEnabled = false;
    /// Seconds in one run.
    float duration = 1;
    bool loops = false;
    /// Off holds back the rates and bursts without stopping the run.
    bool emitting = true;
    float ratePerSecond = 0;
    /// Particles for each unit that the object travels, evenly spaced along its way.
    float ratePerDistance = 0;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    /// Deactivates the object when a run is over and its last particle gone, as a pool wants.
    bool deactivatesWhenDone = false;

    // How they begin

    Source source;
    Between lifetime = 1;
    Between speed = 1;
    Between size = 0.1f;
    /// In degrees, and degrees a second.
    Between angle;
    Between spin;
    Color startColor;
    /// With this, each particle gets a random blend of the two.
    std::optional<Color> otherStartColor;
    /// If not empty, each particle gets one of these instead.
    std::vector<Color> palette;

    // How they live

    /// In the world's axes; it does not follow the gravity of physics.
    Vec3 gravity{0};
    /// How fast they slow down, per second; 3 stops a puff within about one.
    float drag = 0;
    /// The acceleration of a swirling breeze, and the size of its eddies.
    float turbulence = 0;
    float eddySize = 1;
    /// The particles move and turn with the object, instead of being left behind.
    bool followsObject = false;
    /// Multiply size and colour over each life, 0..1. Empty ones change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;
    /// Particles that fall to this world height stay above it, keeping `bounce` of their speed.
    std::optional<float> floorHeight;
    float bounce = 0.3f;

    /// Colliders, in 2D or 3D, that particles report entering.
    std::vector<Handle<ColliderBase>> triggers;
    bool diesInTrigger = false;
    /// Raised at most once a frame, with the number that entered.
    Event<int> onTrigger;

    // How they are drawn

    /// None is the unit quad.
    MeshPtr mesh;
    Facing facing = Facing::Camera;
    /// With `Facing::Motion`: the seconds of travel that are added to a particle's length.
    float stretch = 0.05f;

    explicit ParticleSystem(MaterialPtr material = Material::Unlit());

    /// Begins a run, with its bursts. A looping system that is already running just goes on. Its
    /// particles are born when the frame is drawn, so the object may still be moved after this.
    void Play();
    /// Ends the run; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Adds particles now, to this system only, whether or not it is playing.
    void Emit(int count) { EmitAt(Owner().Position(), count); }
    void EmitAt(Vec3 worldPosition, int count);
    /// Moves the object and plays there. Earlier particles stay where they are.
    void PlayAt(Vec3 worldPosition);

    /// In a run, or showing the particles of a run that ended by itself.
    bool IsPlaying() const;
    int Count() const { return static_cast<int>(state->particles.size()); }
    const std::vector<Particle>& Particles() const { return state->particles; }
    Vec3 WorldPosition(const Particle& particle) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    /// The last two wait for the particles to die, after a run that ended or was stopped.
    enum class Phase { Idle, Running, Ended, Stopped };

    struct State {
        Phase phase = Phase::Idle;
        /// Seconds into the run.
        float clock = 0;
        /// Fractions of a particle that the rates still owe.
        float owedByTime = 0;
        float owedByDistance = 0;
        /// None when the object's last move must leave no particles.
        std::optional<Vec3> lastPosition;
        Dice dice{0};
        std::vector<Particle> particles;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDraw() override;

    std::vector<Handle<ParticleSystem>> Family() const;
    void BeginRun();
    void AdvanceRun(float seconds);
    void EmitAtRates(float seconds);
    void Spawn(Vec3 worldPosition, float age);
    void Advance(Particle& particle, float seconds) const;
    int CountTriggerEntries();
    float SizeOf(const Particle& particle) const;
    Mat4 MatrixOf(const Particle& particle, const DrawList::View& view) const;

    Transient<State> state;
};

}  // namespace Engine

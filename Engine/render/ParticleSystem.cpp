/*
 * Spawns particles, moves them and turns them into draws. Starting a run resets its state through
 * BeginRun; after that OnBeforeDraw moves the particles already there, has AdvanceRun spawn what
 * bursts and rates owe, tests the triggers and removes the dead. Submit and WorldBounds then read
 * the resulting list without changing it. Positions are kept in the world or, with followsObject,
 * relative to the object, so whatever needs a world place goes through WorldPosition.
 */
#include "Engine/render/ParticleSystem.h"

#include "Engine/physics/Collider2D.h"
#include "Engine/scene/Time.h"

namespace Engine {
namespace {

using Source = ParticleSystem::Source;

Vec3 PlaceIn(const Source& source, Dice& dice) {
    if (source.form == Source::Form::Box)
        return (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * source.size;
    // A ball pressed flat would crowd its middle, so a disc is drawn as one.
    const Vec2 disc = dice.InsideCircle();
    const Vec3 unit = source.size.z == 0   ? Vec3(disc, 0)
                      : source.size.y == 0 ? Vec3(disc.x, 0, disc.y)
                                           : dice.InsideSphere();
    // The size is a whole width, so a unit radius is scaled by half of it: a size of 4 puts
    // particles up to 2 from the middle.
    return unit * source.size / 2.0f;
}

Vec3 DirectionFrom(const Source& source, Dice& dice) {
    const Vec3 axis = Normalized(source.direction);
    if (source.flat)
        return AngleAxis(dice.Range(-source.spread, source.spread), Axis::forward) * axis;
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cone
    // instead of crowding them round its axis. A spread of 90 draws from 0 to 1, half a sphere;
    // 180 draws from -1 to 1, all of it.
    const float along = dice.Range(std::cos(Radians(source.spread)), 1.0f);
    const Vec3 side = AngleAxis(dice.Range(0.0f, 360.0f), axis) * Perpendicular(axis);
    // The sine follows from the cosine; the max keeps a rounding error from giving the root a
    // negative number.
    return axis * along + side * std::sqrt(std::max(0.0f, 1 - along * along));
}

Vec3 Breeze(Vec3 place) {
    // The clock wraps before it is narrowed to float, which would otherwise lose the small steps
    // between frames as the time grows. The noise jumps to another place at each wrap.
    const float drift = static_cast<float>(std::fmod(Time::Now(), 1000)) * 0.5f;
    return 2.0f * Vec3(Noise(place.x + drift, place.y, place.z),
                       Noise(place.y + drift + 31.7f, place.z, place.x),
                       Noise(place.z + drift + 67.3f, place.x, place.y)) -
           1.0f;
}

bool Holds(const Handle<ColliderBase>& trigger, const Bounds& bounds, Vec3 point) {
    // A null trigger arrives with empty bounds, so this must come before the handle is used.
    if (bounds.IsEmpty()) return false;
    if (trigger->Space() == Dimensions::Two) return trigger.As<Collider2D>()->Contains(Vec2(point));
    // A point inside a solid is its own nearest point, so a distance of almost 0 means inside. The
    // cheaper bounds test goes first.
    return bounds.Contains(point) &&
           Distance(trigger.As<Collider>()->NearestPoint(point), point) < 1e-4f;
}

/// Adds `amount` to what is owed and calls `pay` for each whole particle, with the share of
/// `amount` at which it fell due.
template <class Pay>
void Owe(float& owed, float amount, int limit, Pay pay) {
    // Written this way round, the test turns away NaN as well as zero and negative amounts, so the
    // division below has a positive divisor.
    if (!(amount > 0)) return;
    // With 0.5 owed and an amount of 2, two fall due, at shares 0.25 and 0.75, and 0.5 stays owed.
    // The small addition lets a sum that rounding left just short of a whole number still count.
    const int count = static_cast<int>(std::min<float>(owed + amount + 1e-4f, limit));
    for (int i = 1; i <= count; ++i) pay(Clamp01((i - owed) / amount));
    // When the limit cuts the count, the backlog is dropped down to one particle instead of
    // flooding later frames.
    owed = std::min(owed + amount - count, 1.0f);
}

}  // namespace

ParticleSystem::ParticleSystem(MaterialPtr material) {
    materials = {std::move(material)};
}

void ParticleSystem::Play() {
    for (const Handle<ParticleSystem>& system : Family()) system->BeginRun();
}

void ParticleSystem::PlayAt(Vec3 worldPosition) {
    Owner().SetPosition(worldPosition);
    for (const Handle<ParticleSystem>& system : Family()) {
        // The step is tiny but not zero, since a burst at time 0 needs an end later than 0 to go
        // off. The clock then stands past 0, so the next frame does not repeat it.
        system->BeginRun();
        // The opening bursts go off now, in case the system is played elsewhere in this frame too.
        if (system->IsLive()) system->AdvanceRun(1e-6f);
    }
}

void ParticleSystem::Stop() {
    for (const Handle<ParticleSystem>& system : Family())
        if (system->state->phase != Phase::Idle) system->state->phase = Phase::Stopped;
}

void ParticleSystem::Clear() {
    for (const Handle<ParticleSystem>& system : Family()) system->state->particles.clear();
}

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(worldPosition, 0);
}

bool ParticleSystem::IsPlaying() const {
    return state->phase == Phase::Running || state->phase == Phase::Ended;
}

Vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return followsObject ? Owner().Position() + Owner().Rotation() * particle.position
                         : particle.position;
}

std::vector<Handle<ParticleSystem>> ParticleSystem::Family() const {
    return Owner().GetAllInChildren<ParticleSystem>(Search::All);
}

void ParticleSystem::OnCreate() {
    // Systems differ from each other, yet a replayed run looks the same.
    uint64_t seed = Time::Frame();
    // Mixing in the sibling index of each ancestor gives systems created in the same frame
    // different seeds.
    for (Handle<Object> object = Owner(); object; object = object->Parent())
        seed = seed * 1000003 + object->SiblingIndex();
    state->dice = Dice(seed);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playsWhenEnabled) BeginRun();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    state->phase = Phase::Idle;
    state->particles.clear();
}

void ParticleSystem::OnBeforeDraw() {
    const float seconds = Time::Delta();
    // Existing particles move before new ones are born, because Spawn already advances a newcomer
    // by its own age; the other way round it would move twice.
    for (Particle& particle : state->particles) Advance(particle, seconds);
    if (state->phase == Phase::Running) AdvanceRun(seconds);
    // Entries are counted before the dead are removed, so a particle that enters in its last frame
    // still counts, and one killed by a trigger goes in this same frame.
    const int entered = CountTriggerEntries();
    std::erase_if(state->particles, [](const Particle& p) { return p.age >= p.lifetime; });

    const auto isSpent = [](const Handle<ParticleSystem>& system) {
        return !system->IsLive() ||
               (system->state->phase != Phase::Running && system->Count() == 0);
    };
    // The run is over only when the whole family is spent, so a parent is not deactivated while a
    // child still shows particles. An idle system without particles counts as spent, so it does
    // not matter which member gets here first.
    if (state->phase != Phase::Idle && isSpent(*this) && std::ranges::all_of(Family(), isSpent)) {
        state->phase = Phase::Idle;
        if (deactivatesWhenDone) Owner().SetActive(false);
    }
    // Raised last, when no loop over the particles is under way, as a handler may well emit or
    // clear.
    if (entered > 0) onTrigger(entered);
}

void ParticleSystem::BeginRun() {
    if (loops && state->phase == Phase::Running) return;
    state->phase = Phase::Running;
    state->clock = state->owedByTime = state->owedByDistance = 0;
    // Without this, a system that was moved between runs would lay a trail from its old place to
    // the new one.
    state->lastPosition.reset();
}

void ParticleSystem::AdvanceRun(float seconds) {
    // A length above 0 keeps the burst loop moving forward and gives fmod a valid divisor.
    const float length = std::max(duration, 0.001f);
    const float from = state->clock, to = loops ? from + seconds : std::min(from + seconds, length);
    if (emitting) {
        // A burst goes off when its time, or a whole number of lengths later, falls from `from` up
        // to but not including `to`. Looping with length 1 from 0.9 to 1.2, a burst at 0.1 is
        // passed over at 0.1 and goes off at 1.1; the clock then becomes 0.2. Without looping, a
        // burst set at or after the duration does not go off.
        for (const Burst& burst : bursts)
            for (float time = burst.time; time < to; time += length)
                if (time >= from) Emit(burst.count);
        EmitAtRates(to - from);
    }
    // Kept up even while not emitting, so that switching it on again does not pay out for the way
    // travelled meanwhile.
    state->lastPosition = Owner().Position();
    state->clock = std::fmod(to, length);
    if (!loops && to >= length) state->phase = Phase::Ended;
}

void ParticleSystem::EmitAtRates(float seconds) {
    // On the first step of a run there is no last position, so the distance is 0 and nothing is
    // owed for it.
    const Vec3 here = Owner().Position(), before = state->lastPosition.value_or(here);
    // Each is born where the object was, and as long ago, as when it fell due.
    const auto spawn = [&](float share) { Spawn(Mix(before, here, share), (1 - share) * seconds); };
    Owe(state->owedByTime, ratePerSecond * seconds, maxParticles, spawn);
    Owe(state->owedByDistance, ratePerDistance * Distance(before, here), maxParticles, spawn);
}

void ParticleSystem::Spawn(Vec3 worldPosition, float age) {
    // Particles beyond the maximum are dropped, not put off until there is room.
    if (Count() >= maxParticles) return;
    Dice& dice = state->dice;
    const auto draw = [&](Between range) { return dice.Range(range.low, range.high); };

    Particle particle;
    particle.position = PlaceIn(source, dice);
    particle.velocity = DirectionFrom(source, dice);
    particle.velocity *= draw(speed);
    // A local particle keeps its place and velocity in the object's axes and takes only the offset
    // from the object; a free one has both turned into the world's axes.
    if (followsObject) {
        particle.position += Owner().DirectionToLocal(worldPosition - Owner().Position());
    } else {
        particle.position = worldPosition + Owner().DirectionToWorld(particle.position);
        particle.velocity = Owner().DirectionToWorld(particle.velocity);
    }
    particle.color = palette.empty()
                         ? Mix(startColor, otherStartColor.value_or(startColor), dice.Value())
                         : palette[dice.Range(0, static_cast<int>(palette.size()))];
    particle.size = draw(size);
    // Every particle is drawn at least once, which a brush depends on.
    particle.lifetime = std::max(draw(lifetime), age + 1e-4f);
    particle.angle = draw(angle);
    particle.spin = draw(spin);
    particle.axis = dice.OnSphere();
    particle.seed = dice.Value();
    // Catches up with the time since it fell due, which spaces a frame's newcomers along their
    // paths instead of leaving them in one clump.
    Advance(particle, age);
    state->particles.push_back(particle);
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    Vec3 push = followsObject ? Owner().DirectionToLocal(gravity) : gravity;
    if (turbulence != 0) {
        const Vec3 gust = Breeze(particle.position / eddySize) * turbulence;
        push += source.flat ? Vec3(gust.x, gust.y, 0) : gust;
    }
    const Vec3 before = particle.velocity;
    // Dividing by the drag, rather than subtracting it, slows a particle without ever reversing
    // it, however long the frame: drag 3 over a third of a second halves the speed.
    particle.velocity = (before + push * seconds) / (1 + drag * seconds);
    // Moving by the mean of the old and new velocity is exact for a steady push without drag: from
    // rest, -10 over 0.1 seconds gives a velocity of -1 and a fall of 0.05.
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.angle += particle.spin * seconds;
    particle.age += seconds;

    // Local positions have no world height to compare, so the floor applies only to free
    // particles. A velocity of (2, -4, 0) with a bounce of 0.3 leaves as (0.6, 1.2, 0).
    if (floorHeight && !followsObject && particle.position.y < *floorHeight) {
        particle.position.y = *floorHeight;
        particle.velocity.y = std::abs(particle.velocity.y);
        particle.velocity *= bounce;
        particle.spin *= bounce;
    }
}

int ParticleSystem::CountTriggerEntries() {
    if (triggers.empty() || state->particles.empty()) return 0;
    std::vector<Bounds> reach;
    for (const Handle<ColliderBase>& trigger : triggers)
        reach.push_back(trigger ? trigger->WorldBounds() : Bounds{});

    int entered = 0;
    for (Particle& particle : state->particles) {
        bool inside = false;
        for (size_t i = 0; i < triggers.size() && !inside; ++i)
            inside = Holds(triggers[i], reach[i], WorldPosition(particle));
        // A particle counts when it goes from outside every trigger to inside one; passing
        // straight from one trigger into an overlapping one is no new entry.
        entered += inside && !particle.inTrigger;
        particle.inTrigger = inside;
        // Only marks it as dead; OnBeforeDraw removes it after the count.
        if (inside && diesInTrigger) particle.age = particle.lifetime;
    }
    return entered;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return sizeOverLife.IsEmpty()
               ? particle.size
               : particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

Mat4 ParticleSystem::MatrixOf(const Particle& particle, const DrawList::View& view) const {
    const Vec3 position = WorldPosition(particle);
    const Quat roll = AngleAxis(particle.angle, Axis::forward);
    Vec3 scale(SizeOf(particle));
    switch (facing) {
        case Facing::Camera:
            return Compose(position, view.rotation * roll, scale);
        case Facing::Up:
            return Compose(position, Euler(90, 0, 0) * roll, scale);
        case Facing::Tumbling:
            return Compose(position, AngleAxis(particle.angle, particle.axis), scale);
        case Facing::Motion:
            break;
    }
    // Only the motion across the line of sight is used, so a particle flying at the eye is not
    // drawn as a streak.
    const Vec3 toEye = view.ToEye(position);
    const Vec3 motion = ProjectOnPlane(
        followsObject ? Owner().DirectionToWorld(particle.velocity) : particle.velocity, toEye);
    // The factor adds length times stretch to the size: size 0.1, motion 4 and stretch 0.05 give a
    // factor of 3, so 0.3 long before sizeOverLife. The test avoids dividing by 0.
    if (particle.size > 0) scale.y *= 1 + Length(motion) * stretch / particle.size;
    return Compose(position, LookRotation(-toEye, motion), scale);
}

Bounds ParticleSystem::WorldBounds() const {
    // Twice the farthest that a corner of the mesh's bounds can lie from its origin, so the box
    // holds however the particle is turned. For the quad, 1.5 is a little over its diagonal of
    // 1.42.
    const float meshSize =
        mesh ? Length(mesh->LocalBounds().Size()) + 2 * Length(mesh->LocalBounds().Centre()) : 1.5f;
    Bounds bounds;
    for (const Particle& particle : state->particles) {
        const float streak = facing == Facing::Motion ? Length(particle.velocity) * stretch : 0;
        bounds.Include(Bounds::Around(WorldPosition(particle),
                                      Vec3((std::abs(SizeOf(particle)) + streak) * meshSize)));
    }
    return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
    const Mesh& shape = mesh ? *mesh : *Mesh::UnitQuad();
    // Sections without a material, whether beyond the list or null, are not drawn.
    const int sections = std::min<int>(shape.SectionCount(), materials.size());
    for (int section = 0; section < sections; ++section) {
        if (!materials[section]) continue;
        for (const Particle& particle : state->particles) {
            const float life = particle.age / particle.lifetime;
            list.Add({.mesh = &shape,
                      .section = section,
                      .material = materials[section].get(),
                      .matrix = MatrixOf(particle, list.view),
                      .tint = particle.color * colorOverLife.Evaluate(life),
                      .custom = {life, particle.seed, 0, 0}});
        }
    }
}

}  // namespace Engine

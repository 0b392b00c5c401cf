/*
 * Sets up particle systems on new children and leaves it to the caller to play them. `AddBurst`
 * gives the common start, a single short burst, and each effect then overrides what makes it
 * different; `Smoke` starts from a finished `Puff` and turns it into a steady stream. Lengths,
 * speeds and gravity grow with `reach` while lifetimes do not, so an effect keeps its timing at
 * every size.
 */
#include "Art/Effects.h"

#include "Art/Pictures.h"
#include "Art/Shapes.h"

namespace Art::Effects {
namespace {

/// A system whose run is a single burst.
ParticleSystem& AddBurst(Object& parent, std::string name, MaterialPtr material, int count) {
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>(std::move(material));
    system.duration = 0.1f;
    system.bursts.push_back({count});
    system.angle = {0, 360};
    system.castsShadow = false;
    return system;
}

Gradient FadingInAndOut(float opacity) {
    // White with no opacity, so that the way to clear changes the alpha alone. For 0.65 the alpha
    // starts at 0.1625, peaks at 0.65 after 12% of the life and ends at 0.
    const Color clear = Colors::white.WithAlpha(0);
    return {{{0, clear.WithAlpha(opacity / 4)}, {0.12f, clear.WithAlpha(opacity)}, {1, clear}}};
}

Curve ShrinkingAtLast() {
    // Full size from 6% to 75% of the life, then down to nothing, so that solid pieces vanish
    // without having to turn transparent.
    return Curve::Smooth({{0, 0.5f}, {0.06f, 1}, {0.75f, 1}, {1, 0}});
}

}  // namespace

ParticleSystem& Sparkles(Object& parent, float reach, Color color) {
    auto& system = AddBurst(parent, "Sparkles", Material::Unlit({}, Pictures::Sparkle()), 18);
    system.source.size = Vec3(0.25f * reach);
    system.lifetime = {0.5f, 1};
    system.speed = {1.8f * reach, 4.5f * reach};
    system.drag = 4;
    system.size = {0.16f * reach, 0.38f * reach};
    // Replaces the full turn from `AddBurst`, so that the stars start nearly upright.
    system.angle = {-15, 15};
    system.spin = {-70, 70};
    system.startColor = color;
    system.otherStartColor = color.Lighter(0.8f);
    system.sizeOverLife =
        Curve::Smooth({{0, 0.4f}, {0.15f, 1}, {0.45f, 0.6f}, {0.65f, 0.85f}, {1, 0}});
    return system;
}

ParticleSystem& Confetti(Object& parent, float reach) {
    auto& system = AddBurst(parent, "Confetti", Material::Lit({.roughness = 0.6f}), 80);
    const MeshData face = Shapes::Fill(Shapes::RoundedRectangle({1, 0.6f}, 0.12f, {}, 0.3f));
    // A flat sheet faces one way. The copy turned inside out gives it a back, which tumbling
    // brings into view.
    system.mesh = Mesh::Create(Shapes::Combine({face, Shapes::InsideOut(face)}));
    system.facing = ParticleSystem::Facing::Tumbling;
    system.receivesShadow = false;
    system.source.spread = 48;
    system.lifetime = {1.8f, 2.8f};
    system.speed = {1.2f * reach, 4.2f * reach};
    system.drag = 2.8f;
    // Weak beside the 10 * `reach` of `Crumbs`, and set against drag, so that paper floats down.
    system.gravity = Axis::down * (1.3f * reach);
    system.turbulence = 1.5f * reach;
    system.eddySize = 0.3f * reach;
    system.size = {0.05f * reach, 0.08f * reach};
    system.spin = {250, 700};
    system.palette.assign(Palette::accents.begin(), Palette::accents.end());
    system.sizeOverLife = ShrinkingAtLast();
    return system;
}

ParticleSystem& Puff(Object& parent, float reach, Color color) {
    auto& system = AddBurst(parent, "Puff", Material::Unlit({}, Pictures::Puff()), 12);
    system.source.size = Vec3(0.3f * reach);
    system.lifetime = {0.5f, 0.9f};
    system.speed = {1.5f * reach, 3.2f * reach};
    system.drag = 5;
    system.size = {0.7f * reach, 1.1f * reach};
    system.spin = {-50, 50};
    system.startColor = color;
    system.sizeOverLife = Curve::Smooth({{0, 0.4f}, {0.3f, 0.85f}, {1, 1.1f}});
    system.colorOverLife = FadingInAndOut(0.65f);
    return system;
}

ParticleSystem& Smoke(Object& parent, float reach, Color color) {
    // Half the reach halves the size of the source and of the clouds; the speeds below are set
    // anew from the full reach.
    ParticleSystem& system = Puff(parent, reach / 2, color);
    system.Owner().name = "Smoke";
    // The run now loops, and a burst left in it would go off again in every round.
    system.bursts.clear();
    system.loops = true;
    system.ratePerSecond = 10;
    system.source.spread = 12;
    system.lifetime = {1.8f, 2.6f};
    system.speed = {0.4f * reach, 0.55f * reach};
    system.drag = 0.2f;
    system.turbulence = 0.3f * reach;
    system.eddySize = 0.5f * reach;
    system.sizeOverLife = Curve::Linear({{0, 0.4f}, {1, 1.5f}});
    system.colorOverLife = FadingInAndOut(0.45f);
    return system;
}

ParticleSystem& Crumbs(Object& parent, float reach, Color color) {
    auto& system = AddBurst(parent, "Crumbs", Material::Lit({.roughness = 0.8f}), 14);
    system.mesh =
        Mesh::Create(Shapes::Roughened(Shapes::Ellipsoid({0.6f, 0.35f, 0.45f}, 0.2f), 0.2f, 0.6f));
    system.facing = ParticleSystem::Facing::Tumbling;
    system.source.spread = 65;
    system.lifetime = {0.6f, 1};
    system.speed = {1.5f * reach, 3.8f * reach};
    // Speed and gravity both grow with `reach`, so the flight takes equally long at any size:
    // straight up at 3.8, a crumb is back after 2 * 3.8 / 10 = 0.76 s.
    system.gravity = Axis::down * (10 * reach);
    system.size = {0.06f * reach, 0.15f * reach};
    system.spin = {200, 600};
    system.startColor = color;
    system.otherStartColor = color.Darker(0.2f);
    system.sizeOverLife = ShrinkingAtLast();
    return system;
}

ParticleSystem& Splash(Object& parent, float reach, Color color) {
    auto& system = AddBurst(parent, "Splash", Material::Unlit({}, Pictures::Disc()), 26);
    // No height, so that every drop starts level with the water.
    system.source.size = Vec3(0.2f * reach, 0, 0.2f * reach);
    system.source.spread = 30;
    system.facing = ParticleSystem::Facing::Motion;
    system.stretch = 0.04f;
    system.lifetime = {0.45f, 0.8f};
    system.speed = {1.6f * reach, 3.6f * reach};
    // A drop thrown straight up at 3.6 is back after 2 * 3.6 / 9 = 0.8 s, the longest lifetime.
    system.gravity = Axis::down * (9 * reach);
    system.size = {0.05f * reach, 0.11f * reach};
    system.startColor = color;
    system.otherStartColor = color.WithAlpha(0.7f);
    system.sizeOverLife = ShrinkingAtLast();
    return system;
}

}  // namespace Art::Effects

// Ready-made particle effects. Each adds a child to `parent` and returns its system, to be adjusted
// if need be and then played: `Effects::Sparkles(root).PlayAt(point)`. `reach` is about how far the
// effect spreads, in world units; sizes and speeds follow from it.
#pragma once

#include "Art/Palette.h"
#include "Engine/render/ParticleSystem.h"

namespace Art::Effects {

/// Glints that fly apart and twinkle out: something is mended, found or finished.
ParticleSystem& Sparkles(Object& parent, float reach = 1, Color color = Palette::butter);
/// Paper in every accent colour, thrown up along +y and fluttering down.
ParticleSystem& Confetti(Object& parent, float reach = 3);
/// One small cloud of dust: a blow, a landing.
ParticleSystem& Puff(Object& parent, float reach = 1, Color color = Palette::white);
/// Smoke or steam that rises along +y until it is stopped.
ParticleSystem& Smoke(Object& parent, float reach = 2, Color color = Palette::white);
/// Solid bits that jump and fall along -y: crumbs, chips, earth.
ParticleSystem& Crumbs(Object& parent, float reach = 1, Color color = Palette::darkWood);
/// Drops thrown up from a water surface along +y, falling back into it: something struck the water.
ParticleSystem& Splash(Object& parent, float reach = 1, Color color = Palette::white);

}  // namespace Art::Effects

#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "Engine/render/Material.h"

namespace Toys::Rigori {

using namespace Engine;

/// The net of the goal: it takes the speed out of a ball that flies into it, bulges back where the
/// ball struck and sways until it is still, with a swish as loud as the shot was hard.
class Rete : public ContactListener {
public:
    /// The material of the net's renderer, whose shader reads `_Colpo` and `_Spinta`.
    MaterialPtr maglia;
    /// The share of its speed that a ball keeps; about 0.2.
    float trattenuta = 0.2f;
    /// Metres of bulge for each metre a second of the ball; about 0.035, and at most
    /// `spintaMassima`.
    float cedevolezza = 0.035f;
    float spintaMassima = 0.8f;
    /// Metres round the point struck that follow it.
    float portata = 1.2f;
    /// Swings a second, and seconds until the sway has fallen to a third.
    float frequenza = 0.9f;
    float smorzamento = 0.45f;
    Clips suoni;

    /// Seconds since the latest ball struck; past a few the net is still and costs nothing.
    float tempoDalColpo = 1000;

private:
    void OnContactBegin(const Contact& urto) override;
    void OnFrame() override;

    Vec3 spinta;
};

}  // namespace Toys::Rigori

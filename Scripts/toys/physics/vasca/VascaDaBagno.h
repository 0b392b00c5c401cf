#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Vasca {

using namespace Engine;
using namespace MirvoFramework;

/// A bathtub with a rubber duck, which squeaks and swells when pressed, and a bar of soap, which
/// swells and pours out bubbles for as long as it is held.
class VascaDaBagno : public Component {
public:
    Handle<ParticleSystem> bolle;
    Handle<Object> saponetta;
    Handle<Object> paperella;
    /// The squeak, played at a new pitch each time.
    Handle<SoundSource> audioPaperella;
    /// Loops for ever, muted while the soap is not held.
    Handle<SoundSource> audioSourceBolle;

    /// The scale of a pressed duck or soap; the free ones stand at 1.
    static constexpr float scalaPremuta = 1.2f;
    /// Seconds.
    static constexpr float tempoScala = 0.1f;
    /// How far the squeak's pitch strays from 1, either way.
    static constexpr float scartoPitch = 0.28f;

    void OnPressPaperella(Tocco& tocco);
    void OnReleasePaperella(Tocco& tocco);
    void OnPressSaponetta(Tocco& tocco);
    void OnReleaseSaponetta(Tocco& tocco);
};

}  // namespace Toys::Vasca

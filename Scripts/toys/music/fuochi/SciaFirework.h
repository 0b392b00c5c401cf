#pragma once

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "Engine/render/TrailRenderer.h"

namespace Toys::Fuochi {

using namespace Engine;

/// A rocket's sparkling trail, which follows one finger. Pooled: it is never switched off, only its
/// sparks are, so that it is ready at once.
class SciaFirework : public Component {
public:
    enum class Comando { Attiva, Disattiva, Nulla };

    Handle<ParticleSystem> particella;
    /// May be none.
    Handle<TrailRenderer> trail;
    /// May be none.
    Handle<ParticleSystem> particellaFiglio;
    /// A looping fizz that sounds while the sparks fly; may be none.
    Handle<SoundSource> fruscio;
    float volumeFruscio = 0.5f;

    /// Free for a finger.
    bool disponibile = true;
    /// Applied by every `UpdateLoop` until the next one is given.
    Comando comandoNextFrame = Comando::Nulla;

    void Attiva();
    void Disattiva();
    void UpdateLoop();

private:
    void OnStart() override;
    void Emetti(bool accesa);
};

}  // namespace Toys::Fuochi

#pragma once

#include <vector>

#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"

namespace Toys::Fuochi {

using namespace Engine;

/// One firework's burst, in a pair of colours, with a bang. Pooled: each time the pool hands it
/// out it takes a new pair and a new pitch, and it goes back when its last spark has died.
class FuocoArtificiale : public Component {
public:
    struct CoppiaColore {
        Color coloreA;
        Color coloreB;
    };

    /// At least one.
    std::vector<CoppiaColore> colori;
    Handle<ParticleSystem> particella;
    Handle<SoundSource> suono;

private:
    void OnEnable() override;
};

}  // namespace Toys::Fuochi

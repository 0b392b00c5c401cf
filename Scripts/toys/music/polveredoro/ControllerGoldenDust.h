#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/render/ParticleSystem.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::PolvereDoro {

using namespace Engine;
using namespace MirvoFramework;

/// Gold dust on velvet: the music rises from silence as the scene opens, and every press blows a
/// small cloud of dust from under the finger with a soft, glittering breath.
class ControllerGoldenDust : public Component {
public:
    /// The looping music; it starts silent and is brought up to full volume.
    Handle<SoundSource> musica;
    /// The cloud of dust, moved under each press and played there.
    Handle<ParticleSystem> particella;
    Clips suoniDust;

    /// Seconds that the music takes to rise; about 2.
    float tempoMusica = 2;
    /// How far in front of the velvet the cloud is blown, in world units along z.
    float zParticella = -0.3f;

    void OnPress(Tocco& tocco);

private:
    void OnStart() override;
};

}  // namespace Toys::PolvereDoro

#pragma once

#include "Engine/render/SpriteRenderer.h"

namespace MirvoFramework {

using namespace Engine;

/// Smears its object's sprite while it moves, with translucent copies spread between the last two
/// sampled poses. The copies live beside the object, so that it does not drag them along.
class SpriteMotionBlur : public Component {
public:
    int numeroSamples = 5;
    /// Real seconds between samplings.
    float frequenzaSampling = 0.025f;
    /// What the trail follows.
    bool posizione = true;
    bool scala = true;
    bool rotazione = true;
    /// Over the sprite, all equally faint; or under it, fainter towards the tail.
    bool disegnaSopra = true;

    /// Makes every copy jump there at the next sampling: call it after a teleport.
    void ImpostaPosizioneSamples(Vec3 valore);
    void ImpostaScalaSamples(Vec3 valore);
    void ImpostaRotazioneSamples(Quat valore);
    /// Hides the copies until the sprite next moves.
    void DisattivaSamples();
    /// Ends the effect for good.
    void DistruggiSamples();

private:
    /// World position and rotation, local scale.
    struct Posa {
        Vec3 posizione;
        Vec3 scala;
        Quat rotazione;

        static Posa Di(const Object& oggetto);
        void DaiA(Object& oggetto) const;
        bool operator==(const Posa&) const = default;
    };
    struct Salto {
        std::optional<Vec3> posizione;
        std::optional<Vec3> scala;
        std::optional<Quat> rotazione;
    };
    struct Scia {
        Handle<Object> contenitore;
        std::vector<Handle<SpriteRenderer>> samples;
        Salto salto;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { DistruggiSamples(); }

    void Colora();
    void Campiona();

    Handle<SpriteRenderer> mySpriteRenderer;
    Transient<Scia> scia;
    Posa posaOld;
    Color coloreOld;
    bool disegnaSopraOld = true;
    float timerSampling = 0;
};

}  // namespace MirvoFramework

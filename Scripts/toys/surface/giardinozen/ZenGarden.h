#pragma once

#include <array>

#include "Engine/audio/SoundSource.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/services/CameraDrawTexture.h"

namespace Toys::GiardinoZen {

using namespace Engine;
using namespace MirvoFramework;

/// The tag of every furrow, the rake's included: the wave clears them all.
inline constexpr std::string_view tagScia = "ScieSabbiose";

/// Where the ray through a pixel meets the sand, which lies at z = 0.
Vec3 SullaSabbia(const Camera& telecamera, Vec2 pixel);

/// A sand garden seen from above. Up to two fingers draw furrows in it and the rake, which has a
/// behaviour of its own, draws its own; a wave washes them all away. It reads the fingers itself.
class ZenGarden : public Component {
public:
    /// The rake, whose movement the garden watches, and the wooden frame kept at its depth.
    Handle<Object> rastrello;
    Handle<Object> struttura;
    /// The wave slides over the garden and back, between the heights of its two stops.
    Handle<Object> ondaTrans;
    Handle<SpriteRenderer> onda;
    /// The wet sheen and the foam that the water leaves; they come and go with it.
    std::array<Handle<SpriteRenderer>, 2> sassi;
    Handle<Object> ondaAlto, ondaBasso;
    /// The brushes that carry the two fingers' furrows.
    std::array<Handle<Object>, 2> ditaObj;
    /// The layers of the rake's touch area.
    LayerMask layerMaskRastrello = 0;
    Curve ondaEntra, ondaEsci;
    /// Seconds of the rise, of the retreat, and that the water stays up; usually 1.3, 1.8, 0.5.
    float tempoOndaEntra = 0, tempoOndaEsci = 0, tempoSu = 0;
    /// A furrow: an inactive object tagged `tagScia` with a trail on the paint surface's layer.
    Handle<Object> prefabScia;
    /// A grain of raking, at most every two seconds of movement; the wash of the wave, of which
    /// one of the variants is played.
    Clips suonoSabbia;
    Clips suonoOnda;
    /// The sand that remembers the furrows; the wave clears it with their trails.
    Handle<CameraDrawTexture> superficie;
    /// The sand's material, which is given the mask.
    MaterialPtr materialeSabbia;
    /// The loop of sand being raked, as loud as the fastest brush is quick.
    Handle<SoundSource> fruscio;

    /// Units of depth that the newest marks come nearer the camera in a second of movement; how
    /// far they may come before the wave takes them back.
    static constexpr float velocitaProfondita = 0.2f;
    static constexpr float profonditaMassima = 0.15f;

    bool isAnimating = false;
    /// Only its z changes: from 0 down to `-profonditaMassima`, and back to 0 with each wave.
    Vec3 incremento;

    void Inizializza(const RenderTexturePtr& maschera);
    /// The wave; bound to the wave button.
    void Cancella();
    /// Whether the finger in a slot, 0 or 1, is drawing.
    bool Disegna(int dito) const { return tocchi[dito].id >= 0; }

private:
    /// A finger that draws, followed by its id.
    struct Tocco {
        int id = -1;
        Handle<Object> scia;
    };

    void OnStart() override;
    void OnFrame() override;

    void Avanza();
    /// Puts the rake and the frame at the depth of `incremento`.
    void Profondita();
    Routine SuonoSabbia();
    Routine Onda();
    void Velature(bool mostrate);
    /// Where a touch meets the sand, and whether it lands on the rake.
    Vec3 PuntoSullaSabbia(const Touch& touch) const;
    bool SulRastrello(Vec3 punto) const;
    void Inizia(Tocco& tocco, const Touch& touch, Object& dito);
    void Segui(const Touch& touch, Object& dito);
    void Finisci(Tocco& tocco);
    /// A furrow that has faded and whose finger is gone, or a new one.
    Object& NuovaScia(Object& dito);
    void Fruscia();

    std::array<Tocco, 2> tocchi;
    Vec3 posizioneOld;
    Handle<Camera> teleCamera;
    bool audioIsPlaying = false;
    Vec3 rastrelloStartPosition, strutturaStartPosition;
    /// Every furrow that it has made, which are kept for the toy's life.
    std::vector<Handle<Object>> scie;
    /// World units that the brushes moved in this frame, the most of any.
    float movimento = 0;
};

}  // namespace Toys::GiardinoZen

#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/input/Input.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Component.h"
#include "MirvoFramework/core/Numeri.h"

namespace Toys::InchiostroMorbido {

using namespace Engine;
using namespace MirvoFramework;

/// Draws strokes of ink whose tip glides after the finger rather than jumping to it, so that every
/// line comes out smooth and round, with a pen riding on the tip. It reads the fingers itself.
class SmoothInk : public Component {
public:
    /// The layers of the drawing plane's collider.
    LayerMask layerMask = 0;
    /// How many of the device's touches are read in a frame; 1 draws with one finger.
    int tocchiMassimi = 0;
    /// Shares of the way to the finger that the tip covers in a second; 8 glides softly.
    float velocitaLerp = 0;
    /// An inactive stroke with a trail, copied for each new one.
    Handle<Object> prefabTocco;
    /// Kept beside the other; no copies are made of it.
    Handle<Object> prefabToccoMirror;
    /// The pen, which rides on the tip and fades in and out.
    Handle<Object> pennello;
    Handle<Object> containerScie;
    /// A new stroke beginning.
    Clips suoni;
    Handle<Object> pulsanteUndo;
    Handle<Object> pulsanteCancella;

    /// Takes back the last finished stroke.
    void Undo();
    /// Takes back every stroke.
    void Cancella();
    void TogglePennello();
    void AppariPennello();
    void ScompariPennello();

    Handle<Object> SciaAttuale() const { return sciaAttuale; }
    Handle<Object> OldScia() const { return oldScia; }
    int Tratti() const;
    /// Strokes still gliding home after their finger has lifted.
    int InArrivo() const { return inArrivo; }

private:
    void OnStart() override;
    void OnFrame() override;
    void Tocca(const Touch& dito, const RayHit& colpo);
    void Inizia(Vec3 punto);
    /// Ends the stroke being drawn, which then glides on to `punto`.
    void Finisci(Vec3 punto);
    Routine FinisciTratto(Vec3 pos, Handle<Object> scia);
    void Avvicina(Object& scia, Vec3 punto, float velocita);
    void OmbraPennello(bool ombra);

    Handle<Object> sciaAttuale;
    Handle<Object> oldScia;
    Handle<Camera> teleCamera;
    /// A touch has begun and its stroke is not made yet.
    bool toccato = false;
    /// Where the drawing finger last met the plane: a stroke whose finger ends off it, or is
    /// cancelled, glides there.
    Vec3 ultimoColpo{0};
    int inArrivo = 0;
    /// The finger that draws the present stroke; -1 for none.
    int idDito = -1;
};

}  // namespace Toys::InchiostroMorbido

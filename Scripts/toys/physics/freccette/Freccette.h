#pragma once

#include "Engine/audio/Clip.h"
#include "Engine/math/Curve.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/Camera.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/input/Touchable.h"

namespace Toys::Freccette {

using namespace Engine;
using namespace MirvoFramework;

/// One dart and a board. A finger put on the throwing area and pulled quickly down throws the
/// dart at the point of the board that mirrors the pull, where it sticks.
class Freccette : public Component {
public:
    /// The flight time of a throw that lands low, in seconds.
    float velocita = 0.35f;
    Handle<Object> freccetta;
    Handle<SphereCollider> colliderFreccetta;
    Handle<Touchable> touchableFreccetta;
    /// Moved to where the dart will land.
    Handle<Object> target;
    /// The height of the dart along the flight, from 0 to 1.
    Curve curvaY = Curve::Linear();
    /// The dart's shadow on the board, shown while it sticks.
    Handle<Object> ombra;
    /// At the board's left, right, top and bottom edges.
    Handle<Object> sinistra, destra, sopra, sotto;
    Handle<Camera> teleCamera;
    /// What the finger must land on to start a throw.
    LayerMask layerMask = 0;
    Clips applausi, lancio, conficcato;
    Handle<TrailRenderer> scia;

    Vec3 posizioneIniziale;
    Quat rotazioneIniziale;
    Vec3 posToccoIniziale, posToccoFinale;
    Vec2 deltaLancio;
    bool inputGiu = false, inputSu = false, inputOn = false;
    Vec3 inputPosition;
    float timerTocco = 0;
    bool toccato = false;
    bool isLaunching = false;

    /// Takes the dart back to where it waits.
    void RiprendiFreccetta();
    /// For the dart's touch source.
    void OnPressFreccetta(Tocco&) { RiprendiFreccetta(); }

    /// Where a throw of that pull (start minus end) lands.
    Vec3 PuntoArrivo(Vec2 delta) const;
    static bool IsCentro(Vec3 punto);

private:
    void OnStart() override;
    void OnFrame() override;

    Vec3 PuntoNelMondo() const;
    Routine Lancia();
    void AttivaOmbra();
    Routine RiaccendiScia();
};

}  // namespace Toys::Freccette

#pragma once

#include "Engine/physics/Body.h"
#include "Engine/render/MeshRenderer.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/tween/Transizione.h"

namespace Toys::Biglie {

using namespace Engine;
using namespace MirvoFramework;

/// A game of marbles: small marbles lie in a ring, and the shooter, flung from behind the line,
/// knocks them out. Past the line the shooter cannot be taken, and a button brings it back; once
/// the ring is empty, another sets every marble again.
class ControllerBiglie : public Component {
public:
    /// Units; a marble this far from `centro`, or further, is out.
    float raggioCentro = 3.8f;
    Handle<Object> centro;
    std::vector<Handle<Body>> biglie;
    /// The small marbles' touch sources, on only while the ring is empty.
    std::vector<Handle<Touchable>> touchableBiglie;
    Handle<Body> biglione;
    /// What the scene grabs and flings the shooter by.
    Handle<Touchable> draggableBiglione;
    /// Its world z is the shooting line.
    Handle<Object> lineaBiglione;
    /// Active only while the ring is empty.
    Handle<Object> triggerBigliePiccole;
    Handle<Transizione> pulsanteRiportaBiglione;
    Handle<Transizione> pulsanteResetta;

    std::vector<Vec3> posizioniIniziali;
    Vec3 posizioneBiglioneIniziale;
    bool isRiportandoBiglione = false;
    bool isBiglioneOltreLinea = false;

    void RiportaBiglione();
    void Resetta();
    /// No small marble is left inside the ring.
    bool IsCerchioVuoto() const;

private:
    void OnStart() override;
    void OnFrame() override;

    Routine RiportaBiglioneCoroutine();
    void AttivaBigliePiccole(bool attive);
};

/// One marble: plain glass with a swirl inside, or coloured glass, turned to show a side of its
/// own.
class Biglia : public Component {
public:
    bool isBiglione = false;
    MaterialPtr materialeVetro;
    std::vector<MaterialPtr> materialiColorati;
    Handle<MeshRenderer> vetro;
    /// The swirl, shown inside plain glass.
    Handle<Object> inserto;

    void LasciaBiglia(Tocco&) {}
    /// Grows back from nothing, for a marble set again on its spot.
    void Ricompari();

private:
    void OnStart() override;

    void Colora();
    Routine GiraACaso();
};

}  // namespace Toys::Biglie

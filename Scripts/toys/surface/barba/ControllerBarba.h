#pragma once

#include "Engine/animation/TimelinePlayer.h"
#include "Engine/audio/Clip.h"
#include "Engine/physics/Contact.h"
#include "MirvoFramework/input/Tocco.h"

namespace Toys::Barba {

using namespace MirvoFramework;

/// A face under blobs of shaving foam, and a razor that follows the finger and shaves them off.
/// The eyes follow the razor; once the face is clean the brows jump, the view slides out and back,
/// and the can is shaken to cover it again.
class ControllerBarba : public Component {
public:
    Handle<Object> rasoio;
    /// The share of the remaining way that the razor covers in a second.
    float velocitaLerp = 18;
    Handle<Object> occhioSX, occhioDX;
    /// Resting at local y 4.3.
    Handle<Object> sopracciglia;
    /// Hidden while the foam covers the face.
    Handle<Object> barba;
    /// Slid along x at a reset.
    Handle<Object> telecamera;
    ClipPtr suonoAgitaBomboletta, suonoSchiumaTolta;
    /// The brows' jump, when the face is clean.
    ClipPtr suonoFinito;
    /// Each child is a blob, whose first child is its mesh.
    Handle<Object> containerSchiumaDaBarba;
    Handle<TimelinePlayer> animazioneBomboletta;
    Handle<Object> bomboletta;

    std::vector<Handle<Object>> schiumaDaBarbaObject, schiumaDaBarbaTransform, schiumaDaBarbaMesh;
    std::vector<Vec3> posizioniInizialiSchiumaDaBarba;
    int numeroBolle = 0;
    int schiumaTolta = 0;
    Vec3 posizioneInizialBomboletta;
    Vec3 posizioneLookOcchio;
    float timerCambiaOcchio = 0;
    float sogliaCambiaOcchio = 1;
    bool canInput = false;
    bool isStarting = false, isResetting = false;
    Vec3 wantedPosition;

    void OnPress(Tocco& tocco);
    void OnKeep(Tocco& tocco);
    void TogliSchiuma();

private:
    void OnStart() override { Run(Avvio()); }
    void OnFrame() override;

    Routine Avvio();
    void PrendiReferences();
    /// The foam sequence. A reset starts it even while the first one runs, which it ends.
    void Inizia(bool daReset = false);
    Routine Schiuma();
    void Resetta();
    Routine Reset();
    void MuoviOcchi();

    RoutineHandle sequenzaSchiuma;
};

/// The razor's trigger volume: it shaves the blobs that it meets.
class BarbaRasoio : public ContactListener {
public:
    Handle<ControllerBarba> controllerBarba;

private:
    void OnOverlapBegin(Collider& altro) override;
};

}  // namespace Toys::Barba

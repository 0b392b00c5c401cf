/*
 * Turns a finger's strokes into the spread of the dough. Inizializza must run first, as it sets
 * the least radius and the height that OnKeep works with. OnKeep moves the bones of the ring, and
 * OnFrame reads their positions back into stesuraPasta, which drives the middle bone and which
 * ControllerPizza watches.
 */
#include "Scripts/toys/surface/pizza/PastaPizza.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/toys/surface/pizza/ControllerPizza.h"

namespace Toys::Pizza {
namespace {

float DistanzaInPiano(Vec3 a, Vec3 b) {
    return Length(ProjectOnPlane(a - b, Axis::up));
}

}  // namespace

// The first bone's height stands for the whole ring, so the list must not be empty.
void PastaPizza::Inizializza() {
    raggioMinimoOssa = 0.25f;
    altezzaOsso = listaOssaRadiali.front()->Position().y;
}

void PastaPizza::OnFrame() {
    float somma = 0;
    for (const Handle<Object>& osso : listaOssaRadiali)
        somma += DistanzaInPiano(osso->Position(), Owner().Position()) - raggioMinimoOssa;
    // The mean radius beyond the least one, as a share of the greatest. With a greatest radius of
    // 2.9, bones at 1.3 give 1.05 / 2.9 = 0.36, and 0.8 is passed at a mean radius of 2.57.
    stesuraPasta = somma / raggioMassimoOssa / listaOssaRadiali.size();

    ossoInMezzo->SetPosition(Lerp(posizioneOssoInMezzoIniziale->Position(),
                                  posizioneOssoInMezzoFinale->Position(), stesuraPasta));
    ossoInMezzo->SetLocalScale(Lerp(1, scalaFinaleOssoInMezzo, stesuraPasta));
}

void PastaPizza::OnKeep(Tocco& tocco) {
    if (!controller->canTap) return;
    const Vec3 centro{Owner().Position().x, altezzaOsso, Owner().Position().z};
    const Vec3 delta = ProjectOnPlane(tocco.deltaPosizioneWorld, Axis::up);
    if (Length(delta) > 0.1f) {
        VibrationManager::Instance()->VibraLight(true, 100);
        Play(suoniPasta, 1, 0.1f, 1, 4, true, false);
    }

    // The push follows the finger's travel, and its limits are those of a 60 Hz frame, so that a
    // stroke spreads the dough alike at any frame rate.
    constexpr float fotogrammiAlSecondo = 60;
    const float fotogrammi = Time::Delta() * fotogrammiAlSecondo;
    const Vec3 spinta =
        ClampLength(delta, 2 * fotogrammi) * (potenzaStesuraPasta / fotogrammiAlSecondo);
    const float massimo = movimentoMassimoOsso * fotogrammi;
    for (const Handle<Object>& osso : listaOssaRadiali) {
        const Vec3 fuori = osso->Up();
        const float influenza = InverseLerp(
            raggioInfluenzaMassimo, 0, DistanzaInPiano(tocco.posizioneWorld, osso->Position()));
        const float passo = Clamp(influenza * Dot(fuori, spinta), -massimo, massimo);
        // Only the distance along the bone's own direction is kept, so a bone slides on its spoke
        // and never drifts sideways. A stroke towards the centre gives a negative step and pulls
        // it in.
        const float raggio = Dot(osso->Position() - centro, fuori) + passo;
        osso->SetPosition(centro + fuori * Clamp(raggio, raggioMinimoOssa, raggioMassimoOssa));
    }
}

}  // namespace Toys::Pizza

/*
 * Runs the sawing: a finger sets a target along z, the saw eases towards it, and the distance it
 * covers deepens the cut. OnKeep writes the target and OnFrame moves the saw, sinks it and leans
 * the end slice. When progress is full, the routine TrancioTagliato frees that slice, brings the
 * saw back and slides the log on. Two flags divide the work: canTap stops both OnKeep and OnFrame
 * while the routine owns the saw, and isCambiandoTrancio keeps a second routine from starting. The
 * back of listaTranci is the slice being sawn.
 */
#include "Scripts/toys/surface/segatronco/ControllerSega.h"

#include "Engine/input/Input.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::SegaTronco {
namespace {

/// The slice's twist as it breaks off, in the units of the scene's masses.
constexpr Vec3 coppiaCaduta{0, 0, -1000};
// Costruisci places the first slice 11 widths behind the log's end, so this count and that 11 must
// change together.
constexpr int trancioIniziali = 12;

}  // namespace

void TrancioTronco::OnStart() {
    if (const Handle<Renderer> renderer = Owner().Get<Renderer>()) {
        renderer->onVisibilityChanged.Bind(*this, &TrancioTronco::OnVisibilita);
    }
}

// Undoes the four things the scene builder switched off or held on the prefab: the grip, the
// body's motion, the dragging and its touch area.
void TrancioTronco::Libera() {
    presa->SetActive(true);
    myRigidbody->SetKinematic(false);
    draggable->SetEnabled(true);
    draggable->touchable->SetEnabled(true);
}

// Only a cut slice goes when it is out of sight: one of the log may be hidden for a moment, behind
// the camera's turn or off a narrow window, and must still be there to be sawn.
void TrancioTronco::OnVisibilita(bool visibile) {
    if (!visibile && !myRigidbody->IsKinematic()) Owner().Destroy();
}

void ControllerSega::OnStart() {
    // The view opens leant as the device is held, rather than swinging there from level once the
    // first readings come.
    inclinazione = Input::Acceleration();
    // Both ends of the smoothing are the same reading here, so the view takes its full lean at
    // once.
    MuoviVisuale(inclinazione);
    posizioneSegaIniziale = posizioneSega = oldPosizioneSega = sega->Position();
    canTap = true;
    for (int i = 0; i < trancioIniziali; ++i) {
        listaTranci.push_back(
            CreaTrancio(posizionePrimoTrancio->Position() + Vec3(larghezzaTrancio * i, 0, 0)));
    }
    // The slice set by the scene only stands in the field until now; from here on the last of the
    // list takes its place.
    if (trancioAttuale) trancioAttuale->Owner().SetActive(false);
    trancioAttuale = listaTranci.back();
}

Handle<TrancioTronco> ControllerSega::CreaTrancio(Vec3 posizione) {
    Object& trancio = trancioPrefab->Clone(posizione, Quat(), containerTranci).SetActive(true);
    return trancio.Get<TrancioTronco>();
}

// Only a finger that pressed the touch area saws: one that took a cut slice moves that alone.
void ControllerSega::OnKeep(Tocco& tocco) {
    if (!canTap || !tocco.oggettoPremuto) return;
    // The target may lie 3 units beyond either limit, though OnFrame holds the saw itself within
    // them. With a near limit of -1.3 the target can reach -4.3, so the saw is still pulled
    // briskly as it nears the end of its stroke.
    posizioneSega.z = Clamp(posizioneSega.z + tocco.deltaPosizioneWorld.z,
                            posizioneSegaMinima->Position().z - 3,
                            posizioneSegaMassima->Position().z + 3);
}

void ControllerSega::MuoviVisuale(Vec3 accelerazione) {
    inclinazione = Lerp(inclinazione, accelerazione, Time::RealDelta() * 10);
    // A reading of y = -1 gives 0 and the pernoCameraSu rotation; y = 0 gives 1 and
    // pernoCameraGiu. Readings outside that range are held at the ends.
    pernoCamera->SetRotation(
        Mix(pernoCameraSu->Rotation(), pernoCameraGiu->Rotation(), Clamp01(inclinazione.y + 1)));
}

void ControllerSega::OnFrame() {
    if (!canTap) return;
    posizioneWanted = sega->Position();
    posizioneSegaMassima->SetPosition(Lerp(posizioneSegaMinimaProgresso_0->Position(),
                                           posizioneSegaMinimaProgresso_1->Position(),
                                           Clamp01(progressoNormalizzato)));
    // At 60 frames a second and a speed of 14, the saw covers about 23% of the remaining gap in a
    // frame.
    posizioneWanted.z = Clamp(Mix(posizioneWanted.z, posizioneSega.z,
                                  Time::Delta() * velocitaLerpSega),
                              posizioneSegaMinima->Position().z, posizioneSegaMassima->Position().z);
    progressoNormalizzato = progresso / progressoMassimo;
    posizioneWanted.y = Lerp(posizioneSegaAlto->Position().y, posizioneSegaBasso->Position().y,
                             progressoNormalizzato);
    sega->SetPosition(posizioneWanted);
    // Progress is the path the saw has really travelled, in both directions, not the finger's.
    // With progressoMassimo at 100, 50 units of travel bring the saw halfway down.
    progresso += std::abs(posizioneWanted.z - oldPosizioneSega.z);
    if (trancioAttuale) {
        trancioAttuale->Owner().SetRotation(Mix(rotazioneTroncoNormale->Rotation(),
                                                rotazioneTroncoTagliato->Rotation(),
                                                progressoNormalizzato));
    }
    if (progresso >= progressoMassimo && !isCambiandoTrancio) Run(TrancioTagliato());
    // The emitter is a child of the saw and sinks with it. Putting back its height each frame
    // keeps the dust at the top of the log, while x and z still follow the blade.
    Vec3 segatura = particelleSegatura->Position();
    segatura.y = posizioneParticelle->Position().y;
    particelleSegatura->SetPosition(segatura);
    oldPosizioneSega = posizioneWanted;
}

Routine ControllerSega::TrancioTagliato() {
    isCambiandoTrancio = true;
    canTap = false;
    progresso = 0;
    const Handle<TrancioTronco> tagliato = trancioAttuale;
    if (tagliato) {
        // The slice must be freed before the torque, which has no effect on a kinematic body.
        tagliato->Libera();
        tagliato->myRigidbody->ApplyTorque(coppiaCaduta);
    }
    // Sound and vibration follow the saw's speed, so they are silenced before the tween carries it
    // back.
    suonoSega->attivo = vibrazioneSega->attivo = false;
    particelleSegatura->SetActive(false);
    Play(suoniStacco);
    co_await Seconds(0.3f);

    Vec3 partenza = posizioneSegaIniziale;
    partenza.y = posizioneSegaAlto->Position().y;
    MirvoTween::Muovi(sega, partenza, 1);
    co_await Seconds(1);

    // The cut slice leaves the list and the new one enters at the front, so back() below yields
    // the next slice to saw. The new slice starts one width behind the first place, and the slide
    // then brings it there.
    std::erase(listaTranci, tagliato);
    const Handle<TrancioTronco> nuovo =
        CreaTrancio(posizionePrimoTrancio->Position() + Vec3(-larghezzaTrancio, 0, 0));
    nuovo->Owner().SetActive(true);
    listaTranci.insert(listaTranci.begin(), nuovo);
    ++tagli;
    scrittaPunteggio->text = std::to_string(tagli);
    MirvoTween::Punch(scrittaPunteggio->Owner(), 1.2f, 1, 0.3f);
    co_await NextFrame();

    trancioAttuale = listaTranci.back();
    co_await NextFrame();

    // The loop below uses every handle, so those that no longer point to a slice go first.
    std::erase_if(listaTranci, [](const Handle<TrancioTronco>& trancio) { return !trancio; });
    for (const Handle<TrancioTronco>& trancio : listaTranci) {
        MirvoTween::MuoviX(trancio->Owner(), larghezzaTrancio, 1).SetAdditivo();
    }
    Play(suoniScorrimento);
    progresso = 0;
    // The tween moved the saw behind OnFrame's back. Without this, the old target would pull it
    // away and the return trip would count as sawing.
    posizioneSega = oldPosizioneSega = posizioneWanted = sega->Position();
    co_await Seconds(1);

    suonoSega->attivo = vibrazioneSega->attivo = true;
    canTap = true;
    co_await Seconds(0.2f);

    particelleSegatura->SetActive(true);
    // Sawing resumes 0.2 seconds before this, so the new cut already gathers progress, but it
    // cannot end until the flag falls.
    isCambiandoTrancio = false;
}

}  // namespace Toys::SegaTronco

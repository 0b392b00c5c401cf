/*
 * Runs the fence painting: one finger leads the brush and its trail, and a release on a fully
 * covered fence brings the next one. OnPress claims the finger in `dito`, the other handlers
 * ignore the rest, and OnCancel frees it. The change of fence runs as a coroutine that shuts out
 * touches, scrolls the layers, wraps those that have reached their reset and swaps the two fence
 * objects, which are used over and over.
 */
#include "Scripts/toys/surface/staccionata/ControllerStaccionata.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Staccionata {

void ControllerStaccionata::OnStart() {
    Run(Avvio());
}

Routine ControllerStaccionata::Avvio() {
    SetCanTap(false);
    // Taken before anything scrolls, as these are the places that the layers jump back to.
    coordinataInizialeErba = livelloErba->Position().x;
    coordinataInizialeSfondo = livelloSfondo->Position().x;
    coordinataInizialeNuvole = livelloNuvole->Position().x;
    co_await Seconds(0.1f);
    SetCanTap(true);
}

void ControllerStaccionata::Inizializza(const RenderTexturePtr& splatmap) {
    materialeStaccionataDaDipingere->Set("_Splatmap", splatmap);
    SetCanTap(true);
}

void ControllerStaccionata::SetCanTap(bool valore) {
    canTap = valore;
    triggerTouchable->SetEnabled(valore);
    // Without this, a finger still down when the area goes off would keep hold of the brush.
    if (!valore) triggerTouchable->CancellaTuttiTocchi();
}

void ControllerStaccionata::OnPress(Tocco& tocco) {
    // A second finger would drag the one brush across the fence in a streak.
    if (dito && !dito->IsFinito()) return;
    dito = tocco.Ptr();
    // The old trail ends now and the brush jumps a frame later, so that no streak joins the two
    // places.
    FinisciTratto(*pennelloScia);
    After(NextFrame(), [this, premuto = dito] {
        // The finger may have lifted, or another taken over, within that frame; then the brush
        // stays where it is.
        if (dito != premuto) return;
        pennelloTransform->SetPosition(premuto->posizioneWorld);
        toccoGiu = true;
    });
    SuonaPennello();
}

void ControllerStaccionata::OnDrag(Tocco& tocco) {
    if (dito != tocco || !tocco.isOnGameObject) return;
    // Paint flows only once the brush has jumped to the finger.
    if (toccoGiu) pennelloScia->emitting = true;
    VibrationManager::Instance()->Vibra(6, true, 100);

    const Vec3 posto = pennelloTransform->Position();
    direzione->SetPosition(posto + 5.0f * tocco.deltaPosizioneWorld);
    const Vec3 verso = direzione->Position() - posto;
    // A finger that hardly moves gives no usable direction, so the brush keeps the one it has.
    if (glm::length(verso) > 1e-5f) {
        const Quat voluta = LookRotation(verso, -Axis::forward);
        // Turns by a share of the angle that is left: at 60 frames a second and a rate of 12 that
        // is 0.2 a frame. The clamp stops a slow frame from overshooting, as 0.1 s would give 1.2.
        pennelloMesh->SetRotation(
            glm::slerp(pennelloMesh->Rotation(), voluta, Clamp01(Time::Delta() * lerpRotazione)));
    }
    // A stroke that moves again after a pause is heard again.
    if (tocco.deltaPosizioneWorldFramePrecedente == Vec3() &&
        !AudioManager::Instance()->IsChannelPlaying(canaleSuono))
        SuonaPennello();
}

// Moves the brush, whereas OnDrag only turns it and starts the paint. It waits for the jump in
// OnPress.
void ControllerStaccionata::OnKeep(Tocco& tocco) {
    if (dito != tocco || !toccoGiu) return;
    Insegui(*pennelloTransform, tocco.posizioneWorld, 100);
}

void ControllerStaccionata::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    // The stroke is closed before the fence is judged, so a change never starts with a finger on
    // the brush.
    OnCancel(tocco);
    if (IsPulito() >= 100) CambiaStaccionata();
}

void ControllerStaccionata::OnCancel(Tocco& tocco) {
    if (dito != tocco) return;
    dito = nullptr;
    FinisciTratto(*pennelloScia);
    toccoGiu = false;
}

void ControllerStaccionata::SuonaPennello() {
    // The fixed channel lets OnDrag ask whether the last brush sound is still playing.
    Play(suoniPennello, 1, 0.1f, 1, canaleSuono, false, false);
}

int ControllerStaccionata::IsPulito() {
    return PercentualeCoperta(*scriptCheDisegna, 1.5f);
}

void ControllerStaccionata::CambiaStaccionata() {
    // A second run during the scroll would count another metre and swap the fences twice.
    if (!isMovingMondo) Run(CambiaStaccionataCoroutine());
}

Routine ControllerStaccionata::CambiaStaccionataCoroutine() {
    isMovingMondo = true;
    // Cancels the touches, which ends their strokes.
    SetCanTap(false);
    scrittaMetri->text = std::to_string(++metriDipinti);
    Play(suoniMetro, 1, 0, 0.8f);

    const std::pair<Handle<Object>, float> scorrimenti[]{
        {livelloErba, incrementoErba},
        {livelloSfondo, incrementoSfondo},
        {livelloNuvole, incrementoNuvole},
        {staccionataCorrente, incrementoStaccionata},
        {staccionataVecchia, incrementoStaccionata}};
    for (const auto& [livello, incremento] : scorrimenti) {
        // The distance is added to wherever the layer stands, so steps add up from fence to fence
        // until the layer is wrapped.
        MirvoTween::MuoviX(livello, -incremento, velocitaSpostamento)
            .SetAdditivo()
            .SetCurva(CurvaAnimazione::Smooth());
    }
    co_await Seconds(velocitaSpostamento);
    // The tweens take their last step in the frame after.
    co_await NextFrame();

    const std::tuple<Handle<Object>, float, float> ritorni[]{
        {livelloSfondo, coordinataResetSfondo, coordinataInizialeSfondo},
        {livelloErba, coordinataResetErba, coordinataInizialeErba},
        {livelloNuvole, coordinataResetNuvole, coordinataInizialeNuvole}};
    for (const auto& [livello, reset, iniziale] : ritorni) {
        Vec3 posto = livello->Position();
        // The tenth of a unit absorbs rounding in the tweens, which might leave a layer at -11.99.
        // Going back to the exact start also drops the error gathered so far.
        if (posto.x > reset + 0.1f) continue;
        posto.x = iniziale;
        livello->SetPosition(posto);
    }

    // The finished fence gets its painted material before the surface is wiped; the other way
    // round it would turn bare in view.
    staccionataCorrente->Get<Renderer>()->materials = {materialeStaccionataDipinta};
    scriptCheDisegna->Resetta();
    staccionataVecchia->Get<Renderer>()->materials = {materialeStaccionataDaDipingere};
    // The scroll has carried the waiting fence to the left too, so it is put back under its place
    // before it rises.
    staccionataVecchia->SetPosition(posizioneStaccionataSotterrata->Position());
    MirvoTween::Muovi(staccionataVecchia, posizioneStaccionataNormale->Position(), 0.2f)
        .SetCurva(CurvaAnimazione::BackOut());
    particellaTerra->Play();
    Play(suonoTerra);
    std::swap(staccionataCorrente, staccionataVecchia);
    // As long as the rise takes, so that nobody paints a fence that is still moving.
    co_await RealSeconds(0.2f);

    SetCanTap(true);
    isMovingMondo = false;
}

}  // namespace Toys::Staccionata

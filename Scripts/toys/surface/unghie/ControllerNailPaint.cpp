/*
 * Turns finger movement into brush movement, and keeps the tools, their colour, their sounds and
 * the nail's change in step. A press stores its finger and switches the marks on, each later
 * movement shifts the pivot that carries the tools, and the release switches the marks off. The
 * flag isTogliendoUnghia locks painting for the first second and during a nail change. The first
 * entry of the finger hangs on Inizializza, which has to be called with the paint texture.
 */
#include "Scripts/toys/surface/unghie/ControllerNailPaint.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Unghie {
namespace {

/// Degrees of the camera pivot's pitch before and after the finger comes in.
constexpr float pitchIniziale = -20, pitchFinale = -10;
/// How far the brush may go up and down the screen.
constexpr float zMassima = 7;
/// What the mask's alpha holds under polish and under glitter; unghia.glsl reads it.
constexpr float alfaSmalto = 1, alfaGlitter = 0.5f;
// The glitter's index in strumentoCorrente, so it must match the order of both arrays in
// CambiaStrumento.
constexpr int glitter = 2;

}  // namespace

// Needs the pivot, the slider and the colour list filled in beforehand. The slider's top is the
// last index: 13 colours give 12.
void ControllerNailPaint::OnCreate() {
    pernoCamera->SetLocalEuler({pitchIniziale, 0, 0});
    sliderColori->max = static_cast<float>(coloriDisponibili.size() - 1);
}

void ControllerNailPaint::OnStart() {
    Run(Avvio());
}

Routine ControllerNailPaint::Avvio() {
    boxSuono.Aggiorna();
    isTogliendoUnghia = true;
    // Kept before any touch can move the brush; tool and nail changes both bring it back here.
    posizioneInizialePernoSmalto = pernoSmalto->Position();
    CambiaColore(0);
    ScriviColoreAttivo();
    co_await RealSeconds(1);
    isTogliendoUnghia = false;
}

void ControllerNailPaint::Inizializza(const RenderTexturePtr& splatmap) {
    materialeUnghia->Set("_Splatmap", splatmap);
    MirvoTween::DelayedCall(
        Owner(), [this] { PostInizializza(); }, 1);
}

void ControllerNailPaint::PostInizializza() {
    animatoreDito->Fire("Entra");
    Play(suoniDito, 1, 0.05f, 0.5f);
    MirvoTween::Valore(Owner(), pitchIniziale, pitchFinale, 1)
        .SetCurva(CurvaAnimazione::Logaritmica())
        .SetOnUpdate([perno = pernoCamera](float angolo) {
            // The tween holds its own handle to the pivot, which may be gone before the second is
            // over.
            if (perno) perno->SetLocalEuler({angolo, 0, 0});
        });
}

// Colour and tools

void ControllerNailPaint::CambiaColore(float valore) {
    // The fraction is cut off, so 2.9 picks colour 2, and a value past either end picks the
    // nearest colour.
    coloreSelezionato =
        std::clamp(static_cast<int>(valore), 0, static_cast<int>(coloriDisponibili.size()) - 1);
    const Color colore = coloriDisponibili[coloreSelezionato];
    for (const auto& sprite : {spriteDisegnaPennellone, spriteDisegnaPennellino})
        sprite->color = colore;
    for (const auto& scia : {trailDisegnaPennellone, trailDisegnaPennellino})
        scia->SetColor(colore);
    materialePennellino->SetColor(colore);
    colorPicker->color = colore;
    immagineStrumento->color = colore;
    for (const auto& sistema : {particelleGlitter, particelleVisiveGlitter}) {
        sistema->startColor = colore;
        sistema->otherStartColor = colore.Lighter(0.35f);
    }
}

void ControllerNailPaint::CambiaStrumento() {
    strumentoCorrente = (strumentoCorrente + 1) % 3;
    pernoSmalto->SetPosition(posizioneInizialePernoSmalto);
    const TexturePtr icone[] = {spriteStrumentoPennellone, spriteStrumentoPennellino,
                                spriteStrumentoGlitter};
    immagineStrumento->texture = icone[strumentoCorrente];
    const Handle<Object> strumenti[] = {strumentoPennellone, strumentoPennellino, strumentoGlitter};
    for (int i = 0; i < 3; ++i) strumenti[i]->SetActive(i == strumentoCorrente);
    // Has to follow the change of strumentoCorrente, from which it takes the alpha.
    ScriviColoreAttivo();
    Play(suoniStrumento, 1, 0.1f, 0.5f);
}

void ControllerNailPaint::ScriviColoreAttivo() {
    const float alfa = strumentoCorrente == glitter ? alfaGlitter : alfaSmalto;
    scriptCheDisegna->materialeSuCuiDisegnare->Set(coloreAttivo, Colors::white.WithAlpha(alfa));
}

// Painting

void ControllerNailPaint::OnPress(Tocco& tocco) {
    // A press refused here leaves dito unset, so that finger doesn't start steering when the lock
    // ends.
    if (isTogliendoUnghia) return;
    dito = tocco.Ptr();
    for (const auto& sprite : {spriteDisegnaPennellone, spriteDisegnaPennellino})
        sprite->Owner().SetActive(true);
    for (const auto& scia : {trailDisegnaPennellone, trailDisegnaPennellino}) IniziaTratto(*scia);
    particelleGlitter->emitting = true;
}

void ControllerNailPaint::OnKeep(Tocco& tocco) {
    // Only the finger that pressed steers; another's delta would make the brush jump.
    if (isTogliendoUnghia || !tocco.oggettoPremuto || dito != tocco) return;
    const bool mosso = Length(tocco.deltaPosizioneWorld) > 0;
    if (mosso && boxSuono.IsPositionInside(pernoSmalto->Position()))
        VibrationManager::Instance()->VibraLight(true, 250);

    // The height is dropped, so the brush stays level while it moves.
    const Vec3 delta(tocco.deltaPosizioneWorld.x, 0, tocco.deltaPosizioneWorld.z);
    Vec3 posizione = pernoSmalto->Position() + delta * (Time::Delta() * velocitaLerp);
    posizione.x = Clamp(posizione.x, limiteSinistro->Position().x, limiteDestro->Position().x);
    posizione.z = Clamp(posizione.z, -zMassima, zMassima);
    pernoSmalto->SetPosition(posizione);
}

void ControllerNailPaint::OnRelease(Tocco& tocco) {
    // The lock isn't checked, so a finger lifted during a nail change still ends its strokes.
    if (dito && dito != tocco) return;
    dito.reset();
    for (const auto& sprite : {spriteDisegnaPennellone, spriteDisegnaPennellino})
        sprite->Owner().SetActive(false);
    for (const auto& scia : {trailDisegnaPennellone, trailDisegnaPennellino}) FinisciTratto(*scia);
    particelleGlitter->emitting = false;
}

void ControllerNailPaint::OnFrame() {
    pernoSmalto->LookAt(centro->Position());
    const bool sulUnghia = boxSuono.IsPositionInside(pernoSmalto->Position());
    for (const auto& suono : {suonoPennellone, suonoPennellino, suonoGlitter})
        suono->attivo = sulUnghia;
    // The flying glitter also needs a finger down, while the sounds are merely enabled by the
    // place.
    particelleVisiveGlitter->emitting = sulUnghia && dito;
}

void ControllerNailPaint::OnMuovi(Vec3 accelerazione) {
    telecamera->SetLocalEuler({0, 0, accelerazione.x * potenzaTilt});
}

// A clean nail

void ControllerNailPaint::TogliUnghia() {
    // A second run would overlap the first, whose end would unlock painting too early.
    if (!isTogliendoUnghia) Run(TogliUnghiaCoroutine());
}

Routine ControllerNailPaint::TogliUnghiaCoroutine() {
    isTogliendoUnghia = true;
    MirvoTween::Muovi(pernoSmalto, posizioneInizialePernoSmalto, 0.3f);
    co_await RealSeconds(0.3f);

    animatoreDito->Fire("Esci");
    Play(suoniDito, 0.9f, 0.05f, 0.5f);
    co_await RealSeconds(1);

    // Wiped only after the second that "Esci" lasts, when the finger is away, so the paint isn't
    // seen to vanish. In all the lock lasts 0.3 + 1 + 0.6 = 1.9 seconds.
    scriptCheDisegna->Resetta();
    animatoreDito->Fire("Entra");
    Play(suoniDito, 1, 0.05f, 0.5f);
    co_await RealSeconds(0.6f);
    isTogliendoUnghia = false;
}

}  // namespace Toys::Unghie

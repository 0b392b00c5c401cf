/*
 * Moves one brush over a mask. A press parks it at the finger, a frame later its stroke begins,
 * each frame then draws it towards the finger's clamped point, and a release ends the stroke.
 * Choosing a tool changes the brush's size, the stroke's width, the sounds and the colours in the
 * drawing material, so chalk and eraser share the same path. The owning finger, the delayed start
 * and canMove together decide whether the brush may move, so press and release reset them
 * together.
 */
#include "Scripts/toys/surface/lavagna/ControllerLavagna.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Lavagna {
namespace {

/// Seconds for a control to rise or settle, and for the hand's tool to appear or go.
constexpr float durataControllo = 0.15f;
constexpr float durataCursore = 0.1f;
/// Added to each component of the chalk's colour for the stick in the hand: chalk is pale.
constexpr float schiarimentoCursore = 0.37f;

// The eraser falls out of the switch to transparent black, so wiping is drawing with zero alpha.
Color ColoreDi(ControllerLavagna::TipoGesso tipo) {
    using enum ControllerLavagna::TipoGesso;
    switch (tipo) {
        case Bianco:
            return {1, 1, 1, 1};
        case Rosso:
            return {1, 0, 0, 1};
        case Blu:
            return {0, 0, 1, 1};
        case Verde:
            return {0, 1, 0, 1};
        case Gomma:
            break;
    }
    return {0, 0, 0, 0};
}

}  // namespace

void ControllerLavagna::OnStart() {
    MostraCursori(false);
    Run(Avvio());
}

Routine ControllerLavagna::Avvio() {
    co_await Seconds(0.1f);
    // Scale and width are read before the first CambiaGesso, which writes them back for a chalk;
    // without this the member defaults of 1 and 0 would be applied.
    scalaInizialeGessetto = gessetto->LocalScale();
    trailSizeInizialeGessetto = trail->width;
    // Another kind than white, so that choosing white applies all of it.
    gesso = TipoGesso::Rosso;
    CambiaGesso(TipoGesso::Bianco);
}

void ControllerLavagna::Inizializza(const RenderTexturePtr& input) {
    materialeLavagna->Set("_Input", input);
}

// Choosing

Handle<Object> ControllerLavagna::Controllo(TipoGesso tipo) const {
    using enum TipoGesso;
    switch (tipo) {
        case Bianco:
            return controlli_bianco;
        case Rosso:
            return controlli_rosso;
        case Blu:
            return controlli_blu;
        case Verde:
            return controlli_verde;
        case Gomma:
            break;
    }
    return controlli_cancellino;
}

void ControllerLavagna::CambiaGesso(TipoGesso tipo) {
    if (tipo == gesso) return;
    gesso = tipo;
    // Empty at the first choice, which therefore makes no sound and lowers nothing. Later it still
    // holds the previous tool here, so the lowering must come before the reassignment below.
    if (controlloSelezionato) {
        Play(suoniControllo, 1, 0.1f, 0.5f);
        MirvoTween::MuoviY(controlloSelezionato, posizioneControlloRiposo->Position().y,
                           durataControllo);
    }

    const bool cancellando = IsCancellando();
    gessetto->SetLocalScale(cancellando ? scalaCancellino : scalaInizialeGessetto);
    trail->width = cancellando ? larghezzaTrailCancellino : trailSizeInizialeGessetto;
    cursoreGessetto->SetActive(!cancellando);
    cursoreCancellino->SetActive(cancellando);
    stridio->attivo = !cancellando;
    fruscio->attivo = cancellando;

    SetColore(ColoreDi(tipo));
    // Red (1, 0, 0, 1) becomes (1, 0.37, 0.37, 1) in the hand; the minimum keeps sums such as 1.37
    // at 1.
    spriteCursoreGessetto->SharedMaterial()->SetColor(
        Color::FromVector(glm::min(colore.Vector() + schiarimentoCursore, Vec4(1))));

    controlloSelezionato = Controllo(tipo);
    MirvoTween::MuoviY(controlloSelezionato, posizioneControlloSelezionato->Position().y,
                       durataControllo);
    materialeDisegno->Set("_ColoreGesso", colore).Set("_ColoreComplementare", coloreComplementare);
}

void ControllerLavagna::SetColore(Color valore) {
    colore = valore;
    // Alpha is inverted too: red gives (0, 1, 1, 0), and the eraser gives four ones.
    coloreComplementare = Color::FromVector(Vec4(1) - valore.Vector());
}

// Writing

void ControllerLavagna::OnPress(Tocco& tocco) {
    dito = tocco.Ptr();
    // The old stroke and any pending start are ended before the brush jumps, or the stroke would
    // run on to the new place.
    FinisciTratto(*trail);
    appoggio.Stop();
    canMove = false;
    if (IsCancellando())
        polvere->PlayAt(tocco.posizioneWorld);
    else
        Play(suoniTocco);
    VibrationManager::Instance()->VibraMedium(true, 0);
    SetPosizioneTocco(tocco.posizioneWorld);
    gessetto->SetPosition(posizioneTocco);
    MostraCursori(true);
    // A frame later, so that nothing streaks from where the chalk last was.
    appoggio = After(NextFrame(), [this] { Appoggia(); });
}

void ControllerLavagna::Appoggia() {
    if (!dito) return;
    // The finger may have moved since the press. The brush itself stays where the press put it and
    // eases to this newer point once canMove is set.
    SetPosizioneTocco(dito->posizioneWorld);
    gessetto->SetActive(true);
    IniziaTratto(*trail);
    canMove = true;
}

void ControllerLavagna::OnKeep(Tocco& tocco) {
    // Every finger on the screen is kept, with a point that stands still off the board.
    if (tocco.oggettoPremuto && dito.get() == &tocco) SetPosizioneTocco(tocco.posizioneWorld);
}

void ControllerLavagna::SetPosizioneTocco(Vec3 punto) {
    const Vec3 altoSx = verticeAltoSx->Position(), bassoDx = verticeBassoDx->Position();
    // Y grows upwards, so the bottom corner gives the lower bound. Depth passes through unclamped.
    posizioneTocco = {Clamp(punto.x, altoSx.x, bassoDx.x), Clamp(punto.y, bassoDx.y, altoSx.y),
                      punto.z};
}

void ControllerLavagna::OnFrame() {
    if (canMove)
        Insegui(*gessetto, posizioneTocco, IsCancellando() ? velocitaLerpCancellino : velocitaLerp);
}

void ControllerLavagna::OnLateFrame() {
    // Both tools hang from one hand.
    cursoreGessetto->Parent()->SetPosition(gessetto->Position());
}

void ControllerLavagna::OnRelease(Tocco& tocco) {
    if (dito.get() != &tocco) return;
    dito.reset();
    // A finger can lift before the delayed start has run; stopping it keeps the brush from waking
    // with no finger down.
    appoggio.Stop();
    canMove = false;
    gessetto->SetActive(false);
    FinisciTratto(*trail);
    MostraCursori(false);
}

void ControllerLavagna::OnTap(Tocco& tocco) {
    IstanziaTap(tocco.posizioneWorld);
}

void ControllerLavagna::IstanziaTap(Vec3 punto) {
    SetPosizioneTocco(punto);
    // The dot takes the brush's current scale, so a tap with the eraser wipes a larger spot than a
    // chalk's.
    istanzaTap->SetLocalEuler({0, 0, Random().Range(0.0f, 180.0f)})
        .SetLocalScale(gessetto->LocalScale());
    Timbra(*this, *istanzaTap, posizioneTocco);
}

void ControllerLavagna::MostraCursori(bool mostrati) {
    // A press soon after a release would otherwise leave two tweens pulling the same scale
    // opposite ways.
    MirvoTween::Cancella(scalaCursore);
    scalaCursore =
        MirvoTween::Scala(cursoreGessetto->Parent(), mostrati ? 1.0f : 0.0f, durataCursore);
}

}  // namespace Toys::Lavagna

/*
 * Runs the bowling game as a cycle of aiming, throwing and resetting. The touch handlers slide the
 * kinematic ball along its start until the finger passes the throw line; Lancia then hands it to
 * the physics and starts a coroutine. That waits for the ball to reach the end line or for the
 * time limit, and either sets up a whole new rack or clears the fallen pins for another shot.
 * pallaLanciata stays set from the throw to the end of the reset, so a second throw cannot start
 * meanwhile. Bodies are made kinematic before a tween moves them.
 */
#include "Scripts/toys/physics/bowling/ControllerBowling.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Corpi.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Bowling {
namespace {

/// The cosine of the lean, about 16 degrees, that parts standing from fallen.
constexpr float sogliaInPiedi = 0.96f;

/// Takes a body out of the simulation's hands, so that a tween can move it.
void Ferma(Body& corpo) {
    Blocca(corpo, true, true, false);
    corpo.SetKinematic(true);
}

}  // namespace

void ControllerBowling::OnStart() {
    canTap = true;
    pallaRigid->SetKinematic(true);
    // birilli must be filled before this runs and keep its order afterwards, because a pin's index
    // there also finds its body and its starting place.
    for (const Handle<Object>& birillo : birilli) {
        Body& corpo = *birilliRigid.emplace_back(birillo->Get<Body>());
        // The pin model is 1.77 tall and stands on its origin, so this lies below its middle and
        // makes it harder to tip.
        corpo.centreOfMass = Vec3(0, 0.5f, 0);
        corpo.canSleep = false;
        posizioniInizialiBirilli.push_back(birillo->Position());
    }
}

void ControllerBowling::OnPhysicsStep() {
    if (pallaLanciata) pallaRigid->ApplyForce(Axis::forward * spintaCostante);
}

void ControllerBowling::OnPress(Tocco&) {
    if (canTap && !pallaLanciata) pallaPresa = true;
}

// Lifting the finger before the line throws nothing: the ball waits where it was left.
void ControllerBowling::OnRelease(Tocco&) {
    if (canTap) pallaPresa = false;
}

void ControllerBowling::OnKeep(Tocco& tocco) {
    if (!canTap) return;
    if (pallaLanciata) {
        // With a power of 400 and a limit of 40, a sideways move of 0.05 gives 20 newtons, while
        // one of 0.2 would give 80 and is held to 40.
        const float effetto = potenzaEffetto * tocco.deltaPosizioneWorld.x;
        pallaRigid->ApplyForce(Axis::right *
                               Clamp(effetto, -potenzaEffettoMassima, potenzaEffettoMassima));
    } else if (pallaPresa && tocco.posizioneInizialeWorld.z < lineaLancio->Position().z) {
        // The touch must have begun short of the line, so that a throw always comes from a drag
        // across it.
        Mira(tocco);
    }
}

void ControllerBowling::Mira(const Tocco& tocco) {
    Object& palla = pallaRigid->Owner();
    const Vec3 dito = tocco.posizioneWorld;
    const float x = Clamp(dito.x, fugaSinistra->Position().x, fugaDestra->Position().x);
    const Vec3 meta = ModificaX(posizionePallaIniziale->Position(), x);
    // Covers a share of the gap each frame, about a sixth at a rate of 10 and 60 frames a second,
    // so the ball trails the finger.
    palla.SetPosition(Lerp(palla.Position(), meta, Time::Delta() * velocitaLerpPalla));
    if (dito.z <= lineaLancio->Position().z) return;

    Vec3 direzione = AzzeraAsseY(dito - palla.Position());
    // A finger right above the ball would leave a zero vector, which has no direction to
    // normalise.
    if (direzione.z == 0) direzione.z = 0.05f;
    Lancia(direzione);
}

void ControllerBowling::Lancia(Vec3 direzione) {
    if (pallaLanciata) return;
    VibrationManager::Instance()->VibraHeavy();
    pallaPresa = false;
    pallaLanciata = true;
    pallaRigid->SetKinematic(false);

    const Vec3 lancio =
        ClampaX(direzione * potenzaLancio, -massimaAmpiezzaOrizzontale, massimaAmpiezzaOrizzontale);
    // Limits the speed but keeps the heading: a drag of (0.1, 0, 3) at a power of 10 gives (1, 0,
    // 30), and a greatest speed of 18 brings that to about (0.6, 0, 18).
    const float velocita =
        Clamp(Length(lancio), intervalloPotenzaLancio.x, intervalloPotenzaLancio.y);
    pallaRigid->SetVelocity(Normalized(lancio) * velocita);
    Play(suoniPallaToccaTerra);
    Run(CoroutinePostLancio());
}

// Does not wait for the tween, which lasts a second: callers let that time pass before they allow
// a new throw. The ball stays kinematic, ready to be aimed.
void ControllerBowling::RiportaPalla() {
    Ferma(*pallaRigid);
    const Vec3 partenza = posizionePallaIniziale->Position();
    const Vec3 dietro = partenza + Axis::back * 10.0f;
    Object& palla = pallaRigid->Owner().SetRotation({}).SetPosition(dietro);
    MirvoTween::Muovi(palla, partenza, 1)
        .SetFrom(dietro)
        .SetCurva(TipoCurvaAnimazione::Logaritmica);
}

Routine ControllerBowling::CoroutinePostLancio() {
    // Without a time limit, a ball that never reached the end line would leave the game waiting
    // for good.
    const double limite = Time::Now() + tempoMassimoLancio;
    co_await Until([this, limite] {
        return pallaRigid->Owner().Position().z > lineaFineLancio->Position().z ||
               Time::Now() > limite;
    });

    const std::vector<Handle<Object>> inPiedi = PrendiBirilliInPiedi();
    if (inPiedi.empty()) {
        co_await CambiaRoundCoroutine();
        co_return;
    }
    // Leaning pins that still count as standing are set upright while kinematic, and return to the
    // physics only once the turn is over.
    for (const Handle<Object>& birillo : inPiedi) {
        Ferma(*birillo->Get<Body>());
        MirvoTween::Ruota(birillo, Quat(), 0.2f);
    }
    co_await Seconds(0.2f);
    for (const Handle<Object>& birillo : inPiedi) birillo->Get<Body>()->SetKinematic(false);
    co_await NuovoTiroCoroutine();
}

Routine ControllerBowling::NuovoTiroCoroutine() {
    const std::vector<Handle<Object>> caduti = RimuoviBirilliCaduti();
    RiportaPalla();
    co_await Seconds(1);
    // The shrinking takes half a second, so it has ended by now. Inactive pins count as neither
    // fallen nor standing, and are not swept again.
    for (const Handle<Object>& birillo : caduti) birillo->SetActive(false);
    pallaLanciata = false;
    canTap = true;
    ++tiro;
}

Routine ControllerBowling::CambiaRoundCoroutine() {
    co_await Seconds(1);
    RiportaPalla();
    // Takes 1.01 seconds, just enough for the ball's return to finish before throws are allowed.
    co_await RimettiTuttiBirilli();
    pallaLanciata = false;
    canTap = true;
    ++round;
    tiro = 0;
}

Routine ControllerBowling::RimettiTuttiBirilli() {
    Play(suoniRimozione);
    for (const Handle<Body>& corpo : birilliRigid) {
        Ferma(*corpo);
        MirvoTween::Cancella(corpo->Owner());
        MirvoTween::Scala(corpo->Owner(), 0.0f, 0.5f);
    }
    // A hair longer than the shrinking, so that it is complete before the tweens are cancelled
    // below.
    co_await Seconds(0.51f);

    for (size_t i = 0; i < birilli.size(); ++i) {
        const Vec3 posto = posizioniInizialiBirilli[i];
        const Vec3 sopra = AggiungiY(posto, 5);
        // Pins swept away after an earlier shot are inactive and must be woken to join the new
        // rack.
        Object& birillo = birilli[i]->SetActive(true);
        MirvoTween::Cancella(birillo);
        birillo.SetRotation({}).SetPosition(sopra);
        MirvoTween::Muovi(birillo, posto, 0.5f).SetFrom(sopra);
        MirvoTween::Scala(birillo, 1.0f, 0.5f);
    }
    co_await Seconds(0.5f);
    Play(suoniNuoviBirilli, 1, 0, 0.6f);
    // Released only after the drop, or gravity would pull against the tween.
    for (const Handle<Body>& corpo : birilliRigid) corpo->SetKinematic(false);
}

std::vector<Handle<Object>> ControllerBowling::RimuoviBirilliCaduti() {
    std::vector<Handle<Object>> caduti = birilli;
    std::erase_if(caduti, [this](const auto& birillo) { return !IsCaduto(*birillo); });
    for (const Handle<Object>& birillo : caduti) {
        Ferma(*birillo->Get<Body>());
        MirvoTween::Scala(birillo, 0.0f, 0.5f);
    }
    if (!caduti.empty()) Play(suoniRimozione);
    return caduti;
}

bool ControllerBowling::IsCaduto(const Object& birillo) const {
    return birillo.IsActiveSelf() && birillo.Up().y < sogliaInPiedi;
}

bool ControllerBowling::IsInPiedi(const Object& birillo) const {
    const Vec3 posto = posizioniInizialiBirilli[PrendiIndiceBirillo(birillo)];
    return birillo.IsActiveSelf() && birillo.Up().y > sogliaInPiedi &&
           IsUgualeApprossivamente(birillo.Position(), posto, 0.5f);
}

std::vector<Handle<Object>> ControllerBowling::PrendiBirilliInPiedi() const {
    std::vector<Handle<Object>> inPiedi = birilli;
    std::erase_if(inPiedi, [this](const auto& birillo) { return !IsInPiedi(*birillo); });
    return inPiedi;
}

// A pin that is not in the list gets index 0, and so would be measured against the first pin's
// place.
size_t ControllerBowling::PrendiIndiceBirillo(const Object& birillo) const {
    const auto trovato = std::ranges::find(birilli, &birillo, &Handle<Object>::Get);
    return trovato == birilli.end() ? 0 : trovato - birilli.begin();
}

}  // namespace Toys::Bowling

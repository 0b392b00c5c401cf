/*
 * Runs the match as a chain of flights. Each physics step derives the ball's direction from its
 * change of position and looks for a collider around it; a new contact picks a landing point and
 * starts a flight that replaces the one under way. A flight that reaches its end instead gives a
 * point, and a coroutine brings the ball back to the serve. The last type struck and the last
 * paddle link these paths: they decide which contacts count and who wins.
 */
#include "Scripts/toys/physics/pingpong/PallinaPingPong.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/core/Geometria.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::PingPong {

using enum TipoCollisore;

void PallinaPingPong::OnStart() {
    scia = Owner().GetInChildren<TrailRenderer>();
    oldPosizione = Owner().Position();
}

void PallinaPingPong::OnPhysicsStep() {
    const Vec3 posizione = Owner().Position();
    // This runs out of play too, so that the old position keeps up with the ball. The direction
    // must be fresh before a contact, because Rimbalzo reads it.
    velocita = posizione - std::exchange(oldPosizione, posizione);
    direzione = Normalized(velocita);
    if (isFuoriGioco) return;

    const auto toccati = Physics::FindInSphere(posizione, raggioPallina, layerMaskCollisori);
    // Just the first collider found matters, and just when it differs from that of the previous
    // step, so a ball that stays inside one box does not strike it again at each step.
    colliderToccato = toccati.empty() ? Handle<Collider>() : toccati.front();
    if (colliderToccato && colliderToccato != oldColliderToccato) {
        if (const auto collisore = colliderToccato->Owner().Get<Collisore>())
            Collisione(collisore->tipoCollisore);
    }
    oldColliderToccato = colliderToccato;
}

void PallinaPingPong::Collisione(TipoCollisore tipo) {
    // A paddle cannot strike twice running: the table or the other paddle must come between.
    if (tipo != Tavolo && tipo == ultimoCollisoreCheHaColpito) return;
    ultimoCollisoreCheHaColpito = tipo;
    // The landing point is worked out before the flight starts, because ColpoSud also refreshes
    // the spin that is passed on below, and both strokes set the flight's duration. A bounce keeps
    // the duration of the stroke before it.
    const Vec3 arrivo = tipo == Tavolo         ? Rimbalzo()
                        : tipo == RacchettaSud ? ColpoSud()
                                               : ColpoNord();
    Play(suoniPallina, 1, 0.1f, 0.5f);
    Vola(arrivo, tipo == RacchettaSud ? racchettaSud->parametri.spin : 0);
}

Vec3 PallinaPingPong::Rimbalzo() const {
    // The direction is a unit vector, so a steep ball is carried less far: with a coefficient of
    // 14, a z share of 0.8 gives 11.2 units.
    const Vec3 slancio = direzione * coefficienteRimbalzo;
    return Owner().Position() + Vec3(slancio.x, coordinataPavimento, slancio.z);
}

Vec3 PallinaPingPong::ColpoSud() {
    racchettaCheHaColpito = racchettaSud;
    const Racchetta::Parametri colpo = racchettaSud->CalcolaParametri();
    // The duration uses the base left by the previous stroke; the base set on the next line serves
    // the computer's reply. At 15 points that base is 0.9, and a reply without power takes 0.9
    // seconds.
    tempoAnimazione = tempoAnimazioneIniziale - 0.3f * colpo.potenza;
    tempoAnimazioneIniziale = Remap(puntiSud, 0, 30, 1, 0.8f);
    // A lower value means a quicker computer. The range is 0.9 to 0.97 at 0 points and 0.9 to 0.91
    // at 30, so it closes at least 9% of its gap at each step by then.
    racchettaNord->difficoltaCPU =
        Random().Range(0.9f, 0.97f - 0.06f * Remap(puntiSud, 0, 30, 0, 1));
    VibrationManager::Instance()->VibraMedium();
    return Atterraggio(*puntoCentraleCampoNord, colpo);
}

Vec3 PallinaPingPong::ColpoNord() {
    racchettaCheHaColpito = racchettaNord;
    Racchetta::Parametri& colpo = racchettaNord->parametri;
    // Power is negative here because the computer plays towards -z: at 10 points it lies between
    // -0.5 and 0, which both deepens the landing and shortens the flight.
    colpo.potenza = Random().Range(0.0f, Remap(puntiSud, 0, 20, 0, -1));
    colpo.direzione = Random().Range(-0.8f, 0.8f);
    tempoAnimazione = tempoAnimazioneIniziale + 0.3f * colpo.potenza;
    return Atterraggio(*puntoCentraleCampoSud, colpo);
}

Vec3 PallinaPingPong::Atterraggio(const Object& centroCampo, Racchetta::Parametri colpo) const {
    const Vec3 centro = centroCampo.Position();
    // Sideways the aim is measured from x 0, not from the marker. With a modifier of 6.2, a
    // direction of 1 aims beyond the table's half width of 5.
    return {colpo.direzione * modificatoreDirezione, centro.y,
            centro.z + colpo.potenza * modificatorePotenza};
}

void PallinaPingPong::Vola(Vec3 arrivo, float spin) {
    // Spin shifts both handles but neither end, so the path bows sideways and still arrives at the
    // chosen point.
    const auto maniglia = [&](Vec3 punto) { return Vec3(punto.x - spin, altezzaArco, punto.z); };
    const Vec3 partenza = Owner().Position();
    bezierPuntoIniziale->SetPosition(partenza);
    bezierManigliaPuntoIniziale->SetPosition(maniglia(Mix(partenza, arrivo, 0.2f)));
    bezierManigliaPuntoFinale->SetPosition(maniglia(arrivo));
    bezierPuntoFinale->SetPosition(arrivo);
    const CurvaBezier traiettoria(bezierPuntoIniziale, bezierManigliaPuntoIniziale,
                                  bezierManigliaPuntoFinale, bezierPuntoFinale);

    tempoAnimazione = std::max(tempoAnimazione, tempoMinimo);
    // The old flight must go first, or it would still move the ball and its completion would score
    // a point.
    MirvoTween::Cancella(tweenPallina);
    tweenPallina = MirvoTween::Muovi(Owner(), traiettoria, tempoAnimazione)
                       .SetCurva(curvaAnimazione)
                       .SetRunOnFixedUpdate()
                       .SetOnComplete([this] { CadutaTerra(); });
}

// Reached when a flight ends without a new contact. If the player's ball has bounced, the last
// type is the table and the striker is south, so south scores; if it never met the table, the last
// type is still the south paddle and north scores.
void PallinaPingPong::CadutaTerra() {
    MirvoTween::Cancella(Owner());
    // A bounce that nobody answered is the striker's point; a stroke that missed is the other's.
    const bool vinceNord = ultimoCollisoreCheHaColpito == Tavolo
                               ? racchettaCheHaColpito == racchettaNord
                               : ultimoCollisoreCheHaColpito == RacchettaSud;
    vinceNord ? PuntoNORD() : PuntoSUD();
    Run(ResettaPallina());
}

void PallinaPingPong::PuntoNORD() {
    ++puntiNord;
    Play(suonoPerso, 1, 0, 0.2f);
    AggiornaPunteggio();
}

void PallinaPingPong::PuntoSUD() {
    ++puntiSud;
    Play(suonoPunto, 1, 0, 0.3f);
    AggiornaPunteggio();
}

void PallinaPingPong::AggiornaPunteggio() {
    scrittaPunti->text = std::to_string(puntiSud) + " - " + std::to_string(puntiNord);
    MirvoTween::Punch(scrittaPunti->Owner());
}

Routine PallinaPingPong::ResettaPallina() {
    // Contacts are ignored during the pause, so the dead ball cannot start another flight or score
    // again.
    isFuoriGioco = true;
    scia->emitting = false;
    MirvoTween::Scala(meshPallina, 0, 0.15f);
    co_await Seconds(0.5f);

    Owner().SetPosition(posizioneServizioSUD->Position());
    MirvoTween::Scala(meshPallina, 1, 0.25f).SetCurva(CurvaAnimazione::BackOut());
    // With the old contact forgotten, a paddle already at the serve counts as a new one, and the
    // table as last type leaves either paddle free to strike.
    colliderToccato = oldColliderToccato = {};
    racchettaCheHaColpito = {};
    ultimoCollisoreCheHaColpito = Tavolo;
    isFuoriGioco = false;
    // The trail stays off for one more frame, so that the jump to the serve leaves no streak.
    co_await NextFrame();
    scia->emitting = true;
}

}  // namespace Toys::PingPong

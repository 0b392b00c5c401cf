/*
 * Runs the wall from the first brick to the blast. A press makes a brick the held one, each frame
 * of the touch looks for a slot under the finger, and a release cements the brick by nearness or
 * by that slot. Filling the last slot of a row raises the slot group to the next row, and filling
 * the last row brings in the remote. Its button sets off the blast, which frees every brick and
 * starts again from row 0. The touch methods share `mattonePreso` and `incavoSelezionato`, which
 * must be cleared together once a brick is laid.
 */
#include "Scripts/toys/physics/mattoni/ControllerMattoni.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Oggetti.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Mattoni {
namespace {

// Splits `incavi`: indices 0 to 2 serve even rows and the rest odd ones, so the array must be
// filled in that order.
constexpr int incaviRigaPari = 3;
constexpr float zCazzuola = -3.5f;
constexpr float raggioEsplosione = 10;

/// Where a stroke takes the trowel, from the bottom of the row, and how flat it leaves the mortar.
struct Pennellata {
    float x;
    float altezza;
    float scalaMalta;
};
// The trowel lands at x = -12, so the strokes go right, left and right again, each lower than the
// last as the mortar flattens.
constexpr Pennellata pennellate[] = {{12, 1.4f, 0.4f}, {-12, 1.3f, 0.25f}, {12, 1.2f, 0.1f}};

}  // namespace

void ControllerMattoni::OnStart() {
    // Just x and z of this are used later: the height is worked out afresh for each row.
    posizioneInizialeIncavi = gruppoIncavi->Position();
    InizializzaIncavi(rigaCorrente);
}

// Row 0 asks for three bricks and row 1 for 5 - 3 = 2. The group sits at the middle of the row:
// with a footing of 1.3 and rows 2 high, row 1 is at 1.3 + 2 + 1 = 4.3. The added 1 is half a row,
// so it must change with `altezzaRigaMattoni`.
void ControllerMattoni::InizializzaIncavi(int riga) {
    const bool pari = riga % 2 == 0;
    incaviPosizionati = 0;
    incaviDaPosizionare = pari ? incaviRigaPari : std::ssize(incavi) - incaviRigaPari;
    gruppoIncavi->SetPosition(
        {posizioneInizialeIncavi.x, BaseRiga(riga) + 1, posizioneInizialeIncavi.z});
    // Also brings back slots that were switched off as they were filled in an earlier row.
    for (int i = 0; i < std::ssize(incavi); ++i) incavi[i]->SetActive((i < incaviRigaPari) == pari);
}

// Laying bricks

void ControllerMattoni::PrendiMattone(Mattone& mattone) {
    // One that another finger holds in a slot would be left hanging there.
    if (mattonePreso) mattonePreso->SetLibero(true);
    mattonePreso = mattone;
    incavoSelezionato = {};
}

// Compares the objects themselves, so that a second finger, on another brick, cannot steer or
// cement the held one.
bool ControllerMattoni::TieneIlMattone(const Tocco& tocco) const {
    return tocco.oggettoPremuto && mattonePreso && tocco.gameObject.Get() == &mattonePreso->Owner();
}

void ControllerMattoni::OnKeep(Tocco& tocco) {
    // A finger whose brick another has displaced gets its turn back.
    if (!mattonePreso && tocco.oggettoPremuto) PrendiMattone(*tocco.gameObject->Get<Mattone>());
    if (!TieneIlMattone(tocco)) return;

    // From the screen: the touch's world position stands still whenever it runs ahead of the brick.
    const auto colpo = Physics::CastRay(telecamera->ViewportRay(Vec2(tocco.posizioneScreen)),
                                        distanzaMassimaRaycast, layerMaskIncavi);
    // Emptied as soon as the finger leaves the slot, so that a later release does not cement the
    // brick there.
    incavoSelezionato = colpo ? Handle(colpo->collider->Owner()) : Handle<Object>();
    // Over a slot the body turns kinematic and the lines below move it; elsewhere it goes back to
    // being dragged by physics.
    mattonePreso->SetLibero(!incavoSelezionato);
    if (!incavoSelezionato) return;

    Object& mattone = mattonePreso->Owner();
    // With a speed of 22 at 60 frames a second, each frame covers about 0.37 of the way that is
    // left.
    const float passo = Time::Delta() * velocitaSnapIncavo;
    mattone.SetPosition(Lerp(mattone.Position(), incavoSelezionato->Position(), passo));
    mattone.SetRotation(Lerp(mattone.Rotation(), incavoSelezionato->Rotation(), passo));
}

// Tries the slots by distance from the brick itself, wherever the finger is. Inactive ones are
// skipped: they are filled or belong to the other kind of row. It must return at the first match,
// because completing a slot may switch the whole set to the next row while the loop is still on
// it.
void ControllerMattoni::LasciaMattone(Mattone& mattone) {
    for (const Handle<Object>& incavo : incavi) {
        if (incavo->IsActive() &&
            Distance(mattone.Owner().Position(), incavo->Position()) <= sogliaSnap)
            return IncavoCompletato(mattone, *incavo);
    }
    // Not yet: `OnRelease` may still find a slot under the finger.
    InvokeNextFrame(*this, [this, lasciato = Handle(mattone)] {
        // Another brick may have been picked up in the meantime, and that one must stay held.
        if (mattonePreso == lasciato) mattonePreso = {};
    });
}

// Serves a brick that is still gliding, too far from its slot for `LasciaMattone`. If that method
// has already cemented it, `mattonePreso` is empty and nothing is counted twice.
void ControllerMattoni::OnRelease(Tocco& tocco) {
    if (TieneIlMattone(tocco) && incavoSelezionato)
        IncavoCompletato(*mattonePreso, *incavoSelezionato);
}

void ControllerMattoni::IncavoCompletato(Mattone& mattone, Object& incavo) {
    VibrationManager::Instance()->VibraMedium();
    Play(suoniMattone);
    // The brick laid by nearness need not be the held one; the held one may be kinematic in a slot
    // and would hang there once forgotten.
    if (mattonePreso && mattonePreso.Get() != &mattone) mattonePreso->SetLibero(true);
    mattonePreso = {};
    incavoSelezionato = {};
    mattone.Cementa(incavo);
    incavo.SetActive(false);
    // After `Cementa`, which makes the laid brick kinematic and so exempt from the clearing, and
    // before the next row moves the slot and its position with it.
    SgombraMuro(incavo.Position());

    if (++incaviPosizionati < incaviDaPosizionare) return;
    // After the last of seven rows `rigaCorrente` is 7 and stays so until the blast.
    if (++rigaCorrente < righeMassime) return InizializzaIncavi(rigaCorrente);
    gruppoIncavi->SetActive(false);
    EntraTelecomando();
}

// A loose brick that lay in the way would be walled in, and every one is needed.
void ControllerMattoni::SgombraMuro(Vec3 incavo) {
    for (const Handle<Body>& mattone : mattoni) {
        const Vec3 scarto = mattone->Owner().Position() - incavo;
        // x is not tested, so the whole length of the row is cleared, along with whatever lies
        // lower in the same plane. Kinematic bricks are in the wall or held in a slot, and stay.
        // With rows 2 high, a brick at z = 0.5 goes up by 2 and out to z = -3.5.
        if (!mattone->IsKinematic() && std::abs(scarto.z) < 1 && scarto.y < 1)
            mattone->Owner().Move({0, altezzaRigaMattoni, -2 * altezzaRigaMattoni});
    }
}

// Mortar

void ControllerMattoni::MettiMalta() {
    if (!isMettendoMalta) Run(StendiMalta());
}

Routine ControllerMattoni::StendiMalta() {
    // Read once, so the strip and the strokes keep to the row they began on even if it is
    // completed meanwhile.
    const float base = BaseRiga(rigaCorrente);
    const Vec3 spawn = posizioneSpawnMalta->Position();
    // Stays set until the trowel has gone, so further taps on the button do nothing: there is just
    // one trowel to move.
    isMettendoMalta = true;

    const Handle<Object> malta = poolMalta->Istanzia(spawn);
    // Falls stretched to three times its height and is squashed to half while it lands.
    malta->SetLocalScale({1, 3, 1});
    MirvoTween::MuoviY(malta, base, velocitaDiscesaMalta).SetCurva(curvaAnimazioneDiscesaMalta);
    MirvoTween::ScalaY(malta, 0.5f, velocitaDiscesaMalta).SetCurva(curvaAnimazioneScalaMalta);
    co_await RealSeconds(velocitaDiscesaMalta);

    Play(suoniMalta, 1, 0.08f);
    MirvoTween::Punch(malta, Vec3(1.1f, 0.8f, 1.1f), 0.15f);
    cazzuola->SetPosition(spawn).SetActive(true);
    MirvoTween::Muovi(cazzuola, Vec3(-12, base + 1.5f, zCazzuola), velocitaDiscesaCazzuola)
        .SetCurva(curvaAnimazioneDiscesaCazzuola);
    co_await RealSeconds(velocitaDiscesaCazzuola);

    for (const auto [x, altezza, scalaMalta] : pennellate) {
        Play(suoniCazzuola, 1, 0.08f, 0.7f);
        MirvoTween::Muovi(cazzuola, Vec3(x, base + altezza, zCazzuola), velocitaPennellataCazzuola)
            .SetCurva(curvaAnimazionePennellataCazzuola);
        MirvoTween::ScalaY(malta, scalaMalta, velocitaPennellataCazzuola)
            .SetCurva(curvaAnimazioneSpiattellamentoMalta);
        co_await RealSeconds(velocitaPennellataCazzuola);
    }
    co_await RealSeconds(velocitaPennellataCazzuola);

    MirvoTween::Muovi(cazzuola, spawn, velocitaDiscesaCazzuola);
    // Waits for a stroke's time, not the tween's: in this scene 0.36 seconds against 0.3, so the
    // trowel is away before it is hidden.
    co_await RealSeconds(velocitaPennellataCazzuola);
    cazzuola->SetActive(false);
    isMettendoMalta = false;
}

// The remote and the blast

void ControllerMattoni::EntraTelecomando() {
    telecomando->SetPosition(posizioneTelecomandoIniziale->Position()).SetActive(true);
    MirvoTween::Muovi(telecomando, posizioneTelecomandoFinale->Position(), 0.2f);
    // The button answers once the remote has finished sliding in, so this delay must match the
    // tween's duration.
    After(RealSeconds(0.2f), [this] { canTap = true; });
}

void ControllerMattoni::OnPressTelecomando() {
    // Taking the flag as it is read allows one blast for each entry of the remote.
    if (!std::exchange(canTap, false)) return;
    isBottonePremuto = true;
    // Locally, since after a quick tap the remote is already leaving.
    MirvoTween::Muovi(bottoneTelecomando, posizioneBottonePremuto->LocalPosition(), 0.1f)
        .SetLocalCoordinate()
        .SetOnComplete([this] { Run(Esplodi()); });
    Play(suonoBottone);
}

void ControllerMattoni::OnReleaseTelecomando() {
    // A release counts only after an accepted press; otherwise a touch begun during the slide
    // would send the remote away with no blast.
    if (!std::exchange(isBottonePremuto, false)) return;
    MirvoTween::MuoviZ(bottoneTelecomando, 0, 0.2f).SetLocalCoordinate();
    MirvoTween::Muovi(telecomando, posizioneTelecomandoIniziale->Position(), 0.3f)
        .SetOnComplete([this] { telecomando->SetActive(false); });
}

Routine ControllerMattoni::Esplodi() {
    VibrationManager::Instance()->VibraHeavy();
    // The footing stops colliding for a tenth of a second, so that it does not hold back the
    // bricks as they fly off.
    for (const Handle<Collider>& collider : colliderMuretto) collider->SetEnabled(false);
    particelleEsplosione->Play();
    Play(suonoEsplosione);
    poolMalta->DisattivaTutti();

    for (const Handle<Body>& mattone : mattoni) {
        // Must come before the blast: cemented bricks are kinematic, and a kinematic body does not
        // react to it.
        mattone->Owner().Get<Mattone>()->Stacca();
        mattone->ApplyBlast(potenzaEsplosione, centroEsplosione->Position(), raggioEsplosione, 1,
                            ForceKind::VelocityChange);
    }
    rigaCorrente = 0;
    InizializzaIncavi(0);
    // It was hidden when the last row was completed.
    gruppoIncavi->SetActive(true);

    co_await RealSeconds(0.1f);
    for (const Handle<Collider>& collider : colliderMuretto) collider->SetEnabled(true);
}

}  // namespace Toys::Mattoni

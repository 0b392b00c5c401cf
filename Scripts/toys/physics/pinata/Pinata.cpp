/*
 * Runs the pinata from its first blow to its burst and back again. Touches on the pinata lead
 * through Colpisci to the Colpo routine, which freezes time, pushes the body and takes one from
 * vitaPinata; at zero Esplodi throws out the pooled sweets and shows the reset button, which
 * starts Reset. The flags isColpendo and isResettando keep these phases from overlapping. A second
 * set of touch handlers follows the finger over the whole screen, draws its trail and supplies the
 * direction that turns a blow into spin.
 */
#include "Scripts/toys/physics/pinata/Pinata.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"
#include "Scripts/shell/Controller.h"

namespace Toys::Pinata {
namespace {

// The upper end is left out, as the index draws in CaramellaPinata::Colora also need, so {3, 6}
// gives 3, 4 or 5 blows.
int Vita(Int2 intervallo) {
    return Random().Range(intervallo.x, intervallo.y);
}

}  // namespace

void CaramellaPinata::Appari(Vec3 posizione) {
    transizione->Appari();
    Owner().SetPosition(posizione).SetRotation(Random().Rotation());
    Colora();
    // A little lift, so that the burst throws them up and out before they fall.
    myRigid->SetVelocity(Random().InsideSphere() * potenzaEsplosione + Vec3(0, 2, 0));
    myRigid->SetSpin(Random().InsideSphere() * 8.0f);
    Owner().SetActive(true);
}

void CaramellaPinata::Scompari() {
    transizione->Scompari();
}

// Shape and colour are drawn separately, so any pairing can come up. Both lists must hold at least
// one entry.
void CaramellaPinata::Colora() {
    meshRenderer->materials = {
        materialiDisponibili[Random().Range(0, static_cast<int>(materialiDisponibili.size()))]};
    meshRenderer->mesh =
        meshDisponibili[Random().Range(0, static_cast<int>(meshDisponibili.size()))];
}

void Pinata::OnStart() {
    // The controller's seed picks the first colour, wrapped to the list's length; without a
    // controller it stays at coloreAttuale's own value. The list must not be empty.
    if (Shell::Controller::IsCreato())
        coloreAttuale = Shell::Controller::Instance()->seedRandom % std::ssize(colori);
    Colora();
    vitaPinata = Vita(intervalloVita);
    // Read once at rest, so that each blow's zoom works from the same two angles and not from a
    // view still in motion.
    fovInizialeCamera = telecamera->fieldOfView;
    fovFinaleCamera = fovInizialeCamera + differenzaFovCamera;
    posizioneIniziale = Owner().Position();
    rotazioneIniziale = Owner().Rotation();
}

// Called by the pool once its copies exist. Clearing first keeps a second call from listing sweets
// twice, and the copies stay inactive until the burst.
void Pinata::PoolInizializzato() {
    caramelle.clear();
    for (const Handle<Object>& copia : poolCaramelle->oggettiPool) {
        caramelle.push_back(copia->Get<CaramellaPinata>());
        copia->SetActive(false);
    }
}

void Pinata::OnFrame() {
    Vec3 fine = Owner().Position() + Vec3(0, distanzaAttaccoCorda, 0);
    fine.z = 1;
    puntoFinaleCorda->SetPosition(fine);
}

// Harmless after OnDisable has already run: isColpendo is false by then, so the time scale is left
// alone.
void Pinata::OnDestroy() {
    OnDisable();
}

void Pinata::OnDisable() {
    // A blow's freeze must not outlive the toy: every scaled wait of the app would stop with it.
    if (isColpendo) Time::SetScale(1);
    isColpendo = false;
}

void Pinata::Colora() {
    materialePinata->SetColor(colori[coloreAttuale]);
}

void Pinata::OnPress(Tocco& tocco) {
    Colpisci(tocco.posizioneWorld, movimentoTraccia);
}

// A finger that slides onto the pinata strikes it too, with the last movement that OnKeepTrigger
// recorded.
void Pinata::OnEnter(Tocco& tocco) {
    Colpisci(tocco.posizioneWorld, movimentoTraccia);
}

// One blow at a time, none while the star is coming back, and none after the burst until Reset has
// drawn a new vitaPinata.
void Pinata::Colpisci(Vec3 posizione, Vec3 direzione) {
    if (isColpendo || isResettando || vitaPinata <= 0) return;
    posizione.z = 0;
    Run(Colpo(posizione, direzione));
}

Routine Pinata::Colpo(Vec3 posizione, Vec3 direzione) {
    isColpendo = true;
    Time::SetScale(0);
    // Centred at z -3, in front of the pinata's place at z -1.5, so it drives the star away from
    // the viewer; the touch's x and y decide how far to the side.
    myRigidbody->ApplyBlast(potenzaBastonata, Vec3(posizione.x, posizione.y, -3), 1);
    myRigidbody->ApplyTorque(direzione * potenzaTorque);
    MirvoTween::CameraHitPOV(telecamera, fovInizialeCamera, fovFinaleCamera, 1, 0.1f);
    shakerTelecamera->OneShot(0.1f, 0.1f);
    particella->Owner().SetPosition({posizione.x, posizione.y, -4});
    particella->Play();
    Play(suoniBastonate);
    VibrationManager::Instance()->VibraMedium(true);
    // Counted in real time: with the scale at 0 a scaled wait would not end, and the freeze would
    // last for good.
    co_await RealSeconds(tempoHit);
    // The blow is counted after the freeze, so vitaPinata still holds its old value while the
    // world stands still. With 1 left it reaches 0 and the star bursts.
    if (--vitaPinata <= 0) Esplodi();
    Time::SetScale(1);
    isColpendo = false;
}

void Pinata::Esplodi() {
    for (const Handle<CaramellaPinata>& caramella : caramelle)
        caramella->Appari(Owner().Position());
    Play(suonoBastonataFinale);
    particellaEsplosione->Owner().SetPosition(Owner().Position());
    particellaEsplosione->Play();
    MirvoTween::Scala(meshPinata, 0.0f, 0.1f);
    // The sweets start at the star's own middle, so its collider has to go or they would begin
    // inside it. This also stops the star from blocking them as they fly.
    myCollider->SetEnabled(false);
    // Kinematic, so that gravity and the joint do not pull against the tween that carries it to
    // the top of the rope.
    myRigidbody->SetKinematic(true);
    myRigidbody->SetVelocity({});
    myRigidbody->SetSpin({});
    MirvoTween::Muovi(Owner(), puntoInizialeCorda->Position(), 0.2f);
    pulsanteResetta->Appari();
    VibrationManager::Instance()->VibraHeavy(true);
}

// A second tap during the return is ignored; otherwise the colour would move on twice.
void Pinata::Resetta() {
    if (!isResettando) Run(Reset());
}

Routine Pinata::Reset() {
    isResettando = true;
    // Wraps round at the end of the list: with six colours, 5 is followed by 0.
    coloreAttuale = (coloreAttuale + 1) % static_cast<int>(colori.size());
    Colora();
    pulsanteResetta->Scompari();
    vitaPinata = Vita(intervalloVita);
    Play(suoniReset, 1, 0.1f, 0.6f);
    MirvoTween::Muovi(Owner(), posizioneIniziale, 0.3f);
    // Facing the room again, however it was turned when it burst.
    MirvoTween::Ruota(Owner(), rotazioneIniziale, 0.3f);
    MirvoTween::Scala(meshPinata, 1.0f, 0.3f).SetCurva(TipoCurvaAnimazione::BackOut);
    for (const Handle<CaramellaPinata>& caramella : caramelle) caramella->Scompari();
    // Longer than the 0.3 second tweens above, so the body is back in place before physics takes
    // hold of it again. Until then isResettando turns blows away, although vitaPinata is already
    // filled.
    co_await Seconds(0.4f);
    myRigidbody->SetKinematic(false);
    myCollider->SetEnabled(true);
    isResettando = false;
}

Vec3 Pinata::Davanti(Vec3 punto) const {
    // Along the line of sight, so that it stays under the finger.
    const Vec3 occhio = telecamera->Owner().Position();
    // The share of the way from the eye to the point at which depth zTraccia is reached. With the
    // eye at z -10 and the point at z 1, t is 6.5 / 11, about 0.59. The point must not lie at the
    // eye's own depth.
    const float t = (zTraccia - occhio.z) / (punto.z - occhio.z);
    return occhio + (punto - occhio) * t;
}

void Pinata::OnPressTrigger(Tocco& tocco) {
    ditoTraccia = tocco.fingerId;
    puntoTraccia = tocco.posizioneWorld;
    movimentoTraccia = {};
    trail->emitting = false;
    trail->Owner().SetPosition(Davanti(tocco.posizioneWorld));
    // Cleared after the move, so that the new stroke does not join up with what the last one left.
    trail->Clear();
}

void Pinata::OnBeginDragTrigger(Tocco& tocco) {
    trail->Owner().SetPosition(Davanti(tocco.posizioneWorld));
    trail->emitting = true;
}

void Pinata::OnKeepTrigger(Tocco& tocco) {
    if (tocco.fingerId == ditoTraccia) {
        // The step since the last call, not the whole swipe, so a blow takes the finger's latest
        // direction and pace. Other fingers are kept out, since a jump between two of them would
        // look like a huge movement.
        movimentoTraccia = tocco.posizioneWorld - puntoTraccia;
        puntoTraccia = tocco.posizioneWorld;
    }
    if (trail->emitting) trail->Owner().SetPosition(Davanti(tocco.posizioneWorld));
}

void Pinata::OnReleaseTrigger(Tocco& tocco) {
    if (tocco.fingerId == ditoTraccia) {
        // -1 stands for no finger.
        ditoTraccia = -1;
        movimentoTraccia = {};
    }
    trail->emitting = false;
}

}  // namespace Toys::Pinata

/*
 * Runs a game of marbles: a shooter that can be dragged until it crosses a line, and small marbles
 * to be knocked out of a circle. OnStart records where everything lies; OnFrame watches the line
 * and the circle and shows the matching buttons. Those lead to RiportaBiglione, which flies the
 * shooter home, and Resetta, which puts everything back. Biglia gives a marble its look and its
 * reappearance.
 */
#include "Scripts/toys/physics/biglie/ControllerBiglie.h"

#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Biglie {
namespace {

/// The height at which the returning shooter glides over the marbles, and its legs' seconds.
constexpr float quotaRitorno = 3.2f;
constexpr float tempoSalita = 0.2f;
constexpr float tempoVolo = 0.8f;

}  // namespace

void ControllerBiglie::OnStart() {
    pulsanteRiportaBiglione->Owner().SetActive(false);
    posizioneBiglioneIniziale = biglione->Owner().Position();
    // Filled in the order of biglie, since Resetta pairs the two lists by index; biglie must not
    // change after this.
    posizioniIniziali.clear();
    for (const Handle<Body>& biglia : biglie)
        posizioniIniziali.push_back(biglia->Owner().Position());
    triggerBigliePiccole->SetActive(false);
    AttivaBigliePiccole(false);
}

void ControllerBiglie::OnFrame() {
    isBiglioneOltreLinea = biglione->Owner().Position().z > lineaBiglione->Position().z;
    Object& riporta = pulsanteRiportaBiglione->Owner();
    if (isBiglioneOltreLinea) {
        draggableBiglione->SetEnabled(false);
        // Asked for only while the button is hidden, so that its entrance is not restarted at each
        // frame.
        if (!riporta.IsActiveSelf()) pulsanteRiportaBiglione->Appari();
    } else {
        draggableBiglione->SetEnabled(true);
        if (riporta.IsActiveSelf()) pulsanteRiportaBiglione->Scompari();
    }

    // The visible reset button marks a cleared circle as dealt with, so the steps below are not
    // repeated while it shows.
    if (!IsCerchioVuoto() || pulsanteResetta->Owner().IsActiveSelf()) return;
    pulsanteResetta->Appari();
    triggerBigliePiccole->SetActive(true);
    AttivaBigliePiccole(true);
}

bool ControllerBiglie::IsCerchioVuoto() const {
    const Vec3 mezzo = centro->Position();
    // Measures from a marble's centre, height included; one exactly at raggioCentro is already
    // out. With no marbles the circle counts as empty.
    return std::ranges::none_of(biglie, [&](const Handle<Body>& biglia) {
        return Distance(biglia->Owner().Position(), mezzo) < raggioCentro;
    });
}

void ControllerBiglie::RiportaBiglione() {
    // A second flight would move the same marble against the first.
    if (isRiportandoBiglione) return;
    Run(RiportaBiglioneCoroutine());
}

Routine ControllerBiglie::RiportaBiglioneCoroutine() {
    isRiportandoBiglione = true;
    Object& biglia = biglione->Owner();
    // Kinematic, so that gravity and collisions do not disturb the flight; the speeds are cleared
    // so that none is left over when physics takes it back.
    biglione->SetKinematic(true);
    biglione->SetVelocity({});
    biglione->SetSpin({});
    draggableBiglione->SetEnabled(false);

    // Tweens run on their own, so each leg is followed by a wait of the same length: 0.2 + 0.8 +
    // 0.2 = 1.2 seconds in all.
    MirvoTween::MuoviY(biglia, quotaRitorno, tempoSalita);
    co_await Seconds(tempoSalita);
    const Vec3 sopra(posizioneBiglioneIniziale.x, quotaRitorno, posizioneBiglioneIniziale.z);
    MirvoTween::Muovi(biglia, sopra, tempoVolo).SetCurva(TipoCurvaAnimazione::Smooth);
    co_await Seconds(tempoVolo);
    MirvoTween::MuoviY(biglia, posizioneBiglioneIniziale.y, tempoSalita);
    co_await Seconds(tempoSalita);

    biglione->SetKinematic(false);
    draggableBiglione->SetEnabled(true);
    isRiportandoBiglione = false;
}

void ControllerBiglie::Resetta() {
    for (size_t i = 0; i < biglie.size(); ++i) {
        Body& biglia = *biglie[i];
        biglia.SetVelocity({});
        biglia.SetSpin({});
        biglia.Owner().SetPosition(posizioniIniziali[i]);
        // A marble without this component is put back all the same, just without the animation.
        if (const Handle<Biglia> aspetto = biglia.Owner().Get<Biglia>()) aspetto->Ricompari();
    }
    RiportaBiglione();
    pulsanteResetta->Scompari();
    triggerBigliePiccole->SetActive(false);
    AttivaBigliePiccole(false);
}

void ControllerBiglie::AttivaBigliePiccole(bool attive) {
    for (const Handle<Touchable>& tocco : touchableBiglie) tocco->SetEnabled(attive);
}

void Biglia::OnStart() {
    Colora();
    Run(GiraACaso());
}

void Biglia::Colora() {
    // The shooter is glass without a draw; any other marble has an even chance of glass or of one
    // of the coloured materials.
    if (isBiglione || Random().Value() < 0.5f) {
        vetro->materials = {materialeVetro};
        inserto->SetActive(true);
    } else {
        vetro->materials = {RandomElemento(materialiColorati)};
    }
}

void Biglia::Ricompari() {
    for (const Handle<Object>& parte : {Handle<Object>(vetro->Owner()), inserto}) {
        // Ends a scaling still under way, so that two do not drive the same part. The new one
        // starts from 0 whatever the size was, and takes 1 as the full size.
        MirvoTween::Cancella(parte);
        MirvoTween::Scala(parte, 1.0f, 0.35f)
            .SetFrom(Vec3(0))
            .SetCurva(TipoCurvaAnimazione::Smooth);
    }
}

Routine Biglia::GiraACaso() {
    co_await EndOfFrame();
    Owner().SetRotation(LookRotation(Random().OnSphere()));
}

}  // namespace Toys::Biglie

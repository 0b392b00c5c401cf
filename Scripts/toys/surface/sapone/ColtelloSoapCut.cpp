#include "Scripts/toys/surface/sapone/ColtelloSoapCut.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "Scripts/toys/surface/sapone/ControllerSoapCut.h"

namespace Toys::Sapone {

void ColtelloSoapCut::OnStart() {
    posizioneIniziale = posizioneFramePrecedente = Owner().Position();
}

void ColtelloSoapCut::OnKeep(Tocco& tocco) {
    if (!controller->canTap || !tocco.isOnGameObject) return;
    Owner().SetPosition(
        Lerp(Owner().Position(), tocco.posizioneWorld, Time::Delta() * velocitaLerp));
}

void ColtelloSoapCut::PosizionaColtello() {
    Owner().SetPosition({2, posizioneIniziale.y, FineSaponetta() + 2.5f});
    // Still at the slant of wherever it was, the long blade could reach a corner of the new bar.
    Inclina();
    posizioneFramePrecedente = Owner().Position();
    Object& piano = touchable->Owner();
    piano.Move(Axis::up * (posizioneIniziale.y - piano.Position().y));
}

void ColtelloSoapCut::OnPhysicsStep() {
    const Vec3 spostamento = Owner().Position() - posizioneFramePrecedente;
    posizioneFramePrecedente = Owner().Position();
    AdattaLama(spostamento.z);
    if (controller->canTap) TagliaLungo(spostamento);
}

void ColtelloSoapCut::OnFrame() {
    velocitaLerp = timerTagliando > 0 ? velocitaLerpTagliando : velocitaLerpNormale;
    if (timerTagliando > 0) timerTagliando -= Time::Delta();

    const Vec3 posizione = Owner().Position();
    if (canAbbassarsi && posizione.z > FineSaponetta() + 0.4f) {
        touchable->Owner().Move(Axis::down * raggioQuadrotto);
        canAbbassarsi = false;
    }
    Inclina();
}

void ColtelloSoapCut::Inclina() {
    const float x = Owner().Position().x;
    Owner().SetRotation(Lerp(rotazioneMinima, rotazioneMassima, Clamp01((x + 10) / 20)));
}

/// Thin on the way down the bar, to slip under the cubes; tall on the way back, to sweep them off.
void ColtelloSoapCut::AdattaLama(float deltaVelocita) {
    if (deltaVelocita != 0 && HaSegnoOpposto(deltaVelocita, oldDeltaVelocita)) {
        Vec3 misure = myCollider->Size(), centro = myCollider->Centre();
        misure.y = deltaVelocita < 0 ? 0.3f : 2;
        centro.y = deltaVelocita < 0 ? 0.1f : 1.1f;
        myCollider->SetSize(misure);
        myCollider->SetCentre(centro);
    }
    oldDeltaVelocita = deltaVelocita;
}

/// Two kinematic bodies make no contact, so the blade looks for what it has touched. It looks all
/// along its way, since a quick stroke would otherwise jump a row.
void ColtelloSoapCut::TagliaLungo(Vec3 spostamento) {
    const Vec3 arrivo = Owner().PointToWorld(myCollider->Centre()), misure = myCollider->Size();
    const int tappe = 1 + static_cast<int>(Length(spostamento) / misure.z);
    for (int mancanti = tappe - 1; mancanti >= 0; --mancanti) {
        const Vec3 centro = arrivo - spostamento * (float(mancanti) / tappe);
        for (const auto& toccato : Physics::FindInBox(centro, misure, Owner().Rotation())) {
            const Handle<Body> corpo = toccato->AttachedBody();
            if (corpo && corpo->IsKinematic() && &corpo->Owner() != &Owner()) Taglia(*corpo);
        }
    }
}

void ColtelloSoapCut::Taglia(Body& quadrotto) {
    velocitaLerp = velocitaLerpTagliando;
    timerTagliando = tempoTagliando;
    quadrotto.SetKinematic(false);
    onTaglio(quadrotto);
    controller->QuadrottoTagliato();
}

float ColtelloSoapCut::FineSaponetta() const {
    return controller->dimensioneZ * 0.5f;
}

}  // namespace Toys::Sapone

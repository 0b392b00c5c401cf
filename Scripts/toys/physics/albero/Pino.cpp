/*
 * Lets the user hang baubles on a springy tree, throw them and shake them. OnPress takes a bauble
 * out of gravity, OnKeep draws it after the finger, and OnRelease either fixes it to a branch or
 * passes it to StaccaPallina; pallaPresa, pallaRigid and ditoPresa describe that one hold and are
 * set and cleared together. A kinematic body marks a hanging bauble: Shake breaks those and kicks
 * the loose ones. A bauble also breaks when it strikes something fast enough.
 */
#include "Scripts/toys/physics/albero/Pino.h"

#include "Engine/input/Input.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/services/AudioManager.h"

namespace Toys::Albero {

void PallaNatale::OnContactBegin(const Contact& contatto) {
    if (!isRotta && contatto.Speed() >= sogliaRottura) RompiPalla(false);
}

void PallaNatale::RompiPalla(bool attaccata) {
    isRotta = true;
    Play(suonoPallaRotta, 1, 0, 1, 1);
    const Vec3 dove = pallaIntera->Position();
    pallaSpezzata->SetPosition(attaccata ? Vec3(dove.x, dove.y, -4.42f) : dove + Axis::forward * 1.3f)
        .SetRotation(pallaIntera->Rotation());
    pallaSpezzata->SetActive(true);
    for (const Handle<Object>& scheggia : pallaSpezzata->Children()) {
        const Vec3 fuori = scheggia->Position() - pallaSpezzata->Position();
        scheggia->Get<Body>()->SetVelocity(
            (Normalized(fuori) + Random().InsideSphere() * 0.4f) * velocitaSchegge);
    }
    if (scintille) {
        scintille->Owner().SetPosition(pallaSpezzata->Position());
        scintille->Play();
    }
    pallaIntera->SetActive(false);
    Owner().Destroy();
}

void Pino::OnFrame() {
    // The force goes out before the tilt is read, so the random gravita.x from Shake is passed on
    // for one frame and then overwritten.
    scriptOssaElastiche->force = gravita;
    gravita.x = Input::Acceleration().x * 0.02f;
}

void Pino::OnPress(Handle<Object> palla, Tocco& tocco) {
    // One bauble at a time: a second finger must not take it from the first.
    if (pallaPresa || !palla) return;
    pallaPresa = palla;
    ditoPresa = tocco.fingerId;
    pallaRigid = palla->Get<Body>();
    // Only StaccaPallina enables it again, so a bauble that is hung stays disabled.
    palla->Get<Touchable>()->SetEnabled(false);
    pallaRigid->gravityScale = 0;
    pallaRigid->SetVelocity({});
    pallaRigid->SetSpin({});
    Play(suonoPresa, 1, 0.1f, 0.6f);
}

void Pino::OnKeep(Tocco& tocco) {
    if (!pallaPresa || tocco.fingerId != ditoPresa) return;
    const Vec3 qui = pallaRigid->Owner().Position();
    const Vec3 meta(tocco.posizioneWorld.x, tocco.posizioneWorld.y, qui.z);
    // Covers a share of the way left: with velocitaDrag at 10 and a frame of 0.02 s, a fifth of
    // it. The clamp keeps a long frame from overshooting the finger.
    pallaRigid->MoveTo(Lerp(qui, meta, Clamp01(velocitaDrag * Time::Delta())));
    pallaRigid->SetVelocity({});
}

void Pino::OnRelease(Tocco& tocco) {
    if (!pallaPresa || tocco.fingerId != ditoPresa) return;
    Vec3 movimento = tocco.deltaPosizioneWorld;
    movimento.z = 0;
    const std::optional<RayHit> ramo =
        Physics::CastRay({pallaPresa->Position(), Axis::forward}, 300, layerMaskAlbero);
    // The first hit has to be a branch and the finger nearly still: a last movement of (0.05,
    // 0.05) is 0.071 long and hangs the bauble, while (0.06, 0.06) is 0.085 and lets it go.
    if (ramo && ramo->collider->Owner().Layer() == layerRami && Length(movimento) < 0.08f) {
        pallaRigid->SetKinematic(true);
        pallaRigid->SetVelocity({});
        pallaRigid->SetSpin({});
        Object& palla = *pallaPresa;
        palla.SetParent(ramo->collider->Owner(), true);
        palla.SetRotation({});
        Vec3 posizione = palla.Position();
        posizione.z = -2;
        palla.SetPosition(posizione);
        Play(suonoPallinaAttaccata);
    } else {
        StaccaPallina(tocco.deltaPosizioneWorld);
    }
    // Cleared last, because StaccaPallina still works through these handles.
    pallaPresa = {};
    pallaRigid = {};
    ditoPresa = -1;
}

void Pino::StaccaPallina(Vec3 movimento) {
    pallaPresa->Get<Touchable>()->SetEnabled(true);
    pallaRigid->gravityScale = 1;
    Vec3 velocita = movimento * potenzaThrow;
    // Scales the throw down to the limit but keeps its direction.
    if (Length(velocita) > velocitaMassima) velocita = Normalized(velocita) * velocitaMassima;
    pallaRigid->SetVelocity(velocita);
    if (Length(velocita) > 2) Play(suonoLancio, 1, 0.1f, Clamp01(Length(velocita) / velocitaMassima));
}

void Pino::Shake() {
    gravita.x = Random().Range(-0.2f, 0.2f);
    for (const Handle<PallaNatale>& palla : palleNatale) {
        if (!palla) continue;
        const Handle<Body> corpo = palla->Owner().Get<Body>();
        if (corpo->IsKinematic()) {
            // Hung baubles were made kinematic in OnRelease; the one under the finger is not, and
            // the next branch leaves it alone.
            palla->RompiPalla(true);
        } else if (Handle<Object>(palla->Owner()) != pallaPresa) {
            corpo->SetVelocity({Random().Range(-potenzaShake, potenzaShake),
                                Random().Range(-potenzaShake, potenzaShake), 0});
        }
    }
}

}  // namespace Toys::Albero

#include "Scripts/toys/surface/spazzaneve/ControllerSnowBlower.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::SpazzaNeve {
namespace {

/// Nearer than this, the blower only turns to the finger.
constexpr float distanzaFerma = 0.2f;
/// The share of the yard past the inner rectangle's that must be clear before it may snow again.
constexpr float margineCompletato = 0.06f;
constexpr float durataArrivo = 2;
/// How far the new snow has filled the paths, 0..1; neve.glsl and ombra.glsl read it.
constexpr std::string_view riempimento = "_Riempimento";

/// The x and z extent of the rectangle between two corners, top left and bottom right.
float Superficie(const Object& altoSinistra, const Object& bassoDestra) {
    const Vec3 a = altoSinistra.Position(), b = bassoDestra.Position();
    return (b.x - a.x) * (a.z - b.z);
}

}  // namespace

void ControllerSnowBlower::OnStart() {
    Run(Avvio());
}

void ControllerSnowBlower::Inizializza(const RenderTexturePtr& splatmap) {
    materialeNeve->Set("_Splatmap", splatmap);
    materialeOmbraNeve->Set("_Splatmap", splatmap);
    Run(Contorno());
}

void ControllerSnowBlower::ImpostaStrati(int strati) {
    stratiNeve = strati;
    GeneraNeve();
}

void ControllerSnowBlower::GeneraNeve() {
    const int n = std::max(stratiNeve, 2);
    const float h = altezzaNeve;
    materialeNeve->Set("_AltezzaNeve", h).Set("_Strati", static_cast<float>(n));
    for (int i = containerNeve->ChildCount() - 1; i >= 0; --i) containerNeve->Child(i)->Destroy();
    Vec3 cima = stratoNeve->Position();
    stratoNeve->SetPosition({cima.x, h, cima.z});
    // They are drawn in the order they are made. From the top down, the nearer hides from the
    // shading the parts of those under it that it covers.
    for (int i = n - 2; i >= 0; --i) {
        const float y = Lerp(0.0f, h - h / n, i / (n - 1.0f));
        stratoNeve->Clone(Vec3(0, y, 0), Quat(), containerNeve);
    }
}

Routine ControllerSnowBlower::Avvio() {
    canTap = false;
    pennello->SetActive(true);
    GeneraNeve();
    co_await NextFrame();

    area.Aggiorna();
    sogliaAreaCompletata =
        Superficie(*areaParziale_VerticeAltoSinistra, *areaParziale_VerticeBassoDestra) /
        Superficie(*areaTotale_VerticeAltoSinistra, *areaTotale_VerticeBassoDestra);
    co_await Seconds(0.5f);

    MirvoTween::Muovi(snowBlower, posizioneSnowBlower->Position(), durataArrivo);
    co_await Seconds(durataArrivo + 0.01f);
    pennello->SetActive(false);
    canTap = true;
}

Routine ControllerSnowBlower::Contorno() {
    for (int i = 0; i < 4; ++i) co_await NextFrame();
    contorno->SetActive(false);
}

// Driving

void ControllerSnowBlower::OnPress(Tocco& tocco) {
    if (!canTap || dito) return;
    dito = tocco.Ptr();
    premuto = true;
}

void ControllerSnowBlower::OnKeep(Tocco& tocco) {
    // A touch that began elsewhere has a stale point, and a second finger is not the driver's.
    if (!canTap || !premuto || !tocco.oggettoPremuto || dito != tocco) return;
    const Vec3 posizione = snowBlower->Position();
    const Vec3 bersaglio(tocco.posizioneWorld.x, posizione.y, tocco.posizioneWorld.z);
    const Vec3 d = bersaglio - posizione;
    if (Length(d) > 1e-4f) {
        snowBlower->SetRotation(Mix(snowBlower->Rotation(), LookRotation(d, Axis::up),
                                    Clamp01(Time::Delta() * velocitaRotazioneSnowBlower)));
    }
    if (Length(d) > distanzaFerma) {
        const Vec3 avanti =
            posizione + snowBlower->Forward() * (velocitaSnowBlower * Time::Delta());
        snowBlower->SetPosition(area.Clampa(avanti));
    }
}

void ControllerSnowBlower::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito.reset();
    premuto = false;
}

// Every frame

void ControllerSnowBlower::OnFrame() {
    if (canTap) pennello->SetActive(premuto);
    if (timerNevePresa > 0) {
        velocitaSnowBlower = velocitaSnowBlowerRallentato;
        timerNevePresa -= Time::Delta();
    } else {
        velocitaSnowBlower = velocitaSnowBlowerMassimo;
        timerNevePresa = 0;
    }
    SuonaMotore();

    if (timerCalcoloPercentuale < sogliaCalcoloPercentuale) {
        timerCalcoloPercentuale += Time::Delta();
        return;
    }
    timerCalcoloPercentuale = 0;
    Misura();
}

void ControllerSnowBlower::Misura() {
    percentuale = scriptDisegno->PercentualeNero();
    if (percentuale != oldPercentuale) {
        particelleSbuffo->Play();
        timerNevePresa = sogliaNevePresa;
        VibrationManager::Instance()->VibraLight(true, 0);
        Play(suoniNeve, 1, 0.05f, 0.4f);
        if (percentuale > sogliaAreaCompletata + margineCompletato && !isInnevando &&
            !bottoneInneva->Owner().IsActive())
            bottoneInneva->Appari();
    }
    oldPercentuale = percentuale;
}

void ControllerSnowBlower::SuonaMotore() {
    // Idling, driving, and labouring lower and louder while it bites.
    const bool guida = premuto || !canTap;
    const bool morde = timerNevePresa > 0;
    const float pitch = morde ? 0.86f : guida ? 1.08f : 0.78f;
    const float volume = morde ? 0.75f : guida ? 0.5f : 0.2f;
    const float passo = Clamp01(Time::Delta() * 6);
    motore->pitch = Lerp(motore->pitch, pitch, passo);
    motore->volume = Lerp(motore->volume, volume, passo);
}

// Snowing again

void ControllerSnowBlower::Inneva() {
    if (!isInnevando) Run(NevicataCoroutine());
}

Routine ControllerSnowBlower::NevicataCoroutine() {
    isInnevando = true;
    bottoneInneva->Scompari();
    particelleNeve->Play();
    // The paths fill up as the snow falls, so that the clear mask finds them full.
    MirvoTween::Valore(Owner(), 0, 1, 1.5f)
        .SetOnUpdate([neve = materialeNeve, ombra = materialeOmbraNeve](float quota) {
            neve->Set(riempimento, quota);
            ombra->Set(riempimento, quota);
        });
    co_await Seconds(0.5f);

    Play(suonoNeveCade);
    co_await Seconds(1);

    contorno->SetActive(true);
    scriptDisegno->Resetta();
    materialeNeve->Set(riempimento, 0.0f);
    materialeOmbraNeve->Set(riempimento, 0.0f);
    Run(Contorno());
    pennello->SetActive(true);
    isInnevando = false;
}

}  // namespace Toys::SpazzaNeve

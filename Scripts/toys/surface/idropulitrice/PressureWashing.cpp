/*
 * Eases a lance after one finger, paints a mask under it while pressed, and passes three rows of
 * stones round in a ring. The touch handlers set the target and the pressed flag, and OnFrame
 * moves the lance and the sound volume towards them. A release tests the mean red of the mask and
 * may show the button, whose click runs SwapTile and its coroutine. OnStart has to come before the
 * first touch, since it records the emission rates that Spruzza restores and the places that the
 * swap aims at.
 */
#include "Scripts/toys/surface/idropulitrice/PressureWashing.h"

#include <algorithm>

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Idropulitrice {

void TilePathway::MaterialeSporco() {
    piastrelle->materials = {controller->materialePathwaySporco};
}

void TilePathway::MaterialeDaPulire() {
    piastrelle->materials = {controller->materialePathway};
}

void TilePathway::MaterialePulito() {
    piastrelle->materials = {controller->materialePathwayPulito};
}

void PressureWashing::OnStart() {
    bottoneAvanti->Owner().SetActive(false);
    for (const Handle<ParticleSystem>& sistema :
         {particellaSchizzo, gettoSpruzzo, pennelloIdroRosso, pennelloIdroBlu, nebbia}) {
        // Spruzza overwrites the rates, so the scene's values are kept here. This must precede the
        // Spruzza(false) below, which walks this list and would otherwise leave the spray running.
        emissioni.push_back({sistema, sistema->ratePerSecond, sistema->ratePerDistance});
    }
    posizioneTileAlto = tileInAlto->Owner().Position();
    posizioneTileMezzo = tileInMezzo->Owner().Position();
    posizioneTileBasso = tileInBasso->Owner().Position();
    distanzaTiles = posizioneTileAlto.z - posizioneTileMezzo.z;
    Materiali();
    // The target starts at the lance itself, so that OnFrame leaves it at rest until a touch.
    wantedPosition = pernoAsta->Position();
    Spruzza(false);
}

void PressureWashing::Inizializza(const RenderTexturePtr& splatmap) {
    materialePathway->Set("_SplatMap", splatmap);
}

void PressureWashing::Spruzza(bool acceso) {
    if (acceso) {
        IniziaTratto(*pennelloTrail);
        for (const Emissione& e : emissioni) {
            e.sistema->ratePerSecond = e.perSecondo;
            e.sistema->ratePerDistance = e.perDistanza;
        }
        return;
    }
    FinisciTratto(*pennelloTrail);
    pennelloTrail->Clear();
    for (const Emissione& e : emissioni) e.sistema->ratePerSecond = e.sistema->ratePerDistance = 0;
}

void PressureWashing::OnPress(Tocco& tocco) {
    // A second finger would pull the one lance across the path and streak the mask.
    if (dito && !dito->IsFinito()) return;
    dito = tocco.Ptr();
    Spruzza(true);
    isPremuto = true;
    Play(suoniGrilletto, 1, 0.08f, 0.5f);
    VibrationManager::Instance()->VibraMedium(true, 100);
    wantedPosition = areaUtile.Clampa(tocco.posizioneWorld);
}

void PressureWashing::OnKeep(Tocco& tocco) {
    if (dito != tocco || !isPremuto) return;
    wantedPosition = areaUtile.Clampa(tocco.posizioneWorld + offsetVettore);
    VibrationManager::Instance()->VibraMedium(true, 100);
}

void PressureWashing::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito = nullptr;
    Spruzza(false);
    isPremuto = false;
    wantedPosition = areaUtile.Clampa(tocco.posizioneWorld);
    const bool pulito = scriptCameraDraw->PercentualeCanaleRGBA().r > sogliaCompletato;
    if (pulito && !bottoneAvanti->Owner().IsActiveSelf()) bottoneAvanti->Appari();
}

void PressureWashing::OnFrame() {
    const float dt = Time::Delta();
    const Vec3 da = pernoAsta->Position();
    // The clamp stops a long frame from overshooting. At velocitaLerp 40 a frame of 1/60 s covers
    // about 0.67 of the gap, and one of 0.025 s or more lands on the target.
    const Vec3 qui = glm::mix(da, wantedPosition, std::clamp(dt * velocitaLerp, 0.0f, 1.0f));
    pernoAsta->SetPosition(qui);
    const Vec3 versoMani = puntoImpugnatura - qui;
    // Turns the pivot's -z side, where the gun is, towards the hands; height is ignored. With the
    // lance at x 0, z 0 and the hands at (1.2, 0, -12) this is atan2(-1.2, 12), about -5.7
    // degrees.
    pernoAsta->SetLocalEuler({0, Degrees(std::atan2(-versoMani.x, -versoMani.z)), 0});
    const float voluto = isPremuto ? volumeMassimo : 0;
    volume = glm::mix(volume, voluto, std::clamp(dt * velocitaLerpSuono, 0.0f, 1.0f));
    for (const Handle<SoundSource>& suono : suonoIdropulitrice) suono->volume = volume;
}

void PressureWashing::SwapTile() {
    if (isSwapping) return;
    Play(suoniBottone, 1, 0.05f, 0.8f);
    Run(SwapCoroutine());
}

void PressureWashing::Materiali() {
    // Each row has its own moss; the row ahead keeps its own as it comes to the middle.
    const auto seme = [](int riga) {
        // The remainder keeps the offset bounded: row 18 takes the moss of row 2, at (14.6, 6.2).
        return Vec4(7.3f, 3.1f, 0, 0) * static_cast<float>(riga % 16);
    };
    materialePathwaySporco->Set("_Seme", seme(righePulite + 1));
    materialePathway->Set("_Seme", seme(righePulite));
    tileInAlto->MaterialeSporco();
    tileInMezzo->MaterialeDaPulire();
    tileInBasso->MaterialePulito();
}

Routine PressureWashing::SwapCoroutine() {
    const float t = velocitaSwapTile, d = distanzaTiles;
    const auto lineare = [](Tween& tween) { tween.SetCurva(CurvaAnimazione::Lineare()); };

    isSwapping = true;
    bottoneAvanti->Scompari();
    Play(suoniScorre, 1, 0.05f, 0.7f);
    lineare(MirvoTween::Muovi(tileInAlto->Owner(), posizioneTileMezzo, t));
    lineare(MirvoTween::Muovi(tileInMezzo->Owner(), posizioneTileBasso, t));
    // Half a row in half the time is the speed of the other two, so no gap opens between them.
    lineare(MirvoTween::Muovi(tileInBasso->Owner(), posizioneTileBasso + Vec3(0, 0, -0.5f * d),
                              0.5f * t));
    co_await Seconds(0.5f * t);

    lineare(MirvoTween::Muovi(tileInBasso->Owner(), posizioneTileAlto, 0.46f * t)
                .SetFrom(posizioneTileAlto + Vec3(0, 0, 0.4f * d)));
    // From here to Materiali there is no wait, so the row leaving the middle turns clean in the
    // same step as its mask is emptied.
    scriptCameraDraw->Resetta();
    const Handle<TilePathway> vecchioBasso = tileInBasso;
    tileInBasso = tileInMezzo;
    tileInMezzo = tileInAlto;
    tileInAlto = vecchioBasso;
    ++righePulite;
    Materiali();
    co_await Seconds(0.5f * t);
    Play(suoniPosa, 1, 0.08f, 0.6f);

    co_await Seconds(1);
    isSwapping = false;
}

}  // namespace Toys::Idropulitrice

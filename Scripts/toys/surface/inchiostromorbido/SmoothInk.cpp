#include "Scripts/toys/surface/inchiostromorbido/SmoothInk.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::InchiostroMorbido {
namespace {

/// World units from the camera that a finger's ray reaches.
constexpr float portata = 20;
/// Seconds for the pen to fade in or out.
constexpr float durataDissolvenza = 0.1f;
/// A finished stroke glides on until it is this near where its finger lifted, in world units.
constexpr float distanzaArrivo = 1;

/// Apart along the drawing plane alone, which lies across y.
float DistanzaSulPiano(Vec3 a, Vec3 b) {
    return Distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

}  // namespace

void SmoothInk::OnStart() {
    teleCamera = Camera::Main();
}

void SmoothInk::OnFrame() {
    // The pen's height grows a little with its own height, as a hand raised nearer the eye.
    const float altezza = Remap(pennello->Position().y, -5, 5, 0.35f, 0.5f);
    pennello->SetLocalScale({0.5f, altezza, 0.5f});

    const auto dita = Input::Touches();
    const int n = std::min(static_cast<int>(dita.size()), tocchiMassimi);
    for (int i = 0; i < n; ++i) {
        const Touch& dito = dita[i];
        const auto colpo =
            Physics::CastRay(teleCamera->ScreenRay(dito.position), portata, layerMask);
        if (colpo) {
            Tocca(dito, *colpo);
        } else if (dito.IsOver() && dito.id == idDito) {
            // Lifted or cancelled off the plane: the stroke still ends, where it last met it.
            Finisci(ultimoColpo);
        }
        if (dito.IsOver()) toccato = false;
    }
}

void SmoothInk::Tocca(const Touch& dito, const RayHit& colpo) {
    if (dito.phase == Touch::Phase::Began) toccato = true;
    if (dito.phase == Touch::Phase::Moved && toccato) {
        Inizia(colpo.point);
        idDito = dito.id;
    } else if (toccato) {
        // A touch that never moves draws nothing.
        return;
    }
    if (dito.id != idDito) return;
    ultimoColpo = colpo.point;
    if (sciaAttuale) {
        Avvicina(*sciaAttuale, colpo.point, velocitaLerp);
    }
    if (dito.IsOver()) Finisci(colpo.point);
}

void SmoothInk::Inizia(Vec3 punto) {
    AppariPennello();
    Play(suoni, 1, 0.1f, 0.5f, 0, true, true);
    pulsanteCancella->SetActive(true);
    pulsanteUndo->SetActive(true);
    Object& scia = prefabTocco->Clone(punto, Quat(), containerScie);
    scia.SetActive(true);
    sciaAttuale = scia;
    toccato = false;
}

void SmoothInk::Finisci(Vec3 punto) {
    idDito = -1;
    if (!sciaAttuale) return;
    Run(FinisciTratto(punto, sciaAttuale));
    oldScia = std::exchange(sciaAttuale, nullptr);
    // An undo pressed while it was drawn hid the button; this stroke can be taken back in its turn.
    pulsanteUndo->SetActive(true);
    ScompariPennello();
}

Routine SmoothInk::FinisciTratto(Vec3 pos, Handle<Object> scia) {
    ++inArrivo;
    float distanza = 1000;
    while (distanza > distanzaArrivo && scia) {
        distanza = DistanzaSulPiano(scia->Position(), pos);
        Avvicina(*scia, pos, velocitaLerp * 2);
        co_await NextFrame();
    }
    --inArrivo;
}

void SmoothInk::Avvicina(Object& scia, Vec3 punto, float velocita) {
    scia.SetPosition(Lerp(scia.Position(), punto, Clamp01(Time::Delta() * velocita)));
    pennello->SetPosition(scia.Position());
}

void SmoothInk::Undo() {
    if (oldScia) oldScia->Destroy();
    pulsanteUndo->SetActive(false);
}

void SmoothInk::Cancella() {
    for (const Handle<Object>& scia : containerScie->Children()) scia->Destroy();
    pulsanteUndo->SetActive(false);
}

int SmoothInk::Tratti() const {
    int tratti = 0;
    for (const Handle<Object>& scia : containerScie->Children()) {
        if (!scia->IsBeingDestroyed()) ++tratti;
    }
    return tratti;
}

void SmoothInk::TogglePennello() {
    pennello->SetActive(!pennello->IsActiveSelf());
}

void SmoothInk::AppariPennello() {
    MirvoTween::Cancella(pennello);
    OmbraPennello(true);
    MirvoTween::Alpha(pennello, 1, durataDissolvenza);
}

void SmoothInk::ScompariPennello() {
    MirvoTween::Cancella(pennello);
    MirvoTween::Alpha(pennello, 0, durataDissolvenza).SetOnComplete([this] {
        OmbraPennello(false);
    });
}

void SmoothInk::OmbraPennello(bool ombra) {
    // A pen faded out must not leave its shadow behind.
    for (const Handle<Renderer>& parte : pennello->GetAllInChildren<Renderer>(Search::All)) {
        parte->castsShadowWhenBlended = ombra;
    }
}

}  // namespace Toys::InchiostroMorbido

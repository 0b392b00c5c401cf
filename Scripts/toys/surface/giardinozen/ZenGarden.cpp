#include "Scripts/toys/surface/giardinozen/ZenGarden.h"

#include "Engine/audio/SoundSource.h"
#include "Engine/physics/Physics.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::GiardinoZen {
namespace {

/// World units a frame at which the raking sounds its loudest, and how fast it follows.
constexpr float movimentoPieno = 0.06f;
constexpr float seguitoFruscio = 8;

}  // namespace

void ZenGarden::OnStart() {
    posizioneOld = rastrelloStartPosition = rastrello->Position();
    strutturaStartPosition = struttura->Position();
    teleCamera = Camera::Main();
}

void ZenGarden::Inizializza(const RenderTexturePtr& maschera) {
    materialeSabbia->Set("_Splatmap", maschera);
}

// Depth

void ZenGarden::Avanza() {
    // Later marks come nearer, so that they lie on what is drawn with them. The mask keeps what
    // was drawn before, so a short way serves, and it is taken back by the wave.
    incremento.z = std::max(incremento.z - velocitaProfondita * Time::Delta(), -profonditaMassima);
    if (!audioIsPlaying) Run(SuonoSabbia());
    Profondita();
}

void ZenGarden::Profondita() {
    Vec3 r = rastrello->Position();
    rastrello->SetPosition({r.x, r.y, rastrelloStartPosition.z + incremento.z});
    Vec3 s = struttura->Position();
    struttura->SetPosition({s.x, s.y, strutturaStartPosition.z + incremento.z});
}

Routine ZenGarden::SuonoSabbia() {
    audioIsPlaying = true;
    Play(suonoSabbia, 1, 0.1f, 0.5f);
    co_await Seconds(2);
    audioIsPlaying = false;
}

// Every frame

void ZenGarden::OnFrame() {
    movimento = 0;
    // Only the rake's own movement counts, not the depth that the fingers give it.
    const Vec3 qui = rastrello->Position();
    if (Vec2(qui) != Vec2(posizioneOld)) {
        movimento = Length(Vec2(qui - posizioneOld));
        Avanza();
        posizioneOld = rastrello->Position();
    }

    // Fingers are known by their ids, so that lifting one leaves the other drawing.
    for (const Touch& touch : Input::Touches()) {
        const auto preso = std::ranges::find(tocchi, touch.id, &Tocco::id);
        if (touch.phase == Touch::Phase::Began) {
            const auto libero = std::ranges::find(tocchi, -1, &Tocco::id);
            if (preso == tocchi.end() && libero != tocchi.end())
                Inizia(*libero, touch, *ditaObj[libero - tocchi.begin()]);
        } else if (preso != tocchi.end()) {
            if (touch.IsOver())
                Finisci(*preso);
            else if (touch.phase == Touch::Phase::Moved)
                Segui(touch, *ditaObj[preso - tocchi.begin()]);
        }
    }
    // A finger that vanished without a word.
    for (Tocco& tocco : tocchi)
        if (tocco.id >= 0 && !Input::FindTouch(tocco.id)) Finisci(tocco);
    Fruscia();
}

Vec3 SullaSabbia(const Camera& telecamera, Vec2 pixel) {
    const Ray raggio = telecamera.ScreenRay(pixel);
    const float lungo =
        std::abs(raggio.direction.z) > 1e-6f ? -raggio.origin.z / raggio.direction.z : 0;
    return raggio.origin + raggio.direction * lungo;
}

Vec3 ZenGarden::PuntoSullaSabbia(const Touch& touch) const {
    return SullaSabbia(*teleCamera, touch.position);
}

bool ZenGarden::SulRastrello(Vec3 punto) const {
    // The camera looks along z, so what lies under the finger is found at its point.
    return static_cast<bool>(Physics2D::TopAt(Vec2(punto), layerMaskRastrello));
}

void ZenGarden::Inizia(Tocco& tocco, const Touch& touch, Object& dito) {
    const Vec3 punto = PuntoSullaSabbia(touch);
    if (SulRastrello(punto)) return;
    tocco.id = touch.id;
    dito.SetPosition({punto.x, punto.y, incremento.z});
    tocco.scia = NuovaScia(dito);
}

void ZenGarden::Segui(const Touch& touch, Object& dito) {
    Avanza();
    const Vec3 punto = PuntoSullaSabbia(touch);
    movimento = std::max(movimento, Length(Vec2(punto - dito.Position())));
    dito.SetPosition({punto.x, punto.y, incremento.z});
}

void ZenGarden::Finisci(Tocco& tocco) {
    // It stays where it was drawn.
    if (tocco.scia) tocco.scia->SetParent(Owner());
    tocco.scia = {};
    tocco.id = -1;
}

Object& ZenGarden::NuovaScia(Object& dito) {
    const auto libera = std::ranges::find_if(scie, [&](const Handle<Object>& scia) {
        return scia && scia->Parent() == Owner() && scia->Get<TrailRenderer>()->PointCount() == 0;
    });
    if (libera != scie.end()) {
        Object& scia = **libera;
        scia.SetParent(dito).SetPosition(dito.Position());
        return scia;
    }
    Object& scia = prefabScia->Clone(dito.Position(), Quat(), dito);
    scia.SetActive(true);
    scie.push_back(scia);
    return scia;
}

void ZenGarden::Fruscia() {
    const float volume = Clamp01(movimento / movimentoPieno);
    const float passo = Clamp01(Time::Delta() * seguitoFruscio);
    fruscio->volume = Lerp(fruscio->volume, 0.8f * volume, passo);
    fruscio->pitch = Lerp(fruscio->pitch, 0.9f + 0.2f * volume, passo);
}

// The wave

void ZenGarden::Cancella() {
    if (isAnimating) return;
    Play(suonoOnda, 1, 0.1f, 0.7f);
    // The water and what it leaves are shown only while it runs: they change with the clock.
    Velature(true);
    onda->color = onda->color.WithAlpha(1);
    Run(Onda());
}

Routine ZenGarden::Onda() {
    isAnimating = true;
    MirvoTween::MuoviY(ondaTrans, ondaAlto->Position().y, tempoOndaEntra)
        .SetLocalCoordinate()
        .SetCurvaAnimazione(ondaEntra);
    co_await Seconds((tempoOndaEntra + tempoSu) / 2);

    for (const Handle<SpriteRenderer>& sasso : sassi)
        MirvoTween::Alpha(Handle<Component>(sasso), 1, tempoOndaEntra / 2);
    co_await Seconds((tempoOndaEntra + tempoSu) / 2);

    // Under the water the sand is smooth again, and the marks begin afresh at the sand.
    for (const Handle<TrailRenderer>& scia : Owner().GetAllInChildren<TrailRenderer>(Search::All))
        if (scia->Owner().tag == tagScia) scia->Clear();
    superficie->Resetta();
    incremento = {};
    Profondita();
    posizioneOld = rastrello->Position();
    MirvoTween::MuoviY(ondaTrans, ondaBasso->Position().y, tempoOndaEsci)
        .SetLocalCoordinate()
        .SetCurvaAnimazione(ondaEsci);
    MirvoTween::Alpha(Handle<Component>(onda), 0, tempoOndaEsci);
    for (const Handle<SpriteRenderer>& sasso : sassi)
        MirvoTween::Alpha(Handle<Component>(sasso), 0, tempoOndaEsci / 2);
    co_await Seconds(tempoOndaEsci);
    Velature(false);
    isAnimating = false;
}

void ZenGarden::Velature(bool mostrate) {
    ondaTrans->SetActive(mostrate);
    for (const Handle<SpriteRenderer>& sasso : sassi) sasso->Owner().SetActive(mostrate);
}

}  // namespace Toys::GiardinoZen

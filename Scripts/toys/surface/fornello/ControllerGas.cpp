/*
 * Turns one finger's strokes into sponge marks that clean the steel's mask, and brings in a
 * freshly greased stove once the mask reads full. A press takes the finger and wakes the paint
 * surface, holding steers the sponge and runs a timer, and lifting leaves the surface to dry and
 * then sleep. When the timer fills, the mask is read and shown; at 100 a coroutine drops the
 * finger, shuts the touch area and changes the stove while it is slid aside.
 */
#include "Scripts/toys/surface/fornello/ControllerGas.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Fornello {
namespace {

/// Seconds for which wet streaks are left to dry once the sponge is lifted.
constexpr float durataAsciugatura = 2.5f;

}  // namespace

void ControllerGas::OnStart() {
    scrittaPercentuale->color = coloreScrittaDisattivata;
    labelPercentuale->color = coloreScrittaDisattivata;
    Sporca();
}

void ControllerGas::Inizializza(const RenderTexturePtr& splatmap) {
    materialeFornello->Set("_Splatmap", splatmap);
}

void ControllerGas::OnPress(Tocco& tocco) {
    // A second finger would pull the one sponge back and forth across the stove.
    if (dito && !dito->IsFinito()) return;
    dito = tocco.Ptr();
    // Time from an earlier stroke is not carried over, so a stroke shorter than
    // `sogliaControlloInSecondi` never reads the mask: with a threshold of 1, dabs of 0.7 s leave
    // the number as it was.
    timerControlloPulizia = 0;
    scriptCheDisegna->SetEnabled(true);
    pennello->SetActive(true);
    Play(suoniSpugna, 1, 0.1f, 0.5f);
    MirvoTween::Scala(spugna, {1.05f, 0.8f, 1.05f}, 0.08f).SetCancellaTweenSimili();
    AttivaScritta();
}

void ControllerGas::OnKeep(Tocco& tocco) {
    if (dito != tocco) return;
    Vec3 voluto = areaSpugna.Clampa(tocco.posizioneWorld);
    voluto.y = spugna->Position().y;
    Insegui(*spugna, voluto, lerp);
    // The turn comes from where the lagging sponge is, not from the finger: at x = 2, with 10
    // degrees a unit, it yaws 20.
    spugna->SetLocalEuler({0, spugna->Position().x * modificatoreGirata, 0});

    timerControlloPulizia += Time::Delta();
    if (timerControlloPulizia >= sogliaControlloInSecondi) ControllaPulizia();
}

void ControllerGas::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito = nullptr;
    // The surface stays enabled here; `OnLateFrame` counts up from this zero and switches it off.
    tempoFermo = 0;
    pennello->SetActive(false);
    MirvoTween::Scala(spugna, 1, 0.2f)
        .SetCurva(CurvaAnimazione::BackOut())
        .SetCancellaTweenSimili();
    DisattivaScritta();
}

void ControllerGas::AttivaScritta() {
    for (const Handle<UiText>& scritta : {scrittaPercentuale, labelPercentuale})
        MirvoTween::Colore(scritta, coloreScrittaAttiva, 0.5f).SetCancellaTweenSimili();
}

void ControllerGas::DisattivaScritta() {
    for (const Handle<UiText>& scritta : {scrittaPercentuale, labelPercentuale})
        MirvoTween::Colore(scritta, coloreScrittaDisattivata, 0.5f).SetCancellaTweenSimili();
}

void ControllerGas::ControllaPulizia() {
    timerControlloPulizia = 0;
    if (IsPulito() >= 100) Resetta();
}

int ControllerGas::IsPulito() {
    // The 2 is thrown in on top of the measured share, so the stove changes at about 98 measured.
    const int percentuale = PercentualeCoperta(*scriptCheDisegna, 2);
    MostraPercentuale(percentuale);
    return percentuale;
}

void ControllerGas::MostraPercentuale(int percentuale) {
    scrittaPercentuale->text = std::to_string(percentuale);
}

void ControllerGas::Resetta() {
    if (!isResettando) Run(ResetCoroutine());
}

void ControllerGas::OnLateFrame() {
    // Dry steel does not change, so nothing need be worked out or drawn again.
    if (IsStrofinando() || !scriptCheDisegna->IsEnabled()) return;
    tempoFermo += Time::Delta();
    if (tempoFermo > durataAsciugatura) scriptCheDisegna->SetEnabled(false);
}

void ControllerGas::Sporca() {
    // Each stove has its own spills, in the same places for the same count.
    const float seme = static_cast<float>(fornelliPuliti % 16);
    // A count of 3 gives (21.9, 9.3); a count of 16 wraps to 0 and the first pattern returns.
    const Vec4 spostamento(7.3f * seme, 3.1f * seme, 0, 0);
    materialeSporco->Set("_Seme", spostamento);
    textureSporco->Apply(*materialeSporco);
    materialeFornello->Set("_Seme", spostamento).Set("_Sporco", textureSporco);
}

Routine ControllerGas::ResetCoroutine() {
    constexpr float xFuori = 21;
    constexpr float durata = 0.5f;

    isResettando = true;
    Play(suonoCompletato, 1, 0, 1);
    scintille->Play();
    // The finger's touch is cut off with its area, and gets no release.
    if (dito) OnRelease(*dito);
    trigger->SetActive(false);
    co_await RealSeconds(1);

    Play(suoniScorre, 1, 0.05f, 0.6f);
    MirvoTween::MuoviX(containerSfondo, xFuori, durata).SetCurva(CurvaAnimazione::Esponenziale());
    co_await RealSeconds(durata);

    // The count must rise before `Sporca`, which derives the pattern from it. The zero is then
    // written directly, since `IsPulito` would add its two points.
    scriptCheDisegna->Resetta();
    ++fornelliPuliti;
    Sporca();
    MostraPercentuale(0);
    Play(suoniScorre, 0.9f, 0.05f, 0.6f);
    MirvoTween::MuoviX(containerSfondo, 0, durata)
        .SetFrom(-xFuori)
        .SetCurva(CurvaAnimazione::Logaritmica());
    co_await RealSeconds(durata);

    isResettando = false;
    trigger->SetActive(true);
}

}  // namespace Toys::Fornello

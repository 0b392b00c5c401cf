#include "Scripts/toys/surface/stilografica/ControllerStilografica.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Stilografica {
namespace {

/// Kept for the nib's scratch, so that one never cuts off another.
constexpr int canaleGraffio = 3;
/// Seconds: the pen's lean into a stroke and back.
constexpr float durataInclinazione = 0.1f;
/// Seconds after which the freshest ink is as dark as it will get.
constexpr double asciugatura = 6;

}  // namespace

void ControllerStilografica::OnStart() {
    Run(Avvio());
}

Routine ControllerStilografica::Avvio() {
    SetCanTap(false);
    posizioneInizialePenna = pennelloTransform->Position();
    coloreSelezionatoIndice = -1;
    CambiaColore();
    inizioFoglio = Time::Now();
    co_await Seconds(0.1f);
    avviato = true;
    if (inizializzato) SetCanTap(true);
}

void ControllerStilografica::Inizializza(const RenderTexturePtr& splatmap) {
    materialeCarta->Set("_Splatmap", splatmap);
    inizializzato = true;
    if (avviato) SetCanTap(true);
}

void ControllerStilografica::SetCanTap(bool valore) {
    canTap = valore;
    triggerTouchable->SetEnabled(valore);
    if (valore) return;
    triggerTouchable->CancellaTuttiTocchi();
    // A cancelled touch has no release, and its pen would go on writing.
    if (dito) OnRelease(*dito);
}

void ControllerStilografica::OnPress(Tocco& tocco) {
    if (dito && !dito->IsFinito()) return;
    dito = tocco.Ptr();
    FinisciTratto(*pennelloScia);
    toccoGiu = false;
    avvicinamento.Stop();
    // A frame later the pen flies to the finger, and only once it is there does it ink.
    avvicinamento = After(NextFrame(), [this] {
        tweenAvvicinamento =
            MirvoTween::Muovi(pennelloTransform, dito->posizioneWorld, durataAvvicinamento);
        avvicinamento = After(Seconds(durataAvvicinamento), [this] { toccoGiu = true; });
    });
    Inclina(direzionePremuto);
    direzionePrecedente = Vec3(0);
}

void ControllerStilografica::OnBeginDrag(Tocco& tocco) {
    if (dito != tocco) return;
    Play(suoniPennello, 1, 0.1f, 1, canaleGraffio, false, false);
}

void ControllerStilografica::OnDrag(Tocco& tocco) {
    if (dito != tocco || !tocco.isOnGameObject) return;
    if (toccoGiu) pennelloScia->emitting = true;
    VibrationManager::Instance()->Vibra(6, true, 100);
    const Vec3 direzione = tocco.deltaPosizioneWorldSmooth;
    if (glm::length(direzione) > 1e-5f && glm::length(direzionePrecedente) > 1e-5f) {
        const float coseno = glm::clamp(
            glm::dot(glm::normalize(direzione), glm::normalize(direzionePrecedente)), -1.0f, 1.0f);
        const bool svolta = glm::degrees(std::acos(coseno)) > angoloGraffio + 1e-3f;
        if (svolta && !AudioManager::Instance()->IsChannelPlaying(canaleGraffio)) Graffia();
    }
    direzionePrecedente = direzione;
}

void ControllerStilografica::Graffia() {
    Play(suoniPennello, 1, 0.1f, 1, canaleGraffio, false, false);
}

void ControllerStilografica::OnKeep(Tocco& tocco) {
    // Only the finger that pressed the paper steers the pen.
    if (dito != tocco || !tocco.oggettoPremuto) return;
    if (!toccoGiu || MirvoTween::IsTweening(tweenAvvicinamento)) return;
    const float quota = glm::clamp(Time::Delta() * velocitaLerp, 0.0f, 1.0f);
    pennelloTransform->SetPosition(
        Lerp(pennelloTransform->Position(), tocco.posizioneWorld, quota));
}

void ControllerStilografica::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito = nullptr;
    // A release quicker than the approach must not leave it to ink the next stroke's way in.
    avvicinamento.Stop();
    FinisciTratto(*pennelloScia);
    toccoGiu = false;
    Inclina(direzioneNormale);
}

void ControllerStilografica::Inclina(const Handle<Object>& posa) {
    if (tweenInclinazione) MirvoTween::Cancella(tweenInclinazione);
    tweenInclinazione = MirvoTween::Ruota(pivotPennaInterno, posa->Rotation(), durataInclinazione);
}

void ControllerStilografica::CambiaColore() {
    coloreSelezionatoIndice = (coloreSelezionatoIndice + 1) % std::ssize(coloriInchiostro);
    coloreSelezionato = coloriInchiostro[coloreSelezionatoIndice];
    if (coloreSelezionatoImmagine) coloreSelezionatoImmagine->color = coloreSelezionato;
    materialeCarta->Set("_ColoreInchiostro", coloreSelezionato);
}

void ControllerStilografica::PremiColore() {
    Play(suonoInchiostro, 1.1f, 0.1f, 0.6f);
    CambiaColore();
}

void ControllerStilografica::Sfoglia(int passo) {
    Play(suoniFoglio, 1, 0.08f, 0.7f);
    CambiaLettera(passo);
}

void ControllerStilografica::PremiCancella() {
    Play(suoniFoglio, 0.85f, 0.05f, 0.8f);
    CancellaTela();
}

void ControllerStilografica::CambiaLettera(int passo) {
    const int numero = static_cast<int>(listaLettere.size());
    letteraIndice += passo;
    if (letteraIndice >= numero) letteraIndice = 0;
    if (letteraIndice < 0) letteraIndice = numero - 1;
    scrittaLettera->text = std::string(1, listaLettere[letteraIndice]);
    CancellaTela();
}

void ControllerStilografica::CancellaTela() {
    scriptCheDisegna->Resetta();
    inizioFoglio = Time::Now();
    ultimoInchiostro = -asciugatura;
    MirvoTween::Muovi(pennelloTransform, posizioneInizialePenna, 0.1f);
}

void ControllerStilografica::OnFrame() {
    AggiornaOrologio();
}

void ControllerStilografica::AggiornaOrologio() {
    // Only while some ink may still be wet, so that a dry sheet is not drawn again every frame.
    const double adesso = Time::Now() - inizioFoglio;
    if (pennelloScia->emitting) ultimoInchiostro = adesso;
    if (adesso - ultimoInchiostro > asciugatura) return;
    const float eta = static_cast<float>(glm::clamp(adesso / periodoInchiostro, 0.0, 1.0));
    pennelloScia->SetColor(Color(1, eta, 0, 1));
    materialeCarta->Set("_Foglio", Vec4(static_cast<float>(adesso), periodoInchiostro, 0, 0));
}

}  // namespace Toys::Stilografica

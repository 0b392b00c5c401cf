/*
 * Runs the ink canvas: a touch leads a brush whose trail paints, and drops pooled splats along its
 * way. IsPronto gates the drawing and is true once the pool is ready and no canvas is being
 * changed. PoolInizializzato picks the first colour and calls MettiTela, which clears the painting
 * and slides the canvas in; TogliTela slides it out and ends in MettiTela again. A touch passes
 * through OnPress, OnKeep and OnRelease, which share `dito`, the one finger that draws.
 */
#include "Scripts/toys/surface/telainchiostro/ControllerTela.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::TelaInchiostro {

// Everything waits out of play until the tween in MettiTela ends and switches the button and the
// touch area on.
void ControllerTela::OnStart() {
    tela->SetPosition(posizioneTelaSu->Position());
    trailPennello->SetEnabled(false);
    touchable->SetActive(false);
    bottoneColore->SetActive(false);
}

void ControllerTela::Inizializza(const RenderTexturePtr& splatmap) {
    materialeTela->Set("_Splatmap", splatmap);
}

void ControllerTela::PoolInizializzato() {
    poolInizializzato = true;
    spruzzi.clear();
    for (const Handle<Object>& oggetto : poolSpruzzi->oggettiPool)
        spruzzi.push_back(oggetto->Get<SpruzzoInchiostro>());
    // From -1 the step below lands on index 0, the first colour.
    coloreAttuale = -1;
    ColoreSuccessivo();
    MettiTela();
}

void ControllerTela::MettiTela() {
    // The painting is cleared while the canvas is out of view. Input returns 0.55 s later, after
    // the delay of 0.25 and the slide of 0.3.
    scriptDisegno->Resetta();
    isChangingTela = true;
    Play(suoniTela, 1, 0.05f, 0.5f);
    MirvoTween::Muovi(tela, posizioneTela->Position(), 0.3f)
        .SetFrom(posizioneTelaSu->Position())
        .SetDelay(0.25f)
        .SetCurva(CurvaAnimazione::Logaritmica())
        .SetOnComplete([this] {
            bottoneColore->SetActive(true);
            isChangingTela = false;
            touchable->SetActive(true);
        });
}

void ControllerTela::TogliTela() {
    // Ignores a second request during a change. The flag stays set through MettiTela, so a whole
    // change takes about 0.85 s.
    if (isChangingTela || !poolInizializzato) return;
    bottoneColore->SetActive(false);
    touchable->SetActive(false);
    // A touch that the canvas has lost has no release, and its trail would go on painting.
    dito = nullptr;
    trailPennello->SetEnabled(false);
    pennelloSprite->Owner().SetActive(false);
    BloccaSpruzzi();
    isChangingTela = true;
    Play(suoniTela, 0.8f, 0.05f, 0.5f);
    MirvoTween::Muovi(tela, posizioneTelaSu->Position(), 0.3f)
        .SetFrom(posizioneTela->Position())
        .SetCurva(CurvaAnimazione::Esponenziale())
        .SetOnComplete([this] { MettiTela(); });
}

void ControllerTela::PremiColore() {
    // A lower plop than the drips': the brush dipped in the next pot.
    Play(suoniGocce, 0.7f, 0.05f, 0.5f);
    ColoreSuccessivo();
}

void ControllerTela::PremiColorePuro(Color puro) {
    Play(suoniGocce, 0.7f, 0.05f, 0.5f);
    ApplicaColore(puro);
}

void ControllerTela::ColoreSuccessivo() {
    // Wraps round: with six colours, index 5 is followed by 0. `colori` must not be empty, for the
    // remainder would divide by zero.
    coloreAttuale = (coloreAttuale + 1) % std::ssize(colori);
    ApplicaColore(colori[coloreAttuale]);
}

// Leaves coloreAttuale alone, so after a pure colour the stepping goes on from where it was: index
// 2, then pure blue, then index 3. The drops still running in the old colour are ended.
void ControllerTela::ApplicaColore(Color nuovo) {
    colore = nuovo;
    trailPennello->SetColor(nuovo.WithAlpha(1));
    pennelloSprite->color = nuovo;
    if (setole) setole->Set(Property::color, nuovo);
    if (immagineColoreSelezionato) immagineColoreSelezionato->color = nuovo.WithAlpha(0.75f);
    BloccaSpruzzi();
}

void ControllerTela::BloccaSpruzzi() {
    for (const Handle<SpruzzoInchiostro>& spruzzo : spruzzi) {
        if (spruzzo && spruzzo->goccia && spruzzo->goccia->Owner().IsActiveSelf())
            spruzzo->goccia->Distruggi();
    }
}

int ControllerTela::GocceAttive() const {
    int attive = 0;
    // Counts over the pool's own list, which `spruzzi` may trail until Spruzza meets a newly grown
    // copy.
    for (const Handle<Object>& oggetto : poolSpruzzi->oggettiPool)
        attive += oggetto->IsActiveSelf();
    return attive;
}

void ControllerTela::OnPress(Tocco& tocco) {
    // A second finger is refused while the first still draws; a finished touch may be replaced.
    if (!IsPronto() || !tocco.isOnGameObject || (dito && !dito->IsFinito())) return;
    dito = tocco.Ptr();
    distanzaPercorsa = 0;
    posizioneVoluta = tocco.posizioneWorld;
    // The brush jumps to the finger before the trail is cleared and enabled, or a stroke would run
    // across from where it last stood.
    pennello->SetPosition(posizioneVoluta);
    trailPennello->Clear();
    trailPennello->SetEnabled(true);
    pennelloSprite->Owner().SetActive(true);
    Spruzza(tocco.posizioneWorld);
}

void ControllerTela::OnKeep(Tocco& tocco) {
    if (!IsPronto() || dito != tocco || !tocco.oggettoPremuto) return;
    posizioneVoluta = tocco.posizioneWorld;
    distanzaPercorsa += glm::length(tocco.deltaPosizioneWorld);
    // The threshold is drawn anew at each call. Moving 0.05 a call, the finger never drops a splat
    // at 0.1, does so about half the time at 0.15, and practically always at 0.2.
    if (distanzaPercorsa <= Random().Range(0.1f, 0.2f)) return;
    distanzaPercorsa = 0;
    Spruzza(tocco.posizioneWorld);
}

void ControllerTela::OnRelease(Tocco& tocco) {
    if (dito != tocco) return;
    dito = nullptr;
    // The trail stays on for two more frames after the release. A new press in the meantime sets
    // `dito`, and then the brush must stay.
    After(Frames(2), [this] {
        if (dito) return;
        trailPennello->SetEnabled(false);
        pennelloSprite->Owner().SetActive(false);
    });
    if (!IsPronto() || !tocco.isOnGameObject) return;
    // A tap or a short stroke already has its splat from OnPress; only a finger that ends over 0.5
    // from its start leaves a last one.
    if (glm::distance(tocco.posizioneWorld, tocco.posizioneInizialeWorld) <= 0.5f) return;
    posizioneVoluta = tocco.posizioneWorld;
    Spruzza(tocco.posizioneWorld);
}

void ControllerTela::EventoAccelerometro(Vec3 accelerazione) {
    if (!poolInizializzato) return;
    // Reaches idle copies too, so a drop taken from the pool starts with the current lean.
    for (const Handle<SpruzzoInchiostro>& spruzzo : spruzzi) {
        if (spruzzo) spruzzo->SetAccelerazione(accelerazione);
    }
}

void ControllerTela::Spruzza(Vec3 posizione) {
    const Handle<Object> oggetto = poolSpruzzi->Instantiate(posizioneSpruzzoIniziale->Position());
    if (!oggetto) return;
    const Handle<SpruzzoInchiostro> spruzzo = oggetto->Get<SpruzzoInchiostro>();
    if (!spruzzo) return;
    // A copy that the pool has just grown is not in the list yet.
    if (std::ranges::find(spruzzi, spruzzo) == spruzzi.end()) spruzzi.push_back(spruzzo);
    if (Random().Value() < 0.3f) Play(suoniGocce, 1, 0, 0.2f, 0, false, true);
    // Rises with each splat, so newer ink is drawn over older.
    ++layerOrder;
    spruzzo->SpruzzaPosizione(posizione, colore, layerOrder);
}

void ControllerTela::OnFrame() {
    if (!IsPronto()) return;
    // At 60 frames a second the brush covers a third of the remaining way each frame. The clamp
    // keeps a frame longer than 0.05 s from overshooting the finger.
    const float quota = glm::clamp(Time::Delta() * velocitaPennello, 0.0f, 1.0f);
    pennello->SetPosition(Lerp(pennello->Position(), posizioneVoluta, quota));
}

}  // namespace Toys::TelaInchiostro

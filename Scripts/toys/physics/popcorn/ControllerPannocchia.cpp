/*
 * Runs the popcorn game: a finger moves a trigger volume over the cob, and each kernel it meets
 * pops and is counted. The volume is never switched off but parked far below, so its position
 * alone tells whether it is rubbing. When the count reaches the kernels of one cob, a routine
 * closes touch, swaps in a copy of the untouched first cob, readies its kernels and opens touch
 * again. Kernels must be readied before touch opens, since popping only plays animations prepared
 * earlier.
 */
#include "Scripts/toys/physics/popcorn/ControllerPannocchia.h"

#include "Engine/math/Random.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Popcorn {

// Builds the flight, spin, fade and growth paused, and keeps them after completion, so that
// `Esplodi` only has to play them. The path is in world space, so this must run once the cob
// stands in its final place; a cob still sliding in would leave its popcorn flying from the wrong
// height.
void ChiccoMais::Inizializza() {
    popCornSpriteRenderer->sprite =
        spritePopCorn[Random().Range(0, static_cast<int>(spritePopCorn.size()))];

    // Forward points into the cob, so subtracting it leads outwards. For a kernel at {0, 0, -0.7}
    // with forward +z, height 2 and distance 5, the path starts at z = -1 and `arrivo` is {r, 2,
    // -5.7}. The last point has the fixed height -6, whatever the kernel's own.
    const Vec3 p = Owner().Position(), avanti = Owner().Forward();
    const Vec3 piatto{avanti.x, 0, avanti.z};
    const float r = Random().Range(-3.0f, 3.0f);
    const float h = altezzaScoppioPopCorn, d = distanzaScoppioPopCorn;
    const Vec3 inizio = p - 0.3f * avanti;
    const Vec3 arrivo{p.x - d * piatto.x + r, p.y + h, p.z - d * piatto.z};
    curvaBezier = CurvaBezier(inizio, inizio + Vec3(0, h, 0), arrivo, {arrivo.x, -6, arrivo.z});

    tweenPopCorn = MirvoTween::Muovi(popCorn, curvaBezier, 1)
                       .SetIniziaInPausa()
                       .SetNonEliminareOnComplete()
                       .SetCurva(TipoCurvaAnimazione::Lineare);
    tweenRotazionePopCorn = MirvoTween::RuotaZ(popCorn, Random().Range(-180.0f, 180.0f), 0.5f)
                                .SetAdditivo()
                                .SetIniziaInPausa()
                                .SetNonEliminareOnComplete();
    // Faded out halfway through its flight, it is not drawn for the rest of it.
    tweenScomparsaPopCorn = MirvoTween::Alpha(popCornSpriteRenderer, 0, 0.5f)
                                .SetIniziaInPausa()
                                .SetNonEliminareOnComplete()
                                .SetOnComplete([sprite = popCornSpriteRenderer] {
                                    // The sprite goes with its cob, which is destroyed half a
                                    // second after its last pop, about when this fade ends; hence
                                    // the check.
                                    if (sprite) sprite->SetEnabled(false);
                                });
    tweenComparsaPopCorn = MirvoTween::Scala(popCorn, 0.8f, 0.2f)
                               .SetIniziaInPausa()
                               .SetNonEliminareOnComplete()
                               .SetCurva(TipoCurvaAnimazione::BackOut);
    popCorn->SetRotation(LookRotation({0, 0, -1}));
}

// Needs `Inizializza` first, which creates the tweens. The collider goes off at once, so that the
// finger cannot pop and count the same kernel again.
void ChiccoMais::Esplodi() {
    sphereCollider->SetEnabled(false);
    meshRenderer->SetEnabled(false);
    popCorn->SetActive(true);
    popCorn->SetPosition(Owner().Position());
    tweenPopCorn->PlayTween();
    tweenRotazionePopCorn->PlayTween();
    tweenScomparsaPopCorn->PlayTween();
    popCorn->SetLocalScale(0.5f);
    tweenComparsaPopCorn->PlayTween();
}

void Pannocchia::Inizializza() {
    // The husk shrinks along y towards its own origin and is then switched off.
    MirvoTween::ScalaY(foglie, 0, 0.5f)
        .SetCurva(TipoCurvaAnimazione::Smooth)
        .SetOnComplete([foglie = foglie] { foglie->SetActive(false); });
    for (const Handle<ChiccoMais>& chicco : chicchi) chicco->Inizializza();
    // The touch source is switched on by `ControllerPannocchia::SetCanTap`, once the cob is ready.
}

void Pannocchia::PrendiChicchiIniziali() {
    chicchi = Owner().GetAllInChildren<ChiccoMais>(Search::All);
}

void TriggerPannocchia::OnOverlapBegin(Collider& other) {
    // Whatever has no kernel script is passed over before any sound or count.
    auto chicco = other.Owner().Get<ChiccoMais>();
    if (!chicco) return;
    chicco->Esplodi();
    Play(suonoPopCorn, 1, 0.1f, 1, 0, true);
    controllerPannocchia->AumentaPunteggio();
}

void ControllerPannocchia::OnStart() {
    Run(Inizia());
}

Routine ControllerPannocchia::Inizia() {
    // Copied before the husk peels or a kernel pops, so that later cobs start whole.
    prefabPannocchia = pannocchiaOriginale->Clone(Vec3(), Quat(), containerPannocchie);
    prefabPannocchia->SetActive(false);
    // Every later cob starts untouchable, until its kernels are ready.
    prefabPannocchia->Get<Pannocchia>()->touchable->SetEnabled(false);
    SetCanTap(false);
    pannocchiaAttiva = pannocchiaOriginale;
    scriptPannocchiaAttiva = pannocchiaOriginale->Get<Pannocchia>();
    co_await RealSeconds(0.5f);
    scriptPannocchiaAttiva->Inizializza();
    Play(suonoFoglie, 1, 0.1f, 0.7f);
    SetCanTap(true);
}

void ControllerPannocchia::EntraTrigger(Tocco& tocco) {
    if (!canTap || !tocco.isOnGameObject) return;
    // A finger that landed elsewhere, on a control, rubs nothing when it slides on.
    if (tocco.inizializziato && !ditoPremuto) return;
    // Remembered across surfaces, so a finger that began on the cob or the background may slide
    // onto the other.
    ditoPremuto = true;
    if (std::ranges::find(superficiSotto, tocco.gameObject) == superficiSotto.end())
        superficiSotto.push_back(tocco.gameObject);
    triggerPannocchia->SetPosition(tocco.posizioneWorld);
    // Entering a surface counts as well as pressing, which also calls off a parking still pending
    // from an earlier lift.
    ++tocchiIniziati;
}

void ControllerPannocchia::MuoviTrigger(Tocco& tocco) {
    // While the volume is parked a move does nothing: only `EntraTrigger` can bring it back.
    if (tocco.isOnGameObject && IsTriggerAcceso())
        triggerPannocchia->SetPosition(tocco.posizioneWorld);
}

void ControllerPannocchia::EsciTrigger(Tocco& tocco) {
    std::erase(superficiSotto, tocco.gameObject);
    // Still down: it may come back on.
    if (superficiSotto.empty()) triggerPannocchia->SetPosition(parcheggio);
}

void ControllerPannocchia::RilasciaTrigger(Tocco&) {
    // Held on until the physics has seen it, so that a quick tap pops what it lands on.
    superficiSotto.clear();
    ditoPremuto = false;
    // With a lift at count 4 and a new press within 0.05 seconds, the count is 5 and the volume
    // stays under the new finger.
    After(RealSeconds(0.05f), [this, tocco = tocchiIniziati] {
        if (tocco == tocchiIniziati) triggerPannocchia->SetPosition(parcheggio);
    });
}

// Parks without the delay of a lift, because the cob is about to leave.
void ControllerPannocchia::SpegniTrigger() {
    superficiSotto.clear();
    ditoPremuto = false;
    triggerPannocchia->SetPosition(parcheggio);
}

bool ControllerPannocchia::IsTriggerAcceso() const {
    return triggerPannocchia->Position() != parcheggio;
}

void ControllerPannocchia::AumentaPunteggio() {
    ++chicchiScoppiati;
    VibrationManager::Instance()->VibraMedium(true, 0);
    // Equality lets the cob be scored once; the count starts again only when the next cob is
    // ready.
    if (chicchiScoppiati != chicchiIniziali) return;
    ++pannocchieScoppiate;
    scrittaPunteggio->text = std::to_string(pannocchieScoppiate);
    if (!isCambiandoPannocchia) Run(CambiaPannocchia());
}

// Acts on whichever cob is active now, so `CambiaPannocchia` closes the old one before the swap
// and opens the new one after it.
void ControllerPannocchia::SetCanTap(bool valore) {
    canTap = valore;
    touchableSfondo->SetEnabled(valore);
    if (scriptPannocchiaAttiva) scriptPannocchiaAttiva->touchable->SetEnabled(valore);
}

// Takes 1.5 seconds in three equal parts: the old cob slides out, the new one slides in, and its
// husk peels. Touch stays closed throughout.
Routine ControllerPannocchia::CambiaPannocchia() {
    isCambiandoPannocchia = true;
    SetCanTap(false);
    SpegniTrigger();
    Play(suonoCambio, 1, 0.1f, 0.6f);
    MirvoTween::MuoviY(pannocchiaAttiva, -11, 0.5f).SetCurva(TipoCurvaAnimazione::BackIn);
    co_await RealSeconds(0.5f);

    // The last popcorn has had its half second to fade, and goes with the cob.
    pannocchiaAttiva->Destroy();
    Object& nuova = prefabPannocchia->Clone(Vec3(0, 11, 0), Quat(), containerPannocchie);
    nuova.SetActive(true);
    pannocchiaAttiva = nuova;
    scriptPannocchiaAttiva = nuova.Get<Pannocchia>();
    MirvoTween::MuoviY(pannocchiaAttiva, 0, 0.5f).SetCurva(TipoCurvaAnimazione::BackOut);
    co_await RealSeconds(0.5f);

    // Kernel tweens are kept when they finish, so the spent ones are cleared before the new cob
    // adds its own.
    MirvoTween::CancellaTweenCompletati();
    scriptPannocchiaAttiva->Inizializza();
    Play(suonoFoglie, 1, 0.1f, 0.7f);
    chicchiScoppiati = 0;
    co_await RealSeconds(0.5f);

    SetCanTap(true);
    isCambiandoPannocchia = false;
}

std::vector<Handle<Object>> ControllerPannocchia::CreaFilaPopCorn() {
    const Vec3 da = posizioneIniziale->Position(), verso = posizioneFinale->Position();
    // Rounded down, and the first kernel sits on the start itself. Ends closer together than one
    // spacing give an empty row.
    const int quanti = static_cast<int>(std::floor(Distance(da, verso) / spessoreChicco));
    const Vec3 passo = Normalized(verso - da) * spessoreChicco;
    std::vector<Handle<Object>> fila;
    for (int i = 0; i < quanti; ++i)
        fila.push_back(prefabPopCorn->Clone(da + passo * float(i), Quat(), containerPopCorn));
    return fila;
}

void ControllerPannocchia::PrendiChicchiIniziali() {
    // Counted on the first cob alone, which is enough because the later ones are its copies.
    chicchiIniziali =
        static_cast<int>(pannocchiaOriginale->GetAllInChildren<ChiccoMais>(Search::All).size());
}

}  // namespace Toys::Popcorn

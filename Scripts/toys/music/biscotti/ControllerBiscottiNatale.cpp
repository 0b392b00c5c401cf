/*
 * Runs the cookie game as a cycle. OnStart schedules the first Sforna, which deals shapes to
 * cookies and cavities, slides the tray in and frees the cookies. A cavity's overlap callback then
 * settles matching cookies, and when none is left active Chiudi closes the box, sends it off and
 * starts the next Sforna. The cookies are reused from batch to batch, their container passing from
 * the tray to the controller's own object and then to the box. The waits in the two routines are
 * matched to their tweens, so change them together.
 */
#include "Scripts/toys/music/biscotti/ControllerBiscottiNatale.h"

#include "Engine/math/Random.h"
#include "Engine/physics/Physics.h"
#include "Engine/platform/Log.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/RandomizerNonRipete.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Biscotti {
namespace {

/// How far above what lies below it the print of a held cookie floats.
constexpr float sollevamentoStampa = 0.012f;

}  // namespace

// The cookie

void BiscottoNatalizio::CambiaBiscotto(TipoBiscotto nuovo) {
    tipo = nuovo;
    ApplicaBiscotto();
}

void BiscottoNatalizio::ApplicaBiscotto() {
    // The enum's value indexes both mesh lists, so each needs an entry for every shape, in the
    // enum's order.
    const auto indice = static_cast<size_t>(tipo);
    meshFilter->mesh = controller->listaMesh[indice];
    meshFilterOmbra->mesh = controller->listaMeshCollider[indice];
    stampa->mesh = controller->listaMesh[indice];
    meshCollider->SetMesh(controller->listaMeshCollider[indice]);
}

void BiscottoNatalizio::SetAttivo(bool valore) {
    attivo = valore;
    // A boxed cookie is kinematic so that physics does not fight the tweens and parents that move
    // it from then on.
    myRigidbody->SetKinematic(!valore);
    Owner().SetLayer(valore ? layerAttivo : layerDisattivo);
    myRigidbody->Wake();
    if (presa) presa->SetEnabled(valore);
    // Ends any touch still on the cookie, so a finger cannot go on dragging it once it is
    // inactive.
    if (!valore) touchable->DistruggiTuttiTocchi();
}

void BiscottoNatalizio::OnFrame() {
    const bool preso = attivo && IsPreso();
    if (stampa->IsEnabled() != preso) stampa->SetEnabled(preso);
    if (!preso) return;
    const Vec3 centro = Owner().Position();
    const auto sotto = Physics::CastRay({centro, Axis::down}, 20, LayerBit(Layers::normal));
    // With nothing within 20 units below, the print is hidden for this frame; the next one enables
    // it again and casts anew.
    if (!sotto) return stampa->SetEnabled(false);
    // Level, and turned only as the cookie is about the vertical.
    const Vec3 avanti = Owner().Forward();
    // The tiny push along z gives LookRotation a direction even when the cookie's forward points
    // straight up or down and its level part is zero.
    stampa->Owner()
        .SetPosition(sotto->point + Vec3(0, sollevamentoStampa, 0))
        .SetRotation(LookRotation(Vec3(avanti.x, 0, avanti.z) + Vec3(0, 0, 1e-4f)));
}

void BiscottoNatalizio::OnContactBegin(const Contact& contatto) {
    // Crumbs need a contact faster than 1 and a draw above 0.7, so about three hard knocks in ten
    // shed them.
    if (Random().Value() <= 0.7f || contatto.Speed() <= 1) return;
    particelleBriciole->Owner().SetPosition(contatto.point);
    particelleBriciole->Play();
}

// The cavity

void IncavoBiscotti::CambiaTipo(TipoBiscotto tipo) {
    tipoBiscotto = tipo;
    AggiornaTipo();
}

void IncavoBiscotti::AggiornaTipo() {
    meshIcona->mesh = controller->listaMesh[static_cast<size_t>(tipoBiscotto)];
}

Vec3 IncavoBiscotti::PostoBiscotto(int contenuti) const {
    // The casts avoid whole-number division. With 7 places, a count of 0 gives A and 3 gives the
    // point 3/7 of the way to B; the clamp holds larger counts at B.
    const float t = Clamp01(static_cast<float>(contenuti) / static_cast<float>(biscottiMassimi));
    return Lerp(limitePosizioniDaAssumere_A->Position(), limitePosizioniDaAssumere_B->Position(),
                t);
}

void IncavoBiscotti::OnOverlapStay(Collider& altro) {
    if (IsPieno()) return;
    const Handle<BiscottoNatalizio> biscotto = controller->PrendiBiscotto(altro.BodyObject());
    // A held cookie is passed over until it is let go, when a later call takes it. The test for an
    // active one keeps a settled cookie, which still overlaps the cavity, from being counted
    // again.
    if (!biscotto || !biscotto->IsAttivo() || biscotto->IsPreso()) return;
    Object& oggetto = biscotto->Owner();

    if (biscotto->tipo == tipoBiscotto) {
        // Must come before the tweens and before ControllaScatolaConclusa, which counts the
        // cookies still active.
        biscotto->SetAttivo(false);
        // Uses the count before it goes up, so the first cookie gets place 0.
        MirvoTween::Muovi(oggetto, PostoBiscotto(biscottiContenuti), 0.3f);
        MirvoTween::Ruota(oggetto, limitePosizioniDaAssumere_A->Rotation(), 0.3f);
        Play(controller->suonoInsert, 1, 0, 0.5f, 0, false, true);
        ++biscottiContenuti;
        VibrationManager::Instance()->VibraHeavy(true, 0);
        // A cookie of the wrong shape is thrown out once its centre is below world height 0, so
        // one merely resting higher over the cavity is left alone. At a `velocitaSputo` of 10 it
        // leaves at 10 upward and 5 along z.
        controller->ControllaScatolaConclusa();
    } else if (oggetto.Position().y < 0) {
        biscotto->myRigidbody->SetVelocity(Vec3(0, velocitaSputo, 0.5f * velocitaSputo));
        Play(suonoSputo, 1, 0.1f, 1, 4, true, false);
    }
}

// The controller

Handle<BiscottoNatalizio> ControllerBiscottiNatale::PrendiBiscotto(const Object& oggetto) const {
    // Matches by the object's address, not by its name or shape; an object that is no cookie gives
    // an empty handle, which callers must test.
    const auto trovato = std::ranges::find_if(
        listaBiscotti, [&](const Handle<BiscottoNatalizio>& b) { return &b->Owner() == &oggetto; });
    return trovato == listaBiscotti.end() ? Handle<BiscottoNatalizio>() : *trovato;
}

bool ControllerBiscottiNatale::IsBiscottoAttivo(const Object& oggetto) const {
    const Handle<BiscottoNatalizio> biscotto = PrendiBiscotto(oggetto);
    return biscotto && !biscotto->myRigidbody->IsKinematic();
}

void ControllerBiscottiNatale::SetBiscottiAttivi(bool valore) {
    for (const Handle<BiscottoNatalizio>& biscotto : listaBiscotti) biscotto->SetAttivo(valore);
}

void ControllerBiscottiNatale::AncoraBiscotti(Object& parent) {
    containerBiscotti->SetParent(parent, true);
}

void ControllerBiscottiNatale::RotazioneForno() {
    pernoCamera->SetRotation(rotazioneCameraForno->Rotation());
}

void ControllerBiscottiNatale::RotazioneTavolo() {
    pernoCamera->SetRotation(rotazioneCameraTavolo->Rotation());
}

void ControllerBiscottiNatale::ControllaScatolaConclusa() {
    if (std::ranges::none_of(listaBiscotti, &BiscottoNatalizio::IsAttivo)) ChiudiCoperchio();
}

void ControllerBiscottiNatale::OnStart() {
    // A batch with more cookies of a shape than its cavity takes could never be boxed.
    for (const Handle<IncavoBiscotti>& incavo : listaIncavi) {
        if (numeroBiscottiPerTipo > incavo->biscottiMassimi) {
            Log::Warning("CONTROLLER BISCOTTI: una cavità tiene solo {} biscotti",
                         incavo->biscottiMassimi);
            // The lowered number is what the next cavity is compared with, so the smallest limit
            // wins: 9 against limits of 7, 5 and 6 ends at 5.
            numeroBiscottiPerTipo = incavo->biscottiMassimi;
        }
    }
    posizioneContainerIniziale = containerBiscotti->LocalPosition();
    for (const Handle<BiscottoNatalizio>& biscotto : listaBiscotti) {
        // Kept in the order of `listaBiscotti`, since Sforna puts the cookies back by the same
        // index.
        posizioniBiscottiIniziali.push_back(biscotto->Owner().LocalPosition());
        biscotto->Owner().SetActive(false);
    }
    teglia->SetActive(false);
    RotazioneForno();
    SetBiscottiAttivi(false);
    After(Seconds(1), [this] { SfornaBiscotti(true); });
}

void ControllerBiscottiNatale::SfornaBiscotti(bool parteDalForno) {
    // A request made while a batch is coming out is dropped, not queued.
    if (!isSfornando) Run(Sforna(parteDalForno));
}

void ControllerBiscottiNatale::ChiudiCoperchio() {
    if (!isChiudendoCoperchio) Run(Chiudi());
}

void ControllerBiscottiNatale::ColoraScatola() {
    const ToyKit::CoppiaColore& coppia = coloriScatolaCartone[coloreAttuale];
    materialeCartone->Set("_Colore", coppia.coloreUno);
    materialeIcone->Set(Property::color, coppia.coloreDue);
    // Advanced after use, so `coloreAttuale` names the pair for the next batch, not the one on
    // show.
    Incrementa(coloreAttuale, static_cast<int>(coloriScatolaCartone.size()));
}

void ControllerBiscottiNatale::CreaSchema() {
    ColoraScatola();

    // The draws here and below rely on Estrai not repeating itself: a repeated shape would mark
    // two cavities alike, and a repeated cookie would leave its shape one short.
    RandomizerNonRipete forme(0, tipiBiscotto);
    std::array<TipoBiscotto, 3> tipi{};
    for (size_t i = 0; i < tipi.size(); ++i) {
        tipi[i] = static_cast<TipoBiscotto>(forme.Estrai());
        listaIncavi[i]->CambiaTipo(tipi[i]);
        listaIncavi[i]->biscottiContenuti = 0;
    }

    // Clears the marks of the last deal; left set, they would empty the pool after the first
    // shape.
    for (const Handle<BiscottoNatalizio>& biscotto : listaBiscotti) biscotto->tipoAssegnato = false;
    std::vector<Handle<BiscottoNatalizio>> pool = listaBiscotti;
    for (const TipoBiscotto tipo : tipi) {
        RandomizerNonRipete estrazione(0, static_cast<int>(pool.size()));
        for (int i = 0; i < numeroBiscottiPerTipo; ++i) {
            BiscottoNatalizio& biscotto = *pool[estrazione.Estrai()];
            biscotto.CambiaBiscotto(tipo);
            biscotto.tipoAssegnato = true;
        }
        // Removed only after a shape's draws are done, because those indices refer to the pool as
        // it stood. With 4 of each shape and 12 cookies, the pool goes 12, 8, 4.
        std::erase_if(pool, [](const auto& biscotto) { return biscotto->tipoAssegnato; });
    }
}

Routine ControllerBiscottiNatale::Sforna(bool parteDalForno) {
    isSfornando = true;
    // The first batch skips this turn, since OnStart has already pointed the camera at the oven.
    if (!parteDalForno) {
        MirvoTween::Ruota(pernoCamera, rotazioneCameraForno->Rotation(), 0.8f);
        co_await Seconds(2);
    }

    Play(suonoCampanelloForno, 1, 0, 1, 0, false, true);
    scatola->SetPosition(posizioneScatolaInPosa->Position())
        .SetRotation(posizioneScatolaInPosa->Rotation());
    co_await Seconds(0.5f);

    for (const Handle<BiscottoNatalizio>& biscotto : listaBiscotti)
        biscotto->Owner().SetActive(false);
    coperchio->SetActive(false);
    CreaSchema();
    MirvoTween::Ruota(pernoCamera, rotazioneCameraTavolo->Rotation(), 1);
    co_await Seconds(1.1f);

    // Kinematic again before they appear, so they ride in on the tray instead of falling off it.
    SetBiscottiAttivi(false);
    for (const Handle<BiscottoNatalizio>& biscotto : listaBiscotti)
        biscotto->suonoCollisione->SetEnabled(true);
    teglia->SetPosition(posizioneTegliaFuori->Position()).SetActive(true);
    for (size_t i = 0; i < listaBiscotti.size(); ++i) {
        Object& biscotto = listaBiscotti[i]->Owner();
        // Stops any tween left from the last batch from pulling the cookie away from its new
        // place.
        MirvoTween::Cancella(biscotto);
        const Quat giro =
            Mix(rotazioneBiscotti_A->Rotation(), rotazioneBiscotti_B->Rotation(), Random().Value());
        biscotto.SetLocalPosition(posizioniBiscottiIniziali[i]).SetRotation(giro).SetActive(true);
    }
    // Parent first, then the local position, which is measured from the tray: the cookies float
    // 1.3 above it while it slides.
    AncoraBiscotti(*teglia);
    containerBiscotti->SetLocalPosition({0, 1.3f, 0});
    particelleFumo->Play();
    MirvoTween::Muovi(teglia, posizioneTegliaInPosa->Position(), 1);
    Play(suonoSlideTeglia, 1, 0, 1, 0, false, true);
    // A little longer than the tray's 1 second slide, so the cookies are released from a tray at
    // rest.
    co_await Seconds(1.1f);

    AncoraBiscotti(Owner());
    containerBiscotti->SetLocalPosition(posizioneContainerIniziale);
    SetBiscottiAttivi(true);
    co_await Seconds(0.1f);

    // Play opens here, while the smoke lingers: it runs 1.1 + 0.1 + 2.1 = 3.3 seconds in all.
    isSfornando = false;
    co_await Seconds(2.1f);
    particelleFumo->Stop();
}

Routine ControllerBiscottiNatale::Chiudi() {
    isChiudendoCoperchio = true;
    coperchio->SetPosition(posizioneCoperchioAperto->Position())
        .SetRotation(posizioneCoperchioAperto->Rotation());
    for (const Handle<IncavoBiscotti>& incavo : listaIncavi) incavo->biscottiContenuti = 0;
    // Shown only once it is at its open position, so it does not flash up where it last lay.
    coperchio->SetActive(true);
    MirvoTween::Muovi(coperchio, posizioneCoperchioChiuso->Position(), 1)
        .SetCurva(TipoCurvaAnimazione::Smooth);
    MirvoTween::Ruota(coperchio, posizioneCoperchioChiuso->Rotation(), 1)
        .SetCurva(TipoCurvaAnimazione::Smooth);
    co_await Seconds(1);

    Play(suonoScatolaChiusa, 1, 0, 1, 0, false, true);
    MirvoTween::Muovi(teglia, posizioneTegliaFuori->Position(), 1);
    co_await Seconds(1);

    // Takes the settled cookies along with the box as it slides away.
    AncoraBiscotti(*scatola);
    ++scatoleChiuse;
    MirvoTween::Muovi(scatola, posizioneScatolaUscita->Position(), 1)
        .SetCurva(TipoCurvaAnimazione::Smooth);
    MirvoTween::Ruota(scatola, posizioneScatolaUscita->Rotation(), 1)
        .SetCurva(TipoCurvaAnimazione::Smooth);
    Play(suonoScatolaUscita, 1, 0.05f, 0.6f);
    teglia->SetActive(false);
    co_await Seconds(0.5f);

    // Starts while the box is still halfway through its 1 second exit. Sforna waits 2 seconds
    // before it puts the box back, so the exit has ended by then; shortening that wait below half
    // a second would cut it off.
    SfornaBiscotti(false);
    co_await Seconds(1);
    isChiudendoCoperchio = false;
}

}  // namespace Toys::Biscotti

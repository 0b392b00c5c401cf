/*
 * Runs a game of pool in which each turn waits for the cue ball to rest, then lets a finger pull
 * it back and shoot it. OnFrame closes the moving phase by setting azioneFerma and bringing up the
 * ring and the touch area; the touch handlers then carry the aim from OnPress through OnKeep to
 * OnRelease, and Lancia clears azioneFerma again. Meanwhile the ball components report pockets and
 * lost balls to the table, which takes potted balls out of the simulation, sinks them by tweens
 * and later puts them back.
 */
#include "Scripts/toys/physics/pool/PoolTable.h"

#include "Engine/physics/Collider.h"
#include "Engine/platform/Log.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Pool {
namespace {

// Must agree with the stage's field of view in Scena.cpp, also 60, because OnRelease brings the
// camera back to this value and not to one it has remembered.
constexpr float fovRiposo = 60;
constexpr float fovMassimo = 95;
/// Where a potted ball ends, out of sight under the table.
constexpr float altezzaSottoIlTavolo = -2;

/// Fast at first and gentle at the end, as a quartic.
const Curve& UscitaQuartica() {
    static const Curve curva{{{0, 0, 4, 4}, {1, 1, 0, 0}}};
    return curva;
}

float Raggio(const Body& palla) {
    return palla.Owner().Get<SphereCollider>()->Radius();
}

/// The ball's look swells into view where it has been put.
void Compare(const Body& palla) {
    // Relies on the look being the ball's first child, which is how Palla in Scena.cpp builds it.
    const Handle<Object> aspetto = palla.Owner().Children().front();
    aspetto->SetLocalScale(0.0f);
    MirvoTween::Scala(aspetto, 1.0f, 0.3f).SetCurva(TipoCurvaAnimazione::BackOut);
}

/// Into the simulation's hands, or out of them so that tweens may move it.
void InGioco(Body& palla, bool inGioco) {
    // The collider goes off too: a potted ball sinks to -2, inside the catch volume under the
    // table, and would otherwise be reported as lost.
    palla.Owner().Get<SphereCollider>()->SetEnabled(inGioco);
    palla.SetKinematic(!inGioco);
}

}  // namespace

void PoolTable::OnStart() {
    posizionePallaBiancaIniziale = posizionePallaBiancaAlLancio = pallaBianca->Owner().Position();
    for (const Handle<Body>& palla : listaPalle) {
        // Same index as listaPalle in both vectors. PallaFuoriTavolo and ResettaTavolo depend on
        // it, so the list must not be reordered after this.
        posizioniInizialiPalle.push_back(palla->Owner().Position());
        rotazioniInizialiPalle.push_back(palla->Owner().Rotation());
    }
    cerchioFeedback->SetActive(false);
    cursore->SetActive(false);
    traiettoria->SetActive(false);
    ScriviTiri();
}

void PoolTable::OnFrame() {
    if (azioneFerma) return;
    triggerPallaBianca->SetActive(false);
    // Only the cue ball is waited for; the next shot can be aimed while other balls still roll.
    if (!IsPallaFerma(*pallaBianca)) return;

    azioneFerma = true;
    pallaBianca->Stop();
    const Vec3 palla = pallaBianca->Owner().Position();
    cerchioFeedback->SetPosition(ModificaY(palla, cerchioFeedback->Position().y))
        .SetLocalScale(0.0f)
        .SetActive(true);
    MirvoTween::Scala(cerchioFeedback, 1.0f, 0.5f).SetCurva(UscitaQuartica());
    triggerPallaBianca->SetPosition(ModificaY(palla, triggerPallaBianca->Position().y))
        .SetActive(true);
}

bool PoolTable::IsPallaFerma(const Body& palla) const {
    // A potted cue ball is kinematic while tweens move it, so no turn opens until Rimetti has put
    // it back in play.
    return !palla.IsKinematic() && palla.Speed() <= sogliaVelocitaPerConsiderareFermo;
}

bool PoolTable::PuoSuonareUrto() {
    // A yes also takes the slot by stamping the time, so ask only when a sound will really follow.
    if (Time::Now() - ultimoUrto < 0.025) return false;
    ultimoUrto = Time::Now();
    return true;
}

void PoolTable::OnPress(Tocco&) {
    pallaBianca->Stop();
    // The 1.2 wide area becomes 48 wide, so the finger stays on it wherever it pulls. AnnullaMira
    // shrinks it again.
    triggerPallaBianca->SetLocalScale(40.0f);
    hasPressed = true;
    cursore->SetLocalScale(ModificaZ(cursore->LocalScale(), 0));
    const Vec3 palla = pallaBianca->Owner().Position();
    for (Object* segno : {cursore.Get(), traiettoria.Get()})
        segno->SetPosition(ModificaY(palla, segno->Position().y));
}

void PoolTable::OnBeginDrag(Tocco&) {
    if (!hasPressed) return;
    hasDragged = true;
    taccaTirata = 0;
    cursore->SetActive(true);
    // Stops the zoom back that OnRelease may still be running, which would fight OnKeep over the
    // field of view.
    MirvoTween::Cancella(telecamera->Owner());
    MirvoTween::Scala(cerchioFeedback, 0.0f, 0.3f).SetCurva(TipoCurvaAnimazione::Esponenziale);
}

void PoolTable::OnKeep(Tocco& tocco) {
    if (!hasDragged) return;
    const Vec3 palla = pallaBianca->Owner().Position();
    const Vec3 tiro = AzzeraAsseY(palla - tocco.posizioneWorld);
    potenza = std::min(Length(tiro), potenzaMassima);
    const int tacca = static_cast<int>(potenza / passoTirata);
    // Sounds once per notch crossed, whether the pull grows or shrinks. A pull of 2 gives 2 / 0.65
    // = 3.08, notch 3, at pitch 1.02.
    if (std::exchange(taccaTirata, tacca) != tacca)
        Play(suonoTirata, 0.9f + 0.04f * tacca, 0.02f, 0.35f);

    const float allungo =
        Length(AzzeraAsseY(tocco.posizioneWorld - triggerPallaBianca->Position()));
    // The stretch follows the finger's whole distance, while potenza stops at potenzaMassima:
    // pulling further lengthens the cue but not the shot.
    cursore->SetLocalScale(ModificaZ(cursore->LocalScale(), 2.1f * allungo));
    // A finger right over the ball gives no direction to normalise, so the last rotation is kept
    // and the line stays hidden until there is one.
    if (Length(tiro) > 1e-4f) {
        const Vec3 direzione = Normalized(tiro);
        cursore->SetRotation(LookRotation(-direzione));
        traiettoria->SetRotation(LookRotation(direzione)).SetActive(true);
    }

    const Vec3 spostamento = palla - posizionePallaBiancaIniziale;
    // Sideways distance weighs three times. On its starting spot the ball gives 0 and the view
    // does not widen; 5 units down the table, a pull of 2 aims for 60 + 2 * 3 * 1 = 66 degrees.
    const float lontananza = Length(Vec3(3 * spostamento.x, spostamento.y, spostamento.z));
    const float meta =
        Clamp(fovRiposo + potenza * 3 * Remap(lontananza, 0, 5, 0, 1), fovRiposo, fovMassimo);
    // The share is held to 1 so that a long frame lands on the target instead of passing it: at
    // 0.25 s it would be 1.5.
    telecamera->fieldOfView =
        Lerp(telecamera->fieldOfView, meta, Clamp(Time::Delta() * lerpTelecamera, 0.0f, 1.0f));
}

void PoolTable::AnnullaMira() {
    hasPressed = false;
    triggerPallaBianca->SetLocalScale(2.0f);
    cursore->SetActive(false);
    traiettoria->SetActive(false);
}

void PoolTable::OnRelease(Tocco& tocco) {
    AnnullaMira();
    if (!hasDragged) return;
    hasDragged = false;

    const Vec3 direzione = AzzeraAsseY(triggerPallaBianca->Position() - tocco.posizioneWorld);
    // A finger let go right on the ball aims nowhere.
    if (Length(direzione) > 1e-4f) Lancia(direzione, potenza * modificatorePotenza);
    MirvoTween::Valore(telecamera->Owner(), telecamera->fieldOfView, fovRiposo, 0.5f)
        .SetOnUpdate([camera = telecamera](float fov) { camera->fieldOfView = fov; });
}

// Starts the moving phase. The place is stored before the ball leaves, since a cue ball that is
// potted or lost returns there.
void PoolTable::Lancia(Vec3 direzione, float velocita) {
    ++tiri;
    ScriviTiri();
    MirvoTween::Punch(scrittaTiri->Owner(), 1.15f, 1, 0.25f);
    posizionePallaBiancaAlLancio = pallaBianca->Owner().Position();
    azioneFerma = false;
    pallaBianca->Wake();
    pallaBianca->SetVelocity(Normalized(direzione) * velocita);
    // From 0 to 1 over the range of pulls. Half a pull, 9.75 of 19.5, sounds at pitch 1 and volume
    // 0.675.
    const float forza = velocita / (potenzaMassima * modificatorePotenza);
    Play(suonoTiro, 1.05f - 0.1f * forza, 0.05f, 0.35f + 0.65f * forza);
    VibrationManager::Instance()->VibraMedium();
}

void PoolTable::ScriviTiri() const {
    scrittaTiri->text = std::to_string(tiri);
}

void PoolTable::PallaInBuca(Body& palla, const Object& buca, bool bianca) {
    // Nothing is changed for a fast ball, so OnOverlapStay can ask again on later steps if it
    // slows down in the mouth.
    if (palla.Speed() > velocitaVolaSuBuca) return;
    // Potting the cue ball costs an extra shot. An object ball counts only while vinto is false,
    // so the total reaches numeroPalle once per rack.
    if (bianca) {
        ++tiri;
        ScriviTiri();
        MirvoTween::Punch(scrittaTiri->Owner(), 1.15f, 1, 0.25f);
    } else if (!vinto && ++palleInBuca == numeroPalle) {
        Vittoria();
    }
    Play(suonoPallaInBuca, 1, 0.08f);
    VibrationManager::Instance()->VibraLight();

    InGioco(palla, false);
    Object& oggetto = palla.Owner();
    const Vec3 bocca = ModificaY(buca.Position(), oggetto.Position().y);
    // Across to the mouth at the ball's own height, then down: 0.4 s in all, which ends before the
    // cue ball's return at 0.5 s.
    MirvoTween::Muovi(oggetto, bocca, 0.2f).SetOnComplete([palla = Handle<Object>(oggetto)] {
        MirvoTween::MuoviY(palla, altezzaSottoIlTavolo, 0.2f)
            .SetCurva(TipoCurvaAnimazione::Esponenziale);
    });
    if (bianca) {
        MirvoTween::DelayedCall(
            oggetto, [this] { Rimetti(*pallaBianca, posizionePallaBiancaAlLancio); }, 0.5f);
    }
}

// Reached from the catch volume, when the cue ball has left the table; a potted one goes through
// PallaInBuca. No shot is added here.
void PoolTable::PallaBiancaInBuca() {
    Log::Info("Palla bianca in buca");
    pallaBianca->Owner().SetPosition(PostoLibero(*pallaBianca, posizionePallaBiancaAlLancio));
}

void PoolTable::PallaFuoriTavolo(Body& palla) {
    // Matched by address, to find the index of the ball's starting place. A body that is not in
    // the list is ignored.
    const auto trovata = std::ranges::find(listaPalle, &palla, &Handle<Body>::Get);
    if (trovata == listaPalle.end()) return;
    const size_t indice = trovata - listaPalle.begin();
    palla.Owner().SetRotation(rotazioniInizialiPalle[indice]);
    Rimetti(palla, posizioniInizialiPalle[indice]);
}

void PoolTable::Vittoria() {
    Log::Info("Vittoria");
    vinto = true;
    // The wait lets the last ball finish sinking before the rack is set up again.
    MirvoTween::DelayedCall(
        Owner(), [this] { ResettaTavolo(); }, 1.5f);
}

void PoolTable::ResettaTavolo() {
    tiri = 0;
    ScriviTiri();
    palleInBuca = 0;
    Play(suonoVittoria);

    // A new rack while the finger aims: the aim is given up, and taken afresh at the new place.
    if (hasPressed) AnnullaMira();
    hasDragged = false;
    // Makes OnFrame open the turn anew, with the ring and the touch area at the cue ball's
    // starting place.
    azioneFerma = false;

    MirvoTween::Cancella(pallaBianca->Owner());
    pallaBianca->Owner().SetPosition(posizionePallaBiancaIniziale);
    posizionePallaBiancaAlLancio = posizionePallaBiancaIniziale;
    InGioco(*pallaBianca, true);
    pallaBianca->Stop();
    Compare(*pallaBianca);
    for (size_t i = 0; i < listaPalle.size(); ++i) {
        Body& palla = *listaPalle[i];
        // Tweens go first: a ball still sinking would otherwise be dragged away from the place set
        // on the next line.
        MirvoTween::Cancella(palla.Owner());
        palla.Owner().SetPosition(posizioniInizialiPalle[i]).SetRotation(rotazioniInizialiPalle[i]);
        InGioco(palla, true);
        palla.Stop();
        Compare(palla);
    }
    vinto = false;
}

void PoolTable::Rimetti(Body& palla, Vec3 posto) {
    MirvoTween::Cancella(palla.Owner());
    palla.Owner().SetPosition(PostoLibero(palla, posto));
    InGioco(palla, true);
    palla.Stop();
    Compare(palla);
}

Vec3 PoolTable::PostoLibero(const Body& palla, Vec3 posto) const {
    // Slightly more than two radii, so that balls put side by side do not touch: 0.697 for a
    // radius of 0.34.
    const float distanza = 2.05f * Raggio(palla);
    const auto libero = [&](Vec3 punto) {
        const auto occupa = [&](const Handle<Body>& altra) {
            // Kinematic balls are potted and take up no room. The ball being placed must not block
            // itself.
            return altra.Get() != &palla && !altra->IsKinematic() &&
                   Length(AzzeraAsseY(altra->Owner().Position() - punto)) < distanza;
        };
        return !occupa(pallaBianca) && std::ranges::none_of(listaPalle, occupa);
    };
    // Behind first, then ahead, a little further each time.
    for (int passo = 0; passo < 24; ++passo) {
        // Integer division pairs the steps: offsets along z run 0, +0.35, -0.35, +0.70, -0.70 and
        // so on, up to about 4.2.
        const float scarto = (passo % 2 ? 1.0f : -1.0f) * ((passo + 1) / 2) * 0.5f * distanza;
        const Vec3 punto = AggiungiZ(posto, scarto);
        if (libero(punto)) return punto;
    }
    // With all 24 places taken, the wanted one is used even though another ball is there.
    return posto;
}

void PallaBiliardo::OnPhysicsStep() {
    Body& corpo = *Owner().Get<Body>();
    if (corpo.IsKinematic() || corpo.IsAsleep()) return;
    const Vec3 velocita = corpo.Velocity();
    const float piana = Length(AzzeraAsseY(velocita));
    // Spin has a wider limit because a rolling ball turns at speed / radius: at 0.06 and radius
    // 0.34 that is 0.18, under the 0.24 allowed.
    if (piana < velocitaSonno && std::abs(velocita.y) < velocitaSonno &&
        Length(corpo.Spin()) < 4 * velocitaSonno) {
        corpo.Sleep();
        return;
    }
    // The cloth takes an even share of speed each second, which a rolling ball loses in step with
    // its spin, so that it keeps rolling and comes to rest at last.
    if (piana > 0) {
        // With a step of 0.02 s, a ball at speed 2 loses 0.007 and keeps 0.9965 of it. The floor
        // at 0 stops the cloth from pushing a slow ball backwards; vertical speed is left to
        // gravity.
        const float resta = std::max(piana - attritoPanno * Time::PhysicsStep(), 0.0f) / piana;
        corpo.SetVelocity({velocita.x * resta, velocita.y, velocita.z * resta});
        corpo.SetSpin(corpo.Spin() * resta);
    }
}

void PallaBiliardo::OnContactBegin(const Contact& urto) {
    const Object& altro = urto.OtherObject();
    // Comes before the volume test, so that a cushion slows even a ball that touches it too gently
    // to be heard.
    if (altro.tag == tagSponda) {
        Body& corpo = *Owner().Get<Body>();
        corpo.SetVelocity(corpo.Velocity() * rimbalzoSponda);
    }
    const float volume = Clamp(urto.Speed() / 12, 0.0f, 1.0f);
    if (volume < 0.02f) return;
    // Of two balls that meet, only one sounds.
    const bool palla = altro.tag == Owner().tag;
    // Both balls get this call, and the one at the lower address plays. Anything that is neither
    // ball nor cushion, such as the cloth, stays silent.
    if ((palla && &altro > &Owner()) || (!palla && altro.tag != tagSponda)) return;
    if (!controller->PuoSuonareUrto()) return;
    if (palla) {
        Play(suoniPalla, 1.05f - 0.1f * volume, 0.08f, 0.12f + 0.55f * volume);
    } else {
        Play(suoniSponda, 1, 0.1f, 0.1f + 0.5f * volume);
    }
}

void PallaBiliardo::OnOverlapBegin(Collider& altro) {
    const Object& oggetto = altro.Owner();
    if (oggetto.tag == tagBuca) {
        controller->PallaInBuca(*Owner().Get<Body>(), oggetto, bianca);
    } else if (oggetto.tag == tagFuoriTavolo && !bianca) {
        controller->PallaFuoriTavolo(*Owner().Get<Body>());
    }
}

void PallaBiliardo::OnOverlapStay(Collider& altro) {
    const Object& oggetto = altro.Owner();
    Body& corpo = *Owner().Get<Body>();
    // A ball already potted is kinematic; without this test it could be counted again.
    if (oggetto.tag == tagBuca && !corpo.IsKinematic())
        controller->PallaInBuca(corpo, oggetto, bianca);
}

void PallaBiliardoBianca::OnOverlapBegin(Collider& altro) {
    // PallaBiliardo passes over the catch volume for the cue ball, so it is handled here alone.
    // Its pockets stay with PallaBiliardo.
    if (altro.Owner().tag == tagFuoriTavolo) controller->PallaBiancaInBuca();
}

}  // namespace Toys::Pool

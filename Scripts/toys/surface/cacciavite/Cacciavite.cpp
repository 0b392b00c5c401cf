/*
 * Turns touches into movement of the screwdriver and turning of the screws. Both kinds of touch
 * meet in viteAttuale: dragging on the bench chooses the screw, and a held button makes Gira drive
 * it, or spin the bare tip when there is none. Releases lead to ControllaViti, which shows or
 * hides the button for the next layout; that button starts the coroutine that swaps the boards out
 * of view. The handlers leave their outcome in isAvvitando, from which OnFrame fades the sound.
 */
#include "Scripts/toys/surface/cacciavite/Cacciavite.h"

#include "Engine/math/Random.h"
#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Vettori.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::Cacciavite {
namespace {

/// The progress from which a screw counts as driven home.
constexpr float sogliaAvvitata = 0.98f;
/// How far the camera slides to carry the board out of view, and in how many seconds.
constexpr float scorrimento = 15.91f;
constexpr float tempoScorrimento = 0.3f;

}  // namespace

void Cacciavite::OnStart() {
    areaCacciavite.Aggiorna();
    // Stored before ImpostaSchema runs, because that puts the tool back here.
    posizioneInizialeCacciavite = Owner().Position();
    schemaCorrente = Random().Range(0, static_cast<int>(schemi.size()));
    ImpostaSchema();
}

void Cacciavite::OnFrame() {
    // Only a change starts a fade; otherwise every frame would start another over the last.
    if (isAvvitando != wasAvvitando) MirvoTween::Audio(suono, isAvvitando ? 1 : 0, 0.1f);
    wasAvvitando = isAvvitando;
}

void Cacciavite::OnLateFrame() {
    ombra->SetLocalScale(Remappa(Owner().Position().y, intervalloAltezzaOmbra.x,
                                 intervalloAltezzaOmbra.y, intervalloScalaOmbra.x,
                                 intervalloScalaOmbra.y));
}

void Cacciavite::OnPressCacciavite(Tocco&) {
    // The finger's displacement is added to this, so the tool does not jump to the finger.
    posizionePrimaDelTocco = Owner().Position();
    cacciaviteInMano = true;
}

void Cacciavite::OnKeepTouchable(Tocco& tocco) {
    if (!cacciaviteInMano || !tocco.oggettoPremuto) return;
    isAvvitando = false;
    const Vec3 meta = posizionePrimaDelTocco + tocco.posizioneWorld - tocco.posizioneInizialeWorld;
    // The search uses the target before clamping, so a screw outside areaCacciavite can still be
    // reached.
    if (const Handle<Vite> vite = PrendiViteSottoPosizione(meta)) {
        InnestaInVite(*vite);
        Segui(vite->posizioneInnesto->Position(), 30);
        AllineaPunta(*vite);
    } else {
        Segui(ModificaZ(ClampBox(meta, areaCacciavite), PosizioneRaycast().z),
              velocitaLerpMovimento);
        EsciDallaVite();
    }
}

void Cacciavite::OnReleaseCacciavite(Tocco&) {
    if (!std::exchange(cacciaviteInMano, false)) return;
    // Judged by where the tip really is, since Segui lags behind the finger.
    if (const Handle<Vite> vite = PrendiViteSottoPosizione(posizionePuntaCacciavite->Position())) {
        InnestaInVite(*vite);
    }
    ControllaViti();
}

void Cacciavite::OnKeepAvvita(Tocco& tocco) {
    if (isAvvitaPremuto && tocco.oggettoPremuto) Gira(1);
}

void Cacciavite::OnKeepSvita(Tocco& tocco) {
    if (isSvitaPremuto && tocco.oggettoPremuto) Gira(-1);
}

void Cacciavite::OnReleasePulsanti(Tocco&) {
    isAvvitaPremuto = isSvitaPremuto = isAvvitando = false;
    ControllaViti();
}

void Cacciavite::Gira(float verso) {
    // At 620 units a second, a frame of 1/60 s gives about 10.3 units, and a whole screw takes
    // about 1.6 s.
    const float quantita = Time::Delta() * velocitaAvvitamento;
    if (viteAttuale) {
        // When the screw refuses the step, the tip, the sound and the vibration stop with it.
        if (!(verso > 0 ? viteAttuale->Avvita(quantita) : viteAttuale->Svita(quantita))) {
            isAvvitando = false;
            return;
        }
        // Only z changes: the ray finds the head at its new depth and the tool goes along.
        Segui(ModificaZ(Owner().Position(), PosizioneRaycast().z), velocitaLerpMovimento);
    }
    puntaCacciavite->Rotate(AngleAxis(-verso * modificatoreAvvitamento * quantita, Axis::forward));
    isAvvitando = true;
    VibrationManager::Instance()->VibraMedium(true, 100);
}

Handle<Vite> Cacciavite::PrendiViteSottoPosizione(Vec3 posizione) const {
    for (const Handle<Vite>& vite : viti) {
        const float distanza = Distanza2D(vite->Owner().Position(), posizione);
        // The first match wins, not the nearest. With a reach of 0.42, screws more than 0.84 apart
        // cannot compete.
        if (distanza < distanzaMassimaVitePerEsserePresa) return vite;
    }
    return {};
}

Vec3 Cacciavite::PosizioneRaycast() const {
    const auto colpo = Physics::CastRay({posizionePartenzaRaycast->Position(), Axis::forward}, 10,
                                        layerMaskRaycast);
    // After a miss, z = 0 is the board's face.
    return colpo ? colpo->point : Vec3(0);
}

void Cacciavite::Segui(Vec3 meta, float velocita) {
    // At 60 frames a second a velocita of 30 covers half of the remaining way in each call.
    Owner().SetPosition(Lerp(Owner().Position(), meta, Time::Delta() * velocita));
}

void Cacciavite::InnestaInVite(Vite& vite) {
    // A drag calls this every frame; the sound and the vibration belong to the entry alone.
    if (viteAttuale.Get() == &vite) return;
    EsciDallaVite();
    viteAttuale = vite;
    vite.InserisciCacciavite();
    // Brings the point home even when no Segui follows, as after a release.
    MirvoTween::Muovi(Owner(), vite.posizioneInnesto->Position(), 0.1f);
    Play(suoniIncavo, 1, 0.05f);
    VibrationManager::Instance()->VibraMedium();
}

void Cacciavite::EsciDallaVite() {
    if (viteAttuale) viteAttuale->TogliCacciavite();
    viteAttuale = {};
}

void Cacciavite::AllineaPunta(const Vite& vite) {
    const float passo = Clamp01(Time::Delta() * 10);
    // The whole turn still missing; only the share passo of it is applied, a sixth at 60 frames a
    // second.
    const Quat scarto = FromToRotation(puntaCacciaviteContainer->Up(), vite.mesh->Forward());
    puntaCacciaviteContainer->Rotate(Mix(Quat(), scarto, passo));

    // With a second finger on a button, this would hold the spinning tip still.
    if (isAvvitaPremuto || isSvitaPremuto) return;
    Vec3 angoli = puntaCacciavite->LocalEuler();
    for (int asse = 0; asse < 3; ++asse) angoli[asse] = LerpAngle(angoli[asse], 0, passo);
    puntaCacciavite->SetLocalEuler(angoli);
}

void Cacciavite::ControllaViti() {
    const bool finito = std::ranges::all_of(
        viti, [](const auto& vite) { return vite->percentualeAvvitamento >= sogliaAvvitata; });
    // Compared first, so that the button's animation and sound start only when the outcome
    // changes.
    const bool mostrato = bottoneProssimoSchema->Owner().IsActiveSelf();
    if (finito && !mostrato) bottoneProssimoSchema->Appari();
    if (!finito && mostrato) bottoneProssimoSchema->Scompari();
}

void Cacciavite::ImpostaSchema() {
    // Must come before viti is replaced, while viteAttuale still belongs to the old layout.
    EsciDallaVite();
    Owner().SetPosition(posizioneInizialeCacciavite);
    for (const Handle<SchemaViti>& schema : schemi) schema->Nascondi();
    viti = schemi[schemaCorrente]->listaViti;
    schemi[schemaCorrente]->Imposta();
}

void Cacciavite::CambiaSchema() {
    if (!isCambiandoSchema) Run(CambiaSchemaCoroutine());
}

Routine Cacciavite::CambiaSchemaCoroutine() {
    isCambiandoSchema = true;
    MirvoTween::MuoviX(containerCamera, scorrimento, tempoScorrimento);
    co_await Seconds(tempoScorrimento);
    Incrementa(schemaCorrente, static_cast<int>(schemi.size()));
    ImpostaSchema();
    // The camera left towards +x and returns from -x, so the new board enters from the side
    // opposite to the old one's exit.
    MirvoTween::MuoviX(containerCamera, 0, tempoScorrimento).SetFrom(-scorrimento);
    co_await Seconds(tempoScorrimento);
    isCambiandoSchema = false;
}

}  // namespace Toys::Cacciavite

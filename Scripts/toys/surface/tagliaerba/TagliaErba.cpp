#include "Scripts/toys/surface/tagliaerba/TagliaErba.h"

#include "Engine/scene/Time.h"
#include "MirvoFramework/core/Casuale.h"
#include "MirvoFramework/core/Numeri.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "MirvoFramework/tween/MirvoTween.h"

namespace Toys::TagliaErba {
namespace {

/// Nearer than this the mower stays where it is, and nearer than `distanzaGira` it stops turning.
constexpr float distanzaFerma = 0.8f;
constexpr float distanzaGira = 0.2f;
/// Degrees a wheel turns per second for each unit that the finger moves.
constexpr float giriRuote = 20000;
constexpr float pitchTaglio = 1.4f;
constexpr float durataTaglio = 0.5f;
constexpr float intervalloVibrazione = 0.25f;
constexpr int filiPerFrame = 50;
/// How often the grass's stir is shown, in frames.
constexpr int fotogrammiPerPasso = 3;
/// How far the wash reaches from the mower's middle, and where it begins to fade, in metres.
constexpr float raggioScia = 1.9f, raggioSciaPieno = 0.9f;
/// How fast the wash dies down, and a tuft that it has left settles, a second.
constexpr float calmaScia = 0.6f, calmaFilo = 1.2f;
/// Where the lawn waits, out of sight below the ground, before it grows back.
constexpr float profonditaRicrescita = -1.25f;

}  // namespace

void TagliaErba::OnStart() {
    telecamera->SetPosition(posizioneCameraIniziale->Position());
    GeneraPrato();
}

// The lawn

void TagliaErba::GeneraPrato() {
    Run(Generazione());
}

Routine TagliaErba::Generazione() {
    const Vec3 altoSx = angoloAltoSx->Position(), bassoDx = angoloBassoDx->Position();
    std::vector<Vec3> posti;
    for (float z = altoSx.z; z > bassoDx.z; z -= gapTraRighe)
        for (float x = altoSx.x; x < bassoDx.x; x += distanzaTraFili) posti.push_back({x, 0, z});
    numeroFili = static_cast<int>(posti.size());
    fili.assign(posti.size(), {});
    disegniFili.assign(posti.size(), {});
    sciaFili.assign(posti.size(), 0);

    const float y = containerFili->Position().y;
    for (size_t i = 0; i < posti.size(); ++i) {
        const Vec3 posto(posti[i].x + Random({0, distanzaTraFili}), y,
                         posti[i].z + Random({0, distanzaTraFili}));
        Object& filo = prefab->Clone(posto, Quat(), containerFili);
        filo.SetActive(true);
        fili[i] = filo;
        disegniFili[i] = filo.Get<MeshRenderer>();
        if ((i + 1) % filiPerFrame == 0) co_await NextFrame();
    }

    MirvoTween::Muovi(telecamera, posizioneCameraFinale->Position(), 0.5f);
    inizializzato = true;
}

void TagliaErba::ResetPrato() {
    filiTagliati = 0;
    Run(Ricrescita());
}

Routine TagliaErba::Ricrescita() {
    co_await RealSeconds(0.5f);
    const Vec3 qui = containerFili->Position();
    containerFili->SetPosition({qui.x, profonditaRicrescita, qui.z});
    for (const Handle<Object>& filo : fili)
        if (filo) filo->SetActive(true);
    Play(suonoRicrescita, 1, 0.05f, 0.6f);
    MirvoTween::MuoviY(containerFili, 0, 1);
    // The whole lawn stirs as it comes up, and settles.
    std::ranges::fill(sciaFili, 1.0f);
    filiMossi = true;
}

// Driving

void TagliaErba::Muovi(Tocco& tocco) {
    // Only a finger that landed on the lawn drives, and only while it is down.
    if (!inizializzato || !tocco.oggettoPremuto || tocco.IsFinito()) return;
    cesoie->SetPosition(tocco.posizioneWorld);

    const float giro = Time::Delta() * giriRuote * Length(tocco.deltaPosizioneWorld);
    for (const Handle<Object>& ruota : ruote)
        ruota->SetLocalRotation(ruota->LocalRotation() * Euler(giro, 0, 0));

    const Vec3 verso = cesoie->Position() - mesh->Position();
    const float d = Length(verso);
    if (d > distanzaFerma) {
        const float velocita = Remap(d, 0, 13, 0, 5) * 10;
        mesh->SetPosition(mesh->Position() + verso / d * (Time::Delta() * velocita));
        altoparlante->volume = volumeMassimo;
        vento = 1;
    }
}

// Cutting

void Cesoie::OnOverlapBegin(Collider& other) {
    Object& filo = other.Owner();
    if (!filo.IsActive()) return;
    scriptTagliaErba->filiTagliati += 1;
    scriptTagliaErba->Emetti(1);
    filo.SetActive(false);
}

void TagliaErba::Emetti(float) {
    // A swish of clippings as each bout of cutting begins, and with each pulse while it goes on.
    if (!isCutting) Play(suoniTaglio, 1, 0.12f, 0.5f);
    isCutting = true;
    timerIsCutting = 0;
    particelleErba->Play();
    altoparlante->pitch = pitchTaglio;
    metriTagliati += 0.01f;
}

// Every frame

void TagliaErba::OnFrame() {
    deltaTime = Time::Delta();
    if (isCutting) {
        timerIsCutting += deltaTime;
        if (timerIsCutting > durataTaglio) isCutting = false;
        timerVibrazione += deltaTime;
        if (timerVibrazione > intervalloVibrazione) {
            VibrationManager::Instance()->VibraMedium(true, 0);
            Play(suoniTaglio, 1, 0.12f, 0.35f);
            timerVibrazione = 0;
        }
    }

    timerUpdateScritta += deltaTime;
    if (timerUpdateScritta >= intervalloUpdateScritta) {
        timerUpdateScritta = 0;
        scrittaPunti->text = std::to_string(static_cast<int>(metriTagliati));
    }

    if (altoparlante->pitch >= 1)
        altoparlante->pitch = std::max(altoparlante->pitch - deltaTime, 1.0f);
    else
        altoparlante->pitch = 1;
    altoparlante->volume = Lerp(altoparlante->volume, volumeMinimo, deltaTime);

    const Vec3 verso = cesoie->Position() - mesh->Position();
    if (Length(verso) > distanzaGira) {
        const Vec3 piano(verso.x, 0, verso.z);
        if (Length(piano) > 1e-4f) {
            mesh->SetRotation(Mix(mesh->Rotation(), LookRotation(piano, Axis::up),
                                  Clamp01(deltaTime * damping * 2)));
        }
    }

    Brezza();
    if (filiTagliati >= numeroFili && numeroFili > 0) ResetPrato();
}

void TagliaErba::Brezza() {
    // Only the grass about the mower stirs, so that the rest of the lawn is not drawn again; left
    // alone it settles and stands still, so that nothing is drawn again at rest.
    if (vento <= 0 && !filiMossi) return;
    vento = std::max(vento - deltaTime * calmaScia, 0.0f);
    tempoVento += deltaTime;
    // The tips drift by a few pixels a second, so a step every few frames is under half a pixel,
    // and the stirred grass is drawn again that much less often while the mower drives.
    if (++fotogrammiVento < fotogrammiPerPasso) return;
    fotogrammiVento = 0;
    const float trascorso = tempoVento - std::exchange(tempoPasso, tempoVento);

    const Vec3 qui = mesh->Position();
    const float soffio = vento * vento * (3 - 2 * vento);
    filiMossi = false;
    for (size_t i = 0; i < fili.size(); ++i) {
        if (!disegniFili[i]) continue;
        float& scia = sciaFili[i];
        const Vec3 filo = fili[i]->Position();
        const float d = Length(Vec2(filo.x - qui.x, filo.z - qui.z));
        const float vicino = 1 - SmoothStep(raggioSciaPieno, raggioScia, d);
        scia = std::max(scia - trascorso * calmaFilo, soffio * vicino);
        filiMossi |= scia > 0;
        const float forza = scia * scia * (3 - 2 * scia);
        disegniFili[i]->custom = forza > 0 ? Vec4(forza, tempoVento, 0, 0) : Vec4(0);
    }
}

}  // namespace Toys::TagliaErba

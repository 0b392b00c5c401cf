#include "Scripts/toys/surface/common/TelaSequin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Art/Controls.h"
#include "Art/Shapes.h"
#include "Art/Stage.h"
#include "Engine/math/Random.h"
#include "Engine/physics/Collider.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Engine/scene/Time.h"
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/input/Touchable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "MirvoFramework/services/VibrationManager.h"
#include "Scripts/toys/Scena.h"

namespace Toys {
namespace {

Vec3 InPiano(Vec3 punto) { return {punto.x, punto.y, 0}; }

}  // namespace

void TelaSequin::OnStart() {
    parcheggio = oldTransPosition = myTrans->Position();
    Genera();
}

void TelaSequin::Genera() {
    if (!coloriCausali.empty())
        colore = coloriCausali[Random().Range(0, static_cast<int>(coloriCausali.size()))];
    if (const Handle<Camera> camera = Camera::Main()) camera->background = colore;
    Colora(colore);

    const Vec3 altoSx = angoloAltoSx->Position(), bassoDx = angoloBassoDx->Position();
    const float passo = distanzaTraFili + raggioSequin;
    const auto perOgniPosto = [&](const auto& fai) {
        int riga = 0;
        for (float y = altoSx.y; y > bassoDx.y; y -= gapTraRighe, ++riga)
            for (float x = altoSx.x; x < bassoDx.x; x += passo) fai(x, y, riga);
    };
    numeroSequin = 0;
    perOgniPosto([&](float, float, int) { ++numeroSequin; });
    listaSequin.clear();
    listaSequin.reserve(numeroSequin);
    const float z = containerSequin->Position().z;
    perOgniPosto([&](float x, float y, int riga) {
        const Vec3 posto(riga % 2 == 1 ? x + raggioSequin : x, y, z);
        Object& sequin = prefabSequin->Clone(posto, Quat(), containerSequin);
        Posa(sequin, posto, riga);
        sequin.SetActive(true);
        listaSequin.push_back(sequin);
    });
    prefabSequin->SetActive(false);
}

void TelaSequin::Cancella() {
    const std::vector<Handle<Object>> figli = containerSequin->Children();
    for (auto figlio = figli.rbegin(); figlio != figli.rend(); ++figlio) (*figlio)->Destroy();
    listaSequin.clear();
    numeroSequin = 0;
    // Gone with the cloth: the next stroke must not turn them.
    listaSequinToccati.clear();
}

void TelaSequin::Rigenera() {
    Cancella();
    Genera();
}

void TelaSequin::OnPress(Tocco& tocco) {
    // A new stroke takes the brush from wherever the end of the last one had brought it.
    finendo.Stop();
    const Vec3 punto = InPiano(tocco.posizioneWorld);
    myTrans->SetPosition(punto);
    oldTransPosition = punto;
    isTouching = true;
    wantedPos = punto;
}

void TelaSequin::Tocca(Tocco& tocco) {
    if (!isTouching || !tocco.oggettoPremuto) return;
    wantedPos = InPiano(tocco.posizioneWorld);
}

void TelaSequin::FinisciTratto(Tocco& tocco) {
    isTouching = false;
    finendo.Stop();
    finendo = Run(FinisciTrattoVerso(InPiano(tocco.posizioneWorld)));
}

Routine TelaSequin::FinisciTrattoVerso(Vec3 punto) {
    for (;;) {
        const Vec3 qui = myTrans->Position();
        const float distanza = Length(Vec2(punto.x - qui.x, punto.y - qui.y));
        MuoviTrigger(punto, velocitaFinisciTratto);
        co_await NextFrame();
        if (distanza <= 1) break;
    }
    // Off the cloth, where it watches over nothing while the cloth rests. It turns nothing on its
    // way, since it is not a stroke. Two frames, so that a physics step has seen its last move.
    co_await Frames(2);
    myTrans->SetPosition(parcheggio);
    oldTransPosition = parcheggio;
}

void TelaSequin::MuoviTrigger(Vec3 verso, float velocita) {
    const Vec3 qui = myTrans->Position();
    const Vec3 via = verso - qui;
    const float lontano = Length(via);
    if (lontano < diametroTrigger)
        myTrans->SetPosition(qui + via * std::clamp(Time::Delta() * velocita, 0.0f, 1.0f));
    else
        myTrans->SetPosition(qui + via * (diametroTrigger / lontano));
}

void TelaSequin::Vibra() {
    vibra = true;
    const double adesso = Time::Now();
    if (adesso - ultimoSuono < intervalloSuono) return;
    ultimoSuono = adesso;
    AudioManagerExtensionMethod::Play(suoniSequin, 1, 0.15f, 0.5f);
}

void TelaSequin::OnFrame() {
    if (isTouching) MuoviTrigger(wantedPos, velocitaLerp);
    if (!vibra) return;
    timerVibra += Time::Delta();
    if (timerVibra > sogliaVibra) {
        VibrationManager::Instance()->VibraMedium(true, 0);
        vibra = false;
        timerVibra = 0;
    }
}

void TelaSequin::OnPhysicsStep() {
    const Vec3 qui = myTrans->Position();
    if (qui == oldTransPosition) return;
    Spostato(qui - oldTransPosition);
    oldTransPosition = qui;
}

void TelaSequin::OnOverlapBegin(Collider& altro) {
    // The volume reaches through the whole depth of the scene, and takes only the cloth's sequins.
    const Handle<Object> sequin = altro.Owner();
    if (sequin->Layer() != prefabSequin->Layer()) return;
    if (std::find(listaSequinToccati.begin(), listaSequinToccati.end(), sequin) ==
        listaSequinToccati.end())
        listaSequinToccati.push_back(sequin);
}

void TelaSequin::OnOverlapEnd(Collider& altro) {
    std::erase(listaSequinToccati, Handle<Object>(altro.Owner()));
}

}  // namespace Toys

namespace Toys {
namespace {

constexpr int layerSequin = Layers::firstFree;
constexpr int layerPennello = Layers::firstFree + 1;

}  // namespace

MeshData ModelloSequin(float raggio) {
    // A shallow cup, its rim a little behind its middle: a face up and a face down, each a fan of
    // rings, as thin as foil. Hundreds of them cover the screen, each some forty pixels across:
    // sixteen steps round keep the rim round, and the shader draws the rings.
    constexpr int spicchi = 16, anelli = 2;
    MeshData mesh;
    for (const float lato : {1.0f, -1.0f}) {
        const uint32_t primo = uint32_t(mesh.vertices.size());
        const auto aggiungi = [&](float r, float giro) {
            Vertex vertice;
            vertice.position = Vec3(std::sin(giro) * r * raggio,
                                    raggio * 0.14f * (1 - r * r) + lato * raggio * 0.01f,
                                    std::cos(giro) * r * raggio);
            mesh.vertices.push_back(vertice);
        };
        aggiungi(0, 0);
        for (int j = 1; j <= anelli; ++j)
            for (int i = 0; i < spicchi; ++i)
                aggiungi(float(j) / anelli, 2 * std::numbers::pi_v<float> * i / spicchi);
        const auto indice = [&](int j, int i) {
            return primo + uint32_t(1 + (j - 1) * spicchi + i % spicchi);
        };
        const auto triangolo = [&](uint32_t a, uint32_t b, uint32_t c) {
            if (lato > 0) mesh.AddTriangle(a, c, b);
            else mesh.AddTriangle(a, b, c);
        };
        for (int i = 0; i < spicchi; ++i) {
            triangolo(primo, indice(1, i), indice(1, i + 1));
            for (int j = 1; j < anelli; ++j) {
                triangolo(indice(j, i), indice(j + 1, i), indice(j + 1, i + 1));
                triangolo(indice(j, i), indice(j + 1, i + 1), indice(j, i + 1));
            }
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

MaterialPtr MaterialeSequin(Color colore, float raggio, Vec3 asse, Color rovescio) {
    MaterialPtr materiale = Material::Lit({colore, 0.32f, 0.8f}, Shader::Lit("sequin.glsl"));
    materiale->Set("_Raggio", raggio).Set("_Rovescio", rovescio).Set("_Asse", Vec4(asse, 0));
    return materiale;
}

Object& CostruisciTela(Object& root, TelaSequin& tela, const OpzioniTela& opzioni) {
    // Sequins a little wider than their step, so that each row overlaps its neighbours.
    tela.raggioSequin = 0.75f;
    tela.distanzaTraFili = 0.75f;
    tela.gapTraRighe = 1;
    tela.diametroTrigger = 1.5f;
    const Vec2 mezza = opzioni.dimensioni / 2.0f;
    const float zMassima = std::max(opzioni.zAlto, opzioni.zBasso) + 3.2f;
    AddStage(root, {.area = {{-mezza.x, -mezza.y, 0}, {mezza.x, mezza.y, 0}},
                    .pitch = 0,
                    .fieldOfView = 0,
                    .fill = {1, 1},
                    .backdrop = Backdrop::None});

    // Half of the odd rows' shift to the right, so that the columns stand evenly between the edges.
    const float spostamento = tela.raggioSequin / 2;
    tela.angoloAltoSx =
        root.AddChild("AltoSx", {-mezza.x + spostamento, mezza.y, opzioni.zAlto});
    tela.angoloBassoDx =
        root.AddChild("BassoDx", {mezza.x + spostamento, -mezza.y, opzioni.zBasso});
    tela.containerSequin = root.AddChild("Sequin", {0, 0, opzioni.zAlto});
    Object& iniziale = root.AddChild("DirezioneIniziale").SetRotation(opzioni.rotazioneIniziale);

    Object& modello = root.AddChild("ModelloSequin").SetLayer(layerSequin);
    modello.Add<MeshRenderer>(Mesh::Create(opzioni.modello), opzioni.materiale);
    modello.Add<SphereCollider>(tela.raggioSequin * 0.8f);
    tela.prefabSequin = modello;

    // Round, and deep enough to reach a sequin at any depth, a flipped one too.
    // Off the cloth until the first press, so that the press is a move and the brush notices what
    // lies under it.
    Object& pennello = tela.Owner();
    pennello.SetLayer(layerPennello).SetPosition({0, -4 * opzioni.dimensioni.y, 0});
    pennello.Add<CapsuleCollider>(opzioni.raggioPennello, 2 * zMassima + 2, Axis::forward)
        .SetTrigger();
    tela.myTrans = pennello;
    tela.suoniSequin = Sounds::Click(0.08f);

    Object& area = root.AddChild("Tela", {0, 0, opzioni.zTocco});
    area.Add<BoxCollider>(Vec3(opzioni.dimensioni.x + 3, opzioni.dimensioni.y + 3, 0.5f));
    Touchable& tocchi = RendiToccabile(area);
    tocchi.tocchiMassimiConsentiti = 1;
    tocchi.eventiTocco.onPress.Bind(tela, &TelaSequin::OnPress);
    tocchi.eventiTocco.onKeep.Bind(tela, &TelaSequin::Tocca);
    tocchi.eventiTocco.onRelease.Bind(tela, &TelaSequin::FinisciTratto);

    UiButton& nuova = AddIconButton(root, "reset", ControlSpot::Bottom(),
                                    {.face = Palette::white, .icon = Palette::ink, .size = 72});
    nuova.onClick.Bind(tela, &TelaSequin::Rigenera);
    nuova.onClick.Bind([fruscio = Sounds::Rustle(0.5f)] { Play(fruscio, 1, 0.1f, 0.6f); });
    return iniziale;
}

}  // namespace Toys

#include "Scripts/toys/Scena.h"

#include <future>

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Physics.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/input/Draggable.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/music/jack/IncavoJackAudio.h"
#include "Scripts/toys/music/jack/Modelli.h"
#include "Scripts/toys/music/jack/TestaJackAudio.h"

namespace Toys::Jack {
namespace {

using Controller = ControllerJackAudio;

constexpr int numeroCavi = 6;
constexpr float passoCavi = 3;
constexpr float xPrimo = -passoCavi * (numeroCavi - 1) / 2;
/// The plane that held plugs move in, and where they lie on the table.
constexpr float zPiano = 2;
/// The front of the board, which faces the player, and the sockets' height on it.
constexpr float zFaccia = 6;
constexpr float yPrese = 5.4f;
constexpr float mezzaCassa = 10.4f;
constexpr float altezzaCassa = 20;
constexpr float spessoreFrontale = 0.5f;
constexpr Vec3 centroAltoparlante{0, 13.2f, zFaccia};
constexpr float raggioAltoparlante = 4.6f;
/// A cable's far end lies out of sight, under the camera.
constexpr float zFine = -46;
/// How far a finger's ray reaches, in world units: in a narrow window the camera stands back
/// beyond the usual 100.
constexpr float portataDito = 400;

constexpr int layerTrascinamento = Layers::firstFree;
constexpr int layerIncavi = Layers::firstFree + 1;
/// The table and its walls stop plugs, but never come between a finger and a plug.
constexpr int layerTavolo = Layers::firstFree + 2;

/// In the order of `ColoreCavetto`.
constexpr Color tinte[numeroColori]{
    Color::Hex(0x30353C), Color::Hex(0x3F78C8), Color::Hex(0xE0574B), Color::Hex(0x58B36C),
    Color::Hex(0xF5F2EA), Color::Hex(0xF2C84B), Color::Hex(0x9670D2), Color::Hex(0x23898F)};

/// Remakes a cable along its handles whenever its plug has moved.
class FiloJack : public Component {
public:
    Handle<TestaJackAudio> testa;
    Handle<Object> fine;

private:
    // Each copy of the cable bends its own mesh.
    void OnStart() override { Owner().Get<MeshRenderer>()->mesh = Mesh::Create(); }

    void OnLateFrame() override {
        const Vec3 da = testa->Owner().PointToWorld({0, 0, -codaSpina + 0.1f});
        const Vec3 maniglia = testa->manigliaTesta->Position();
        const Vec3 dietro = testa->manigliaIndietro->Position();
        const Vec3 a = fine->Position();
        if (da == ultimo && maniglia == ultimaManiglia) return;
        ultimo = da;
        ultimaManiglia = maniglia;

        std::vector<Vec3> percorso;
        constexpr int punti = 40;
        for (int i = 0; i <= punti; ++i) {
            const float t = static_cast<float>(i) / punti, s = 1 - t;
            Vec3 punto =
                s * s * s * da + 3 * s * s * t * maniglia + 3 * s * t * t * dietro + t * t * t * a;
            // Away from the plug the cable's own weight lays it on the table.
            punto.y = Mix(punto.y, raggioFilo, SmoothStep(0.2f, 0.55f, t));
            percorso.push_back(Owner().PointToLocal(punto));
        }
        Owner().Get<MeshRenderer>()->mesh->Edit() = ModelloFilo(percorso);
    }

    Vec3 ultimo{infinity}, ultimaManiglia;
};

void Strati() {
    for (int strato = 0; strato < 32; ++strato) {
        Physics::SetLayersCollide(layerTrascinamento, strato, false);
        Physics::SetLayersCollide(layerIncavi, strato, false);
    }
}

/// The table, and unseen walls that keep a plug let go within reach.
void Tavolo(Object& root, Controller& gioco) {
    Object& tavolo = root.AddChild("Tavolo").SetLayer(layerTavolo);
    constexpr float lato = 40;
    tavolo.Add<BoxCollider>(Vec3(lato), Vec3(0, -lato / 2, 0)).SetFriction(0.6f);
    for (const float verso : {-1.0f, 1.0f})
        tavolo.Add<BoxCollider>(Vec3(lato), Vec3(verso * (mezzaCassa + lato / 2), 0, 0));

    gioco.pianoDraggable = root.AddChild("PianoDraggable", {0, 0, zPiano});
    gioco.pianoDraggable->SetLayer(layerTrascinamento)
        .Add<BoxCollider>(Vec3(80, 80, 0.01f))
        .SetTrigger();
    gioco.posizionePavimento = root.AddChild("Pavimento", {0, raggioCappuccio, 0});
    gioco.posizioneSoffitto = root.AddChild("Soffitto", {0, yPrese, 0});
    gioco.rotazioneMinimaCavetto = root.AddChild("RotazioneMinima");
    // Held up, a plug hangs back on its cable and points a little upwards.
    gioco.rotazioneMassimaCavetto = root.AddChild("RotazioneMassima").SetLocalEuler({-22, 0, 0});
}

/// A cabinet of wood with a cream front, a speaker in its top and the sockets along the bottom.
void Amplificatore(Object& root, Controller& gioco) {
    using namespace Shapes;
    const float profondo = 4;
    AddPart(root, "Cassa",
            Moved(RoundedBox({2 * mezzaCassa, altezzaCassa, profondo}, 0.7f),
                  {0, altezzaCassa / 2, zFaccia + spessoreFrontale + profondo / 2}),
            Materials::Wood({.color = Materials::walnut.Lighter(0.35f), .along = Axis::right}));
    const Vec2 misure{2 * mezzaCassa - 1.1f, altezzaCassa - 1.1f};
    AddPart(root, "Frontale",
            ModelloFrontale(misure, Vec2(centroAltoparlante) - Vec2(0, altezzaCassa / 2),
                            raggioAltoparlante + 0.1f, spessoreFrontale),
            Materials::Plastic(Color::Hex(0xEFE6D6)), {0, altezzaCassa / 2, zFaccia});

    Object& altoparlante = root.AddChild("Altoparlante", centroAltoparlante);
    AddPart(altoparlante, "Bordo", Turned(Torus(raggioAltoparlante, 0.28f), {90, 0, 0}),
            Materials::Chrome());
    Object& membrana = AddPart(altoparlante, "Membrana", ModelloMembrana(raggioAltoparlante - 0.1f),
                               Materials::Matte(), {0, 0, 0.02f});
    AddPart(altoparlante, "Cestello", Fill(Circle(raggioAltoparlante + 0.1f)),
            Materials::Matte(Palette::ink.Darker(0.5f)), {0, 0, spessoreFrontale - 0.03f});
    auto& pulsa = membrana.Add<Scala>();
    pulsa.tipoScala = Scala::TipoScala::Relativa;
    // Flattening, the cone comes out at the player.
    pulsa.scalaFinale = {1.08f, 1.08f, 0.3f};
    pulsa.velocita = 1.6f;
    pulsa.isPlaying = false;
    gioco.scalaMembrana = pulsa;
    auto& musica = altoparlante.Add<SoundSource>(ClipPtr(), 1);
    musica.loop = true;
    gioco.musica = musica;
    gioco.musicaInArrivo = std::async(std::launch::async, [] { return Sounds::Music(); }).share();

    // Four screws hold the front on.
    const MeshPtr vite = Mesh::Create(Scaled(Sphere(0.32f, 0.4f), {1, 1, 0.45f}));
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {0.9f, altezzaCassa - 0.9f})
            AddPart(root, "Vite", vite, Materials::Chrome(),
                    {x * (mezzaCassa - 0.95f), y, zFaccia - 0.02f});
    }

    // A strip of frosted glass above the sockets, which lights while the board plays.
    const Vec3 posto{0, yPrese + 2.3f, zFaccia - 0.04f};
    const MeshData striscia = Extrude(RoundedRectangle({2 * mezzaCassa - 5, 0.42f}, 0.21f), 0.1f);
    AddPart(root, "Spia", striscia, Materials::Glass(Palette::ink.WithAlpha(0.5f)), posto);
    Object& acceso = root.AddChild("Acceso", posto + Vec3(0, 0, -0.02f));
    AddPart(acceso, "Luce", striscia,
            Material::Lit(
                {.color = Palette::apricot, .roughness = 0.3f, .emission = Palette::apricot}));
    for (const float x : {-5.0f, 0.0f, 5.0f}) {
        acceso.AddChild("Alone", {x, 0, -0.2f})
            .Add<SpriteRenderer>(Sprite{Pictures::Glow(), Vec2(7, 2.2f)},
                                 Palette::apricot.WithAlpha(0.45f), Material::Additive());
    }
    acceso.SetActive(false);
    gioco.overlay = acceso;
}

void Incavi(Object& root, Controller& gioco) {
    const MeshPtr dado = Mesh::Create(ModelloDado()), foro = Mesh::Create(ModelloForo()),
                  anello = Mesh::Create(ModelloAnello()), ghiera = Mesh::Create(ModelloGhiera());
    const MaterialPtr cromo = Materials::Chrome(),
                      buio = Materials::Matte(Palette::ink.Darker(0.6f));
    for (int i = 0; i < numeroCavi; ++i) {
        Object& presa =
            root.AddChild("Incavo", {xPrimo + passoCavi * i, yPrese, zFaccia - spessoreDado});
        AddPart(presa, "Dado", dado, cromo);
        AddPart(presa, "Foro", foro, buio);
        AddPart(presa, "Ghiera", ghiera, Materials::Plastic());
        auto& incavo = presa.Add<IncavoJackAudio>();
        incavo.controller = gioco;
        incavo.mesh = AddPart(presa, "Anello", anello, {}).Get<MeshRenderer>();
        incavo.posizioneIncavo = presa.AddChild("Posto");

        // A finger carrying a plug anywhere over the ring's square plugs it in.
        Object& area = presa.AddChild("Area").SetLayer(layerIncavi);
        area.Add<BoxCollider>(Vec3(passoCavi - 0.4f, 3.0f, 0.4f)).SetTrigger();
        Touchable& tocchi = RendiToccabile(area);
        tocchi.lunghezzaRaycast = portataDito;
        tocchi.eventiTocco.onEnter.Bind(incavo, &IncavoJackAudio::OnEnter);
        tocchi.eventiTocco.onExit.Bind(incavo, &IncavoJackAudio::OnExit);
        incavo.touchable = tocchi;
        gioco.listaIncavi.push_back(incavo);
    }
}

/// The cable that the board's are copied from: a plug on the table, and its cable running back
/// out of sight.
Object& Cavetto(Object& root, Controller& gioco) {
    Object& cavetto = root.AddChild("Cavetto", {xPrimo, 0, 0});
    Object& testa = cavetto.AddChild("Testa", {0, raggioCappuccio, zPiano});
    Object& corpo = testa.AddChild("Corpo");
    AddPart(corpo, "Spina", ModelloSpina(), Materials::Chrome());
    Object& cappuccio = AddPart(corpo, "Cappuccio", ModelloCappuccio(), {});

    testa
        .Add<CapsuleCollider>(raggioCappuccio, codaSpina + punta, Axis::forward,
                              Vec3(0, 0, (punta - codaSpina) / 2))
        .SetFriction(0.5f);
    // A fingertip is broad: the plug is taken from a little way round it. Round, so that of plugs
    // lying side by side the finger takes the one that it is on.
    testa.AddChild("Presa")
        .SetLayer(Layers::touch)
        .Add<CapsuleCollider>(raggioCappuccio + 0.3f, codaSpina + punta, Axis::forward,
                              Vec3(0, 0, (punta - codaSpina) / 2))
        .SetTrigger();
    // Let fall, it knocks on the table.
    auto& urto = testa.Add<ToyKit::SuonoCollisione>();
    urto.suoni = Sounds::Impact(Sounds::Plastic, 0.3f);
    urto.sogliaRumore = 1.5f;
    urto.volumeMinimoImpatto = 0.2f;
    urto.modificatoreVolume = 0.7f;
    Body& fisica = testa.Add<Body>(1.0f);
    fisica.lockedMove.z = true;
    fisica.lockedTurn = Axes::All();

    auto& spina = testa.Add<TestaJackAudio>();
    spina.meshCappuccio = cappuccio.Get<MeshRenderer>();
    spina.mesh = corpo;
    spina.myRigidbody = fisica;
    spina.posizioneCheckSphere = testa.AddChild("Controllo");
    spina.manigliaTesta = cavetto.AddChild("ManigliaTesta");
    spina.manigliaIndietro = cavetto.AddChild("ManigliaIndietro", {0, raggioFilo, -22});

    Draggable& presa = RendiTrascinabile(testa);
    presa.distanzaRaycast = presa.touchable->lunghezzaRaycast = portataDito;
    presa.modalita = Draggable::Modalita::TriggerCollider;
    presa.layerMaskCollider = LayerBit(layerTrascinamento);
    presa.usaPianoOrthographic = false;
    presa.centerOfMass = true;
    presa.potenza = 90;
    presa.forzaMassimaPerVincolo = 260;
    presa.opzioniRigidbodyPreso = {14, 10};
    presa.eventoOnBeginDrag.Bind(spina, &TestaJackAudio::OnPreso);
    presa.eventoOnEndDrag.Bind(spina, &TestaJackAudio::OnLasciato);
    presa.eventoOnBeginDrag.Bind(
        [suoni = Sounds::Rustle(0.12f)] { Play(suoni, 1.3f, 0.1f, 0.35f); });
    spina.draggable = presa;

    Object& filo =
        AddPart(cavetto, "Filo", Mesh::Create(), Materials::Rubber(Color::Hex(0x3A3F46)));
    auto& forma = filo.Add<FiloJack>();
    forma.testa = spina;
    forma.fine = cavetto.AddChild("Fine", {0, raggioFilo, zFine});

    gioco.prefabCavetto = cavetto;
    return cavetto;
}

void Costruisci(Object& root) {
    Strati();
    const Stage stage =
        AddStage(root, {.area = {{-mezzaCassa, 0, -5}, {mezzaCassa, altezzaCassa, 8}},
                        .pitch = 30,
                        .fieldOfView = 30,
                        .fill = {0.94f, 0.9f},
                        .color = Palette::sky.Lighter(0.4f)});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::maple, .scale = 6, .grain = 0.6f, .boards = 6, .roughness = 0.45f})};

    // The desk stands against a wall, which fills the view above the board at any shape.
    AddPart(root, "Parete", Shapes::Moved(MeshData::Quad({160, 80}), {0, 40, zFaccia + 9}),
            Materials::Matte(Color::Hex(0xC9DCE0)));

    auto& gioco = root.Add<Controller>();
    gioco.velocitaSnap = 0.3f;
    gioco.distanzaCavi = passoCavi;
    gioco.coloriCavetto.assign(numeroCavi, Colors::white);
    for (const Color tinta : tinte) gioco.materialiColore.push_back(Materials::Plastic(tinta));
    gioco.suonoInserimento = SuonoInserimento();
    gioco.suonoStaccato = SuonoStaccato();

    Tavolo(root, gioco);
    Amplificatore(root, gioco);
    Incavi(root, gioco);
    gioco.containerCavetti = root.AddChild("Cavetti");
    Cavetto(root, gioco);

    Shaker& scossa = stage.camera.Owner().Parent()->Add<Shaker>();
    scossa.modificatoreIntensita = {0.35f, 0.35f, 0};
    gioco.shakerCamera = scossa;

    UiButton& bottone = AddIconButton(root, "shuffle", ControlSpot::Top(),
                                      {.face = Palette::coral, .icon = Palette::white, .size = 72});
    bottone.onClick.Bind(gioco, &Controller::PulsanteCambiaColorePremuto);
    bottone.onClick.Bind(
        [suoni = Sounds::Rattle(Sounds::Plastic, 0.25f)] { Play(suoni, 1, 0.05f, 0.7f); });
    auto& transizione = bottone.Owner().Add<Transizione>();
    transizione.animazioneEntrata.SCALA = transizione.animazioneUscita.SCALA = true;
    transizione.animazioneEntrata.SUONO = true;
    transizione.animazioneEntrata.suono.suono = Sounds::Appear();
    transizione.animazioneEntrata.suono.volume = 0.5f;
    bottone.Owner().SetActive(false);
    gioco.pulsanteCambiaColore = transizione;
}

const Giocattolo giocattolo(
    {.nome = "CaviJack", .titolo = "Audio cables", .titoloItaliano = "Cavi jack", .ordine = 540},
    Costruisci);

}  // namespace
}  // namespace Toys::Jack

#include "Scripts/toys/Scena.h"

#include <future>
#include <optional>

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
/// The face of the control panel and the grille, which looks at the player, and the sockets'
/// height on it.
constexpr float zFaccia = 6;
constexpr float yPrese = 5.4f;
constexpr float mezzaCassa = 10.4f;
/// The cabinet stands on feet this tall, and its top is at `altezzaCassa`.
constexpr float altezzaPiedi = 0.6f;
constexpr float altezzaCassa = 21;
constexpr float profonditaCassa = 7;
/// The cabinet's covered border round its front, and how far the front lies back within it.
constexpr float bordoCassa = 1.1f;
constexpr float incasso = 0.4f;
constexpr float zCassa = zFaccia - incasso + profonditaCassa / 2;
/// The opening within the border, and the line across it where the grille meets the panel.
constexpr float mezzaApertura = mezzaCassa - bordoCassa;
constexpr float yAperturaBasso = altezzaPiedi + bordoCassa,
                yAperturaAlto = altezzaCassa - bordoCassa;
constexpr float yPannello = 10;
/// The row of knobs and the pilot lamp, one above each socket.
constexpr float yManopole = 8.55f;
constexpr Vec3 centroAltoparlante{0, 15.05f, zFaccia};
constexpr float raggioAltoparlante = 4.1f;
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
/// The vinyl that covers the cabinet, the cloth over its speaker and the cream of its trim.
constexpr Color corallo = Color::Hex(0xE0695E);
constexpr Color tela = Color::Hex(0xE9D9BC);
constexpr Color crema = Color::Hex(0xF6EEDC);

/// The amplifier's fixed trim, gathered by material so that each is drawn at once: its chrome, its
/// cream plastic and its matte print.
struct Finiture {
    std::vector<MeshData> cromo, plastica, opaco;
};

/// The vertices' colours times `tinta`, as a material of that colour would show them.
MeshData Tinto(MeshData mesh, Color tinta) {
    for (Vertex& vertice : mesh.vertices) vertice.color = vertice.color * tinta;
    return mesh;
}

/// Remakes a cable along its handles whenever its plug has moved.
class FiloJack : public Component {
public:
    Handle<TestaJackAudio> testa;
    Handle<Object> fine;
    /// In the order of `ColoreCavetto`: each cable is sheathed in its plug's colour.
    std::vector<MaterialPtr> guaine;

private:
    // Each copy of the cable bends its own mesh.
    void OnStart() override { Owner().Get<MeshRenderer>()->mesh = Mesh::Create(); }

    void OnLateFrame() override {
        const Vec3 da = testa->Owner().PointToWorld({0, 0, -codaSpina + 0.1f});
        const Vec3 maniglia = testa->manigliaTesta->Position();
        const Vec3 dietro = testa->manigliaIndietro->Position();
        const Vec3 a = fine->Position();
        if (testa->coloreCavetto != colore) {
            colore = testa->coloreCavetto;
            Owner().Get<MeshRenderer>()->materials = {guaine[static_cast<size_t>(*colore)]};
        }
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
    std::optional<ColoreCavetto> colore;
};

/// The desk stands against a wall of painted boards, which fills the view above the amplifier at
/// any shape, and darkens a little where it meets the desk.
void Parete(Object& root) {
    using namespace Shapes;
    const Color verde = Palette::sage.Lighter(0.35f);
    MeshData parete = Painted(Moved(Grid({160, 80}, {1, 20}), {0, 40, 0}), [&](Vec3 p) {
        return Mix(verde.Darker(0.14f), verde, SmoothStep(0, 14, p.y));
    });
    const MaterialPtr perline = Material::Lit({Colors::white, 0.8f}, Shader::Lit("perline.glsl"));
    perline->Set("_Boards", 3.2f);
    NoShadow(AddPart(root, "Parete", std::move(parete), perline,
                     {0, 0, zFaccia - incasso + profonditaCassa + 1.6f}));
}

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

/// The cabinet, covered in coral vinyl and trimmed with cream piping, on four feet with a strap on
/// top.
void Cassa(Object& root, Finiture& finiture) {
    using namespace Shapes;
    const MaterialPtr vinile = Material::Lit({corallo, 0.42f}, Shader::Lit("tolex.glsl"));
    vinile->Set("_Scale", 1.0f);
    AddPart(root, "Cassa",
            Kept("cassa",
                 [] {
                     return ModelloCassa({2 * mezzaCassa, altezzaCassa - altezzaPiedi}, bordoCassa,
                                         profonditaCassa);
                 }),
            vinile, {0, (altezzaCassa + altezzaPiedi) / 2, zCassa});
    const Vec2 apertura{2 * mezzaApertura, yAperturaAlto - yAperturaBasso};
    // Round the opening, and across it where the grille meets the panel.
    const MeshData cordone = Kept("cordone", [&] {
        const MeshData divisorio =
            Moved(Tube({{-mezzaApertura, 0, 0}, {mezzaApertura, 0, 0}}, 0.17f,
                       {.cap = 0.3f, .detail = 0.6f}),
                  {0, yPannello - (yAperturaAlto + yAperturaBasso) / 2, 0.02f});
        return Combine({ModelloCordone(apertura, 0.45f, 0.2f), divisorio});
    });
    finiture.plastica.push_back(Painted(
        Moved(cordone, {0, (yAperturaAlto + yAperturaBasso) / 2, zFaccia - 0.08f}), crema));

    // Chrome caps guard the front corners, and the cabinet stands on rubber feet.
    const MeshData angolo = Scaled(Sphere(0.62f, 0.5f), {1, 1, 0.7f});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {altezzaPiedi + 0.45f, altezzaCassa - 0.45f})
            finiture.cromo.push_back(
                Moved(angolo, {x * (mezzaCassa - 0.45f), y, zFaccia - incasso + 0.25f}));
    }
    const MeshPtr piede = Mesh::Create(Cylinder(0.65f, altezzaPiedi + 0.1f, 0.2f, 0.3f));
    const MaterialPtr gomma = Materials::Rubber(Palette::ink.Darker(0.3f));
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {zFaccia + 0.6f, zFaccia + profonditaCassa - 1.6f})
            AddPart(root, "Piede", piede, gomma, {x * (mezzaCassa - 1.6f), altezzaPiedi / 2, z});
    }

    constexpr float larghezzaManiglia = 8;
    const MaterialPtr cuoio =
        Material::Lit({Color::Hex(0x8A5A3A), 0.45f}, Shader::Lit("tolex.glsl"));
    cuoio->Set("_Scale", 0.7f);
    AddPart(root, "Maniglia", Kept("maniglia", [] { return ModelloManiglia(larghezzaManiglia); }),
            cuoio, {0, altezzaCassa + 0.05f, zCassa});
    finiture.cromo.push_back(
        Moved(ModelloAttacchiManiglia(larghezzaManiglia), {0, altezzaCassa + 0.1f, zCassa}));
}

/// The speaker in a round of grille cloth; its cone pulses while the board plays.
void Altoparlante(Object& root, Controller& gioco, Finiture& finiture) {
    using namespace Shapes;
    const MaterialPtr stoffa = Material::Lit({tela, 0.9f}, Shader::Lit("griglia.glsl"));
    stoffa->Set("_Scale", 1.0f);
    const float yGriglia = (yAperturaAlto + yPannello) / 2;
    AddPart(root, "Griglia",
            Kept("griglia",
                 [&] {
                     return ModelloGriglia({2 * mezzaApertura, yAperturaAlto - yPannello},
                                           Vec2(centroAltoparlante) - Vec2(0, yGriglia),
                                           raggioAltoparlante + 0.1f);
                 }),
            stoffa, {0, yGriglia, zFaccia});
    // The maker's name on a cream plate in the corner of the cloth.
    const MeshData targa = Kept("targa", [] {
        return Combine(
            {Painted(ModelloTarga(), crema),
             Painted(Moved(ModelloMarchio(), {0, -0.05f, -0.085f}), corallo.Darker(0.1f))});
    });
    finiture.plastica.push_back(
        Moved(targa, {mezzaApertura - 2.5f, yPannello + 1.15f, zFaccia - 0.08f}));

    Object& altoparlante = root.AddChild("Altoparlante", centroAltoparlante);
    finiture.cromo.push_back(
        Placed(Torus(raggioAltoparlante, 0.3f, 0.7f), centroAltoparlante, {90, 0, 0}));
    Object& membrana = AddPart(altoparlante, "Membrana", ModelloMembrana(raggioAltoparlante - 0.1f),
                               Material::Lit({Colors::white, 0.72f}), {0, 0, 0.02f});
    finiture.opaco.push_back(Painted(Moved(Fill(Circle(raggioAltoparlante + 0.1f)),
                                           centroAltoparlante + Vec3(0, 0, 0.5f)),
                                     Palette::ink.Darker(0.5f)));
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
}

/// The plate below the grille; the sockets are set in it on their own.
void Pannello(Object& root, Controller& gioco, Finiture& finiture) {
    using namespace Shapes;
    const MaterialPtr alluminio =
        Material::Lit({Color::Hex(0xE4DED2), 0.34f, 0.85f}, Shader::Lit("spazzolato.glsl"));
    AddPart(root, "Pannello",
            Kept("pannello",
                 [] {
                     return ModelloPannello({2 * mezzaApertura, yPannello - yAperturaBasso});
                 }),
            alluminio, {0, (yPannello + yAperturaBasso) / 2, zFaccia});

    // Knobs over the first sockets, each left at its own setting, and the pilot lamp over the last.
    const MeshData gonna = Kept("gonna", [] { return Scaled(ModelloGonnaManopola(), 0.85f); }),
                   testa = Kept("testa", [] {
                       return Tinto(Scaled(ModelloTestaManopola(), 0.85f), Palette::white);
                   });
    constexpr float regolazioni[]{-70, 35, -20, 95, 10};
    std::vector<Vec2> centri;
    for (int i = 0; i < numeroCavi - 1; ++i) {
        const Vec3 posto{xPrimo + passoCavi * i, yManopole, zFaccia};
        finiture.cromo.push_back(Placed(gonna, posto, {0, 0, regolazioni[i]}));
        finiture.plastica.push_back(Placed(testa, posto, {0, 0, regolazioni[i]}));
        centri.push_back(Vec2(posto));
    }
    finiture.opaco.push_back(
        Painted(Moved(Kept("tacche", [&] { return ModelloTacche(centri); }),
                      {0, 0, zFaccia - 0.01f}),
                Palette::ink));

    const Vec3 spia{xPrimo + passoCavi * (numeroCavi - 1), yManopole, zFaccia};
    finiture.cromo.push_back(Moved(ModelloGhieraSpia(), spia));
    const MeshPtr gemma = Mesh::Create(ModelloGemmaSpia());
    const Color rubino = Color::Hex(0xD8443A);
    AddPart(root, "Gemma", gemma, Material::Lit({rubino.Darker(0.25f), 0.12f}), spia);
    // While the board plays the lamp glows.
    Object& acceso = root.AddChild("Acceso", spia);
    AddPart(acceso, "Luce", gemma,
            Material::Lit(
                {.color = rubino, .roughness = 0.12f, .emission = Palette::coral.Lighter(0.2f)}),
            {0, 0, -0.01f});
    acceso.AddChild("Alone", {0, 0, -0.8f})
        .Add<SpriteRenderer>(Sprite{Pictures::Glow(), Vec2(4.2f)},
                             Palette::apricot.WithAlpha(0.55f), Material::Additive());
    // And the valves inside warm the cloth from behind.
    const Vec3 centroGriglia{0, (yAperturaAlto + yPannello) / 2, zFaccia - 0.05f};
    acceso.AddChild("Valvole", centroGriglia - spia)
        .Add<SpriteRenderer>(Sprite{Pictures::Glow(), Vec2(2 * mezzaApertura + 4, 13)},
                             Palette::apricot.WithAlpha(0.12f), Material::Additive());
    acceso.SetActive(false);
    gioco.overlay = acceso;
}

/// A small amplifier: in the front of its cabinet a speaker set in grille cloth, and below it a
/// brushed plate with the sockets, a row of knobs and a pilot lamp.
void Amplificatore(Object& root, Controller& gioco, Finiture& finiture) {
    Cassa(root, finiture);
    Altoparlante(root, gioco, finiture);
    Pannello(root, gioco, finiture);
}

void Finisci(Object& root, const Finiture& finiture) {
    AddPart(root, "Cromature", Shapes::Combine(finiture.cromo), Materials::Chrome());
    AddPart(root, "Plastiche", Shapes::Combine(finiture.plastica), Materials::Plastic());
    AddPart(root, "Stampe", Shapes::Combine(finiture.opaco), Materials::Matte());
}

void Incavi(Object& root, Controller& gioco, Finiture& finiture) {
    using namespace Shapes;
    const MeshData dado = ModelloDado(), ghiera = ModelloGhiera(),
                   foro = Painted(ModelloForo(), Palette::ink.Darker(0.6f));
    const MeshPtr anello = Mesh::Create(ModelloAnello());
    for (int i = 0; i < numeroCavi; ++i) {
        const Vec3 posto{xPrimo + passoCavi * i, yPrese, zFaccia - spessoreDado};
        Object& presa = root.AddChild("Incavo", posto);
        finiture.cromo.push_back(Moved(dado, posto));
        finiture.opaco.push_back(Moved(foro, posto));
        finiture.plastica.push_back(Moved(ghiera, posto));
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

    Object& filo = AddPart(cavetto, "Filo", Mesh::Create(), Materials::Rubber());
    auto& forma = filo.Add<FiloJack>();
    for (const Color tinta : tinte) forma.guaine.push_back(Materials::Rubber(tinta.Darker(0.1f)));
    forma.testa = spina;
    forma.fine = cavetto.AddChild("Fine", {0, raggioFilo, zFine});

    gioco.prefabCavetto = cavetto;
    return cavetto;
}

void Costruisci(Object& root) {
    Strati();
    const Stage stage =
        AddStage(root, {.area = {{-mezzaCassa, 0, -5}, {mezzaCassa, altezzaCassa + 2, zCassa}},
                        .pitch = 30,
                        .fieldOfView = 30,
                        .fill = {0.94f, 0.9f}});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Materials::oak, .scale = 5, .grain = 0.8f, .boards = 7, .roughness = 0.75f})};
    Parete(root);

    auto& gioco = root.Add<Controller>();
    gioco.velocitaSnap = 0.3f;
    gioco.distanzaCavi = passoCavi;
    gioco.coloriCavetto.assign(numeroCavi, Colors::white);
    for (const Color tinta : tinte) gioco.materialiColore.push_back(Materials::Plastic(tinta));
    gioco.suonoInserimento = SuonoInserimento();
    gioco.suonoStaccato = SuonoStaccato();

    Tavolo(root, gioco);
    Finiture finiture;
    Amplificatore(root, gioco, finiture);
    Incavi(root, gioco, finiture);
    Finisci(root, finiture);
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

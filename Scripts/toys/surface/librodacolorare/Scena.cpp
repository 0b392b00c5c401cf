/*
 * Builds the scene and connects it to the controller: going towards the reader, the album, the
 * rack of cups and three rows of tools. Each builder fills its share of the controller's public
 * fields and, where there is something to touch, binds the touches. Their order counts: Album
 * makes the page material that Inizializza later gives the mask to, and Strumenti makes the tool
 * in the hand that Mano dereferences. The opening colour, tool and drawing are left to the
 * controller's OnStart.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/librodacolorare/ControllerColoringBook.h"
#include "Scripts/toys/surface/librodacolorare/Modelli.h"

namespace Toys::LibroDaColorare {
namespace {

using Libro = ControllerColoringBook;

constexpr Vec3 postoAlbum{0, 0, 1.2f};
// The rack is 1.2 deep and so takes z from -3.55 to -2.35, between the album's cover, which ends
// at -2.16, and the first row of tools, which begins at -3.76.
constexpr float zColori = -2.95f;
constexpr float mezzaLarghezza = 3.05f;
/// Apart from the cups, so that one finger may either tap a cup or drag them all.
constexpr int layerPannello = Layers::firstFree;

/// Makes a box on `oggetto` answer one finger at a time.
EventiTocco& Toccabile(Object& oggetto, Vec3 dimensioni, Vec3 centro = {}) {
    oggetto.Add<BoxCollider>(dimensioni, centro);
    Touchable& tocchi = RendiToccabile(oggetto);
    tocchi.tocchiMassimiConsentiti = 1;
    return tocchi.eventiTocco;
}

void Album(Object& root, Libro& libro) {
    // One mesh for each cell of the picture grid: the material is shared and just the uv differ,
    // so showing another drawing is a mere change of mesh.
    for (int i = 0; i < grigliaDisegni.x * grigliaDisegni.y; ++i)
        libro.disegni.push_back(Mesh::Create(ModelloPagina(i)));
    libro.materialeTela = Material::Lit({Color::Hex(0xFFFBF0), 0.9f}, Shader::Lit("pagina.glsl"));
    libro.materialeTela->Set("_Disegni", Texture::Load("disegni.svg", {Filter::Linear}))
        .Set("_Dimensioni", Vec4(dimensioniPagina, 0, 0));

    // The page is a child of the album, so the cover and the rings fly with it.
    libro.tela = AddPart(root, "Album", ModelloAlbum(), Materials::Silicone(), postoAlbum);
    libro.meshFilterDisegno =
        AddPart(*libro.tela, "Pagina", libro.disegni[0], libro.materialeTela).Get<MeshRenderer>();
    libro.posizioneTelaFuori =
        root.AddChild("Fuori", postoAlbum + Vec3(11, 1, 1)).SetLocalEuler({0, 30, 0});
    libro.posizioneTelaDentro =
        root.AddChild("Dentro", postoAlbum + Vec3(-11, 1, 1)).SetLocalEuler({0, -30, 0});
}

void Pittura(Object& root, Libro& libro) {
    auto& superficie = AggiungiSuperficie(root, {.dimensioni = dimensioniPagina,
                                                 .centro = postoAlbum,
                                                 .sguardo = Axis::down,
                                                 .accumulo = Accumulo::Colore,
                                                 .risoluzione = 560});
    superficie.eventoInizializzato.Bind(libro, &Libro::Inizializza);
    libro.scriptCheDisegna = superficie;
    libro.materialeDisegno = superficie.materialeSuCuiDisegnare;

    // A little more than the page, so that a stroke can begin off its edge.
    const Vec3 area(dimensioniPagina.x + 0.4f, 2 * yPagina, dimensioniPagina.y + 0.4f);
    // The box is 0.01 larger all round than the collider, so that a touch on the collider's very
    // face still counts as inside: 3.01 against 3 to each side.
    const Vec3 margine = area / 2.0f + 0.01f;
    libro.areaPennello = Box(postoAlbum - margine, postoAlbum + margine);
    EventiTocco& eventi = Toccabile(root.AddChild("AreaPennello", postoAlbum), area);
    eventi.onPress.Bind(libro, &Libro::OnPress);
    eventi.onKeep.Bind(libro, &Libro::OnKeep);
    eventi.onRelease.Bind(libro, &Libro::OnRelease);

    libro.pennello = root.AddChild("Pennello", postoAlbum).SetActive(false);
    const Punta punta{.morbidezza = 0.14f};
    // A trail needs two points; the dot lets a mere tap leave a dab.
    AggiungiPunta(*libro.pennello, punta).Owner().SetActive(true);
    libro.trailPennello = AggiungiScia(*libro.pennello, punta);
    libro.trailPennello->emitting = true;
}

void Colori(Object& root, Libro& libro) {
    constexpr float passo = 1.08f;
    libro.coloriDisponibili = {Palette::coral,       Palette::apricot,     Palette::butter,
                               Palette::sage,        Palette::sky,         Palette::lavender,
                               Palette::rose,        Color::Hex(0xD4483F), Color::Hex(0x4E9A6B),
                               Color::Hex(0x4A78B8), Color::Hex(0xF6CDB0), Color::Hex(0xA06E48),
                               Color::Hex(0x66727C)};
    libro.materialeBaseTempere = Materials::Ceramic({});
    const int numero = static_cast<int>(libro.coloriDisponibili.size());
    libro.lunghezzaPannello = passo * numero + 0.2f;
    libro.marginePannello = 0.15f;

    Object& pannello = AddPart(root, "Pannello", ModelloVassoio(libro.lunghezzaPannello),
                               Materials::Wood(), {0, 0, zColori});
    libro.pannelloColori = pannello;
    // The strip that takes the drag is a child of the root, not of the rack: it stays put while
    // the rack slides, and at 40 wide it reaches well past the rack's ends.
    EventiTocco& eventi = Toccabile(
        root.AddChild("AreaPannello", {0, 0, zColori}).SetLayer(layerPannello), {40, 0.8f, 1.2f});
    eventi.onBeginDrag.Bind(libro, &Libro::OnBeginDragPannello);
    eventi.onDrag.Bind(libro, &Libro::OnDragPannello);
    eventi.onRelease.Bind(libro, &Libro::OnReleaseDragPannello);

    const MeshPtr tazza = Mesh::Create(ModelloCoppetta()), tempera = Mesh::Create(ModelloTempera());
    const MaterialPtr ceramica = Materials::Ceramic();
    for (int i = 0; i < numero; ++i) {
        // Centred on the rack: 13 cups run from -6.48 to 6.48, within the rack's half length of
        // 7.12. A height of 0.1 sinks them 0.06 into its top at 0.16.
        const Vec3 posto(passo * (i - (numero - 1) / 2.0f), 0.1f, 0);
        Object& oggetto = AddPart(pannello, "Coppetta", tazza, ceramica, posto);
        auto& coppetta = oggetto.Add<CoppettaTempera>();
        coppetta.controller = libro;
        // A part of its own, so that the punch on a tap stretches the paint and leaves the cup
        // alone.
        coppetta.tempera =
            AddPart(oggetto, "Tempera", tempera, libro.materialeBaseTempere, {0, 0.26f, 0});
        coppetta.temperaMesh = coppetta.tempera->Get<MeshRenderer>();
        coppetta.temperaMesh->castsShadow = false;
        // As wide as the step between cups, so neighbouring boxes meet without overlapping and a
        // tap belongs to one cup.
        Toccabile(oggetto, {passo, 0.7f, 1.1f}).onTap.Bind(coppetta, &CoppettaTempera::OnTap);
        // Added in the order of coloriDisponibili, as ColoraCoppette pairs the two by index.
        libro.coppette.push_back(coppetta);
    }
}

void Strumenti(Object& root, Libro& libro) {
    constexpr float zPrimo = -4.1f, passo = 0.68f;
    libro.pennelloGrandeModello = Mesh::Create(ModelloPennello(0.19f, 4.8f, Palette::teal));
    libro.pennelloPiccoloModello = Mesh::Create(ModelloPennello(0.11f, 4.2f, Palette::apricot));
    libro.gommaModello = Mesh::Create(ModelloGomma());
    libro.materialeSetole = Materials::Plastic();
    // The order follows the sections of ModelloPennello: body, metal, bristles. The last material
    // is shared, so the brushes on the table show the colour in use as well as the one in the
    // hand.
    const std::vector materiali{Materials::Plastic(), Materials::Steel(), libro.materialeSetole};

    const auto posa = [&](int fila, const MeshPtr& modello, void (Libro::*prendi)()) -> Object& {
        Object& bottone = root.AddChild("Strumento", {0, 0, zPrimo - passo * fila});
        const Vec3 ingombro = modello->LocalBounds().Size();
        // The models stand along y; the turn lays them along x, and starting at minus half the
        // length, -2.4 for the large brush, centres them. Half the thickness plus 0.04 rests them
        // on the top of the mat.
        AddPart(bottone, "Modello", modello, {}, {-ingombro.y / 2, ingombro.z / 2 + 0.04f, 0})
            .SetLocalEuler({90, 90, 0})
            .Get<Renderer>()
            ->materials = materiali;
        Toccabile(bottone, {5.4f, 0.3f, passo}).onPress.Bind(libro, prendi);
        return bottone;
    };
    libro.pennelloGrande = posa(0, libro.pennelloGrandeModello, &Libro::PrendiPennelloGrande);
    libro.pennelloPiccolo = posa(1, libro.pennelloPiccoloModello, &Libro::PrendiPennelloPiccolo);
    libro.gomma = posa(2, libro.gommaModello, &Libro::PrendiGomma);

    const MeshData tappetino =
        Shapes::Extrude(Shapes::RoundedRectangle({5.5f, passo}, 0.33f), 0.04f);
    // Starts in the first row, where the large brush lies that OnStart takes up.
    libro.selettorePennello = AddPart(root, "Selettore", Shapes::Turned(tappetino, {90, 0, 0}),
                                      Materials::Cloth(Palette::white), {0, 0.02f, zPrimo});

    libro.pennelloInUsoTrans = root.AddChild("InMano");
    // Turned so that the tool's length runs along z, the axis that LookAt aims at the wrist, with
    // its tip at the origin. The mesh given here is replaced when OnStart picks a tool.
    libro.meshPennello = AddPart(*libro.pennelloInUsoTrans, "Modello", libro.gommaModello, {})
                             .SetLocalEuler({90, 0, 0});
    libro.pennelloMeshFilter = libro.meshPennello->Get<MeshRenderer>();
    libro.pennelloMeshFilter->materials = materiali;
}

/// How the tool in the hand leans, darkens the page and sounds.
void Mano(Object& root, Libro& libro) {
    // A fixed point, high up and off to one side, so the lean changes a little as the tool crosses
    // the page.
    libro.centroRotazionePennello = root.AddChild("Polso", {9, 10, -6});
    libro.rotazioneOmbraPennello = root.AddChild("PianoOmbra").SetLocalEuler({90, 0, 0});
    // A child of the model, so it thins away with the tool between strokes; OnLateFrame keeps it
    // flat.
    libro.ombraPennello = libro.meshPennello->AddChild("Ombra", {0, 0.04f, 0});
    libro.ombraPennello->Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 0.6f),
                                             Palette::ink.WithAlpha(0.25f));

    auto& fruscio = libro.pennelloInUsoTrans->Add<ToyKit::SuonoVariaConVelocita>();
    fruscio.target = libro.pennelloInUsoTrans;
    fruscio.audioSource =
        root.Add<SoundSource>(SoundSource::Looping(Sounds::Rubbing(Sounds::Brush)));
    fruscio.deltaPosizionePerVariazioneMassima = 0.1f;
    fruscio.volumeMassimo = 0.7f;
    fruscio.pitch = true;
}

void Costruisci(Object& root) {
    const Stage stage =
        AddStage(root, {.area = {{-mezzaLarghezza, 0, -5.8f}, {mezzaLarghezza, 0.5f, 5.8f}},
                        .pitch = 82,
                        .fieldOfView = 18,
                        .fill = {0.95f, 0.96f},
                        .color = Color::Hex(0xCBC8E4)});
    stage.light.shadowStrength = 0.65f;

    auto& libro = root.Add<Libro>();
    libro.puntaPennelloPiccolo = 0.22f;
    Album(root, libro);
    Pittura(root, libro);
    Colori(root, libro);
    Strumenti(root, libro);
    Mano(root, libro);
    libro.suoniPennelloAppoggiato = Sounds::Squish(0.15f);
    libro.suonoTemperaPremuta = Sounds::Drop(0.55f);
    libro.suoniStrumento = Sounds::Impact(Sounds::Wood, 0.25f);
    libro.suoniPagina = Sounds::Rustle(0.25f);

    AddIconButton(root, "previous", ControlSpot::Top(-84))
        .onClick.Bind(libro, &Libro::PremiPrecente);
    AddIconButton(root, "trash", ControlSpot::Top()).onClick.Bind(libro, &Libro::PremiElimina);
    AddIconButton(root, "next", ControlSpot::Top(84)).onClick.Bind(libro, &Libro::PremiSuccessivo);
}

const Giocattolo giocattolo({.nome = "LibroDaColorare",
                             .titolo = "Colouring book",
                             .titoloItaliano = "Da colorare",
                             .ordine = 280},
                            Costruisci);

}  // namespace
}  // namespace Toys::LibroDaColorare

/*
 * Builds the fifteen puzzle's scene: a tray on a cloth, the numbered tiles and the touch plane
 * that drives them. Costruisci adds the two components to the tray object, sets up
 * VassoioQuindici, and only then lets Tessere fill the lists of ControllerFifteen. The tiles are
 * made in solved order with blank labels; the controller shuffles and writes the numbers when it
 * starts. Touches go to VassoioQuindici, which holds a handle to the controller.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/ui/TextRenderer.h"
#include "Scripts/toys/music/quindici/VassoioQuindici.h"

namespace Toys::Quindici {
namespace {

constexpr float passo = 1;
// At a pitch of 1 per cell, a width of 0.95 leaves a gap of 0.05 between neighbouring tiles.
constexpr Vec3 misuraTessera{0.95f, 0.3f, 0.95f};
/// The room inside the rim, with a little play all round the tiles.
constexpr float interno = latoGriglia * passo + 0.06f;
constexpr float bordo = 0.42f;
// Measured from the floor's surface, so the rim stands 0.16 above the tops of the 0.3 high tiles.
constexpr float altezzaBordo = 0.46f;
constexpr float fondo = 0.16f;

// Lays an extruded figure flat with its top face at yCima: the quarter turn about x makes the
// thickness vertical, and the shift down by half of it brings the top to the wanted height.
MeshData Lastra(const Shapes::Figure& figura, float spessore, float smusso, float yCima) {
    using namespace Shapes;
    return Placed(Extrude(figura, spessore, smusso), {0, yCima - spessore / 2, 0}, {90, 0, 0});
}

/// A walnut tray with a raised rim, and a darker floor inside it that the tiles slide on.
void Vassoio(Object& vassoio) {
    using namespace Shapes;
    const float fuori = interno + 2 * bordo;
    // The second outline is the hole. The thickness of 0.62 with the top at 0.46 puts the
    // underside at -0.16, level with the floor's underside.
    MeshData cornice =
        Lastra(Figure{RoundedRectangle(Vec2(fuori), 0.4f), RoundedRectangle(Vec2(interno), 0.08f)},
               altezzaBordo + fondo, 0.12f, altezzaBordo);
    AddPart(vassoio, "Cornice", Occluded(std::move(cornice)),
            Materials::Wood({.color = Materials::walnut, .grain = 0.8f, .roughness = 0.3f}));
    // The floor is 0.1 wider than the opening, so it runs 0.05 under the rim on each side and no
    // gap shows. Its top is at 0, the height at which the tiles stand.
    MeshData piano = Lastra(Figure{RoundedRectangle(Vec2(interno + 0.1f), 0.1f)}, fondo, 0.02f, 0);
    // Darker into the corners of the rim, where less of the sky reaches.
    for (Vertex& vertice : piano.vertices) {
        // Distance to the nearest side of the rim: 0 at the rim, where the occlusion is 0.55,
        // rising to 1 from half a unit inwards.
        const float verso =
            interno / 2 - std::max(std::abs(vertice.position.x), std::abs(vertice.position.z));
        vertice.occlusion = Mix(0.55f, 1, SmoothStep(0, 0.5f, verso));
    }
    NoShadow(AddPart(vassoio, "Fondo", std::move(piano),
                     Materials::Wood({.color = Color::Hex(0x5E3F2A), .grain = 0.6f})));
}

void Tessere(ControllerFifteen& gioco, VassoioQuindici& vassoio) {
    // Raised by half its height so that a tile's origin is at its base; one mesh and one material
    // serve all the tiles.
    const MeshPtr corpo = Mesh::Create(
        Shapes::Moved(Shapes::RoundedBox(misuraTessera, 0.13f, 0.7f), {0, misuraTessera.y / 2, 0}));
    const MaterialPtr avorio = Materials::PaintedWood(Color::Hex(0xF7EEDC));
    const Sprite ombra = Sprite::Of(Pictures::BlobShadow(), misuraTessera.x * 1.25f);
    // The last cell stays empty, which both the sliding and the shuffle's promise of a solvable
    // deal depend on.
    for (int i = 0; i < celle - 1; ++i) {
        // A painted shadow, which slides with its tile: one in the light's maps would have the
        // whole tray drawn again at every step of every slide.
        Object& tessera =
            NoShadow(AddPart(vassoio.Owner(), "Tessera", corpo, avorio, vassoio.Centro(i)));
        // Lifted 0.004 off the floor, as the label is off the tile's top, so that the coplanar
        // surfaces don't flicker.
        Object& macchia =
            tessera.AddChild("Ombra", {0.05f, 0.004f, -0.07f}).SetLocalEuler({90, 0, 0});
        macchia.Add<SpriteRenderer>(ombra, Palette::ink.WithAlpha(0.45f)).castsShadow = false;
        Object& etichetta = tessera.AddChild("Numero", {0, misuraTessera.y + 0.004f, -0.02f});
        etichetta.SetLocalEuler({90, 0, 0});
        TextRenderer& testo = etichetta.Add<TextRenderer>("", 0.56f, vassoio.coloreFuori);
        testo.castsShadow = false;
        // The three lists must grow together, because AssegnaNumeri matches tile, label and number
        // by index.
        gioco.cubetti.push_back(tessera);
        gioco.cubettiText.push_back(testo);
        gioco.numeri.push_back(i + 1);
    }
}

void Costruisci(Object& root) {
    // Half the tray's outer width, rim included, so that the stage frames the whole tray.
    const float meta = interno / 2 + bordo;
    const Stage stage =
        AddStage(root, {.area = {{-meta, 0, -meta}, {meta, fondo + altezzaBordo, meta}},
                        .pitch = 62,
                        .fieldOfView = 20,
                        .fill = {0.9f, 0.8f},
                        .color = Palette::teal});
    stage.backdrop->materials = {Materials::Cloth(Palette::teal, 2)};

    // The tray stands on the cloth, with its floor one floor's thickness up.
    Object& oggetto = root.AddChild("Vassoio", {0, fondo, 0});
    Vassoio(oggetto);
    ControllerFifteen& gioco = oggetto.Add<ControllerFifteen>();
    VassoioQuindici& vassoio = oggetto.Add<VassoioQuindici>();
    vassoio.gioco = gioco;
    vassoio.passo = passo;
    vassoio.coloreFuori = Palette::coral.Darker(0.15f);
    vassoio.coloreACasa = Color::Hex(0x3F8A5A);
    vassoio.suonoScivola = Sounds::Stroke(Sounds::Plank, 0.12f);
    vassoio.suonoArrivo = Sounds::Impact(Sounds::Wood, 0.2f);
    vassoio.suonoRisolto = Sounds::Success();
    vassoio.suonoMescola = Sounds::Clatter(Sounds::Wood, 0.3f);
    // Comes after the settings above, since the labels take their first colour from coloreFuori.
    Tessere(gioco, vassoio);

    // The plane lies at the tiles' tops, where the finger appears to touch. Seen at a pitch of 62
    // degrees, a plane on the floor would put the touch about 0.16 further back, enough to pick
    // the wrong tile near an edge.
    EventiTocco& eventi = PianoDiTocco(oggetto, {0, misuraTessera.y, 0}, Axis::up).eventiTocco;
    eventi.onPress.Bind(vassoio, &VassoioQuindici::OnPress);
    eventi.onKeep.Bind(vassoio, &VassoioQuindici::OnKeep);
    eventi.onRelease.Bind(vassoio, &VassoioQuindici::OnRelease);
    eventi.onCancel.Bind(vassoio, &VassoioQuindici::OnCancel);
}

const Giocattolo giocattolo({.nome = "GiocoDelQuindici",
                             .titolo = "Fifteen",
                             .titoloItaliano = "Gioco del quindici",
                             .ordine = 60},
                            Costruisci);

}  // namespace
}  // namespace Toys::Quindici

/*
 * Builds the darts scene and registers it through the Giocattolo constant at the end. Costruisci
 * sets up the stage, the wall and the board, then adds the Freccette component before it calls
 * Freccetta, because that function fills the component's collider, touch and trail handles. The
 * target, its shadow, the edge markers, the sounds and the throwing area follow. The tests look up
 * some objects by name, so renaming one here breaks them.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "Scripts/toys/physics/freccette/Freccette.h"
#include "Scripts/toys/physics/freccette/Modelli.h"

namespace Toys::Freccette {
namespace {

/// Where the dart waits, low in front of the board, and how it leans back towards the player.
constexpr Vec3 postoFreccetta{0, -2.2f, -1.6f};
// Freccette::OnStart records the dart's pose as placed here, and later throws start from it.
constexpr Vec3 inclinazioneFreccetta{-62, 0, 0};

void Parete(Object& root) {
    NoShadow(
        AddPart(root, "Parete", ModelloParete(),
                Materials::Wood(
                    {.color = Palette::white, .along = Axis::up, .grain = 0.3f, .boards = 0.6f})));
    const MaterialPtr sisal = Materials::Matte();
    AddPart(root, "Bersaglio", ModelloBersaglio(), sisal);
}

Object& Freccetta(Object& root, Freccette& gioco) {
    Object& freccetta = root.AddChild("Freccetta", postoFreccetta);
    freccetta.SetLocalEuler(inclinazioneFreccetta);
    // Its shadow on the board is the one drawn below, as if a lamp stood up to the left.
    NoShadow(AddPart(freccetta, "Corpo", ModelloFreccetta(), Materials::Plastic()))
        .SetLocalScale(1.5f);
    // The tip is at the origin and the model, 0.96 long, is drawn at 1.5, so the dart reaches back
    // to z = -1.44. The sphere covers -0.3 to -1.2, the part that stands out of the board.
    gioco.colliderFreccetta = freccetta.Add<SphereCollider>(0.45f, Vec3(0, 0, -0.75f));
    gioco.touchableFreccetta = RendiToccabile(freccetta);
    gioco.touchableFreccetta->eventiTocco.onPress.Bind(gioco, &Freccette::OnPressFreccetta);

    Object& coda = freccetta.AddChild("Coda", {0, 0, -1.3f});
    auto& scia = coda.Add<TrailRenderer>(0.09f, Material::Unlit({}, Pictures::SoftStroke()));
    scia.lifetime = 0.18f;
    scia.widthAlong = Curve::Linear({{0, 1}, {1, 0.1f}});
    scia.startColor = Palette::white.WithAlpha(0.55f);
    scia.endColor = Palette::white.WithAlpha(0);
    gioco.scia = scia;
    return freccetta;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(
        root, {.area = {{-raggioBersaglio - 0.1f, -3.7f, -1.8f},
                        {raggioBersaglio + 0.1f, centroBersaglio.y + raggioBersaglio + 0.1f, 0}},
               .pitch = 16,
               .fieldOfView = 0,
               .fill = {0.84f, 0.88f},
               .backdrop = Backdrop::None,
               .color = Color::Hex(0x2F5E52)});
    stage.light.shadowSoftness = 0.6f;
    Parete(root);

    auto& gioco = root.Add<Freccette>();
    gioco.teleCamera = stage.camera;
    gioco.freccetta = Freccetta(root, gioco);
    // PuntoArrivo keeps the target's z, so this depth is where every throw stops.
    gioco.target = root.AddChild("Arrivo", {0, centroBersaglio.y, zBersaglio - 0.04f});
    Object& ombra = root.AddChild("Ombra");
    // As a child of the target, the shadow follows when Lancia moves it. Its own 0.005 puts it at
    // z = -0.035, just in front of the painted faces, which reach -0.03.
    ombra.SetParent(*gioco.target, false);
    ombra.SetLocalPosition({0.3f, -0.36f, 0.005f}).SetLocalEuler({0, 0, 40});
    ombra.Add<SpriteRenderer>(Sprite{Pictures::BlobShadow(), {0.16f, 0.95f}},
                              Color::Hex(0x000000, 0.5f));
    gioco.ombra = ombra;
    // The markers sit on the scoring edge, not on the wider black surround, so no pull can land
    // outside x -1.87 to 1.87 or y 0.265 to 4.005.
    const float x = raggioPunti, y = centroBersaglio.y;
    gioco.sinistra = root.AddChild("Sinistra", {-x, y, 0});
    gioco.destra = root.AddChild("Destra", {x, y, 0});
    gioco.sopra = root.AddChild("Sopra", {0, y + x, 0});
    gioco.sotto = root.AddChild("Sotto", {0, y - x, 0});
    gioco.velocita = 0.32f;
    // Up a little above the line and down onto the board.
    gioco.curvaY = Curve::Smooth({{0, 0}, {0.6f, 1.08f}, {1, 1}});
    gioco.applausi = Sounds::Applause();
    gioco.lancio = Sounds::Whoosh(0.3f);
    gioco.conficcato = Sounds::Impact(Sounds::Cardboard, 0.3f);

    // The throwing area: everything below the board, where the dart waits.
    constexpr float cima = centroBersaglio.y - raggioBersaglio;
    // The box is 20 high and centred 10 below cima, so its top edge meets the board's bottom edge
    // at y = -0.315.
    Object& area = root.AddChild("AreaLancio", {0, cima - 10, postoFreccetta.z + 0.5f})
                       .SetLayer(Layers::touch);
    area.Add<BoxCollider>(Vec3(40, 20, 0.1f));
    // This must name the layer given to the area above, or the ray in OnFrame finds nothing and no
    // throw starts.
    gioco.layerMask = LayerBit(Layers::touch);
}

const Giocattolo giocattolo(
    {.nome = "Freccette", .titolo = "Darts", .titoloItaliano = "Freccette", .ordine = 970},
    Costruisci);

}  // namespace
}  // namespace Toys::Freccette

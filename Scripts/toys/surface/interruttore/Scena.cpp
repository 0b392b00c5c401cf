/*
 * Builds the room of the light switch and wires its parts to the component that runs it.
 * Costruisci makes the stage first, because its light and backdrop supply the lit values that the
 * fades return to. The component comes next, and the functions for lamp, moon and switch then fill
 * in its handles as they add their parts. Touch events from the two halves of the plate are bound
 * to it last.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Pictures.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/interruttore/InterruttoreRompitratta.h"
#include "Scripts/toys/surface/interruttore/Modelli.h"

namespace Toys::Interruttore {
namespace {

constexpr Color avorio = Color::Hex(0xF1E6CF);
// Above the bracket, which hangs at y 2.6, and level with the end of its arm at z -0.75, so that
// the shade surrounds the lampholder.
constexpr Vec3 postoParalume{0, 3.35f, -0.75f};
/// The lamp's light on its shade and on the wall behind it.
constexpr Color luceLampada = Color::Hex(0xFFC67A);

Stage Stanza(Object& root) {
    // The box reaches z -1.4 to take in the shade, whose pleats come out to about -0.75 - 0.615 =
    // -1.365.
    const Stage stage = AddStage(root, {.area = {{-1.35f, -1.75f, -1.4f}, {1.35f, 4.3f, 0}},
                                        .pitch = 7,
                                        .fill = {0.9f, 0.86f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Palette::white});
    // Larger than the stage's area on every side, and a little behind the wall's plane at z = 0.
    stage.light.shadowBounds = {{-3, -3, -1.6f}, {3, 4.5f, 0.05f}};
    stage.light.shadowSoftness = 1.3f;
    stage.light.shadowStrength = 0.75f;
    return stage;
}

/// Painted panelling below a wooden rail, along the bottom of the wall.
void Boiserie(Object& root) {
    constexpr float yBinario = -2.1f;
    AddPart(root, "Binario", Shapes::RoundedBox({14, 0.2f, 0.16f}, 0.07f),
            Materials::Wood({.color = Materials::cherry, .along = Axis::right, .boards = 0}),
            {0, yBinario, -0.08f});
    // The panels are 4 high and centred 2.1 below the rail, so their top edge at -2.2 meets the
    // rail's lower edge.
    AddPart(root, "Pannelli", Shapes::RoundedBox({14, 4, 0.06f}, 0.02f),
            Materials::PaintedWood(Color::Hex(0xB9CBB8), Axis::up, 0.5f),
            {0, yBinario - 2.1f, -0.03f});
}

/// A brass wall lamp above the switch, whose shade glows while the light is on.
void Lampada(Object& root, InterruttoreRompitratta& gioco) {
    AddPart(root, "Applique", ModelloApplique(), Materials::Brass(), {0, 2.6f, 0});
    // The shade and the component share this material, so the emission that Illumina sets shows on
    // the shade.
    const MaterialPtr tela = Material::Lit({Color::Hex(0xF4E2C2), 0.9f});
    AddPart(root, "Paralume", ModelloParalume(), tela, postoParalume);
    // Held 0.02 in front of the wall so that the two surfaces don't fight for the same depth.
    Object& alone = root.AddChild("Alone", {postoParalume.x, postoParalume.y, -0.02f});
    gioco.alone = alone.Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 4.2f), luceLampada,
                                            Material::Additive());
    gioco.paralume = tela;
    gioco.bagliore = luceLampada * 0.55f;
    gioco.aloneAcceso = luceLampada.WithAlpha(0.45f);
}

/// The window's moonlight, slanting across the wall once the lamp is off.
void Luna(Object& root, InterruttoreRompitratta& gioco) {
    Object& luna = root.AddChild("LuceLuna", {1.3f, 0.9f, -0.015f});
    luna.SetLocalEuler({0, 0, -28}).SetLocalScale({0.55f, 1.7f, 1});
    // The white is only a start: Illumina gives the sprite its colour from `lunaSpenta`, and
    // disables it while the light is fully on.
    gioco.luna = luna.Add<SpriteRenderer>(Sprite::Of(Pictures::Glow(), 5.5f), Colors::white,
                                          Material::Additive());
    gioco.lunaSpenta = Color::Hex(0xB9CCF2, 0.32f);
}

/// The plate, its screws, the lever, and the two halves that a finger drags it between.
void Interruttore(Object& root, InterruttoreRompitratta& gioco) {
    Object& placca = AddPart(root, "Placca", ModelloPlacca(), Materials::Plastic(avorio));
    // One mesh serves both screws.
    const MeshPtr vite = Mesh::Create(ModelloVite());
    for (const float y : {-1.0f, 1.0f})
        AddPart(placca, "Vite", vite, Materials::Brass(), {0, y, -spessorePlacca});

    // The lever's mesh begins at its pivot, so turning this parent swings the tip while the foot
    // stays in the boss.
    Object& perno = placca.AddChild("Perno", {0, 0, zPerno});
    AddPart(perno, "Leva", ModelloLeva(), Materials::Plastic(avorio));
    gioco.pulsante = perno;
    // The tip stands up and out when the light is on, down and out when it is off.
    gioco.posizioneOn = {-42, 0, 0};
    // The two angles mirror each other about -90, which points straight out. With a lever 0.9 long
    // the tip is about 0.67 above or below the pivot, and 0.6 out from it, in either position.
    gioco.posizioneOff = {-138, 0, 0};
    gioco.curvaPulsante = CurvaAnimazione::Esponenziale();
    gioco.velocitaPulsante = 0.07f;

    // Makes one half and returns its events, so that the caller binds only what differs. The
    // release is bound for both, as a finger may lift over either.
    const auto meta = [&](std::string nome, float verso) -> EventiTocco& {
        // Broader than the plate, for a broad finger; the upper half is "on".
        Object& area = placca.AddChild(std::move(nome), {0, verso * 0.8f, zPerno});
        // Each half is 1.6 high and centred 0.8 from the pivot, so they meet at y 0 without
        // overlapping. The width of 2.3 passes the plate's 1.7.
        area.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(2.3f, 1.6f, 0.8f));
        Touchable& tocco = RendiToccabile(area);
        // One finger at a time, so that a second one resting on the same half can't work the
        // lever.
        tocco.tocchiMassimiConsentiti = 1;
        tocco.eventiTocco.onRelease.Bind(gioco, &InterruttoreRompitratta::OnRelease);
        return tocco.eventiTocco;
    };
    EventiTocco& on = meta("MetaOn", 1);
    on.onPress.Bind(gioco, &InterruttoreRompitratta::OnPressOnPosition);
    on.onEnter.Bind(gioco, &InterruttoreRompitratta::OnEnterOnPosition);
    EventiTocco& off = meta("MetaOff", -1);
    off.onPress.Bind(gioco, &InterruttoreRompitratta::OnPressOffPosition);
    off.onEnter.Bind(gioco, &InterruttoreRompitratta::OnEnterOffPosition);
}

void Costruisci(Object& root) {
    const Stage stage = Stanza(root);
    auto& gioco = root.AddChild("Interruttore").Add<InterruttoreRompitratta>();
    // The roll goes to the camera's parent, which leaves the camera's own local placement alone.
    gioco.pernoCamera = *stage.camera.Owner().Parent();
    gioco.angolo = 6;
    // The backdrop's own material, so the component's colour tween repaints the wall itself.
    gioco.materiale = stage.backdrop->materials.front();
    gioco.coloreAcceso = Color::Hex(0xF0D9B8);
    gioco.coloreSpento = Color::Hex(0x77819E);
    gioco.luce = stage.light;
    // Read from the stage's light before any fade changes it, so that switching on brings back the
    // look the stage was set up with.
    gioco.chiaveAccesa = stage.light.key;
    gioco.chiaveSpenta = Vec3(0.42f, 0.52f, 0.78f) * 0.22f;
    gioco.ambienteAcceso = stage.light.ambientAbove;
    gioco.ambienteSpento = Vec3(0.1f, 0.12f, 0.2f);
    Boiserie(root);
    Lampada(root, gioco);
    Luna(root, gioco);
    gioco.suoni = Sounds::Switch(true);
    gioco.scrittaPunti = AddCounter(root);
    gioco.grilli = root.Add<SoundSource>(SoundSource::Looping(Sounds::Crickets()));
    Interruttore(root, gioco);
}

// Costruisci is handed over as a function here; nothing else in these lines calls it.
const Giocattolo giocattolo({.nome = "Interruttore",
                             .titolo = "Light switch",
                             .titoloItaliano = "Interruttore",
                             .ordine = 690},
                            Costruisci);

}  // namespace
}  // namespace Toys::Interruttore

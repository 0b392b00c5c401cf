/*
 * Sets up a sheet of paper on a desk, a brush pen and three buttons around one SmoothInk
 * component, and registers the toy. The builders hand that component what it works with: the layer
 * of a collider over the sheet, two inactive stroke templates, a holder for strokes, the pen and
 * two buttons that begin hidden. The buttons call its methods directly, and two of them also play
 * a sound. Heights start from yFoglio, so the sheet, the collider and the waiting pen stay
 * aligned.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/render/TrailRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/inchiostromorbido/Modelli.h"
#include "Scripts/toys/surface/inchiostromorbido/SmoothInk.h"

namespace Toys::InchiostroMorbido {
namespace {

// Piano's object and the component's layerMask both use this, and have to agree.
constexpr int layerFoglio = Layers::firstFree;
/// Where the pen waits before the first stroke, at the lower right of the sheet.
constexpr Vec3 postoPenna{0.9f, yFoglio, -1.75f};
/// From its point towards the hand, which holds it from the lower right.
constexpr Vec3 pendenza{0.45f, 0.75f, -0.5f};
// Inside Piano the parameter of the same name hides this colour.
constexpr Color inchiostro = Color::Hex(0x121A2E);
constexpr float larghezzaTratto = 0.16f;
/// The pen is modelled at the size of a hand; this suits it to the sheet.
constexpr float scalaPenna = 0.8f;

void Scrivania(Object& root) {
    AddPart(root, "Sottomano", ModelloSottomano(dimensioniFoglio + 0.4f),
            Materials::Cloth(Color::Hex(0x4A5A66), 0.7f));
    AddPart(root, "Foglio", Shapes::Plane(dimensioniFoglio), Materials::Paper(Palette::white, 0.7f),
            {0, yFoglio, 0})
        .Get<Renderer>()
        ->receivesShadow = true;
}

void Piano(Object& root, SmoothInk& inchiostro) {
    // Its top lies a hair above the paper, where the strokes are laid.
    Object& piano = root.AddChild("Piano", {0, yFoglio - 0.048f, 0}).SetLayer(layerFoglio);
    // Half the height of 0.1 above a centre at 0.012 puts the top at 0.062, which is 0.002 over
    // the sheet.
    piano.Add<BoxCollider>(Vec3(dimensioniFoglio.x, 0.1f, dimensioniFoglio.y));
    inchiostro.layerMask = LayerBit(layerFoglio);
}

void Tratti(Object& root, SmoothInk& gioco) {
    gioco.containerScie = root.AddChild("Tratti");
    const MaterialPtr materiale =
        Material::Lit({.color = inchiostro, .roughness = 0.25f}, Shader::Lit("tratto.glsl"));
    materiale->state.blend = Blend::Alpha;
    const auto modello = [&](std::string nome) -> Handle<Object> {
        // Templates start inactive so that they draw no trail of their own.
        Object& tratto = root.AddChild(std::move(nome)).SetActive(false);
        auto& scia = tratto.Add<TrailRenderer>(larghezzaTratto, materiale);
        // Ink never fades with time. Points 0.015 apart are under a tenth of the stroke's width,
        // which keeps curves smooth, and facing up lays the ribbon flat on the sheet.
        scia.lifetime = infinity;
        scia.spacing = 0.015f;
        scia.facing = Axis::up;
        scia.castsShadow = false;
        return tratto;
    };
    // Both templates share one material, so a change to it shows in either.
    gioco.prefabTocco = modello("Tratto");
    gioco.prefabToccoMirror = modello("TrattoSpeculare");
}

void Penna(Object& root, SmoothInk& gioco) {
    Object& penna = root.AddChild("Penna", postoPenna);
    gioco.pennello = penna;
    // The pen's own scale changes with its height; this undoes it where the sheet lies.
    const float altezza = Remap(yFoglio, -5, 5, 0.35f, 0.5f);
    // With yFoglio at 0.06, altezza is 0.35 + 0.506 * 0.15, about 0.426, and the local y scale
    // comes to 0.8 / 0.426, about 1.88. The 2 cancels a parent scale of 0.5 across the pen in the
    // same way.
    Object& modello = penna.AddChild("Modello").SetLocalScale(scalaPenna * Vec3(2, 1 / altezza, 2));
    const auto fondibile = [](MaterialPtr materiale) {
        materiale->state.blend = Blend::Alpha;
        return materiale;
    };
    // The model stands on its point at the origin, so the tilt leaves the point where it is. Its
    // materials are left empty here and given below.
    Renderer& corpo = *AddPart(modello, "Corpo", ModelloPenna(), {})
                           .SetLocalRotation(FromToRotation(Axis::up, Normalized(pendenza)))
                           .Get<Renderer>();
    corpo.castsShadowWhenBlended = true;
    // The order follows the sections of ModelloPenna: brush, grip, barrel, metal.
    corpo.materials = {fondibile(Materials::Matte(Color::Hex(0x1B1D22))),
                       fondibile(Materials::Rubber(Color::Hex(0x2C2F36))),
                       fondibile(Material::Lit({.color = Palette::coral, .roughness = 0.18f})),
                       fondibile(Materials::Metal(Color::Hex(0xD9B46A), 0.22f))};
    ToyKit::AggiungiFruscio(penna, Sounds::Rubbing(Sounds::Friction::Brush), 0.12f, 0.5f);
}

void Pulsanti(Object& root, SmoothInk& gioco) {
    UiButton& undo = AddIconButton(root, "undo", ControlSpot::InRow(0, 2));
    undo.onClick.Bind(gioco, &SmoothInk::Undo);
    // The closure keeps its own clips, since the handler runs after this function has returned.
    undo.onClick.Bind([suoni = Sounds::Stroke(Sounds::Friction::Paper, 0.18f)] {
        Play(suoni, 1.1f, 0.1f, 0.6f);
    });
    UiButton& cancella = AddIconButton(root, "trash", ControlSpot::InRow(1, 2));
    cancella.onClick.Bind(gioco, &SmoothInk::Cancella);
    cancella.onClick.Bind([suoni = Sounds::Rustle(0.35f)] { Play(suoni, 1, 0.1f, 0.7f); });
    gioco.pulsanteUndo = undo.Owner();
    gioco.pulsanteCancella = cancella.Owner();
    // There is nothing to undo or clear before the first stroke.
    gioco.pulsanteUndo->SetActive(false);
    gioco.pulsanteCancella->SetActive(false);
    AddIconButton(root, "pencil", ControlSpot::Top())
        .onClick.Bind(gioco, &SmoothInk::TogglePennello);
}

void Costruisci(Object& root) {
    const Vec2 bordo = dimensioniFoglio / 2.0f + 0.35f;
    const Stage stage = AddStage(root, {.area = {{-bordo.x, 0, -bordo.y}, {bordo.x, 0.6f, bordo.y}},
                                        .pitch = 76,
                                        .fieldOfView = 40,
                                        .fill = {0.94f, 0.9f},
                                        .color = Color::Hex(0x9C7452)});
    stage.backdrop->materials = {Materials::Wood(
        {.color = Color::Hex(0xB0805A), .along = Axis::forward, .scale = 1.3f, .boards = 3.2f})};

    auto& gioco = root.Add<SmoothInk>();
    gioco.tocchiMassimi = 1;
    gioco.velocitaLerp = 10;
    Scrivania(root);
    Piano(root, gioco);
    Tratti(root, gioco);
    Penna(root, gioco);
    gioco.suoni = Sounds::Tip(Sounds::Friction::Brush, Sounds::Soft);
    Pulsanti(root, gioco);
}

const Giocattolo giocattolo({.nome = "InchiostroMorbido",
                             .titolo = "Smooth ink",
                             .titoloItaliano = "Inchiostro morbido",
                             .ordine = 1050},
                            Costruisci);

}  // namespace
}  // namespace Toys::InchiostroMorbido

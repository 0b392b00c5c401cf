/*
 * Builds three silicone boards of three bubbles each, with their painted shadows, a flip button
 * and the controller that turns them. `Costruisci` makes the curve, the bubble mesh and the shadow
 * material once, and `Plancia` uses them for each board and returns its container for the
 * controller's list. The shadow material has to exist before the boards do: since every shadow
 * draws with it, a single change of its `_Alfa` fades all three.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/common/BolleSilicone.h"
#include "Scripts/toys/physics/simpledimple/SimpleDimple.h"

namespace Toys::SimpleDimple {
namespace {

// Three bubbles across and one row, for each board.
constexpr Int2 griglia{3, 1};
constexpr Vec3 ingombro = IngombroPlancia(griglia);
/// Between two boards, and where each lies, from the top of the screen down.
constexpr float spazio = 0.75f;
// One board for each colour. The number three is also built into `ZPlancia` and into the height of
// the stage, so another colour needs changes there as well.
constexpr std::array colori{Palette::rose, Palette::butter, Palette::sky};

// Index 1 lies in the middle at z = 0, index 0 one step up the screen and index 2 one step down, a
// step being the depth of a board plus the gap of 0.75.
float ZPlancia(int indice) {
    return (1 - indice) * (ingombro.z + spazio);
}

// The shadow is a child of the root and not of its board, or it would hop and turn over with it.
// It lies flat just above y = 0, shifted a little to the right and down the screen.
Object& Ombra(Object& root, float z, const MaterialPtr& materiale) {
    Object& ombra = root.AddChild("Ombra", {0.05f, 0.004f, z - 0.16f}).SetLocalEuler({90, 0, 0});
    ombra.Add<SpriteRenderer>(Sprite::Load("ombra.svg", ingombro.x * 1.16f),
                              Color::Hex(0x4A4038), materiale);
    return ombra;
}

ContenitoreSimpleDimple& Plancia(Object& root, int indice, const MaterialPtr& ombra,
                                 const MeshPtr& forma, const Curve& curva) {
    const float z = ZPlancia(indice);
    // One material serves the board and its bubbles, so they share a colour and can't drift apart.
    const MaterialPtr silicone = SiliconeARighe(griglia.y);
    silicone->SetColor(colori[indice]);
    Object& plancia =
        AddPart(root, "Plancia", ModelloPlancia(griglia), silicone, {0, ingombro.y / 2, z});
    auto& contenitore = plancia.Add<ContenitoreSimpleDimple>();
    contenitore.ombra = Ombra(root, z, ombra);
    contenitore.suonoPop = Sounds::Pop(0.4f);

    // The centres are flat, so their y becomes z on the board.
    for (const Vec2& centro : CentriBolle(griglia)) {
        Object& bolla = AddPart(plancia, "Bolla", forma, silicone, {centro.x, 0, centro.y});
        MeshRenderer& pelle = *bolla.Get<MeshRenderer>();
        // Standing up, as the sheet was moulded; otherwise the first push would jump.
        pelle.SetBlendWeight(0, 100);
        pelle.SetBlendWeight(1, 0);
        pelle.custom = {centro.y, 1, 0, 0};
        // Half the way to the next bubble, so that a finger between two finds one.
        bolla.Add<SphereCollider>(0.5f);
        // Each bubble keeps a handle to its board, from which it learns which way a press should
        // push and which sound to play.
        auto& premuta = bolla.Add<BollaSimpleDimple>();
        premuta.skinnedMesh = pelle;
        premuta.curvaPremuta = curva;
        premuta.contenitore = contenitore;
        Touchable& tocco = RendiToccabile(bolla);
        tocco.tocchiMassimiConsentiti = 10;
        tocco.eventiTocco.onPress.Bind(premuta, &BollaSimpleDimple::OnPress);
    }
    return contenitore;
}

void Costruisci(Object& root) {
    // Three boards and the two gaps between them, so that the stage's area takes in the whole
    // column.
    const float altezza = 3 * ingombro.z + 2 * spazio;
    const Stage stage =
        AddStage(root, {.area = Bounds::Around({0, ingombro.y / 2, 0}, {ingombro.x, 1, altezza}),
                        .pitch = 74,
                        .yaw = -4,
                        .fill = {0.9f, 0.76f},
                        .color = Palette::mint});
    // The only shadows are the painted ones, which fade and mirror with the turn.
    stage.light.shadowBounds = {};

    auto& toy = root.Add<ControllerSimpleDimple>();
    toy.materialeOmbra = Material::Create(Shader::Unlit("ombra.glsl"), Blend::Alpha);
    toy.suonoGirata = SuonoGirata();

    const Curve curva = CurvaPremuta();
    const MeshPtr forma = ModelloBolla();
    // The boards join the list from the top down, so `simpleDimples[1]` is the middle one.
    for (int indice = 0; indice < std::ssize(colori); ++indice)
        toy.simpleDimples.push_back(Plancia(root, indice, toy.materialeOmbra, forma, curva));

    AddPictureButton(root, Icon("flip")).onClick.Bind(toy, &ControllerSimpleDimple::Gira);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "SimpleDimple",
                             .titolo = "Simple dimple",
                             .titoloItaliano = "Simple dimple",
                             .ordine = 40},
                            Costruisci);

}  // namespace
}  // namespace Toys::SimpleDimple

/*
 * Puts the pop-it together: table, controller, painted shadow, board with its bubbles, then touch
 * and button. The order matters, because Plancia reads the controller's material and fills its
 * bolleObj, and the touch area is made from the finished container. Sizes are worked out in board
 * units, one per bubble, and scaled by `passo` to the world.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/render/SpriteRenderer.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/common/BolleSilicone.h"
#include "Scripts/toys/physics/popit/ControllerPopIt.h"

namespace Toys::PopIt {
namespace {

constexpr Int2 griglia{5, 7};
/// From one bubble to the next; small enough for the board to clear the table as it turns over.
constexpr float passo = 0.6f;
constexpr Vec3 ingombro = IngombroPlancia(griglia);
constexpr Vec3 misure = ingombro * passo;

void Tavolo(Object& root) {
    const Stage stage = AddStage(root, {.area = Bounds::Around({0, misure.y / 2, 0}, misure),
                                        .pitch = 73,
                                        .yaw = 5,
                                        .fill = {0.93f, 0.76f}});
    // The only shadow is the painted one, which can follow the flip.
    stage.light.shadowBounds = {};
}

Object& Ombra(Object& root) {
    // Just above the table, so the two surfaces don't flicker through each other; as a child of
    // the root it does not turn with the board.
    Object& ombra = root.AddChild("Ombra", {0.07f, 0.004f, -0.09f}).SetLocalEuler({90, 0, 0});
    ombra.Add<SpriteRenderer>(Sprite::Load("ombra.svg", misure.x * 1.2f),
                              Color::Hex(0x4A4038, 0.5f));
    return ombra;
}

Object& Plancia(Object& root, ControllerPopIt& toy) {
    Object& plancia =
        AddPart(root, "Plancia", ModelloPlancia(griglia), toy.materiale, {0, misure.y / 2, 0});
    plancia.SetLocalScale(passo);
    // Thinner than the board, to keep touched points near the plane of the bubbles' centres, from
    // which PrendiBolla measures.
    plancia.Add<BoxCollider>(ingombro * Vec3(1, 0.3f, 1));

    const MeshPtr forma = ModelloBolla();
    for (Vec2 centro : CentriBolle(griglia)) {
        Object& bolla = AddPart(plancia, "Bolla", forma, toy.materiale, {centro.x, 0, centro.y});
        MeshRenderer& pelle = *bolla.Get<MeshRenderer>();
        // Shape 0 in full is a bubble standing up, and shape 1 a pushed one.
        pelle.SetBlendWeight(0, 100);
        // The bubbles share one mesh, so each renderer has to carry its own row position.
        pelle.custom = {centro.y, 1, 0, 0};
        toy.bolleObj.push_back(bolla);
    }
    return plancia;
}

void Costruisci(Object& root) {
    Tavolo(root);

    auto& toy = root.Add<ControllerPopIt>();
    // 0.318 against a half step of 0.3: neighbours in a row overlap slightly and leave no dead
    // gap, while the point amid four bubbles, 0.424 from each, pushes none.
    toy.raggioTocco = 0.53f * passo;
    toy.curvaPremuta = CurvaPremuta();
    toy.colori = {Colors::white, Palette::sky,  Colors::white, Palette::rose,
                  Colors::white, Palette::sage, Colors::white, Palette::lavender};
    toy.materiale = SiliconeARighe(griglia.y);
    toy.suonoBolla = Sounds::Pop(0.5f);
    toy.suonoGirata = SuonoGirata();
    toy.ombra = Ombra(root);
    toy.container = Plancia(root, toy);

    toy.touchable = RendiToccabile(*toy.container);
    toy.touchable->tocchiMassimiConsentiti = 10;
    toy.touchable->tocchiMassimiConsentitiSuQuestoTouchable = 10;
    toy.touchable->eventiTocco.onKeep.Bind(toy, &ControllerPopIt::OnKeep);
    AddPictureButton(root, Icon("flip")).onClick.Bind(toy, &ControllerPopIt::Gira);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo({.nome = "PopIt", .titolo = "Pop-it", .ordine = 10}, Costruisci);

}  // namespace
}  // namespace Toys::PopIt

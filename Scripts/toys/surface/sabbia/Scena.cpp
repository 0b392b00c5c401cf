/*
 * Assembles the sand toy's scene and hands its builder, Costruisci, to a static Giocattolo. The
 * controller is added first, because later pieces read its sizes and materials and leave their
 * handles in it. One slice is built as a template with its crests, body and landing event, then
 * the knife, then the touch plane that drives it. In play, touches go from the plane to the knife,
 * while a landing slice reports to the controller and throws up grains.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "Engine/physics/Body.h"
#include "Scripts/toykit/EffettiVelocita.h"
#include "Scripts/toys/surface/sabbia/ColtelloKineticSand.h"
#include "Scripts/toys/surface/sabbia/ControllerKineticSand.h"

namespace Toys::Sabbia {
namespace {

using namespace Shapes;

constexpr float larghezza = 5;
/// Only the sand is drawn into its shadow.
constexpr int layerSabbia = Layers::firstFree;

Object& Vassoio(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-4.8f, -0.35f, -4.3f}, {4.8f, 6.5f, 10.3f}},
                                        .pitch = 34,
                                        .yaw = -30,
                                        .fill = {1.02f, 0.9f},
                                        .color = Palette::linen});
    stage.light.shadowBounds = {{-6, -1, -5}, {6, 10, 11}};
    // A shallow wooden tray with a rim all round.
    constexpr Vec2 fondo{9, 14};
    // The floor is 0.3 thick and sunk by half of that, so its top is at y = 0, where the slices
    // stand. The rim pieces, 0.7 high about y = 0.05, start level with its underside at -0.3 and
    // rise to 0.4.
    MeshData vassoio = Moved(RoundedBox({fondo.x, 0.3f, fondo.y}, 0.12f), {0, -0.15f, 0});
    const Vec3 lungo(fondo.x + 0.6f, 0.7f, 0.5f), corto(0.5f, 0.7f, fondo.y + 0.7f);
    for (const auto& [misure, posto] : {std::pair(lungo, Vec3(0, 0.05f, fondo.y / 2 + 0.1f)),
                                        std::pair(lungo, Vec3(0, 0.05f, -fondo.y / 2 - 0.1f)),
                                        std::pair(corto, Vec3(fondo.x / 2 + 0.05f, 0.05f, 0)),
                                        std::pair(corto, Vec3(-fondo.x / 2 - 0.05f, 0.05f, 0))})
        Append(vassoio, Moved(RoundedBox(misure, 0.2f), posto));
    AddPart(root, "Vassoio", vassoio, Materials::Wood({.along = Axis::forward, .scale = 1.4f}),
            {0, 0, 3});
    // Four high about y = -2, the box has its top level with the tray's floor. It gets no Body,
    // since a slice reports its landing on something without one.
    root.AddChild("Tavolo", {0, -2, 0}).Add<BoxCollider>(Vec3(80, 4, 80));
    // The caller slides this parent along x between blocks, which leaves the camera's own local
    // placement alone.
    return *stage.camera.Owner().Parent();
}

/// A soft shadow under the block, from a tiny picture of it seen from above.
void Ombra(Object& root, ControllerKineticSand& toy) {
    // One half-size serves the camera, the shader's mapping and the plane, which is 16 across.
    // They must change together, or the shadow no longer lies under the block.
    constexpr float meta = 8;
    // The lift of 0.012 keeps the plane from flickering against the tray's floor at y = 0.
    const Vec3 centro(0, 0.012f, 3);
    Object& occhio = root.AddChild("TelecameraOmbre", centro + Axis::up * 30.0f);
    occhio.SetLocalEuler({90, 0, 0});
    Camera& camera = occhio.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = meta;
    camera.background = Colors::clear;
    camera.layers = LayerBit(layerSabbia);
    toy.telecameraOmbre = camera;
    toy.materialeTavolo = Material::Create(Shader::Unlit("ombra.glsl"), Blend::Alpha);
    toy.materialeTavolo->Set("_Ombra", Vec4(centro.x, centro.z, meta, 0));
    AddPart(root, "Ombra", Plane(Vec2(2 * meta)), toy.materialeTavolo, centro);
}

void Costruisci(Object& root) {
    auto& toy = root.Add<ControllerKineticSand>();
    // Must be set before the slice is built: its mesh, collider and crests and the knife's
    // starting height are all measured from it.
    toy.altezzaFetta = 4;
    toy.limitiFette = {5, 9};
    toy.telecamera = Vassoio(root);
    toy.colori = {Color::Hex(0xF2B8C6), Color::Hex(0xB9D8F0), Color::Hex(0xC9E4B4),
                  Color::Hex(0xF6DDA0), Color::Hex(0xD6C4EE)};
    toy.materialeOpaco = Material::Lit({toy.colori[0], 0.95f}, Shader::Lit("sabbia.glsl"));
    toy.containerFette = root.AddChild("Fette");
    toy.suonoSabbia = Sounds::Impact(Sounds::Soft, 0.6f);

    // The mesh is raised by half its height, so the slice's origin is at its foot and y = 0 stands
    // it on the tray.
    Object& fetta = AddPart(
        root, "Fetta",
        Shapes::Moved(Shapes::RoundedBox({larghezza, toy.altezzaFetta, toy.spessoreFetta}, 0.08f),
                      {0, toy.altezzaFetta / 2, 0}),
        toy.materialeOpaco, {0, 0, 0});
    // At 0.96 of the thickness, slices standing one thickness apart keep a gap of 0.04 between
    // their colliders, so a loosened one does not start out rubbing on its neighbour.
    fetta
        .Add<BoxCollider>(Vec3(larghezza, toy.altezzaFetta, toy.spessoreFetta * 0.96f),
                          Vec3(0, toy.altezzaFetta / 2, 0))
        .SetFriction(0.8f);
    fetta.Add<Body>().SetKinematic(true);
    auto& creste = fetta.Add<KineticSandFetta>();
    // The moulded ends of the block, rounded like sand pressed out of a box.
    const MeshPtr cresta = Mesh::Create(
        Shapes::Moved(Shapes::RoundedBox({larghezza - 0.1f, toy.altezzaFetta - 0.1f, 0.5f}, 0.24f),
                      {0, toy.altezzaFetta / 2, 0}));
    // Each crest is 0.5 thick and centred 0.55 from the middle of the slice, so it spans 0.3 to
    // 0.8: 0.2 is buried and 0.3 stands out.
    for (const auto& [nome, lato] :
         {std::pair("CrestaDavanti", 1.0f), std::pair("CrestaDietro", -1.0f)}) {
        Object& parte = AddPart(fetta, nome, cresta, toy.materialeOpaco,
                                {0, 0, lato * (toy.spessoreFetta / 2 + 0.05f)});
        parte.Get<MeshRenderer>()->custom = Vec4(1, 0, 0, 0);
        parte.SetActive(false);
        (lato > 0 ? creste.crestaDavanti : creste.crestaDietro) = parte;
    }
    // Grains puff out where a slice lands.
    ParticleSystem& briciole = Effects::Crumbs(root, 1.4f, Palette::white);
    briciole.otherStartColor.reset();
    toy.materialeParticelle = briciole.SharedMaterial();
    // The `fetta` passed in is the slice that landed and hides the template of the same name, so
    // the grains rise from where that slice lies.
    creste.onImpatto.Bind([gioco = Handle<ControllerKineticSand>(toy),
                           grani = Handle<ParticleSystem>(briciole)](Object& fetta) {
        gioco->ImpattoSuolo();
        grani->EmitAt(fetta.PointToWorld({0, 0.4f, 0}), 14);
    });
    // Comes after the crests are attached, so that the whole tree, crests included, is drawn into
    // the shadow.
    fetta.SetLayerOfTree(layerSabbia);
    toy.prefabFetta = fetta;
    Ombra(root, toy);

    // An upright blade, its edge along the bottom, with the handle to the right.
    const Outline profilo = Spline({{-3.4f, 0},
                                    {2.2f, 0},
                                    {2.2f, 0},
                                    {2.2f, 1.5f},
                                    {2.2f, 1.5f},
                                    {-2.6f, 1.5f},
                                    {-3.4f, 0.9f}},
                                   Ends::Closed, 0.7f);
    Object& lama =
        AddPart(root, "Coltello", Moved(Extrude(profilo, 0.06f, 0.02f), {0, -0.75f, 0}),
                Materials::Metal(Color::Hex(0xEEF1F4), 0.3f), {0, toy.altezzaFetta + 2, 0});
    AddPart(lama, "Manico", Moved(RoundedBox({2.4f, 0.7f, 0.42f}, 0.2f), {3.4f, 0.35f, 0}),
            Materials::Plastic(Color::Hex(0x3E5C6B)));
    // Matches the blade's outline, x from -3.4 to 2.2 and y from -0.75 to 0.75. As a trigger it
    // notices the sand without pushing it.
    lama.Add<BoxCollider>(Vec3(5.6f, 1.5f, 0.12f), Vec3(-0.6f, 0, 0)).SetTrigger();
    lama.Add<Body>().SetKinematic(true);
    auto& coltello = lama.Add<ColtelloKineticSand>();
    coltello.controller = toy;
    coltello.rotazioneMinima = root.AddChild("RotazioneMinima");
    coltello.rotazioneMassima = root.AddChild("RotazioneMassima");
    coltello.rotazioneMassima->SetLocalEuler({0, 0, -8});
    coltello.rotazioneMinima->SetLocalEuler({0, 0, 8});
    coltello.scriptSuonoSabbia = ToyKit::AggiungiFruscio(lama, Sounds::Rubbing(Sounds::Sand), 0.3f);
    coltello.suonoToccoTavolo = Sounds::Impact(Sounds::Wood, 0.3f);
    coltello.suonoToccoTavoloSabbioso = Sounds::Impact(Sounds::Soft, 0.5f);
    toy.coltello = coltello;

    // Reaches well above a slice, so that the knife can be lifted clear of the block.
    Touchable& piano = PianoDiTocco(root, {0, 0, 0}, Axis::back);
    piano.tocchiMassimiConsentiti = 1;
    piano.eventiTocco.onPress.Bind(coltello, &ColtelloKineticSand::OnPress);
    piano.eventiTocco.onRelease.Bind(coltello, &ColtelloKineticSand::OnRelease);
    piano.eventiTocco.onKeep.Bind(coltello, &ColtelloKineticSand::OnKeep);
    toy.touchableColtello = piano;
    coltello.touchable = piano.Owner();
}

const Giocattolo giocattolo(
    {.nome = "Sabbia", .titolo = "Sand", .titoloItaliano = "Sabbia", .ordine = 250}, Costruisci);

}  // namespace
}  // namespace Toys::Sabbia

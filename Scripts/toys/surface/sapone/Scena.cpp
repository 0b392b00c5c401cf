/*
 * Builds the soap-cutting toy, with Costruisci handed to a file-scope constant as the function
 * that makes the scene. The controller is added first and then passed through the builders of bar
 * and knife, which fill in its fields. They give it the cube prefabs, sizes, colours and turns
 * from which bars are made. Heights depend on one another through yTavolo and yLama, both reckoned
 * from a bar top fixed at y = 0.25. A cut comes back through onTaglio, which enables the cube's
 * Quadrotto and so throws it off.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Effects.h"
#include "MirvoFramework/input/AccelerometroEventi.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/surface/sapone/ColtelloSoapCut.h"
#include "Scripts/toys/surface/sapone/ControllerSoapCut.h"
#include "Scripts/toys/surface/sapone/Modelli.h"
#include "Scripts/toys/surface/sapone/Quadrotto.h"

namespace Toys::Sapone {
namespace {

// Every entry of dimensioniSaponetta has this height, so one table height and one blade height
// suit all the bar sizes. With cubes one unit high, the bar's underside lies at 0.25 - 3 = -2.75,
// level with the top of the grid.
constexpr int strati = 3;
/// The top of a bar is a quarter of a cube above the origin.
constexpr float yTavolo = 0.25f - strati - misureGriglia.y;
/// Just above the underside of the top layer.
constexpr float yLama = -0.62f;

Object& Bagno(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-5.6f, yTavolo, -6.4f}, {5.6f, 0.25f, 8}},
                                        .pitch = 60,
                                        .fill = {1.08f, 0.84f},
                                        .color = Palette::teal});
    stage.light.shadowBounds = {{-9, yTavolo - 0.5f, -13}, {10, 3, 13}};
    stage.light.shadowStrength = 0.65f;
    stage.backdrop->materials = {
        Material::Lit({Color::Hex(0xA3CFCD), 0.6f}, Shader::Lit("piastrelle.glsl"))};
    // The box is 4 high and centred 2 below yTavolo, which puts its top face exactly at yTavolo.
    root.AddChild("Tavolo", {0, yTavolo - 2, 0})
        .Add<BoxCollider>(Vec3(80, 4, 80))
        .SetFriction(0.2f);

    Object& griglia = AddPart(root, "Griglia", ModelloGriglia(), Materials::Wood({.scale = 1.8f}),
                              {0, yTavolo, 0});
    griglia.Add<BoxCollider>(misureGriglia, Vec3(0, misureGriglia.y / 2, 0)).SetFriction(0.2f);

    const MeshPtr schiuma = Mesh::Create(ModelloSchiuma());
    const MaterialPtr perla = Material::Create(Shader::Unlit("schiuma.glsl"), Blend::Alpha);
    AddPart(root, "Schiuma", schiuma, perla, {-4.1f, yTavolo, 12}).SetLocalScale(1.3f);
    AddPart(root, "Schiuma", schiuma, perla, {3.9f, yTavolo, -7.7f}).SetLocalEuler({0, 130, 0});
    return *stage.camera.Owner().Parent();
}

void Saponetta(Object& root, ControllerSoapCut& toy) {
    toy.materialeSaponetta = Material::Lit({.roughness = 0.42f}, Shader::Lit("sapone.glsl"));
    toy.materialeSaponetta->Set("_Timbro", Texture::Load("timbro.svg"));
    toy.coloriSaponetta = {Color::Hex(0xF5CF6B), Color::Hex(0xEE9FBA), Color::Hex(0xA79FDE),
                           Color::Hex(0xF4A582), Color::Hex(0xB4D68A)};
    toy.durezzaSaponetta = {5, 4, 3, 4.5f, 3.5f};
    toy.dimensioniSaponetta = {{7, strati, 10}, {7, strati, 9}, {6, strati, 10}, {6, strati, 9}};
    toy.containerSaponetta = root.AddChild("Saponetta");
    // Each marker pairs a side with a pointer to a controller member, so this fills every rotation
    // field without naming it.
    for (const auto& [lato, rotazione] : ControllerSoapCut::Marcatori())
        toy.*rotazione = RotazioneVerso(lato);

    ParticleSystem& briciole = Effects::Crumbs(root, 2.2f, Palette::white);
    briciole.otherStartColor.reset();
    briciole.floorHeight = yTavolo + 0.1f;

    Object& modelli = root.AddChild("Modelli").SetActive(false);
    const auto prefab = [&](std::string nome, int assi) -> Object& {
        Object& cubo =
            AddPart(modelli, std::move(nome), ModelloQuadrotto(assi), toy.materialeSaponetta);
        cubo.Add<BoxCollider>().SetFriction(0.25f).SetBounce(0.25f);
        Body& corpo = cubo.Add<Body>();
        corpo.SetKinematic(true);
        corpo.drag = 0.6f;
        Quadrotto& quadrotto = cubo.Add<Quadrotto>();
        quadrotto.briciole = briciole;
        // Enabling the component is what runs OnEnable and launches the cube, so a cube in the bar
        // must start with it off.
        quadrotto.SetEnabled(false);
        return cubo;
    };
    // The number grows with the faces that meet on the piece. A 7 x 3 x 10 bar takes 8 corners and
    // 4 * (7 + 3 + 10 - 6) = 56 edge pieces.
    toy.prefabCentro = prefab("Centro", 0);
    toy.prefabLato = prefab("Lato", 2);
    toy.prefabVertice = prefab("Vertice", 3);
}

ColtelloSoapCut& Coltello(Object& root, ControllerSoapCut& toy) {
    Object& lama = AddPart(root, "Coltello", ModelloLama(),
                           Materials::Metal(Color::Hex(0xF4F6F8), 0.4f), {2, yLama, 7.5f});
    AddPart(lama, "Manico", ModelloManico(),
            Materials::Wood({.color = Materials::cherry, .roughness = 0.38f}));
    lama.Add<Body>().SetKinematic(true);

    auto& coltello = lama.Add<ColtelloSoapCut>();
    coltello.controller = toy;
    coltello.raggioQuadrotto = toy.dimensioneQuadrotto;
    // Held at a slant, so that a row comes off cube by cube.
    coltello.rotazioneMinima = Euler(0, 8, 0);
    coltello.rotazioneMassima = Euler(0, -24, 0);
    // Along the knife's x the box runs from -lunghezzaLama to 0.4. In height it spans -0.67 to
    // -0.37 in the scene, clear of the next layer, whose top is at -0.75; a taller box or a lower
    // yLama could cut two layers at once.
    coltello.myCollider =
        lama.Add<BoxCollider>(Vec3(lunghezzaLama + 0.4f, 0.3f, larghezzaLama - 0.35f),
                              Vec3(0.2f - lunghezzaLama / 2, 0.1f, -0.1f));
    coltello.onTaglio.Bind([](Body& cubo) { cubo.Owner().Get<Quadrotto>()->SetEnabled(true); });

    // The touch plane lies at the blade's own height, so that a finger's position on it matches
    // the knife without a shift from the slanted view.
    coltello.touchable = PianoDiTocco(root, {0, yLama, 0}, Axis::up);
    coltello.touchable->tocchiMassimiConsentiti = 1;
    coltello.touchable->eventiTocco.onKeep.Bind(coltello, &ColtelloSoapCut::OnKeep);
    return coltello;
}

void Costruisci(Object& root) {
    auto& toy = root.Add<ControllerSoapCut>();
    toy.telecamera = Bagno(root);
    Saponetta(root, toy);
    toy.coltello = Coltello(root, toy);
    toy.suoni = SuoniTaglio();
    root.Add<AccelerometroEventi>().onUpdate.Bind(toy, &ControllerSoapCut::ImpostaGravita);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo(
    {.nome = "Sapone", .titolo = "Soap", .titoloItaliano = "Sapone", .ordine = 190}, Costruisci);

}  // namespace
}  // namespace Toys::Sapone

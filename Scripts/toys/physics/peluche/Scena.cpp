/*
 * Assembles the toy: Stanza makes the stage, the floor and the walls, Orso the bear with its
 * looks, colliders, touch area and sounds, and Costruisci joins them and adds the button that
 * changes the look. The rest is done by components at run time: LimitiVista moves the walls built
 * here, and Peluche swaps the materials and face parts handed to it. The object at the end of the
 * file registers the builder under the toy's name.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/physics/Body.h"
#include "MirvoFramework/input/Draggable.h"
#include "Scripts/toykit/SuoniImpatto.h"
#include "Scripts/toys/physics/peluche/LimitiVista.h"
#include "Scripts/toys/physics/peluche/Modelli.h"
#include "Scripts/toys/physics/peluche/Peluche.h"

namespace Toys::Peluche {
namespace {

// The floor has a layer apart from the walls because the bear's ray for hopping looks for the
// floor alone.
constexpr int layerPavimento = Layers::firstFree;
constexpr int layerPareti = Layers::firstFree + 1;
// These serve twice: as the place where the walls are built and as the widest and highest that
// LimitiVista may set them.
constexpr float mezzaStanza = 1.2f;
constexpr float soffitto = 3.8f;
/// The front wall stands inside the play area by as much as the feet reach past the body, so that
/// a bear thrown towards the camera never comes to lie below the area, under the controls.
constexpr float zParete = 1.3f, zDavanti = -0.75f;
// The bear's origin is its middle, so at this height its seat is exactly on the floor.
constexpr Vec3 postoOrso{0, centro, 0};

void Stanza(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-1.05f, 0, -0.8f}, {1.05f, 2.3f, 0.8f}},
                                        .pitch = 14,
                                        .fieldOfView = 30,
                                        .fill = {0.96f, 0.8f}});
    // Reaches half a unit past the side walls and a little over the ceiling, so a bear at the edge
    // of the room still casts its shadow.
    stage.light.shadowBounds = {{-mezzaStanza - 0.5f, -0.2f, zDavanti},
                                {mezzaStanza + 0.5f, 4, zParete}};
    stage.light.shadowSoftness = 1.6f;
    stage.light.shadowStrength = 0.5f;
    stage.backdrop->materials = {Materials::Cloth(Color::Hex(0xE9DCC8), 2.2f)};
    Renderer& parete =
        *AddPart(root, "Parete", ModelloParete(), Material::Lit({.roughness = 1}), {0, 0, zParete})
             .Get<Renderer>();
    parete.castsShadow = false;

    // Floor and walls are cubes this thick. The floor's middle is 10 below its surface, which puts
    // the surface at y = 0.
    constexpr float lato = 20;
    root.AddChild("Pavimento")
        .SetLayer(layerPavimento)
        .Add<BoxCollider>(Vec3(lato), Vec3(0, -lato / 2, 0))
        .SetFriction(0.8f)
        .SetBounce(0.25f);
    Object& pareti = root.AddChild("Pareti").SetLayer(layerPareti);
    // `punto` lies on the inner face and `fuori` points out of the room. For the right wall the
    // centre is 1.2 + 10 = 11.2 and the face 11.2 - 10 = 1.2, the same sum that LimitiVista does
    // in reverse.
    const auto muro = [&](Vec3 punto, Vec3 fuori) -> BoxCollider& {
        auto& box = pareti.Add<BoxCollider>(Vec3(lato), punto + fuori * (lato / 2));
        box.SetBounce(0.35f);
        return box;
    };
    muro({0, 0, zParete}, Axis::forward);
    muro({0, 0, zDavanti}, Axis::back);
    // The ceiling and the side walls close in on the view where the window is wide or narrow.
    auto& vista = pareti.Add<LimitiVista>();
    // LimitiVista uses the camera and the three boxes without checking them, so all four must be
    // set before it first runs.
    vista.telecamera = stage.camera;
    vista.soffitto = muro({0, soffitto, 0}, Axis::up);
    vista.sinistra = muro({-mezzaStanza, 0, 0}, Axis::left);
    vista.destra = muro({mezzaStanza, 0, 0}, Axis::right);
    // The front wall is the nearest the bear can come to the camera, where the view is at its
    // narrowest.
    vista.zVicino = zDavanti;
    vista.sporgenza = 0.22f;
    vista.altezzaMassima = soffitto;
    vista.mezzaLarghezzaMassima = mezzaStanza;
}

MaterialPtr Pelo(Color colore) {
    return Material::Lit({colore, 1}, Shader::Lit("pelo.glsl"));
}

// The body, colliders and behaviour sit on "Orso", and all that is drawn hangs under "Modello", so
// the jump at a change of look can scale the drawing without disturbing the physics.
Peluche& Orso(Object& root) {
    Object& orso = root.AddChild("Orso", postoOrso);
    Object& modello = orso.AddChild("Modello");
    auto& peluche = orso.Add<Peluche>();
    peluche.modello = modello;

    peluche.peliBruno = Pelo(Color::Hex(0xA0703F));
    peluche.pelleBruno = Materials::Cloth(Color::Hex(0xE2C29A), 0.5f);
    peluche.peliPanda = Pelo(Color::Hex(0xF5F2EA));
    peluche.pellePanda = Materials::Cloth(Color::Hex(0x4A4440), 0.5f);
    peluche.orecchiePanda = Materials::Cloth(Color::Hex(0x3B3634), 0.5f);
    peluche.peliOrecchiePanda = Pelo(Color::Hex(0x2F2B2A));
    peluche.occhiAperti = Material::Lit({Palette::ink.Darker(0.4f), 0.12f});
    peluche.occhiChiusi = Materials::Cloth(Palette::ink, 0.3f);
    peluche.boccaAperta = Materials::Cloth(Color::Hex(0xB8474E), 0.4f);
    peluche.boccaChiusa = Materials::Cloth(Color::Hex(0x3A2A26), 0.3f);

    // This one material is a starting value: ImpostaOrso replaces it at the start with two, one
    // for each section of the mesh. The same goes for the ears.
    peluche.meshOrso =
        AddPart(modello, "Corpo", ModelloCorpo(), peluche.peliBruno).Get<MeshRenderer>();
    peluche.orecchie =
        AddPart(modello, "Orecchie", ModelloOrecchie(), peluche.peliBruno).Get<MeshRenderer>();
    // Eyes and mouth get a position of their own, unlike the other parts, because they are
    // squashed in y about that point.
    peluche.occhi = AddPart(modello, "Occhi", ModelloOcchi(), peluche.occhiAperti, postoOcchi)
                        .Get<MeshRenderer>();
    peluche.bocca = AddPart(modello, "Bocca", ModelloBocca(), peluche.boccaChiusa, postoBocca)
                        .Get<MeshRenderer>();
    AddPart(modello, "Naso", ModelloNaso(), Materials::Cloth(Color::Hex(0x2E2220), 0.4f));
    // Both faces are built at once and ImpostaOrso shows one or neither, so changing the look
    // creates no meshes.
    peluche.visoBruno =
        AddPart(modello, "VisoBruno", ModelloVisoBruno(), Pelo(Color::Hex(0xE8CDA6)));
    // Shares the ears' dark fur, so patches, limbs and ears match.
    peluche.visoPanda =
        AddPart(modello, "VisoPanda", ModelloVisoPanda(), peluche.peliOrecchiePanda);

    // A sitting bear: round belly and head on a flat seat with its legs out in front.
    orso.Add<SphereCollider>(0.5f, Vec3(0, 0.55f - centro, 0)).SetFriction(0.8f).SetBounce(0.2f);
    // Heights are written from the floor less `centro`, as in the model: the head's middle is at
    // 1.22 - 0.6 = 0.62 in the bear's space.
    orso.Add<SphereCollider>(0.4f, Vec3(0, 1.22f - centro, -0.05f))
        .SetFriction(0.8f)
        .SetBounce(0.3f);
    // The seat spans 0 to 0.34 above the floor, while the belly's sphere ends at 0.55 - 0.5 =
    // 0.05, so the bear rests on the flat box and does not roll. In depth it reaches to -0.725,
    // just inside the front wall at -0.75.
    orso.Add<BoxCollider>(Vec3(0.95f, 0.34f, 0.95f), Vec3(0, 0.17f - centro, -0.25f))
        .SetFriction(0.9f)
        .SetBounce(0.05f);
    Body& corpo = orso.Add<Body>(0.6f);
    corpo.drag = 0.3f;
    corpo.angularDrag = 2.5f;
    corpo.continuous = true;
    peluche.myRigid = corpo;

    auto& urti = orso.Add<ToyKit::SuonoCollisione>();
    urti.suoni = Sounds::Impact(Sounds::Soft, 0.6f);
    urti.sogliaRumore = 1;
    urti.volumeMinimoImpatto = 0.25f;

    // The whole bear and a finger's breadth round it.
    orso.AddChild("Presa", {0, 0.85f - centro, -0.15f})
        .SetLayer(Layers::touch)
        .Add<SphereCollider>(0.95f)
        .SetTrigger();
    Draggable& presa = RendiTrascinabile(orso);
    // Held by its middle and upright, so that its face and open mouth stay in view.
    presa.centerOfMass = true;
    presa.usaOffset = true;
    presa.potenza = 40;
    presa.forzaMassimaPerVincolo = 80;
    presa.opzioniRigidbodyPreso = {3.5f, 6};
    presa.modificatorePotenzaThrow = 1.1f;
    peluche.draggable = presa;
    // Fetched after RendiTrascinabile, as no line here adds a Touchable by itself.
    EventiTocco& eventi = orso.Get<Touchable>()->eventiTocco;
    eventi.onPress.Bind(peluche, &Peluche::OnPress);
    eventi.onDrag.Bind(peluche, &Peluche::OnDrag);
    eventi.onRelease.Bind(peluche, &Peluche::OnRelease);

    // The field defaults to 0, which names no layer; without this the ray would find no floor and
    // the bear would not hop.
    peluche.layerMaskPavimento = LayerBit(layerPavimento);
    // With gravity of 9.81 and no drag, 3.2 lifts the bear by 3.2 * 3.2 / 19.62, about 0.52.
    peluche.potenzaSalto = 3.2f;
    peluche.potenzaTorque = 0.25f;
    peluche.sogliaTempoSalto = 4.5f;
    // Only the first interval; it drifts from here, with its least value left at the default.
    peluche.sogliaOcchi = 2.8f;
    peluche.velocitaLancioSuono = 2.5f;
    peluche.suoniPanda = Sounds::Squeak(0.5f);
    peluche.suoniPresa = Sounds::Squish(0.3f);
    peluche.suoniSalto = Sounds::Puff(0.25f);
    peluche.suoniCambio = Sounds::Pop(0.45f);
    return peluche;
}

// The bear is built before the button because the button's click is bound to it.
void Costruisci(Object& root) {
    Stanza(root);
    Peluche& peluche = Orso(root);
    AddIconButton(root, "palette", ControlSpot::Bottom(),
                  {.face = Palette::apricot, .icon = Palette::white, .size = 72})
        .onClick.Bind(peluche, &Peluche::CambiaColore);
}

// Constructed when the program loads, which is how the toy becomes known: nothing else in this
// file calls Costruisci.
const Giocattolo giocattolo({.nome = "Peluche",
                             .titolo = "Plush bear",
                             .titoloItaliano = "Orsetto di peluche",
                             .ordine = 710},
                            Costruisci);

}  // namespace
}  // namespace Toys::Peluche

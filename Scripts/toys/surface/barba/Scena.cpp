/*
 * Assembles the shaving toy and registers it with its titles and its builder. Costruisci sets up
 * the stage and the controller first, then hands the controller to one function for each group of
 * parts, which stores in it the handles that it will animate. Touches on a plane at the razor's
 * depth go to the controller, and the razor's trigger volume meets the blobs through a layer that
 * they share. Depths on the face come from Superficie and the foam's layout from SullaBarba, so
 * the parts follow the shape of the head.
 */
#include "Scripts/toys/Scena.h"

#include "Scripts/toys/surface/barba/ControllerBarba.h"
#include "Scripts/toys/surface/barba/Modelli.h"

namespace Toys::Barba {
namespace {

/// The blobs, and the razor's trigger volume that meets only them.
constexpr int layerSchiuma = Layers::firstFree;
// In front of the whole face, whose nearest skin is at z = 0. The touch plane uses the same depth,
// so a touched point can serve as a place for the razor.
constexpr float zRasoio = -1.3f;
/// The brows rest at local y 4.3 in a frame five times larger, so that their jump shows.
constexpr float yCiglia = 4.3f, scalaFronte = 5;
// The middle between the two brows; each one's own offset in x is in the model.
constexpr Vec2 posizioneCiglia{0, 3.35f};
// For the right eye; the left one mirrors x.
constexpr Vec2 posizioneOcchio{1.85f, 2.05f};

// Returns the parent of the camera's object, which the controller slides at a reset. The camera
// keeps its own placement beneath it.
Object& Bagno(Object& root) {
    const Stage stage = AddStage(root, {.area = {{-6, -7.2f, -2}, {7.2f, 7, 1}},
                                        .pitch = 0,
                                        .fill = {0.98f, 0.96f},
                                        .backdrop = Backdrop::Wall,
                                        .color = Color::Hex(0xD3EAE3)});
    MaterialPtr piastrelle =
        Material::Lit({Color::Hex(0xD3EAE3), 0.3f}, Shader::Lit("muro.glsl"));
    piastrelle->Set("_Scale", 1.1f);
    stage.backdrop->materials = {piastrelle};
    stage.light.shadowStrength = 0.45f;
    return *stage.camera.Owner().Parent();
}

// The face's moving parts are separate objects, so that the controller can turn the eyes, lift the
// brows and hide the stubble without touching the head.
void Viso(Object& root, ControllerBarba& gioco) {
    AddPart(root, "Testa", ModelloTesta(), Materials::Silicone(Colors::white));
    AddPart(root, "Spalle", ModelloSpalle(), Materials::Cloth(), {0, -raggiTesta.y - 0.6f, 0.5f});
    gioco.barba = AddPart(root, "Barba", ModelloBarba(),
                          Material::Lit({Colors::white, 0.85f}, Shader::Lit("barba.glsl")));

    const MeshPtr occhio = Mesh::Create(ModelloOcchio());
    const MaterialPtr lucido = Material::Lit({Colors::white, 0.2f});
    // The eyes share one mesh and one material. Each centre lies 0.25 behind the skin, at z =
    // 0.65, so the white of radius 0.8 bulges 0.55 out of it.
    for (const float lato : {-1.0f, 1.0f}) {
        const Vec2 posto(lato * posizioneOcchio.x, posizioneOcchio.y);
        Object& parte = AddPart(root, lato < 0 ? "OcchioSX" : "OcchioDX", occhio, lucido,
                                {posto, Superficie(posto) + 0.25f});
        (lato < 0 ? gioco.occhioSX : gioco.occhioDX) = parte;
    }

    // Sampled 1.9 to the side, the middle of a brow that runs from 1 to 2.8. One depth serves
    // both, the head being symmetrical.
    const float zCiglia = Superficie(posizioneCiglia + Vec2(1.9f, 0)) - 0.25f;
    // The frame is lowered by what its scale adds: 3.35 - 5 * 4.3 = -18.15, and the brows at local
    // y 4.3 come back to 3.35. A local rise of 0.1 then shows as 0.5.
    Object& fronte = root.AddChild(
        "Fronte", {posizioneCiglia.x, posizioneCiglia.y - scalaFronte * yCiglia, zCiglia});
    fronte.SetLocalScale(scalaFronte);
    gioco.sopracciglia = fronte.AddChild("Sopracciglia", {0, yCiglia, 0});
    // Undoes the frame's scale for the mesh alone, so that the brows keep their modelled size
    // while their movement stays enlarged.
    AddPart(*gioco.sopracciglia, "Archi", ModelloSopracciglia(), Materials::Cloth())
        .SetLocalScale(1 / scalaFronte);
}

// Lays the blobs out on staggered rows and keeps those whose centre is on the beard. Their number
// therefore follows from CampoBarba and `passo` and is written nowhere.
void Schiuma(Object& root, ControllerBarba& gioco) {
    std::array<MeshPtr, 3> modelli;
    for (int i = 0; i < 3; ++i) modelli[i] = Mesh::Create(ModelloSchiuma(i));
    const MaterialPtr schiuma = Material::Lit({Colors::white, 0.75f});

    // Inactive at first, since the toy opens on an unfoamed face.
    Object& contenitore = root.AddChild("SchiumaDaBarba").SetActive(false);
    gioco.containerSchiumaDaBarba = contenitore;
    constexpr float passo = 0.9f;
    int indice = 0;
    for (int riga = 0; riga < 8; ++riga) {
        for (int colonna = -6; colonna <= 6; ++colonna) {
            // Odd rows shift by half a step and rows are 0.85 of a step apart, which packs the
            // blobs closely. Row 2, column 0 falls at (0, -2.28), in the mouth's opening, and is
            // skipped; row 4, column 0 at (0, -3.81) is kept.
            const Vec2 posto(passo * (colonna + (riga % 2) * 0.5f), -0.75f - passo * 0.85f * riga);
            if (!SullaBarba(posto)) continue;
            Object& bolla = contenitore.AddChild("Bolla", {posto, Superficie(posto) - 0.05f});
            // The collider sits on the blob and not on its mesh, so the mesh can tremble without
            // moving what the razor meets.
            bolla.SetLayer(layerSchiuma).Add<SphereCollider>(0.42f);
            // The index counts kept blobs only, so the three models alternate without gaps. It is
            // already raised when the angle is set: the first blob has model 0 at 47 degrees, the
            // fourth has model 0 again at 188.
            Object& mesh = AddPart(bolla, "Mesh", modelli[indice++ % 3], schiuma);
            mesh.SetLocalEuler({0, 0, 47.0f * indice});
            // The foam trembles for ever: its shadow, kept still, spares the light's map, and it
            // takes none, which would be looked up at every tremble over the whole beard and on
            // white foam hardly shows.
            Renderer& renderer = *mesh.Get<Renderer>();
            renderer.castsShadow = false;
            renderer.receivesShadow = false;
        }
    }
}

// The razor starts to the right of the face, whose half width is 5.2. Its second material goes
// with the model's second section, the blades.
void Rasoio(Object& root, ControllerBarba& gioco) {
    Object& rasoio =
        AddPart(root, "Rasoio", ModelloRasoio(), Materials::Plastic(), {5.7f, -1.6f, zRasoio});
    rasoio.Get<Renderer>()->materials.push_back(Materials::Metal(Colors::white, 0.2f));
    gioco.rasoio = rasoio;
    // The volume is deep because the cheeks curve away: centred at z = 0.2, it spans -1.8 to 2.2,
    // while the outermost blobs lie at about 1.9. A box as thin as the razor's head would miss
    // them.
    Object& lama = rasoio.AddChild("Lama", {0, 0, 1.5f});
    lama.SetLayer(layerSchiuma).Add<BoxCollider>(Vec3(2.2f, 0.6f, 4)).SetTrigger();
    lama.Add<BarbaRasoio>().controllerBarba = gioco;

    Touchable& viso = PianoDiTocco(root, {0, 0, zRasoio});
    // There is one razor to lead, so a second finger must not pull it elsewhere.
    viso.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    viso.eventiTocco.onPress.Bind(gioco, &ControllerBarba::OnPress);
    viso.eventiTocco.onKeep.Bind(gioco, &ControllerBarba::OnKeep);
}

// The outer object keeps the can's place and carries the player, while the timeline moves the
// inner body. The keys can thus be offsets from zero, whatever the place.
void Bomboletta(Object& root, ControllerBarba& gioco) {
    Object& bomboletta = root.AddChild("Bomboletta", {4.4f, -6.6f, -1.9f});
    Object& corpo = AddPart(bomboletta, "Corpo", ModelloBomboletta(), Materials::Metal(Colors::white, 0.3f));
    corpo.Get<Renderer>()->materials.push_back(Materials::Plastic());
    Timeline agita;
    Timeline::Keys angoli{{0, {}}}, posti{{0, {}}};
    // Six swings at 0.1, 0.3 and so on to 1.1 s: odd ones tilt to 16 degrees and rise by 0.5, even
    // ones tilt to -16 and come down. The shaking sound is made with the same count and length, 6
    // in 1.2 s, so change them together.
    for (int i = 1; i <= 6; ++i) {
        angoli.push_back({0.2f * i - 0.1f, {0, 0, i % 2 ? 16.0f : -16.0f}});
        posti.push_back({0.2f * i - 0.1f, {0, i % 2 ? 0.5f : 0.0f, 0}});
    }
    // Ends back in place but leaning by 8 degrees.
    angoli.push_back({1.2f, {0, 0, 8}});
    posti.push_back({1.2f, {}});
    agita.Angles(corpo, angoli).Position(corpo, posti);
    gioco.animazioneBomboletta = bomboletta.Add<TimelinePlayer>(std::move(agita));
    gioco.bomboletta = bomboletta;
}

// The controller has to exist before the parts, which write their handles into it and bind their
// events to it.
void Costruisci(Object& root) {
    Object& telecamera = Bagno(root);
    auto& gioco = root.AddChild("Gioco").Add<ControllerBarba>();
    gioco.telecamera = telecamera;
    Viso(root, gioco);
    Schiuma(root, gioco);
    Rasoio(root, gioco);
    Bomboletta(root, gioco);
    gioco.velocitaLerp = 18;
    gioco.suonoAgitaBomboletta = Sounds::Shaken(Sounds::Metal, 6, 1.2f).front();
    gioco.suonoSchiumaTolta = Sounds::Stroke(Sounds::Blade, 0.1f).front();
    gioco.suonoFinito = Sounds::Boing(0.3f).front();
}

const Giocattolo giocattolo(
    {.nome = "Barba", .titolo = "Shaving", .titoloItaliano = "Barba", .ordine = 490}, Costruisci);

}  // namespace
}  // namespace Toys::Barba

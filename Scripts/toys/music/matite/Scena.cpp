/*
 * Builds the whole toy in code and hands its parts to the controller. Costruisci adds the
 * controller, lists the colour schemas, then calls the builders in a fixed order, because the
 * pencils need the box and the lid needs both the box's material and the finished pencils. Lastly
 * it binds a touch plane to the controller's three handlers.
 */
#include "Scripts/toys/Scena.h"

#include <cmath>

#include "Art/Effects.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/music/matite/ControllerMatiteColorate.h"
#include "Scripts/toys/music/matite/Modelli.h"

namespace Toys::Matite {
namespace {

using Gioco = ControllerMatiteColorate;

// In degrees from closed; past 90, so the open lid leans back, away from the pencils.
constexpr float gradiApertura = 112;

/// Keeps a drawing in the colour of a pencil. The card shows which way the gradient runs.
class Campione : public Component {
public:
    Handle<MatitaColorata> matita;

private:
    // Read afresh at each draw, so the card and the label follow when ApplicaSchema repaints the
    // pencils, without being told.
    void OnBeforeDraw() override { Owner().Get<MeshRenderer>()->tint = matita->Colore(); }
};

MaterialPtr Vernice(float ruvidita) {
    return Material::Lit({.roughness = ruvidita}, Shader::Lit("vernice.glsl"));
}

/// The ends are far apart in both hue and lightness, so that neighbours can be told apart.
Gioco::Schema Sfumatura(uint32_t scatola, uint32_t prima, uint32_t ultima) {
    // Every entry starts as the first colour; the last must be set before Lerpa, which blends
    // between the two ends.
    Gioco::Schema schema{Color::Hex(scatola), std::vector(numeroMatite, Color::Hex(prima))};
    schema.listaColori.back() = Color::Hex(ultima);
    schema.Lerpa();
    return schema;
}

void Palco(Gioco& gioco) {
    Object& root = gioco.Owner();
    const Vec2 meta = piantaScatola / 2.0f;
    // Up to the top of the open lid, clear of the options button.
    const float altezzaCoperchio = postoCerniera.y + piantaScatola.y * std::sin(Radians(gradiApertura));
    // The cosine of 112 degrees is about -0.375, so the subtraction adds: 5.8 + 11.6 * 0.375 puts
    // the lid's far edge near z = 10.15.
    const float retroCoperchio = postoCerniera.z - piantaScatola.y * std::cos(Radians(gradiApertura));
    const Stage stage = AddStage(
        root, {.area = {{-meta.x, 0, -meta.y}, {meta.x, altezzaCoperchio + 1, retroCoperchio}},
                                        .pitch = 60,
                                        .fieldOfView = 20,
                                        .fill = {0.88f, 0.88f},
                                        .color = Color::Hex(0xF5EDE0)});
    stage.light.Owner().SetLocalRotation(LookRotation({0.28f, -0.8f, 0.5f}));
    stage.light.shadowBounds = {{-6.5f, -0.5f, -7}, {11, 12.5f, 19}};
    stage.light.shadowSoftness = 0.9f;
    stage.light.shadowStrength = 0.62f;
    // The controller moves the camera's parent, so the camera keeps its own offset and angle
    // within it.
    gioco.pernoCamera = stage.camera.Owner().Parent();
    // Hung on the root and not on the box, so it stays put while the box slides away.
    gioco.posizioneCameraAlto = root.AddChild("CameraAlta", {0, 4, -8.2f});
    gioco.curvaAnimazioneMovimentoTelecamera = CurvaAnimazione::Smooth();
}

void Scatola(Gioco& gioco) {
    // The lid is given this same material, so one change of colour in ApplicaSchema paints both.
    gioco.materialeScatola = Vernice(0.34f);
    Object& scatola = AddPart(gioco.Owner(), "Scatola", ModelloScatola(), gioco.materialeScatola);
    NoShadow(AddPart(scatola, "Vassoio", ModelloVassoio(), Materials::Rubber(Palette::white)));
    NoShadow(AddPart(scatola, "Orlo", ModelloOrlo(), Materials::Brass()));
    gioco.box = scatola;
}

void Matite(Gioco& gioco) {
    // One mesh of each kind serves all the pencils; only the paint differs.
    const MeshPtr corpo = Mesh::Create(ModelloMatita());
    const MeshPtr doratura = Mesh::Create(ModelloDoratura());
    const MaterialPtr cedro =
        Materials::Wood({.color = Color::Hex(0xF3D3A8), .along = Axis::forward, .scale = 0.5f});
    const MaterialPtr oro = Materials::Metal(Color::Hex(0xFFE7A8), 0.45f);
    for (int i = 0; i < numeroMatite; ++i) {
        const Vec3 posto(XIncavo(i), yMatite, 0);
        auto& matita = gioco.box->AddChild("Matita", posto).Add<MatitaColorata>();
        matita.controller = gioco;
        matita.mesh = AddPart(matita.Owner(), "Corpo", corpo, cedro).Get<MeshRenderer>();
        // Must come second: the mesh has two sections, the wood being material 0, and Colora and
        // Colore look for the paint at index 1.
        matita.mesh->materials.push_back(Vernice(0.32f));
        // A child of the body, so that the gilding rises with it when the pencil is lifted.
        NoShadow(AddPart(matita.mesh->Owner(), "Doratura", doratura, oro));
        gioco.listaMatiteColorate.push_back(matita);

        // A sibling of the pencil at the same spot: it marks the place and stays there when the
        // pencil is carried off. Both belong to the box and travel with it.
        auto& incavo = gioco.box->AddChild("Incavo", posto).Add<IncavoMatitaColorata>();
        // Equal to the index in listaIncavi, which SpostaMatita relies on.
        incavo.posizioneIncavo = i;
        incavo.controller = gioco;
        // Pencil i belongs to groove i and takes colour i, so the row begins sorted and the
        // shuffle comes later.
        incavo.matitaDiAppartenenza = incavo.matitaSopraInQuestoMomento = matita;
        gioco.listaIncavi.push_back(incavo);
    }
    // Along x it runs from the centre of the first groove to that of the last, -4 to 4, so a
    // clamped finger is always over a groove.
    gioco.areaTocco = Box(Vec3(XIncavo(0), 0, -piantaScatola.y / 2),
                          Vec3(XIncavo(numeroMatite - 1), yMatite, piantaScatola.y / 2));
    gioco.coordinataMatitaSollevata = 1.4f;
    // At 60 frames a second each frame covers 28 / 60, or about 0.47, of the distance left.
    gioco.velocitaLerpMatite = 28;
}

void Coperchio(Gioco& gioco) {
    // Placed at the hinge, about which the lid is modelled, so that turning the object swings it
    // open.
    Object& coperchio =
        AddPart(*gioco.box, "Coperchio", ModelloCoperchio(), gioco.materialeScatola, postoCerniera);
    NoShadow(AddPart(coperchio, "Carte", ModelloCarte(), Materials::Paper(Palette::white, 2)));
    // Each drawing is a part of its own because each needs its own tint. The pencils must already
    // be in the list.
    for (int i = 0; i < numeroMatite; ++i) {
        NoShadow(AddPart(coperchio, "Campione", ModelloCampione(i), Materials::Paper({})))
            .Add<Campione>()
            .matita = gioco.listaMatiteColorate[i];
    }
    gioco.coperchioBox = coperchio;
    // These two objects only hold rotations for the controller to read; where they stand does not
    // matter.
    gioco.rotazioneBoxChiuso = gioco.Owner().AddChild("Chiuso");
    gioco.rotazioneBoxAperto =
        gioco.Owner().AddChild("Aperto").SetLocalEuler({gradiApertura, 0, 0});
    gioco.tempoAperturaBox = 1;
    // Swings a little too far, to 1.03 of the way or about 115 degrees, and then settles back to
    // 112.
    gioco.curvaAnimazioneAperturaBox = Curve::Smooth({{0, 0}, {0.75f, 1.03f}, {1, 1}});
    gioco.tempoChiusuraBox = 0.8f;
    gioco.curvaAnimazioneChiusuraBox = CurvaAnimazione::Esponenziale();
}

void Suoni(Gioco& gioco) {
    gioco.suonoMischia = Sounds::Rattle(Sounds::Wood, 0.3f);
    gioco.suoniMatitaPresa = Sounds::Impact(Sounds::Wood, 0.15f);
    gioco.suoniMatitaSpostata = Sounds::Impact(Sounds::Wood, 0.25f);
    gioco.suoniMatitaLasciata = Sounds::Impact(Sounds::Wood, 0.38f);
    gioco.suonoVittoria = Sounds::Success();
    gioco.suoniCoperchio = Sounds::Click(0.8f);
    gioco.suoniScatola = Sounds::Stroke(Sounds::Cloth, 0.4f);
}

void Costruisci(Object& root) {
    Gioco& gioco = root.Add<Gioco>();
    // The three colours are the box, the first pencil and the last. The test of new colours tells
    // boxes apart by their green channel, so those values should stay distinct.
    gioco.listaSchemi = {
        Sfumatura(0x7FBFC0, 0xFFE873, 0xDB3550), Sfumatura(0xE8877B, 0xFFF686, 0x00808F),
        Sfumatura(0xF0CB6B, 0xFFB8C9, 0x4842B0), Sfumatura(0x9C9CD8, 0xFFCF78, 0xA62C88),
        Sfumatura(0xF2AE6B, 0xA9F5D9, 0x2B4AB5), Sfumatura(0x92C7A0, 0xFF6F7D, 0x4AA8F5),
    };
    Palco(gioco);
    Scatola(gioco);
    Matite(gioco);
    Coperchio(gioco);
    Suoni(gioco);
    gioco.particelleVittoria = Effects::Confetti(root, 7);
    gioco.particelleVittoria->Owner().SetLocalPosition({0, 1.5f, -1});

    // The plane lies 0.3 above the pencils' centres, at y = 0.98.
    Touchable& piano = PianoDiTocco(root, Axis::up * (yMatite + 0.3f), Axis::up);
    // The controller keeps one held pencil and one gap, so a second finger must not reach its
    // handlers.
    piano.tocchiMassimiConsentiti = piano.tocchiMassimiConsentitiSuQuestoTouchable = 1;
    piano.eventiTocco.onPress.Bind(gioco, &Gioco::OnPress);
    piano.eventiTocco.onKeep.Bind(gioco, &Gioco::OnKeep);
    piano.eventiTocco.onRelease.Bind(gioco, &Gioco::OnRelease);
}

const Giocattolo giocattolo(
    {.nome = "Matite", .titolo = "Pencils", .titoloItaliano = "Matite", .ordine = 990}, Costruisci);

}  // namespace
}  // namespace Toys::Matite

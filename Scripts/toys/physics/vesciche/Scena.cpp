/*
 * Builds the bladder toy: a table, a turning child that carries base, ring and middle pocket, and
 * two buttons. The controller sits on the root, outside the child, and gets its bladders,
 * touchable, curve, colours and sounds from here. Touches on the child drive the ring through the
 * controller, while the middle pocket has its own touchable and script. Turning the child moves
 * all the pockets together and leaves the buttons where they are.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Engine/ui/UiButton.h"
#include "MirvoFramework/services/AudioManager.h"
#include "Scripts/toys/physics/vesciche/ControllerVesciche.h"
#include "Scripts/toys/physics/vesciche/Modelli.h"

namespace Toys::Vesciche {
namespace {

void Tavolo(Object& root) {
    const Stage stage = AddStage(root, {.area = Bounds::Around({0, 0.1f, 0}, {3.2f, 0.5f, 3.2f}),
                                        .pitch = 64,
                                        .fill = {0.9f, 0.8f},
                                        .color = Palette::lavender.Lighter(0.45f)});
    stage.light.shadowBounds = Bounds::Around({0, 0.2f, 0}, {4, 1.2f, 4});
}

void Vesciche(Object& giocattolo, ControllerVesciche& gioco) {
    // One mesh and one material serve the whole ring; each bladder's swell is set on its own
    // renderer and its colour through `OwnMaterial`.
    const MeshPtr forma = ModelloVescica();
    const MaterialPtr gel = Material::Lit({Colors::white, 0.38f});
    for (int i = 0; i < numeroVesciche; ++i) {
        // Twelve pockets stand 30 degrees apart; number 3 is at 90 degrees, where `fuori` is (0,
        // 0, 1).
        const float angolo = Radians(360.0f * i / numeroVesciche);
        const Vec3 fuori{std::cos(angolo), 0, std::sin(angolo)};
        Object& vescica = AddPart(giocattolo, "Vescica", forma, gel);
        // Rotation alone places the pocket, as its mesh is modelled away from its origin. Its
        // bulge along +z turns to face up, and its -1 along y becomes one unit outwards.
        vescica.SetLocalRotation(LookRotation(Axis::up, -fuori));
        // Low on the bed; a shadow of theirs would be made again at every frame that they swell.
        vescica.Get<MeshRenderer>()->castsShadow = false;
        auto& script = vescica.Add<VescicheCalmora>();
        script.mesh = vescica.Get<MeshRenderer>();
        gioco.vesciche.push_back(script);
    }
}

void Centro(Object& giocattolo) {
    Object& centro =
        AddPart(giocattolo, "Centro", ModelloCentro(), Materials::Silicone(Palette::white));
    centro.Add<SphereCollider>(0.5f, Vec3(0, 0.05f, 0));
    auto& vescica = centro.Add<Vescica>();
    vescica.scalaMinima = 1;
    // The pocket grows from 1 to 1.22 in about 0.18 seconds and takes about 0.28 to shrink back.
    vescica.scalaMassima = 1.22f;
    vescica.velocitaGonfio = 1.2f;
    vescica.velocitaSgonfio = 0.8f;
    Touchable& touchable = RendiToccabile(centro);
    touchable.eventiTocco.onEnter.Bind(vescica, &Vescica::OnEnter);
    touchable.eventiTocco.onExit.Bind(vescica, &Vescica::OnExit);
    touchable.eventiTocco.onRelease.Bind(vescica, &Vescica::OnRelease);
    vescica.suono = Sounds::Squish(0.55f);
}

void Costruisci(Object& root) {
    Tavolo(root);
    auto& gioco = root.Add<ControllerVesciche>();
    Object& giocattolo = root.AddChild("Giocattolo");
    gioco.scriptRotazione = giocattolo.Add<Rotazione>();
    gioco.scriptRotazione->rotazione = {0, 0.12f, 0};
    // The toy starts still; the second button sets it turning.
    gioco.scriptRotazione->SetIsPlaying(false);

    AddPart(giocattolo, "Base", ModelloBase(), Materials::Silicone(Palette::white));
    // One shape covers the whole disc. The ring's pockets have no colliders, since the controller
    // picks them by distance, and a finger between two of them still counts as on the toy.
    giocattolo.Add<ConvexCollider>(Shapes::Cylinder(raggioBase, 0.5f, 0, 0.5f));
    Vesciche(giocattolo, gioco);
    Centro(giocattolo);

    Touchable& touchable = RendiToccabile(giocattolo);
    touchable.tocchiMassimiConsentiti = 5;
    touchable.tocchiMassimiConsentitiSuQuestoTouchable = 5;
    EventiTocco& eventi = touchable.eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerVesciche::OnPress);
    eventi.onKeep.Bind(gioco, &ControllerVesciche::OnKeep);
    eventi.onExit.Bind(gioco, &ControllerVesciche::OnExit);
    eventi.onRelease.Bind(gioco, &ControllerVesciche::OnRelease);
    gioco.touchable = touchable;

    // The keys are distances over 5, so the last useful one, 0.2, is one unit. Neighbouring faces
    // are about 0.54 apart and those two along about 1.04, so a finger right on a face swells that
    // bladder and, less, the one on either side.
    gioco.curvaGonfio = Curve::Smooth({{0, 1}, {0.05f, 0.9f}, {0.12f, 0.35f}, {0.2f, 0}, {1, 0}});
    gioco.coppieColori = {{Color::Hex(0xD7EEDC), Color::Hex(0x4FB07A)},
                          {Color::Hex(0xF6DCE6), Color::Hex(0xE0518C)},
                          {Color::Hex(0xD6ECF3), Color::Hex(0x2E92C4)},
                          {Color::Hex(0xF8EBC8), Color::Hex(0xF08A2C)}};
    // Must be the pair that the controller's `colore` starts at, 0, because the pair is not copied
    // again until the colour button is pressed.
    gioco.coloreSgonfio = gioco.coppieColori[0].coloreUno;
    gioco.coloreGonfio = gioco.coppieColori[0].coloreDue;
    gioco.suoni = Sounds::Squish(0.4f);
    gioco.suonoBottone = Sounds::Click(0.3f);

    // The tests take the buttons by position, the palette first and the rotation second.
    AddIconButton(root, "palette", ControlSpot::InRow(0, 2))
        .onClick.Bind(gioco, &ControllerVesciche::CambiaColore);
    AddIconButton(root, "rotate-right", ControlSpot::InRow(1, 2))
        .onClick.Bind(gioco, &ControllerVesciche::ToggleRotazione);
    root.Add<SetMaxSuoniContemporanei>();
}

const Giocattolo giocattolo(
    {.nome = "Vesciche", .titolo = "Squishy bladders", .titoloItaliano = "Vesciche", .ordine = 800},
    Costruisci);

}  // namespace
}  // namespace Toys::Vesciche

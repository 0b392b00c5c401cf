/*
 * Builds the punching bag toy: the meshes of the bag, the room round it, the hanging body and the
 * touch areas that feed SaccoBoxe. The Modello functions each merge simple shapes into one mesh,
 * centred on the bag's middle. Costruisci makes the camera's arm first, since Palestra hangs the
 * camera on it, then the bag, then the game component, and binds the touches last, when there is
 * something to bind them to.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Engine/physics/Body.h"
#include "Engine/physics/Joint.h"
#include "Scripts/toys/physics/saccoboxe/SaccoBoxe.h"

namespace Toys::SaccoBoxe {
namespace {

// The bag's middle. With altezzaGancio above it the hook is at 2.25 + 2.75 = 5 over the floor, and
// the bag's lower end at 2.25 - 0.75 = 1.5.
constexpr Vec3 postoSacco{0, 2.25f, 0};
constexpr float raggioSacco = 0.42f, altezzaSacco = 1.5f;
/// From the bag's middle up to the hook in the ceiling.
constexpr float altezzaGancio = 2.75f;

MeshData ModelloSacco() {
    using namespace Shapes;
    std::vector<MeshData> parti{Cylinder(raggioSacco, altezzaSacco, 0.16f, 1.2f)};
    // Welted seams round it.
    for (const float y : {-0.25f, 0.25f})
        parti.push_back(Moved(Torus(raggioSacco + 0.002f, 0.012f, 1), {0, y, 0}));
    return Combine(parti);
}

/// The darker leather caps at its ends, each with a welt at its edge.
MeshData ModelloFondi() {
    using namespace Shapes;
    std::vector<MeshData> parti;
    for (const float segno : {-1.0f, 1.0f}) {
        // For the upper cap y is 0.75 - 0.13 = 0.62, so it covers 0.49 to 0.75, and its welt goes
        // at 0.49, the edge towards the middle. The sign mirrors both for the lower cap.
        const float y = segno * (altezzaSacco / 2 - 0.13f);
        parti.push_back(Moved(Cylinder(raggioSacco + 0.006f, 0.26f, 0.14f, 1.2f), {0, y, 0}));
        parti.push_back(Moved(Torus(raggioSacco + 0.004f, 0.012f, 1), {0, y - segno * 0.13f, 0}));
    }
    return Combine(parti);
}

MeshData ModelloCuciture() {
    using namespace Shapes;
    std::vector<MeshData> parti;
    for (int i = 0; i < 4; ++i) {
        const float giro = (i + 0.5f) * pi / 2;
        parti.push_back(Moved(Capsule(0.006f, altezzaSacco - 0.56f),
                              {std::cos(giro) * (raggioSacco + 0.002f), 0,
                               std::sin(giro) * (raggioSacco + 0.002f)}));
    }
    return Combine(parti);
}

MeshData ModelloCatena() {
    using namespace Shapes;
    std::vector<MeshData> parti;
    // Four straps from the rim to a ring, then links up to the hook.
    const float anello = altezzaSacco / 2 + 0.38f;
    for (int i = 0; i < 4; ++i) {
        const float giro = (i + 0.5f) * pi / 2;
        // The straps start a little inside the rim and just under the top, at radius 0.36 and
        // height 0.73, so that their ends are sunk in the bag.
        const Vec3 da(std::cos(giro) * (raggioSacco - 0.06f), altezzaSacco / 2 - 0.02f,
                      std::sin(giro) * (raggioSacco - 0.06f));
        parti.push_back(Tube({da, Vec3(0, anello, 0)}, 0.012f));
    }
    parti.push_back(Moved(Torus(0.06f, 0.014f, 1), {0, anello, 0}));
    const float maglia = 0.11f;
    int n = 0;
    // The ring is at 1.13, so the links run from 1.24 in steps of 0.11 up to 2.67, fourteen in
    // all, and stop below the hook at 2.75. Each is about 0.15 tall, more than the step, so
    // neighbours overlap like a real chain.
    for (float y = anello + maglia; y < altezzaGancio; y += maglia, ++n) {
        // Upright oval links, each a quarter turn from the last.
        const MeshData maglia0 = Scaled(Turned(Torus(0.042f, 0.011f, 0.5f), {90, 0, 0}), {1, 1.45f, 1});
        parti.push_back(Placed(maglia0, {0, y, 0}, {0, n % 2 ? 90.0f : 0.0f, 0}));
    }
    return Combine(parti);
}

void Palestra(Object& root, Object& braccio) {
    const Stage stage = AddStage(root, {.area = {{-1.3f, 0.7f, -0.6f}, {1.3f, 4.6f, 0.6f}},
                                        .pitch = 4,
                                        // Seen from +z, so that a punch, which tips the bag about
                                        // +x, sends it away from the viewer.
                                        .yaw = 180,
                                        .fieldOfView = 30,
                                        .backdrop = Backdrop::None,
                                        .color = Color::Hex(0xC9A27E)});
    // SaccoBoxe shakes the arm and not the camera, so the jolt comes on top of the camera's own
    // placement.
    stage.camera.Owner().SetParent(braccio);
    stage.light.shadowBounds = {{-2, -0.2f, -1.5f}, {2, 5.2f, 1.5f}};
    stage.light.shadowSoftness = 1.4f;
    AddPart(root, "Pavimento", Shapes::Plane({30, 30}, {6, 6}),
            Materials::Wood({.color = Materials::oak, .boards = 0.9f}), {0, 0, 6});
    // A warm plastered wall behind the bag, panelled in wood below.
    constexpr float zParete = -1.2f;
    // Sixteen high and centred at 8, so that its foot meets the floor; turned half round to face
    // the viewer at +z.
    AddPart(root, "Parete", Shapes::Turned(MeshData::Quad({30, 16}), {0, 180, 0}),
            Material::Lit({Color::Hex(0xD7AE84), 1}), {0, 8, zParete});
    AddPart(root, "Zoccolo", Shapes::RoundedBox({30, 1.1f, 0.06f}, 0.02f),
            Materials::Wood({.color = Materials::cherry, .along = Axis::right, .boards = 0.25f}),
            {0, 0.55f, zParete + 0.03f});
    // Half its height of 0.3 is added to the hook's, so the underside of the beam lies right at
    // the hook.
    AddPart(root, "Trave", Shapes::RoundedBox({8, 0.3f, 0.4f}),
            Materials::Wood({.color = Materials::walnut}),
            postoSacco + Vec3(0, altezzaGancio + 0.15f, 0));
}

void Costruisci(Object& root) {
    Object& braccio = root.AddChild("Braccio");
    Palestra(root, braccio);

    Object& sacco = root.AddChild("Sacco", postoSacco);
    AddPart(sacco, "Pelle", ModelloSacco(), Material::Lit({Color::Hex(0x9A3326), 0.38f}, Shader::Lit("pelle.glsl")));
    AddPart(sacco, "Fondi", ModelloFondi(), Material::Lit({Color::Hex(0x2E2624), 0.42f}));
    AddPart(sacco, "Cuciture", ModelloCuciture(), Materials::Cloth(Color::Hex(0xCDB48C), 0.2f));
    AddPart(sacco, "Catena", ModelloCatena(), Materials::Steel());
    sacco.Add<CapsuleCollider>(raggioSacco, altezzaSacco);
    Body& corpo = sacco.Add<Body>(20);
    corpo.drag = 1.2f;
    corpo.angularDrag = 4;
    // The anchor is measured from the bag's middle, so the bag swings about the hook and the
    // chain, which has no collider, moves with it as one piece.
    sacco.Add<BallJoint>(Vec3(0, altezzaGancio, 0));

    auto& gioco = root.AddChild("Palestra").Add<SaccoBoxe>();
    gioco.telecamera = braccio;
    // One body stands behind all three handles: the spin from Colpito and the torques from the
    // other punches add up on it.
    gioco.asta = gioco.astaX = gioco.astaNuova = corpo;
    gioco.centroSacco = sacco;
    gioco.particellaTransformSystem = Effects::Puff(root, 0.7f, Color::Hex(0xF3EADB));
    // ColpoSfx moves this object to the point of the touch before it plays the puff, so it must be
    // the particle system's own owner.
    gioco.particellaTransform = gioco.particellaTransformSystem->Owner();
    gioco.suonoPugno = Sounds::Impact(Sounds::Soft, 0.95f);
    gioco.volume = 1;
    gioco.scrittaPugni = AddCounter(root);
    // The same limit that Gira clamps to, so the body's own cap and the script's agree; change
    // them together.
    corpo.maxSpin = gioco.velocitaAngolareMassima;

    EventiTocco& colpi = RendiToccabile(sacco).eventiTocco;
    colpi.onPress.Bind(gioco, &SaccoBoxe::Colpito);
    colpi.onEnter.Bind(gioco, &SaccoBoxe::ColpitoSwipe);
    colpi.onLongPress.Bind(gioco, &SaccoBoxe::ColpitoCentro);
    // A swipe that grazes either side of the bag hooks it from that side.
    for (const float lato : {-1.0f, 1.0f}) {
        // The screen's left is the world's +x.
        Object& fianco = root.AddChild(lato < 0 ? "Sinistra" : "Destra",
                                       postoSacco - Vec3(lato * (raggioSacco + 0.3f), 0, 0));
        // The box is centred 0.72 from the bag's middle and 0.55 wide, so it covers 0.445 to
        // 0.995, just outside the radius of 0.42. As a trigger it does not stop the bag that
        // swings through it, and as a child of the root it stays put meanwhile.
        fianco.SetLayer(Layers::touch).Add<BoxCollider>(Vec3(0.55f, altezzaSacco, 1)).SetTrigger();
        EventiTocco& eventi = RendiToccabile(fianco).eventiTocco;
        // The left area lies at +x, and the negative z torque of ColpitoSinistra swings the
        // hanging bag towards -x, away from the side that was struck.
        eventi.onEnter.Bind(gioco, lato < 0 ? &SaccoBoxe::ColpitoSinistraSwipe
                                            : &SaccoBoxe::ColpitoDestraSwipe);
    }
}

const Giocattolo giocattolo({.nome = "SaccoBoxe",
                             .titolo = "Punching bag",
                             .titoloItaliano = "Sacco da boxe",
                             .ordine = 620},
                            Costruisci);

}  // namespace
}  // namespace Toys::SaccoBoxe

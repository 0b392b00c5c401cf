/*
 * Builds the night clearing: campfire, earth and grass, log and bag, sky and pines, and the stick
 * that the player holds. Everything but the stick is scenery that the game code leaves alone.
 * Legnetto and Costruisci hand the ControllerFireplace its stick, resting places, material,
 * particles and sounds, and the touch plane's events drive it from there. Scattered things take
 * their places from Dice with fixed starting numbers, one draw after another, so adding or moving
 * a draw changes what comes after it.
 */
#include "Scripts/toys/Scena.h"

#include "Art/Controls.h"
#include "Art/Effects.h"
#include "Art/Pictures.h"
#include "Engine/audio/SoundSource.h"
#include "MirvoFramework/tween/CurvaAnimazione.h"
#include "Scripts/toys/surface/marshmallow/ControllerFireplace.h"

namespace Toys::Marshmallow {
namespace {

using namespace Shapes;

/// The flames' middle, over the logs.
constexpr Vec3 cuoreFuoco{0, 1.25f, 0};
/// The earth far from the fire, in the dark.
constexpr Color notturno = Color::Hex(0x040509);
/// From the marshmallow back along the stick to the hand that holds it, off screen.
constexpr Vec3 versoLaMano{7.0f, -0.9f, -3.5f};

void Falo(Object& root) {
    // Stones in a ring, and logs leaning together, charred at their feet: one draw each.
    Dice dado(7);
    std::vector<MeshData> sassi;
    constexpr int pietre = 11;
    for (int i = 0; i < pietre; ++i) {
        // Eleven stones stand about 32.7 degrees apart. A shift of up to 6 either way leaves at
        // least 20.7 between neighbours, so they keep their order round the ring.
        const Vec2 verso = Direction(i * 360.0f / pietre + dado.Range(-6.0f, 6.0f));
        const float r = dado.Range(0.32f, 0.42f);
        const MeshData sasso = Roughened(Ellipsoid({r * 1.2f, r * 0.75f, r}, 0.6f), 0.05f, 0.2f, i);
        sassi.push_back(Placed(sasso, {verso.x * 1.75f, r * 0.4f, verso.y * 1.75f},
                               {0, dado.Range(0.0f, 360.0f), 0}));
    }
    AddPart(root, "Pietre", Combine(sassi), Materials::Stone(Color::Hex(0x8A837A)));
    std::vector<MeshData> ciocchi;
    for (int i = 0; i < 5; ++i) {
        // The charred stripe is painted while the log still stands upright on its own axis, from
        // its foot at -0.95 up to -0.2; after the turns those heights would no longer follow the
        // log.
        const MeshData ciocco =
            Striped(Painted(Cylinder(0.17f, 1.9f, 0.05f, 0.6f), Color::Hex(0x8C6A4C)), -0.95f,
                    -0.2f, Color::Hex(0x2A1D16));
        // The order matters: lean, move out, then swing round the fire. The lean of 52 degrees
        // puts the foot about 1.4 from the middle at ground level and the top near the middle at
        // about 1.13. Five steps of 72 degrees close the circle.
        ciocchi.push_back(
            Turned(Moved(Turned(ciocco, {0, 0, 52}), {0.65f, 0.55f, 0}), {0, i * 72.0f + 15, 0}));
    }
    AddPart(root, "Ciocchi", Combine(ciocchi), Materials::Wood({.scale = 0.5f, .grain = 0.9f}));
    // The embers' glow in the middle.
    AddPart(
        root, "Brace",
        Painted(Roughened(Moved(Ellipsoid({0.9f, 0.18f, 0.9f}, 0.8f), {0, 0.05f, 0}), 0.05f, 0.15f),
                Color::Hex(0xFF6A1A)),
        Material::Unlit(Palette::white));

    // The fire's light on the ground round it.
    AddPart(root, "Bagliore", Plane({9, 9}),
            Material::Unlit(Color::Hex(0xFF7A2A, 0.55f), Pictures::Glow()), {0, 0.02f, 0})
        .Get<MeshRenderer>()
        ->materials.front()
        ->state.blend = Blend::Additive;

    // Three crossed tongues of flame, with the sparks that rise from them.
    const MaterialPtr fiamma = Material::Create(Shader::Unlit("fuoco.glsl"), Blend::Additive);
    // A flat tongue turned by 180 degrees lies in its old plane, so 0, 60 and 120 degrees spread
    // three evenly. Each is 2.3 high and centred at 1.35, which puts its lower edge at 0.2.
    for (int i = 0; i < 3; ++i) {
        Object& lingua =
            AddPart(root, "Fiamma", Grid({1.7f, 2.3f}, {1, 1}), fiamma, {0, 0.2f + 2.3f / 2, 0});
        lingua.SetLocalEuler({0, i * 60.0f, 0});
        // The tongues share one material, so what the shader gets to tell them apart travels with
        // the renderer.
        lingua.Get<MeshRenderer>()->custom = Vec4(i * 3.7f, i * 1.9f, 0, 0);
        lingua.Get<Renderer>()->castsShadow = false;
    }
}

/// How far the sky stands behind the fire, and the earth reaches.
constexpr float lontano = 80;

/// Bare earth that the fire warms near it. Its cells are finest near the fire, whose light fades
/// over a few steps; away from it the earth is in shade, so it mirrors no light either.
void Terra(Object& root) {
    MeshData terra = Plane({2 * lontano, 2 * lontano}, {40, 40});
    for (Vertex& vertex : terra.vertices) {
        const Vec2 piano(vertex.position.x, vertex.position.z);
        // Pulls the even grid of 4-unit cells towards the fire: a vertex at 40 moves to 20, one at
        // 4 to 0.2, and one at 80 stays where it is.
        vertex.position *= Length(piano) / lontano;
        // `piano` still holds the place before the pull, and its square over `lontano` is the new
        // distance from the fire. The warmth is thus exp(-distance / 3.5), down to about 0.37 at
        // 3.5 units.
        const float vicino = std::exp(-Length(piano) * Length(piano) / lontano / 3.5f);
        vertex.color = notturno + (Color::Hex(0x6A4A32) - notturno) * vicino;
        vertex.occlusion = Mix(0.08f, 1.0f, vicino);
    }
    NoShadow(AddPart(root, "Terra", terra, Materials::Matte(Palette::white)));

    // Tufts of grass round the clearing, more of them on the player's side, where they are seen;
    // each blade a thin leaning triangle, seen from either side.
    Dice dado(0xe5ba);
    MeshData erba;
    for (int ciuffo = 0; ciuffo < 90; ++ciuffo) {
        Vec2 posto = Direction(dado.Range(0.0f, 360.0f)) * dado.Range(2.6f, 12.0f);
        // Six tufts in ten are sent to the near side, negative z, and about half of the others
        // fall there anyway, so some 80 in 100 grow in front.
        if (dado.Value() < 0.6f) posto.y = -std::abs(posto.y);
        const float alto = dado.Range(0.35f, 0.7f);
        for (int filo = 0; filo < 9; ++filo) {
            const Vec2 fuori = Direction(dado.Range(0.0f, 360.0f));
            // `lato` is at right angles to the lean, so the blade shows its width across the
            // direction in which it bends.
            const Vec3 base(posto.x, 0, posto.y), lato = Vec3(-fuori.y, 0, fuori.x) * 0.03f;
            const float h = alto * dado.Range(0.6f, 1.0f), piega = h * dado.Range(0.1f, 0.5f);
            const Color colore = Color::Hex(0x4F5A2C).Darker(dado.Range(0.0f, 0.35f));
            // Taken before the three corners are added, since the triangle refers to them by their
            // place in the shared mesh.
            const auto primo = static_cast<uint32_t>(erba.vertices.size());
            for (const Vec3& punto :
                 {base + lato, base - lato, base + Vec3(fuori.x * piega, h, fuori.y * piega)})
                erba.vertices.push_back({.position = punto, .color = colore});
            erba.AddTriangle(primo, primo + 1, primo + 2);
        }
    }
    MaterialPtr fili = Materials::Leaves(Palette::white, 0.3f);
    fili->state.twoSided = true;
    AddPart(root, "Erba", erba, fili);
}

/// A log to sit on near the player, and the bag that the marshmallows came from, open, with a few
/// spilt beside it.
void Bivacco(Object& root) {
    constexpr Color taglio = Color::Hex(0xC8A57E);
    // Turned by 90 degrees the log lies along x, from -1.7 to 1.7. The pale stripes run on to 1.72
    // so that the sawn faces are inside them.
    const MeshData tronco =
        Painted(Turned(Cylinder(0.38f, 3.4f, 0.08f, 0.6f), {0, 0, 90}), Color::Hex(0x5C4030));
    AddPart(root, "Tronco",
            Striped(Striped(tronco, -1.72f, -1.62f, taglio, Axis::right), 1.62f, 1.72f, taglio,
                    Axis::right),
            Materials::Wood({.along = Axis::right, .scale = 0.4f}), {-1.9f, 0.36f, -6.6f})
        .SetLocalEuler({0, 12, 0});

    Object& sacchetto = root.AddChild("Sacchetto", {1.9f, 0, -4.6f});
    sacchetto.SetLocalEuler({0, -35, 0});
    const MeshData busta =
        Painted(Roughened(RoundedBox({1.0f, 0.4f, 1.3f}, 0.18f, 0.6f), 0.015f, 0.3f, 3),
                Color::Hex(0xF7A9C4));
    AddPart(sacchetto, "Busta", Striped(busta, -0.15f, 0.25f, Palette::white, Axis::forward),
            Materials::Plastic(Palette::white), {0, 0.2f, 0});
    // One shape is used three times. Lying on its side it rests at 0.19, its radius; standing up
    // it rests at 0.17, half its height.
    const MeshData uno = Roughened(Cylinder(0.19f, 0.34f, 0.1f, 0.5f), 0.008f, 0.1f);
    AddPart(sacchetto, "Sparsi",
            Combine({Placed(uno, {-0.25f, 0.19f, -0.95f}, {90, 20, 0}),
                     Placed(uno, {0.25f, 0.17f, -1.05f}, {0, 0, 0}),
                     Placed(uno, {-0.7f, 0.19f, -0.6f}, {90, 70, 0})}),
            Material::Lit({.color = Color::Hex(0xFBF6EE), .roughness = 0.75f},
                          Shader::Lit("marshmallow.glsl")));
}

/// A starry sky that pales towards the horizon, the moon, and two rows of pines against it, the
/// farther a shade lighter in the haze.
void Cielo(Object& root) {
    const Color zenit = Color::Hex(0x070A1E), orizzonte = Color::Hex(0x2C3566);
    NoShadow(
        AddPart(root, "Cielo",
                Painted(Moved(Grid({3 * lontano, lontano}, {1, 16}), {0, lontano / 2 - 4, lontano}),
                        [=](Vec3 p) {
                            // The sheet of sky reaches from -4 to 76, so t runs from 0 to 1 over
                            // it. The fifth power keeps the pale band low: at height 12, t is 0.2
                            // and a third of the horizon's colour is left. The colour is set at
                            // the vertices, hence the 16 rows.
                            const float t = Clamp01((p.y + 4) / lontano);
                            return zenit + (orizzonte - zenit) * std::pow(1 - t, 5.0f);
                        }),
                Material::Unlit({}, {}, Blend::Opaque)));

    Dice dado(0x57e11e);
    std::vector<MeshData> stelle;
    for (int i = 0; i < 220; ++i) {
        // The square root crowds the stars upwards: heights run from 2 to 38, and three quarters
        // of them lie above 20.
        const Vec2 posto(dado.Range(-1.4f * lontano, 1.4f * lontano),
                         2 + std::sqrt(dado.Value()) * (lontano * 0.45f));
        const float lato = dado.Range(0.7f, 1.6f) * (dado.Value() < 0.08f ? 1.8f : 1);
        stelle.push_back(Painted(Moved(Grid(Vec2(lato), {1, 1}), Vec3(posto, lontano - 1)),
                                 Colors::white.WithAlpha(dado.Range(0.3f, 0.9f))));
    }
    NoShadow(AddPart(root, "Stelle", Combine(stelle), Material::Additive({}, Pictures::Glow())));
    // Sky, stars, halo and moon stand at depths 80, 79, 78 and 77.5, each nearer than the one
    // before, so none shares a plane with the next.
    const Vec3 luna{-8, 13, lontano - 2};
    NoShadow(AddPart(root, "Alone", Grid(Vec2(14), {1, 1}),
                     Material::Additive(Color::Hex(0x8090C0, 0.6f), Pictures::Glow()), luna));
    NoShadow(AddPart(root, "Luna", Grid(Vec2(4.2f), {1, 1}),
                     Material::Unlit(Color::Hex(0xF3EEDC), Pictures::Disc()),
                     luna - Vec3(0, 0, 0.5f)));

    std::vector<MeshData> pini;
    for (const float distanza : {30.0f, 42.0f}) {
        const bool lontani = distanza > 30;
        // The step is at the end of the body, because it depends on the tree just made. It is less
        // than the tree's width, so neighbours overlap into a continuous edge.
        for (float x = -1.3f * distanza; x < 1.3f * distanza;) {
            const float alto = dado.Range(2.6f, 4.8f) * (lontani ? 1.25f : 1);
            const float largo = alto * dado.Range(0.34f, 0.42f);
            // Four tiers of boughs up the right side, the tip, and the same down the left.
            Outline sagoma{{0.12f, 0}};
            constexpr int palchi = 4;
            for (int palco = 0; palco <= palchi; ++palco) {
                // Each pass adds a bough's tip, hung a tenth of the height lower, and then a notch
                // at 0.55 of its reach; the reach shrinks to 0.05 at the top.
                const float t = float(palco) / palchi, y = alto * (0.12f + 0.88f * t);
                const float mezzo = largo * (1 - t) * 0.5f + 0.05f;
                sagoma.push_back({mezzo, y - alto * 0.1f});
                sagoma.push_back({mezzo * 0.55f, y});
            }
            sagoma.push_back({0, alto * 1.04f});
            // Walks back down the right side and mirrors it, leaving out the tip, which lies on
            // the axis, and the foot, whose mirror is added last. The starting index is fixed
            // before the outline grows, so the new points are not mirrored again.
            for (size_t k = sagoma.size() - 1; k-- > 1;)
                sagoma.push_back({-sagoma[k].x, sagoma[k].y});
            sagoma.push_back({-0.12f, 0});
            const Vec3 piede{x, -0.2f, distanza + dado.Range(-3.0f, 3.0f)};
            pini.push_back(
                Painted(Moved(Fill(sagoma), piede), Color::Hex(lontani ? 0x111631 : 0x0A0D1A)));
            x += largo * dado.Range(0.55f, 0.9f);
        }
    }
    NoShadow(AddPart(root, "Pini", Combine(pini), Material::Unlit({}, {}, Blend::Opaque)));
}

void Legnetto(Object& root, ControllerFireplace& gioco) {
    // The stick's origin is where the marshmallow sits, so both resting places are positions of
    // the marshmallow: (1.5, 2.5, -0.6) at rest and (0.05, 1.35, 0) in the flames.
    const Vec3 riposo = cuoreFuoco + Vec3(1.5f, 1.25f, -0.6f);
    gioco.posizioneLegnettoIniziale = root.AddChild("Riposo", riposo);
    gioco.posizioneLegnettoFinale = root.AddChild("NelFuoco", cuoreFuoco + Vec3(0.05f, 0.1f, 0));
    Object& legnetto = root.AddChild("Legnetto", riposo);
    gioco.legnetto = legnetto;
    // The middle point is raised by 0.15 for a slight bend, and the radius grows from 0.045 at the
    // marshmallow to 0.095 at the hand.
    AddPart(legnetto, "Bastoncino",
            Tube({Vec3(0), versoLaMano * 0.5f + Vec3(0, 0.15f, 0), versoLaMano},
                 [](float t) { return 0.045f + 0.05f * t; }, {.cap = 0.5f}),
            Materials::Wood({.scale = 0.2f, .grain = 0.5f}));
    // The cylinder is made upright, so it is turned from up to the stick's direction and sits
    // threaded on it.
    const Vec3 lungo = glm::normalize(versoLaMano);
    gioco.materialeMarshmellow =
        Material::Lit({.roughness = 0.75f}, Shader::Lit("marshmallow.glsl"));
    AddPart(legnetto, "Marshmallow", Roughened(Cylinder(0.36f, 0.66f, 0.16f, 1.2f), 0.012f, 0.1f),
            gioco.materialeMarshmellow)
        .SetLocalRotation(FromToRotation(Axis::up, lungo));

    // Smoke and sparkles are children of the stick, so they follow the marshmallow in and out of
    // the fire.
    ParticleSystem& fumo = Effects::Smoke(legnetto, 1.6f, Color::Hex(0x6F6A66));
    fumo.playsWhenEnabled = true;
    gioco.particelleFumoMarshMellow = fumo;
    ParticleSystem& luccichii = Effects::Sparkles(legnetto, 1.1f, Palette::white);
    // A steady 30 a second replaces the bursts, so that the controller can start and stop the
    // sparkle with `emitting` for as long as the roast is perfect.
    luccichii.bursts.clear();
    luccichii.loops = luccichii.playsWhenEnabled = true;
    luccichii.ratePerSecond = 30;
    gioco.particellePerfetto = luccichii;
}

void Costruisci(Object& root) {
    // The sounds are picked by index below: fire, crickets, chewing, burnt, raw, perfect, swish. A
    // new one put in anywhere but at the end shifts those that follow.
    const std::vector<Clips> suoni{Clips{Sounds::Fire(0.7f)}, Clips{Sounds::Crickets()},
                                   Sounds::Squish(0.35f),     Sounds::Crunch(0.4f),
                                   Sounds::Squish(0.15f),     Clips{Sounds::Chime(88)},
                                   Sounds::Whoosh(0.25f)};
    // No backdrop is asked of the stage, since Cielo hangs its own sky behind the fire.
    const Stage stage = AddStage(root, {.area = {{-2.1f, 0, -2.1f}, {3.0f, 3.6f, 2.1f}},
                                        .pitch = 9,
                                        .fieldOfView = 36,
                                        .fill = {0.9f, 0.8f},
                                        .backdrop = Backdrop::None,
                                        .color = Color::Hex(0x070A1E)});
    Terra(root);
    Bivacco(root);
    Cielo(root);
    // Night, lit by the fire.
    stage.light.key = Vec3(1.0f, 0.56f, 0.26f) * 0.6f;
    stage.light.ambientAbove = {0.07f, 0.09f, 0.18f};
    stage.light.ambientBelow = {0.12f, 0.06f, 0.03f};

    Falo(root);
    auto& gioco = root.Add<ControllerFireplace>();
    gioco.curvaAnimazioneMettere = CurvaAnimazione::Logaritmica();
    gioco.curvaAnimazioneTogliere = CurvaAnimazione::Logaritmica();
    gioco.coloreMarshmallowCrudo = Color::Hex(0xFBF6EE);
    gioco.coloreMarshmallowCotto = Color::Hex(0xD9A056);
    Legnetto(root, gioco);
    gioco.scrittaPunti = AddCounter(root, "0");
    gioco.suonoMastica = suoni[2];
    gioco.suonoBruciato = suoni[3];
    gioco.suonoCrudo = suoni[4];
    gioco.suonoPerfetto = suoni[5].front();
    gioco.suonoLegnetto = suoni[6];
    root.Add<SoundSource>(SoundSource::Looping(suoni[0].front(), 0.45f));
    root.Add<SoundSource>(SoundSource::Looping(suoni[1].front(), 0.12f));

    // The touches come from a plane at the fire's heart, not from the stick, so the player need
    // not hit the marshmallow to lower it.
    EventiTocco& eventi = PianoDiTocco(root, cuoreFuoco, Axis::back).eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerFireplace::OnPress);
    eventi.onRelease.Bind(gioco, &ControllerFireplace::OnRelease);
    // A touch that is cancelled brings the stick back as a release does; otherwise `isCooking`
    // would stay set and the marshmallow would go on burning with no finger down.
    eventi.onCancel.Bind(gioco, &ControllerFireplace::OnRelease);
}

const Giocattolo giocattolo({.nome = "Marshmallow", .titolo = "Marshmallow", .ordine = 300},
                            Costruisci);

}  // namespace
}  // namespace Toys::Marshmallow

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
/// From the marshmallow back along the stick to the hand that holds it, off screen.
constexpr Vec3 versoLaMano{7.0f, -0.9f, -3.5f};

void Falo(Object& root) {
    // Stones in a ring, and logs leaning together, charred at their feet: one draw each.
    Dice dado(7);
    std::vector<MeshData> sassi;
    constexpr int pietre = 11;
    for (int i = 0; i < pietre; ++i) {
        const Vec2 verso = Direction(i * 360.0f / pietre + dado.Range(-6.0f, 6.0f));
        const float r = dado.Range(0.32f, 0.42f);
        const MeshData sasso = Roughened(Ellipsoid({r * 1.2f, r * 0.75f, r}, 0.6f), 0.05f, 0.2f, i);
        sassi.push_back(Placed(sasso, {verso.x * 1.75f, r * 0.4f, verso.y * 1.75f},
                               {0, dado.Range(0.0f, 360.0f), 0}));
    }
    AddPart(root, "Pietre", Combine(sassi), Materials::Stone(Color::Hex(0x8A837A)));
    std::vector<MeshData> ciocchi;
    for (int i = 0; i < 5; ++i) {
        const MeshData ciocco =
            Striped(Painted(Cylinder(0.17f, 1.9f, 0.05f, 0.6f), Color::Hex(0x8C6A4C)), -0.95f,
                    -0.2f, Color::Hex(0x2A1D16));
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
    for (int i = 0; i < 3; ++i) {
        Object& lingua =
            AddPart(root, "Fiamma", Grid({1.7f, 2.3f}, {1, 1}), fiamma, {0, 0.2f + 2.3f / 2, 0});
        lingua.SetLocalEuler({0, i * 60.0f, 0});
        lingua.Get<MeshRenderer>()->custom = Vec4(i * 3.7f, i * 1.9f, 0, 0);
        lingua.Get<Renderer>()->castsShadow = false;
    }
}

void Legnetto(Object& root, ControllerFireplace& gioco) {
    const Vec3 riposo = cuoreFuoco + Vec3(1.5f, 1.25f, -0.6f);
    gioco.posizioneLegnettoIniziale = root.AddChild("Riposo", riposo);
    gioco.posizioneLegnettoFinale = root.AddChild("NelFuoco", cuoreFuoco + Vec3(0.05f, 0.1f, 0));
    Object& legnetto = root.AddChild("Legnetto", riposo);
    gioco.legnetto = legnetto;
    AddPart(legnetto, "Bastoncino",
            Tube({Vec3(0), versoLaMano * 0.5f + Vec3(0, 0.15f, 0), versoLaMano},
                 [](float t) { return 0.045f + 0.05f * t; }, {.cap = 0.5f}),
            Materials::Wood({.scale = 0.2f, .grain = 0.5f}));
    const Vec3 lungo = glm::normalize(versoLaMano);
    gioco.materialeMarshmellow =
        Material::Lit({.roughness = 0.75f}, Shader::Lit("marshmallow.glsl"));
    AddPart(legnetto, "Marshmallow", Roughened(Cylinder(0.36f, 0.66f, 0.16f, 1.2f), 0.012f, 0.1f),
            gioco.materialeMarshmellow)
        .SetLocalRotation(FromToRotation(Axis::up, lungo));

    ParticleSystem& fumo = Effects::Smoke(legnetto, 1.6f, Color::Hex(0x6F6A66));
    fumo.playsWhenEnabled = true;
    gioco.particelleFumoMarshMellow = fumo;
    ParticleSystem& luccichii = Effects::Sparkles(legnetto, 1.1f, Palette::white);
    luccichii.bursts.clear();
    luccichii.loops = luccichii.playsWhenEnabled = true;
    luccichii.ratePerSecond = 30;
    gioco.particellePerfetto = luccichii;
}

void Costruisci(Object& root) {
    const std::vector<Clips> suoni{Clips{Sounds::Fire(0.7f)}, Clips{Sounds::Crickets()},
                                   Sounds::Squish(0.35f),     Sounds::Crunch(0.4f),
                                   Sounds::Squish(0.15f),     Clips{Sounds::Chime(88)},
                                   Sounds::Whoosh(0.25f)};
    const Stage stage = AddStage(root, {.area = {{-2.1f, 0, -2.1f}, {3.0f, 3.6f, 2.1f}},
                                        .pitch = 22,
                                        .fill = {0.9f, 0.8f},
                                        .color = Color::Hex(0x0E1224)});
    stage.backdrop->materials = {Materials::Stone(Color::Hex(0x2A241F), 2)};
    // Night, lit by the fire.
    stage.light.key = Vec3(1.0f, 0.56f, 0.26f) * 0.6f;
    stage.light.ambientAbove = {0.07f, 0.09f, 0.18f};
    stage.light.ambientBelow = {0.26f, 0.13f, 0.06f};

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

    EventiTocco& eventi = PianoDiTocco(root, cuoreFuoco, Axis::back).eventiTocco;
    eventi.onPress.Bind(gioco, &ControllerFireplace::OnPress);
    eventi.onRelease.Bind(gioco, &ControllerFireplace::OnRelease);
    eventi.onCancel.Bind(gioco, &ControllerFireplace::OnRelease);
}

const Giocattolo giocattolo({.nome = "Marshmallow", .titolo = "Marshmallow", .ordine = 300},
                            Costruisci);

}  // namespace
}  // namespace Toys::Marshmallow

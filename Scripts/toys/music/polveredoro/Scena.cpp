#include "Scripts/toys/Scena.h"

#include "Art/Pictures.h"
#include "Art/sounds/Signal.h"
#include "Art/sounds/Workshop.h"
#include "Engine/audio/SoundSource.h"
#include "Engine/math/Random.h"
#include "Engine/render/ParticleSystem.h"
#include "Scripts/toys/music/polveredoro/ControllerGoldenDust.h"

namespace Toys::PolvereDoro {
namespace {

using namespace Shapes;

/// Half the width and height of what must stay in view; the velvet reaches every edge.
constexpr Vec2 mezzaVista{2.7f, 4.8f};
constexpr Color velluto = Color::Hex(0x1E2A44);
constexpr Color oro = Color::Hex(0xF2C65A), oroChiaro = Color::Hex(0xFFE6A0),
                oroScuro = Color::Hex(0xC8903A);

/// A soft breath of air with a few high glints in it, as dust leaves the hand.
Clips SoffioDorato() {
    const auto ricetta = [](Sounds::Dice& dadi) {
        using namespace Sounds;
        const float secondi = About(dadi, 0.5f);
        const float hertz = About(dadi, 1100, 0.15f);
        Signal aria = Rush(dadi, secondi).BandPass(Glide(hertz, hertz * 0.55f, secondi), 0.9f);
        aria.LowPass(2600).Gain(Swell(0.06f, secondi)).UnitPeak();
        static constexpr float note[]{93, 96, 98, 100, 103, 105};
        const auto luccichio = [&dadi] {
            const float f = NoteHertz(note[dadi.Range(0, static_cast<int>(std::size(note)))]);
            return Ring({{f, 0.5f, 0.5f}, {f * 2.01f, 0.3f, 0.12f}}).Decay(1.2f, 0.002f);
        };
        const Signal glitter = Grains(dadi, 0.45f, Glide(26, 6, 0.3f), luccichio).Decay(1.2f);
        return aria.Gain(0.8f).Add(glitter, 0.5f, 0.03f);
    };
    return Sounds::Variants("soffio dorato", ricetta,
                            {.variants = 4, .decibels = -6, .room = 0.3f});
}

/// One fleck of leaf, tilted its own way, and shaded once for the light from the upper left that
/// never moves: bright where it faces the light, and now and then a glint.
MeshData Granello(Dice& dadi, Vec2 posto, float lato, Color colore) {
    const Outline forma = RegularPolygon(dadi.Range(4, 7), lato);
    const Vec3 inclinazione(dadi.Range(-50.0f, 50.0f), dadi.Range(-50.0f, 50.0f),
                            dadi.Range(0.0f, 360.0f));
    const Vec3 faccia = Euler(inclinazione) * Axis::back;
    const float luce = std::max(0.0f, Dot(faccia, Normalized(Vec3(-0.42f, 0.48f, -0.77f))));
    Color tinta = colore * (0.6f + 0.55f * luce * luce);
    if (dadi.Value() < 0.06f) tinta = Color::Hex(0xFFF1C4);
    return Painted(Placed(Fill(forma), Vec3(posto, 0), inclinazione), tinta.WithAlpha(1));
}

/// A soft pool of light on the velvet, and on it the dust of earlier handfuls, thickest in a
/// few drifts and thinning out round them.
void Velluto(Object& root) {
    // The light, the pool and all, is painted into the cloth: it faces the light squarely, and
    // dust blown over it then has only its colours to draw again.
    constexpr Vec2 centroLuce{-0.4f, 0.9f};
    constexpr Color illuminato = Color::Hex(0x32394B);
    constexpr Color luce = Color::Hex(0x5A6A9A);
    const MeshData stoffa =
        Painted(Grid({12 * mezzaVista.x, 4 * mezzaVista.y}, {64, 48}), [&](Vec3 p) {
            const Vec2 d = (Vec2(p) - centroLuce) / 4.5f;
            const float t = 0.35f * std::exp(-4.5f * Dot(d, d));
            return illuminato + luce * t;
        });
    AddPart(root, "Velluto", stoffa, Material::Unlit({}, {}, Blend::Opaque));

    Dice dadi(0x901d);
    struct Cumulo {
        Vec2 centro;
        float raggio;
        int granelli;
    };
    constexpr Cumulo cumuli[]{{{-1.7f, 3.0f}, 1.0f, 260},
                              {{1.8f, -0.7f}, 1.2f, 300},
                              {{-1.2f, -3.8f}, 0.8f, 200},
                              {{0.5f, 4.3f}, 0.5f, 60}};
    std::vector<MeshData> granelli;
    for (const Cumulo& cumulo : cumuli) {
        for (int i = 0; i < cumulo.granelli; ++i) {
            // Dense in the middle of a drift, and a fine scatter beyond it.
            const float r = cumulo.raggio * std::pow(dadi.Value(), 1.4f) * 1.6f;
            const Vec2 posto = cumulo.centro + r * Direction(dadi.Range(0.0f, 360.0f));
            const float lato = dadi.Range(0.012f, 0.045f) * (1.2f - 0.4f * r / cumulo.raggio);
            granelli.push_back(Granello(dadi, posto, lato, Mix(oroScuro, oroChiaro, dadi.Value())));
        }
    }
    for (int i = 0; i < 160; ++i) {
        const Vec2 posto(dadi.Range(-2 * mezzaVista.x, 2 * mezzaVista.x),
                         dadi.Range(-mezzaVista.y - 1, mezzaVista.y + 1));
        granelli.push_back(
            Granello(dadi, posto, dadi.Range(0.01f, 0.025f), Mix(oroScuro, oro, dadi.Value())));
    }
    NoShadow(AddPart(root, "Polvere", Combine(granelli), Material::Unlit({}, {}, Blend::Opaque),
                     {0, 0, -0.01f}));
}

/// One handful's worth of a kind of particle, all thrown at once from a flat patch `larghezza`
/// across, which then slow and drift for `vita` seconds.
ParticleSystem& Manciata(Object& padre, std::string nome, MaterialPtr materiale, int quanti,
                         float larghezza, ParticleSystem::Between vita, float attrito) {
    auto& sistema = padre.AddChild(std::move(nome)).Add<ParticleSystem>(std::move(materiale));
    sistema.duration = 0.1f;
    sistema.bursts = {{quanti}};
    sistema.castsShadow = false;
    sistema.source.size = Vec3(larghezza, larghezza, 0);
    sistema.source.flat = true;
    sistema.lifetime = vita;
    sistema.drag = attrito;
    return sistema;
}

/// Glints that twinkle as they drift apart and settle, flakes of leaf that tumble down catching
/// the light, and a warm haze that blooms and fades behind them.
ParticleSystem& Nuvola(Object& root) {
    auto& luccichii = Manciata(root, "Nuvola", Material::Additive({}, Pictures::Sparkle()), 70,
                               0.3f, {1.4f, 2.6f}, 2.6f);
    luccichii.speed = {0.8f, 4.6f};
    luccichii.gravity = Axis::down * 0.35f;
    luccichii.turbulence = 0.5f;
    luccichii.eddySize = 0.8f;
    luccichii.size = {0.06f, 0.2f};
    luccichii.angle = {0, 360};
    luccichii.spin = {-90, 90};
    luccichii.palette = {oro, Color::Hex(0xE8A93A), oroChiaro.WithAlpha(0.8f),
                         Color::Hex(0xFFF3D0, 0.6f)};
    luccichii.sizeOverLife = Curve::Smooth(
        {{0, 0.3f}, {0.08f, 1}, {0.3f, 0.55f}, {0.5f, 0.9f}, {0.7f, 0.45f}, {0.85f, 0.7f}, {1, 0}});

    auto& foglie = Manciata(luccichii.Owner(), "Foglie", Materials::Metal(oroChiaro, 0.4f), 24,
                            0.25f, {1.6f, 2.4f}, 2.2f);
    foglie.mesh =
        Mesh::Create(Fill(RoundCorners({{-0.5f, -0.4f}, {0.6f, -0.3f}, {0.2f, 0.5f}}, 0.12f)));
    foglie.facing = ParticleSystem::Facing::Tumbling;
    foglie.receivesShadow = false;
    foglie.source.flat = false;
    foglie.speed = {1, 3.6f};
    foglie.gravity = Axis::down * 0.9f;
    foglie.turbulence = 0.6f;
    foglie.size = {0.06f, 0.12f};
    foglie.spin = {120, 360};
    foglie.palette = {oro, oroChiaro, oroScuro};
    foglie.sizeOverLife = Curve::Smooth({{0, 0.5f}, {0.1f, 1}, {0.8f, 1}, {1, 0}});

    auto& alone = Manciata(luccichii.Owner(), "Alone", Material::Additive({}, Pictures::Glow()), 3,
                           0.4f, {0.9f, 1.5f}, 2);
    alone.speed = {0.4f, 1.4f};
    alone.size = {1.6f, 2.6f};
    alone.startColor = oroScuro.WithAlpha(0.2f);
    alone.sizeOverLife = Curve::Smooth({{0, 0.3f}, {0.3f, 1}, {1, 1.2f}});
    alone.colorOverLife = {{{0, Colors::white.WithAlpha(0.2f)},
                            {0.2f, Colors::white},
                            {1, Colors::white.WithAlpha(0)}}};
    return luccichii;
}

void Costruisci(Object& root) {
    const Stage stage = AddStage(
        root, {.area = {{-mezzaVista.x, -mezzaVista.y, -0.3f}, {mezzaVista.x, mezzaVista.y, 0}},
               .pitch = 0,
               .fieldOfView = 0,
               .fill = {1, 1},
               .backdrop = Backdrop::None,
               .color = velluto});
    stage.light.shadowStrength = 0.4f;
    Velluto(root);

    auto& gioco = root.Add<ControllerGoldenDust>();
    const std::vector<Clips> suoni{Clips{Sounds::Music()}, SoffioDorato()};
    gioco.musica =
        root.AddChild("Musica").Add<SoundSource>(SoundSource::Looping(suoni[0].front(), 0));
    gioco.particella = Nuvola(root);
    gioco.suoniDust = suoni[1];
    PianoDiTocco(root).eventiTocco.onPress.Bind(gioco, &ControllerGoldenDust::OnPress);
}

const Giocattolo giocattolo({.nome = "QPolvereDoro",
                             .titolo = "Golden dust",
                             .titoloItaliano = "Polvere d'oro",
                             .ordine = 1190},
                            Costruisci);

}  // namespace
}  // namespace Toys::PolvereDoro

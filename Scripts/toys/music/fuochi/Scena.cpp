/*
 * Builds the fireworks scene in code and registers it as a toy. `Costruisci` lays down the camera,
 * sky, town and lake, then adds the controller with its two pools and a touch plane, and binds
 * their callbacks to it. `Scia` and `Fuoco` build the objects the pools copy. The scenery takes
 * its extents from `mezzaVista`, `mezzaLarghezza` and `orizzonte`, so those constants move sky,
 * town and water together.
 */
#include "Scripts/toys/Scena.h"

#include <array>

#include "Art/Pictures.h"
#include "Engine/math/Random.h"
#include "Engine/render/Camera.h"
#include "Engine/render/MeshRenderer.h"
#include "Scripts/toys/music/fuochi/ControllerFireworks.h"
#include "Scripts/toys/music/fuochi/FuocoArtificiale.h"

namespace Toys::Fuochi {
namespace {

/// Half the height of the view; its width follows the screen's shape, up to twice the height.
constexpr float mezzaVista = 8;
// At its widest the view reaches 16 units to each side; the extra unit keeps the scenery's edges
// out of sight.
constexpr float mezzaLarghezza = 2 * mezzaVista + 1;
/// Where the town meets the lake.
constexpr float orizzonte = -4.4f;
constexpr Color zenit = Color::Hex(0x070B1F), fondoCielo = Color::Hex(0x1C2350);
constexpr Color bagliore = Color::Hex(0x3A2F5C), citta = Color::Hex(0x090C1C);
constexpr Color lago = Color::Hex(0x0B1230), finestra = Color::Hex(0xFFC872);

/// From back to front.
enum Strato { Cielo, Stelle, Citta, Lago, Riflessi, Scie, Fuochi };

void Telecamera(Object& root) {
    Camera& camera = root.AddChild("Camera", {0, 0, -10}).Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = mezzaVista;
    camera.background = zenit;
    camera.vignette = 0.2f;
}

void Parte(Object& root, std::string nome, const MeshData& forma, MaterialPtr materiale,
           Strato strato, float z) {
    // The enum converts to its position, 0 for `Cielo` up to 6 for `Fuochi`, so the order of its
    // names is the drawing order.
    AddPart(root, std::move(nome), forma, std::move(materiale), {0, 0, z})
        .Get<Renderer>()
        ->sortingOrder = strato;
}

/// Black at the top, and a faint violet glow low over the town, as a town lights its sky.
void Volta(Object& root) {
    // The grid is 34 by 12.4 units, centred at y 1.8, and so spans the horizon at -4.4 to the top
    // at 8. The colour varies only with height: one column is enough, while eight rows let the
    // vertex colours follow the curve.
    const MeshData volta = Shapes::Painted(
        Shapes::Moved(Shapes::Grid({2 * mezzaLarghezza, mezzaVista - orizzonte}, {1, 8}),
                      {0, (mezzaVista + orizzonte) / 2, 0}),
        [](Vec3 p) {
            const float t = std::clamp((p.y - orizzonte) / (mezzaVista - orizzonte), 0.0f, 1.0f);
            // At the horizon both powers are 1 and the colour is exactly `bagliore`. Halfway up,
            // the first blend still has about 0.35 of its weight and the glow under 0.02, which
            // keeps the violet low.
            const Color alto = zenit + (fondoCielo - zenit) * std::pow(1 - t, 1.5f);
            return alto + (bagliore - alto) * std::pow(1 - t, 6.0f);
        });
    Parte(root, "Cielo", volta, Material::Unlit({}, {}, Blend::Opaque), Cielo, 3);

    // Stars, more of them and smaller high up, where the town's light does not reach.
    Dice dadi(0x5f1e11e);
    std::vector<MeshData> stelle;
    for (int i = 0; i < 150; ++i) {
        // The square root pushes stars upwards: a draw of 0.25 lands halfway up the band, so only
        // about a quarter of them fall in its lower half. The band starts 1.5 above the horizon.
        const Vec2 posto(
            dadi.Range(-mezzaLarghezza, mezzaLarghezza),
            orizzonte + 1.5f + std::sqrt(dadi.Value()) * (mezzaVista - orizzonte - 1.5f));
        // About one star in twelve is enlarged by 1.6, up to 0.35 across.
        const float lato = dadi.Range(0.08f, 0.22f) * (dadi.Value() < 0.08f ? 1.6f : 1);
        const Color luce = Colors::white.WithAlpha(dadi.Range(0.25f, 0.8f));
        stelle.push_back(
            Shapes::Painted(Shapes::Moved(MeshData::Quad(Vec2(lato)), Vec3(posto, 0)), luce));
    }
    // One mesh holds all the stars, each with its own brightness in its vertex colours.
    Parte(root, "Stelle", Shapes::Combine(stelle), Material::Additive({}, Pictures::Glow()), Stelle,
          2.5f);
}

/// Roofs, a dome and a bell tower against the sky, and lit windows; all of it mirrored dimly in
/// the still lake below.
void CittaELago(Object& root) {
    // The seed is constant and the draws below are taken in sequence, so an added or removed draw
    // changes every building after it.
    Dice dadi(0xc177a);
    // The two bottom corners sit 0.01 below the lake's top edge, so no gap shows between town and
    // water.
    Shapes::Outline profilo{{mezzaLarghezza, orizzonte - 0.01f},
                            {-mezzaLarghezza, orizzonte - 0.01f}};
    std::vector<MeshData> finestre, riflessi;
    for (float x = -mezzaLarghezza; x < mezzaLarghezza;) {
        const float largo = dadi.Range(0.9f, 2.2f);
        float alto = dadi.Range(0.7f, 2.0f);
        // About 12% of the buildings are towers, 2.3 to 3.6 high before the spire. The rest split
        // evenly between pitched and flat roofs.
        const bool torre = dadi.Value() < 0.12f;
        if (torre) alto += 1.6f;
        const float tetto = orizzonte + alto;
        profilo.push_back({x, tetto});
        if (torre) {
            // A slim spire on top.
            profilo.push_back({x + largo * 0.35f, tetto});
            profilo.push_back({x + largo * 0.5f, tetto + 1.1f});
            profilo.push_back({x + largo * 0.65f, tetto});
        } else if (dadi.Value() < 0.5f) {
            // The ridge rises with the width: a house 2 wide gets a peak 0.7 above its walls.
            profilo.push_back({x + largo * 0.5f, tetto + largo * 0.35f});
        }
        // The last building usually runs past the edge, so its far corner is cut off there.
        profilo.push_back({std::min(x + largo, mezzaLarghezza), tetto});
        // Rows stop 0.3 below the roof line. The lowest house, 0.7 high, still gets one row at
        // 0.35, and a house 2 high gets three.
        for (float fy = orizzonte + 0.35f; fy < tetto - 0.3f; fy += 0.55f)
            for (float fx = x + 0.3f; fx < x + largo - 0.25f; fx += 0.45f) {
                // Leaves about three windows in ten lit.
                if (dadi.Value() > 0.3f) continue;
                const Color luce = finestra.WithAlpha(dadi.Range(0.55f, 0.95f));
                finestre.push_back(Shapes::Painted(
                    Shapes::Moved(MeshData::Quad({0.16f, 0.22f}), {fx, fy, 0}), luce));
                // Mirrored about the horizon: a window 0.35 above the water shows 0.35 below it.
                // The larger quad and 0.35 of the alpha make it a dim, long smear.
                riflessi.push_back(Shapes::Painted(
                    Shapes::Moved(MeshData::Quad({0.3f, 0.9f}), {fx, 2 * orizzonte - fy, 0}),
                    luce.WithAlpha(luce.a * 0.35f)));
            }
        x += largo;
    }
    // The outline runs along the bottom from right to left, then back over the roofs.
    const MeshData sagoma = Shapes::Painted(Shapes::Fill({profilo}), citta);
    Parte(root, "Citta", sagoma, Material::Unlit(), Citta, 2);
    // Shares the town's layer, so the windows are set 0.1 nearer the camera than the walls.
    Parte(root, "Finestre", Shapes::Combine(finestre), Material::Unlit({}, {}, Blend::Alpha), Citta,
          1.9f);

    const MeshData acqua = Shapes::Painted(
        Shapes::Moved(Shapes::Grid({2 * mezzaLarghezza, orizzonte + mezzaVista}, {1, 6}),
                      {0, (orizzonte - mezzaVista) / 2, 0}),
        [](Vec3 p) {
            const float t = std::clamp((orizzonte - p.y) / (orizzonte + mezzaVista), 0.0f, 1.0f);
            // The square root makes the glow fade fast near the shore: a quarter of the way down,
            // the water is already halfway to `lago`.
            return bagliore * 0.55f + (lago - bagliore * 0.55f) * std::sqrt(t);
        });
    Parte(root, "Lago", acqua, Material::Unlit(), Lago, 2);
    Parte(root, "Riflessi", Shapes::Combine(riflessi), Material::Additive({}, Pictures::Glow()),
          Riflessi, 1.8f);
}

/// A rocket's head: sparks that fall away behind the finger, a glowing line and a few glints.
Object& Scia(Object& pool) {
    Object& scia = pool.AddChild("Scia");
    auto& scintille = scia.Add<ParticleSystem>(Material::Additive({}, Pictures::Sparkle()));
    scintille.sortingOrder = Scie;
    scintille.playsWhenEnabled = true;
    scintille.loops = true;
    // The two rates work together: a still finger sheds 24 sparks a second, and one moving 10
    // units a second adds about 90. At a mean life near 0.7 s that stays below the limit of 100.
    scintille.ratePerSecond = 24;
    scintille.ratePerDistance = 9;
    scintille.maxParticles = 100;
    scintille.lifetime = {0.45f, 0.9f};
    scintille.speed = {0.4f, 1.6f};
    scintille.drag = 1.5f;
    scintille.gravity = Axis::down * 2.5f;
    scintille.size = {0.16f, 0.34f};
    scintille.spin = {-200, 200};
    scintille.startColor = Color::Hex(0xFFF1C8);
    scintille.otherStartColor = Color::Hex(0xFFB347);
    scintille.sizeOverLife = Curve::Smooth({{0, 1}, {1, 0.2f}});
    scintille.colorOverLife = {{{0, Colors::white},
                                {0.6f, Colors::white.WithAlpha(0.7f)},
                                {1, Colors::white.WithAlpha(0)}}};

    // The line narrows to a tenth of its width and fades to alpha 0, so its tail has no hard end.
    auto& linea = scia.Add<TrailRenderer>(0.22f, Material::Additive({}, Pictures::Glow()));
    linea.sortingOrder = Scie;
    linea.lifetime = 0.35f;
    linea.widthAlong = Curve::Smooth({{0, 1}, {1, 0.1f}});
    linea.startColor = Color::Hex(0xFFE9B0);
    linea.endColor = Color::Hex(0xFF8A3D, 0);

    // The glints need a child object of their own as a second particle system with other settings.
    // At speed 0 they flash where they appear.
    auto& luccichii =
        scia.AddChild("Luccichii").Add<ParticleSystem>(Material::Additive({}, Pictures::Glow()));
    luccichii.sortingOrder = Scie;
    luccichii.playsWhenEnabled = true;
    luccichii.loops = true;
    luccichii.ratePerSecond = 14;
    luccichii.lifetime = {0.1f, 0.25f};
    luccichii.speed = 0;
    luccichii.size = {0.5f, 0.9f};
    luccichii.startColor = Colors::white.WithAlpha(0.8f);
    luccichii.colorOverLife = {{{0, Colors::white}, {1, Colors::white.WithAlpha(0)}}};

    auto& script = scia.Add<SciaFirework>();
    script.particella = scintille;
    script.trail = linea;
    script.particellaFiglio = luccichii;
    script.fruscio = scia.Add<SoundSource>(SoundSource::Looping(Sounds::Sizzling()));
    script.volumeFruscio = 0.35f;
    return scia;
}

/// A burst of streaking stars in a pair of colours about a flash, which droop and fade as they
/// fall, with the bang.
Object& Fuoco(Object& pool) {
    Object& fuoco = pool.AddChild("Fuoco");
    auto& stelle = fuoco.Add<ParticleSystem>(Material::Additive({}, Pictures::Glow()));
    stelle.sortingOrder = Fuochi;
    stelle.playsWhenEnabled = true;
    // Only this system switches the object off. Its stars live at least 1.3 s and the flash 0.3 s,
    // so the flash is over by then.
    stelle.deactivatesWhenDone = true;
    stelle.duration = 0.05f;
    // All the stars leave in one burst, and `maxParticles` must be at least this number for them
    // all to appear.
    stelle.bursts = {{110}};
    stelle.maxParticles = 110;
    stelle.lifetime = {1.3f, 2.1f};
    stelle.speed = {4.5f, 6.5f};
    stelle.drag = 1.8f;
    stelle.gravity = Axis::down * 1.4f;
    stelle.size = {0.2f, 0.32f};
    stelle.facing = ParticleSystem::Facing::Motion;
    stelle.stretch = 0.06f;
    stelle.sizeOverLife = Curve::Smooth({{0, 1.3f}, {0.3f, 1}, {1, 0.5f}});
    stelle.colorOverLife = {{{0, Colors::white},
                             {0.55f, Colors::white.WithAlpha(0.85f)},
                             {0.8f, Colors::white.WithAlpha(0.35f)},
                             {1, Colors::white.WithAlpha(0)}}};

    auto& lampo =
        fuoco.AddChild("Lampo").Add<ParticleSystem>(Material::Additive({}, Pictures::Glow()));
    lampo.sortingOrder = Fuochi;
    lampo.playsWhenEnabled = true;
    lampo.duration = 0.05f;
    // One large particle that does not move: the flash at the centre.
    lampo.bursts = {{1}};
    lampo.speed = 0;
    lampo.lifetime = 0.3f;
    lampo.size = 4;
    lampo.startColor = Color::Hex(0xFFF4E0, 0.8f);
    lampo.sizeOverLife = Curve::Smooth({{0, 0.5f}, {0.2f, 1}, {1, 1.2f}});
    lampo.colorOverLife = {{{0, Colors::white}, {1, Colors::white.WithAlpha(0)}}};

    auto& script = fuoco.Add<FuocoArtificiale>();
    script.particella = stelle;
    script.suono = fuoco.Add<SoundSource>(Sounds::Explosion(0).front(), 0.9f);
    // `OnEnable` picks one of these pairs and sets it as the stars' start colours, which is why
    // none are set above. The list must not be empty.
    script.colori = {
        {Color::Hex(0xFF4F6D), Color::Hex(0xFFD166)}, {Color::Hex(0x4FC3F7), Color::Hex(0xE1F5FE)},
        {Color::Hex(0x9B5CFF), Color::Hex(0xFF7AD9)}, {Color::Hex(0x5CFF9D), Color::Hex(0xFFF59D)},
        {Color::Hex(0xFF8A3D), Color::Hex(0xFFF1C8)}, {Color::Hex(0x3DDCFF), Color::Hex(0xB388FF)}};
    return fuoco;
}

void Costruisci(Object& root) {
    Telecamera(root);
    Volta(root);
    CittaELago(root);

    auto& fuochi = root.Add<ControllerFireworks>();
    auto& poolScie = root.AddChild("Scie").Add<PoolSystem>();
    poolScie.prefab = Scia(poolScie.Owner());
    // One trail for each of the five touches allowed below. As the pool cannot grow, raising that
    // limit alone would leave some fingers without a trail.
    poolScie.numeroOggetti = 5;
    // Nothing switches the trails on; only their sparks come and go.
    poolScie.disattivaPrefab = false;
    poolScie.disattivaOggettiPool = false;
    poolScie.canExpand = false;
    // The controller waits for this callback and the one of the other pool; without both, the sky
    // never takes a touch.
    poolScie.callbackInizializzazione.Bind(fuochi,
                                           &ControllerFireworks::PoolSystemScieInizializzato);
    fuochi.poolScie = poolScie;

    auto& poolFuochi = root.AddChild("Fuochi").Add<PoolSystem>();
    // The deactivation flags are left alone here, unlike for the trails, because a burst starts
    // from being enabled.
    poolFuochi.prefab = Fuoco(poolFuochi.Owner());
    poolFuochi.numeroOggetti = 8;
    poolFuochi.callbackInizializzazione.Bind(fuochi,
                                             &ControllerFireworks::PoolSystemFuochiInizializzato);
    fuochi.poolFuochiArtificiali = poolFuochi;

    Touchable& cielo = PianoDiTocco(root);
    cielo.tocchiMassimiConsentiti = cielo.tocchiMassimiConsentitiSuQuestoTouchable = 5;
    cielo.eventiTocco.onTap.Bind(fuochi, &ControllerFireworks::OnTap);
    cielo.eventiTocco.onBeginDrag.Bind(fuochi, &ControllerFireworks::OnBeginDrag);
    cielo.eventiTocco.onDrag.Bind(fuochi, &ControllerFireworks::OnDrag);
    cielo.eventiTocco.onRelease.Bind(fuochi, &ControllerFireworks::OnRelease);
    // Bound apart from the release, so that a cancelled touch frees its trail without a burst.
    cielo.eventiTocco.onCancel.Bind(fuochi, &ControllerFireworks::OnCancel);
    // Must be set before the controller starts, since `Avvio` switches this object off first and
    // on again when the pools are ready.
    fuochi.touchable = cielo.Owner();
}

// Constructed during static initialisation, this object carries the toy's name, titles and order
// along with the function that builds it.
const Giocattolo giocattolo({.nome = "QFuochi",
                             .titolo = "Fireworks",
                             .titoloItaliano = "Fuochi d'artificio",
                             .ordine = 1200},
                            Costruisci);

}  // namespace
}  // namespace Toys::Fuochi

#include "Scripts/toys/surface/tagliaerba/Modelli.h"

#include "Art/Shapes.h"

namespace Toys::TagliaErba {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color rosso = Color::Hex(0xD23A32), nero = Color::Hex(0x26272A),
                grigio = Color::Hex(0x5B6166), acciaio = Color::Hex(0xC3C8CD),
                giallo = Color::Hex(0xF0BE3C), tela = Color::Hex(0x4D5A52);
/// The handle's bars and the cords are a few pixels thick: half the usual steps round them.
constexpr float thin = 0.5f;

MeshData Scocca() {
    // A low deck with rounded corners, its top swelling to a dome round the engine.
    const float y = 0.2f;
    MeshData pezzi = Painted(Moved(RoundedBox(scocca, 0.12f), {0, y, 0}), rosso);
    Append(pezzi,
           Painted(Moved(Ellipsoid({0.52f, 0.12f, 0.55f}, 0.5f), {0, y + 0.15f, 0.02f}), rosso));
    // A skirt darker than the deck, just above the grass line, and the chute's lip at the back.
    Append(pezzi, Painted(Moved(RoundedBox({scocca.x + 0.04f, 0.06f, scocca.z + 0.04f}, 0.03f),
                                {0, y - scocca.y / 2 + 0.03f, 0}),
                          rosso.Darker(0.35f)));
    return pezzi;
}

MeshData Motore() {
    const Vec3 base{0, 0.48f, 0.05f};
    MeshData motore = Combine(
        {Painted(Moved(Cylinder(0.3f, 0.2f, 0.04f, 0.7f), base), nero),
         Painted(Moved(Cylinder(0.26f, 0.14f, 0.07f, 0.7f), base + Vec3(0, 0.17f, 0)), rosso),
         Painted(Moved(Cylinder(0.2f, 0.03f, 0.01f, 0.6f), base + Vec3(0, 0.255f, 0)),
                 rosso.Darker(0.15f))});
    // The fuel cap, the air filter's box and the starter's cord with its grip.
    Append(motore,
           Painted(Moved(Cylinder(0.07f, 0.07f, 0.02f, 0.5f), base + Vec3(0.22f, 0.1f, 0.2f)),
                   giallo));
    Append(motore, Painted(Moved(RoundedBox({0.22f, 0.16f, 0.18f}, 0.04f, 0.6f),
                                 base + Vec3(-0.28f, 0.06f, 0.12f)),
                           grigio));
    const Path corda{base + Vec3(0.05f, 0.24f, -0.2f), {0.12f, 0.82f, -0.6f}, {0.2f, 1.05f, -1.1f}};
    Append(motore, Painted(Tube(corda, 0.012f, {.detail = thin}), nero));
    Append(motore,
           Painted(Placed(Capsule(0.03f, 0.14f, 0.5f), {0.2f, 1.06f, -1.12f}, {0, 0, 90}), nero));
    return motore;
}

MeshData Sacco() {
    // The grass bag on a frame behind the deck, soft and a little baggy.
    MeshData sacco = Roughened(Moved(RoundedBox({0.82f, 0.48f, 0.62f}, 0.16f), {0, 0.46f, -0.98f}),
                               0.015f, 0.2f, 3);
    MeshData telaio = Tube({{-0.42f, 0.7f, -0.68f},
                            {-0.42f, 0.72f, -1.3f},
                            {0.42f, 0.72f, -1.3f},
                            {0.42f, 0.7f, -0.68f}},
                           0.02f, {.smooth = false, .cap = 0.5f, .detail = thin});
    return Combine({Painted(sacco, tela), Painted(telaio, grigio)});
}

MeshData Manico() {
    MeshData manico;
    for (const float lato : {-1.0f, 1.0f}) {
        const Path stanga{{lato * 0.5f, 0.36f, -0.55f},
                          {lato * 0.46f, 0.8f, -1.05f},
                          {lato * 0.44f, 1.3f, -1.6f}};
        Append(manico, Painted(Tube(stanga, 0.03f, {.detail = thin}), acciaio));
        Append(manico, Painted(Placed(Cylinder(0.05f, 0.06f, 0.02f, 0.5f),
                                      {lato * 0.5f, 0.36f, -0.55f}, {0, 0, 90}),
                               nero));
    }
    // The bar across the top with its grip, and the bail that is held against it.
    const Path barra{{-0.44f, 1.3f, -1.6f},
                     {-0.36f, 1.36f, -1.68f},
                     {0.36f, 1.36f, -1.68f},
                     {0.44f, 1.3f, -1.6f}};
    Append(manico, Painted(Tube(barra, 0.03f, {.detail = thin}), acciaio));
    Append(manico,
           Painted(Placed(Capsule(0.045f, 0.62f, 0.6f), {0, 1.36f, -1.68f}, {0, 0, 90}), nero));
    const Path leva{{-0.42f, 1.22f, -1.52f},
                    {-0.36f, 1.3f, -1.62f},
                    {0.36f, 1.3f, -1.62f},
                    {0.42f, 1.22f, -1.52f}};
    Append(manico, Painted(Tube(leva, 0.016f, {.detail = thin}), giallo.Darker(0.1f)));
    return manico;
}

}  // namespace

MeshData ModelloTosaerba() {
    return Occluded(Combine({Scocca(), Motore(), Sacco(), Manico()}));
}

MeshData ModelloRuota(float raggio) {
    const float spessore = 0.075f;
    // A wheel is seen almost edge on, a few dozen pixels tall: more steps than these would not
    // show.
    MeshData gomma = Roughened(Torus(raggio - spessore, spessore, 0.35f), 0.012f, 0.04f, 1);
    MeshData ruota = Painted(gomma, nero);
    Append(ruota, Painted(Cylinder(raggio - spessore, 0.1f, 0.03f, 0.35f), grigio.Lighter(0.3f)));
    Append(ruota, Painted(Moved(Cylinder(0.045f, 0.13f, 0.015f, 0.3f), {0, 0, 0}), giallo));
    // The spokes' ribs, so that a turning wheel is seen to turn.
    for (int i = 0; i < 6; ++i) {
        const float a = i * 60.0f;
        Append(ruota, Painted(Placed(RoundedBox({0.03f, 0.12f, raggio - spessore - 0.02f}, 0),
                                     {0, 0, 0}, {a, 0, 0}),
                              grigio));
    }
    return Turned(ruota, {0, 0, 90});
}

MeshData ModelloCiuffo() {
    // Blades of different heights, each a tapering strip that leans out from the root and bends
    // over at the top. The shader turns and sizes each tuft by where it stands.
    constexpr int fili = 7;
    MeshData ciuffo;
    for (int i = 0; i < fili; ++i) {
        const float giro = i * 2.39996f;  // The golden angle keeps them from lining up.
        const float scarto = 0.03f + 0.12f * std::sqrt((i + 0.5f) / fili);
        const Vec3 radice(scarto * std::cos(giro), 0, scarto * std::sin(giro));
        const Vec3 fuori = Normalized(Vec3(std::cos(giro + 0.6f), 0, std::sin(giro + 0.6f)));
        const Vec3 fianco = Cross(Axis::up, fuori);
        const float alto = altezzaErba * (0.62f + 0.38f * std::fmod(i * 0.618f, 1.0f));
        const float piega = 0.12f + 0.16f * std::fmod(i * 0.382f + 0.2f, 1.0f);
        const float largo = 0.04f + 0.014f * std::fmod(i * 0.73f, 1.0f);
        // Two steps bend a blade as smoothly as three at the size that a tuft is seen. It ends in
        // a point, a tenth of a pixel from the blunt tip that it tapers to, so that its top step
        // is one triangle: a thousand tufts of thin triangles are most of a lawn's drawing.
        MeshData filo = Surface({1, 2}, [&](Vec2 uv) {
            const float t = uv.y;
            const Vec3 asse = radice + Axis::up * (alto * t) + fuori * (piega * t * t);
            return asse + fianco * ((uv.x - 0.5f) * largo * (t < 1 ? 1 - t * 0.92f : 0));
        });
        Append(ciuffo, Painted(filo, [&](Vec3 p) {
                   const float t = Clamp01(p.y / altezzaErba);
                   const Color piede = Color::Hex(0x27491A), mezzo = Color::Hex(0x4F8A2C),
                               punta = Color::Hex(0xA6C95E);
                   return t < 0.5f ? Mix(piede, mezzo, t * 2) : Mix(mezzo, punta, (t - 0.5f) * 2);
               }));
    }
    return ciuffo;
}

MeshData ModelloRitaglio() {
    // A hundred fly at once, each a few pixels long, so one step rounds its edges.
    return Painted(RoundedBox({1, 0.08f, 0.22f}, 0.03f, 0.3f), Color::Hex(0x7DB043));
}

}  // namespace Toys::TagliaErba

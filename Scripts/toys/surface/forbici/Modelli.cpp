#include "Scripts/toys/surface/forbici/Modelli.h"

namespace Toys::Forbici {

using namespace Art::Shapes;

MeshData Ciocca(float lunghezza, float raggio, float punta) {
    const MeshData tubo =
        Tube({{0, 0, 0}, {0, -lunghezza, 0}},
             [=](float t) { return Mix(raggio, punta, t); }, {.cap = 0.8f, .detail = 0.7f});
    // Flattened to a lock, with a sheen down the middle of its face.
    return Painted(Scaled(tubo, {1, 1, 0.45f}), [=](Vec3 p) {
        const float lume = Clamp01(1 - std::abs(p.x + raggio * 0.25f) / raggio);
        // Fine lines of single hairs along the lock.
        const float fili = 0.5f + 0.5f * std::sin(p.x / raggio * 11 + p.y * 0.7f);
        return Mix(castano, castanoChiaro, 0.55f * lume * lume).Darker(0.12f * fili);
    });
}

MeshData Punta(float raggio) {
    return Painted(Scaled(Sphere(raggio * 0.96f, 0.4f), {1, 0.45f, 0.4f}), Color::Hex(0xE9BC8A));
}

MeshData Chioma(float larghezza) {
    const float r = larghezza / 2;
    const MeshData cupola = Clipped(Ellipsoid({r, 2.3f, 1.9f}, 1.2f),
                                    [](Vec3 p) { return -0.9f - p.y; });
    const MeshData chioma = Deformed(cupola, [r](Vec3 p) {
        // Ridges down the crown, one lock each, and the sides falling lower, like a bob.
        const float solco = 0.06f * std::sin(p.x * 5.9f + 0.4f);
        const float lato = std::pow(std::abs(p.x) / r, 3.0f);
        return p + Vec3(0, p.y < 0.5f ? -1.6f * lato : 0, -solco);
    });
    return Painted(chioma, [](Vec3 p) {
        const float lume = Clamp01(p.y * 0.6f + 0.2f - std::abs(p.x) * 0.05f);
        return Mix(castano.Darker(0.1f), castanoChiaro, 0.6f * lume);
    });
}

MeshData Viso(float larghezza) {
    constexpr Color pelle = Color::Hex(0xF6CBA8);
    const float r = larghezza / 2;
    const MeshData testa = Painted(Ellipsoid({r, r * 1.08f, 1.6f}, 1.2f), pelle);
    MeshData viso = testa;
    for (const float lato : {-1.0f, 1.0f}) {
        Append(viso, Painted(Placed(Ellipsoid({0.55f, 0.9f, 0.5f}, 0.5f), {lato * r, -0.3f, 0.4f}),
                             pelle.Darker(0.05f)));
        const Vec3 occhio(lato * r * 0.38f, -0.75f, -1.25f);
        Append(viso, Painted(Moved(Ellipsoid({0.5f, 0.6f, 0.3f}, 0.5f), occhio), Colors::white));
        Append(viso, Painted(Moved(Ellipsoid({0.3f, 0.38f, 0.2f}, 0.4f), occhio + Vec3(0, -0.06f, -0.17f)),
                             Color::Hex(0x3B2A24)));
        Append(viso, Painted(Moved(Sphere(0.09f, 0.3f), occhio + Vec3(0.1f, 0.1f, -0.36f)),
                             Colors::white));
        Append(viso, Painted(Moved(Ellipsoid({0.55f, 0.3f, 0.12f}, 0.4f),
                                   {lato * r * 0.62f, -1.85f, -1.05f}),
                             Color::Hex(0xF2A0A0)));
    }
    Path sorriso;
    for (int i = 0; i <= 8; ++i) {
        const float a = Mix(200.0f, 340.0f, i / 8.0f) * pi / 180;
        sorriso.emplace_back(0.75f * std::cos(a), -1.75f + 0.55f * std::sin(a), -1.45f);
    }
    Append(viso, Painted(Tube(sorriso, 0.08f, {.detail = 0.5f}), Color::Hex(0xB5564E)));
    Append(viso, Painted(Moved(Ellipsoid({0.3f, 0.22f, 0.25f}, 0.4f), {0, -1.25f, -1.5f}),
                         pelle.Darker(0.08f)));
    return viso;
}

MeshData Mantellina(float larghezza) {
    const float r = larghezza / 2;
    const Outline sagoma = RoundCorners(
        {{-r * 0.3f, 0}, {r * 0.3f, 0}, {r * 1.25f, -3.2f}, {r * 1.6f, -16}, {-r * 1.6f, -16},
         {-r * 1.25f, -3.2f}},
        0.9f);
    const MeshData collo =
        Painted(Placed(Cylinder(r * 0.36f, 2.2f, 0.3f), {0, 0.6f, 0.6f}), Color::Hex(0xEDB993));
    return Combine({collo, Painted(Extrude(sagoma, 0.5f, 0.22f), Color::Hex(0x8F8FD0))});
}

MeshData MetaForbice(float lato) {
    // The blade: its edge on y = 0, its back curving down to the point.
    const Outline lama = Spline({{-0.35f, 0.02f},
                                 {1.2f, 0.02f},
                                 {2.55f, 0.01f},
                                 {2.6f, 0.06f},
                                 {1.6f, 0.27f},
                                 {0.4f, 0.4f},
                                 {-0.35f, 0.34f}},
                                Ends::Closed, 0.8f);
    const MeshData acciaio = Combine(
        {Extrude(lama, 0.09f, 0.025f, 0.6f),
         Tube({{-0.1f, 0.1f, 0}, {-0.7f, -0.3f, 0}, {-1.05f, -0.52f, 0}}, 0.1f, {.detail = 0.5f})});
    Figure anello{Ellipse({0.62f, 0.44f}, {-1.6f, -0.74f}),
                  Ellipse({0.42f, 0.27f}, {-1.62f, -0.74f})};
    const MeshData plastica = Painted(Extrude(anello, 0.26f, 0.1f, 0.8f),
                                      lato > 0 ? Color::Hex(0xE8776B) : Color::Hex(0xEE8F7F));
    return Scaled(Sections({Painted(acciaio, Color::Hex(0xE7EBEF)), plastica}), {1, lato, 1});
}

MeshData Perno() {
    return Painted(Placed(Cylinder(0.13f, 0.3f, 0.05f, 0.5f), {}, {90, 0, 0}),
                   Color::Hex(0xF5D088));
}

}  // namespace Toys::Forbici

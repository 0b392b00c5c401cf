#include "Scripts/toys/surface/forbici/Modelli.h"

namespace Toys::Forbici {

using namespace Art::Shapes;

namespace {

/// A lock is a fifth as thick as it is wide.
constexpr float spessore = 0.4f;
/// How far each bone reaches into the next, so that no gap opens where they bend.
constexpr float sovrapposizione = 0.06f;

/// Darker at the root and sunlit towards the ends, and darker at the edges of each lock.
Color TintaCapello(float lungo, float traverso) {
    const Color colore = Mix(castano.Darker(0.12f), castanoChiaro, 0.15f + 0.45f * lungo);
    return colore.Darker(0.16f * traverso * traverso);
}

/// A straight, flattened length of lock from `alto` down to `basso` along y, with the lock's
/// radius at each height.
MeshData Tratto(float alto, float basso, const std::function<float(float)>& raggio,
                float cap = 0.3f, float dettaglio = 0.5f) {
    Path linea;
    const int passi = std::max(2, static_cast<int>(std::ceil((alto - basso) / 0.3f)));
    for (int i = 0; i <= passi; ++i) linea.emplace_back(0, Mix(alto, basso, float(i) / passi), 0);
    const MeshData tubo = Tube(linea, [&](float t) { return raggio(Mix(alto, basso, t)); },
                               {.smooth = false, .cap = cap, .detail = dettaglio});
    return Scaled(tubo, {1, 1, spessore});
}

}  // namespace

float Ciuffo::RaggioA(float t) const {
    return Mix(raggio, punta, std::pow(Clamp01(t), 2.4f));
}

MeshData Osso(const Ciuffo& ciuffo, int indice, float curva, float oltre) {
    const auto raggio = [&](float y) {
        // Narrowing where it runs into the crown, as the lock gathers at its parting.
        const float radice = oltre > 0 ? 1 - 0.5f * SmoothStep(0, oltre, y) : 1;
        return ciuffo.RaggioA((indice - std::min(y, 0.0f) / ciuffo.osso) / ciuffo.ossa) * radice;
    };
    const bool ultimo = indice == ciuffo.ossa - 1;
    MeshData osso = Tratto(oltre, -ciuffo.osso - (ultimo ? 0 : sovrapposizione), raggio,
                           ultimo ? 1 : 0.3f, ciuffo.dettaglio);
    if (curva > 0) {
        // Along an arc whose chord is the bone, so that its ends meet the next bones' smoothly,
        // and on round it past the top, into the crown.
        const float angolo = ciuffo.osso * curva;
        const auto verso = [&](float y) {
            return AngleAxis(Degrees(angolo * (0.5f + y / ciuffo.osso)), Axis::right);
        };
        osso = Deformed(osso, [&](Vec3 p) {
            Vec3 spina(0);
            constexpr int passi = 8;
            for (int i = 0; i < passi; ++i) {
                const float y = p.y * (i + 0.5f) / passi;
                spina += verso(y) * Vec3(0, p.y / passi, 0);
            }
            return spina + verso(p.y) * Vec3(p.x, 0, p.z);
        });
    }
    if (ultimo) {
        // The uncut end parts into three soft points.
        osso = Deformed(osso, [&](Vec3 p) {
            const float peso = SmoothStep(-0.3f * ciuffo.osso, -ciuffo.osso, p.y);
            const float u = p.x / std::max(raggio(p.y), 0.02f);
            return p - Vec3(0, peso * 0.3f * (0.5f - 0.5f * std::cos(u * 2 * pi)), 0);
        });
    }
    return Painted(osso, [&](Vec3 p) {
        const float lungo = (indice - std::min(p.y, 0.0f) / ciuffo.osso) / ciuffo.ossa;
        return TintaCapello(lungo, Clamp01(std::abs(p.x) / raggio(p.y)));
    });
}

MeshData OssoSciolto(const Ciuffo& ciuffo, int indice) {
    Ciuffo filo = ciuffo;
    filo.raggio *= 0.45f;
    filo.punta *= 0.6f;
    MeshData osso;
    for (const int lato : {-1, 0, 1}) {
        const float scarto = lato * ciuffo.raggio * 0.42f;
        Append(osso, Deformed(Osso(filo, indice), [&](Vec3 p) {
                   const float lungo = (indice - std::min(p.y, 0.0f) / ciuffo.osso) / ciuffo.ossa;
                   const float sciolto = SmoothStep(0.6f, 1.0f, lungo);
                   // The outer two lie a little behind the middle one, and open out at the end.
                   return p + Vec3(scarto * (1 + 1.2f * sciolto), 0, std::abs(lato) * 0.05f);
               }));
    }
    return osso;
}

MeshData Punta(const Ciuffo& ciuffo, int indice) {
    const float r = ciuffo.RaggioA((indice + 1.0f) / ciuffo.ossa) * 0.9f;
    const MeshData punta = Tratto(
        0.15f, -0.1f, [r](float) { return r; }, 0.15f);
    // Snipped straight across, the ends of the single hairs a little uneven.
    const MeshData tagliata = Deformed(punta, [r](Vec3 p) {
        const float u = p.x / r;
        const float fili = 0.5f + 0.25f * std::sin(u * 23) + 0.25f * std::sin(u * 41 + 1);
        return p - Vec3(0, p.y < 0 ? 0.05f * fili : 0, 0);
    });
    return Painted(tagliata,
                   [r](Vec3 p) { return TintaCapello(0.55f, Clamp01(std::abs(p.x) / r)); });
}

MeshData Ritaglio() {
    MeshData ritaglio;
    for (int i = 0; i < 2; ++i) {
        const float a = i * 1.4f - 0.7f;
        Append(ritaglio,
               Tube({{0.05f * a, 0.25f, 0}, {0.06f * a + 0.02f, 0, 0.02f}, {0.1f * a, -0.25f, 0}},
                    0.022f, {.cap = 0.5f, .detail = 0.2f}));
    }
    return Painted(ritaglio, Colors::white);
}

MeshData Chioma() {
    return Kept("chioma", [] {
        Clay chioma;
        const Vec3 centro(0, 0.6f, 0.25f), raggi(4.5f, 4.95f, 3.75f);
        chioma.Add(Solid::Egg(centro, raggi), Colors::white);
        // Locks from the crown to the bob's edge, all the way round.
        // Those in front lie under the fringe.
        for (const int i : {-4, -3, -2, 2, 3, 4}) {
            const float giro = Radians(i * 27.0f);
            Path linea;
            for (const float y : {3.9f, 2.6f, 0.2f, -2.4f, -3.6f}) {
                const float quota = (y - centro.y) / raggi.y;
                const float largo = std::sqrt(std::max(0.04f, 1 - quota * quota)) + 0.03f;
                linea.emplace_back(centro.x + raggi.x * largo * std::sin(giro), y,
                                   centro.z - raggi.z * largo * std::cos(giro));
            }
            chioma.Add(Solid::Strand(linea, 0.7f, 0.5f), Colors::white, 0.5f);
        }
        // The face, open from the brows down, and the bob cut level below the ears.
        chioma.Carve(Solid::Egg({0, -0.7f, -3.0f}, {3.45f, 3.3f, 2.8f}), 0.5f)
            .Trim(Solid::Block({0, 5.4f, 0}, {20, 17.6f, 20}), 0.7f);
        // Behind its widest the wall hides it.
        const MeshData capelli = Clipped(chioma.Build(0.7f), [](Vec3 p) { return p.z - 1.2f; });
        return Painted(capelli, [](Vec3 p) {
            const float lume = Clamp01(0.45f + p.y * 0.09f);
            return Mix(castano.Darker(0.18f), castanoChiaro, lume * 0.8f);
        });
    });
}

namespace {

/// The cheeks and the jaw, and the chin, that round the face out below the head's egg.
constexpr Vec3 centroGuance{0, -1.7f, -0.4f}, raggiGuance{3.75f, 2.9f, 2.85f};
constexpr Vec3 centroMento{0, -3.3f, -1.6f}, raggiMento{2.3f, 1.6f, 1.9f};

/// How far in front of the head's middle an egg's surface is at (x, y); far behind off it.
float Davanti(Vec3 centro, Vec3 raggi, float x, float y) {
    const float a = (x - centro.x) / raggi.x, b = (y - centro.y) / raggi.y;
    const float dentro = 1 - a * a - b * b;
    return dentro <= 0 ? 10 : centro.z - raggi.z * std::sqrt(dentro);
}

/// The face's surface at (x, y), where its eggs are blended: a little proud of the foremost.
float Faccia(float x, float y) {
    const float z =
        std::min({Davanti({}, raggiTesta, x, y), Davanti(centroGuance, raggiGuance, x, y),
                  Davanti(centroMento, raggiMento, x, y)});
    return z - 0.06f;
}

}  // namespace

MeshData Viso() {
    return Kept("viso", [] {
        Clay viso;
        viso.Add(Solid::Egg({}, raggiTesta), pelle)
            .Add(Solid::Egg(centroGuance, raggiGuance), pelle, 0.9f)
            .Add(Solid::Egg(centroMento, raggiMento), pelle, 0.9f)
            .Add(Solid::Egg({0, -1.55f, -3.05f}, {0.72f, 0.62f, 0.7f}), pelle, 0.35f)
            .Add(Solid::Egg({3.95f, -0.8f, 0.4f}, {0.5f, 0.95f, 0.45f}).Paired(), pelle, 0.3f)
            .Add(Solid::Limb({0, -3.4f, 0.6f}, {0, -7, 0.9f}, 1.9f), pelle.Darker(0.04f), 0.9f)
            .Paint(Solid::Ball({2.2f, -2.1f, -2.6f}, 0.45f).Paired(), Color::Hex(0xF4B1A4), 0.7f)
            .Paint(Solid::Ball({0, -1.4f, -3.7f}, 0.35f), pelle.Lighter(0.25f), 0.5f);
        return Clipped(viso.Build(0.9f), [](Vec3 p) { return p.z - 1.2f; });
    });
}

MeshData Occhio() {
    return Combine({Painted(Ellipsoid({0.46f, 0.6f, 0.24f}, 0.5f), Color::Hex(0x3A2620)),
                    Painted(Moved(Sphere(0.13f, 0.3f), {0.12f, 0.19f, -0.16f}), Colors::white),
                    Painted(Moved(Sphere(0.06f, 0.3f), {-0.12f, -0.19f, -0.17f}), Colors::white)});
}

MeshData Tratti() {
    // On the face's surface: how far in front of the middle it is at a point.
    const auto davanti = [](float x, float y) {
        const float a = x / raggiTesta.x, b = y / raggiTesta.y;
        return -raggiTesta.z * std::sqrt(std::max(0.0f, 1 - a * a - b * b));
    };
    MeshData tratti;
    for (const float lato : {-1.0f, 1.0f}) {
        Path arco;
        for (int i = 0; i <= 6; ++i) {
            const float t = i / 6.0f;
            const float x = lato * Mix(0.75f, 2.3f, t),
                        y = 0.3f + 0.28f * std::sin(t * pi) - 0.12f * t;
            arco.emplace_back(x, y, davanti(x, y) - 0.02f);
        }
        Append(tratti, Painted(Scaled(Tube(arco, [](float t) { return Mix(0.17f, 0.1f, t); },
                                           {.detail = 0.5f}),
                                      {1, 1, 1}),
                               castano.Darker(0.15f)));
    }
    Path sorriso;
    for (int i = 0; i <= 10; ++i) {
        const float a = Radians(Mix(205.0f, 335.0f, i / 10.0f));
        const float x = 1.35f * std::cos(a), y = -2.3f + 0.7f * std::sin(a);
        sorriso.emplace_back(x, y, Faccia(x, y) + 0.04f);
    }
    Append(tratti, Painted(Tube(sorriso, 0.13f, {.detail = 0.5f}), Color::Hex(0xB5564E)));
    return tratti;
}

MeshData Mantellina() {
    const MeshData campana = Lathe({{1.75f, 0.3f},
                                    {1.8f, 0},
                                    {2.7f, -0.45f},
                                    {4.8f, -1.2f},
                                    {6.5f, -2.3f},
                                    {7.3f, -3.6f},
                                    {7.6f, -5.5f},
                                    {8.2f, -11}});
    // Flattened to a body's depth, and falling in soft folds that deepen towards the hem.
    const MeshData mantella = Deformed(campana, [](Vec3 p) {
        p.z *= Mix(1.0f, 0.5f, SmoothStep(-0.3f, -2.6f, p.y));
        const float giro = std::atan2(p.x, -p.z);
        const float fondo = Clamp01(-(p.y + 1.0f) / 7);
        const float piega = (std::sin(giro * 9 + 0.6f) + 0.4f * std::sin(giro * 17)) * 0.3f * fondo;
        const Vec2 fuori = Normalized(Vec2(p.x, p.z * 2) + Vec2(1e-4f, 0));
        return p + Vec3(fuori.x * piega, 0, fuori.y * piega * 0.5f);
    });
    const MeshData colletto = Deformed(Scaled(Torus(1.85f, 0.32f, 0.8f), {1, 1.3f, 1}), [](Vec3 p) {
        const float giro = std::atan2(p.x, p.z);
        return p + Vec3(0, 0.05f * std::sin(giro * 26), 0);
    });
    // Its back is behind the wall.
    const auto davanti = [](Vec3 p) { return p.z - 0.4f; };
    return Sections({Clipped(Painted(mantella, Color::Hex(0x5FA7AA)), davanti),
                     Clipped(Painted(Moved(colletto, {0, 0.3f, 0}), Colors::white), davanti)});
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
    // Hollow ground: the face dips from the back towards the edge, so that it mirrors a sweep.
    const MeshData piatto =
        Deformed(Subdivided(Extrude(lama, 0.09f, 0.03f, 0.8f), 0.2f), [](Vec3 p) {
            const float verso = Clamp01(p.y / 0.4f);
            return p + Vec3(0, 0, 0.12f * verso * verso);
        });
    const MeshData acciaio =
        Combine({piatto, Tube({{-0.1f, 0.1f, 0}, {-0.7f, -0.3f, 0}, {-1.05f, -0.52f, 0}}, 0.1f,
                              {.detail = 0.5f})});
    Figure anello{Ellipse({0.62f, 0.44f}, {-1.6f, -0.74f}),
                  Ellipse({0.42f, 0.27f}, {-1.62f, -0.74f})};
    MeshData plastica = Extrude(anello, 0.26f, 0.11f, 0.8f);
    if (lato < 0) {
        // The rest for the little finger, curling off the ring.
        Append(
            plastica,
            Tube({{-1.9f, -1.1f, 0}, {-2.3f, -1.45f, 0}, {-2.25f, -1.75f, 0}, {-2.05f, -1.8f, 0}},
                 0.08f, {.detail = 0.5f}));
    }
    return Scaled(
        Sections({Painted(acciaio, Color::Hex(0xD5DCE2)),
                  Painted(plastica, lato > 0 ? Color::Hex(0xE8776B) : Color::Hex(0xEE8F7F))}),
        {1, lato, 1});
}

MeshData Perno() {
    const MeshData vite = Placed(
        Lathe({{0, 0.1f}, {0.15f, 0.07f}, {0.17f, 0}, {0.17f, -0.3f}}, 0.5f), {}, {-90, 0, 0});
    const MeshData taglio = Moved(RoundedBox({0.2f, 0.035f, 0.05f}, 0.015f, 0.3f), {0, 0, -0.1f});
    return Combine({Painted(vite, Color::Hex(0xD9DEE2)), Painted(taglio, Color::Hex(0x7D8790))});
}

}  // namespace Toys::Forbici

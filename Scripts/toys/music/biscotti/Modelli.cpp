/*
 * Builds the meshes of the cookie toy in code: cookies and their colliders, box, paper cups, lid,
 * tray, oven, wreath and tiled wall. Sagoma is the root of the cookies: its flat outline is
 * extruded into dough and collider, shrunk for some of the icing and reused for the silhouettes in
 * the oven. Flat figures are extruded and then turned 90 degrees about x, so a figure's y becomes
 * the model's z and its thickness lies along y. Parts that touch are sunk into one another or held
 * apart by a few thousandths or hundredths, and those small offsets matter when a size changes.
 */
#include "Scripts/toys/music/biscotti/Modelli.h"

#include <cmath>

#include "Art/Palette.h"
#include "Art/Shapes.h"

namespace Toys::Biscotti {
namespace {

using namespace Art;
using namespace Art::Shapes;

constexpr Color frolla = Color::Hex(0xE6B872);
constexpr Color panpepato = Color::Hex(0xC07A42);
constexpr Color verdeGlassa = Color::Hex(0x5E9E68);
constexpr Color rossoGlassa = Color::Hex(0xD4493F);
constexpr Color biancoGlassa = Color::Hex(0xFBF7F0);
constexpr Color giallaGlassa = Color::Hex(0xF4CF5E);
constexpr Color celesteGlassa = Color::Hex(0xA9D4E4);
constexpr Color oroGlassa = Color::Hex(0xE9B949);

/// The icing stands this far proud of the dough.
constexpr float spessoreGlassa = 0.035f;

/// A line drawn with a round nib, as one closed outline.
Outline Tratto(const Outline& percorso, float meta) {
    // Offsets the path by `meta` to both sides, then joins the left side, a round tip, the right
    // side backwards and a second tip into one loop. The path needs at least two points, since the
    // tips take their direction from its end segments.
    Outline sinistra, destra;
    for (size_t i = 0; i < percorso.size(); ++i) {
        // At either end the missing neighbour is replaced by the point itself, so the direction
        // there is that of the single segment.
        const Vec2 prima = percorso[i > 0 ? i - 1 : 0];
        const Vec2 dopo = percorso[std::min(i + 1, percorso.size() - 1)];
        const Vec2 lungo = Normalized(dopo - prima);
        const Vec2 lato(-lungo.y, lungo.x);
        sinistra.push_back(percorso[i] + lato * meta);
        destra.push_back(percorso[i] - lato * meta);
    }
    Outline tratto = sinistra;
    const auto punta = [&](Vec2 centro, Vec2 verso) {
        const float inizio = Degrees(std::atan2(verso.y, verso.x));
        // Only the inner points of the half circle are added, at 60, 30, 0, -30 and -60 degrees
        // from the stroke's direction; those at 90 and -90 are already the ends of the two sides.
        for (int k = 1; k < 6; ++k)
            tratto.push_back(centro + meta * Direction(inizio + 90 - 180.0f * k / 6));
    };
    punta(percorso.back(), Normalized(percorso.back() - percorso[percorso.size() - 2]));
    tratto.insert(tratto.end(), destra.rbegin(), destra.rend());
    punta(percorso.front(), Normalized(percorso.front() - percorso[1]));
    return tratto;
}

Outline Scalato(Outline figura, float fattore, Vec2 centro = {}) {
    // Points move toward `centro`, not the origin: the tree's tip at y 0.48, scaled by 0.8 about
    // 0.02, comes to 0.388.
    for (Vec2& punto : figura) punto = centro + (punto - centro) * fattore;
    return figura;
}

Outline PercorsoBastoncino() {
    Outline percorso;
    // The shaft stands at x 0.13, where the arc begins: its centre at -0.04 plus its radius of
    // 0.17. The arc comes down at -0.04 - 0.17 = -0.21, the x of the two last points.
    for (float y = -0.42f; y < 0.12f; y += 0.18f) percorso.emplace_back(0.13f, y);
    for (const Vec2& punto : Arc(0.17f, 0, 180, {-0.04f, 0.12f}, 0.4f)) percorso.push_back(punto);
    percorso.emplace_back(-0.21f, 0.02f);
    percorso.emplace_back(-0.21f, -0.04f);
    return percorso;
}

Outline Sagoma(TipoBiscotto tipo) {
    switch (tipo) {
        case TipoBiscotto::Albero: {
            // The right half, from the tip down to the foot of the trunk.
            const Outline destra = {{0, 0.48f},      {0.2f, 0.22f},   {0.1f, 0.22f},
                                    {0.31f, -0.05f}, {0.17f, -0.05f}, {0.42f, -0.3f},
                                    {0.09f, -0.3f},  {0.09f, -0.46f}};
            Outline albero = destra;
            // Mirrors the half from the foot back up, stopping before the tip, which lies on the
            // axis and would otherwise be there twice. Eight points become fifteen.
            for (auto punto = destra.rbegin(); punto != destra.rend() - 1; ++punto)
                albero.emplace_back(-punto->x, punto->y);
            // Moves the tip from first place to last; the closed outline keeps its shape.
            std::rotate(albero.begin(), albero.begin() + 1, albero.end());
            return RoundCorners(albero, 0.05f, Ends::Closed, 0.5f);
        }
        case TipoBiscotto::Fiocco:
            return RoundCorners(Star(6, 0.49f, 0.3f), 0.1f, Ends::Closed, 0.5f);
        case TipoBiscotto::Guanto:
            return Spline({{-0.24f, -0.46f},
                           {-0.24f, -0.46f},
                           {0.23f, -0.46f},
                           {0.23f, -0.46f},
                           {0.26f, -0.2f},
                           {0.29f, 0.12f},
                           {0.17f, 0.4f},
                           {-0.05f, 0.46f},
                           {-0.21f, 0.3f},
                           {-0.24f, 0.1f},
                           {-0.37f, 0.2f},
                           {-0.46f, 0.07f},
                           {-0.36f, -0.12f},
                           {-0.26f, -0.26f}},
                          Ends::Closed, 0.45f);
        case TipoBiscotto::Stella:
            return RoundCorners(Star(5, 0.52f, 0.25f), 0.07f, Ends::Closed, 0.5f);
        case TipoBiscotto::Palla: {
            constexpr float raggio = 0.4f, mezzoCappuccio = 0.12f;
            const Vec2 centro(0, -0.06f);
            // The angle at which the circle is as wide as the cap: acos(0.12 / 0.4) is about 72.5
            // degrees. The arc thus runs from 107.5 round the bottom to 432.5, leaving a gap at
            // the top that the cap's two corners close.
            const float bordo = Degrees(std::acos(mezzoCappuccio / raggio));
            Outline palla = Arc(raggio, 180 - bordo, 360 + bordo, centro, 0.6f);
            palla.insert(palla.end(), {{mezzoCappuccio, 0.43f}, {-mezzoCappuccio, 0.43f}});
            return RoundCorners(palla, 0.035f, Ends::Closed, 0.5f);
        }
        case TipoBiscotto::Bastoncino:
            return Tratto(PercorsoBastoncino(), 0.11f);
    }
    // Reached only by a value outside the enum, which still gets a usable outline.
    return Circle(0.45f);
}

Color Impasto(TipoBiscotto tipo) {
    switch (tipo) {
        case TipoBiscotto::Albero:
        case TipoBiscotto::Guanto:
        case TipoBiscotto::Stella:
            return panpepato;
        default:
            return frolla;
    }
}

/// Laid flat with its top up, the edge baked darker than the middle.
MeshData Pasta(const Outline& sagoma, Color impasto, float dettaglio) {
    MeshData pasta = Turned(Extrude(sagoma, spessoreBiscotto, 0.06f, dettaglio), {90, 0, 0});
    const Color cotto = impasto.Darker(0.22f);
    for (Vertex& vertice : pasta.vertices) {
        // The slope picks the colour: normals with y below 0.55, on the sides and underside, get
        // the baked tone, those above 0.98 the plain dough, and the bevel blends between them.
        const float sopra = SmoothStep(0.55f, 0.98f, vertice.normal.y);
        vertice.color = Lerp(cotto, impasto, sopra);
        vertice.occlusion = Mix(0.75f, 1, SmoothStep(-0.05f, 0.07f, vertice.position.y));
    }
    return pasta;
}

/// A raised layer of icing on the top.
MeshData Glassa(const Figure& figura, Color colore, float spessore = spessoreGlassa) {
    // Sinks the icing 0.012 into the dough so that no gap shows between them. A layer 0.035 thick
    // therefore rises 0.023 above the cookie.
    const float y = spessoreBiscotto / 2 + spessore / 2 - 0.012f;
    return Painted(Placed(Extrude(figura, spessore, spessore * 0.45f, 0.2f), {0, y, 0}, {90, 0, 0}),
                   colore);
}
MeshData Glassa(const Outline& sagoma, Color colore, float spessore = spessoreGlassa) {
    return Glassa(Figure{sagoma}, colore, spessore);
}

/// Sugar pearls on the icing.
MeshData Perle(std::initializer_list<Vec2> posti, Color colore) {
    std::vector<MeshData> perle;
    // The pearls' centres lie 0.012 above the top of icing of the default thickness, so thicker or
    // thinner icing needs another height.
    const float y = spessoreBiscotto / 2 + spessoreGlassa;
    for (const Vec2& posto : posti)
        perle.push_back(Moved(Ellipsoid({0.034f, 0.024f, 0.034f}, 0.06f), {posto.x, y, posto.y}));
    return Painted(Combine(perle), colore);
}

/// Icing painted in bands where `campo` is below 0, in figure coordinates.
MeshData ConFasce(MeshData glassa, const std::function<float(Vec2)>& campo, Color colore) {
    // The field is given x and z because the figure's y now lies along z. The icing is subdivided
    // first, since a large flat face has too few points to follow a narrow band.
    return Patched(
        Subdivided(std::move(glassa), 0.09f),
        [&](Vec3 p) {
            return campo({p.x, p.z});
        },
        colore);
}

MeshData Decorazione(TipoBiscotto tipo) {
    switch (tipo) {
        case TipoBiscotto::Albero:
            // Shrunk to 0.8 about a point near the middle, so a rim of dough shows around the
            // icing.
            return Combine({Glassa(Scalato(Sagoma(tipo), 0.8f, {0, 0.02f}), verdeGlassa),
                            Perle({{0, 0.3f},
                                   {-0.14f, 0.05f},
                                   {0.1f, 0.1f},
                                   {-0.2f, -0.2f},
                                   {0.05f, -0.17f},
                                   {0.23f, -0.22f}},
                                  rossoGlassa),
                            Perle({{0, 0.4f}}, giallaGlassa)});
        case TipoBiscotto::Fiocco:
            return Combine({Glassa(RoundCorners(Star(6, 0.4f, 0.25f), 0.08f, Ends::Closed, 0.5f),
                                   celesteGlassa, 0.025f),
                            Glassa(Snowflake(0.36f), biancoGlassa, 0.05f)});
        case TipoBiscotto::Guanto: {
            const MeshData corpo = Glassa(Scalato(Sagoma(tipo), 0.8f, {-0.02f, 0}), rossoGlassa);
            // The field is negative below y -0.22, which whitens the cuff: the scaled outline
            // reaches down to -0.46 * 0.8 = -0.368.
            return Combine({ConFasce(
                                corpo, [](Vec2 p) { return p.y + 0.22f; }, biancoGlassa),
                            Perle({{0.02f, 0.12f}}, biancoGlassa)});
        }
        case TipoBiscotto::Stella:
            return Combine({Glassa(RoundCorners(Star(5, 0.38f, 0.18f), 0.05f, Ends::Closed, 0.5f),
                                   giallaGlassa),
                            Perle({{0, 0}}, biancoGlassa)});
        case TipoBiscotto::Palla: {
            const MeshData disco = Glassa(Circle(0.32f, {0, -0.06f}), rossoGlassa);
            // Negative within 0.055 of a wave centred on y -0.06, the ball's own centre. At x 0
            // the white band runs from -0.115 to -0.005.
            const auto onda = [](Vec2 p) {
                return std::abs(p.y + 0.06f - 0.04f * std::sin(p.x * 22)) - 0.055f;
            };
            return Combine({ConFasce(disco, onda, biancoGlassa),
                            Glassa(RoundedRectangle({0.2f, 0.08f}, 0.03f, {0, 0.37f}), oroGlassa)});
        }
        case TipoBiscotto::Bastoncino: {
            const MeshData canna = Glassa(Tratto(PercorsoBastoncino(), 0.075f), biancoGlassa);
            // Constant where x + y is constant, so the stripes run diagonally and repeat each 2 pi
            // / 30, about 0.21. Taking off 0.25 makes the red a little wider than the white, about
            // 58 parts in 100.
            const auto strisce = [](Vec2 p) { return std::sin((p.x + p.y) * 30) - 0.25f; };
            return ConFasce(canna, strisce, rossoGlassa);
        }
    }
    // A value outside the enum gets no icing at all.
    return {};
}

MeshData Lastra(Vec2 pianta, float raggio, float spessore, float smusso, float yCima) {
    // `yCima` is the height of the upper face, so slabs can be stacked by their tops whatever
    // their thickness.
    return Placed(Extrude(RoundedRectangle(pianta, raggio, {}, 0.5f), spessore, smusso, 0.5f),
                  {0, yCima - spessore / 2, 0}, {90, 0, 0});
}

}  // namespace

MeshData ModelloBiscotto(TipoBiscotto tipo) {
    // The shape's number must be part of the key, or the shapes would share one name; the star is
    // kept as "biscotto3", apart from its "collider3".
    return Kept("biscotto" + std::to_string(static_cast<int>(tipo)), [tipo] {
        return Combine({Pasta(Sagoma(tipo), Impasto(tipo), 0.25f), Decorazione(tipo)});
    });
}

MeshData ModelloColliderBiscotto(TipoBiscotto tipo) {
    return Kept("collider" + std::to_string(static_cast<int>(tipo)), [tipo] {
        // The same outline as the cookie, so it fits what is seen, but without icing, with a
        // smaller bevel and with coarser detail.
        return Turned(Extrude(Sagoma(tipo), spessoreBiscotto, 0.03f, 0.3f), {90, 0, 0});
    });
}

MeshData ModelloScatola() {
    return Kept("scatola", [] {
        const float altezza = altezzaScatola - spessoreFondo;
        // The first outline is the outer wall and the three that follow are holes, one for each
        // cavity. The rim lies at y 0 and the cavities go down from it.
        Figure pianta{RoundedRectangle(piantaScatola, 0.22f)};
        for (int i = -1; i <= 1; ++i)
            pianta.push_back(RoundedRectangle(piantaIncavo, 0.16f, {passoIncavi * i, zIncavi}));
        MeshData pareti = Placed(Extrude(pianta, altezza, 0.05f), {0, -altezza / 2, 0}, {90, 0, 0});
        // The floor reaches 0.02 up into the walls and its edge stays 0.02 inside theirs, so the
        // join does not show.
        MeshData fondo = Lastra(piantaScatola - Vec2(0.04f), 0.2f, spessoreFondo + 0.04f, 0.04f,
                                -altezza + 0.02f);
        MeshData scatola = Combine({pareti, fondo});
        // Darker deep in the cavities, and where the box stands on the table.
        for (Vertex& vertice : scatola.vertices)
            vertice.occlusion =
                Mix(0.5f, 1, SmoothStep(-altezzaScatola, -0.1f, vertice.position.y));
        return scatola;
    });
}

MeshData ModelloCarta() {
    return Kept("carta", [] {
        // The cavity's outline, walked at an even pace so that the pleats fall evenly.
        const Outline giro = RoundedRectangle(piantaIncavo - Vec2(0.03f), 0.14f);
        // Running length from the first point to each corner, with one entry more than the outline
        // has points: the last closes the loop and holds the full length.
        std::vector<float> lungo{0};
        for (size_t i = 1; i <= giro.size(); ++i)
            lungo.push_back(lungo.back() + Distance(giro[i - 1], giro[i % giro.size()]));
        const auto lungoIlGiro = [&](float u) {
            // Finds the segment that holds the wanted length, then goes the remaining fraction
            // along it. The floor of 1e-6 avoids a division by zero where two points coincide.
            const float cerca = u * lungo.back();
            size_t i = 1;
            while (i < lungo.size() - 1 && lungo[i] < cerca) ++i;
            const float t = (cerca - lungo[i - 1]) / std::max(lungo[i] - lungo[i - 1], 1e-6f);
            return Lerp(giro[i - 1], giro[i % giro.size()], t);
        };
        const Vec2 centro{};
        // The paper's floor lies 0.015 above the box's, whose top is at -altezzaScatola +
        // spessoreFondo + 0.02, so the two do not flicker. `pieghe` must be whole for the pleats
        // to meet at the seam, and 136 steps give 4 to a pleat, enough to catch its crest and its
        // trough.
        constexpr float pieghe = 34, fondo = -altezzaScatola + spessoreFondo + 0.035f;
        MeshData pareti = Surface({136, 2}, [&](Vec2 uv) {
            const Vec2 punto = lungoIlGiro(1 - uv.x);
            const float piega = std::sin(uv.x * pieghe * 2 * pi);
            // The paper stands a little proud of the rim and flares out over it.
            const float y = Mix(fondo, 0.06f + 0.015f * piega, uv.y);
            // Outward is measured from the cavity's middle. Pleats aside, the wall is drawn in by
            // 0.05 at the foot, by 0.0175 halfway up, and leans out by 0.03 at the top.
            const Vec2 fuori = Normalized(punto - centro);
            const Vec2 p =
                punto + fuori * (0.012f * piega - 0.05f * (1 - uv.y) + 0.03f * uv.y * uv.y);
            return Vec3(p.x, y, p.y);
        });
        for (Vertex& vertice : pareti.vertices)
            vertice.occlusion = Mix(0.7f, 1, SmoothStep(fondo, 0, vertice.position.y));
        // Lies at the height of the walls' foot and closes the cup there.
        MeshData piano = Placed(Fill(RoundedRectangle(piantaIncavo - Vec2(0.12f), 0.1f)),
                                {0, fondo, 0}, {90, 0, 0});
        for (Vertex& vertice : piano.vertices) vertice.occlusion = 0.75f;
        return Combine({pareti, piano});
    });
}

MeshData ModelloCoperchio() {
    return Kept("coperchio", [] {
        const Vec2 pianta = piantaScatola + Vec2(0.12f);
        constexpr float bordo = 0.32f, piano = 0.08f;
        // The second outline cuts the opening. The lid's lower edge is at y 0 and its top at
        // `bordo`, so it is placed by that lower edge.
        const Figure anello{RoundedRectangle(pianta, 0.26f),
                            RoundedRectangle(pianta - Vec2(0.14f), 0.2f)};
        const MeshData cartone =
            Combine({Lastra(pianta, 0.26f, piano, 0.035f, bordo),
                     Placed(Extrude(anello, bordo, 0.03f), {0, bordo / 2, 0}, {90, 0, 0})});

        // A ribbon round the box each way, and a bow where they cross.
        constexpr float largo = 0.28f, alto = 0.012f;
        // Sinks the ribbon 0.003 into the lid: it runs from 0.317 to 0.329 with the lid's top at
        // 0.32.
        const float sopra = bordo + alto / 2 - 0.003f;
        std::vector<MeshData> nastro = {
            Moved(RoundedBox({largo, alto, pianta.y + 0.02f}, 0.005f, 0.3f), {0, sopra, 0}),
            Moved(RoundedBox({pianta.x + 0.02f, alto, largo}, 0.005f, 0.3f), {0, sopra, 0})};
        // Each pass adds one side's share: two strips down the lid's edges, a loop of the bow and
        // a tail. `lato` mirrors them, tilt included.
        for (const float lato : {-1.0f, 1.0f}) {
            nastro.push_back(Moved(RoundedBox({0.02f, bordo, largo}, 0.005f, 0.3f),
                                   {lato * (pianta.x / 2 + 0.005f), bordo / 2, 0}));
            nastro.push_back(Moved(RoundedBox({largo, bordo, 0.02f}, 0.005f, 0.3f),
                                   {0, bordo / 2, lato * (pianta.y / 2 + 0.005f)}));
            const MeshData asola = Scaled(Torus(0.2f, 0.07f, 0.4f), {1, 0.45f, 0.75f});
            nastro.push_back(Placed(asola, {lato * 0.22f, sopra + 0.09f, 0}, {0, 0, lato * -18}));
            const Path coda = {{0, sopra + 0.02f, 0},
                               {lato * 0.18f, sopra + 0.01f, -0.25f},
                               {lato * 0.26f, sopra, -0.5f}};
            nastro.push_back(Tube(coda, 0.05f, {.cap = 0.3f, .detail = 0.5f}));
        }
        nastro.push_back(Moved(Sphere(0.1f, 0.5f), {0, sopra + 0.08f, 0}));
        // Cardboard first, ribbon second: whoever gives the sections their materials depends on
        // this order.
        return Sections({Occluded(cartone), Combine(nastro)});
    });
}

MeshData ModelloTeglia() {
    return Kept("teglia", [] {
        const Outline bordo = RoundedRectangle(piantaTeglia, 0.3f);
        // The rolled rim follows the same outline as the plate, lifted to the tray's height, and
        // is closed so that no seam is left open.
        Path rotolo;
        for (const Vec2& punto : bordo) rotolo.emplace_back(punto.x, altezzaTeglia, punto.y);
        const MeshData acciaio =
            Combine({Lastra(piantaTeglia, 0.3f, 0.05f, 0.02f, altezzaTeglia - 0.01f),
                     Tube(rotolo, 0.05f, {.ends = Ends::Closed, .detail = 0.12f})});
        // Its top is at `altezzaTeglia`, 0.01 above the steel. Being 0.012 thick, it sinks 0.002
        // into the plate and leaves no gap.
        MeshData carta = Lastra(piantaTeglia - Vec2(0.35f), 0.08f, 0.012f, 0.004f, altezzaTeglia);
        // Subdivided because the colour is set point by point: with points at the outline alone,
        // the browning would have no pale middle to fade into.
        carta = Painted(Subdivided(std::move(carta), 0.4f), [](Vec3 p) {
            // Browned a little where the oven was hottest, at the edges.
            const float bordo = std::max(std::abs(p.x) / 2.2f, std::abs(p.z) / 1.5f);
            // Plain up to 0.7 and fully browned at 1: a point at x 1.87 gives 1.87 / 2.2 = 0.85,
            // halfway between the two tones.
            return Lerp(Color::Hex(0xF6EEDD), Color::Hex(0xE3CFA9), SmoothStep(0.7f, 1, bordo));
        });
        return Sections({acciaio, carta});
    });
}

MeshData ModelloForno() {
    return Kept("forno", [] {
        constexpr Vec3 corpo{6.2f, 3.8f, 4.2f};
        constexpr float piedi = 0.25f;
        // The oven stands on y 0, so its middle is at 0.25 + 1.9 = 2.15. The feet are 0.1 taller
        // than `piedi` and run up into the body.
        const float yCentro = piedi + corpo.y / 2;
        MeshData smalto = Moved(RoundedBox(corpo, 0.45f, 0.8f), {0, yCentro, 0});
        for (const float lato : {-1.0f, 1.0f})
            for (const float fondo : {-1.0f, 1.0f})
                Append(smalto, Painted(Moved(Cylinder(0.22f, piedi + 0.1f, 0.06f, 0.5f),
                                             {lato * 2.6f, (piedi + 0.1f) / 2, fondo * 1.6f}),
                                       Palette::ink));
        // The front faces -z, so a more negative z is nearer to the viewer in all that follows.
        const float zFronte = -corpo.z / 2;
        // The door takes the left, the knobs the right.
        const Vec2 porta{4.3f, 2.9f};
        // The door spans x -2.9 to 1.4, which leaves the knobs at 2.35 clear of it.
        const float xPorta = -0.75f;
        const MeshData cornice = Moved(Extrude(Figure{RoundedRectangle(porta, 0.32f),
                                                      RoundedRectangle(porta - Vec2(0.6f), 0.22f)},
                                               0.16f, 0.06f),
                                       {xPorta, yCentro, zFronte - 0.04f});
        // The handle's path goes out from the door, across and back in; smoothing is off to keep
        // its corners square.
        MeshData cromo = Combine({cornice, Tube({{xPorta - 1.5f, yCentro + 1.3f, zFronte - 0.12f},
                                                 {xPorta - 1.5f, yCentro + 1.3f, zFronte - 0.42f},
                                                 {xPorta + 1.5f, yCentro + 1.3f, zFronte - 0.42f},
                                                 {xPorta + 1.5f, yCentro + 1.3f, zFronte - 0.12f}},
                                                0.07f, {.smooth = false, .detail = 0.6f})});
        for (const float y : {0.8f, 0.0f, -0.8f}) {
            const MeshData manopola = Placed(Cylinder(0.3f, 0.22f, 0.07f, 0.6f),
                                             {2.35f, yCentro + y, zFronte - 0.1f}, {90, 0, 0});
            Append(cromo, manopola);
            Append(cromo, Painted(Placed(RoundedBox({0.06f, 0.22f, 0.05f}, 0.02f),
                                         {2.35f, yCentro + y + 0.12f, zFronte - 0.22f}),
                                  Palette::ink));
        }
        // Fills the frame's opening, which is cut to the same size. It lies in front of the
        // enamel, which would hide it otherwise, and 0.02 in front of the lit inside.
        const MeshData vetro = Moved(Fill(RoundedRectangle(porta - Vec2(0.6f), 0.22f)),
                                     {xPorta, yCentro, zFronte - 0.035f});
        // The lit inside, glimpsed through the glass: a shelf and its glow.
        // The lit inside, glimpsed through the glass: a tray of cookies against the glow.
        const Vec2 vano = porta - Vec2(0.7f);
        MeshData interno =
            Painted(Subdivided(Fill(RoundedRectangle(vano, 0.2f)), 0.25f), [&](Vec3 p) {
                // Brightest a little below the middle, at y -0.1 * vano.y = -0.22, and fading with
                // distance. At that height the side edges, at 0.5 of the width, still have 1 -
                // 0.75 = 0.25 of the glow.
                const float luce = 1 - Length(Vec2(p.x / vano.x, p.y / vano.y + 0.1f)) * 1.5f;
                return Lerp(Color::Hex(0x8A3A16), Color::Hex(0xFFC060), Clamp01(luce));
            });
        std::vector<MeshData> sagome = {
            Fill(RoundedRectangle({vano.x - 0.3f, 0.12f}, 0.05f, {0, -0.55f}))};
        const TipoBiscotto infornati[] = {TipoBiscotto::Stella, TipoBiscotto::Albero,
                                          TipoBiscotto::Palla, TipoBiscotto::Fiocco};
        // Four cookies 0.8 apart, from x -1.2 to 1.2, tipped 8 degrees to alternate sides so that
        // the row looks less stiff.
        for (int i = 0; i < 4; ++i)
            sagome.push_back(Fill(Placed(Scalato(Sagoma(infornati[i]), 0.7f),
                                         {-1.2f + 0.8f * i, -0.2f}, 8.0f * (i % 2 ? 1 : -1))));
        // Moved 0.005 toward the viewer, so the silhouettes stand before the glow instead of
        // flickering in its plane.
        Append(interno, Painted(Moved(Combine(sagome), {0, 0, -0.005f}), Color::Hex(0x6A2C12)));
        interno = Moved(std::move(interno), {xPorta, yCentro, zFronte - 0.015f});
        // Enamel, chrome, glass and inside, in this order; materials given to the sections must
        // follow it.
        return Sections({Occluded(smalto), cromo, vetro, interno});
    });
}

MeshData ModelloGhirlanda() {
    return Kept("ghirlanda", [] {
        MeshData rami = Turned(Roughened(Torus(0.8f, 0.26f, 0.7f), 0.06f, 0.12f, 5), {90, 0, 0});
        rami = Painted(std::move(rami), [](Vec3 p) {
            return Lerp(Color::Hex(0x2F6B45), Color::Hex(0x5E9E68),
                        0.5f + 0.5f * std::sin(p.x * 17 + p.y * 11));
        });
        std::vector<MeshData> bacche;
        for (int i = 0; i < 9; ++i) {
            // One berry each 40 degrees from 20 to 340. The sine shifts it by up to 0.12 in or out
            // from the ring's radius of 0.8, which looks scattered yet comes out the same at each
            // build.
            const Vec2 dove = Direction(20 + 40.0f * i) * (0.8f + 0.12f * std::sin(i * 2.3f));
            bacche.push_back(Moved(Sphere(0.07f, 0.25f), {dove.x, dove.y, -0.25f}));
        }
        const MeshData fiocco = Combine(
            {Placed(Ellipsoid({0.3f, 0.14f, 0.08f}, 0.4f), {-0.22f, -0.8f, -0.3f}, {0, 0, 20}),
             Placed(Ellipsoid({0.3f, 0.14f, 0.08f}, 0.4f), {0.22f, -0.8f, -0.3f}, {0, 0, -20}),
             Moved(Sphere(0.1f, 0.3f), {0, -0.8f, -0.33f})});
        // Joined as one mesh rather than as sections: the greens and reds are painted on, so a
        // single material can show them all.
        return Combine({rami, Painted(Combine(bacche), rossoGlassa), Painted(fiocco, rossoGlassa)});
    });
}

MeshData ModelloPiastrelle() {
    constexpr Vec2 misura{34, 12};
    // Raised by half its height, so the wall stands on y 0 and reaches up to 12.
    return Painted(Moved(Grid(misura, {1, 1}), {0, misura.y / 2, 0}), Color::Hex(0xF1EADB));
}

}  // namespace Toys::Biscotti

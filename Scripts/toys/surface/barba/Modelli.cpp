/*
 * Builds the meshes of the face, the foam and the tools from painted primitives, with no state
 * kept between calls. Two functions tie the parts together: Superficie gives the depth of the skin
 * under a point, and CampoBarba marks the area where the beard grows. The head and the scene place
 * features by the first, while the stubble is cut and the blobs are laid out by the second, so
 * that foam and stubble cover the same ground. Changing `raggiTesta` moves all that rests on the
 * skin, but not the fixed x, y positions of the features.
 */
#include "Scripts/toys/surface/barba/Modelli.h"

#include "Engine/math/Random.h"

namespace Toys::Barba {

using namespace Art::Shapes;

// Solves the ellipsoid for its nearer z. At (1.85, 2.05) the squares add up to 0.236, the root of
// the rest is 0.874, and the skin lies at 3.2 * 0.126 = 0.40. Outside the head's outline the max
// keeps the root from a negative number, and the result stays at 3.2, the depth of the head's
// centre.
float Superficie(Vec2 punto) {
    const float x = punto.x / raggiTesta.x, y = punto.y / raggiTesta.y;
    return raggiTesta.z * (1 - std::sqrt(std::max(0.0f, 1 - x * x - y * y)));
}

// Joins shapes by their signs: a max of two fields is their intersection, and a negated field cuts
// its shape out. The face is an ellipse at 92% of the head, below y = -0.4; the openings for the
// mouth and the nose are then removed. At (0, -2.5) the face gives -0.81 but the mouth's -bocca is
// 0.6, so the point is bare; at (0, -4) the result is -0.51, within the beard. The values are no
// true distances, so use them for the sign and for soft edges.
float CampoBarba(Vec2 p) {
    const float x = p.x / (raggiTesta.x * 0.92f), y = p.y / (raggiTesta.y * 0.92f);
    const float viso = std::max(x * x + y * y - 1, (p.y + 0.4f) * 0.5f);
    const float bocca = std::max((std::abs(p.x) - 1.6f) * 0.5f, std::abs(p.y + 2.5f) - 0.6f);
    const float naso = std::max(std::abs(p.x) - 0.9f, -0.9f - p.y);
    return std::max({viso, -bocca, -naso});
}

bool SullaBarba(Vec2 p) {
    return CampoBarba(p) < 0;
}

// Features are set at a depth taken from Superficie and pushed a little towards -z, so that they
// stand out of the skin yet stay rooted in it.
MeshData ModelloTesta() {
    MeshData testa = Painted(Moved(Ellipsoid(raggiTesta, 1.3f), {0, 0, raggiTesta.z}), pelle);
    // The cheeks' depth is asked at x = 3.1 for both sides, which holds because the head is
    // symmetrical in x.
    for (const float lato : {-1.0f, 1.0f}) {
        Append(testa, Painted(Placed(Ellipsoid({0.7f, 1.3f, 0.6f}, 0.5f),
                                     {lato * raggiTesta.x, 0.6f, raggiTesta.z}),
                              pelle.Darker(0.05f)));
        Append(testa, Painted(Moved(Ellipsoid({0.75f, 0.42f, 0.15f}, 0.4f),
                                    {lato * 3.1f, -1.2f, Superficie({3.1f, -1.2f}) - 0.08f}),
                              Color::Hex(0xF2A0A0)));
    }
    // A shell slightly larger than the head, kept where the field is negative, above the hairline.
    // The cosine puts that line at y = 4.2 in the middle and lets it fall to 3.2 about x = 3.5,
    // towards the temples.
    const MeshData capelli = Clipped(
        Moved(Ellipsoid(raggiTesta * Vec3(1.06f, 1.04f, 1.08f), 1.2f), {0, 0.25f, raggiTesta.z}),
        [](Vec3 p) { return 3.7f + 0.5f * std::cos(p.x * 0.9f) - p.y; });
    Append(testa, Painted(capelli, Color::Hex(0x6B4230)));
    Append(testa, Painted(Moved(Ellipsoid({0.75f, 0.65f, 0.6f}, 0.5f),
                                {0, 0.6f, Superficie({0, 0.6f}) - 0.35f}),
                          pelle.Darker(0.06f)));
    // The lower part of an ellipse, from 200 to 340 degrees: its ends lie at y = -2.37 and its
    // middle at -2.9. That is inside the opening which CampoBarba leaves for the mouth, so a
    // change to either must keep the two aligned.
    Path sorriso;
    for (int i = 0; i <= 10; ++i) {
        const float a = Radians(Mix(200.0f, 340.0f, i / 10.0f));
        const Vec2 punto(1.3f * std::cos(a), -2.1f + 0.8f * std::sin(a));
        sorriso.emplace_back(punto, Superficie(punto) - 0.05f);
    }
    Append(testa, Painted(Tube(sorriso, 0.13f, {.detail = 0.5f}), Color::Hex(0xB5564E)));
    return testa;
}

// The shell is 1.2% larger than the head about the same centre, which lifts it 0.04 off the skin
// at the front and keeps the two surfaces from coinciding.
MeshData ModelloBarba() {
    const MeshData guscio = Moved(Ellipsoid(raggiTesta * 1.012f, 1.1f), {0, 0, raggiTesta.z});
    // CampoBarba looks at x and y alone, so the back of the shell would pass as well; the second
    // term drops what lies beyond z = 2.
    const MeshData davanti =
        Clipped(guscio, [](Vec3 p) { return std::max(CampoBarba(Vec2(p)), p.z - 2); });
    // The alpha grows from 0 at the edge to 1 where the field reaches -0.25, so that the stubble
    // fades into the skin instead of ending in a hard line.
    return Painted(davanti, [](Vec3 p) {
        return pelle.WithAlpha(std::clamp(-CampoBarba(Vec2(p)) * 4, 0.0f, 1.0f));
    });
}

// The flattened iris reaches z = -0.88, just outside the white's radius of 0.8, and the highlight
// reaches -0.98 in front of it. All turn about the white's centre, so rotating the object moves
// the gaze.
MeshData ModelloOcchio() {
    return Combine(
        {Painted(Sphere(0.8f, 0.6f), Colors::white),
         Painted(Moved(Scaled(Sphere(0.44f, 0.5f), {1, 1, 0.5f}), {0, 0, -0.66f}),
                 Color::Hex(0x4A3328)),
         Painted(Moved(Sphere(0.12f, 0.3f), {0.14f, 0.16f, -0.86f}), Colors::white)});
}

// Each brow runs from its inner end at x = 1 to its outer one at 2.8, mirrored by `lato`. The sine
// lifts the middle, the linear term leaves the outer end 0.2 lower, and the tube thins on the way.
MeshData ModelloSopracciglia() {
    MeshData ciglia;
    for (const float lato : {-1.0f, 1.0f}) {
        Path arco;
        for (int i = 0; i <= 6; ++i) {
            const float t = i / 6.0f;
            arco.emplace_back(lato * Mix(1.0f, 2.8f, t), 0.35f * std::sin(t * pi) - 0.2f * t,
                              0);
        }
        Append(ciglia, Tube(arco, [](float t) { return Mix(0.2f, 0.12f, t); }, {.detail = 0.5f}));
    }
    return Painted(Scaled(ciglia, {1, 1, 0.6f}), Color::Hex(0x6B4230));
}

// The origin is at the top of the shoulders. The neck rises to y = 2.4 above it, far enough to run
// up into the head when the scene sets this part 0.6 below the chin.
MeshData ModelloSpalle() {
    const Outline sagoma = RoundCorners(
        {{-2, 0}, {2, 0}, {7.5f, -2.6f}, {8.5f, -14}, {-8.5f, -14}, {-7.5f, -2.6f}}, 1.2f);
    const MeshData collo = Painted(Placed(Cylinder(2.1f, 3, 0.3f), {0, 0.9f, 0.6f}),
                                   pelle.Darker(0.06f));
    return Combine({collo, Painted(Extrude(sagoma, 0.6f, 0.25f), Color::Hex(0x6DB6CC))});
}

// The dice are seeded from `variante` alone, so a variant has the same shape at each run. The
// order of the draws is part of that shape: swapping the place and the radius would alter the
// blobs.
MeshData ModelloSchiuma(int variante) {
    Dice dado(static_cast<uint64_t>(variante) * 7 + 3);
    struct Bolla {
        Vec3 centro;
        float raggio;
    };
    constexpr float raggioMassimo = 0.46f;
    std::vector<Bolla> bolle(5 + variante);
    for (Bolla& bolla : bolle) {
        const Vec2 posto = dado.InsideCircle() * 0.42f;
        bolla.raggio = dado.Range(0.28f, raggioMassimo);
        // With its centre half a radius forward, a bubble reaches 1.5 radii towards the viewer and
        // half a radius behind the blob's origin, into the skin.
        bolla.centro = {posto, -bolla.raggio * 0.5f};
    }
    // Each bubble without what lies inside the others, where it can never be seen: redrawn as the
    // foam trembles, the hidden triangles would cost as much as those that show. The cut reaches
    // a little into the neighbour, so that no seam opens between them.
    constexpr float sovrapposizione = 0.07f;
    MeshData schiuma;
    for (size_t i = 0; i < bolle.size(); ++i) {
        // Steps fewer on the smaller bubbles, whose outlines then stray from round as little as
        // those of the largest.
        const float dettaglio = 0.28f * std::sqrt(bolle[i].raggio / raggioMassimo);
        const MeshData sfera = Moved(Sphere(bolle[i].raggio, dettaglio), bolle[i].centro);
        // Positive inside a neighbour shrunk by the overlap, and so cut away: a neighbour of
        // radius 0.4 removes what is nearer than 0.33 to its centre. Without neighbours the value
        // would stay at -infinity and the bubble whole.
        Append(schiuma, Clipped(sfera, [&bolle, i](Vec3 p) {
                   float dentro = -infinity;
                   for (size_t j = 0; j < bolle.size(); ++j) {
                       if (j != i) {
                           dentro = std::max(dentro, bolle[j].raggio - sovrapposizione -
                                                         Distance(p, bolle[j].centro));
                       }
                   }
                   return dentro;
               }));
    }
    // Whiter towards the viewer and upwards, greyer in the hollows: z = -0.6 at y = 0 gives full
    // white, while z = 0.1 at y = -0.4 gives a mix of 0.4.
    return Painted(schiuma, [](Vec3 p) {
        return Mix(Color::Hex(0xDCE6EE), Colors::white, Clamp01(0.6f - p.z * 0.8f + p.y * 0.3f));
    });
}

// The blades stand 0.055 out of the head's -z face. The steel has to stay the second section,
// since the scene adds its metal as the second material.
MeshData ModelloRasoio() {
    const MeshData testina = Painted(RoundedBox({2.4f, 0.75f, 0.55f}, 0.22f), Color::Hex(0x6DB6CC));
    const MeshData manico = Painted(
        Combine({Moved(Capsule(0.32f, 4.2f, 0.6f), {0, 2.4f, 0.1f}),
                 Moved(Cylinder(0.22f, 0.5f, 0.05f, 0.5f), {0, 0.45f, 0.05f})}),
        Color::Hex(0xE8776B));
    MeshData lame;
    for (const float y : {-0.15f, 0.12f}) {
        Append(lame, Moved(RoundedBox({2.2f, 0.08f, 0.1f}, 0.03f, 0.4f), {0, y, -0.28f}));
    }
    return Sections({Combine({testina, manico}), Painted(lame, Color::Hex(0xE7EBEF))});
}

// The profile starts and ends on the axis, which closes the can at both ends.
MeshData ModelloBomboletta() {
    const MeshData corpo = Lathe({{0, 0}, {1.05f, 0}, {1.1f, 0.15f}, {1.1f, 3.6f}, {0.8f, 4.1f},
                                  {0.45f, 4.25f}, {0, 4.25f}},
                                 0.8f);
    // The order matters: the white band from 1.75 to 2.05 is painted over the blue one from 1.2 to
    // 2.6 and splits it in two.
    MeshData latta = Striped(Painted(corpo, Colors::white), 1.2f, 2.6f, Color::Hex(0x6DB6CC));
    latta = Striped(latta, 1.75f, 2.05f, Colors::white);
    const MeshData tappo = Painted(
        Combine({Moved(Cylinder(0.5f, 0.5f, 0.1f, 0.5f), {0, 4.45f, 0}),
                 Placed(Cylinder(0.12f, 0.4f, 0.04f, 0.4f), {0, 4.6f, -0.45f}, {90, 0, 0})}),
        Color::Hex(0xE8776B));
    return Sections({latta, tappo});
}

}  // namespace Toys::Barba

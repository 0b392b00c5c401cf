/*
 * Builds the meshes and materials of the kitchen and the food from outlines, profiles and small
 * formulas. The larger builders add named parts straight to the object they are given, while those
 * of the toppings return bare mesh data, which the caller turns into one mesh for many pieces.
 * Shades are mostly painted into the vertices, so that a part with several colours needs one
 * material. The oven's pieces are fitted to each other by their numbers, so a change to one radius
 * has to be carried through to the arch, the floor and the wall.
 */
#include "Scripts/toys/surface/pizza/Modelli.h"

#include "Art/Pictures.h"
#include "Engine/math/Random.h"

namespace Toys::Pizza::Modelli {
namespace {

using namespace Shapes;

// Lays flat what was drawn upright: an outline's y becomes z, and the depth of its extrusion
// becomes height.
constexpr Vec3 sdraiato{90, 0, 0};
constexpr Color panna = Color::Hex(0xF6EBD6);

struct Muratura {
    /// How many to each unit of uv.
    Vec2 quante;
    // The brickwork passes 0.5; the counter's square tiles keep 0.
    float sfalso = 0;
    /// How much their shades differ.
    float variazione = 0.03f;
    /// Multiplies the colour in the joints; alpha is their half width, in tiles.
    Color fuga{1.07f, 1.05f, 1.05f, 0.012f};
};

// Changes the given material and returns the same one, so that it can wrap the call that creates
// it.
MaterialPtr Piastrellato(MaterialPtr materiale, const Muratura& muratura) {
    materiale->Set(Property::tiling, Vec4(muratura.quante, 0, 0))
        .Set("_Sfalso", muratura.sfalso)
        .Set("_Variazione", muratura.variazione)
        .Set("_Fuga", muratura.fuga);
    return materiale;
}

MaterialPtr Piastrelle(Color colore, float ruvidezza, const Muratura& muratura) {
    return Piastrellato(Material::Lit({colore, ruvidezza}, Shader::Lit("piastrelle.glsl")),
                        muratura);
}

// Serves in two ways: as a uv mapping that makes one unit of uv one unit of length, and to measure
// how far a point is from the vertical axis.
Vec2 InPianta(Vec3 punto) {
    return {punto.x, punto.z};
}

// The object must already have a renderer. Returning it lets the call wrap AddPart and still be
// chained.
MeshRenderer& SenzaOmbra(Object& parte) {
    MeshRenderer& renderer = *parte.Get<MeshRenderer>();
    renderer.castsShadow = false;
    return renderer;
}

// The oven

constexpr Vec2 bocca{3.75f, 4.2f};
// The dome's centre lies behind the mouth, so the cut at z = 0 goes through the front of the
// ellipsoid and leaves an opening there.
constexpr Vec3 centroForno{0, 0, 2.8f};
// Distances from here set the glow of the bricks, so it sits among the logs.
constexpr Vec3 focolare{0, 0.4f, 5.6f};

// Clipped keeps the points where the function is below zero; the larger of the two terms is below
// zero only where z > 0 and y > -0.2. Used twice, for the outer shell and, with smaller radii, for
// the inner one.
MeshData Volta(Vec3 raggi) {
    return Clipped(Moved(Ellipsoid(raggi, 0.9f), centroForno),
                   [](Vec3 p) { return std::max(-p.z, -p.y - 0.2f); });
}

// The stones hide the cut edges of both shells. At z = 0 the inner shell is about 3.86 wide to
// each side and 4.35 high, the outer one 4.73 and 5.42; the stones reach from 3.75 to 5 and from
// 4.2 to 5.45.
MeshData Arco() {
    constexpr int conci = 13;
    Dice dado(4);
    MeshData arco;
    for (int i = 0; i < conci; ++i) {
        // A stone spans 180 / 13, about 13.8 degrees, less 2% at each end for the joint.
        const Vec2 da = Direction(180.0f * (i + 0.02f) / conci);
        const Vec2 a = Direction(180.0f * (i + 0.98f) / conci);
        // The count is odd, so stone 6 runs from about 83 to 97 degrees, astride the top, and
        // stands out as the keystone.
        const Vec2 fuori = bocca + (i == conci / 2 ? 1.6f : 1.25f);
        const Outline concio{da * bocca, da * fuori, a * fuori, a * bocca};
        Append(arco, Painted(Extrude(concio, 1.1f, 0.12f, 0.5f),
                             Mix(panna, Palette::lightWood, dado.Range(0.0f, 0.45f))));
    }
    return arco;
}

/// Bricks that only the fire lights.
void Interno(Object& forno) {
    // The shader is unlit, so the firelight is painted into the vertices. A point 2.8 units from
    // the hearth gives 2.8 / 7 = 0.4, the second orange; from 7 units on it is the darkest brown.
    const auto bagliore = [](Vec3 punto) {
        const Gradient luce{{{0.1f, Color::Hex(0xFFB450)},
                             {0.4f, Color::Hex(0xD9642A)},
                             {0.75f, Color::Hex(0x7A3420)},
                             {1, Color::Hex(0x54291F)}}};
        return luce.Evaluate(Distance(punto, focolare) / 7);
    };
    const auto mattoni = [](Vec2 quanti) {
        return Piastrellato(Material::Create(Shader::Unlit("piastrelle.glsl")),
                            {quanti, 0.5f, 0.16f, {0.75f, 0.7f, 0.7f, 0.05f}});
    };
    // Lifted by 0.02 so that it does not lie in the plane y = 0. Its far corners are about 6.2
    // units from the dome's centre and would stick out through the outer shell, whose radius is
    // 5.5, so the clip at 5.1 takes them off.
    const MeshData suolo = Moved(Plane({8.8f, 7.4f}, {14, 12}), {0, 0.02f, 3.5f});
    const auto fuoriDallaVolta = [](Vec3 p) { return Distance(p, centroForno) - 5.1f; };
    AddPart(forno, "Volta", Painted(InsideOut(Volta({4.7f, 5.3f, 4.9f})), bagliore),
            mattoni({22, 24}));
    AddPart(forno, "Suolo", Painted(Mapped(Clipped(suolo, fuoriDallaVolta), InPianta), bagliore),
            mattoni({0.6f, 1.1f}));
}

// Five logs fan out around the hearth: the outermost are 2.6 to the side, turned by 48 degrees and
// drawn forward from z = 5.3 to 4.42. The turn of 84 degrees lays them almost level.
void Fuoco(Object& forno) {
    MeshData legna;
    for (int i = -2; i <= 2; ++i) {
        const MeshData ceppo = Turned(Cylinder(0.27f, 2.1f, 0.08f, 0.4f), {0, 0, 84});
        Append(legna, Placed(ceppo, {i * 1.3f, 0.3f, 5.3f - 0.22f * i * i}, {0, i * 24.0f, 0}));
    }
    AddPart(forno, "Legna", std::move(legna),
            Material::Lit({Color::Hex(0x3C2218), 1, 0, Color::Hex(0x5A1E08)}));

    // Bends the sheet round the logs: its middle stands at z = 5.7, and its ends, at x = 4 and -4,
    // come forward to 3.62. The lift of 1.5, half its height, puts its foot on the ground. It
    // bends along x alone, so one row of cells is enough.
    const auto curva = [](Vec3 p) { return p + Vec3(0, 1.5f, 5.7f - 0.13f * p.x * p.x); };
    AddPart(forno, "Fiamme", Deformed(Grid({8, 3}, {12, 1}), curva),
            Material::Create(Shader::Unlit("fiamme.glsl"), Blend::Alpha));
}

// The profile has its top at y = 0, so moving it by cimaDelCamino puts the rim exactly there,
// where the smoke is also placed. Its foot is 2.6 lower, at 5.4, which is inside the dome and
// leaves no gap.
MeshData Camino() {
    const Outline profilo{{0.75f, -2.6f}, {0.75f, -0.5f}, {0.95f, -0.5f}, {0.95f, 0},
                          {0.62f, 0},     {0.62f, -0.5f}, {0, -0.5f}};
    return Moved(Revolve(profilo, 0.08f, 0.7f), cimaDelCamino);
}

/// A round of thick sauce, a little heaped.
MeshData PozzaDiSugo(float raggio) {
    // The square is a little wider than the round, 2.1 radii against 2, so that the clip cuts the
    // whole edge.
    const MeshData piano = HeightField(Vec2(2.1f * raggio), {14, 14}, [](Vec2 p) {
        return 0.07f * Noise(p.x * 4 + 9, p.y * 4 + 9);
    });
    return Clipped(piano, [raggio](Vec3 p) { return Length(InPianta(p)) - raggio; });
}

}  // namespace

void Apparecchia(Object& root, MeshRenderer& piano) {
    piano.mesh = Mesh::Create(Mapped(piano.mesh->Data(), InPianta));
    piano.materials = {Piastrelle(Color::Hex(0xA9CFC6), 0.9f, {Vec2(0.42f)})};

    const MeshData stoffa =
        Turned(Extrude(RoundedRectangle({7, 7}, 0.15f), 0.04f, 0.02f), sdraiato);
    SenzaOmbra(AddPart(root, "Tovagliolo", stoffa,
                       Material::Lit({Palette::coral, 1}, Shader::Lit("tovagliolo.glsl")))
                   .SetLocalEuler({0, 17, 0}));
}

void Forno(Object& forno) {
    AddPart(forno, "Cupola", Volta({5.5f, 6.3f, 5.5f}),
            Piastrelle(Color::Hex(0xE0806A), 0.4f,
                       {{30, 32}, 0.5f, 0.12f, {1.08f, 1.55f, 1.65f, 0.05f}}));
    AddPart(forno, "Arco", Arco(), Materials::Matte());
    AddPart(forno, "Camino", Camino(), Materials::Copper());
    AddPart(forno, "Soglia", RoundedBox({10.4f, 0.3f, 2.6f}, 0.1f), Materials::Matte(panna),
            {0, -0.12f, -1.1f});
    Interno(forno);
    Fuoco(forno);
    // The dome ends at 2.8 + 5.5 = 8.3, so the wall stands just behind it.
    AddPart(forno, "Muro", MeshData::Quad({90, 40}),
            Piastrelle(Palette::linen.Lighter(0.4f), 0.6f,
                       {{36, 32}, 0.5f, 0.025f, {0.9f, 0.88f, 0.85f, 0.025f}}),
            {0, 20, 8.4f});
    // The oven is outside the stage's shadows.
    AddPart(forno, "Ombra", Plane({15, 14}),
            Material::Unlit(Palette::ink.WithAlpha(0.4f), Pictures::BlobShadow()),
            centroForno + Vec3(0.6f, 0.005f, 0));
    // Runs last, so that it reaches the parts added by Interno and Fuoco too. SenzaOmbra needs a
    // renderer on each child, so the oven must have no plain children yet when this is called.
    for (const Handle<Object>& parte : forno.Children()) SenzaOmbra(*parte);
}

void Pala(Object& blocco) {
    // The arc leaves out 28 degrees at the bottom. It ends on the left of that gap, and the handle
    // goes on from there, round its tip and back up to the right, so the two join into one closed
    // outline without crossing.
    Outline sagoma = Arc(raggioPala, -76, 256, {}, 1.5f);
    const Outline manico = Spline({{-0.52f, -3.62f},
                                   {-0.4f, -4.2f},
                                   {-0.48f, -5.1f},
                                   {-0.36f, -5.52f},
                                   {0, -5.68f},
                                   {0.36f, -5.52f},
                                   {0.48f, -5.1f},
                                   {0.4f, -4.2f},
                                   {0.52f, -3.62f}},
                                  Ends::Open);
    sagoma.insert(sagoma.end(), manico.begin(), manico.end());
    const Figure forata{sagoma, Circle(0.17f, {0, -5.18f}, 0.5f)};
    // The extrusion is centred on its outline, so half the thickness lifts the peel to stand on y
    // = 0.
    AddPart(blocco, "Pala",
            Placed(Extrude(forata, spessorePala, 0.08f, 0.5f), {0, spessorePala / 2, 0}, sdraiato),
            Material::Lit({Color::Hex(0xD3A066), 0.8f}, Shader::Lit("pala.glsl")));
}

// The profile climbs the outside from the foot, crosses the rim and comes down the inside to the
// floor, so one surface makes both faces. The stripe of full glaze covers the top 0.12 and ends
// above the rim, so that no pale edge is left.
void Ciotola(Object& ciotola, Color smalto) {
    constexpr float r = raggioCiotola, h = altezzaCiotola;
    const Outline profilo{
        {0.8f, 0},        {r, 0.25f}, {r, h}, {r - 0.13f, h}, {r - 0.15f, fondoCiotola},
        {0, fondoCiotola}};
    MeshData forma = Striped(Painted(Revolve(profilo, 0.12f, 0.55f), smalto.Lighter(0.62f)),
                             h - 0.12f, h + 1, smalto);
    for (Vertex& vertice : forma.vertices)
        vertice.occlusion = Lerp(0.9f, 1, vertice.position.y / h);
    AddPart(ciotola, "Ceramica", std::move(forma), Materials::Ceramic({}));
}

// The sauce has a radius of 1.07, while the bowl's inside is about 1.03 wide there and its outside
// 1.17, so the pool's edge is hidden in the wall.
void Sugo(Object& ciotola) {
    SenzaOmbra(AddPart(ciotola, "Sugo", PozzaDiSugo(raggioCiotola - 0.1f),
                       Materials::Food(pomodoro, 0.5f, 0.25f), {0, altezzaCiotola - 0.22f, 0}));
    // Moved first and turned after, so that both leaves spread from about the same point at their
    // stems.
    const MeshData foglia = Moved(Basilico(), {0, 0, 0.28f});
    AddPart(ciotola, "Basilico", Combine({Turned(foglia, {0, -35, 0}), Turned(foglia, {0, 60, 0})}),
            Materials::Plastic(), {0, altezzaCiotola - 0.1f, -0.1f});
}

// The cup's profile goes up the outside and back down the inside, which leaves the wood 0.08 thick
// at the bottom. The sauce lies 0.08 below the rim.
void Mestolo(Object& mestolo) {
    constexpr float r = raggioMestolo;
    const MeshData coppa = Lathe({{0, -0.42f},
                                  {0.7f * r, -0.3f},
                                  {r, -0.03f},
                                  {r - 0.03f, 0.04f},
                                  {r - 0.08f, 0},
                                  {0.6f * r, -0.24f},
                                  {0, -0.34f}},
                                 0.7f);
    const MeshData manico = Tube({{0.36f, -0.02f, -0.42f}, {0.7f, 0.35f, -0.85f}, {1.6f, 0.9f, -2}},
                                 [](float t) { return Mix(0.08f, 0.14f, t); }, {.detail = 0.6f});
    AddPart(mestolo, "Legno", Combine({coppa, manico}),
            Materials::Wood({.color = Materials::maple, .along = {0.6f, 0, -0.8f}}));
    SenzaOmbra(AddPart(mestolo, "Sugo", PozzaDiSugo(r - 0.08f),
                       Materials::Food(pomodoro, 0.5f, 0.25f), {0, -0.08f, 0}));
}

MeshData Salame() {
    const MeshData fetta = Lathe({{0, -0.04f},
                                  {0.42f, -0.04f},
                                  {0.48f, 0.01f},
                                  {0.44f, 0.055f},
                                  {0.33f, 0.035f},
                                  {0, 0.025f}},
                                 0.4f);
    // The rind darkens between 0.36 and 0.47 from the centre, just short of the slice's edge at
    // 0.48.
    return Painted(Roughened(fetta, 0.018f, 0.35f), [](Vec3 p) {
        return Mix(Color::Hex(0xC9463F), Color::Hex(0x9A2C28),
                   SmoothStep(0.36f, 0.47f, Length(InPianta(p))));
    });
}

MeshData Funghetto() {
    // Takes the right half of an outline and adds its mirror image in reverse order, so that the
    // line runs on round the shape. No point may lie on x = 0, or it would be there twice.
    const auto strato = [](const Outline& meta, float spessore, Color colore) {
        Outline sagoma = meta;
        for (auto punto = meta.rbegin(); punto != meta.rend(); ++punto)
            sagoma.push_back({-punto->x, punto->y});
        const Outline liscia = Spline(sagoma, Ends::Closed, 0.18f);
        return Painted(Turned(Extrude(liscia, spessore, 0.025f, 0.15f), sdraiato), colore);
    };
    // The pale layer is thicker than the brown one, 0.11 against 0.07, so it stands out by 0.02 on
    // both faces and the cap shows as a brown border.
    return Combine({
        strato({{0.16f, 0.38f}, {0.39f, 0.23f}, {0.45f, -0.02f}, {0.33f, -0.11f}, {0.1f, -0.04f}},
               0.07f, Color::Hex(0x8A6248)),
        strato({{0.15f, 0.34f},
                {0.36f, 0.2f},
                {0.41f, 0},
                {0.33f, -0.03f},
                {0.25f, 0.08f},
                {0.14f, 0.04f},
                {0.13f, -0.16f},
                {0.15f, -0.37f},
                {0.06f, -0.41f}},
               0.11f, Color::Hex(0xF1E3CB)),
    });
}

// The ring's hole has a radius of 0.165 - 0.08 = 0.085, so the lighter colour shows at the edge of
// the hole and the dark one from 0.17 outwards.
MeshData Oliva() {
    return Painted(Scaled(Torus(0.165f, 0.08f, 0.3f), {1, 0.95f, 1.12f}), [](Vec3 p) {
        return Mix(Color::Hex(0x6E5148), Color::Hex(0x2C2229),
                   SmoothStep(0.09f, 0.17f, Length(InPianta(p))));
    });
}

MeshData Mozzarella() {
    return Painted(Roughened(Cylinder(0.43f, 0.17f, 0.08f, 0.38f), 0.04f, 0.45f, 3),
                   Color::Hex(0xFFF9E4));
}

MeshData Basilico() {
    const MeshData foglia = Surface({4, 7}, [](Vec2 uv) {
        // The power moves the widest place towards the stem, to about 0.4 of the length. The added
        // 0.004 keeps the two ends from shrinking to a point.
        const float larga = 0.2f * std::sin(pi * std::pow(uv.y, 0.75f)) + 0.004f;
        const float lato = uv.x * 2 - 1;
        const float gonfia = std::sin(pi * std::abs(lato)) * 0.2f + 0.1f;
        return Vec3(lato * larga, gonfia * larga, (uv.y - 0.5f) * 0.62f);
    });
    // The pale rib is the column of vertices where uv.x is 0.5 and x comes out as exactly 0. That
    // column exists because the surface has an even number of cells across.
    return Painted(foglia,
                   [](Vec3 p) { return p.x == 0 ? Color::Hex(0x8CC267) : Color::Hex(0x44923A); });
}

MaterialPtr MaterialePizza(float lato) {
    const MaterialPtr materiale = Material::Lit({}, Shader::Lit("pizza.glsl"));
    materiale->Set("_Lato", lato);
    return materiale;
}

MaterialPtr MaterialeCondimento(float ruvidezza, float grasso) {
    const MaterialPtr materiale =
        Material::Lit({.roughness = ruvidezza}, Shader::Lit("condimento.glsl"));
    materiale->Set("_Grasso", grasso);
    return materiale;
}

}  // namespace Toys::Pizza::Modelli
